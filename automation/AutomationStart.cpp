/*
 * Reads the automation switches on the command line and writes or removes the server's class
 * registry keys and its bus service file. runRegistrationSwitch handles register and unregister
 * before any window exists and returns the exit code; any other mode returns nothing, so normal
 * start-up goes on. serveAutomationFromNextWindow records a pending flag, and installAutomation's
 * StartupPlugins handler takes it once, so only the next window built serves.
 */
#include "automation/AutomationStart.h"

#include "app/CommandLine.h"
#include "app/TMainForm.h"
#include "automation/AutomationServer.h"
#include "automation/PluginsMenu.h"
#include "platform/AutomationBus.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>
#include <utility>

namespace {

using platform::Registry;
using platform::RegistryRoot;

const QString ClassKey = QStringLiteral("\\CLSID\\") + AutomationClassId;

} // namespace

AutomationStartMode automationStartMode(const QStringList& arguments)
{
    // UNREGSERVER returns at once. REGSERVER overrides a client start. Any other automation switch
    // gives ForClient only while the mode is still Normal. Each switch has its first character
    // dropped and is upper-cased, so case does not matter.
    auto mode = AutomationStartMode::Normal;
    for (const QString& argument : arguments) {
        if (!isAutomationSwitch(argument))
            continue;
        const QString name = argument.mid(1).toUpper();
        if (name == QLatin1String("UNREGSERVER"))
            return AutomationStartMode::Unregister;
        if (name == QLatin1String("REGSERVER"))
            mode = AutomationStartMode::Register;
        else if (mode == AutomationStartMode::Normal)
            mode = AutomationStartMode::ForClient;
    }
    return mode;
}

void registerAutomationServer()
{
    Registry& registry = Registry::instance();
    const auto root = RegistryRoot::ClassesRoot;
    // Writes the name-to-class link, the class's description and ProgID back-link, and
    // LocalServer32 with the program path, then a bus service file that starts the program with
    // /automation.
    registry.writeValue(root, AutomationProgId, QString(), AutomationDescription);
    registry.writeValue(root, AutomationProgId + QStringLiteral("\\Clsid"), QString(), AutomationClassId);
    registry.writeValue(root, ClassKey, QString(), AutomationDescription);
    registry.writeValue(root, ClassKey + QStringLiteral("\\ProgID"), QString(), AutomationProgId);
    registry.writeValue(root, ClassKey + QStringLiteral("\\LocalServer32"), QString(), platform::paths::programPath());
    platform::writeBusServiceFile(AutomationProgId, {platform::paths::programPath(), QStringLiteral("/automation")});
}

void unregisterAutomationServer()
{
    Registry& registry = Registry::instance();
    const auto root = RegistryRoot::ClassesRoot;
    // Deletes the subkeys before their parents, the reverse of the order they were written.
    registry.deleteKey(root, ClassKey + QStringLiteral("\\LocalServer32"));
    registry.deleteKey(root, ClassKey + QStringLiteral("\\ProgID"));
    registry.deleteKey(root, ClassKey);
    registry.deleteKey(root, AutomationProgId + QStringLiteral("\\Clsid"));
    registry.deleteKey(root, AutomationProgId);
    platform::removeBusServiceFile(AutomationProgId);
}

std::optional<int> runRegistrationSwitch(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const AutomationStartMode mode = automationStartMode(arguments);
    if (mode != AutomationStartMode::Register && mode != AutomationStartMode::Unregister)
        return std::nullopt;
    // A core application is made only for these two modes, so registration runs without a window.
    // A failure is printed to stderr and gives exit code 1.
    QCoreApplication app(argc, argv);
    try {
        if (mode == AutomationStartMode::Register)
            registerAutomationServer();
        else
            unregisterAutomationServer();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

void registerAtStart()
{
    try {
        registerAutomationServer();
    } catch (const std::exception&) {
        // Left to the main window's own registry check, which tells the user.
    }
}

namespace {

// Whether the next window serves, and whether the program was started for a client.
std::optional<bool>& pendingServer()
{
    // While this is empty, no window serves; once set, it says whether the start was for a client.
    static std::optional<bool> forClient;
    return forClient;
}

} // namespace

void serveAutomationFromNextWindow(const QStringList& arguments)
{
    // Any start mode other than ForClient stores false, so the next window still serves, but not
    // as one started for a client.
    pendingServer() = automationStartMode(arguments) == AutomationStartMode::ForClient;
}

void installAutomation(TMainForm& form)
{
    // The handler lives as long as the form and acts only at the StartupPlugins point.
    form.onHook(&form, [&form](Hook point) {
        if (point != Hook::StartupPlugins)
            return;
        // The plug-ins menu is built for every window, whether or not it serves.
        BuildPluginsMenu(form.menus().plugins, pluginFolders());
        // std::exchange empties the pending flag, so later windows do not serve. The server is a
        // child of the form; if another editor already holds the bus name, it is deleted and this
        // window runs without serving.
        if (const std::optional<bool> forClient = std::exchange(pendingServer(), std::nullopt)) {
            auto* server = new AutomationServer(form, QDBusConnection::sessionBus(), *forClient);
            if (!server->serve())
                delete server;
        }
    });
}
