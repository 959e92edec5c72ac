// The main window's hooks: every handler of a point runs, in the order the
// subsystems added them, and each one's failure is reported on its own.
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/TCriticalError.h"
#include "app/TMainForm.h"
#include "platform/Error.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <stdexcept>

class TestHooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyHandlerRuns();
    void handlerOfAGoneContextIsDropped();

private:
    std::unique_ptr<TestEnvironment> env;
    QStringList reports;
};

void TestHooks::init()
{
    env = std::make_unique<TestEnvironment>();
    reports.clear();
    setErrorPresenter([this](TCriticalError& dialog) { reports << dialog.reportLines().value(6).text; });
}

void TestHooks::cleanup()
{
    // The presenter captures this, so it is removed before the next test sets its own.
    setErrorPresenter({});
    // Extensions added in a test are cleared so that forms built by later tests do not pick them
    // up.
    clearExtensions();
    env.reset();
}

void TestHooks::everyHandlerRuns()
{
    QStringList ran;
    clearExtensions();
    // The extension registers three handlers on the built form, with the form as their context;
    // the first two record that they ran and then throw different exception types.
    addExtension([&ran](TMainForm& form) {
        form.onHook(&form, [&ran](Hook point) {
            if (point != Hook::ConfigurationWritten)
                return;
            ran << "first";
            throw platform::ConvertError(QStringLiteral("first failed"));
        });
        form.onHook(&form, [&ran](Hook point) {
            if (point != Hook::ConfigurationWritten)
                return;
            ran << "second";
            throw std::runtime_error("second failed");
        });
        form.onHook(&form, [&ran](Hook point) {
            if (point == Hook::ConfigurationWritten)
                ran << "third";
        });
    });
    TMainForm form({});
    // Building the form registers the handlers but runs none of them.
    QVERIFY(ran.isEmpty());
    // All three run in the order they were added, although the first two throw; each failure gives
    // one report, in the same order.
    form.runHook(Hook::ConfigurationWritten);
    QCOMPARE(ran, (QStringList{"first", "second", "third"}));
    QCOMPARE(reports, (QStringList{"first failed", "second failed"}));
}

void TestHooks::handlerOfAGoneContextIsDropped()
{
    int runs = 0;
    // The context is its own heap object so it can be deleted while the form still lives.
    auto* context = new QObject;
    clearExtensions();
    addExtension([&](TMainForm& form) {
        form.onHook(context, [&runs](Hook point) {
            if (point == Hook::ConfigurationWritten)
                ++runs;
        });
    });
    TMainForm form({});
    form.runHook(Hook::ConfigurationWritten);
    QCOMPARE(runs, 1);
    // After the context is gone, its handler is no longer called, so the count stays at 1.
    delete context;
    form.runHook(Hook::ConfigurationWritten);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestHooks)
#include "tst_hooks.moc"
