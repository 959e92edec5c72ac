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

namespace {

struct Report {
    QString label;
    QString message;
    QString exceptionLine;
};

const QString Cfg = ConfigurationKey;

void setConfig(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(Cfg, section, SettingKind::String, value, name);
}

QString config(const QString& section, const QString& name)
{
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
    void cleanMark();
    void commandsKeepCleanMark();
    void pasteWithNoTab();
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

    std::unique_ptr<TestEnvironment> env;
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
    platform::TrayIcon::setAvailableOverride(std::nullopt);
}

void TestMainForm::cleanup()
{
    setErrorPresenter({});
    platform::setOpenUrlHandler({});
    platform::TrayIcon::setAvailableOverride(std::nullopt);
    env.reset();
}

std::unique_ptr<TMainForm> TestMainForm::start(const QStringList& arguments)
{
    return startEditor(arguments);
}

std::unique_ptr<TMainForm> TestMainForm::started(const QStringList& arguments)
{
    // Past the first run, so the history page does not open.
    if (config("Editor", "FirstRun") == QLatin1String("<missing>"))
        setConfig("Editor", "FirstRun", "NO");
    auto form = start(arguments);
    if (form->isVisible())
        [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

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
    QCOMPARE(config("Version", "Current Version"), platform::fileVersion());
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
    connect(&splash, &TSplashFrm::statusShown, this, [&](const QString& text) { shown << text; });
    TMainForm form({}, &splash);
    QCOMPARE(shown, QStringList({"Checking Tavrel Edit configuration...", "Checking Tavrel Edit Sound Events...",
                                 "Checking Available Browsers...", "Assigning Menus...",
                                 "Checking for Zariz Erozove information...", "Checking for Wheel Mouse support...",
                                 "Assigning help topics...", "Initialising Spell Checker...", "Continuing to load..."}));
    QCOMPARE(splash.progressBar()->minimum(), 0);
    QCOMPARE(splash.progressBar()->maximum(), 9);
    QCOMPARE(splash.progressBar()->value(), steps);
    QVERIFY(!splash.progressBar()->isHidden());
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
        QVERIFY(form->close());
    }
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("520"));
    QCOMPARE(config("Screen", "MainHeight"), QStringLiteral("380"));
    TMainForm second({});
    QCOMPARE(second.size(), QSize(520, 380));
    QCOMPARE(second.pos(), QPoint(40, 50));
}

void TestMainForm::placementNotANumber()
{
    setConfig("Screen", "MainWidth", "wide");
    setConfig("Screen", "MainHeight", "300");
    TMainForm form({});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].message, QStringLiteral("'wide' is not a valid integer value"));
    QCOMPARE(reports[0].exceptionLine, QStringLiteral("Exception:\tEConvertError"));
    QCOMPARE(reports[0].label, QStringLiteral("An error occured in module MainForm"));
    QCOMPARE(form.size(), QSize(696, 300));
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("wide")); // nothing written over
}

void TestMainForm::minimisedToTray()
{
    platform::TrayIcon::setAvailableOverride(true);
    auto form = started({"/min"});
    QVERIFY(!form->isVisible());
    QVERIFY(form->TrayIcon->isActive());
    QVERIFY(form->FirstActivation); // waits for the window to come up
    form->commands().action(Cmd::TrayShow)->trigger();
    QVERIFY(form->isVisible());
    QTRY_VERIFY(!form->FirstActivation);
    form->commands().action(Cmd::TrayHide)->trigger();
    QVERIFY(!form->isVisible());
}

void TestMainForm::minimisedWithoutTray()
{
    setConfig("Editor", "SysTray", "False");
    platform::TrayIcon::setAvailableOverride(true);
    auto form = started({"/min"});
    QVERIFY(!form->TrayIcon->isActive());
    // No tray to come back from: the window is there, minimised.
    QVERIFY(form->isVisible());
    QVERIFY(form->isMinimized());
}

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
    const QString a = env->writeFile("work/a.html", "<P>first");
    const QString b = env->writeFile("work/sub/b.html", "<P>second\r\nline");
    auto form = started({"a.html", "sub/../sub/b.html", "/automation"});
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(form->PageControl1->currentIndex(), 1);
    QCOMPARE(form->PageControl1->tabText(0), QFileInfo(a).canonicalFilePath());
    QCOMPARE(form->PageControl1->tabText(1), QFileInfo(b).canonicalFilePath());
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("<P>first"));
    QCOMPARE(form->documentAt(1)->editor()->Lines().text(), QStringLiteral("<P>second\r\nline"));
    QVERIFY(form->documentAt(0)->isClean());
    QVERIFY(form->documentAt(1)->isClean());
    QVERIFY(reports.isEmpty());
}

