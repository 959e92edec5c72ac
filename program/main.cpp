#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "program/Subsystems.h"

int main(int argc, char* argv[])
{
    // The browser preview's web engine shares OpenGL contexts; this must be set
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrel"));
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    registerSubsystems();
    const auto form = startEditor(arguments);
    return app.exec();
}
