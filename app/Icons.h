#pragma once

#include "app/Commands.h"

#include <QIcon>
#include <QString>

class MainCommands;

// Makes themed icons available on any desktop: the desktop's own theme first,
// then the icon theme the set-up installs. Called once at application start.
void setUpIconTheme();

// The picture of an icon name: a "tavrel-" name is one of the program's own
// pictures, read from its file; any other comes from the icon themes.
QIcon pictureIcon(const QString& name);

// The themed icon name of a command's picture; empty for a command without one.
QString commandIconName(Cmd cmd);
// Gives every command that has a picture its icon.
void applyCommandIcons(MainCommands& commands);
// Shows or hides the pictures of the menu items (toolbar buttons keep theirs).
void showMenuPictures(MainCommands& commands, bool on);

// The program's own icon (the file installed in the hicolor theme), and the
// name its desktop entry and icon go by.
inline constexpr const char* ProgramIconName = "tavrel-edit";
QIcon programIcon();