void TestMainForm::missingCommandLineFile()
{
    env->writeFile("work/there.html", "here");
    auto form = started({"missing.html", "there.html"});
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].message.contains(env->path("work/missing.html")));
    // No tab was made for the missing file.
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("here"));
    QCOMPARE(form->PageControl1->tabText(0), QFileInfo(env->path("work/there.html")).canonicalFilePath());
}

void TestMainForm::commandLineFileIntoEmptyDocument()
{
    setConfig("Startup", "Tabs", "NewDoc");
    env->writeFile("work/a.html", "text");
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
    setConfig("Appearance", "Italic", "true"); // only "True" counts
    setConfig("Appearance", "ForeGround", "$000000FF");
    setConfig("Appearance", "BackGround", "clYellow");
    auto form = started();
    QCOMPARE(form->EditorTimer->interval(), 300);
    QVERIFY(form->EditorTimer->isActive());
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
    form->CloseTab(1);
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 1"));
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 3"));
    form->commands().action(Cmd::BtnNew)->trigger();
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 4"));
    QCOMPARE(form->PageControl1->currentIndex(), 2);
    form->CreateNewTab(false);
    QCOMPARE(form->PageControl1->tabText(3), QString());
    QCOMPARE(form->UntitledCounter, 5);
}

void TestMainForm::closeNeighbours()
{
    auto form = started();
    for (int i = 0; i < 4; ++i)
        form->CreateNewTab(true);
    form->CloseTab(3); // the rightmost: its left neighbour
    QCOMPARE(form->PageControl1->currentIndex(), 2);
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Untitled 3"));
    form->PageControl1->setCurrentIndex(1);
    form->CloseTab(0); // the first: the last tab
    QCOMPARE(form->PageControl1->currentIndex(), form->PageControl1->count() - 1);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->currentIndex()), QStringLiteral("Untitled 3"));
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
    form->CloseTab(7);
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(env->prompts.messages(), QStringList{"An error occured when trying to close Tab No.: 7"});
    QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Error);
    QCOMPARE(form->PageControl1->count(), 1);
}

void TestMainForm::cleanMark()
{
    auto form = started();
    form->CreateNewTab(true);
    DocumentTab* doc = form->activeDocument();
    auto* control = doc->editor()->findChild<QsciScintilla*>();
    QVERIFY(control);
    QVERIFY(doc->isClean());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(control, key);
    QVERIFY(doc->isClean());
    QTest::keyClick(control, Qt::Key_Shift);
    QVERIFY(!doc->isClean());
    QCOMPARE(doc->editor()->Lines().text(), QString());
}

void TestMainForm::commandsKeepCleanMark()
{
    auto form = started();
    form->CreateNewTab(true);
    form->activeEditor()->ReplaceSelection("<B></B>");
    QVERIFY(form->activeDocument()->isClean());
    form->EditorTimerTimer();
    QCOMPARE(form->statusPanels()->panelText(2), QString());
    form->activeDocument()->setClean(false);
    form->EditorTimerTimer();
    QCOMPARE(form->statusPanels()->panelText(2), QStringLiteral("Modified"));
}

void TestMainForm::pasteWithNoTab()
{
    auto form = started();
    form->CreateNewTab(true);
    form->CloseTab(0);
    QApplication::clipboard()->setText("pasted text");
    form->commands().action(Cmd::EditPaste)->trigger();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 2"));
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("pasted text"));
    QVERIFY(!form->activeDocument()->isClean());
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
    run(Cmd::EditCopy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello world"));
    memo->SetSelection(5, 11);
    run(Cmd::BtnCut);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" world"));
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello"));
    memo->SetSelection(1, 3);
    run(Cmd::EditDelete);
    QCOMPARE(memo->Lines().text(), QStringLiteral("hlo"));
    QCOMPARE(memo->undoKinds().value(0), platform::UndoKind::Delete);
    run(Cmd::EditSelectAll);
    QCOMPARE(memo->SelStart(), 0);
    QCOMPARE(memo->SelLength(), 3);
    run(Cmd::EditUndo);
    QCOMPARE(memo->Lines().text(), QStringLiteral("hello"));
}

