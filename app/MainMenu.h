#pragma once

#include "app/Commands.h"

#include <QList>

class MainCommands;
class QMainWindow;
class QMenu;
class QToolBar;

// The menus the main window keeps handles to.
struct MainMenus {
    QMenu* usedFiles = nullptr;     // File / Used Files (recent files)
    QMenu* internetLinks = nullptr; // Help / Internet Links
    QMenu* plugins = nullptr;       // Plug-ins
    QMenu* editor = nullptr;        // context menu of the tabs and editors
    QMenu* toolbars = nullptr;      // context menu of the toolbars
    QMenu* tray = nullptr;          // tray icon menu
};

// The toolbars, by the names their position records use.
struct MainToolbars {
    QToolBar* editor = nullptr;       // "EditorToolbar"
    QToolBar* font = nullptr;         // "FontToolbar"
    QToolBar* forms = nullptr;        // "FormsToolbar"
    QToolBar* javaScript = nullptr;   // "JavaScriptToolbar"
    QToolBar* externalApps = nullptr; // "ExternalAppsToolbar"
    QToolBar* colour = nullptr;       // "ColourToolbar"
    QList<QToolBar*> all() const { return {editor, font, forms, javaScript, externalApps, colour}; }
};

// Builds the main menu bar, the context menus and the tray menu.
MainMenus buildMenus(QMainWindow* window, MainCommands& commands);
// Builds the six toolbars in their design places.
MainToolbars buildToolbars(QMainWindow* window, MainCommands& commands);
