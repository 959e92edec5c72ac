#pragma once

#include <QObject>
#include <QString>

class DocumentTab;
class TMainForm;

// The File menu's document commands: Open, Insert, Close, Close All, Save,
// Save As, Save All, Save as RTF, Print, and the question at exit.
class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(TMainForm& form);

    // The instance installed on the window, or null.
    static FileCommands* of(TMainForm& form);

    void Open();
    void Insert();
    void Close();
    void CloseAll();
    // Saves the active document; false when it was not saved (no document, or
    // the save dialog was cancelled). File errors are raised.
    bool Save();
    bool SaveAs();
    void SaveAll();
    void SaveAsRtf();
    void Print();
    // The main window's close query: asks which changed documents to save.
    bool closeQuery();

    // Saves one document as Save does.
    bool saveDocument(DocumentTab* doc);
    // The Open command's choice of a file: the file the user picked (empty
    // when cancelled or refused).
    QString chooseFileToOpen();

private:
    // Asks for a name (the full path); empty when cancelled, or when the name
    // is another tab's file and the user would not replace it. The default
    // extension is added to a name without one.
    QString askSaveName(DocumentTab* doc);
    // Writes the text; then the document is clean under its name. When asked,
    // the backup copy follows; its failure is reported and the document stays saved.
    void writeDocument(DocumentTab* doc, const QString& path, const QString& backupExt);
    void recordRecent(const QString& path);
    void rememberFolder(const QString& path, bool documentsSetting);

    TMainForm& m_form;
};

// Binds the file commands and the exit question to the window.
void installFileCommands(TMainForm& form);
