/*
 * Reads a file's identity, size and times through stat and uses them to decide whether two paths
 * reach one file.
 */
#include "platform/FileVersion.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

FileVersion fileVersion(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0)
        return {};
    FileVersion v;
    v.exists = true;
    v.device = quint64(st.st_dev);
    v.inode = quint64(st.st_ino);
    v.size = qint64(st.st_size);
    v.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // ctime also moves on permission, owner or link-count changes, which leave mtime alone.
    v.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return v;
}

bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Text is compared first, so two spellings of a missing file still match; only then does stat
    // decide for links or hard links to one inode.
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    const FileVersion va = fileVersion(a), vb = fileVersion(b);
    return va.exists && vb.exists && va.device == vb.device && va.inode == vb.inode;
}

} // namespace platform
