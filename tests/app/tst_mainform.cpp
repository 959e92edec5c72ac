// The main window's life: start-up, document tabs, commands, shutdown.
#include "app/DocumentTab.h"
#include "app/EditorSettings.h"
#include "app/ExceptionHandler.h"
#include "app/ProgramEntry.h"
#include "app/TCriticalError.h"
#include "app/TMainForm.h"
#include "app/TAboutBox.h"
#include "app/TSplashFrm.h"
#include "app/TStatusBar.h"
#include "platform/Error.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/TSyntaxMemo.h"
#include "platform/Version.h"
#include "platform/TrayIcon.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <Qsci/qsciscintilla.h>
#include <QtTest>
#include <QClipboard>
#include <QDockWidget>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMenuBar>
#include <QProgressBar>

namespace {

struct Report {
    QString label;
    QString message;
    QString exceptionLine;
};

// Every setting these tests read or write lives under this configuration key.
const QString Cfg = ConfigurationKey;

void setConfig(const QString& section, const QString& name, const QString& value)
{
    // Values are always written as strings, whatever type the program reads them as.
    WriteSetting(Cfg, section, SettingKind::String, value, name);
}

QString config(const QString& section, const QString& name)
{
    // The "<missing>" default lets a test tell an absent value from an empty one.
    return ReadSetting(Cfg, section, SettingKind::String, QStringLiteral("<missing>"), name);
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartOnEmptyRegistry();
    void splashSteps_data();
    void splashSteps();
    void automationServerRegistration();
    void registryFailuresAtStart();
    void aboutBox();
    void startupActionNewDoc();
    void placementRestoredOnNextStart();
    void placementNotANumber();
    void minimisedToTray();
    void minimisedWithoutTray();
    void minimiseSwitchInCapitals();
    void twoCommandLineFiles();
    void missingCommandLineFile();
    void commandLineFileIntoEmptyDocument();
    void untitledNumbering();
    void closeNeighbours();
    void closeTabFailure();
    void cleanMark_data();
    void cleanMark();
    void cleanAfterLoadAndCreate();
    void untitledNumberAfterDrop();
    void pasteWithNoTab();
    void pasteFollowsClipboardWithNoTab();
    void editCommands();
    void previewTab();
    void caretStatus();
    void bookmarkWalk();
    void editorSettings_data();
    void editorSettings();
    void editorSettingNotANumber();
    void fontNotInstalled();
    void appearance();
    void commandState();
    void unbuiltCommandsStayDisabled();
    void exceptionInCommandReported();
    void statusPanelWidths();
    void statusPanelsFitTheirText();
    void mainMenuTree();
    void hintHandler();
    void dockingSites();
    void shutdownDeletesTempFiles();
    void closeAsksAboutChangedDocuments();
    void help();
    void toolbarSwitches();
    void droppedFiles();
    void corruptHiveReported();

private:
    std::unique_ptr<TMainForm> start(const QStringList& arguments = {});
    // A form that has run its first activation, with the given settings already stored.
    std::unique_ptr<TMainForm> started(const QStringList& arguments = {});

    // Recreated for each test in init and released in cleanup, so registry, files and prompts
    // start empty each time.
    std::unique_ptr<TestEnvironment> env;
    // Filled by the error presenter installed in init, one entry per critical-error dialog.
    QList<Report> reports;
};

void TestMainForm::init()
{
    env = std::make_unique<TestEnvironment>();
    reports.clear();
    setErrorPresenter([this](TCriticalError& dialog) {
        const auto& lines = dialog.reportLines();
        reports.append({dialog.labelText(), lines.value(6).text, lines.value(11).text});
    });
    // Drops any tray availability override left by an earlier test, so the platform's answer is
    // used unless a test sets one.
    platform::TrayIcon::setAvailableOverride(std::nullopt);
}

void TestMainForm::cleanup()
{
    // The presenter captures this and the URL handler may capture test locals, so both are removed
    // before the test's objects go away.
    setErrorPresenter({});
    platform::setOpenUrlHandler({});
    platform::TrayIcon::setAvailableOverride(std::nullopt);
    env.reset();
}

std::unique_ptr<TMainForm> TestMainForm::start(const QStringList& arguments)
{
    // startEditor is the program's own start-up path, taking the command-line arguments as given.
    return startEditor(arguments);
}

std::unique_ptr<TMainForm> TestMainForm::started(const QStringList& arguments)
{
    // Past the first run, so the history page does not open.
    if (config("Editor", "FirstRun") == QLatin1String("<missing>"))
        setConfig("Editor", "FirstRun", "NO");
    auto form = start(arguments);
    // A form started hidden, as with /min into the tray, does not finish its first activation
    // until shown, so waiting here would only time out.
    if (form->isVisible())
        [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

// On a registry with nothing in it, the form shows the Editor, External Applications and Colour
// bars, writes FirstRun and the version, and opens the shipped history page as its only tab, all
// without reports or prompts.
void TestMainForm::firstStartOnEmptyRegistry()
{
    auto form = start();
    QVERIFY(form->isVisible());
    QTRY_VERIFY(!form->FirstActivation);
    QVERIFY(!form->TrayIcon->isActive());
    const MainToolbars& bars = form->toolbars();
    QVERIFY(bars.editor->isVisibleTo(form.get()));
    QVERIFY(bars.externalApps->isVisibleTo(form.get()));
    QVERIFY(bars.colour->isVisibleTo(form.get()));
    QVERIFY(!bars.font->isVisibleTo(form.get()));
    QVERIFY(!bars.forms->isVisibleTo(form.get()));
    QVERIFY(!bars.javaScript->isVisibleTo(form.get()));
    QVERIFY(form->commands().action(Cmd::ViewColourBar)->isChecked());
    QVERIFY(!form->commands().action(Cmd::TbFont)->isChecked());
    QCOMPARE(config("Editor", "FirstRun"), QStringLiteral("NO"));
    QCOMPARE(config("Version", "Current Version"), QStringLiteral("1.0.0")); // the project's version
    QCOMPARE(form->windowTitle(), QStringLiteral("Tavrel Edit Professional Beta Version 1.00S"));
    // No new document: the only tab is the shipped history page.
    QCOMPARE(form->PageControl1->count(), 1);
    QVERIFY(form->PageControl1->tabText(0).endsWith(QLatin1String("/betahistory.html")));
    QVERIFY(form->activeEditor()->Lines().text().contains(QLatin1String("Beta Version 1.00S")));
    QVERIFY(reports.isEmpty());
    QVERIFY(env->prompts.asked.isEmpty());

    // The history page opens on the first run only.
    form.reset();
    auto again = start();
    QTRY_VERIFY(!again->FirstActivation);
    QCOMPARE(again->PageControl1->count(), 0);
}

void TestMainForm::splashSteps_data()
{
    QTest::addColumn<QString>("bitmaps");
    QTest::addColumn<int>("steps");
    // With menu pictures on or the setting missing, the bar stops at 8 of 9; with them off it
    // reaches 9.
    QTest::newRow("pictures setting missing") << QString() << 8;
    QTest::newRow("pictures on") << QStringLiteral("True") << 8;
    QTest::newRow("pictures off") << QStringLiteral("False") << 9;
}

void TestMainForm::splashSteps()
{
    QFETCH(QString, bitmaps);
    QFETCH(int, steps);
    if (!bitmaps.isNull())
        WriteSetting(Cfg + "\\Customise", "Menus", SettingKind::String, bitmaps, "Bitmaps");
    TSplashFrm splash;
    QStringList shown;
    // Collects each status text the splash emits, in order.
    connect(&splash, &TSplashFrm::statusShown, this, [&](const QString& text) { shown << text; });
    // Passing the splash to the constructor makes construction report its progress to it.
    TMainForm form({}, &splash);
    // The same nine messages appear in all three rows; only the progress value differs.
    QCOMPARE(shown, QStringList({"Checking Tavrel Edit configuration...", "Checking Tavrel Edit Sound Events...",
                                 "Checking Available Browsers...", "Assigning Menus...",
                                 "Checking for Zariz Erozove information...", "Checking for Wheel Mouse support...",
                                 "Assigning help topics...", "Initialising Spell Checker...", "Continuing to load..."}));
    QCOMPARE(splash.progressBar()->minimum(), 0);
    QCOMPARE(splash.progressBar()->maximum(), 9);
    QCOMPARE(splash.progressBar()->value(), steps);
    QVERIFY(!splash.progressBar()->isHidden());
    // The splash keeps its design size.
    QCOMPARE(splash.size(), QSize(328, 254));
}

void TestMainForm::automationServerRegistration()
{
    const QString key = "\\CLSID\\{FE67CF61-2EDD-11CF-B536-0080C72EFD43}\\LocalServer32";
    auto& registry = platform::Registry::instance();
    {
        TMainForm form({});
        // Not registered: the key is not made.
        QVERIFY(!registry.keyExists(platform::RegistryRoot::ClassesRoot, key));
    }
    // Once the key holds a value, building a form overwrites it with the running binary's path,
    // without prompting.
    registry.writeValue(platform::RegistryRoot::ClassesRoot, key, QString(), "/old/path");
    TMainForm form({});
    QCOMPARE(registry.readValue(platform::RegistryRoot::ClassesRoot, key, QString()).value_or(QString()),
             QCoreApplication::applicationFilePath());
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestMainForm::registryFailuresAtStart()
{
    // A classes hive that cannot be read or written: both registrations fail.
    QVERIFY(QDir().mkpath(env->registryDir() + "/HKEY_CLASSES_ROOT.reg"));
    auto form = started();
    // The two registrations fail differently: the API one gives a single error prompt, the shell
    // verb one a critical report naming the key it could not create.
    QCOMPARE(env->prompts.messages(),
             QStringList{"There was an error updating the registry!  Tavrel Edit's API cannot initialise!"});
    QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Error);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].message.startsWith("Cannot create key: \\htmlfile\\Shell\\TavrelEdit"),
             qPrintable(reports[0].message));
    QCOMPARE(reports[0].exceptionLine, QStringLiteral("Exception:\tERegistryException"));
    // First activation went on past the failure.
    QVERIFY(!form->FirstActivation);
    QVERIFY(form->acceptDrops());
}

void TestMainForm::aboutBox()
{
    auto form = started();
    QString title, product, version;
    // trigger below blocks in the about box's modal loop; this zero timer fires inside that loop,
    // reads the box's title and labels, then clicks OK so that trigger returns.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        product = box->findChild<QLabel*>("ProductName")->text();
        version = box->findChild<QLabel*>("Version")->text();
        box->findChild<QPushButton*>("OKButton")->click();
    });
    form->commands().action(Cmd::HelpAbout)->trigger();
    QCOMPARE(title, QStringLiteral("About Tavrel Edit"));
    QCOMPARE(product, QStringLiteral("Tavrel Edit Professional"));
    QCOMPARE(version, QStringLiteral("Beta Version 1.00S"));
}

