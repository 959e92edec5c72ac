#include "TNettleby.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runNettleby(QDBusConnection::sessionBus());
}
