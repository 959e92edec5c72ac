#pragma once

#include <QString>
#include <QVariant>

class DocumentTab;
class TMainForm;
struct AutomationMethod;

namespace platform {
class TSyntaxMemo;
}

// The automation object's methods: each reads or changes the main window's
// documents and settings through the window's own operations. A method that
// needs a document when none is active, or is given a tab index or position
// outside the document, raises platform::Error and changes nothing.
class TTavrelEdit {
public:
    explicit TTavrelEdit(TMainForm& form) : m_form(form) {}

    // Runs the method with arguments already converted to its parameter types;
    // returns its result, or an invalid QVariant for a method without one.
    QVariant invoke(const AutomationMethod& method, const QVariantList& arguments);

    // Whether the method may ask the user in a dialog (Save, Save As, the
    // overwrite and "already open" questions, the open dialog). While one such
    // method waits in its dialog, the others raise a "Busy" error at once.
    static bool opensDialogs(int id);

private:
    QVariant run(const AutomationMethod& method, const QVariantList& arguments);
    platform::TSyntaxMemo& activeEditor() const;
    // The tab of a client's index; raises for an index outside the tabs.
    QWidget* tabAt(int index) const;
    // The document at a client's index; raises for the browser tab as well.
    DocumentTab& documentAt(int index) const;

    int numberOfDocsOpen() const;
    QString currentDocPath() const;
    void setFocusTo(int index);
    void saveDocument(bool keepClean);
    void saveAsRtf(const QString& fileName);
    void saveAsTemplate(const QString& fileName);
    void openFile(const QString& fileName, const QString& showDialog);
    QString findText(const QString& text);
    QString tabText(int index, bool selectedOnly) const;
    void insertAfterTag(int index, const QString& tag, const QString& text);
    void insertTitle(int index, const QString& title);
    void setCursorPosition(int column, int line);
    void setSelection(int start, int length);
    QString browserList() const;
    void setAutoIndent(int step);

    TMainForm& m_form;
    bool m_dialogMethodRunning = false;
};
