#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "platform/TextCodec.h"

#include <memory>

class DocumentTab;
class QLockFile;
class TMainForm;

// Safety copies of the changed documents and their recovery after a crash.
//
// Each running window keeps its copies in a session folder of its own inside
// the auto-save folder: "<id>.sav" per changed document and "AutoSave.SAV"
// listing their captions. A lock file marks the session as alive; a session
// folder whose lock is free at start was left by a program that did not exit
// properly, and its documents are offered back. A normal exit deletes the
// session folder (and the ones offered and declined).
class AutoSave : public QObject {
    Q_OBJECT
public:
    explicit AutoSave(TMainForm& form);
    ~AutoSave() override;

    // "Directories" / "AutoSave", or "autosave" in the per-user data folder.
    QString folder() const;
    // This window's session folder (made on the first copy).
    QString sessionFolder() const { return m_session; }

    // Switches the timer on or off from the settings.
    void configureTimer();
    // Writes copies of the documents changed since their last copy. The UI
    // thread only takes a snapshot of the text; a worker writes the files.
    void tick();
    // Waits until every copy started is written.
    void flush();
    // Offers back the documents of sessions that did not end properly.
    void recover();
    // The normal end: the copies are no longer needed.
    void shutdown();

private:
    struct Entry {
        int id = 0;
        bool changed = true; // since its last copy
        bool copied = false;
        QString caption;
        platform::TextEncoding encoding = platform::TextEncoding::Utf8;
        platform::LineBreak lineBreak = platform::LineBreak::LF;
    };

    void track(DocumentTab* doc);
    void forget(DocumentTab* doc);
    bool openSession();
    void writeIndex();
    void reportOnce(const QString& message);

    TMainForm& m_form;
    QHash<DocumentTab*, Entry> m_entries;
    int m_nextId = 1;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    // Sessions of earlier runs claimed at start, deleted at a normal exit.
    QStringList m_claimed;
    QHash<QString, std::shared_ptr<QLockFile>> m_claimedLocks;
    QThreadPool m_writer;
    bool m_reported = false;
};

// The timer's period in milliseconds from a stored number: minutes from the
// Configure dialog (kept to 1..100), else milliseconds (a second to 100 minutes).
int autoSaveInterval(bool configureDialog, qint64 number);

void installAutoSave(TMainForm& form);