void TestMainForm::startupActionNewDoc()
{
    // With the NewDoc start-up action the form opens one clean Untitled 1 tab.
    setConfig("Startup", "Tabs", "NewDoc");
    auto form = started();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 1"));
    QVERIFY(form->activeDocument()->isClean());
}

void TestMainForm::placementRestoredOnNextStart()
{
    {
        auto form = started();
        form->resize(520, 380); // smaller than the design size
        form->move(40, 50);
        // Closing is what writes the placement; close succeeds as no document needs saving.
        QVERIFY(form->close());
    }
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("520"));
    QCOMPARE(config("Screen", "MainHeight"), QStringLiteral("380"));
    // Built directly, without the start-up path, the second form already has the stored size and
    // position after its constructor.
    TMainForm second({});
    QCOMPARE(second.size(), QSize(520, 380));
    QCOMPARE(second.pos(), QPoint(40, 50));
}

void TestMainForm::placementNotANumber()
{
    // An unreadable width beside a readable height: one warning naming MainWidth, no critical
    // report, and nothing written back.
    setConfig("Screen", "MainWidth", "wide");
    setConfig("Screen", "MainHeight", "300");
    TMainForm form({});
    QVERIFY(reports.isEmpty());
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(env->prompts.messages()[0].contains(QStringLiteral("\"MainWidth\"")));
    // The width falls back to 696 while the readable height 300 is still applied.
    QCOMPARE(form.size(), QSize(696, 300));
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("wide")); // nothing written over
}

void TestMainForm::minimisedToTray()
{
    // Forces the tray to count as available whatever the platform reports.
    platform::TrayIcon::setAvailableOverride(true);
    auto form = started({"/min"});
    QVERIFY(!form->isVisible());
    QVERIFY(form->TrayIcon->isActive());
    // A form started in the tray stays in its first activation until it is shown.
    QVERIFY(form->FirstActivation); // waits for the window to come up
    form->commands().action(Cmd::TrayShow)->trigger();
    QVERIFY(form->isVisible());
    QTRY_VERIFY(!form->FirstActivation);
    form->commands().action(Cmd::TrayHide)->trigger();
    QVERIFY(!form->isVisible());
}

void TestMainForm::minimisedWithoutTray()
{
    // SysTray False overrides tray availability: /min then minimises a visible window instead of
    // hiding it.
    setConfig("Editor", "SysTray", "False");
    platform::TrayIcon::setAvailableOverride(true);
    auto form = started({"/min"});
    QVERIFY(!form->TrayIcon->isActive());
    // No tray to come back from: the window is there, minimised.
    QVERIFY(form->isVisible());
    QVERIFY(form->isMinimized());
}

// "/MIN" in capitals is not taken as the minimise switch, and it is not opened as a file either:
// no tab and no report.
void TestMainForm::minimiseSwitchInCapitals()
{
    platform::TrayIcon::setAvailableOverride(true);
    auto form = started({"/MIN"});
    QVERIFY(form->isVisible());
    QVERIFY(!form->TrayIcon->isActive());
    QCOMPARE(form->PageControl1->count(), 0);
    QVERIFY(reports.isEmpty());
}

void TestMainForm::twoCommandLineFiles()
{
    env->writeFile("work/a.html", "<P>first");
    env->writeFile("work/sub/b.html", "<P>second\r\nline");
    // Relative names resolve against the environment's work directory and "sub/../sub" is
    // normalised; "/automation" opens no tab, and the last file opened becomes current.
    auto form = started({"a.html", "sub/../sub/b.html", "/automation"});
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(form->PageControl1->currentIndex(), 1);
    QCOMPARE(form->PageControl1->tabText(0), env->root() + "/work/a.html");
    QCOMPARE(form->PageControl1->tabText(1), env->root() + "/work/sub/b.html");
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("<P>first"));
    // The CR LF of the second file is kept as loaded, and both documents count as clean.
    QCOMPARE(form->documentAt(1)->editor()->Lines().text(), QStringLiteral("<P>second\r\nline"));
    QVERIFY(form->documentAt(0)->isClean());
    QVERIFY(form->documentAt(1)->isClean());
    QVERIFY(reports.isEmpty());
}

// One missing argument gives one report naming its full path; the files after it still open.
void TestMainForm::missingCommandLineFile()
{
    env->writeFile("work/there.html", "here");
    auto form = started({"missing.html", "there.html"});
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].message.contains(env->path("work/missing.html")));
    // No tab was made for the missing file.
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("here"));
    QCOMPARE(form->PageControl1->tabText(0), env->root() + "/work/there.html");
}

