#pragma once

#include <QString>
#include <exception>
#include <functional>

class QObject;
class QWidget;
class TCriticalError;

// The application's exception handler: every error no command handled itself
// ends here and is shown in the error report dialog; the program then goes on.

// Reports the error raised where `sender` was working (a form names itself in the report).
void handleException(QObject* sender, const std::exception& e);
// Reports the exception being handled by the caller's catch block (any type).
void handleCurrentException(QObject* sender);
// Reports an error given by its class name and message.
void reportError(QObject* sender, const QString& className, const QString& message);

// The class name and message a report shows for an exception.
QString exceptionClassName(const std::exception& e);
QString exceptionMessage(const std::exception& e);

// Runs fn and reports what it throws; false when it threw.
bool guarded(QObject* sender, const std::function<void()>& fn);

// Shows the dialog; the default runs it modally. The dialog is deleted after
// the presenter returns. An empty function restores the default.
void setErrorPresenter(std::function<void(TCriticalError&)> presenter);

// The window that owns the report dialogs; without one the active window does.
void setErrorOwner(QWidget* owner);
