// The Zariz Erozove button and its menu of recent style sheets, with and
// without its registry values; the programs started are scripts of the test.
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "preview/Stylist.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Writes a string value under StylistKey in the given section; the argument order is reordered for
// WriteSetting, which takes the value before the name.
void setStylist(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(StylistKey, section, SettingKind::String, value, name);
}

} // namespace

class TestStylist : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once for the whole test run, before any init, so every window that startEditor builds
    // in these tests has the extension installed.
    void initTestCase() { addExtension(&installStylist); }
    void init()
    {
        // A fresh environment is made before any setting is written, so the values one test writes
        // never reach the next; cleanup drops it after each test.
        env = std::make_unique<TestEnvironment>();
        // Both values are written after the environment exists, so they land in this test's store
        // and every window opened later starts from them.
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                     QStringLiteral("FirstRun"));
        WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                     QStringLiteral("RecentlyUsed"));
    }
    void cleanup() { env.reset(); }

    void recentFiles_data();
    void recentFiles();
    void menuAtStart();
    void filePath_data();
    void filePath();
    void notInstalled();
    void programFileMissing();
    void startsProgram();
    void pathWithBlanksIsOneArgument();
    void configuredEditorStandsIn();
    void commandStartsEditor();

private:
    // A program that writes each of its arguments on a line of `log`.
    QString recorder(const QString& path, const QString& log)
    {
        // The loop's output as a whole is redirected to the log, one argument per line, then
        // "done" is appended; that marker lets waitForLog tell a finished run from a half-written
        // file, and the single quotes keep a log path with blanks as one shell word.
        const QString file = env->writeFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                                    + log.toUtf8() + "'\necho done >> '" + log.toUtf8() + "'\n");
        // Adds the owner's execute bit so the script can be started as a program.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        return file;
    }
    QStringList waitForLog(const QString& log)
    {
        QStringList lines;
        // QTRY_VERIFY_WITH_TIMEOUT returns from its enclosing function on failure, which needs a
        // void function; the lambda gives it one inside this QStringList method, and the check is
        // polled for up to 10000 ms.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log) && readFile(log).endsWith("done\n"), 10000); }();
        lines = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Drops the trailing "done" line, so only the arguments remain; a run with no arguments
        // gives an empty list.
        lines.removeLast();
        return lines;
    }

    std::unique_ptr<TestEnvironment> env;
};

void TestStylist::recentFiles_data()
{
    QTest::addColumn<QStringList>("values"); // F0, F1, ... ("-" leaves one out)
    QTest::addColumn<QStringList>("listed");
    // F2 is never written, so reading stops there: F0 and F1 are listed and F3 is ignored.
    QTest::newRow("two, then a gap") << QStringList{"/css/a.css", "/css/b.css", "-", "/css/d.css"}
                                     << QStringList{"/css/a.css", "/css/b.css"};
    // An empty F0 ends the list like a missing one, even though F1 is set.
    QTest::newRow("first empty") << QStringList{"", "/css/b.css"} << QStringList{};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestStylist::recentFiles()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, listed);
    // n counts skipped entries too, so a "-" at index 2 leaves F2 unset while F3 is still written.
    for (int n = 0; n < values.size(); ++n)
        if (values.at(n) != QLatin1String("-"))
            setStylist(QStringLiteral("MRU Items"), QStringLiteral("F%1").arg(n), values.at(n));
    QCOMPARE(stylistRecentFiles(), listed);
}