void TestMainForm::commandLineFileIntoEmptyDocument()
{
    setConfig("Startup", "Tabs", "NewDoc");
    env->writeFile("work/a.html", "text");
    // With NewDoc the start-up tab is Untitled 1; the file loads into that empty tab, so the
    // counter drops back to 1 and the next new tab is again Untitled 1.
    auto form = started({"a.html"});
    // The start-up document was empty, so the file went into it, and its number is free again.
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("text"));
    QCOMPARE(form->UntitledCounter, 1);
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 1"));
}

void TestMainForm::appearance()
{
    setConfig("Appearance", "FontSize", "14");
    setConfig("Appearance", "Bold", "True");
    // Bold and Italic are compared with "True" as written, so "true" leaves italic off.
    setConfig("Appearance", "Italic", "true"); // only "True" counts
    // The two colour values use different notations; the form must turn them into red and yellow.
    setConfig("Appearance", "ForeGround", "$000000FF");
    setConfig("Appearance", "BackGround", "clYellow");
    auto form = started();
    // After start-up the editor timer is running with a 300 ms period.
    QCOMPARE(form->EditorTimer->interval(), 300);
    QVERIFY(form->EditorTimer->isActive());
    // Appearance settings are applied to the editor of a tab made after start-up.
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    QCOMPARE(memo->fontSize(), 14);
    QVERIFY(memo->bold());
    QVERIFY(!memo->italic());
    QVERIFY(!memo->underline());
    QCOMPARE(memo->textColour(), QColor(Qt::red));
    QCOMPARE(memo->backgroundColour(), QColor(Qt::yellow));
}

void TestMainForm::untitledNumbering()
{
    auto form = started();
    for (int i = 0; i < 3; ++i)
        form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 1"));
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 2"));
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 3"));
    // Closing Untitled 2 does not renumber the others, and its number is not given out again.
    form->CloseTab(1);
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 1"));
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 3"));
    form->commands().action(Cmd::BtnNew)->trigger();
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 4"));
    QCOMPARE(form->PageControl1->currentIndex(), 2);
    // A tab made with false has no caption and takes no number: UntitledCounter, the next number
    // to give, stays at 5 after Untitled 4.
    form->CreateNewTab(false);
    QCOMPARE(form->PageControl1->tabText(3), QString());
    QCOMPARE(form->UntitledCounter, 5);
}

void TestMainForm::closeNeighbours()
{
    auto form = started();
    for (int i = 0; i < 4; ++i)
        form->CreateNewTab(true);
    // After four tabs, closing index 3, the current one, selects index 2, Untitled 3.
    form->CloseTab(3); // the rightmost: its left neighbour
    QCOMPARE(form->PageControl1->currentIndex(), 2);
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 3"));
    // Untitled 2 is made current before Untitled 1 is closed, so the close is of a tab that is not
    // current.
    form->PageControl1->setCurrentIndex(1);
    form->CloseTab(0); // the first: the last tab
    QCOMPARE(form->PageControl1->currentIndex(), form->PageControl1->count() - 1);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()), QStringLiteral("Untitled 3"));
    // Status text is put in panel 2 by hand so the test can see that closing the last tab clears
    // it.
    form->statusPanels()->setPanelText(2, "Modified");
    form->CloseTab(0);
    form->CloseTab(0);
    QCOMPARE(form->PageControl1->count(), 0);
    QCOMPARE(form->statusPanels()->panelText(1), QString());
    QCOMPARE(form->statusPanels()->panelText(2), QString());
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestMainForm::closeTabFailure()
{
    auto form = started();
    form->CreateNewTab(true);
    // Index 7 does not exist: one beep and one error prompt naming the index, and the single tab
    // stays.
    form->CloseTab(7);
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{"An error occured when trying to close Tab No.: 7"});
    QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Error);
    QCOMPARE(form->PageControl1->count(), 1);
}

void TestMainForm::cleanMark_data()
{
    // way names how the text is touched; changed says whether the text must differ from the loaded
    // "hello world" and the document lose its clean mark.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::newRow("typed letter") << "type" << true;
    QTest::newRow("Return") << "return" << true;
    QTest::newRow("Backspace") << "backspace" << true;
    QTest::newRow("Ctrl+V in the editor") << "ctrlV" << true;
    QTest::newRow("Paste command") << "pasteCommand" << true;
    QTest::newRow("Cut command") << "cutCommand" << true;
    QTest::newRow("Delete command") << "deleteCommand" << true;
    QTest::newRow("middle-click paste") << "middleClick" << true;
    QTest::newRow("input method commit") << "inputMethod" << true;
    QTest::newRow("text dropped in") << "drop" << true;
    QTest::newRow("tag command through ReplaceSelection") << "tagCommand" << true;
    QTest::newRow("lines added") << "addLine" << true;
    QTest::newRow("undo of a change made before loading") << "undo" << false;
    QTest::newRow("arrow keys") << "arrows" << false;
    QTest::newRow("Shift alone") << "shift" << false;
    QTest::newRow("Ctrl alone") << "ctrl" << false;
    QTest::newRow("Alt+letter opens a menu") << "altLetter" << false;
    QTest::newRow("Ctrl+C copies") << "ctrlC" << false;
    QTest::newRow("Select All command") << "selectAll" << false;
}

