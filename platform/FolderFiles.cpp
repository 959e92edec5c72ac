/*
 * Small Qt-based helpers to list suffix-named files in a folder, read a file's first bytes and
 * create a chain of folders.
 */
#include "platform/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QStringList filesWithSuffix(const QString& folder, const QString& suffix)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::Readable);
    // The length test drops a file named only the suffix, such as ".css" itself.
    for (const QFileInfo& entry : entries)
        if (entry.fileName().endsWith(suffix, Qt::CaseInsensitive) && entry.fileName().size() > suffix.size())
            names.append(entry.fileName());
    names.sort(Qt::CaseInsensitive);
    return names;
}

std::optional<QByteArray> readFileHead(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit);
    // A read error after a successful open yields nothing rather than a partial head.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool makeFolder(const QString& path)
{
    return QDir().mkpath(path);
}

} // namespace platform
