#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the dialog of type D once it is the top modal window (a test
// cannot act on a modal dialog from the code that opened it). A failed check
// in `act` returns early: the dialog is then closed, so the test goes on
// instead of waiting on it.
template <class D>
void whenModal(std::function<void(D*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            QPointer<D> dialog(d);
            act(d);
            if (dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
        }
    });
    timer->start();
}

// The field loses the focus to the next control, as by Tab.
inline void leaveField(QWidget* field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Types a name into a Qt file dialog's name field, as a user does. Not
// QFileDialog::selectFile: that leaves the field alone while it has the focus,
// which it gets once the dialog's window is active, so a name chosen right
// after the dialog shows would be dropped now and then.
inline bool typeFileName(QFileDialog* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field)
        return false;
    field->setText(name);
    return true;
}
