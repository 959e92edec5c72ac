#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// One version of a file as the file system describes it: which file it is
// (device and inode) and when it last changed. A file written again, in
// place or by a rename over it, has another version.
struct FileVersion {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileVersion&) const = default;
};

// The version of the file a path leads to (symbolic links followed).
FileVersion fileVersion(const QString& path);

// Whether two paths name one file: the same path once made absolute, or two
// names of one existing file (a link, or another spelling on a file system
// blind to case).
bool sameFile(const QString& a, const QString& b);

} // namespace platform
