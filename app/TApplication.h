#pragma once

#include <QApplication>

// The application object: reports every exception a handler lets out during
// event delivery in the error report dialog and keeps the program running.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The object a report names for an error raised while `receiver` handled an
    // event: the window of a widget (so a dialog's button names its dialog), the
    // window of the widget an action or other object belongs to, else the object.
    static QObject* errorSender(QObject* receiver);
};
