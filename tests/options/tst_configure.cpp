// The Configure dialog: what it shows from the settings, what OK writes, the
// list pages' buttons, and what acts on the running window at once.
#include "app/AutoSave.h"
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "editing/SpellCommands.h"
#include "net/HttpClient.h"
#include "net/InternetLinks.h"
#include "net/UpdateCheck.h"
#include "options/ConfigurePages.h"
#include "options/Options.h"
#include "options/TAddBrowser.h"
#include "options/TConfigureScr.h"
#include "options/TFileTypeInfo.h"
#include "platform/Error.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TrayIcon.h"
#include "preview/LocalFiles.h"
#include "preview/Stylist.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QTabBar>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>
#include <Qsci/qscilexerhtml.h>
#include <QListWidgetItem>
#include <QTableWidgetItem>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Stands for a setting that is not stored at all, so tests can tell absence from a stored empty
// string.
const QString Missing = QStringLiteral("<missing>");

QString config(const QString& section, const QString& name)
{
    // storedSetting() returns an empty optional when nothing is stored, and that case becomes
    // Missing.
    return storedSetting(ConfigurationKey, section, name).value_or(Missing);
}

void setConfig(const QString& section, const QString& name, const QString& value)
{
    // Every value these tests write is stored as a string.
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

QStringList valueNames(const QString& section)
{
    // Value names of one section under the current user's root, joined to the key with a
    // backslash. Tests use it to check which names exist, not their values.
    return Registry::instance().valueNames(RegistryRoot::CurrentUser, ConfigurationKey + QLatin1Char('\\') + section);
}

ConfigureSources sources()
{
    ConfigureSources s;
    s.fonts = {QStringLiteral("Courier New"), QStringLiteral("Second Font")};
    s.spellLanguages = {QStringLiteral("American"), QStringLiteral("British")};
    s.spellDictionaryFiles = {QStringLiteral("SSCEAM.TLX"), QStringLiteral("SSCEBR.TLX")};
    // ssceam.tlx is in this list, so the American entry starts checked and British does not. That
    // is why an empty store is written as American True and British False.
    s.mainDictionaryList = QStringLiteral("html.tlx,ssceam.tlx,ssceam2.clx");
    // Becomes the Directories/Templates default that emptyRegistryWritesDefaults expects.
    s.programTemplates = QStringLiteral("/opt/tavrel/Templates");
    // The editors show "Second Font" for a font they do not have.
    s.shownFont = [](const QString& name) {
        // The match ignores case, so "second FONT" comes back as given, while any other name, such
        // as "No Such Font", becomes "Second Font".
        return name.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0
                || name.compare(QStringLiteral("Second Font"), Qt::CaseInsensitive) == 0
            ? name
            : QStringLiteral("Second Font");
    };
    return s;
}

// Runs `fill` on the modal dialog of type T once it is shown (polled, no fixed wait).
template <class T>
void whenShown(std::function<void(T*)> fill)
{
    // The timer has no parent and deletes itself after the callback runs once. It must be armed
    // before the call that opens the modal dialog, because that call does not return until the
    // dialog closes. Polling every 5 ms catches the dialog once it is the active modal widget.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before fill runs, so a fill that opens another modal dialog does not run
            // twice.
            timer->stop();
            timer->deleteLater();
            fill(dialog);
        }
    });
    timer->start();
}

QStringList rows(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
    return out;
}

} // namespace

// Most slots build TConfigureScr on its own with no main window. Only those that need running
// documents call started().
class TestConfigure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emptyRegistryWritesDefaults();
    void storedValuesShownAndWritten_data();
    void storedValuesShownAndWritten();
    void numberThatIsNotANumber_data();
    void numberThatIsNotANumber();
    void enablingRules();

    void browserListRewritten();
    void browserAddEditAndDefault();
    void browserSearch();

    void spellPageRoundTrip();
    void spellEntriesChecked_data();
    void spellEntriesChecked();

    void fileTypeAdded();
    void storedDefaultDocumentTypeKept();

    void autoCorrectBlankWordNotWritten();
    void autoCorrectAddReplaceDelete();
    void autoCorrectMoreWordsThanRows();

    void appearanceSample();
    void appearanceAppliedToOpenDocuments();
    void appearanceNotAppliedOnCancel();
    void editorSwitchesActOnDocuments();
    void openLastDocument();
    void switchesActOnTheWindow();
    void okWithoutChangesKeepsTheLook();
    void pageCaptionsShowWhole_data();
    void pageCaptionsShowWhole();
    void configureCommandOpensDialog();
    void outsideSettingsReachTheFeatures();
    void limitsKeptWithinRange();
    void newFieldsLabelledInTabOrder();

private:
    std::unique_ptr<TMainForm> started();
    std::unique_ptr<TestEnvironment> env;
};

void TestConfigure::initTestCase()
{
    addExtension(&installAutoSave);
    addExtension(&installSpelling);
    addExtension(&installOptions);
}

void TestConfigure::init()
{
    env = std::make_unique<TestEnvironment>();
    // The tray counts as available in every test, so tray settings act the same on any machine.
    // cleanup() restores the automatic answer.
    platform::TrayIcon::setAvailableOverride(true);
}

void TestConfigure::cleanup()
{
    platform::TrayIcon::setAvailableOverride(std::nullopt);
    env.reset();
}

