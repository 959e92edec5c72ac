/*
 * Starts the Qt application and runs the example client on the session bus.
 */
#include "TNettleby.h"

#include <QApplication>
#include <QDBusConnection>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runNettleby(QDBusConnection::sessionBus());
}
