// The bundled validator registers itself only where the editor would find no validator.
#include "platform/Registry.h"
#include "support/TestEnvironment.h"
#include "validation/ValidatorRegistration.h"

#include <QtTest>

using platform::Registry;
using platform::RegistryRoot;

// Each row of registration_data is run through registration; the third test checks only the
// bundled version constant.
class TestValidatorRegistration : public QObject {
    Q_OBJECT
private slots:
    void registration_data();
    void registration();
    void registeredVersionPassesTheEditorsCheck();
};

static const QString Program = QStringLiteral("/opt/tavrel/bin/htmlval");
// Sentinel meaning nothing is written for that column, unlike an empty string, which is written as
// an empty value.
static const QString Absent = QStringLiteral("<absent>");
// Sentinel for the user key being created with no Version value, so the key exists but holds no
// version.
static const QString KeyOnly = QStringLiteral("<key only>");

void TestValidatorRegistration::registration_data()
{
    QTest::addColumn<QString>("userVersion"); // Absent, KeyOnly or a Version value
    QTest::addColumn<QString>("v4Version");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("versionWritten");
    QTest::addColumn<bool>("pathWritten");
    QTest::addColumn<QString>("versionAfter"); // as the editor reads it
    QTest::addColumn<QString>("commandAfter");

    QTest::newRow("nothing registered") << Absent << Absent << Absent << true << true << "2.0.0" << Program;
    QTest::newRow("another validator kept")
        << "4.50" << Absent << "/usr/local/bin/checker" << false << false << "4.50" << "/usr/local/bin/checker";
    QTest::newRow("empty values count as missing") << "" << Absent << "" << true << true << "2.0.0" << Program;
    // The user key exists but has no Version, so readValidatorVersion reports the v4 key's "4.00"
    // and no version is written; only the absent path is written.
    QTest::newRow("key without version, v4 has one") << KeyOnly << "4.00" << Absent << false << true << "4.00"
                                                     << Program;
    // Without the user key the v4 value is not read, so "2.0.0" is written, while the existing
    // path is kept.
    QTest::newRow("v4 alone is not seen without the key")
        << Absent << "4.00" << "/usr/local/bin/checker" << true << false << "2.0.0" << "/usr/local/bin/checker";
    // A version below the bundled one is still kept; only the missing path is filled in.
    QTest::newRow("old version is the user's choice") << "1.5" << Absent << Absent << false << true << "1.5"
                                                      << Program;
}

void TestValidatorRegistration::registration()
{
    QFETCH(QString, userVersion);
    QFETCH(QString, v4Version);
    QFETCH(QString, path);
    QFETCH(bool, versionWritten);
    QFETCH(bool, pathWritten);
    QFETCH(QString, versionAfter);
    QFETCH(QString, commandAfter);

    TestEnvironment env;
    Registry& registry = Registry::instance();
    const QString userKey = QStringLiteral("\\Software\\AI Internet Solutions\\CSE 3310 HTML Validator");
    const QString v4Key = QStringLiteral("\\Software\\AI Internet Solutions\\CSE HTML Validator v4");
    const QString appPath = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\htmlval.exe");
    // The user key's state is set first, so the KeyOnly and value cases stay separate and the v4
    // write below never creates that key.
    if (userVersion == KeyOnly)
        registry.createKey(RegistryRoot::CurrentUser, userKey);
    else if (userVersion != Absent)
        registry.writeValue(RegistryRoot::CurrentUser, userKey, "Version", userVersion);
    if (v4Version != Absent)
        registry.writeValue(RegistryRoot::CurrentUser, v4Key, "Version", v4Version);
    if (path != Absent)
        registry.writeValue(RegistryRoot::LocalMachine, appPath, "Path", path);

    // The returned flags report which of the two values this call wrote, checked against the row's
    // expectations.
    const validation::Registration done = validation::registerValidator(Program);
    QCOMPARE(done.versionWritten, versionWritten);
    QCOMPARE(done.pathWritten, pathWritten);
    QCOMPARE(validation::readValidatorVersion(), versionAfter);
    QCOMPARE(validation::readValidatorCommand(), commandAfter);
    // Written where the editor looks, under these exact names.
    if (versionWritten)
        QCOMPARE(registry.readValue(RegistryRoot::CurrentUser, userKey, "Version"), std::optional<QString>("2.0.0"));
    if (pathWritten)
        QCOMPARE(registry.readValue(RegistryRoot::LocalMachine, appPath, "Path"), std::optional<QString>(Program));
    // Registration never creates the v4 key, so the key may exist only in rows that wrote it.
    QVERIFY(!registry.keyExists(RegistryRoot::CurrentUser, v4Key) || v4Version != Absent);

    // A second start changes nothing.
    const validation::Registration again = validation::registerValidator(QStringLiteral("/elsewhere/htmlval"));
    QVERIFY(!again.versionWritten);
    QVERIFY(!again.pathWritten);
    QCOMPARE(validation::readValidatorCommand(), commandAfter);
}

void TestValidatorRegistration::registeredVersionPassesTheEditorsCheck()
{
    // Only the leading character is checked: it must be a digit of at least 2, so a version such
    // as "2.0.0" passes and "1.5" would not.
    const QChar first = validation::BundledValidatorVersion.at(0);
    QVERIFY(first.isDigit());
    QVERIFY(first.digitValue() >= 2);
}

QTEST_GUILESS_MAIN(TestValidatorRegistration)
#include "tst_validatorregistration.moc"
