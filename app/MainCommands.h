#pragma once

#include "app/CommandState.h"
#include "app/Commands.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;

// The main window's commands: one QAction per command, created from the
// command table. A command is enabled only once a handler is bound to it, so
// commands whose feature is not there yet stay visible but disabled.
class MainCommands : public QObject {
    Q_OBJECT
public:
    explicit MainCommands(QWidget* owner);

    QAction* action(Cmd cmd) const;
    // Runs the handler when the command is triggered; errors it raises are
    // reported with the owner as the place where they arose.
    void bind(Cmd cmd, std::function<void()> handler);
    bool isBound(Cmd cmd) const;
    // Menus and submenus are commands whose action is the menu's own.
    void setMenu(Cmd cmd, QMenu* menu);

    void setEnabled(Cmd cmd, bool on);
    // Applies switched states; a toolbar group (see toolbarGroup()) is switched
    // only while its toolbar is visible.
    void apply(const CommandStates& states, const std::function<bool(Cmd group)>& groupVisible = {});

private:
    QWidget* m_owner;
    std::array<QAction*, static_cast<int>(Cmd::Count)> m_actions{};
    std::array<bool, static_cast<int>(Cmd::Count)> m_bound{};
};