std::unique_ptr<TMainForm> TestConfigure::started()
{
    // Stored before startEditor() reads the settings.
    setConfig("Editor", "FirstRun", "NO");
    auto form = startEditor({});
    // QTRY_VERIFY returns from the enclosing function on failure, which a function returning a
    // value cannot do. The immediately called lambda gives it a void function to leave.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

void TestConfigure::emptyRegistryWritesDefaults()
{
    {
        // The inner block destroys the dialog before the settings are read back. The parent is
        // null because this test has no main window.
        TConfigureScr dialog(nullptr, sources());
        // OK with nothing stored writes every value the dialog shows, its defaults included.
        dialog.OKBtnClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // An empty section stands for values stored directly under the configuration key.
    struct Expected { const char* section; const char* name; const char* value; };
    const Expected expected[] = {
        {"Startup", "Tabs", "NewDoc"},
        {"Startup", "RecentlyUsed", "True"},
        {"", "Open Last Doc", "True"},
        {"", "SysTray", "True"},
        {"Saving\\AutoSave", "AutoSave", "True"},
        {"Saving\\AutoSave", "AutoSave Timer", "10"},
        {"Saving", "Backup", "True"},
        {"Saving", "SaveDirs", "True"},
        {"Saving", "SmartSave", "True"},
        {"Saving", "RefreshBrowser", "True"},
        {"", "WinStartup", "True"},
        {"", "RUF", "True"},
        {"", "RUFEntries", "9"},
        {"", "LineNos", "True"},
        // the values the timer and start-up read follow the dialog's
        {"Editor", "SysTray", "True"},
        {"Editor", "AutoSave", "1"},
        {"Editor", "AutoSaveTimer", "600000"},
        {"Editor", "WordWrap", "True"},
        {"Editor", "AutoIndent", "True"},
        {"Editor", "DragDrop", "True"},
        {"Editor", "Syntax Highlighting", "True"},
        {"Editor", "HTML4", "True"},
        {"Editor", "Show Previews", "True"},
        {"Editor", "Tab Size", "3"},
        {"Editor", "WordWrap Line", "True"},
        {"Editor", "WordWrap Line Col", "80"},
        {"Editor", "ShowGutter", "True"},
        {"Editor", "Gutter Width", ""},
        {"Browsers", "DefaultBrowser", "Internal"},
        {"Directories", "Documents", ""},
        {"Directories", "Graphics", ""},
        {"Directories", "Background", ""},
        {"Directories", "Sounds", ""},
        {"Directories", "AutoSave", ""},
        {"Directories", "Templates", "/opt/tavrel/Templates"},
        {"Sounds", "Startup", ""},
        {"Sounds", "ShutDown", ""},
        {"Sounds", "CloseDoc", ""},
        {"Sounds", "OpenDoc", ""},
        {"Sounds", "FTPStartup", ""},
        {"Sounds", "FTPShutDown", ""},
        {"Sounds", "TransComplete", ""},
        {"Sounds", "DownloadComplete", ""},
        {"Appearance", "FontName", "Courier New"},
        {"Appearance", "FontSize", "10"},
        {"Appearance", "ForeGround", "clBlack"},
        {"Appearance", "BackGround", "clWhite"},
        {"Appearance", "Bold", "False"},
        {"Appearance", "Italic", "False"},
        {"Appearance", "Underline", "False"},
        {"Spell", "American", "True"},
        {"Spell", "British", "False"},
        {"FileTypes", "DefaultDoc", ".html"},
        {"FileTypes", "DefaultBak", ".bak"},
        {"Print", "WrapLines", "False"},
        {"Print", "PrintLineNo", "False"},
        {"Print", "PrintTitle", "False"},
        {"Print", "PrintDate", "False"},
        {"Print", "PrintPageNo", "False"},
        {"External Applications", "CSSEditor", ""},
        {"External Applications", "Terminal", ""},
        {"Internet", "TimeLimit", "60"},
        {"Internet", "SizeLimit", "256"},
    };
    // On a mismatch the message names the section, the value name and what was stored.
    for (const Expected& e : expected) {
        const QString got = config(QLatin1String(e.section), QLatin1String(e.name));
        QVERIFY2(got == QLatin1String(e.value),
                 qPrintable(QStringLiteral("%1 / %2: %3").arg(QLatin1String(e.section), QLatin1String(e.name), got)));
    }
    // Only these names may exist: no browser rows, only the two file type defaults, and no
    // AutoCorrect entries.
    QCOMPARE(valueNames("Browsers"), QStringList{"DefaultBrowser"});
    QCOMPARE(valueNames("FileTypes"), (QStringList{"DefaultDoc", "DefaultBak"}));
    QCOMPARE(valueNames("AutoCorrect"), QStringList());
    // The addresses shown are the ones the features fall back on.
    QCOMPARE(config("Internet", "UpdateServer"), updateServer());
    QVERIFY(updateServer().startsWith(QLatin1String("http")));
    for (const InternetLink& link : internetLinks())
        QCOMPARE(config("Internet Links", link.caption), link.defaultAddress);
    // Boxes shown on but never ticked by the user start nothing.
    QVERIFY(!QFileInfo::exists(autostartFile()));
    // Checked as Missing while "Open Last Doc" above is checked as "True", so this is a different
    // setting, and an untouched OK leaves it unwritten.
    QCOMPARE(config(OpenLastDocumentSection, OpenLastDocumentValue), Missing);
}

// Each row stores one value, opens the dialog, presses OK and reads back a value. The value read
// back may be a different one that depends on the stored value.
void TestConfigure::storedValuesShownAndWritten_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkSection");
    QTest::addColumn<QString>("checkName");
    QTest::addColumn<QString>("written");

    // A value that is off stays off (and its dependent value is left alone).
    QTest::newRow("margin off: column not written") << "Editor" << "WordWrap Line" << "False" << "Editor"
                                                    << "WordWrap Line Col" << Missing;
    // With the recent list off, its entry count is not written.
    QTest::newRow("recent list off: entries not written") << "" << "RUF" << "False" << "" << "RUFEntries" << Missing;
    // A gutter that is off is written as a width of 0.
    QTest::newRow("gutter off writes width 0") << "Editor" << "ShowGutter" << "False" << "Editor" << "Gutter Width"
                                               << "0";
    QTest::newRow("gutter width kept") << "Editor" << "Gutter Width" << "42" << "Editor" << "Gutter Width" << "42";
    QTest::newRow("startup kept") << "Startup" << "Tabs" << "Nothing" << "Startup" << "Tabs" << "Nothing";
    // An unknown start-up choice is shown, and so written, as a new document.
    QTest::newRow("unknown startup shows new document") << "Startup" << "Tabs" << "Whatever" << "Startup" << "Tabs"
                                                        << "NewDoc";
    // Only the exact text "True" ticks a box. "true" reads as off, so OK writes "False".
    QTest::newRow("a check box is on only for True") << "Saving" << "Backup" << "true" << "Saving" << "Backup"
                                                     << "False";
    QTest::newRow("print option on") << "Print" << "PrintDate" << "True" << "Print" << "PrintDate" << "True";
    // The minutes are also written for the timer in milliseconds: 25 × 60000 = 1500000.
    QTest::newRow("minutes") << "Saving\\AutoSave" << "AutoSave Timer" << "25" << "Editor" << "AutoSaveTimer"
                             << "1500000";
    // Auto-save off is written to the timer's own value as 0.
    QTest::newRow("auto-save off reaches the timer") << "Saving\\AutoSave" << "AutoSave" << "False" << "Editor"
                                                     << "AutoSave" << "0";
    // The tray value kept under Editor is what the box shows, and OK writes it under the key's
    // root as well.
    QTest::newRow("tray off stored by start-up only") << "Editor" << "SysTray" << "False" << "" << "SysTray"
                                                      << "False";
    // A font the editors lack is shown and written as the font sources().shownFont maps it to.
    QTest::newRow("unknown font: the one the editors show") << "Appearance" << "FontName" << "No Such Font"
                                                            << "Appearance" << "FontName" << "Second Font";
    // A name in another case is written as the font list has it.
    QTest::newRow("font in another case: as listed") << "Appearance" << "FontName" << "second FONT" << "Appearance"
                                                     << "FontName" << "Second Font";
    // A size that is not in the size list is kept rather than replaced.
    QTest::newRow("size beyond the list kept") << "Appearance" << "FontSize" << "48" << "Appearance" << "FontSize"
                                               << "48";
    QTest::newRow("font kept") << "Appearance" << "FontName" << "Second Font" << "Appearance" << "FontName"
                               << "Second Font";
    QTest::newRow("size kept") << "Appearance" << "FontSize" << "14" << "Appearance" << "FontSize" << "14";
    // Colours are kept in their stored text form.
    QTest::newRow("colour kept") << "Appearance" << "BackGround" << "$00FF8000" << "Appearance" << "BackGround"
                                 << "$00FF8000";
    QTest::newRow("directory kept") << "Directories" << "Graphics" << "/srv/pictures" << "Directories" << "Graphics"
                                    << "/srv/pictures";
    QTest::newRow("sound kept") << "Sounds" << "CloseDoc" << "/srv/close.wav" << "Sounds" << "CloseDoc"
                                << "/srv/close.wav";
    QTest::newRow("CSS editor kept") << "External Applications" << "CSSEditor" << "/opt/css edit/bin/css"
                                     << "External Applications" << "CSSEditor" << "/opt/css edit/bin/css";
    QTest::newRow("terminal kept") << "External Applications" << "Terminal" << "/usr/bin/xterm"
                                   << "External Applications" << "Terminal" << "/usr/bin/xterm";
    QTest::newRow("update server kept") << "Internet" << "UpdateServer" << "http://10.0.0.7:8080" << "Internet"
                                        << "UpdateServer" << "http://10.0.0.7:8080";
    QTest::newRow("time limit kept") << "Internet" << "TimeLimit" << "5" << "Internet" << "TimeLimit" << "5";
    QTest::newRow("link kept") << "Internet Links" << "Yahoo" << "https://search.example/" << "Internet Links"
                               << "Yahoo" << "https://search.example/";
}

void TestConfigure::storedValuesShownAndWritten()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, checkSection);
    QFETCH(QString, checkName);
    QFETCH(QString, written);
    // Written before the dialog is built, because the dialog reads the settings when it is
    // constructed.
    setConfig(section, name, stored);
    TConfigureScr dialog(nullptr, sources());
    dialog.OKBtnClick();
    QCOMPARE(config(checkSection, checkName), written);
}