void TestMainForm::previewTab()
{
    // Stands in for the browser preview tab: not a document, captioned as the preview.
    auto form = started();
    form->CreateNewTab(true);
    form->PageControl1->addTab(new QWidget, "Internet Explorer");
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Untitled 2"));
    QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Internet Explorer"));

    // Commands leave documents alone while the preview is active.
    form->documentAt(0)->editor()->Lines().setText("kept");
    form->PageControl1->setCurrentIndex(2);
    QVERIFY(!form->activeEditor());
    QApplication::clipboard()->setText("x");
    form->commands().action(Cmd::EditPaste)->trigger();
    form->commands().action(Cmd::EditSelectAll)->trigger();
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("kept"));
    form->EditorTimerTimer();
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
    Q_EMIT memo->gutterClicked(5); // bookmark 4 is there although 1 is free
    QCOMPARE(memo->bookmarkLine(4), -1);
    QCOMPARE(memo->bookmarkLine(1), -1);
    Q_EMIT memo->gutterClicked(3);
    QCOMPARE(memo->bookmarkLine(1), 3);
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
    QTest::newRow("defaults") << QStringList{} << 30 << 80 << true << true << false << false;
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
    QCOMPARE(memo->fontSize(), 10);
    QCOMPARE(memo->lineBreak(), crlf ? platform::LineBreak::CRLF : platform::LineBreak::LF);
    memo->ReplaceSelection("a\nb");
    QCOMPARE(memo->Lines().text(), crlf ? QStringLiteral("a\r\nb") : QStringLiteral("a\nb"));
}

void TestMainForm::editorSettingNotANumber()
{
    auto form = started();
    setConfig("Appearance", "FontSize", "big");
    form->commands().action(Cmd::BtnNew)->trigger();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].exceptionLine, QStringLiteral("Exception:\tEConvertError"));
    QCOMPARE(form->PageControl1->count(), 0);
    QCOMPARE(form->UntitledCounter, 1);
}

void TestMainForm::fontNotInstalled()
{
    setConfig("Appearance", "FontName", "No Such Font Family");
    auto form = started();
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    // Told once per run; both documents get a font that exists.
    QCOMPARE(env->prompts.messages().size(), 1);
    QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Warning);
    QVERIFY(env->prompts.messages()[0].contains("No Such Font Family"));
    QCOMPARE(form->activeEditor()->fontName(), installedFontFamily("No Such Font Family"));
    QVERIFY(QFontDatabase::families().contains(form->activeEditor()->fontName()));
    QCOMPARE(config("Appearance", "FontName"), QStringLiteral("No Such Font Family"));
}

void TestMainForm::commandState()
{
    auto form = started();
    MainCommands& c = form->commands();
    form->EditorTimerTimer();
    form->UpdateMainMenu();
    QVERIFY(!c.action(Cmd::MenuEdit)->isEnabled());
    QVERIFY(!c.action(Cmd::MenuInsert)->isEnabled());
    QVERIFY(!c.action(Cmd::MenuTools)->isEnabled());
    QVERIFY(!c.action(Cmd::EditSelectAll)->isEnabled());
    QVERIFY(!c.action(Cmd::BtnUndo)->isEnabled());

    form->CreateNewTab(true);
    form->UpdateMainMenu();
    QApplication::clipboard()->clear();
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::MenuEdit)->isEnabled());
    QVERIFY(c.action(Cmd::MenuTools)->isEnabled());
    QVERIFY(c.action(Cmd::EditSelectAll)->isEnabled());
    QVERIFY(!c.action(Cmd::EditUndo)->isEnabled());
    QVERIFY(!c.action(Cmd::EditCut)->isEnabled());
    QVERIFY(!c.action(Cmd::EditPaste)->isEnabled());

    platform::TSyntaxMemo* memo = form->activeEditor();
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
    memo->Undo();
    form->EditorTimerTimer();
    QVERIFY(c.action(Cmd::BtnRedo)->isEnabled());
    c.action(Cmd::BtnRedo)->trigger();
    QCOMPARE(memo->Lines().text(), QStringLiteral("word"));

    // Focus moving between controls runs the tab-count rule.
    form->CloseTab(0);
    QVERIFY(!c.action(Cmd::MenuEdit)->isEnabled());
}

void TestMainForm::unbuiltCommandsStayDisabled()
{
    auto form = started();
    form->CreateNewTab(true);
    form->activeDocument()->setClean(false);
    form->UpdateMainMenu();
    form->EditorTimerTimer();
    MainCommands& c = form->commands();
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
    form->commands().action(Cmd::InsBold)->trigger();
    form->commands().action(Cmd::InsBold)->trigger();
    QCOMPARE(reports.size(), 2);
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
    QTRY_COMPARE(bar->panelWidth(0), bar->width() - 360);
    QCOMPARE(bar->panelWidth(1), 90);
    QCOMPARE(bar->panelWidth(2), 50);
    QCOMPARE(bar->panelWidth(3), 32);
    QCOMPARE(bar->panelWidth(4), 50);
    form->resize(300, 500);
    QTRY_VERIFY(!bar->isPanelShown(0));
    QVERIFY(bar->isPanelShown(1));
    form->resize(900, 500);
    QTRY_VERIFY(bar->isPanelShown(0));
}

