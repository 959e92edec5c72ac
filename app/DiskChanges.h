#pragma once

#include <QObject>
#include <QString>

class DocumentTab;
class QTimer;
class TMainForm;

namespace platform {
class FileWatcher;
}

// Notices when another program changes or removes the file of an open
// document. The user is told when the window is next active (at once when it
// is active and no dialog is open), one question per file: reload it, or keep
// the text shown, marked as changed. A removed file is reported and its text
// kept, marked as changed. Watching costs nothing until a document has a file.
class DiskChanges : public QObject {
    Q_OBJECT
public:
    explicit DiskChanges(TMainForm& form);

    static DiskChanges* of(TMainForm& form);

    // Compares every document's file with the version it was loaded from or
    // saved to and asks about those that differ. Waits when the window is not
    // active or a dialog is open.
    void check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(DocumentTab* doc);
    void updateWatch();
    void checkLater(int delay);
    void reload(DocumentTab* doc, const QString& path);

    TMainForm& m_form;
    platform::FileWatcher* m_watcher;
    QTimer* m_delay;
    bool m_asking = false;
    bool m_again = false;
};

// Whether the document may be written over the file at path: asks first when
// another program changed the file since the document was loaded from or
// saved to it. A file that is gone is written again without asking.
bool mayOverwrite(TMainForm& form, DocumentTab* doc, const QString& path);

// The messages, as the user reads them.
QString changedOnDiskQuestion(const QString& path, bool documentChanged);
QString removedFromDiskMessage(const QString& path);
QString overwriteChangedQuestion(const QString& path);

void installDiskChanges(TMainForm& form);
