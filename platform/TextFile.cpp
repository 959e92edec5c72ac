#include "platform/TextFile.h"

#include "platform/TextCodec.h"

#include <QFile>

namespace platform {

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeText(file.readAll()).text;
}

bool removeFile(const QString& path)
{
    return QFile::remove(path) || !QFile::exists(path);
}

} // namespace platform

namespace platform {

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

} // namespace platform