void TestMainForm::cleanMark()
{
    QFETCH(QString, way);
    QFETCH(bool, changed);
    const QString file = env->writeFile("work/page.html", "hello world");
    auto form = started();
    // Key clicks reach the editor control only once the window is active and the control has
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->CreateNewTab(true);
    DocumentTab* doc = form->activeDocument();
    platform::TSyntaxMemo* memo = doc->editor();
    auto* control = memo->editor();
    // Loading sets the clean mark, so every row starts from a clean document with "hello" selected
    // and "pasted" on the clipboard.
    doc->loadFromFile(file);
    QVERIFY(doc->isClean());
    memo->SetSelection(0, 5); // "hello"
    control->setFocus();
    QApplication::clipboard()->setText("pasted");
    // One state refresh enables the edit commands for the current selection and clipboard before
    // any of them is triggered.
    form->EditorTimerTimer();
    MainCommands& c = form->commands();

    if (way == "type") {
        QTest::keyClick(control, Qt::Key_X);
    } else if (way == "return") {
        QTest::keyClick(control, Qt::Key_Return);
    } else if (way == "backspace") {
        QTest::keyClick(control, Qt::Key_Backspace);
    } else if (way == "ctrlV") {
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "pasteCommand") {
        c.action(Cmd::EditPaste)->trigger();
    } else if (way == "cutCommand") {
        c.action(Cmd::EditCut)->trigger();
    } else if (way == "deleteCommand") {
        c.action(Cmd::EditDelete)->trigger();
    } else if (way == "middleClick") {
        // The control pastes the primary selection where the middle button is
        // pressed. Without a primary selection (the offscreen platform has none)
        // the button does nothing, so the control's own paste is driven instead:
        // the same routine of the control, reading the other clipboard, and like
        // the middle button it bypasses the program's Paste.
        if (QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText("selected elsewhere", QClipboard::Selection);
            QTest::mouseClick(control->viewport(), Qt::MiddleButton, {}, QPoint(2, 2));
        } else {
            control->SendScintilla(QsciScintillaBase::SCI_PASTE);
        }
    } else if (way == "inputMethod") {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00e9t\u00e9"));
        QApplication::sendEvent(control, &commit);
    } else if (way == "drop") {
        QMimeData data;
        data.setText("dragged in");
        const QPoint at(4, 4);
        // Enter, move and drop are sent to the viewport in the order a drag delivers them.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(control->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(control->viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(control->viewport(), &drop);
        QVERIFY(drop.isAccepted());
    } else if (way == "tagCommand") {
        // InsBold is bound to wrap the selection in tags through ReplaceSelection, the way a tag
        // command edits the text.
        c.bind(Cmd::InsBold, [&] { form->activeEditor()->ReplaceSelection("<B>" + form->activeEditor()->SelectedText() + "</B>"); });
        c.action(Cmd::InsBold)->trigger();
    } else if (way == "addLine") {
        memo->Lines().add("<P>");
    } else if (way == "undo") {
        // Loading leaves nothing to undo, so Undo changes nothing.
        c.action(Cmd::EditUndo)->trigger();
    } else if (way == "arrows") {
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(control, key);
    } else if (way == "shift") {
        QTest::keyClick(control, Qt::Key_Shift);
    } else if (way == "ctrl") {
        QTest::keyClick(control, Qt::Key_Control);
    } else if (way == "altLetter") {
        QTest::keyClick(control, Qt::Key_E, Qt::AltModifier);
        // Alt+E must go to the menu bar and open the Edit menu rather than type into the editor;
        // the menu is closed so the steps after it are not blocked.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("EditMenu"));
        QApplication::activePopupWidget()->close();
    } else if (way == "ctrlC") {
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C puts "hello" on the clipboard while leaving text and clean mark alone.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    } else if (way == "selectAll") {
        c.action(Cmd::EditSelectAll)->trigger();
    } else {
        QFAIL("unknown way");
    }

    // Both checks must agree: a changing row alters the text and clears the clean mark, a
    // non-changing row does neither.
    QCOMPARE(memo->Lines().text() != QStringLiteral("hello world"), changed);
    QCOMPARE(doc->isClean(), !changed);
    // What the user sees, and what the save and close commands go by.
    form->EditorTimerTimer();
    QCOMPARE(form->statusPanels()->panelText(2), changed ? QStringLiteral("Modified") : QString());
    // FileSave starts unbound and so stays disabled; binding a no-op lets the next refresh show
    // the clean rule on it.
    c.bind(Cmd::FileSave, [] {});
    form->EditorTimerTimer();
    QCOMPARE(c.action(Cmd::FileSave)->isEnabled(), changed);
    form->activeDocument()->setClean(true); // no close question at the end of the test
}

void TestMainForm::cleanAfterLoadAndCreate()
{
    const QString file = env->writeFile("work/a.html", "<P>loaded");
    setConfig("Startup", "Tabs", "NewDoc");
    // The file given on the command line loads into the NewDoc tab.
    auto form = started({"a.html"});
    DocumentTab* doc = form->activeDocument();
    QCOMPARE(doc->editor()->Lines().text(), QStringLiteral("<P>loaded"));
    QVERIFY(doc->isClean());
    // Both the document's clean mark and the editor's Modified flag are clear after the load.
    QVERIFY(!doc->editor()->Modified());
    doc->editor()->ReplaceSelection("x");
    QVERIFY(!doc->isClean());
    // Loading again makes it unchanged again; so does a new tab.
    doc->loadFromFile(file);
    QVERIFY(doc->isClean());
    form->CreateNewTab(true);
    QVERIFY(form->activeDocument()->isClean());
}

void TestMainForm::untitledNumberAfterDrop()
{
    const QString file = env->writeFile("work/dropped.html", "dropped");
    auto form = started();
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    // The key click puts text into Untitled 2, so it is no longer empty.
    QTest::keyClick(form->activeEditor()->editor(), Qt::Key_A); // "Untitled 2" holds text
    form->PageControl1->setCurrentIndex(0);                      // the empty "Untitled 1"
    // Dropping onto the current empty Untitled 1 loads the file into that tab instead of adding
    // one.
    form->openDroppedFiles({QUrl::fromLocalFile(file)});
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(form->PageControl1->tabText(0), env->root() + "/work/dropped.html");
    // Untitled 1 was not the newest tab, so its number is not given out again: the new tab is
    // Untitled 3.
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 2"));
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 3"));

    // Dropped on the newest empty document, its number is given out again.
    form->openDroppedFiles({QUrl::fromLocalFile(file)});
    QCOMPARE(form->PageControl1->count(), 3);
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(3), QStringLiteral("Untitled 3"));
    // Untitled 2 still holds typed text; marking it clean keeps the close at the end of the test
    // from asking.
    form->documentAt(1)->setClean(true);
}

void TestMainForm::pasteWithNoTab()
{
    auto form = started();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->CreateNewTab(true);
    // Closing the only tab leaves none, while Untitled 1 stays used.
    form->CloseTab(0);
    QApplication::clipboard()->setText("pasted text");
    // As the user finds it: after the refresh, from the keyboard.
    QTRY_VERIFY(form->commands().action(Cmd::EditPaste)->isEnabled());
    // Sent to the form, since no editor exists to receive it.
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->PageControl1->count(), 1);
    // The paste makes a new tab; number 1 was already used, so it is Untitled 2, holding the
    // pasted text and not clean.
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 2"));
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("pasted text"));
    QVERIFY(!form->activeDocument()->isClean());
    form->activeDocument()->setClean(true);
}

void TestMainForm::pasteFollowsClipboardWithNoTab()
{
    auto form = started();
    MainCommands& c = form->commands();
    // With no tab, the clipboard alone decides the paste commands.
    QApplication::clipboard()->clear();
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::MenuEdit)->isEnabled()); // open for Paste
    for (Cmd cmd : {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste, Cmd::EditUndo, Cmd::EditCut, Cmd::EditSelectAll})
        QVERIFY2(!c.action(cmd)->isEnabled(), commandInfo(cmd).objectName);

    QApplication::clipboard()->setText("x");
    form->EditorTimerTimer();
    // With text on the clipboard the three paste commands are enabled, while the commands that
    // need a document stay disabled.
    for (Cmd cmd : {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste})
        QVERIFY2(c.action(cmd)->isEnabled(), commandInfo(cmd).objectName);
    for (Cmd cmd : {Cmd::EditUndo, Cmd::EditCut, Cmd::EditCopy, Cmd::EditDelete, Cmd::EditSelectAll})
        QVERIFY2(!c.action(cmd)->isEnabled(), commandInfo(cmd).objectName);

    // The toolbar button pastes too.
    c.action(Cmd::BtnPaste)->trigger();
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("x"));
    form->activeDocument()->setClean(true);
}

void TestMainForm::editCommands()
{
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    MainCommands& c = form->commands();
    // Commands run as the user finds them: after the state refresh.
    const auto run = [&](Cmd cmd) {
        form->EditorTimerTimer();
        QVERIFY2(c.action(cmd)->isEnabled(), commandInfo(cmd).objectName);
        c.action(cmd)->trigger();
    };
    memo->Lines().setText("hello world");
    memo->SetSelection(0, 5);
    // Copy leaves the text unchanged.
    run(Cmd::EditCopy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello world"));
    // Positions 5 to 11 of "hello world" are " world", which the cut moves to the clipboard.
    memo->SetSelection(5, 11);
    run(Cmd::BtnCut);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" world"));
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello"));
    // Positions 1 to 3 of "hello" are "el", so the delete leaves "hlo".
    memo->SetSelection(1, 3);
    run(Cmd::EditDelete);
    QCOMPARE(memo->Lines().text(), QStringLiteral("hlo"));
    // The delete is recorded as the newest undo step, of kind Delete.
    QCOMPARE(memo->undoKinds().value(0), platform::UndoKind::Delete);
    run(Cmd::EditSelectAll);
    QCOMPARE(memo->SelStart(), 0);
    QCOMPARE(memo->SelLength(), 3);
    // Undo reverts only the delete, giving back "hello"; the earlier cut stays done.
    run(Cmd::EditUndo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello"));
}

