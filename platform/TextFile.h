#pragma once

#include <QString>
#include <optional>

namespace platform {

// A whole text file decoded as the editor decodes documents (byte order mark,
// else UTF-8 when valid, else Windows-1252); nothing when it cannot be read.
std::optional<QString> readTextFile(const QString& path);

// Removes a file; true when it is gone afterwards.
bool removeFile(const QString& path);

} // namespace platform

namespace platform {

bool fileExists(const QString& path);

} // namespace platform