// Each row stores text that is not a usable number. The dialog warns once and shows the default,
// and OK writes that default.
void TestConfigure::numberThatIsNotANumber_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written"); // by OK: the default the dialog showed
    QTest::newRow("tab size") << "Editor" << "Tab Size" << "x" << "3";
    QTest::newRow("margin column") << "Editor" << "WordWrap Line Col" << "abc" << "80";
    QTest::newRow("recent entries") << "" << "RUFEntries" << "nine" << "9";
    QTest::newRow("font size") << "Appearance" << "FontSize" << "ten" << "10";
    // 0 is a number but lies below the smallest size, so the default 10 is used.
    QTest::newRow("font size below 1") << "Appearance" << "FontSize" << "0" << "10";
    // The gutter width's default is an empty text.
    QTest::newRow("gutter width") << "Editor" << "Gutter Width" << "wide" << "";
    QTest::newRow("auto-save minutes") << "Saving\\AutoSave" << "AutoSave Timer" << "1.5" << "10";
    QTest::newRow("time limit") << "Internet" << "TimeLimit" << "soon" << "60";
    // 0 seconds is refused just like a non-number.
    QTest::newRow("time limit of nothing") << "Internet" << "TimeLimit" << "0" << "60";
    // These two rows go out of range on each side, below zero and past the largest allowed.
    QTest::newRow("negative size limit") << "Internet" << "SizeLimit" << "-5" << "256";
    QTest::newRow("size limit beyond the largest") << "Internet" << "SizeLimit" << "99999999" << "256";
}

void TestConfigure::numberThatIsNotANumber()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    setConfig(section, name, stored);
    // Auto-save is on for every row, so the minutes value is read with its box ticked.
    setConfig("Saving\\AutoSave", "AutoSave", "True");
    {
        // The dialog opens on the default, so the user can repair the value.
        TConfigureScr dialog(nullptr, sources());
        // Exactly one warning, naming the value in quotes, the current user's hive path and the
        // stored text in quotes.
        const QStringList messages = env->prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QLatin1Char('"') + name + QLatin1Char('"'))
                     && messages[0].contains(Registry::instance().hivePath(RegistryRoot::CurrentUser))
                     && messages[0].contains(QLatin1Char('"') + stored + QLatin1Char('"')),
                 qPrintable(messages[0]));
        QCOMPARE(env->prompts.asked[0].kind, platform::Prompts::Kind::Warning);
        dialog.OKBtnClick();
    }
    QCOMPARE(config(section, name), written);
    // Once repaired nothing more is said.
    TConfigureScr again(nullptr, sources());
    // The default written by OK is read without complaint, so the prompt count stays at the one
    // warning.
    QCOMPARE(env->prompts.messages().size(), 1);
}

