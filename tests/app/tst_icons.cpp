// Pictures of the toolbar buttons and menu items, and the program's own icon.
#include "app/Commands.h"
#include "app/Icons.h"
#include "app/MainCommands.h"
#include "app/TAboutBox.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "platform/TrayIcon.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

// Where the build tree (laid out as installed) keeps the program's icon.
QString installedProgramIcon()
{
    // The path goes from the test binary's directory up one level into share/icons/hicolor, where
    // an installed build keeps the scalable program icon.
    return QCoreApplication::applicationDirPath() + "/../share/icons/hicolor/scalable/apps/tavrel-edit.svg";
}

// Whether the picture has anything drawn in it (a missing SVG engine gives nothing).
bool hasInk(const QImage& image)
{
    // Scans rows then columns and stops at the first pixel with nonzero alpha; an empty or fully
    // transparent image gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

QImage rendered(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    // Converting to ARGB32 lets images from different sources compare pixel for pixel and lets
    // qAlpha read a real alpha channel.
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Cmd is registered with the meta-type system so that QTest data columns can hold it.
Q_DECLARE_METATYPE(Cmd)

class TestIcons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh environment, so a setting written by one test, such as the menu
    // Bitmaps value, does not reach the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void editorToolbarButtons_data();
    void editorToolbarButtons();
    void disabledButtonShowsGreyPicture();
    void menuPictures_data();
    void menuPictures();
    void menuPicturesSwitch_data();
    void menuPicturesSwitch();
    void desktopThemeComesFirst();
    void programIconEverywhere();
    void desktopEntryIcon();

private:
    std::unique_ptr<TestEnvironment> env;
};

// One row per editor toolbar command with its expected tooltip; the redo row has a null hint, so
// its tooltip is not compared.
void TestIcons::editorToolbarButtons_data()
{
    QTest::addColumn<Cmd>("cmd");
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << Cmd::BtnNew << "Create a blank document";
    QTest::newRow("open") << Cmd::BtnOpen << "Open existing document";
    QTest::newRow("open from net") << Cmd::BtnOpenNet << "Open a document from the Internet";
    QTest::newRow("save") << Cmd::BtnSave << "Save the current document";
    QTest::newRow("save all") << Cmd::BtnSaveAll << "Save all open documents";
    QTest::newRow("validate") << Cmd::BtnValidate << "Validate HTML code in current document";
    QTest::newRow("undo") << Cmd::BtnUndo << "Undo the last action";
    QTest::newRow("redo") << Cmd::BtnRedo << QString();
    QTest::newRow("cut") << Cmd::BtnCut << "Cut the selected text in the current document";
    QTest::newRow("copy") << Cmd::BtnCopy << "Copy the selected text in the current document";
    QTest::newRow("paste") << Cmd::BtnPaste << "Paste the clipboard contents into the current document";
    QTest::newRow("print") << Cmd::BtnPrint << "Print the current document";
    QTest::newRow("preview") << Cmd::BtnPreview << "Preview the current document";
    QTest::newRow("spell") << Cmd::BtnSpell << "Spell check the current document";
    QTest::newRow("bare html") << Cmd::BtnBareHtml << "Add the bare HTML code to the current document";
    QTest::newRow("remove tag") << Cmd::BtnRemoveTag << "Remove the currently selected text";
    QTest::newRow("unindent") << Cmd::BtnUnindent << "Unindent the current line of text";
    QTest::newRow("word wrap") << Cmd::BtnWordWrap << "Turn the wordwrap on or off";
    QTest::newRow("indent") << Cmd::BtnIndent << "Indent the current line of text";
    QTest::newRow("exit") << Cmd::BtnExit << "Exit Tavrel Edit and return to Windows";
}

// Each command's action must sit on the EditorToolbar, carry an icon that draws something at 16
// px, and appear as an icon-only button.
void TestIcons::editorToolbarButtons()
{
    QFETCH(Cmd, cmd);
    QFETCH(QString, hint);
    TMainForm form({}, nullptr);
    auto* bar = form.findChild<QToolBar*>("EditorToolbar");
    QVERIFY(bar);
    QAction* action = form.commands().action(cmd);
    QVERIFY(bar->actions().contains(action));
    QVERIFY(!action->icon().isNull());
    QVERIFY(hasInk(rendered(action->icon(), 16)));
    // widgetForAction returns the widget the toolbar made for the action; it must be a QToolButton
    // for the style and tooltip checks.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    if (!hint.isEmpty())
        QCOMPARE(button->toolTip(), hint);
}

// Disabling the cut command must disable its toolbar button, and the icon's Disabled mode must
// still draw something while differing from the Normal rendering.
void TestIcons::disabledButtonShowsGreyPicture()
{
    TMainForm form({}, nullptr);
    QAction* cut = form.commands().action(Cmd::BtnCut);
    // The command is disabled through the command set, not on the QAction directly, so the
    // button's state has to follow that path.
    form.commands().setEnabled(Cmd::BtnCut, false);
    auto* button = qobject_cast<QToolButton*>(form.findChild<QToolBar*>("EditorToolbar")->widgetForAction(cut));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QImage normal = rendered(cut->icon(), 16);
    const QImage disabled = rendered(cut->icon(), 16, QIcon::Disabled);
    QVERIFY(hasInk(disabled));
    // A disabled rendering identical to the normal one would mean no grey version is produced.
    QVERIFY(disabled != normal);
}

// Commands expected to carry a menu picture have true; the last three rows expect no icon at all.
void TestIcons::menuPictures_data()
{
    QTest::addColumn<Cmd>("cmd");
    QTest::addColumn<bool>("picture");
    QTest::newRow("new") << Cmd::FileNew << true;
    QTest::newRow("open") << Cmd::FileOpen << true;
    QTest::newRow("open from net") << Cmd::FileOpenNet << true;
    QTest::newRow("save") << Cmd::FileSave << true;
    QTest::newRow("save as") << Cmd::FileSaveAs << true;
    QTest::newRow("print") << Cmd::FilePrint << true;
    QTest::newRow("undo") << Cmd::EditUndo << true;
    QTest::newRow("cut") << Cmd::EditCut << true;
    QTest::newRow("copy") << Cmd::EditCopy << true;
    QTest::newRow("delete") << Cmd::EditDelete << true;
    QTest::newRow("paste") << Cmd::EditPaste << true;
    QTest::newRow("find") << Cmd::EditFind << true;
    QTest::newRow("indent") << Cmd::EditIndent << true;
    QTest::newRow("unindent") << Cmd::EditUnindent << true;
    QTest::newRow("text box") << Cmd::InsTextBox << true;
    QTest::newRow("hidden field") << Cmd::InsHiddenField << true;
    QTest::newRow("password") << Cmd::InsPassword << true;
    QTest::newRow("radio button") << Cmd::InsRadioButton << true;
    QTest::newRow("check box") << Cmd::InsCheckBox << true;
    QTest::newRow("text area") << Cmd::InsTextArea << true;
    QTest::newRow("reset button") << Cmd::InsResetButton << true;
    QTest::newRow("submit button") << Cmd::InsSubmitButton << true;
    QTest::newRow("close has none") << Cmd::FileClose << false;
    QTest::newRow("select all has none") << Cmd::EditSelectAll << false;
    QTest::newRow("replace has none") << Cmd::EditReplace << false;
}

void TestIcons::menuPictures()
{
    QFETCH(Cmd, cmd);
    QFETCH(bool, picture);
    TMainForm form({}, nullptr);
    const QIcon icon = form.commands().action(cmd)->icon();
    // A null icon must match a false row and a non-null icon a true row.
    QCOMPARE(!icon.isNull(), picture);
    if (picture)
        QVERIFY(hasInk(rendered(icon, 16)));
}

// A null string means the Bitmaps value is not written at all, and that case must behave like
// "True".
void TestIcons::menuPicturesSwitch_data()
{
    QTest::addColumn<QString>("bitmaps");
    QTest::addColumn<bool>("shown");
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("on") << "True" << true;
    QTest::newRow("off") << "False" << false;
}

void TestIcons::menuPicturesSwitch()
{
    QFETCH(QString, bitmaps);
    QFETCH(bool, shown);
    // Null rows write nothing, leaving the setting missing.
    if (!bitmaps.isNull())
        WriteSetting(ConfigurationKey + "\\Customise", "Menus", SettingKind::String, bitmaps, "Bitmaps");
    TMainForm form({}, nullptr);
    // Three commands from the File, Edit and Insert menus stand for the menu pictures.
    for (Cmd cmd : {Cmd::FileNew, Cmd::EditCut, Cmd::InsTextBox})
        QCOMPARE(form.commands().action(cmd)->isIconVisibleInMenu(), shown);
    // The toolbar keeps its pictures either way.
    QVERIFY(!form.commands().action(Cmd::BtnNew)->icon().isNull());
}

// Builds a temporary icon theme holding only a red edit-cut, puts it first among the search paths
// and makes it current, then checks that pictureIcon takes edit-cut from it while still finding
// the names the theme lacks.
void TestIcons::desktopThemeComesFirst()
{
    // A desktop theme that has only a red "edit-cut".
    QTemporaryDir dir;
    const QString theme = dir.path() + "/Desktop";
    QVERIFY(QDir().mkpath(theme + "/actions/16"));
    QFile index(theme + "/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The index declares one fixed 16 px action directory and inherits hicolor, so lookups that
    // miss here can go on to the inherited theme.
    index.write("[Icon Theme]\nName=Desktop\nInherits=hicolor\nDirectories=actions/16\n\n"
                "[actions/16]\nSize=16\nContext=Actions\nType=Fixed\n");
    index.close();
    QFile cut(theme + "/actions/16/edit-cut.svg");
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
              "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/></svg>");
    cut.close();

    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    // Prepending the temporary directory puts the Desktop theme ahead of the paths already
    // searched.
    QIcon::setThemeSearchPaths(QStringList(dir.path()) + oldPaths);
    QIcon::setThemeName("Desktop");
    // All three icons are fetched while the temporary theme is current; theme name and paths are
    // restored before any check, since a failing check returns early and would otherwise leave
    // them changed.
    const QImage desktopCut = rendered(pictureIcon("edit-cut"), 16);
    const QIcon spell = pictureIcon("tools-check-spelling");
    const QIcon validate = pictureIcon("tavrel-validate");
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);

    // The centre pixel of the 16 px rendering is pure red only if edit-cut came from the temporary
    // theme.
    QCOMPARE(desktopCut.pixel(8, 8), qRgb(255, 0, 0));
    // What the desktop theme lacks comes from the installed fallback theme and
    // from the program's own pictures.
    QVERIFY(hasInk(rendered(spell, 16)));
    QVERIFY(hasInk(rendered(validate, 16)));
}

