/*
 * Reads whole text files through a descriptor opened by the name's encoded bytes and decodes them
 * as documents are decoded, removes files by name, and answers whether a path exists through
 * pathExists.
 */
#include "platform/TextFile.h"

#include "platform/FileNames.h"
#include "platform/TextCodec.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::optional<QString> readTextFile(const QString& path)
{
    // By its bytes: Qt would spell a name that is not UTF-8 otherwise.
    const int fd = path.isEmpty() ? -1 : ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Once open succeeds, AutoCloseHandle makes the QFile close the descriptor, so only the
    // failure branch closes it by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A read error drops the bytes already read instead of decoding a partial file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeText(bytes).text;
}

bool removeFile(const QString& path)
{
    // A file that is already missing counts as removed; an empty path never does.
    return !path.isEmpty() && (::unlink(encodeFileName(path).constData()) == 0 || errno == ENOENT);
}

} // namespace platform

namespace platform {

bool fileExists(const QString& path)
{
    return pathExists(path);
}

} // namespace platform
