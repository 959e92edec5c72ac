/*
 * Holds one QAction per command for the main window, each created disabled from the command table.
 * A command can be enabled only after bind or setMenu marks it bound. Menus take the actions
 * through action(), and apply switches their enabled state in groups from a CommandStates list.
 */
#include "app/MainCommands.h"

#include "app/ExceptionHandler.h"

#include <QAction>
#include <QMenu>

MainCommands::MainCommands(QWidget* owner) : QObject(owner), m_owner(owner)
{
    for (int i = 0; i < static_cast<int>(Cmd::Count); ++i) {
        const CommandInfo& info = commandInfo(static_cast<Cmd>(i));
        auto* a = new QAction(info.caption, owner);
        a->setObjectName(QString::fromLatin1(info.objectName));
        if (!info.shortcut.isEmpty())
            a->setShortcut(info.shortcut);
        a->setStatusTip(info.hint);
        a->setToolTip(info.hint.isEmpty() ? QString(info.caption).remove(QLatin1Char('&')) : info.hint);
        a->setCheckable(info.checkable);
        a->setEnabled(false);
        m_actions[i] = a;
    }
}

QAction* MainCommands::action(Cmd cmd) const
{
    return m_actions[static_cast<int>(cmd)];
}

void MainCommands::bind(Cmd cmd, std::function<void()> handler)
{
    QAction* a = action(cmd);
    QWidget* owner = m_owner;
    connect(a, &QAction::triggered, this, [owner, handler = std::move(handler)] { guarded(owner, handler); });
    m_bound[static_cast<int>(cmd)] = true;
    a->setEnabled(true);
}

bool MainCommands::isBound(Cmd cmd) const
{
    return m_bound[static_cast<int>(cmd)];
}

void MainCommands::setMenu(Cmd cmd, QMenu* menu)
{
    const CommandInfo& info = commandInfo(cmd);
    QAction* a = menu->menuAction();
    a->setObjectName(QString::fromLatin1(info.objectName));
    a->setStatusTip(info.hint);
    // The table's own action is deleted and the menu's action takes its place. Bind a handler only
    // after this call, because the connection that bind makes belongs to the action deleted here.
    delete m_actions[static_cast<int>(cmd)];
    m_actions[static_cast<int>(cmd)] = a;
    m_bound[static_cast<int>(cmd)] = true;
}

void MainCommands::setEnabled(Cmd cmd, bool on)
{
    action(cmd)->setEnabled(on && isBound(cmd));
}

void MainCommands::apply(const CommandStates& states, const std::function<bool(Cmd)>& groupVisible)
{
    for (const auto& [cmd, on] : states) {
        // When no groupVisible function is passed, every group is switched. A command that is not
        // a toolbar group is never skipped.
        if (isToolbarGroup(cmd) && groupVisible && !groupVisible(cmd))
            continue;
        for (Cmd member : toolbarGroup(cmd))
            setEnabled(member, on);
    }
}
