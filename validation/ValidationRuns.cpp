/*
 * Keeps one record per main window of what its validator runs left behind: the results files they
 * wrote, the last run's document and results, and the folder of the last private copy. of() finds
 * the record again by object name among the form's direct children, so each window has one record
 * and it lives as long as the form. Each written file is stored with its version at recording
 * time. isWritten and removeWritten compare that version again, so a file changed since counts as
 * someone else's.
 */
#include "validation/ValidationRuns.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Paths are made absolute against the current folder and then cleaned, so "./x.val" and "x.val"
// share one entry.
QString key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ValidationRuns::ValidationRuns(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ValidationRuns"));
}

ValidationRuns::~ValidationRuns() = default;

ValidationRuns& ValidationRuns::of(TMainForm& form)
{
    auto* runs = form.findChild<ValidationRuns*>(QStringLiteral("ValidationRuns"), Qt::FindDirectChildrenOnly);
    return runs ? *runs : *new ValidationRuns(&form);
}

QString ValidationRuns::freshCopyFolder()
{
    // Never a fixed name in whatever folder happens to be current.
    m_copyFolder.reset();
    // The old folder is dropped before the new one is made, so the old copy and its results are
    // deleted even when creating the new folder fails.
    auto folder = std::make_unique<QTemporaryDir>(platform::paths::tempFolder() + QStringLiteral("/tavrel-validate-XXXXXX"));
    if (!folder->isValid())
        throw platform::FileError(QStringLiteral("Cannot create a temporary folder: ") + folder->errorString());
    m_copyFolder = std::move(folder);
    return m_copyFolder->path();
}

void ValidationRuns::recordWritten(const QString& resultsFile)
{
    m_written.insert(key(resultsFile), platform::fileVersion(resultsFile));
}

bool ValidationRuns::isWritten(const QString& resultsFile) const
{
    const auto it = m_written.constFind(key(resultsFile));
    return it != m_written.cend() && it->exists && *it == platform::fileVersion(resultsFile);
}

void ValidationRuns::removeWritten(const QString& resultsFile)
{
    if (!isWritten(resultsFile))
        return;
    platform::removeFile(resultsFile);
    m_written.remove(key(resultsFile));
}

void ValidationRuns::setLastRun(DocumentTab* document, const QString& resultsFile)
{
    m_lastDocument = document;
    m_lastResults = resultsFile;
}

QString ValidationRuns::lastResultsOf(const DocumentTab* document) const
{
    // QPointer becomes null when the tab is destroyed, so a closed document never matches; a null
    // argument never matches either.
    return document && m_lastDocument == document ? m_lastResults : QString();
}
