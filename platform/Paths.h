#pragma once

#include <QString>

namespace platform::paths {

// The running program's full path and its folder.
QString programPath();
QString programFolder();
// Read-only data shipped with the program: share/tavrel beside bin/.
QString sharedDataDir();
// Per-user data: $XDG_DATA_HOME/tavrel (created when missing).
QString userDataDir();
// A data file by relative path: the user's copy when there is one, else the shipped one.
QString dataFile(const QString& relativePath);
// $XDG_CONFIG_HOME (default ~/.config) and $XDG_DATA_HOME (default ~/.local/share).
QString configHome();
QString dataHome();
QString tempFolder();

} // namespace platform::paths