void TestMainForm::hintHandler()
{
    auto form = started();
    QAction* save = form->commands().action(Cmd::FileSaveAs);
    save->setEnabled(true);
    save->showStatusText(form.get());
    QCOMPARE(form->statusPanels()->panelText(0), QStringLiteral("Save the current document as another name"));
}

void TestMainForm::dockingSites()
{
    auto form = started();
    form->resize(900, 600);
    auto* files = new QDockWidget("Local Files", form.get());
    files->setWidget(new QWidget);
    form->addDockedPanel(files, Qt::LeftDockWidgetArea);
    QCOMPARE(files->allowedAreas(), Qt::LeftDockWidgetArea);
    QTRY_VERIFY(qAbs(files->width() - form->width() / 3) < 20);
    auto* results = new QDockWidget("Results", form.get());
    results->setWidget(new QWidget);
    form->addDockedPanel(results, Qt::BottomDockWidgetArea);
    QTRY_VERIFY(qAbs(results->height() - form->height() / 3) < 30);
}

void TestMainForm::shutdownDeletesTempFiles()
{
    const QString one = env->writeFile("work/preview1.html", "x");
    const QString two = env->writeFile("work/preview2.html", "x");
    const QString three = env->writeFile("work/preview3.html", "x");
    setConfig("TempFiles", "1", one);
    setConfig("TempFiles", "2", two);
    setConfig("TempFiles", "4", three); // after a gap: not read
    auto form = started();
    QVERIFY(form->close());
    QVERIFY(!QFile::exists(one));
    QVERIFY(!QFile::exists(two));
    QVERIFY(QFile::exists(three));
    QVERIFY(!platform::Registry::instance().keyExists(platform::RegistryRoot::CurrentUser, Cfg + "\\TempFiles"));
}

void TestMainForm::closeAsksAboutChangedDocuments()
{
    auto form = started();
    form->CreateNewTab(true);
    form->activeDocument()->setClean(false);
    env->prompts.answer(platform::Prompts::No);
    QVERIFY(!form->close());
    QVERIFY(env->prompts.messages().value(0).contains("Untitled 1"));
    QCOMPARE(config("Screen", "MainWidth"), QStringLiteral("<missing>"));
    env->prompts.answer(platform::Prompts::Yes);
    QVERIFY(form->close());
    QCOMPARE(config("Screen", "MainWidth"), QString::number(form->width()));
}

void TestMainForm::help()
{
    QList<QUrl> opened;
    platform::setOpenUrlHandler([&](const QUrl& url) {
        opened << url;
        return true;
    });
    auto form = started();
    form->commands().action(Cmd::HelpHelp)->trigger();
    QCOMPARE(opened.size(), 1);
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
    setConfig("Toolbars\\Visible", "Editor", "true"); // only "True" counts
    auto form = started();
    QVERIFY(form->toolbars().font->isVisibleTo(form.get()));
    QVERIFY(!form->toolbars().colour->isVisibleTo(form.get()));
    QVERIFY(!form->toolbars().editor->isVisibleTo(form.get()));
    QAction* forms = form->commands().action(Cmd::TbForms);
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
    form->openDroppedFiles({QUrl::fromLocalFile(a), QUrl::fromLocalFile(env->path("work/none.html"))});
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->PageControl1->tabText(0), QFileInfo(a).canonicalFilePath());
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("dropped"));
    QVERIFY(!form->activeEditor()->Modified());
    QCOMPARE(reports.size(), 1); // the missing one
}

void TestMainForm::corruptHiveReported()
{
    const QString hive = env->registryDir() + "/HKEY_CURRENT_USER.reg";
    env->writeFile(QDir(env->root()).relativeFilePath(hive),
                   "Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Editor]\n"
                   "\"FirstRun\"=\"NO\"\n"
                   "this line is garbage\n"
                   "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Startup]\n"
                   "\"Tabs\"=\"NewDoc\"\n");
    platform::Registry::instance().setDirectory(env->registryDir());
    installRegistryProblemReporter();
    auto form = started();
    QTRY_COMPARE(reports.size(), 1);
    QVERIFY(reports[0].message.contains("HKEY_CURRENT_USER.reg"));
    // What could be read is used, and the file was kept aside.
    QCOMPARE(form->PageControl1->count(), 1);
    QVERIFY(QFile::exists(hive + ".bad"));
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
