/*
 * Wraps a QSystemTrayIcon and keeps the active flag apart from the icon's visibility; a
 * process-wide override lets tests decide what available() answers.
 */
#include "platform/TrayIcon.h"

#include <QSystemTrayIcon>

namespace platform {

static std::optional<bool>& availableOverride()
{
    // One value for the whole process; empty means the desktop is asked.
    static std::optional<bool> value;
    return value;
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), m_icon(new QSystemTrayIcon(this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A single click (Trigger) is reported as a double click too.
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            Q_EMIT doubleClicked();
    });
}

void TrayIcon::setActive(bool active)
{
    m_active = active;
    // Visibility asks the desktop directly, not the override that available() honours.
    m_icon->setVisible(active && QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::setIcon(const QIcon& icon) { m_icon->setIcon(icon); }
QIcon TrayIcon::icon() const { return m_icon->icon(); }
void TrayIcon::setHint(const QString& hint) { m_icon->setToolTip(hint); }
void TrayIcon::setMenu(QMenu* menu) { m_icon->setContextMenu(menu); }

bool TrayIcon::available()
{
    if (availableOverride())
        return *availableOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setAvailableOverride(std::optional<bool> available)
{
    availableOverride() = available;
}

} // namespace platform
