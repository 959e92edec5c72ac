/*
 * Finds plug-ins as desktop entry files in folders, turns them into menu items and starts the one
 * chosen. pluginFolders supplies the folders and findPlugins lists the matching files.
 * BuildPluginsMenu makes one action per file, and each action's lambda holds a copy of its entry
 * and calls RunPlugin. RunPlugin checks that the file still exists and starts it through
 * platform::startDesktopEntry, reporting failures through Prompts.
 */
#include "automation/PluginsMenu.h"

#include "platform/DesktopEntry.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

QStringList pluginFolders()
{
    return {platform::paths::sharedDataDir() + QStringLiteral("/plugins"),
            platform::paths::dataHome() + QStringLiteral("/tavrel/plugins")};
}

QList<PluginEntry> findPlugins(const QStringList& folders)
{
    QList<PluginEntry> entries;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Hidden and System entries are included, so files whose names start with a dot also
        // match. A folder that does not exist yields no names.
        const QStringList names = dir.entryList({QStringLiteral("*.desktop")},
                                                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Unsorted);
        for (const QString& name : names)
            entries << PluginEntry{folder, name};
    }
    return entries;
}

void BuildPluginsMenu(QMenu* menu, const QStringList& folders)
{
    for (const PluginEntry& entry : findPlugins(folders)) {
        // The caption is the file name as stored: "&" is no mnemonic here.
        QAction* item = menu->addAction(QString(entry.fileName).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setStatusTip(QStringLiteral("Run ") + entry.fileName);
        // The action is the connection's context, so the connection ends when the action is
        // destroyed.
        QObject::connect(item, &QAction::triggered, item, [entry] { RunPlugin(entry); });
    }
    // The placeholder has no connection, so choosing it does nothing. The check applies to the
    // whole menu, so a menu that already had items gets no placeholder.
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("No Plugins Available"));
}

void RunPlugin(const PluginEntry& entry)
{
    // The file name is trimmed only here, so a name with surrounding spaces is shown as stored but
    // looked up without them.
    const QString path = entry.folder + QLatin1Char('/') + entry.fileName.trimmed();
    auto& prompts = platform::Prompts::instance();
    if (!QFileInfo::exists(path)) {
        prompts.error(QStringLiteral("Error executing: ") + path + QStringLiteral(" file not found."));
        return;
    }
    // Nothing else reports a program that does not start, so the editor does.
    if (!platform::startDesktopEntry(path))
        prompts.error(QStringLiteral("Error executing: ") + path);
}
