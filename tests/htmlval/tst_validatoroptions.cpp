// The validator's own option screens and the settings file behind them.
#include "HtmlConfigDialog.h"
#include "ProgramOptionsDialog.h"
#include "ValidatorOptions.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

// Each test builds its own TestEnvironment, and optionsFilePath() points under that environment's
// path, as storedAndLoaded checks.
class TestValidatorOptions : public QObject {
    Q_OBJECT
private slots:
    void storedAndLoaded();
    void badStoredValuesKeepDefaults();
    void programOptionsDialog();
    void htmlConfigDialog();
};

// Sets nine fields, shared by the round-trip and dialog tests, so a field lost on the way shows up
// as a mismatch.
static ValidatorOptions changedOptions()
{
    ValidatorOptions o;
    o.registrationName = QStringLiteral("Ana Lee");
    o.reportComments = false;
    o.reportWarnings = false;
    o.doctype = QStringLiteral("strict");
    o.encoding = QStringLiteral("win1252");
    o.accessibilityLevel = 2;
    o.warnProprietaryAttributes = false;
    o.allowCustomTags = true;
    o.strictTagsAttributes = true;
    return o;
}

void TestValidatorOptions::storedAndLoaded()
{
    TestEnvironment env;
    QCOMPARE(optionsFilePath(), env.path(QStringLiteral("config/tavrel/htmlval.conf")));
    {
        QSettings settings(optionsFilePath(), QSettings::IniFormat);
        QVERIFY(saveOptions(settings, changedOptions()));
    }
    QSettings again(optionsFilePath(), QSettings::IniFormat);
    QCOMPARE(loadOptions(again), changedOptions());
    // The file itself holds the doctype as a plain key=value line in INI format.
    QVERIFY(QString::fromUtf8(readFile(optionsFilePath())).contains(QStringLiteral("Doctype=strict")));
}

void TestValidatorOptions::badStoredValuesKeepDefaults()
{
    TestEnvironment env;
    // USER is set because the registration name comes from it when no name is stored. The old
    // value is put back at the end.
    const QByteArray oldUser = qgetenv("USER");
    qputenv("USER", "someone");
    // ReportComments=maybe cannot be read and keeps true, while FALSE in capitals reads as false.
    // The unknown doctype and level 7 fall back to auto and 0, and AllowCustomTags=1 is not taken
    // as true.
    env.writeFile(QStringLiteral("config/tavrel/htmlval.conf"),
                  "[Program]\nReportComments=maybe\nReportWarnings=FALSE\n"
                  "[HTML]\nDoctype=xhtml9\nEncoding=UTF8\nAccessibilityLevel=7\nAllowCustomTags=1\n");
    QSettings settings(optionsFilePath(), QSettings::IniFormat);
    const ValidatorOptions o = loadOptions(settings);
    QCOMPARE(o.registrationName, QStringLiteral("someone")); // the login name when none is stored
    QCOMPARE(o.reportComments, true);
    QCOMPARE(o.reportWarnings, false);
    QCOMPARE(o.doctype, QStringLiteral("auto"));
    QCOMPARE(o.encoding, QStringLiteral("utf8"));
    QCOMPARE(o.accessibilityLevel, 0);
    QCOMPARE(o.allowCustomTags, false);
    qputenv("USER", oldUser);
}

void TestValidatorOptions::programOptionsDialog()
{
    const ValidatorOptions start = changedOptions();
    ProgramOptionsDialog dialog(start);
    // Widgets are found by object name, and these names match the keys in the settings file.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("RegistrationName"));
    auto* comments = dialog.findChild<QCheckBox*>(QStringLiteral("ReportComments"));
    auto* warnings = dialog.findChild<QCheckBox*>(QStringLiteral("ReportWarnings"));
    QVERIFY(name && comments && warnings);
    QCOMPARE(name->text(), QStringLiteral("Ana Lee"));
    QVERIFY(!comments->isChecked());
    QVERIFY(!warnings->isChecked());
    // Without edits, options() returns exactly the options the dialog was built with.
    QCOMPARE(dialog.options(), start);

    name->setText(QStringLiteral("Bo"));
    comments->setChecked(true);
    ValidatorOptions expected = start;
    expected.registrationName = QStringLiteral("Bo");
    expected.reportComments = true;
    QCOMPARE(dialog.options(), expected); // HTML settings pass through untouched
}

void TestValidatorOptions::htmlConfigDialog()
{
    const ValidatorOptions start = changedOptions();
    HtmlConfigDialog dialog(start);
    auto* doctype = dialog.findChild<QComboBox*>(QStringLiteral("Doctype"));
    auto* encoding = dialog.findChild<QComboBox*>(QStringLiteral("Encoding"));
    auto* access = dialog.findChild<QComboBox*>(QStringLiteral("AccessibilityLevel"));
    auto* proprietary = dialog.findChild<QCheckBox*>(QStringLiteral("WarnProprietaryAttributes"));
    auto* custom = dialog.findChild<QCheckBox*>(QStringLiteral("AllowCustomTags"));
    auto* strict = dialog.findChild<QCheckBox*>(QStringLiteral("StrictTagsAttributes"));
    QVERIFY(doctype && encoding && access && proprietary && custom && strict);
    // The combo boxes show readable labels: strict appears as HTML 4.01 Strict, win1252 as
    // Windows-1252, and level 2 sits at index 2.
    QCOMPARE(doctype->currentText(), QStringLiteral("HTML 4.01 Strict"));
    QCOMPARE(encoding->currentText(), QStringLiteral("Windows-1252"));
    QCOMPARE(access->currentIndex(), 2);
    QCOMPARE(dialog.options(), start);

    // As the expected options below show, index 1 of the doctype list stands for html5 and index 0
    // of the encoding list for auto.
    doctype->setCurrentIndex(1);
    encoding->setCurrentIndex(0);
    access->setCurrentIndex(3);
    proprietary->setChecked(true);
    custom->setChecked(false);
    strict->setChecked(false);
    ValidatorOptions expected = start;
    expected.doctype = QStringLiteral("html5");
    expected.encoding = QStringLiteral("auto");
    expected.accessibilityLevel = 3;
    expected.warnProprietaryAttributes = true;
    expected.allowCustomTags = false;
    expected.strictTagsAttributes = false;
    QCOMPARE(dialog.options(), expected);
}

// Uses QTEST_MAIN rather than the GUI-less form because the dialog tests create widgets, which
// need a QApplication.
QTEST_MAIN(TestValidatorOptions)
#include "tst_validatoroptions.moc"
