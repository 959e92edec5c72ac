// The example client against a real editor on a bus of the test's own.
#include "TNettleby.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QDBusMessage>

namespace {
// The bus name the started editor registers; initTestCase waits for it to be owned.
const QString Service = QStringLiteral("TavrelEdit.Plugin");
}

class TestNettleby : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void layoutInTwips();
    void versionShownTwiceWithoutAppending();
    void closingEndsTheClient_data();
    void closingEndsTheClient();
    void noEditorToReach();

private:
    TestEnvironment m_env;
    // Reset in cleanupTestCase, so the editor started on it runs for every test of the case.
    std::unique_ptr<PrivateBus> m_bus;
};

void TestNettleby::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isUp());
    // TAVREL_PROGRAM is started once for the whole case, on the private bus only.
    m_bus->start(QStringLiteral(TAVREL_PROGRAM), {});
    QVERIFY(m_bus->waitForName(Service));
}

void TestNettleby::cleanupTestCase()
{
    m_bus.reset();
}

void TestNettleby::layoutInTwips()
{
    // twipsToPixels converts at 1440 twips per inch: 5400 × 96 / 1440 = 360, 2775 × 96 / 1440 =
    // 185, and 495 × 120 / 1440 = 41.25 gives 41.
    QCOMPARE(twipsToPixels(1440, 96), 96);
    QCOMPARE(twipsToPixels(5400, 96), 360);
    QCOMPARE(twipsToPixels(2775, 96), 185);
    QCOMPARE(twipsToPixels(495, 120), 41);

    TNettleby window(m_bus->connection());
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavrel Edit - Nettleby Example"));
    QCOMPARE(window.Command1->text(), QStringLiteral("Tavrel Edit Info"));
    QCOMPARE(window.Command2->text(), QStringLiteral("E&xit"));
    QCOMPARE(window.Text1->parentWidget(), window.Frame1);
    QCOMPARE(window.Frame1->title(), QString());
    const qreal dpi = window.screen()->logicalDotsPerInch();
    QCOMPARE(window.minimumSize(), QSize(twipsToPixels(5400, dpi), twipsToPixels(2775, dpi)));
    // Equal minimum and maximum sizes make the window fixed.
    QCOMPARE(window.maximumSize(), window.minimumSize());
    QCOMPARE(window.Command2->geometry(), QRect(twipsToPixels(3960, dpi), twipsToPixels(2040, dpi),
                                                twipsToPixels(1215, dpi), twipsToPixels(495, dpi)));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestNettleby::versionShownTwiceWithoutAppending()
{
    TNettleby window(m_bus->connection());
    QStringList failures;
    window.setFailureHandler([&](const QString& message) { failures << message; });
    QVERIFY(window.load());
    // Text already in the box shows that the version replaces it rather than being appended, on
    // the first click and the second alike.
    window.Text1->setPlainText(QStringLiteral("before"));
    window.Command1->click();
    QCOMPARE(window.Text1->toPlainText(), QStringLiteral("1.0.0"));
    window.Command1->click();
    QCOMPARE(window.Text1->toPlainText(), QStringLiteral("1.0.0"));

    // Exit releases the object and closes the window; the editor, started by
    // hand, runs on.
    const QString path = window.automationObject().path();
    QVERIFY(!path.isEmpty());
    window.show();
    window.Command2->click();
    QVERIFY(window.isHidden());
    QVERIFY(failures.isEmpty());
    const QDBusMessage call = m_bus->call(Service, path, Service, QStringLiteral("SE_GetVersion"));
    // UnknownObject on the old path shows the client released the object, while the nonzero owner
    // pid shows the editor still runs.
    QCOMPARE(call.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    QVERIFY(m_bus->ownerPid(Service) != 0);
}

void TestNettleby::closingEndsTheClient_data()
{
    QTest::addColumn<bool>("exitButton");
    QTest::newRow("E&xit") << true;
    QTest::newRow("the window's close button") << false;
}

void TestNettleby::closingEndsTheClient()
{
    QFETCH(bool, exitButton);
    // The client's whole run, as its main() does it: the event loop must end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The watchdog ends a stuck event loop after 20 seconds with code 99; an exit code of 0 with
    // the timer still active shows that closing ended the loop.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    QString path;
    const int code = runNettleby(m_bus->connection(), [&](TNettleby& window) {
        path = window.automationObject().path();
        window.setFailureHandler([](const QString& message) { qWarning() << message; });
        // Queued with a zero delay, so the click or close happens only once runNettleby has
        // entered its event loop.
        QTimer::singleShot(0, &window, [&window, exitButton] {
            if (exitButton)
                window.Command2->click();
            else
                window.close();
        });
    });
    QCOMPARE(code, 0);
    QVERIFY(watchdog.isActive());
    QVERIFY(!path.isEmpty());
    // The object went with it; the editor, started by hand, runs on.
    const QDBusMessage call = m_bus->call(Service, path, Service, QStringLiteral("SE_GetVersion"));
    QCOMPARE(call.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    QVERIFY(m_bus->ownerPid(Service) != 0);
}

void TestNettleby::noEditorToReach()
{
    // A bus with no editor running and none it can start.
    TestEnvironment env;
    PrivateBus empty;
    QVERIFY(empty.isUp());
    TNettleby window(empty.connection());
    QStringList failures;
    window.setFailureHandler([&](const QString& message) { failures << message; });
    // With no editor on the bus, load fails and reports the class string through the failure
    // handler rather than throwing.
    QVERIFY(!window.load());
    QCOMPARE(failures, QStringList{QStringLiteral("Invalid class string: TavrelEdit.PlugIn")});
}

QTEST_MAIN(TestNettleby)
#include "tst_nettleby.moc"
