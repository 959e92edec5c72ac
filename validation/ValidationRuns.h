#pragma once

#include "platform/FileVersion.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class DocumentTab;
class QTemporaryDir;
class TMainForm;

// What the validator runs of a window left behind: the results files they
// wrote (the only files the editor ever deletes of a run), the document and
// results of the last run, and the private folder of the last copy checked.
class ValidationRuns : public QObject {
    Q_OBJECT
public:
    explicit ValidationRuns(QObject* parent = nullptr);
    ~ValidationRuns() override;

    // The window's record, made on first use.
    static ValidationRuns& of(TMainForm& form);

    // A new private folder (mode 0700) for a copy of a document to check; the
    // previous copy and its results go with their folder.
    QString freshCopyFolder();

    // A run has just written this results file.
    void recordWritten(const QString& resultsFile);
    // Whether a run wrote the file and nothing has changed it since.
    bool isWritten(const QString& resultsFile) const;
    // Deletes the file when a run wrote it and nothing changed it since; a
    // file of anyone else's stays.
    void removeWritten(const QString& resultsFile);

    // The results of the last run, and the document it checked.
    void setLastRun(DocumentTab* document, const QString& resultsFile);
    // The last run's results file when it checked `document`; empty otherwise.
    QString lastResultsOf(const DocumentTab* document) const;

    // Whether the user was told that the bundled validator stands in for a
    // registered one that is gone; told once a run.
    bool toldFallback = false;

private:
    QHash<QString, platform::FileVersion> m_written;
    QPointer<DocumentTab> m_lastDocument;
    QString m_lastResults;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
};
