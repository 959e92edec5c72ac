#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "automation/AutomationStart.h"
#include "platform/FileNames.h"
#include "program/Subsystems.h"

int main(int argc, char* argv[])
{
    // Registering or unregistering the automation server ends at once, without a window.
    if (const auto code = runRegistrationSwitch(argc, argv))
        return *code;
    // No OpenGL share context at start: it loads the whole OpenGL stack. The web
    // view's module makes it when the browser tab is first shown.
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    // Decoded here rather than by Qt, so file names that are not UTF-8 still open.
    const QStringList arguments = platform::programArguments(argc, argv);
    registerAtStart();
    registerSubsystems();
    serveAutomationFromNextWindow(arguments);
    const auto form = startEditor(arguments);
    return app.exec();
}
