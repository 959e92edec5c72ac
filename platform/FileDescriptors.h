#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <sys/types.h>

namespace platform {

// Writes all the bytes, at the descriptor's position or, given an offset, from
// there on; interrupted calls are retried. False with errno set when it fails.
bool writeAll(int fd, QByteArrayView bytes, off_t offset = -1);
// Appends the file's whole content, from its start, to out. False with errno
// set when it fails.
bool readAll(int fd, QByteArray& out);

} // namespace platform