void TestMainForm::previewTab()
{
    // Stands in for the browser preview tab: not a document, captioned as the preview.
    auto form = started();
    form->CreateNewTab(true);
    // A plain widget added as a tab is not a document; tab numbering goes on past it.
    form->PageControl1->addTab(new QWidget, "Internet Explorer");
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 2"));
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Internet Explorer"));

    // Commands leave documents alone while the preview is active.
    form->documentAt(0)->editor()->Lines().setText("kept");
    form->PageControl1->setCurrentIndex(2);
    // While the non-document tab is current there is no active editor.
    QVERIFY(!form->activeEditor());
    QApplication::clipboard()->setText("x");
    // Paste and Select All must then leave the other documents' text alone.
    form->commands().action(Cmd::EditPaste)->trigger();
    form->commands().action(Cmd::EditSelectAll)->trigger();
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("kept"));
    form->EditorTimerTimer();
    // The refresh disables the Edit menu and Select All while no document is current.
    QVERIFY(!form->commands().action(Cmd::MenuEdit)->isEnabled());
    QVERIFY(!form->commands().action(Cmd::EditSelectAll)->isEnabled());

    // Closing the last document closes the preview too.
    form->CloseTab(1);
    QCOMPARE(form->PageControl1->count(), 2);
    form->CloseTab(0);
    QCOMPARE(form->PageControl1->count(), 0);
    QCOMPARE(form->statusPanels()->panelText(1), QString());
}

void TestMainForm::caretStatus()
{
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("first\nsecond line");
    memo->SetSelection(9, 9);
    // The status update runs on textChanged, so the signal is emitted by hand.
    Q_EMIT memo->textChanged();
    QCOMPARE(form->statusPanels()->panelText(1), QStringLiteral("Line: 2 Col: 4"));
}

void TestMainForm::bookmarkWalk()
{
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("0\n1\n2\n3\n4\n5\n6");
    memo->setBookmark(0, 0);
    memo->setBookmark(4, 5);
    // A click on a line holding a bookmark removes it rather than adding another.
    Q_EMIT memo->gutterClicked(5); // bookmark 4 is there although 1 is free
    QCOMPARE(memo->bookmarkLine(4), -1);
    QCOMPARE(memo->bookmarkLine(1), -1);
    Q_EMIT memo->gutterClicked(3);
    QCOMPARE(memo->bookmarkLine(1), 3);
    // A second click on the same line removes bookmark 1 and leaves bookmark 0 where it was.
    Q_EMIT memo->gutterClicked(3);
    QCOMPARE(memo->bookmarkLine(1), -1);
    QCOMPARE(memo->bookmarkLine(0), 0);
}

void TestMainForm::editorSettings_data()
{
    QTest::addColumn<QStringList>("stored"); // section, name, value triples
    QTest::addColumn<int>("gutter");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("autoIndent");
    QTest::addColumn<bool>("lineNumbers");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("crlf");
    // Defaults: gutter 30, right margin 80, auto indent and line numbers on, word wrap off, LF
    // line breaks.
    QTest::newRow("defaults") << QStringList{} << 30 << 80 << true << true << false << false;
    // A gutter switched off gives width 0 whatever width is stored, and the width is only used
    // when ShowGutter is present and "True".
    QTest::newRow("gutter off whatever its width")
        << QStringList{"Editor", "ShowGutter", "False", "Editor", "Gutter Width", "50"} << 0 << 80 << true << true << false << false;
    QTest::newRow("gutter on with width")
        << QStringList{"Editor", "ShowGutter", "True", "Editor", "Gutter Width", "50"} << 50 << 80 << true << true << false << false;
    QTest::newRow("gutter missing ignores width")
        << QStringList{"Editor", "Gutter Width", "50"} << 30 << 80 << true << true << false << false;
    QTest::newRow("margin column") << QStringList{"Editor", "WordWrap Line Col", "72"} << 30 << 72 << true << true << false << false;
    QTest::newRow("margin off") << QStringList{"Editor", "WordWrap Line", "false", "Editor", "WordWrap Line Col", "72"}
                                << 30 << 0 << true << true << false << false;
    QTest::newRow("switches off")
        << QStringList{"Editor", "AutoIndent", "No", "", "LineNos", "False", "Editor", "WordWrap", "True"} << 30 << 80
        << false << false << true << false;
    QTest::newRow("CR LF documents") << QStringList{"Editor", "LineBreaks", "CRLF"} << 30 << 80 << true << true << false
                                     << true;
}

void TestMainForm::editorSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(int, gutter);
    QFETCH(int, margin);
    QFETCH(bool, autoIndent);
    QFETCH(bool, lineNumbers);
    QFETCH(bool, wordWrap);
    QFETCH(bool, crlf);
    // Groups of three are read as section, name and value; an incomplete trailing group is
    // ignored.
    for (int i = 0; i + 2 < stored.size(); i += 3)
        setConfig(stored[i], stored[i + 1], stored[i + 2]);
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    QCOMPARE(memo->gutterWidth(), gutter);
    QCOMPARE(memo->rightMargin(), margin);
    QCOMPARE(memo->autoIndent(), autoIndent);
    QCOMPARE(memo->lineNumbers(), lineNumbers);
    QCOMPARE(memo->wordWrap(), wordWrap);
    // Font size 10 in every row, as none stores one.
    QCOMPARE(memo->fontSize(), 10);
    QCOMPARE(memo->lineBreak(), crlf ? platform::LineBreak::CRLF : platform::LineBreak::LF);
    // The "\n" is stored as the document's line break, so CR LF documents hold "a\r\nb".
    memo->ReplaceSelection("a\nb");
    QCOMPARE(memo->Lines().text(), crlf ? QStringLiteral("a\r\nb") : QStringLiteral("a\nb"));
}

void TestMainForm::editorSettingNotANumber()
{
    auto form = started();
    // Written after start-up, so it is read when the new tab's editor is set up.
    setConfig("Appearance", "FontSize", "big");
    form->commands().action(Cmd::BtnNew)->trigger();
    // The default size, and one warning naming the value; no error report.
    QVERIFY(reports.isEmpty());
    QCOMPARE(form->PageControl1->count(), 1);
    // The bad size gives the default 10 and one warning naming FontSize, not a critical report.
    QCOMPARE(form->activeEditor()->fontSize(), 10);
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(env->prompts.messages()[0].contains(QStringLiteral("\"FontSize\"")));
}