void TestConfigure::enablingRules()
{
    // The dialog is built without being shown, and isEnabled() still follows each box.
    TConfigureScr dialog(nullptr, sources());
    struct Rule { QCheckBox* box; QList<QWidget*> follow; };
    const Rule rules[] = {
        {dialog.AutoSaveCheck, {dialog.AutoSaveMinutes}},
        {dialog.RufCheck, {dialog.RufEntries, dialog.RufEntriesLabel}},
        {dialog.WordWrapLineCheck, {dialog.LinePosition, dialog.LinePositionLabel}},
        {dialog.ShowGutterCheck, {dialog.GutterWidth, dialog.GutterWidthLabel}},
    };
    for (const Rule& rule : rules) {
        // Each box is turned off and then on, and every widget in its list must follow. A wrong
        // dependency fails with the box's object name.
        for (bool on : {false, true}) {
            rule.box->setChecked(on);
            for (QWidget* w : rule.follow)
                QVERIFY2(w->isEnabled() == on, qPrintable(rule.box->objectName()));
        }
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration"));
    QStringList captions;
    // The page captions, in order.
    for (int i = 0; i < dialog.PageControl1->count(); ++i)
        captions << dialog.PageControl1->tabText(i);
    QCOMPARE(captions, (QStringList{"General", "Editor", "Browsers", "Directories", "Sounds", "Appearance",
                                    "Spell Checker", "File Filters", "Auto Correct", "Printing", "Programs",
                                    "Internet"}));
}

void TestConfigure::browserListRewritten()
{
    // Raw values are written straight into the Browsers section: a row, a "Default" value, the
    // internal browser's row and the preview's DefaultBrowser choice.
    const QString key = ConfigurationKey + QStringLiteral("\\Browsers");
    Registry& r = Registry::instance();
    r.writeValue(RegistryRoot::CurrentUser, key, "/usr/bin/firefox", "Firefox");
    r.writeValue(RegistryRoot::CurrentUser, key, "Default", "/usr/bin/firefox");
    r.writeValue(RegistryRoot::CurrentUser, key, "Microsoft Internet Explorer", "Internal Browser");
    r.writeValue(RegistryRoot::CurrentUser, key, "DefaultBrowser", "/usr/bin/firefox");

    TConfigureScr dialog(nullptr, sources());
    // "Default" and "DefaultBrowser" are not rows. Each row is a value name and its data.
    QCOMPARE(rows(dialog.BrowserList),
             (QStringList{"/usr/bin/firefox|Firefox", "Microsoft Internet Explorer|Internal Browser"}));
    // With nothing selected, the edit button and the default box are disabled.
    QVERIFY(!dialog.BrowserEdit->isEnabled());
    QVERIFY(!dialog.DefaultBrowserCheck->isEnabled());

    dialog.BrowserList->setCurrentItem(dialog.BrowserList->topLevelItem(0));
    QVERIFY(dialog.BrowserEdit->isEnabled());
    QVERIFY(dialog.DefaultBrowserCheck->isEnabled());
    // This row's location equals the stored DefaultBrowser, so the box is ticked.
    QVERIFY(dialog.DefaultBrowserCheck->isChecked());
    dialog.BrowserList->setCurrentItem(dialog.BrowserList->topLevelItem(1));
    QVERIFY(!dialog.DefaultBrowserCheck->isChecked());

    // Deleting asks with the row's description; No keeps it.
    env->prompts.answer(platform::Prompts::No);
    // The answer was queued before the click that asks the question.
    dialog.BrowserDeleteClick();
    // The question names the row's description, not its location.
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Are you sure you want to remove Internal Browser?"));
    QCOMPARE(dialog.BrowserList->topLevelItemCount(), 2);

    // Row 0 is deleted twice, with Yes queued each time, which empties the list.
    for (int i = 0; i < 2; ++i) {
        dialog.BrowserList->setCurrentItem(dialog.BrowserList->topLevelItem(0));
        env->prompts.answer(platform::Prompts::Yes);
        dialog.BrowserDeleteClick();
    }
    QCOMPARE(dialog.BrowserList->topLevelItemCount(), 0);
    QVERIFY(!dialog.BrowserEdit->isEnabled());
    // With no rows, the delete, edit and default controls are all disabled.
    QVERIFY(!dialog.BrowserDelete->isEnabled());
    QVERIFY(!dialog.DefaultBrowserCheck->isEnabled());

    dialog.OKBtnClick();
    // Only the default is left; the preview tab's browser (not a row) is kept.
    QCOMPARE(valueNames("Browsers"), (QStringList{"Default", "DefaultBrowser"}));
    // DefaultBrowser keeps the location of the removed row.
    QCOMPARE(config("Browsers", "DefaultBrowser"), QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(config("Browsers", "Default"), QStringLiteral("/usr/bin/firefox"));
}

void TestConfigure::browserAddEditAndDefault()
{
    // whenShown() is armed before each click, because the click opens TAddBrowser modally and
    // returns only when it closes.
    TConfigureScr dialog(nullptr, sources());
    // An empty description adds nothing.
    whenShown<TAddBrowser>([](TAddBrowser* d) {
        d->LocationEdit->setText("/usr/bin/nothing");
        d->OKBtn->click();
    });
    // This first dialog gave a location but no description.
    dialog.BrowserAddClick();
    QCOMPARE(dialog.BrowserList->topLevelItemCount(), 0);
    QVERIFY(!dialog.DefaultBrowserCheck->isEnabled());

    whenShown<TAddBrowser>([](TAddBrowser* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Add Web Browser"));
        d->DescriptionEdit->setText("My Browser");
        d->LocationEdit->setText("/opt/browser/run");
        d->OKBtn->click();
    });
    dialog.BrowserAddClick();
    QCOMPARE(rows(dialog.BrowserList), QStringList{"/opt/browser/run|My Browser"});
    QVERIFY(dialog.DefaultBrowserCheck->isEnabled());

    dialog.BrowserList->setCurrentItem(dialog.BrowserList->topLevelItem(0));
    QVERIFY(!dialog.DefaultBrowserCheck->isChecked());
    // Ticking the box makes the selected row's location the default.
    dialog.DefaultBrowserCheck->click();
    QCOMPARE(dialog.defaultBrowser(), QStringLiteral("/opt/browser/run"));

    whenShown<TAddBrowser>([](TAddBrowser* d) {
        QCOMPARE(d->DescriptionEdit->text(), QStringLiteral("My Browser"));
        QCOMPARE(d->LocationEdit->text(), QStringLiteral("/opt/browser/run"));
        d->DescriptionEdit->setText("Renamed");
        d->LocationEdit->setText("/opt/browser/run2");
        d->OKBtn->click();
    });
    // Edit opens TAddBrowser with the row's description and location already filled in.
    dialog.BrowserEditClick();
    QCOMPARE(rows(dialog.BrowserList), QStringList{"/opt/browser/run2|Renamed"});

    dialog.OKBtnClick();
    // The renamed row is written under its new location. The old value name is gone, and
    // DefaultBrowser follows the edit.
    QCOMPARE(config("Browsers", "/opt/browser/run2"), QStringLiteral("Renamed"));
    QCOMPARE(config("Browsers", "DefaultBrowser"), QStringLiteral("/opt/browser/run2"));
    QCOMPARE(config("Browsers", "/opt/browser/run"), Missing);
}

void TestConfigure::browserSearch()
{
    Registry::instance().writeValue(RegistryRoot::CurrentUser, ConfigurationKey + QStringLiteral("\\Browsers"),
                                    "/usr/bin/firefox", "Firefox");
    TConfigureScr dialog(nullptr, sources());
    const QString internal = QStringLiteral("Microsoft Internet Explorer|Internal Browser");

    // Cancel on the clear question leaves the list as it was.
    env->prompts.answer(platform::Prompts::Cancel);
    dialog.BrowserSearchClick();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Do you want to clear the current browser list?"));
    QCOMPARE(rows(dialog.BrowserList), QStringList{"/usr/bin/firefox|Firefox"});

    // Without clearing, the internal browser's row comes again each time.
    env->prompts.answer(platform::Prompts::No);
    // No keeps the existing rows and appends the internal browser's row again on each search, so
    // two searches give two copies.
    dialog.BrowserSearchClick();
    env->prompts.answer(platform::Prompts::No);
    dialog.BrowserSearchClick();
    QStringList list = rows(dialog.BrowserList);
    QCOMPARE(list.first(), QStringLiteral("/usr/bin/firefox|Firefox"));
    QCOMPARE(list.count(internal), 2);

    // Yes clears the list first, leaving the internal row first and only once, with the stored row
    // gone.
    env->prompts.answer(platform::Prompts::Yes);
    dialog.BrowserSearchClick();
    list = rows(dialog.BrowserList);
    QCOMPARE(list.first(), internal);
    QCOMPARE(list.count(internal), 1);
    QVERIFY(!list.contains(QStringLiteral("/usr/bin/firefox|Firefox")));
}

void TestConfigure::spellPageRoundTrip()
{
    // The dictionaries of this machine (hunspell-en-us and hunspell-en-gb are
    // among the project's packages); the checks follow the spell checker's set-up.
    auto form = started();
    // Returns nullptr when the entry is absent, since QList::value(0) on an empty list gives a
    // null pointer.
    const auto item = [](TConfigureScr& dialog, const QString& name) -> QListWidgetItem* {
        const auto found = dialog.DictionaryList->findItems(name, Qt::MatchExactly);
        return found.value(0);
    };
    {
        // Uses the real sources and the parent form. The inner block destroys the dialog before
        // the stored values are read.
        TConfigureScr dialog(form.get(), configureSources());
        QVERIFY(item(dialog, "American"));
        QVERIFY(item(dialog, "British"));
        item(dialog, "American")->setCheckState(Qt::Unchecked);
        item(dialog, "British")->setCheckState(Qt::Checked);
        dialog.OKBtnClick();
    }
    QCOMPARE(config("Spell", "American"), QStringLiteral("False"));
    QCOMPARE(config("Spell", "British"), QStringLiteral("True"));
    // A new dialog reads the stored checks back.
    TConfigureScr again(form.get(), configureSources());
    QCOMPARE(item(again, "British")->checkState(), Qt::Checked);
    QCOMPARE(item(again, "American")->checkState(), Qt::Unchecked);
}

// One character per language, in order: 1 when its dictionary file is a whole entry of the main
// list, compared without regard to case. "xssceam.tlx" contains "ssceam.tlx" but is not that
// entry, so it gives 000.
void TestConfigure::spellEntriesChecked_data()
{
    QTest::addColumn<QString>("mainList");
    QTest::addColumn<QString>("checked");
    QTest::newRow("american") << "html.tlx,ssceam.tlx,ssceam2.clx" << "100";
    QTest::newRow("british and french in capitals") << "HTML.TLX,SSCEBR.TLX,SSCEFR.TLX" << "011";
    QTest::newRow("only the markup list") << "html.tlx" << "000";
    QTest::newRow("a name inside another is no match") << "xssceam.tlx" << "000";
}

void TestConfigure::spellEntriesChecked()
{
    QFETCH(QString, mainList);
    QFETCH(QString, checked);
    // Called without a dialog, with three languages and their files in matching order.
    const SpellPage page = loadSpellPage({"American", "British", "French"}, {"SSCEAM.TLX", "SSCEBR.TLX", "SSCEFR.TLX"},
                                         mainList);
    QString got;
    for (const SpellEntry& e : page.entries)
        got += e.checked ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, checked);
    // value(2) reads the third entry. A list shorter than 3 would give an empty name here.
    QCOMPARE(page.entries.value(2).name, QStringLiteral("French"));
}

void TestConfigure::fileTypeAdded()
{
    // The patterns are stored from index 0, unlike the recent lists, which are stored from 1.
    WriteSettingList(ConfigurationKey, QStringLiteral("FileTypes"), 0, {"*.html", "*.htm"});
    setConfig("FileTypes", "DefaultBak", ".old");
    TConfigureScr dialog(nullptr, sources());
    // With no row selected, the edit button is disabled.
    QVERIFY(!dialog.FileTypeEdit->isEnabled());

    whenShown<TFileTypeInfo>([](TFileTypeInfo* d) {
        QCOMPARE(d->FileTypeEdit->text(), QString());
        d->FileTypeEdit->setText(".txt");
        d->OkBtn->click();
    });
    dialog.FileTypeAddClick();
    // ".txt" is listed as "txt", without the dot, and appended to the default type choices as
    // ".txt".
    QCOMPARE(dialog.FileTypesList->item(2)->text(), QStringLiteral("txt"));
    QCOMPARE(dialog.DefaultDocType->itemText(dialog.DefaultDocType->count() - 1), QStringLiteral(".txt"));

    dialog.FileTypesList->setCurrentRow(0);
    QVERIFY(dialog.FileTypeEdit->isEnabled());
    whenShown<TFileTypeInfo>([](TFileTypeInfo* d) {
        QCOMPARE(d->FileTypeEdit->text(), QStringLiteral("*.html"));
        d->FileTypeEdit->setText(".shtml");
        d->OkBtn->click();
    });
    dialog.FileTypeEditClick();
    // The edited "*.html" is now listed as "shtml".
    QCOMPARE(dialog.FileTypesList->item(0)->text(), QStringLiteral("shtml"));

    // Row 1 holds "*.htm", and it is the row deleted here.
    dialog.FileTypesList->setCurrentRow(1);
    env->prompts.answer(platform::Prompts::Yes);
    dialog.FileTypeDeleteClick();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Are you sure you want to delete this file type?"));

    dialog.OKBtnClick();
    // DefaultDoc stays ".html" although no pattern names it any more, and DefaultBak keeps its
    // stored ".old".
    QCOMPARE(ReadSettingList(ConfigurationKey, QStringLiteral("FileTypes"), 0), (QStringList{"shtml", "txt"}));
    QCOMPARE(config("FileTypes", "DefaultDoc"), QStringLiteral(".html"));
    QCOMPARE(config("FileTypes", "DefaultBak"), QStringLiteral(".old"));
}

void TestConfigure::storedDefaultDocumentTypeKept()
{
    // The stored default is not one of the patterns; OK must not reset it.
    WriteSettingList(ConfigurationKey, QStringLiteral("FileTypes"), 0, {"*.html", "*.htm"});
    setConfig("FileTypes", "DefaultDoc", ".htm");
    TConfigureScr dialog(nullptr, sources());
    // The stored ".htm" is shown even though the choices are built from patterns written in
    // another form.
    QCOMPARE(dialog.DefaultDocType->currentText(), QStringLiteral(".htm"));
    dialog.OKBtnClick();
    QCOMPARE(config("FileTypes", "DefaultDoc"), QStringLiteral(".htm"));
    // The untouched patterns are written back unchanged, with their "*." intact.
    QCOMPARE(ReadSettingList(ConfigurationKey, QStringLiteral("FileTypes"), 0), (QStringList{"*.html", "*.htm"}));
}

void TestConfigure::autoCorrectBlankWordNotWritten()
{
    TConfigureScr dialog(nullptr, sources());
    // A word made only of spaces counts as blank, so its row is skipped even though it has a
    // replacement.
    dialog.AutoCorrectGrid->setItem(0, 0, new QTableWidgetItem("   "));
    dialog.AutoCorrectGrid->setItem(0, 1, new QTableWidgetItem("lost"));
    // Rows 1 and 2 stay empty, and row 3 is still written.
    dialog.AutoCorrectGrid->setItem(3, 0, new QTableWidgetItem("teh"));
    dialog.AutoCorrectGrid->setItem(3, 1, new QTableWidgetItem("the"));
    dialog.OKBtnClick();
    QCOMPARE(valueNames("AutoCorrect"), QStringList{"teh"});
    QCOMPARE(config("AutoCorrect", "teh"), QStringLiteral("the"));
}

void TestConfigure::autoCorrectAddReplaceDelete()
{
    setConfig("AutoCorrect", "c:\\web", "http://example.org");
    TConfigureScr dialog(nullptr, sources());
    // The stored entry sits in row 0 and is selected at the start, so the button reads Replace.
    // Add stays off while both edits are empty.
    QCOMPARE(dialog.AutoCorrectAdd->text(), QStringLiteral("&Replace"));
    QVERIFY(dialog.AutoCorrectDelete->isEnabled());
    QVERIFY(!dialog.AutoCorrectAdd->isEnabled());

    // A blank row selected: "Add" fills the first blank row.
    dialog.AutoCorrectGrid->setCurrentCell(5, 0);
    // With a blank row selected, the button reads Add and delete is off.
    QCOMPARE(dialog.AutoCorrectAdd->text(), QStringLiteral("&Add"));
    QVERIFY(!dialog.AutoCorrectDelete->isEnabled());
    dialog.ReplaceEdit->setText("recieve");
    // The button enables only once both edits hold text.
    QVERIFY(!dialog.AutoCorrectAdd->isEnabled());
    dialog.WithEdit->setText("receive");
    QVERIFY(dialog.AutoCorrectAdd->isEnabled());
    // The entry goes into row 1, the first blank row, not the selected row 5.
    dialog.AutoCorrectAddClick();
    QCOMPARE(dialog.AutoCorrectGrid->item(1, 0)->text(), QStringLiteral("recieve"));
    QCOMPARE(dialog.AutoCorrectGrid->item(1, 1)->text(), QStringLiteral("receive"));

    // "Replace" writes into the selected row.
    dialog.AutoCorrectGrid->setCurrentCell(0, 1);
    QCOMPARE(dialog.AutoCorrectAdd->text(), QStringLiteral("&Replace"));
    dialog.ReplaceEdit->setText("c:\\site");
    dialog.WithEdit->setText("http://example.net");
    dialog.AutoCorrectAddClick();
    QCOMPARE(dialog.AutoCorrectGrid->item(0, 0)->text(), QStringLiteral("c:\\site"));

    // Row 1 is deleted after a Yes, leaving only the replaced row 0.
    dialog.AutoCorrectGrid->setCurrentCell(1, 0);
    env->prompts.answer(platform::Prompts::Yes);
    dialog.AutoCorrectDeleteClick();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Are you want to delete this item?"));

    dialog.OKBtnClick();
    // The old word "c:\web" is gone, and only the new word in row 0 is stored.
    QCOMPARE(valueNames("AutoCorrect"), QStringList{"c:\\site"});
    QCOMPARE(config("AutoCorrect", "c:\\site"), QStringLiteral("http://example.net"));
}

void TestConfigure::autoCorrectMoreWordsThanRows()
{
    const QString key = ConfigurationKey + QStringLiteral("\\AutoCorrect");
    // 105 entries, more than the grid has rows, and all of them must survive an OK.
    for (int i = 0; i < 105; ++i)
        Registry::instance().writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("w%1").arg(i), "x");
    TConfigureScr dialog(nullptr, sources());
    dialog.OKBtnClick();
    QCOMPARE(valueNames("AutoCorrect").size(), 105);
    QCOMPARE(config("AutoCorrect", "w104"), QStringLiteral("x"));
}

