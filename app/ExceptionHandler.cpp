#include "app/ExceptionHandler.h"

#include "app/TCriticalError.h"
#include "platform/Error.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

using Presenter = std::function<void(TCriticalError&)>;

Presenter& presenter()
{
    static Presenter p;
    return p;
}

QPointer<QWidget>& owner()
{
    static QPointer<QWidget> w;
    return w;
}

// Reports being shown right now, innermost last. An error raised while its own
// report is up (a window that fails on every repaint, say) is not shown again,
// and the depth is bounded, so reporting can never loop.
struct ActiveReport {
    QObject* sender;
    QString className;
    QString message;
};
QList<ActiveReport>& activeReports()
{
    static QList<ActiveReport> reports;
    return reports;
}
constexpr int MaxNestedReports = 8;

void logUnshown(const QString& className, const QString& message)
{
    qCritical("Unhandled %s: %s", qPrintable(className), qPrintable(message));
}

void presentReport(QObject* sender, const QString& className, const QString& message)
{
    QWidget* parent = owner() ? owner().data() : QApplication::activeWindow();
    // Each report is closed for good once shown; the owner may have been closed
    // meanwhile and taken the dialog along, hence the guarded pointer.
    struct DeleteAfterShowing {
        QPointer<TCriticalError> dialog;
        ~DeleteAfterShowing() { delete dialog.data(); }
    } guard{new TCriticalError(parent)};
    TCriticalError& dialog = *guard.dialog;
    dialog.setError(sender, currentErrorInfo(className, message));
    if (presenter())
        presenter()(dialog);
    else
        dialog.exec();
}

} // namespace

QString exceptionClassName(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const platform::Error*>(&e))
        return error->className();
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

QString exceptionMessage(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const platform::Error*>(&e))
        return error->message();
    return QString::fromUtf8(e.what());
}

void reportError(QObject* sender, const QString& className, const QString& message)
{
    QList<ActiveReport>& active = activeReports();
    if (active.size() >= MaxNestedReports) {
        logUnshown(className, message);
        return;
    }
    for (const ActiveReport& r : active) {
        if (r.sender == sender && r.className == className && r.message == message) {
            logUnshown(className, message);
            return;
        }
    }

    active.append({sender, className, message});
    try {
        presentReport(sender, className, message);
    } catch (...) {
        // A failure while showing the report is a new error with its own report.
        handleCurrentException(sender);
    }
    active.removeLast();
}

void handleException(QObject* sender, const std::exception& e)
{
    reportError(sender, exceptionClassName(e), exceptionMessage(e));
}

void handleCurrentException(QObject* sender)
{
    try {
        throw;
    } catch (const std::exception& e) {
        handleException(sender, e);
    } catch (...) {
        reportError(sender, QStringLiteral("Exception"), QStringLiteral("Unknown error"));
    }
}

bool guarded(QObject* sender, const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        handleCurrentException(sender);
        return false;
    }
}

void setErrorPresenter(std::function<void(TCriticalError&)> p)
{
    presenter() = std::move(p);
}

void setErrorOwner(QWidget* w)
{
    owner() = w;
}
