/*
 * Starts the editor. It shows the splash screen while the main window is built, then either shows
 * the window or leaves it minimised or in the tray, and hands ownership of the window to the
 * caller.
 */
#include "app/ProgramEntry.h"

#include "app/CommandLine.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "app/TSplashFrm.h"
#include "platform/Registry.h"
#include "platform/TrayIcon.h"
#include "platform/Version.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

void installRegistryProblemReporter()
{
    platform::Registry::instance().setProblemHandler([](const QString& message) {
        // The report is queued to the event loop with no parent window, so the registry call that
        // met the problem finishes first.
        QTimer::singleShot(0, qApp, [message] {
            reportError(nullptr, QStringLiteral("ERegistryException"), message);
        });
    });
}

std::unique_ptr<TMainForm> startEditor(const QStringList& arguments)
{
    installRegistryProblemReporter();
    auto splash = std::make_unique<TSplashFrm>();
    splash->label1()->setText(platform::ProductName);
    splash->label2()->setText(platform::VersionText);
    splash->show();
    // The splash is painted at once, because the window's constructor runs before the event loop
    // could paint it.
    splash->repaintNow();

    auto form = std::make_unique<TMainForm>(arguments, splash.get());
    // The find and replace dialogs are created here once they exist.
    splash.reset();

    // When the tray icon is active and a tray is available, the window is left unshown.
    if (startsMinimised(arguments)) {
        // Hidden in the tray; without a tray to come back from, minimised instead.
        if (!form->TrayIcon->isActive() || !platform::TrayIcon::available())
            form->showMinimized();
    } else {
        form->TrayIcon->setActive(false);
        form->show();
        form->activateWindow();
    }
    return form;
}
