#pragma once

#include <QStringList>
#include <optional>

class TMainForm;

// How the command line starts the automation server: "/automation" or
// "/embedding" (started by the bus for a client), "/regserver",
// "/unregserver", or a normal start; switches with "/" or "-", any case.
enum class AutomationStartMode { Normal, ForClient, Register, Unregister };
AutomationStartMode automationStartMode(const QStringList& arguments);

// The server's registration: the class entries in the registry and the bus's
// activation file that starts this program with "/automation". Raise
// platform::Error.
void registerAutomationServer();
void unregisterAutomationServer();

// "/regserver" and "/unregserver": does the work and returns the exit code;
// nothing for any other start. Needs no window, so it runs before the
// application object (it makes a core one of its own).
std::optional<int> runRegistrationSwitch(int argc, char* argv[]);

// A normal or client start: writes the registration (a failure leaves the
// program running; the main window reports registry problems itself).
void registerAtStart();

// Makes the next main window serve the automation object on the session bus
// from its last start-up step on (when the bus is there and no other editor
// serves it already). The program's entry asks for it; windows made by tests
// serve nothing unless asked.
void serveAutomationFromNextWindow(const QStringList& arguments);

// The main window's part, at its last start-up step: the Plug-ins menu, and
// the automation object when asked for.
void installAutomation(TMainForm& form);
