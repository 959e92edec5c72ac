// Numbers kept in the settings: a value edited by hand into something that is
// not a number gives its default and one warning, and the editor stays usable.
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/ProgramEntry.h"
#include "app/TCriticalError.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "settings/NumberSettings.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QTabWidget>
#include <QtTest>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Marks a row where no value is written; as the fallback of value_or it also makes an absent value
// compare equal to Missing.
const QString Missing = QStringLiteral("<missing>");

void setConfig(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

} // namespace

class TestNumberSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void read_data();
    void read();
    void reportedOncePerValueAndText();
    void storedNumberPassesOverBadText();
    void editorUsableWithBadNumbers();

private:
    std::unique_ptr<TestEnvironment> env;
    QStringList problems;
};

void TestNumberSettings::init()
{
    env = std::make_unique<TestEnvironment>();
    problems.clear();
    // Each warning text is collected instead of shown; cleanup sets an empty handler before the
    // environment goes, so later reads don't append to this object's list.
    setSettingProblemHandler([this](const QString& message) { problems << message; });
}

void TestNumberSettings::cleanup()
{
    setSettingProblemHandler({});
    env.reset();
}

void TestNumberSettings::read_data()
{
    QTest::addColumn<QString>("stored"); // Missing: no value
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reported");

    // "Tab Size": default 3, from 0 to 100.
    QTest::newRow("missing") << Missing << 3 << false;
    // Empty and all-blank texts count as no value: the default is used and nothing is reported.
    QTest::newRow("empty") << "" << 3 << false;
    QTest::newRow("blanks") << "   " << 3 << false;
    QTest::newRow("number") << "8" << 8 << false;
    // Blanks around a number are trimmed before parsing.
    QTest::newRow("blanks around") << " 12 " << 12 << false;
    QTest::newRow("lowest") << "0" << 0 << false;
    QTest::newRow("highest") << "100" << 100 << false;
    QTest::newRow("word") << "x" << 3 << true;
    // A fraction is rejected, not rounded to 2 or 3.
    QTest::newRow("fraction") << "2.5" << 3 << true;
    QTest::newRow("below the range") << "-1" << 3 << true;
    QTest::newRow("above the range") << "101" << 3 << true;
    // 99999999999 does not fit in an int; it is reported, not wrapped into some other number.
    QTest::newRow("beyond 32 bits") << "99999999999" << 3 << true;
    // The whole text must be a number; leading digits followed by a word are not accepted.
    QTest::newRow("number and word") << "4 spaces" << 3 << true;
}

void TestNumberSettings::read()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(bool, reported);
    if (stored != Missing)
        setConfig("Editor", "Tab Size", stored);
    QCOMPARE(readNumberSetting(NumberSettings::TabSize), expected);
    QCOMPARE(problems.size(), reported ? 1 : 0);
    if (reported) {
        // The expected message names the settings file as the hive path of the current-user root.
        const QString hive = Registry::instance().hivePath(RegistryRoot::CurrentUser);
        QCOMPARE(problems[0],
                 QStringLiteral("The setting \"Tab Size\" of \"%1\\Editor\" in the settings file \"%2\" holds \"%3\", "
                                "which is not a number from 0 to 100. The default, 3, is used instead.")
                     .arg(ConfigurationKey, hive, stored));
    }
    // Reading never writes: the value stays for the user to see and repair.
    QCOMPARE(storedSetting(ConfigurationKey, "Editor", "Tab Size").value_or(Missing), stored);
}

void TestNumberSettings::reportedOncePerValueAndText()
{
    setConfig("Editor", "Tab Size", "x");
    setConfig("Appearance", "FontSize", "ten");
    // Three rounds of reads give only two warnings, one per setting, as long as the stored text
    // stays the same.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(readNumberSetting(NumberSettings::TabSize), 3);
        QCOMPARE(readNumberSetting(NumberSettings::FontSize), 10);
    }
    QCOMPARE(problems.size(), 2);
    QVERIFY(problems[0].contains("\"Tab Size\""));
    QVERIFY(problems[1].contains("\"FontSize\""));
    // Another bad text in the same value is news.
    setConfig("Editor", "Tab Size", "y");
    QCOMPARE(readNumberSetting(NumberSettings::TabSize), 3);
    QCOMPARE(problems.size(), 3);
    // A repaired value says nothing.
    setConfig("Editor", "Tab Size", "4");
    QCOMPARE(readNumberSetting(NumberSettings::TabSize), 4);
    QCOMPARE(problems.size(), 3);
}

