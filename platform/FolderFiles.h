#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The names of the regular files in `folder` whose names end in `suffix`
// (".css"), compared without regard to case, sorted without regard to case.
// Nothing when the folder is missing or unreadable.
QStringList filesWithSuffix(const QString& folder, const QString& suffix);

// At most `limit` bytes from the start of a file; nothing when it cannot be
// opened or read.
std::optional<QByteArray> readFileHead(const QString& path, qint64 limit);

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const QString& path);

} // namespace platform
