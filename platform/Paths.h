#pragma once

#include <QString>
#include <QStringList>

namespace platform::paths {

// The running program's full path and its folder.
QString programPath();
QString programFolder();
// Read-only data shipped with the program: share/tavrel beside bin/.
QString sharedDataDir();
// Icon themes shipped with the program (share/icons beside bin/, holding its hicolor icon).
QString sharedIconsDir();
// Where icon themes live: the user's, then $XDG_DATA_DIRS (default
// /usr/local/share and /usr/share), each followed by /icons. The program's own
// share/icons is not among them: it holds only the program's icon, which is
// read from its file, and a theme folder without an icon-theme.cache costs a
// probe of each of the theme's folders for every name looked up.
QStringList iconSearchPaths();
// The program's own icon, installed in the hicolor theme.
QString programIconFile();
// Per-user data: $XDG_DATA_HOME/tavrel (created when missing).
QString userDataDir();
// The templates folder used when none is set: "Templates" in the per-user
// data folder (not created here).
QString defaultTemplatesDir();
// A data file by relative path: the user's copy when there is one, else the shipped one.
QString dataFile(const QString& relativePath);
// $XDG_CONFIG_HOME (default ~/.config) and $XDG_DATA_HOME (default ~/.local/share).
QString configHome();
QString dataHome();
QString tempFolder();

} // namespace platform::paths