void TestConfigure::appearanceSample()
{
    TConfigureScr dialog(nullptr, sources());
    QCOMPARE(dialog.Sample->Lines().count(), 8);
    QCOMPARE(dialog.Sample->Lines().at(5), QStringLiteral("       <B>Enjoy using Tavrel Edit!</B>"));

    dialog.BoldCheck->setChecked(true);
    QVERIFY(dialog.Sample->bold());
    // The queued colour is the answer the colour chooser gives.
    env->prompts.answer(QColor(0x12, 0x34, 0x56));
    dialog.TextColourBtn->click();
    QCOMPARE(dialog.Sample->textColour(), QColor(0x12, 0x34, 0x56));
    dialog.BackgroundColourBtn->click(); // no answer: cancelled, no change
    QCOMPARE(dialog.Sample->backgroundColour(), QColor(Qt::white));

    dialog.SizeList->setCurrentText("16");
    // A size change is taken when the field's editing finishes.
    Q_EMIT dialog.SizeList->lineEdit()->editingFinished();
    QCOMPARE(dialog.Sample->fontSize(), 16);
    // An empty size is refused with a message, and the sample keeps 16.
    dialog.SizeList->setCurrentText(QString());
    Q_EMIT dialog.SizeList->lineEdit()->editingFinished();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Please enter a number!"));
    QCOMPARE(dialog.Sample->fontSize(), 16);

    dialog.OKBtnClick();
    // The colour is stored as $00 followed by blue, green and red in hex, so QColor(0x12, 0x34,
    // 0x56) gives "$00563412".
    QCOMPARE(config("Appearance", "ForeGround"), QStringLiteral("$00563412"));
    QCOMPARE(config("Appearance", "Bold"), QStringLiteral("True"));
}