void TestNumberSettings::storedNumberPassesOverBadText()
{
    const QString key = ConfigurationKey + QStringLiteral("\\ToolBars");
    // A value that was never written gives an empty result and no warning; problems is still empty
    // at this point.
    QVERIFY(!storedNumber(key, "EditorToolbar", "DockRow"));
    setConfig("ToolBars\\EditorToolbar", "DockRow", "2");
    QVERIFY(storedNumber(key, "EditorToolbar", "DockRow") == 2);
    setConfig("ToolBars\\EditorToolbar", "Visible", "yes");
    // A non-number gives an empty result and one warning that ends "It is not used.": unlike
    // readNumberSetting, no default takes its place.
    QVERIFY(!storedNumber(key, "EditorToolbar", "Visible"));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].contains("\"Visible\" of \"" + key + "\\EditorToolbar\""));
    QVERIFY(problems[0].endsWith("It is not used."));
}

void TestNumberSettings::editorUsableWithBadNumbers()
{
    // The user's warnings go to the scripted prompts as they would to the screen.
    setSettingProblemHandler({});
    QStringList reports;
    // Collects critical error reports; it must stay empty, so bad numbers never raise one.
    setErrorPresenter([&](TCriticalError& report) { reports << report.labelText(); });
    setConfig("Editor", "FirstRun", "NO");
    setConfig("Editor", "Tab Size", "x");
    setConfig("Appearance", "FontSize", "ten");
    // The gutter is switched on, so the bad Gutter Width is read as well.
    setConfig("Editor", "ShowGutter", "True");
    setConfig("Editor", "Gutter Width", "wide");
    setConfig("Editor", "WordWrap Line Col", "far");
    const QString page = env->writeFile("page.html", "<P>text</P>\n");
    auto form = startEditor({page});
    // Waits until the first activation has finished before the window is inspected.
    QTRY_VERIFY(!form->FirstActivation);

    // The file named on the command line is open with the default settings.
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->PageControl1->tabText(0), page);
    platform::TSyntaxMemo* memo = form->activeEditor();
    QCOMPARE(memo->Lines().at(0), QStringLiteral("<P>text</P>"));
    // Defaults stand in for the bad texts: tab width 3 and font size 10.
    QCOMPARE(memo->tabWidth(), 3);
    QCOMPARE(memo->fontSize(), 10);
    QCOMPARE(memo->rightMargin(), 80);

    // New documents come as well, without further words.
    form->commands().action(Cmd::BtnNew)->trigger();
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->count(), 3);
    QCOMPARE(form->activeEditor()->tabWidth(), 3);

    QVERIFY(reports.isEmpty());
    const QStringList messages = env->prompts.messages();
    // Four messages for four bad values, despite repeated reads for three tabs: each is reported
    // once for the whole window.
    QCOMPARE(messages.size(), 4);
    for (const char* name : {"\"Tab Size\"", "\"FontSize\"", "\"Gutter Width\"", "\"WordWrap Line Col\""}) {
        const auto it = std::find_if(messages.begin(), messages.end(),
                                     [&](const QString& m) { return m.contains(QLatin1String(name)); });
        QVERIFY2(it != messages.end(), name);
    }
    // Checks the first and the fourth prompt, the ends of the four, for the warning kind.
    for (const platform::Prompts::Kind kind : {env->prompts.asked[0].kind, env->prompts.asked[3].kind})
        QCOMPARE(kind, platform::Prompts::Kind::Warning);
    setErrorPresenter({});
    form->close();
}

QTEST_MAIN(TestNumberSettings)
#include "tst_numbersettings.moc"