void TestStylist::menuAtStart()
{
    // A blank inside the path shows that the item text and status tip keep the path unchanged.
    setStylist(QStringLiteral("MRU Items"), QStringLiteral("F0"), QStringLiteral("/css/site main.css"));
    setStylist(QStringLiteral("MRU Items"), QStringLiteral("F1"), QStringLiteral("/css/b.css"));
    auto form = startEditor({});
    QMenu* menu = form->findChild<QMenu*>(QStringLiteral("StylistPopupMenu"));
    QVERIFY(menu);
    // Two stored values give two items, F0 first.
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("/css/site main.css"));
    QCOMPARE(menu->actions().at(0)->statusTip(), QStringLiteral("Load /css/site main.css"));
    // A command of the window's table, bound and enabled like the others.
    QAction* action = form->commands().action(Cmd::ExtStylist);
    QVERIFY(form->commands().isBound(Cmd::ExtStylist));
    QVERIFY(action->isEnabled());
    QCOMPARE(action->objectName(), QStringLiteral("ExtStylist"));
    // The button is reached through the action on the externalApps toolbar, and its menu must be
    // the very object found by name.
    auto* button = qobject_cast<QToolButton*>(form->toolbars().externalApps->widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->menu(), menu);
    QCOMPARE(action->text(), QStringLiteral("Zariz Erozove"));
    QCOMPARE(action->statusTip(), QStringLiteral("Run Zariz Erozove if installed"));
    // The toolbar: the two buttons with a separator between them.
    QList<QAction*> bar = form->toolbars().externalApps->actions();
    // Three entries: this command, a separator, then the validator command.
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0), action);
    QVERIFY(bar.at(1)->isSeparator());
    QCOMPARE(bar.at(2), form->commands().action(Cmd::ExtValidator));
    form->close();

    // Without recent files: one disabled item.
    DeleteSettingsKey(StylistKey + QStringLiteral("\\MRU Items"));
    form = startEditor({});
    menu = form->findChild<QMenu*>(QStringLiteral("StylistPopupMenu"));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("No CSS Files Found."));
    QCOMPARE(menu->actions().at(0)->statusTip(), QStringLiteral("There where no CSS Files found from Zariz Erozove."));
    QVERIFY(!menu->actions().at(0)->isEnabled());
    form->close();
}

void TestStylist::filePath_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("path");
    QTest::newRow("as it is") << "/css/a.css" << "/css/a.css";
    // Blanks and the tab are trimmed at both ends, but the inner blank stays.
    QTest::newRow("blanks around") << "  /css/a b.css \t" << "/css/a b.css";
    // The leading \x01 and the trailing \r\n are stripped like blanks.
    QTest::newRow("control characters") << "\x01/css/a.css\r\n" << "/css/a.css";
    // 5 + 400 + 4 = 409 characters, which must come back whole, so no length limit cuts the path.
    const QString longPath = QStringLiteral("/css/") + QString(400, QLatin1Char('x')) + QStringLiteral(".css");
    QTest::newRow("long path kept whole") << longPath << longPath;
}

void TestStylist::filePath()
{
    QFETCH(QString, caption);
    QFETCH(QString, path);
    QCOMPARE(stylistFilePath(caption), path);
}

void TestStylist::notInstalled()
{
    // The fresh environment has neither ProgramPath nor CSSEditor, so the command beeps once and
    // shows exactly one error prompt.
    runStylist();
    QCOMPARE(env->prompts.beeps, 1);
    const QStringList messages = env->prompts.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(QStringLiteral(
        "Error: Can't find Zariz Erozove Registry setting, make sure Zariz Erozove is installed on this system.\n\n"
        "You can download the latest version from Zariz Erozove web site at: ")));
    QVERIFY(messages.first().contains(QStringLiteral("\n\nOr you can contact the author at: ")));
    // It says which setting names another CSS editor.
    QVERIFY(messages.first().contains(QStringLiteral("\"CSSEditor\"")));
    // prompts.asked records the kind of each prompt; this one must be an error.
    QCOMPARE(env->prompts.asked.first().kind, platform::Prompts::Kind::Error);
}

void TestStylist::programFileMissing()
{
    // Nothing is written into this folder, so the program file is absent even though ProgramPath
    // names it.
    const QString folder = env->path(QStringLiteral("stylist"));
    setStylist(QStringLiteral("Settings"), QStringLiteral("ProgramPath"), folder);
    runStylist();
    QCOMPARE(env->prompts.beeps, 1);
    // The message joins ProgramPath and the program file name with a slash, so the expected text
    // is built from the same folder.
    QCOMPARE(env->prompts.messages(),
             QStringList{QStringLiteral("Error: Can't find Zariz Erozove's Application file: ") + folder
                         + QStringLiteral("/SheetStylist.exe.\nMake sure that the file is located in the specified "
                                          "location above, else reinstall Zariz Erozove again.")});
}