void TestConfigure::appearanceAppliedToOpenDocuments()
{
    auto form = started();
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    // The first font family of this machine, offered by replacing the fixed font list with all
    // families.
    const QString font = QFontDatabase::families().value(0);
    ConfigureSources s = sources();
    s.fonts = QFontDatabase::families();
    {
        TConfigureScr dialog(form.get(), s);
        dialog.FontList->setCurrentText(font);
        // textActivated stands for the user picking the font.
        Q_EMIT dialog.FontList->textActivated(font);
        dialog.SizeList->setCurrentText("21");
        dialog.ItalicCheck->setChecked(true);
        env->prompts.answer(QColor(0, 0, 0x80));
        dialog.BackgroundColourBtn->click();
        dialog.OKBtnClick();
    }
    // Both tabs made above take every change on OK, while bold stays off.
    for (int i = 0; i < 2; ++i) {
        platform::TSyntaxMemo* memo = form->documentAt(i)->editor();
        QCOMPARE(memo->fontName(), font);
        QCOMPARE(memo->fontSize(), 21);
        QVERIFY(memo->italic());
        QVERIFY(!memo->bold());
        QCOMPARE(memo->backgroundColour(), QColor(0, 0, 0x80));
    }
}

void TestConfigure::appearanceNotAppliedOnCancel()
{
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->documentAt(0)->editor();
    const QString fontBefore = memo->fontName();
    {
        TConfigureScr dialog(form.get(), sources());
        dialog.SizeList->setCurrentText("25");
        dialog.UnderlineCheck->setChecked(true);
        // Cancel must throw away both the sample changes and the settings.
        dialog.CancelBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // 10 is the default size, and FontSize was never written.
    QCOMPARE(memo->fontSize(), 10);
    QVERIFY(!memo->underline());
    QCOMPARE(memo->fontName(), fontBefore);
    QCOMPARE(config("Appearance", "FontSize"), Missing);
}

void TestConfigure::editorSwitchesActOnDocuments()
{
    // Stored before the start, so the first document takes a tab size of 5.
    setConfig("Editor", "Tab Size", "5");
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->documentAt(0)->editor();
    QCOMPARE(memo->tabWidth(), 5);
    QVERIFY(memo->syntaxColouring());
    QsciLexer* lexer = memo->editor()->lexer();
    // With colouring on, the lexer's tag colour differs from plain text. Once colouring is
    // switched off, the two are equal.
    QVERIFY(lexer->color(QsciLexerHTML::Tag) != memo->textColour());
    {
        TConfigureScr dialog(form.get(), sources());
        dialog.TabSize->setValue(8);
        dialog.SyntaxCheck->setChecked(false);
        dialog.DragDropCheck->setChecked(false);
        dialog.OKBtnClick();
    }
    QCOMPARE(memo->tabWidth(), 8);
    QVERIFY(!memo->syntaxColouring());
    QCOMPARE(lexer->color(QsciLexerHTML::Tag), memo->textColour());
    QVERIFY(!memo->dragDropEditing());
    // Turning drag and drop off also stops the editor's viewport from accepting drops.
    QVERIFY(!memo->editor()->viewport()->acceptDrops());

    // A new document reads the same switches.
    form->CreateNewTab(true);
    platform::TSyntaxMemo* fresh = form->activeEditor();
    QCOMPARE(fresh->tabWidth(), 8);
    QVERIFY(!fresh->syntaxColouring());
    QVERIFY(!fresh->dragDropEditing());
}

void TestConfigure::openLastDocument()
{
    // The file becomes the first recent entry, stored from index 1.
    const QString last = env->writeFile(QStringLiteral("pages/last.html"), "<P>last</P>\n");
    WriteSettingList(ConfigurationKey, QStringLiteral("RecentFiles"), 1, {last});
    setConfig("Startup", "Tabs", "NewDoc");
    // Runs one change in a fresh dialog and presses OK.
    const auto confirm = [](const std::function<void(TConfigureScr&)>& change) {
        TConfigureScr dialog(nullptr, sources());
        change(dialog);
        dialog.OKBtnClick();
    };
    for (int run = 0; run < 2; ++run) {
        // Missing, then stored "True" by an OK that changed nothing: the start stays as it was.
        auto form = started();
        QCOMPARE(form->PageControl1->count(), 1);
        QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("Untitled 1"));
        // Closed before the dialog is confirmed, so the next start reads the new settings.
        form->close();
        confirm([](TConfigureScr&) {});
        QCOMPARE(config("", "Open Last Doc"), QStringLiteral("True"));
    }
    // The user switches it off and on again.
    confirm([](TConfigureScr& d) { d.OpenLastDocCheck->setChecked(false); });
    // The second dialog shows the box off, as stored, and then ticks it again.
    confirm([](TConfigureScr& d) {
        QVERIFY(!d.OpenLastDocCheck->isChecked());
        d.OpenLastDocCheck->setChecked(true);
    });
    auto form = started();
    QCOMPARE(form->PageControl1->count(), 1);
    // This start opens the last file, and its caption is the full path.
    QCOMPARE(form->PageControl1->tabText(0), last);
    QCOMPARE(form->activeEditor()->Lines().at(0), QStringLiteral("<P>last</P>"));
}