void TestMainForm::fontNotInstalled()
{
    setConfig("Appearance", "FontName", "No Such Font Family");
    auto form = started();
    // Two tabs, but the missing font is warned about once in the run.
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    // Told once per run; both documents get a font that exists.
    QCOMPARE(env->prompts.messages().size(), 1);
    QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Warning);
    QVERIFY(env->prompts.messages()[0].contains("No Such Font Family"));
    // The system's fixed-pitch font; the only fonts of the test machine are
    // DejaVu (scripts/packages.txt), whose fixed-pitch family is this one.
    QCOMPARE(form->activeEditor()->fontName(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(QFontInfo(QFont(form->activeEditor()->fontName())).fixedPitch());
    // The fallback is not written back: the stored name stays as it was.
    QCOMPARE(config("Appearance", "FontName"), QStringLiteral("No Such Font Family"));
}

void TestMainForm::commandState()
{
    auto form = started();
    MainCommands& c = form->commands();
    form->EditorTimerTimer();
    // UpdateMainMenu applies the tab-count rule to whole menus, the timer the per-command rule;
    // both run before the checks.
    form->UpdateMainMenu();
    QVERIFY(!c.action(Cmd::MenuInsert)->isEnabled());
    QVERIFY(!c.action(Cmd::MenuTools)->isEnabled());
    QVERIFY(!c.action(Cmd::EditSelectAll)->isEnabled());
    QVERIFY(!c.action(Cmd::BtnUndo)->isEnabled());

    form->CreateNewTab(true);
    form->UpdateMainMenu();
    // An empty clipboard keeps the paste commands off for the empty document.
    QApplication::clipboard()->clear();
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::MenuEdit)->isEnabled());
    QVERIFY(c.action(Cmd::MenuTools)->isEnabled());
    QVERIFY(c.action(Cmd::EditSelectAll)->isEnabled());
    QVERIFY(!c.action(Cmd::EditUndo)->isEnabled());
    QVERIFY(!c.action(Cmd::EditCut)->isEnabled());
    QVERIFY(!c.action(Cmd::EditPaste)->isEnabled());

    platform::TSyntaxMemo* memo = form->activeEditor();
    // Typed text gives something to undo, a two-character selection something to cut or copy, and
    // the clipboard text something to paste.
    memo->ReplaceSelection("word");
    memo->SetSelection(0, 2);
    QApplication::clipboard()->setText("x");
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::EditUndo)->isEnabled());
    QVERIFY(c.action(Cmd::BtnUndo)->isEnabled());
    QVERIFY(!c.action(Cmd::BtnRedo)->isEnabled());
    QVERIFY(c.action(Cmd::EditCut)->isEnabled());
    QVERIFY(c.action(Cmd::BtnCopy)->isEnabled());
    QVERIFY(c.action(Cmd::EdPaste)->isEnabled());
    // After Undo, the refresh enables Redo, and Redo brings back "word".
    memo->Undo();
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::BtnRedo)->isEnabled());
    c.action(Cmd::BtnRedo)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("word"));

    // Closing the last tab runs the tab-count rule.
    form->CloseTab(0);
    QVERIFY(!c.action(Cmd::MenuInsert)->isEnabled());
    QVERIFY(!c.action(Cmd::MenuTools)->isEnabled());
}

void TestMainForm::unbuiltCommandsStayDisabled()
{
    auto form = started();
    form->CreateNewTab(true);
    // An unclean document would enable Save if the command were bound.
    form->activeDocument()->setClean(false);
    form->UpdateMainMenu();
    form->EditorTimerTimer();
    MainCommands& c = form->commands();
    // Unbound commands stay disabled yet keep their captions, and FileSave keeps its shortcut and
    // status tip.
    for (Cmd cmd : {Cmd::FileOpen, Cmd::FileClose, Cmd::FileSave, Cmd::BtnSave, Cmd::OptBareHtml, Cmd::BtnValidate,
                    Cmd::Colour3, Cmd::InsBold}) {
        QVERIFY2(!c.action(cmd)->isEnabled(), commandInfo(cmd).objectName);
        QVERIFY(!c.action(cmd)->text().isEmpty());
    }
    QCOMPARE(c.action(Cmd::FileSave)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(c.action(Cmd::FileSave)->statusTip(), QStringLiteral("Save the current document"));
    // Once bound they follow the rules.
    c.bind(Cmd::FileSave, [] {});
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::FileSave)->isEnabled());
}

void TestMainForm::exceptionInCommandReported()
{
    auto form = started();
    form->commands().bind(Cmd::InsBold, [] { throw platform::ConvertError("'x' is not a valid integer value"); });
    // Triggered twice, reported twice: a failure in a command does not stop the next one from
    // running.
    form->commands().action(Cmd::InsBold)->trigger();
    form->commands().action(Cmd::InsBold)->trigger();
    QCOMPARE(reports.size(), 2);
    // The label names the module the failure came from, and the message is the exception's own
    // text.
    QCOMPARE(reports[0].label, QStringLiteral("An error occured in module MainForm"));
    QCOMPARE(reports[0].message, QStringLiteral("'x' is not a valid integer value"));
    // The program goes on.
    form->commands().action(Cmd::BtnNew)->trigger();
    QCOMPARE(form->PageControl1->count(), 1);
}

void TestMainForm::statusPanelWidths()
{
    auto form = started();
    TStatusBar* bar = form->statusPanels();
    form->resize(800, 500);
    // Panel 0 takes the bar's width minus 360 and the others keep fixed widths; QTRY waits as the
    // layout follows the resize through events.
    QTRY_COMPARE(bar->panelWidth(0), bar->width() - 360);
    QCOMPARE(bar->panelWidth(1), 90);
    QCOMPARE(bar->panelWidth(2), 50);
    QCOMPARE(bar->panelWidth(3), 32);
    QCOMPARE(bar->panelWidth(4), 50);
    form->resize(300, 500);
    // At a form width of 300, width minus 360 is negative, so panel 0 is hidden while panel 1
    // stays.
    QTRY_VERIFY(!bar->isPanelShown(0));
    QVERIFY(bar->isPanelShown(1));
    form->resize(900, 500);
    // Widening again brings panel 0 back.
    QTRY_VERIFY(bar->isPanelShown(0));
}

void TestMainForm::statusPanelsFitTheirText()
{
    auto form = started();
    form->resize(900, 500);
    TStatusBar* bar = form->statusPanels();
    // Each panel is a QLabel named Panel followed by its index, found among the bar's children.
    const auto label = [bar](int panel) { return bar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel)); };
    const auto fits = [&](int panel) {
        QLabel* l = label(panel);
        // A panel fits when its contents rectangle is at least as wide as its text's advance in
        // the label's own font.
        return l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text());
    };

    // Short texts in a small font: the design widths.
    bar->setFont(QFont(QStringLiteral("DejaVu Sans"), 6));
    bar->setPanelText(1, "Line: 1 Col: 1");
    bar->setPanelText(2, "Modified");
    QTRY_COMPARE(bar->panelWidth(1), 90);
    QCOMPARE(bar->panelWidth(2), 50);
    QVERIFY(fits(1));
    QVERIFY(fits(2));

    // The desktop's larger font: the panels widen to the whole text.
    bar->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    bar->setPanelText(1, "Line: 268866 Col: 75");
    QTRY_VERIFY(fits(1));
    QTRY_VERIFY(fits(2));
    QVERIFY(bar->panelWidth(1) > 90);
    QVERIFY(bar->panelWidth(2) > 50);
    // Side by side, none pushed off the bar.
    QTRY_VERIFY(label(2)->geometry().left() > label(1)->geometry().right());
    QVERIFY(label(1)->geometry().left() > label(0)->geometry().right());
    QVERIFY(label(4)->geometry().right() < bar->width());

    // Emptied, they go back to their design widths.
    bar->setPanelText(1, QString());
    bar->setPanelText(2, QString());
    QTRY_COMPARE(bar->panelWidth(1), 90);
    QCOMPARE(bar->panelWidth(2), 50);
}