void TestStylist::startsProgram()
{
    const QString log = env->path(QStringLiteral("args.txt"));
    // The recorder is written under the file name the command looks for, inside the folder that
    // ProgramPath then names.
    recorder(QStringLiteral("stylist/SheetStylist.exe"), log);
    setStylist(QStringLiteral("Settings"), QStringLiteral("ProgramPath"), env->path(QStringLiteral("stylist")));
    runStylist();
    // runStylist passes no arguments, so the log holds only the "done" marker.
    QCOMPARE(waitForLog(log), QStringList{});
    QVERIFY(env->prompts.messages().isEmpty());
}

void TestStylist::pathWithBlanksIsOneArgument()
{
    const QString log = env->path(QStringLiteral("args.txt"));
    recorder(QStringLiteral("stylist/SheetStylist.exe"), log);
    setStylist(QStringLiteral("Settings"), QStringLiteral("ProgramPath"), env->path(QStringLiteral("stylist")));
    // Only the outer blanks are trimmed; the quotes and $HOME reach the program verbatim as a
    // single argument, so no shell splits or expands it.
    openInStylist(QStringLiteral(" /css/my \"site\" $HOME.css "));
    QCOMPARE(waitForLog(log), QStringList{QStringLiteral("/css/my \"site\" $HOME.css")});
    QVERIFY(env->prompts.messages().isEmpty());
}

void TestStylist::configuredEditorStandsIn()
{
    const QString log = env->path(QStringLiteral("args.txt"));
    // With CSSEditor naming the recorder and no ProgramPath set, both entry points start that
    // program without a prompt or beep.
    const QString editor = recorder(QStringLiteral("bin/css-editor"), log);
    WriteSetting(ConfigurationKey, QStringLiteral("External Applications"), SettingKind::String, editor,
                 QStringLiteral("CSSEditor"));
    openInStylist(QStringLiteral("/css/a b.css"));
    QCOMPARE(waitForLog(log), QStringList{QStringLiteral("/css/a b.css")});
    // Removing the log lets the second waitForLog see only the second run.
    QFile::remove(log);
    runStylist();
    QCOMPARE(waitForLog(log), QStringList{});
    QVERIFY(env->prompts.messages().isEmpty());
    QCOMPARE(env->prompts.beeps, 0);
}

// The command (from its button, a menu or a key bound to it) starts the
// program; switched off, neither the button nor its key does.
void TestStylist::commandStartsEditor()
{
    const QString log = env->path(QStringLiteral("args.txt"));
    const QString editor = recorder(QStringLiteral("bin/css-editor"), log);
    WriteSetting(ConfigurationKey, QStringLiteral("External Applications"), SettingKind::String, editor,
                 QStringLiteral("CSSEditor"));
    auto form = startEditor({});
    QAction* action = form->commands().action(Cmd::ExtStylist);
    auto* button = qobject_cast<QToolButton*>(form->toolbars().externalApps->widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("ExtStylistButton"));
    // MenuButtonPopup gives the menu its own arrow, while the main part of the button triggers the
    // command.
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);

    // Disabling through the command table must disable the toolbar button too.
    form->commands().setEnabled(Cmd::ExtStylist, false);
    QVERIFY(!button->isEnabled());
    action->trigger();
    // Lets any queued start run before checking that no log was written.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(log));

    form->commands().setEnabled(Cmd::ExtStylist, true);
    QVERIFY(button->isEnabled());
    action->trigger();
    QCOMPARE(waitForLog(log), QStringList{});
    QVERIFY(env->prompts.messages().isEmpty());
    form->close();
}

QTEST_MAIN(TestStylist)
#include "tst_stylist.moc"
