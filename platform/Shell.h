#pragma once

#include <QUrl>
#include <functional>

namespace platform {

// Opens a file or address with the desktop's default program.
// Returns false when nothing could open it.
bool openUrl(const QUrl& url);
bool openFile(const QString& path);

// Replaces the desktop service (tests record what would have been opened);
// an empty function restores it.
void setOpenUrlHandler(std::function<bool(const QUrl&)> handler);

} // namespace platform
