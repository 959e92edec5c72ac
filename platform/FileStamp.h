#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// What tells one version of a file from another without reading it: the
// file's identity (device, inode), its size and its modification time to the
// nanosecond. A file written in place changes size or time; a file replaced
// by renaming another over it changes inode.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The file's stamp now (following symbolic links); exists is false when there is no file.
FileStamp fileStamp(const QString& path);

} // namespace platform