namespace {

// One line of a menu: the menu it stands in, its caption ("-" a separator, a
// trailing " >" a submenu), its shortcut and its hint.
struct MenuRow {
    const char* menu;
    const char* caption;
    const char* shortcut;
    const char* hint;
};

// The menus as the user sees them. Submenus filled at run time (recent files,
// Internet links, plug-ins) and the Insert submenus of the tag commands are
// listed but not walked; "*" stands for a hint given by the tag commands.
const MenuRow expectedMenus[] = {
    {"", "&File >", "", ""},
    {"&File", "&New...", "Ctrl+N", "Create a new document"},
    {"&File", "&Open", "Ctrl+O", "Open an existing document"},
    {"&File", "Open From Ne&t", "", "Open a file from the Internet"},
    {"&File", "&Used Files >", "", "Open a recent document"},
    {"&File", "&Insert...", "", "Insert an external file"},
    {"&File", "-", "", ""},
    {"&File", "&Close", "", "Close the current document"},
    {"&File", "Close &All", "", "Close all open documents"},
    {"&File", "-", "", ""},
    {"&File", "&Save", "Ctrl+S", "Save the current document"},
    {"&File", "Sa&ve As", "", "Save the current document as another name"},
    {"&File", "&Other Save >", "", ""},
    {"&File/&Other Save", "Save as &Template", "", "Save the current document as a template"},
    {"&File/&Other Save", "Save as &RTF", "", ""},
    {"&File", "-", "", ""},
    {"&File", "&Print", "Ctrl+P", "Print the current document"},
    {"&File", "-", "", ""},
    {"&File", "E&xit", "", "Exit Tavrel Edit and return to Windows"},
    {"", "&Edit >", "", ""},
    {"&Edit", "&Undo", "Ctrl+Z", "Undo the last action"},
    {"&Edit", "-", "", ""},
    {"&Edit", "Cu&t", "Ctrl+X", "Cut the selected text and store in the clipboard"},
    {"&Edit", "&Copy", "Ctrl+C", "Copy the selected text to the clipboard"},
    {"&Edit", "&Paste", "Ctrl+V", "Paste the current text from the clipboard"},
    {"&Edit", "&Delete", "", "Delete the currently selected text"},
    {"&Edit", "-", "", ""},
    {"&Edit", "&Select All", "Ctrl+A", "Select all the text in the current document"},
    {"&Edit", "-", "", ""},
    {"&Edit", "&Find", "Ctrl+F", "Find some text in the current document"},
    {"&Edit", "&Replace", "Ctrl+R", "Replace some text for another word"},
    {"&Edit", "-", "", ""},
    {"&Edit", "&Indent Text", "", "Indent the text"},
    {"&Edit", "&Unindent Text", "", "Unindent the text"},
    {"", "&View >", "", ""},
    {"&View", "&Toolbars >", "", "Display the available Toolbars"},
    {"&View/&Toolbars", "&Editor", "", ""},
    {"&View/&Toolbars", "&Font", "", ""},
    {"&View/&Toolbars", "&JavaScript", "", ""},
    {"&View/&Toolbars", "F&orms", "", ""},
    {"&View/&Toolbars", "&External Applications", "", ""},
    {"&View/&Toolbars", "&Colour", "", ""},
    {"&View", "&Resource >", "", ""},
    {"&View/&Resource", "&Local Files", "", ""},
    {"&View/&Resource", "-", "", ""},
    {"&View/&Resource", "&HTML Validator Results", "", ""},
    {"&View/&Resource", "Tag &List", "", "Display the list of available Tags"},
    {"", "&Insert >", "", ""},
    {"&Insert", "&Structure >", "", "*"},
    {"&Insert", "&Block Style >", "", "*"},
    {"&Insert", "&Fonts >", "", "*"},
    {"&Insert", "F&orms >", "", "*"},
    {"&Insert", "Misc &Tags >", "", "*"},
    {"&Insert", "&Java...", "", "*"},
    {"&Insert", "&Colours...", "", "*"},
    {"&Insert", "IC&Q...", "", "*"},
    {"&Insert", "&Real Audio...", "", "*"},
    {"&Insert", "&Headings...", "", "*"},
    {"&Insert", "&Lists...", "", "*"},
    {"&Insert", "&Special Characters...", "", "*"},
    {"&Insert", "&Date/Time...", "Ctrl+D", "*"},
    {"&Insert", "&Graphic...", "", "*"},
    {"&Insert", "&Image...", "", "*"},
    {"&Insert", "&Email...", "", "*"},
    {"", "&Tools >", "", ""},
    {"&Tools", "&Style Sheet", "", "Create a style sheet for use with your HTML document"},
    {"&Tools", "-", "", ""},
    {"&Tools", "S&pell Checker", "F7", "Spell check the current document"},
    {"", "&Options >", "", ""},
    {"&Options", "&Configure", "", "Configure Tavrel Edit"},
    {"&Options", "C&ustomise...", "", "Customise Tavrel Edit"},
    {"&Options", "-", "", ""},
    {"&Options", "&Bare HTML", "", "Add the Bare HTML code to create a Web Page"},
    {"&Options", "&Remove Tag", "", "Remove the currently selected HTML tag"},
    {"", "&Plug-ins >", "", ""},
    {"", "&Help >", "", ""},
    {"&Help", "&Help", "F1", "View the online help"},
    {"&Help", "-", "", ""},
    {"&Help", "&Check for Update...", "", ""},
    {"&Help", "&Internet Links >", "", "Link to a site on the Internet"},
    {"&Help", "-", "", ""},
    {"&Help", "&About...", "", "Display the version number and copyright information"},
    {"(editor menu)", "&New...", "", "Create a new document"},
    {"(editor menu)", "&Open...", "", "Open an existing document"},
    {"(editor menu)", "-", "", ""},
    {"(editor menu)", "&Close", "", "Close the current document"},
    {"(editor menu)", "Close All", "", "Close all of the available documents"},
    {"(editor menu)", "-", "", ""},
    {"(editor menu)", "&Save", "", "Save the current document"},
    {"(editor menu)", "Save All", "", "Save all of the available documents"},
    {"(editor menu)", "-", "", ""},
    {"(editor menu)", "Cu&t", "", "Cut the selected text to the clipboard"},
    {"(editor menu)", "&Copy", "", "Copy the selected text to the clipboard"},
    {"(editor menu)", "&Paste", "", "Paste the current clipboard contents"},
    {"(editor menu)", "-", "", ""},
    {"(editor menu)", "E&xit", "", "Exit Tavrel Edit and return to Windows"},
};

QString menuRowText(const QString& menu, const QString& caption, const QString& shortcut, const QString& hint)
{
    // Rows are joined into one string so a mismatch shows menu, caption, shortcut and hint
    // together.
    return menu + QStringLiteral(" | ") + caption + QStringLiteral(" | ") + shortcut + QStringLiteral(" | ") + hint;
}

// Walks the menu tree depth first, appending one row per action; paths join submenu titles with
// "/", and the top level has an empty path.
void walkMenu(const QString& path, const QList<QAction*>& actions, QStringList& rows, const QStringList& notWalked,
              const QStringList& hintsElsewhere)
{
    for (QAction* a : actions) {
        // In a menu listed in hintsElsewhere, items and submenus get "*" as their hint, while
        // separator rows carry none.
        const QString hint = hintsElsewhere.contains(path) ? QStringLiteral("*") : a->statusTip();
        if (a->isSeparator()) {
            rows << menuRowText(path, QStringLiteral("-"), QString(), QString());
        } else if (QMenu* sub = a->menu()) {
            const QString caption = sub->title();
            rows << menuRowText(path, caption + QStringLiteral(" >"), QString(), hint);
            // Submenus are skipped by title wherever they appear, still leaving their own row.
            if (!notWalked.contains(caption))
                walkMenu(path.isEmpty() ? caption : path + QLatin1Char('/') + caption, sub->actions(), rows, notWalked,
                         hintsElsewhere);
        } else {
            // PortableText gives shortcuts as "Ctrl+N" whatever the platform's native format.
            rows << menuRowText(path, a->text(), a->shortcut().toString(QKeySequence::PortableText), hint);
        }
    }
}

} // namespace

