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
    // event: a form itself; a control itself (so the report names no module); for
    // a popup menu, the form it opened from; for an action or other object, what
    // its nearest widget owner gives; else the object.
    static QObject* errorSender(QObject* receiver);
};
