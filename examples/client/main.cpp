#include "TNettleby.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TNettleby window;
    if (!window.load())
        return 1;
    window.show();
    return app.exec();
}
