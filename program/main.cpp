#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "program/Subsystems.h"

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    registerSubsystems();
    const auto form = startEditor(arguments);
    return app.exec();
}