void TestConfigure::switchesActOnTheWindow()
{
    // WinStartup is off, so the box starts unticked.
    setConfig("", "WinStartup", "False");
    auto form = started();
    // SaveDirsEnabled is on from the defaults.
    QVERIFY(form->SaveDirsEnabled);
    {
        TConfigureScr dialog(form.get(), sources());
        QVERIFY(!dialog.WinStartupCheck->isChecked());
        dialog.SaveDirsCheck->setChecked(false);
        dialog.AutoSaveCheck->setChecked(true);
        dialog.AutoSaveMinutes->setValue(5);
        dialog.SysTrayCheck->setChecked(true);
        dialog.WinStartupCheck->setChecked(true);
        dialog.OKBtnClick();
    }
    QVERIFY(!form->SaveDirsEnabled);
    QVERIFY(form->AutoSaveCounter->isActive());
    // 5 minutes on the timer is 5 × 60000 = 300000 ms.
    QCOMPARE(form->AutoSaveCounter->interval(), 5 * 60000);
    QVERIFY(form->TrayIcon->isActive());
    // Ticking the start-up box writes a desktop entry into the autostart file.
    const QByteArray entry = readFile(autostartFile());
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("\nExec="));

    {
        TConfigureScr dialog(form.get(), sources());
        // The second dialog shows what the first one stored.
        QVERIFY(dialog.AutoSaveCheck->isChecked());
        QCOMPARE(dialog.AutoSaveMinutes->value(), 5);
        dialog.AutoSaveCheck->setChecked(false);
        dialog.SysTrayCheck->setChecked(false);
        dialog.WinStartupCheck->setChecked(false);
        dialog.OKBtnClick();
    }
    QVERIFY(!form->AutoSaveCounter->isActive());
    QVERIFY(!form->TrayIcon->isActive());
    // Unticking the box removes the autostart file.
    QVERIFY(!QFileInfo::exists(autostartFile()));
}