// The installed SVG must exist and be the picture shown as window icon, tray icon and about box
// picture.
void TestIcons::programIconEverywhere()
{
    QVERIFY(QFileInfo::exists(installedProgramIcon()));
    const QImage expected = rendered(QIcon(installedProgramIcon()), 48);
    QVERIFY(hasInk(expected));

    TMainForm form({}, nullptr);
    // Window and tray icons rendered at 48 px must equal the installed file rendered at 48 px,
    // pixel for pixel.
    QCOMPARE(rendered(form.windowIcon(), 48), expected);
    QCOMPARE(rendered(form.TrayIcon->icon(), 48), expected);

    TAboutBox about;
    auto* picture = about.findChild<QLabel*>("ProgramIcon");
    QVERIFY(picture);
    // The about box's label pixmap is compared with a 64 px rendering of the same file.
    const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, rendered(QIcon(installedProgramIcon()), 64));

    // Installed in hicolor, a theme lookup through the program's share/icons
    // (with the system's hicolor index beside it) finds it too; the program
    // itself reads the file, not the theme.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    // Prepends the build tree's share/icons so its hicolor directory is searched before the
    // system's.
    QIcon::setThemeSearchPaths(QStringList(QCoreApplication::applicationDirPath() + "/../share/icons") + oldPaths);
    QIcon::setThemeName("hicolor");
    const QImage themed = rendered(QIcon::fromTheme("tavrel-edit"), 48);
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
    QCOMPARE(themed, expected);
}

// RegisterEditVerb is expected to write a desktop entry in the environment's data directory whose
// Icon= line names the installed program icon.
void TestIcons::desktopEntryIcon()
{
    RegisterEditVerb();
    QFile file(env->path("data/applications/tavrel-edit.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString icon;
    // The last Icon= line wins; if there is none, icon stays empty.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Icon="))
            icon = QString::fromUtf8(line.mid(5));
    // Both sides go through canonicalFilePath so different spellings of the same file compare
    // equal; a missing file gives an empty path.
    QCOMPARE(QFileInfo(icon).canonicalFilePath(), QFileInfo(installedProgramIcon()).canonicalFilePath());
    // Without this, two empty canonical paths would pass the comparison above.
    QVERIFY(!QFileInfo(icon).canonicalFilePath().isEmpty());
}

// A custom main instead of QTEST_MAIN, so the tests run under TApplication rather than a plain
// application object.
int main(int argc, char** argv)
{
    // The application object sets up the icon themes, as the program does.
    TApplication app(argc, argv);
    TestIcons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icons.moc"
