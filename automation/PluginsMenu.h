#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;

// One plug-in: a desktop entry file in a plug-ins folder.
struct PluginEntry {
    QString folder;
    QString fileName;
    bool operator==(const PluginEntry&) const = default;
};

// The plug-ins folders: the one shipped with the program, then the user's own.
QStringList pluginFolders();

// The files named "*.desktop" (letters in any case; folders too) of each
// folder, in the order the file system gives them.
QList<PluginEntry> findPlugins(const QStringList& folders);

// Fills the menu with one item per plug-in (caption the file name with its
// extension, hint "Run " and the file name), or the one item "No Plugins
// Available" that does nothing.
void BuildPluginsMenu(QMenu* menu, const QStringList& folders);

// Starts the plug-in's program without waiting. A file that is gone is
// reported as "Error executing: " + path + " file not found."; one that
// starts nothing as "Error executing: " + path.
void RunPlugin(const PluginEntry& entry);
