#include "app/TApplication.h"

#include "app/ExceptionHandler.h"
#include "app/Icons.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setUpIconTheme();
    setWindowIcon(programIcon());
    // Lets the desktop match the windows to the program's desktop entry and icon.
    setDesktopFileName(QString::fromLatin1(ProgramIconName));
}

QObject* TApplication::errorSender(QObject* receiver)
{
    if (!receiver)
        return nullptr;
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                return w;
        return receiver;
    }
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        // A menu or other popup is a window of its own; its commands are the
        // form's it opened from. Any other control names itself, and so no module.
        QWidget* window = widget;
        while (window->isWindow() && (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
               && window->parentWidget())
            window = window->parentWidget()->window();
        return window;
    }
    // An action or other object: the window it belongs to, when it has one.
    for (QObject* o = receiver->parent(); o; o = o->parent()) {
        if (o->isWidgetType())
            return errorSender(o);
    }
    return receiver;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The handler may have deleted the receiver before it failed.
    QPointer<QObject> guard(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The failed command is abandoned: the event counts as handled, except a
        // close, which is refused so a window whose closing failed stays open.
        if (event->type() == QEvent::Close)
            event->ignore();
        else
            event->accept();
        handleCurrentException(guard ? errorSender(guard.data()) : nullptr);
        return true;
    }
}
