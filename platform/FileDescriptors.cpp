/*
 * Loops around the raw POSIX write and read calls until every byte is moved. Calls cut short by a
 * signal are retried, and failure is reported through errno.
 */
#include "platform/FileDescriptors.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool writeAll(int fd, QByteArrayView bytes, off_t offset)
{
    while (!bytes.isEmpty()) {
        const ssize_t n = offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                                     : ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that moves nothing would loop forever; it becomes a failure with EIO, so
            // callers still find errno set.
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes = bytes.sliced(n);
        if (offset >= 0)
            offset += n;
    }
    return true;
}

bool readAll(int fd, QByteArray& out)
{
    char buffer[1 << 16];
    off_t offset = 0;
    while (true) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, n);
        offset += n;
    }
}

} // namespace platform
