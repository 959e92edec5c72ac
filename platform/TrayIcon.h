#pragma once

#include <QIcon>
#include <QObject>
#include <optional>

class QMenu;
class QSystemTrayIcon;

namespace platform {

// The tray icon. It can be switched on while the desktop has no tray; it then
// shows nothing, and available() tells callers to offer another way back to
// the window.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    void setIcon(const QIcon& icon);
    QIcon icon() const;
    void setHint(const QString& hint);
    void setMenu(QMenu* menu);

    static bool available();
    // Tests decide whether a tray exists; nullopt asks the desktop.
    static void setAvailableOverride(std::optional<bool> available);

Q_SIGNALS:
    void doubleClicked();

private:
    QSystemTrayIcon* m_icon;
    bool m_active = false;
};

} // namespace platform