void TestConfigure::okWithoutChangesKeepsTheLook()
{
    // A user's own login entry, with the box stored off: an OK that changes
    // nothing leaves it alone.
    setConfig("", "WinStartup", "False");
    // The user's own autostart file, written before the form starts.
    const QByteArray own = "[Desktop Entry]\nType=Application\nExec=my-own-start\n";
    // The directory may not exist yet in the test environment.
    QDir().mkpath(QFileInfo(autostartFile()).absolutePath());
    {
        QFile f(autostartFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(own);
    }
    auto form = started();
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    const QString font = memo->fontName();
    const int size = memo->fontSize();
    QVERIFY(!font.isEmpty());
    {
        // Real sources are used, so the editor's font is in the font list.
        TConfigureScr dialog(form.get(), configureSources());
        QCOMPARE(dialog.FontList->currentText(), font);
        QCOMPARE(dialog.SizeList->currentText(), QString::number(size));
        dialog.OKBtnClick();
    }
    QCOMPARE(memo->fontName(), font);
    QCOMPARE(memo->fontSize(), size);
    QCOMPARE(config("Appearance", "FontName"), font);
    // The file is the same byte for byte, because an untouched box that was stored off leaves it
    // alone.
    QCOMPARE(readFile(autostartFile()), own);
    // A new document looks like the others.
    form->CreateNewTab(true);
    QCOMPARE(form->activeEditor()->fontName(), font);
    // Nothing was asked and no warning was given.
    QVERIFY(env->prompts.messages().isEmpty());
}

void TestConfigure::pageCaptionsShowWhole_data()
{
    QTest::addColumn<int>("pointSize");
    // 0 keeps the application font as it is.
    QTest::newRow("desktop font") << 0; // as the system gives it
    QTest::newRow("small font") << 6;
    QTest::newRow("large font") << 16;
}

// Every caption shows whole when the screen has room for the tab row;
// otherwise the dialog takes the screen's width and the row scrolls.
void TestConfigure::pageCaptionsShowWhole()
{
    QFETCH(int, pointSize);
    const QFont before = QApplication::font();
    // The guard restores the application font even when a check returns early.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    if (pointSize > 0) {
        QFont font = before;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    TConfigureScr dialog(nullptr, sources());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTabBar* bar = dialog.PageControl1->tabBar();
    QCOMPARE(bar->elideMode(), Qt::ElideNone);
    if (pointSize == 0)
        QCOMPARE(dialog.height(), 369); // the design height, as long as the pages fit in it
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The bar's preferred width plus what the dialog adds around the bar gives the dialog width
    // that shows every tab.
    const int needed = bar->sizeHint().width() + dialog.width() - bar->width();
    if (needed > room) {
        // (Unless the pages themselves need more.)
        QCOMPARE(dialog.width(), qMax(room, dialog.minimumSizeHint().width()));
        QVERIFY(bar->usesScrollButtons());
        return;
    }
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
        // A tab wider than the advance of its text shows the whole caption.
        QVERIFY(tab.width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
    // When the tabs fit, the dialog is at least 468 pixels wide.
    QVERIFY(dialog.width() >= 468);
}

void TestConfigure::configureCommandOpensDialog()
{
    auto form = started();
    // The configure command must be enabled on a started form.
    QAction* command = form->commands().action(Cmd::OptConfigure);
    QVERIFY(command->isEnabled());
    // Armed before trigger(), which opens the dialog modally and returns after OK.
    whenShown<TConfigureScr>([](TConfigureScr* d) {
        d->PrintTitleCheck->setChecked(true);
        d->OKBtn->click();
    });
    command->trigger();
    QCOMPARE(config("Print", "PrintTitle"), QStringLiteral("True"));
}

// What is set on the Programs and Internet pages is what the CSS editor
// button, the terminal, the update check, the transfers and the links use.
void TestConfigure::outsideSettingsReachTheFeatures()
{
    // A name with a space in it checks that paths are kept whole.
    const QString editor = env->path(QStringLiteral("bin/css editor"));
    const QString terminal = env->path(QStringLiteral("bin/term"));
    {
        TConfigureScr dialog(nullptr, sources());
        // Shown as the features would use them when nothing is stored.
        QCOMPARE(dialog.CssEditorEdit->text(), QString());
        QCOMPARE(dialog.TerminalEdit->text(), QString());
        QCOMPARE(dialog.UpdateServerEdit->text(), updateServer());
        // The size field is in MB and the limit in bytes, so the field value is multiplied by 1024
        // × 1024.
        QCOMPARE(dialog.TimeLimit->value(), HttpLimits().seconds);
        QCOMPARE(qint64(dialog.SizeLimit->value()) * 1024 * 1024, HttpLimits().bytes);
        QCOMPARE(dialog.LinksGrid->rowCount(), int(internetLinks().size()));
        QCOMPARE(dialog.LinksGrid->item(2, 0)->text(), internetLinks().at(2).caption);
        QCOMPARE(dialog.LinksGrid->item(2, 1)->text(), internetLinks().at(2).defaultAddress);
        // The caption column cannot be edited; only the addresses can.
        QVERIFY(!(dialog.LinksGrid->item(2, 0)->flags() & Qt::ItemIsEditable));

        dialog.CssEditorEdit->setText(editor);
        dialog.TerminalEdit->setText(terminal);
        // The spaces are trimmed, because the version file address below has none and a single
        // slash before "files".
        dialog.UpdateServerEdit->setText(QStringLiteral(" http://127.0.0.1:8123/ "));
        dialog.TimeLimit->setValue(7);
        dialog.SizeLimit->setValue(3);
        dialog.LinksGrid->item(2, 1)->setText(QStringLiteral("https://files.example/"));
        dialog.OKBtnClick();
    }
    QCOMPARE(configuredCssEditor(), editor);
    QCOMPARE(terminalProgram(), terminal);
    QCOMPARE(versionFileAddress(), QStringLiteral("http://127.0.0.1:8123/files/updates/tavrel.txt"));
    const HttpLimits limits = readHttpLimits();
    QCOMPARE(limits.seconds, 7);
    // 3 MB is 3 × 1024 × 1024 = 3145728 bytes.
    QCOMPARE(limits.bytes, qint64(3) * 1024 * 1024);
    QCOMPARE(linkAddress(internetLinks().at(2)), QStringLiteral("https://files.example/"));
    // A link that was left alone keeps its default.
    QCOMPARE(linkAddress(internetLinks().at(3)), internetLinks().at(3).defaultAddress);

    // Emptied fields give the features their own defaults again.
    {
        TConfigureScr dialog(nullptr, sources());
        QCOMPARE(dialog.CssEditorEdit->text(), editor);
        dialog.CssEditorEdit->clear();
        dialog.TerminalEdit->clear();
        dialog.UpdateServerEdit->clear();
        dialog.LinksGrid->item(2, 1)->setText(QString());
        dialog.OKBtnClick();
    }
    QCOMPARE(configuredCssEditor(), QString());
    // An empty terminal falls back to x-terminal-emulator as found on the PATH.
    QCOMPARE(terminalProgram(), QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")));
    QCOMPARE(versionFileAddress(), updateServer() + QStringLiteral("/files/updates/tavrel.txt"));
    // Once emptied, the update server is the built-in one, not the local address set before.
    QVERIFY(!versionFileAddress().contains(QLatin1String("127.0.0.1")));
    QCOMPARE(linkAddress(internetLinks().at(2)), internetLinks().at(2).defaultAddress);
    QVERIFY(env->prompts.messages().isEmpty());
}

// Numbers typed past the ends of a limit field are kept to what the setting
// may hold, so the transfer never meets a value it must refuse.
void TestConfigure::limitsKeptWithinRange()
{
    {
        // A typed 0 is refused: the field keeps a number the setting may hold.
        TConfigureScr dialog(nullptr, sources());
        dialog.show();
        // Each limit field is set to 9, and its text is selected and replaced by a typed 0.
        for (QSpinBox* field : {dialog.TimeLimit, dialog.SizeLimit}) {
            field->setValue(9);
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("0"));
            // interpretText() commits the typed text. 0 is under the minimum, so the value stays
            // 9.
            field->interpretText();
            QCOMPARE(field->value(), 9);
            QVERIFY(field->minimum() >= 1);
        }
        dialog.OKBtnClick();
    }
    QCOMPARE(config("Internet", "TimeLimit"), QStringLiteral("9"));
    // 9 MB is 9437184 bytes.
    QCOMPARE(readHttpLimits().bytes, qint64(9) * 1024 * 1024);
    {
        // Past the largest, the largest the transfer accepts.
        TConfigureScr dialog(nullptr, sources());
        // QSpinBox clamps a value past its maximum, so the fields hold their largest values, and
        // the stored limits equal the settings' max.
        dialog.TimeLimit->setValue(dialog.TimeLimit->maximum() + 1000);
        dialog.SizeLimit->setValue(dialog.SizeLimit->maximum() + 1000);
        dialog.OKBtnClick();
    }
    const HttpLimits limits = readHttpLimits();
    QCOMPARE(limits.seconds, NumberSettings::HttpTimeLimit.max);
    QCOMPARE(limits.bytes, qint64(NumberSettings::HttpSizeLimit.max) * 1024 * 1024);
    // No warning is given because every stored value was valid.
    QVERIFY(env->prompts.messages().isEmpty());
}

// Each new field's label names it, and Tab walks the fields in their order on the page.
void TestConfigure::newFieldsLabelledInTabOrder()
{
    TConfigureScr dialog(nullptr, sources());
    const QList<QWidget*> fields = {dialog.CssEditorEdit, dialog.TerminalEdit, dialog.UpdateServerEdit,
                                    dialog.TimeLimit, dialog.SizeLimit, dialog.LinksGrid};
    for (QWidget* field : fields) {
        bool labelled = false;
        // A field counts as labelled when any label on the dialog has it as its buddy.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || label->buddy() == field;
        QVERIFY2(labelled, qPrintable(field->objectName()));
    }
    const auto follows = [](QWidget* from, QWidget* to) {
        // The next field, past the "..." buttons and labels between them.
        for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
            if (w == to)
                return true;
            // The line edit inside a spin box belongs to that field and is not a new one.
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue; // a number field's own text
            // Meeting any other input field before `to` means `to` does not come next.
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTableWidget*>(w))
                return false;
        }
        // The chain came back to `from`, or ended, without reaching `to`.
        return false;
    };
    QVERIFY(follows(dialog.CssEditorEdit, dialog.TerminalEdit));
    QVERIFY(follows(dialog.UpdateServerEdit, dialog.TimeLimit));
    QVERIFY(follows(dialog.TimeLimit, dialog.SizeLimit));
    QVERIFY(follows(dialog.SizeLimit, dialog.LinksGrid));
}

// QTEST_MAIN creates the QApplication and runs every private slot as a test.
QTEST_MAIN(TestConfigure)
#include "tst_configure.moc"