void TestMainForm::mainMenuTree()
{
    auto form = started();
    QStringList expected;
    for (const MenuRow& row : expectedMenus)
        expected << menuRowText(QString::fromUtf8(row.menu), QString::fromUtf8(row.caption),
                                QString::fromUtf8(row.shortcut), QString::fromUtf8(row.hint));

    // Filled at run time or by the tag commands: listed, not walked. The
    // Insert menu's hints are the tag commands' too.
    const QStringList notWalked{"&Used Files", "&Internet Links", "&Plug-ins", "&Structure", "&Block Style",
                                "&Fonts", "F&orms", "Misc &Tags"};
    const QStringList hintsElsewhere{"&Insert"};
    QStringList actual;
    // The menu bar is walked first and the editor's menu after it, in the order of expectedMenus.
    walkMenu(QString(), form->menuBar()->actions(), actual, notWalked, hintsElsewhere);
    walkMenu(QStringLiteral("(editor menu)"), form->menus().editor->actions(), actual, {}, {});
    // Comparing row by row makes a failure name the first differing row; the size check then
    // catches extra or missing rows at the end.
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

void TestMainForm::hintHandler()
{
    auto form = started();
    QAction* save = form->commands().action(Cmd::FileSaveAs);
    // The action is enabled first so its status text is shown.
    save->setEnabled(true);
    save->showStatusText(form.get());
    // The form puts the action's status tip into status panel 0.
    QCOMPARE(form->statusPanels()->panelText(0), QStringLiteral("Save the current document as another name"));
}

void TestMainForm::dockingSites()
{
    auto form = started();
    form->resize(900, 600);
    auto* files = new QDockWidget("Local Files", form.get());
    files->setWidget(new QWidget);
    // A panel docked on the left may dock only there and gets about a third of the form's width,
    // within 20 px.
    form->addDockedPanel(files, Qt::LeftDockWidgetArea);
    QCOMPARE(files->allowedAreas(), Qt::LeftDockWidgetArea);
    QTRY_VERIFY(qAbs(files->width() - form->width() / 3) < 20);
    auto* results = new QDockWidget("Results", form.get());
    results->setWidget(new QWidget);
    form->addDockedPanel(results, Qt::BottomDockWidgetArea);
    // A bottom panel gets about a third of the form's height, within 30 px.
    QTRY_VERIFY(qAbs(results->height() - form->height() / 3) < 30);
}

void TestMainForm::shutdownDeletesTempFiles()
{
    const QString one = env->writeFile("work/preview1.html", "x");
    const QString two = env->writeFile("work/preview2.html", "x");
    const QString three = env->writeFile("work/preview3.html", "x");
    setConfig("TempFiles", "1", one);
    setConfig("TempFiles", "2", two);
    // Temp file names are read from "1" upwards and the reading stops at the first missing number,
    // so "4" is never reached and its file survives.
    setConfig("TempFiles", "4", three); // after a gap: not read
    auto form = started();
    QVERIFY(form->close());
    QVERIFY(!QFile::exists(one));
    QVERIFY(!QFile::exists(two));
    QVERIFY(QFile::exists(three));
    // After deleting the listed files, close removes the whole TempFiles key.
    QVERIFY(!platform::Registry::instance().keyExists(platform::RegistryRoot::CurrentUser, Cfg + "\\TempFiles"));
}

void TestMainForm::closeAsksAboutChangedDocuments()
{
    auto form = started();
    form->CreateNewTab(true);
    form->activeDocument()->setClean(false);
    // Answering No to the question about the unclean Untitled 1 cancels the close, and the
    // placement is not written.
    env->prompts.answer(platform::Prompts::No);
    QVERIFY(!form->close());
    QVERIFY(env->prompts.messages().value(0).contains("Untitled 1"));
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("<missing>"));
    // Answering Yes lets the close go through, and the width is written then.
    env->prompts.answer(platform::Prompts::Yes);
    QVERIFY(form->close());
    QCOMPARE(config("Screen", "MainWidth"), QString::number(form->width()));
}

void TestMainForm::help()
{
    QList<QUrl> opened;
    // The handler records each URL and reports success, so nothing is actually opened.
    platform::setOpenUrlHandler([&](const QUrl& url) {
        opened << url;
        return true;
    });
    auto form = started();
    form->commands().action(Cmd::HelpHelp)->trigger();
    QCOMPARE(opened.size(), 1);
    // Help opens the installed index page of the help directory, with no prompt.
    QVERIFY(opened[0].toLocalFile().endsWith("share/tavrel/help/index.html"));
    QVERIFY(QFile::exists(opened[0].toLocalFile()));
    QVERIFY(env->prompts.asked.isEmpty());

    // Nothing opens it: the help file error.
    platform::setOpenUrlHandler([](const QUrl&) { return false; });
    form->commands().action(Cmd::HelpHelp)->trigger();
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error trying to find the help file!"});
}

void TestMainForm::toolbarSwitches()
{
    setConfig("Toolbars\\Visible", "Font", "True");
    setConfig("Toolbars\\Visible", "Colour", "False");
    // Only "True" counts, so "true" hides the Editor bar.
    setConfig("Toolbars\\Visible", "Editor", "true"); // only "True" counts
    auto form = started();
    QVERIFY(form->toolbars().font->isVisibleTo(form.get()));
    QVERIFY(!form->toolbars().colour->isVisibleTo(form.get()));
    QVERIFY(!form->toolbars().editor->isVisibleTo(form.get()));
    QAction* forms = form->commands().action(Cmd::TbForms);
    // Toggling the Forms command shows its bar, checks the View menu entry for it, and writes
    // "True" under the name "Form".
    forms->trigger();
    QVERIFY(form->toolbars().forms->isVisibleTo(form.get()));
    QVERIFY(form->commands().action(Cmd::ViewFormsBar)->isChecked());
    QCOMPARE(ReadSetting(Cfg + "\\Toolbars", "Visible", SettingKind::String, "", "Form"), QStringLiteral("True"));
}

void TestMainForm::droppedFiles()
{
    const QString a = env->writeFile("work/drop a.html", "dropped");
    auto form = started();
    QVERIFY(form->acceptDrops());
    // Two URLs, one to a missing file: one tab for the existing file and one report for the
    // missing one.
    form->openDroppedFiles({QUrl::fromLocalFile(a), QUrl::fromLocalFile(env->path("work/none.html"))});
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->PageControl1->tabText(0), env->root() + "/work/drop a.html");
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("dropped"));
    // The dropped file loads unmodified.
    QVERIFY(!form->activeEditor()->Modified());
    QCOMPARE(reports.size(), 1); // the missing one
}

void TestMainForm::corruptHiveReported()
{
    const QString hive = env->registryDir() + "/HKEY_CURRENT_USER.reg";
    // writeFile takes a path relative to the environment's root, so the hive path is made relative
    // to it.
    env->writeFile(QDir(env->root()).relativeFilePath(hive),
                   "Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Editor]\n"
                   "\"FirstRun\"=\"NO\"\n"
                   "this line is garbage\n"
                   "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Startup]\n"
                   "\"Tabs\"=\"NewDoc\"\n");
    // Pointing the registry at the directory makes it read the hive file just written.
    platform::Registry::instance().setDirectory(env->registryDir());
    // Installed before start-up so that problems met while reading the hive become critical
    // reports.
    installRegistryProblemReporter();
    auto form = started();
    // QTRY because the report may arrive after start-up has returned.
    QTRY_COMPARE(reports.size(), 1);
    QVERIFY(reports[0].message.contains("HKEY_CURRENT_USER.reg"));
    // What could be read is used, and the file was kept aside.
    QCOMPARE(form->PageControl1->count(), 1);
    QVERIFY(QFile::exists(hive + ".bad"));
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
