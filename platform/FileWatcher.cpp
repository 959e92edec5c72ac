/*
 * Keeps one QFileSystemWatcher, created lazily, in step with the wanted list. Each wanted file and
 * its parent folder are watched, paths no longer wanted are removed, and new ones are added only
 * if they exist. File and folder notices both go to the single changed signal.
 */
#include "platform/FileWatcher.h"

#include "platform/FileNames.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSet>

namespace platform {

FileWatcher::FileWatcher(QObject* parent) : QObject(parent) {}

void FileWatcher::watch(const QStringList& files)
{
    QSet<QString> wanted;
    for (const QString& file : files) {
        // Qt names files by their UTF-8 form: one that is not UTF-8 cannot be watched
        // (its changes are still found when the window is next activated).
        if (file.isEmpty() || QFile::encodeName(file) != encodeFileName(file))
            continue;
        wanted.insert(file);
        const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
        // A name with no slash adds no folder; a file at the root such as "/x" adds "/".
        if (slash >= 0)
            wanted.insert(slash == 0 ? QStringLiteral("/") : file.left(slash));
    }
    if (!m_watcher) {
        if (wanted.isEmpty())
            return;
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatcher::changed);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::changed);
    }
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    QStringList gone;
    // remove() both tests and drops, so afterwards wanted holds only the paths not yet watched.
    for (const QString& path : watched)
        if (!wanted.remove(path))
            gone << path;
    if (!gone.isEmpty())
        m_watcher->removePaths(gone);
    QStringList added;
    for (const QString& path : std::as_const(wanted))
        if (pathExists(path))
            added << path;
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

} // namespace platform
