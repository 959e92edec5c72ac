/*
 * Fills a FileStamp from stat, following links; an empty path or missing file gives the default
 * stamp with exists false, so all missing files compare equal.
 */
#include "platform/FileStamp.h"

#include "platform/FileNames.h"

#include <sys/stat.h>

namespace platform {

FileStamp fileStamp(const QString& path)
{
    FileStamp stamp;
    struct stat st;
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace platform
