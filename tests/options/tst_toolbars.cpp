// The toolbars' switches and positions, and the Customise dialog.
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/TCriticalError.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "editing/BarePage.h"
#include "options/Options.h"
#include "options/TCustomTavrel.h"
#include "options/ToolbarPositions.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <QtTest>
#include <QStyle>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Returned by recordValue for a value the registry does not hold, so a test can tell an absent
// value from any stored text.
const QString Missing = QStringLiteral("<missing>");

// Reads one value of a toolbar's record from the current user's subkey ToolbarsKey\toolbar, the
// same place setRecordValue writes and the editor loads at start.
QString recordValue(const QString& toolbar, const QString& name)
{
    return Registry::instance()
        .readValue(RegistryRoot::CurrentUser, ToolbarsKey + QLatin1Char('\\') + toolbar, name)
        .value_or(Missing);
}

// Writes one value of a toolbar's record, so a test can hand-write a record before the editor
// starts and reads it.
void setRecordValue(const QString& toolbar, const QString& name, const QString& value)
{
    Registry::instance().writeValue(RegistryRoot::CurrentUser, ToolbarsKey + QLatin1Char('\\') + toolbar, name, value);
}

// The user's own copy of the bare page in the user data folder; the Customise dialog shows it when
// it exists and writes it on OK.
QString userBarePage()
{
    return platform::paths::userDataDir() + QStringLiteral("/barehtml.html");
}

// Replaces the user's bare page with exactly these bytes; QVERIFY and QCOMPARE return from this
// helper only, so the calling test goes on after a failure here.
void writeUserBarePage(const QByteArray& content)
{
    QFile file(userBarePage());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// init builds a new TestEnvironment before every test and cleanup destroys it after; tests read
// the prompts and beeps it records through env.
class TestToolbars : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void switchesKeepBothItems();
    void recordsWrittenAtShutdown();
    void floatedToolbarComesBack();
    void handWrittenRecordPlacesToolbar_data();
    void handWrittenRecordPlacesToolbar();
    void toolbarWithoutNameCannotBeSaved();
    void recordWithBadNumberPassedOver();

    void customiseShowsSkeleton();
    void customiseOkRewritesBarePage();
    void customiseWriteError();
    void customiseCancelWritesNothing();
    void menuPicturesSwitch();

private:
    std::unique_ptr<TMainForm> started();
    std::unique_ptr<TestEnvironment> env;
};

void TestToolbars::initTestCase()
{
    // Registered once for the whole run, before any test starts an editor or opens the dialog.
    addExtension(&installOptions);
}

void TestToolbars::init()
{
    env = std::make_unique<TestEnvironment>();
    // Written after the environment is made, so each test's fresh settings hold this FirstRun
    // value before the editor starts.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
}

void TestToolbars::cleanup()
{
    env.reset();
}

// Starts the editor with no arguments and waits until FirstActivation clears, so tests see the
// form after its first activation has run.
std::unique_ptr<TMainForm> TestToolbars::started()
{
    auto form = startEditor({});
    // QTRY_VERIFY returns on failure with a bare return, which does not compile in a function
    // returning a pointer, so it runs inside a lambda returning void.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

// Triggering either the View menu's ViewColourBar action or the TbColours action sets both
// actions' checked state, shows or hides the colour toolbar and stores "False" or "True" under
// Toolbars\Visible Colour.
void TestToolbars::switchesKeepBothItems()
{
    auto form = started();
    QAction* view = form->commands().action(Cmd::ViewColourBar);
    QAction* context = form->commands().action(Cmd::TbColours);
    QVERIFY(view->isChecked());
    view->trigger();
    QVERIFY(!view->isChecked());
    QVERIFY(!context->isChecked());
    // isVisibleTo(form) is used because the form is never shown here, so isVisible() would be
    // false for every toolbar whatever the switch says.
    QVERIFY(!form->toolbars().colour->isVisibleTo(form.get()));
    QCOMPARE(readConfig(QStringLiteral("Toolbars\\Visible"), QStringLiteral("Colour")), QStringLiteral("False"));
    context->trigger();
    QVERIFY(view->isChecked());
    QVERIFY(context->isChecked());
    QVERIFY(form->toolbars().colour->isVisibleTo(form.get()));
    QCOMPARE(readConfig(QStringLiteral("Toolbars\\Visible"), QStringLiteral("Colour")), QStringLiteral("True"));
}

// Shows the records an editor writes when it closes on an empty registry, then that showing the
// Font toolbar moves it to a row of its own.
void TestToolbars::recordsWrittenAtShutdown()
{
    {
        // The form is closed and destroyed inside the scope, so its records are written before any
        // of them is read.
        auto form = started();
        form->close();
    }
    struct Expected { const char* toolbar; const char* docked; const char* row; const char* visible; };
    // The design layout on an empty registry: Editor alone on the top row, Font
    // (hidden at first) below it, External Applications and Colour at the bottom.
    const Expected expected[] = {
        {"EditorToolbar", "Dock971", "0", "1"},
        {"FontToolbar", "Dock971", "0", "0"}, // hidden toolbars count no row
        {"ExternalAppsToolbar", "Dock972", "0", "1"},
        {"ColourToolbar", "Dock972", "0", "1"},
    };
    for (const Expected& e : expected) {
        const QString bar = QLatin1String(e.toolbar);
        // Rev "3" is the revision the loader reads; handWrittenRecordPlacesToolbar shows that Rev
        // "4" is ignored.
        QCOMPARE(recordValue(bar, "Rev"), QStringLiteral("3"));
        QCOMPARE(recordValue(bar, "DockedTo"), QLatin1String(e.docked));
        QCOMPARE(recordValue(bar, "LastDock"), QLatin1String(e.docked));
        QCOMPARE(recordValue(bar, "DockRow"), QLatin1String(e.row));
        QCOMPARE(recordValue(bar, "Visible"), QLatin1String(e.visible));
        // Float positions are stored for docked toolbars too; only their presence is checked, as
        // their numbers depend on the screen and style.
        QVERIFY(recordValue(bar, "FloatLeft") != Missing);
        QVERIFY(recordValue(bar, "FloatTop") != Missing);
    }
    // Two visible rows on top once the Font toolbar shows.
    WriteSetting(ConfigurationKey + QStringLiteral("\\Toolbars"), QStringLiteral("Visible"), SettingKind::String,
                 QStringLiteral("True"), QStringLiteral("Font"));
    {
        auto form = started();
        QVERIFY(form->toolbars().font->isVisibleTo(form.get()));
        form->close();
    }
    // Shown, the Font toolbar goes below the Editor toolbar in Dock971, so its DockRow becomes 1
    // instead of the 0 it had while hidden.
    QCOMPARE(recordValue("EditorToolbar", "DockRow"), QStringLiteral("0"));
    QCOMPARE(recordValue("FontToolbar", "DockRow"), QStringLiteral("1"));
}

void TestToolbars::floatedToolbarComesBack()
{
    // Keeps the floating position from the first run to compare with the stored record and with
    // the toolbar the second run restores.
    QPoint place;
    {
        auto form = started();
        // The drag needs a real window: mapToGlobal and the toolbar's own floating window depend
        // on the form being shown and exposed.
        form->show();
        QToolBar* bar = form->toolbars().editor;
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Drag the toolbar by its handle away from every dock: events with
        // fixed screen positions, as the toolbar becomes a window of its own.
        QStyleOptionToolBar handle;
        // Built like the option the toolbar paints its handle with, so subElementRect gives the
        // handle's rectangle in the current style; a press elsewhere on the toolbar would not move
        // it.
        handle.initFrom(bar);
        handle.features = QStyleOptionToolBar::Movable;
        handle.state |= QStyle::State_Horizontal;
        const QPoint start =
            bar->mapToGlobal(bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &handle, bar).center());
        // Each event is sent straight to the toolbar, with its local position worked out from the
        // fixed global one at sending time, since the toolbar itself moves during the drag.
        const auto send = [bar](QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
            QMouseEvent event(type, bar->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Ten steps of (3, 25) end at (30, 250) from the start, the point of the release, so the
        // toolbar is dragged gradually rather than jumping there.
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start + QPoint(step * 3, step * 25), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(30, 250), Qt::LeftButton, Qt::NoButton);
        QVERIFY(bar->isFloating());
        place = bar->pos();
        form->close();
    }
    // A floating toolbar is stored with DockedTo "+", while LastDock keeps the dock it left and
    // FloatLeft and FloatTop hold its position.
    QCOMPARE(recordValue("EditorToolbar", "DockedTo"), QStringLiteral("+"));
    QCOMPARE(recordValue("EditorToolbar", "LastDock"), QStringLiteral("Dock971"));
    QCOMPARE(recordValue("EditorToolbar", "FloatLeft"), QString::number(place.x()));
    QCOMPARE(recordValue("EditorToolbar", "FloatTop"), QString::number(place.y()));

    // A second start reads that record back: the toolbar floats again at the same place and is
    // visible.
    auto form = started();
    QToolBar* bar = form->toolbars().editor;
    QVERIFY(bar->isFloating());
    QCOMPARE(bar->pos(), place);
    QVERIFY(bar->isVisibleTo(form.get()));
}

// Dock971 is the top dock (see recordsWrittenAtShutdown), Dock972 bottom, Dock974 left and Dock976
// right; Rev "2" and "3" are read, Rev "4" is ignored, and an empty or unknown dock leaves the
// toolbar at the top.
void TestToolbars::handWrittenRecordPlacesToolbar_data()
{
    QTest::addColumn<QString>("rev");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<int>("area");
    QTest::newRow("bottom dock") << "3" << "Dock972" << int(Qt::BottomToolBarArea);
    QTest::newRow("left dock, older record") << "2" << "Dock974" << int(Qt::LeftToolBarArea);
    QTest::newRow("right dock") << "3" << "Dock976" << int(Qt::RightToolBarArea);
    QTest::newRow("another revision is ignored") << "4" << "Dock972" << int(Qt::TopToolBarArea);
    QTest::newRow("no dock leaves it") << "3" << "" << int(Qt::TopToolBarArea);
    QTest::newRow("unknown dock leaves it") << "3" << "Dock999" << int(Qt::TopToolBarArea);
}

void TestToolbars::handWrittenRecordPlacesToolbar()
{
    QFETCH(QString, rev);
    QFETCH(QString, dock);
    QFETCH(int, area);
    // Only these five values are written; the others stay absent from the record.
    setRecordValue("EditorToolbar", "Rev", rev);
    setRecordValue("EditorToolbar", "Visible", "1");
    setRecordValue("EditorToolbar", "DockedTo", dock);
    setRecordValue("EditorToolbar", "DockRow", "0");
    setRecordValue("EditorToolbar", "DockPos", "0");
    auto form = started();
    QCOMPARE(int(form->toolBarArea(form->toolbars().editor)), area);
    QVERIFY(form->toolbars().editor->isVisibleTo(form.get()));
}

// A bare QMainWindow with a QToolBar that has no object name: saveToolbarPositions refuses to
// store it and throws platform::Error.
void TestToolbars::toolbarWithoutNameCannotBeSaved()
{
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(bar);
    QVERIFY_THROWS_EXCEPTION(platform::Error, saveToolbarPositions(window, {bar}, ToolbarsKey));
    try {
        // Called again only to read the error's message text.
        saveToolbarPositions(window, {bar}, ToolbarsKey);
    } catch (const platform::Error& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot save tool window's position because Name property is not set"));
    }
}

// "yes" is not a number, so the Editor toolbar's record is passed over and the toolbar stays at
// the top, while the good Colour record beside it still places its toolbar on the left.
void TestToolbars::recordWithBadNumberPassedOver()
{
    QStringList reports;
    // Collects the title of any critical error report; the test expects none, as the bad value
    // must come as a prompt instead.
    setErrorPresenter([&](TCriticalError& report) { reports << report.windowTitle(); });
    setRecordValue("EditorToolbar", "Rev", "3");
    setRecordValue("EditorToolbar", "Visible", "yes");
    setRecordValue("EditorToolbar", "DockedTo", "Dock972");
    // A good record beside it still counts.
    setRecordValue("ColourToolbar", "Rev", "3");
    setRecordValue("ColourToolbar", "Visible", "1");
    setRecordValue("ColourToolbar", "DockedTo", "Dock974");
    setRecordValue("ColourToolbar", "DockRow", "0");
    setRecordValue("ColourToolbar", "DockPos", "0");
    {
        auto form = started();
        QCOMPARE(form->toolBarArea(form->toolbars().editor), Qt::TopToolBarArea);
        QCOMPARE(form->toolBarArea(form->toolbars().colour), Qt::LeftToolBarArea);
        form->close();
    }
    const QStringList messages = env->prompts.messages();
    QCOMPARE(messages.size(), 1);
    // The single prompt names the value, the toolbar and the registry hive it was read from.
    QVERIFY2(messages[0].contains(QStringLiteral("\"Visible\"")) && messages[0].contains(QStringLiteral("EditorToolbar"))
                 && messages[0].contains(Registry::instance().hivePath(RegistryRoot::CurrentUser)),
             qPrintable(messages[0]));
    QVERIFY(reports.isEmpty());
    // The layout as it was at exit is saved over the bad record.
    QCOMPARE(recordValue("EditorToolbar", "Visible"), QStringLiteral("1"));
    QCOMPARE(recordValue("EditorToolbar", "DockedTo"), QStringLiteral("Dock971"));
    QCOMPARE(recordValue("ColourToolbar", "DockedTo"), QStringLiteral("Dock974"));
    // After the reported problems are forgotten, the record is good again, so another start adds
    // no prompt and the count stays at 1.
    forgetReportedSettingProblems();
    {
        auto form = started();
        form->close();
    }
    QCOMPARE(env->prompts.messages().size(), 1);
    // An empty presenter goes back to the default one, so later tests are not collected here.
    setErrorPresenter({});
}

// Without a user page the dialog shows the shipped or built-in skeleton; with one it shows that
// file's lines.
void TestToolbars::customiseShowsSkeleton()
{
    QDir().remove(userBarePage());
    {
        // No user file: the shipped page (the built-in lines when none is shipped).
        TCustomTavrel dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Customise Tavrel Edit"));
        QCOMPARE(dialog.BareHtmlMemo->Lines().at(0), QStringLiteral("<HTML>"));
        QCOMPARE(dialog.BareHtmlMemo->Lines().at(2), QStringLiteral("   <TITLE>Enter your title here</TITLE>"));
        QVERIFY(dialog.MenuPicturesCheck->isChecked());
        QVERIFY(!dialog.HelpBtn->isEnabled());
    }
    // Lines end in CR LF; the memo holds two lines without their line ends and no empty third line
    // after the last break.
    writeUserBarePage("<P>\r\n</P>\r\n");
    TCustomTavrel dialog;
    QCOMPARE(dialog.BareHtmlMemo->Lines().count(), 2);
    QCOMPARE(dialog.BareHtmlMemo->Lines().at(1), QStringLiteral("</P>"));
}

// OK writes the page even when nothing changed; waiting past the modification time lets
// sameVersion see the rewrite, while the bytes stay identical with LF line ends.
void TestToolbars::customiseOkRewritesBarePage()
{
    const QString path = userBarePage();
    writeUserBarePage("<HTML>\n<BODY>\n</BODY>\n</HTML>\n");
    const struct stat before = statOf(path);
    QVERIFY(waitPastModificationTime(path));
    {
        TCustomTavrel dialog;
        dialog.OKBtnClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(!sameVersion(before, statOf(path)));
    QCOMPARE(readFile(path), QByteArray("<HTML>\n<BODY>\n</BODY>\n</HTML>\n"));

    {
        TCustomTavrel dialog;
        dialog.BareHtmlMemo->Lines().set(1, QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">"));
        dialog.OKBtnClick();
    }
    QCOMPARE(readFile(path), QByteArray("<HTML>\n<BODY BGCOLOR=\"#FFFFFF\">\n</BODY>\n</HTML>\n"));
    QVERIFY(env->prompts.messages().isEmpty());
}

// The page cannot be written, yet the dialog still closes as accepted and the Bitmaps setting is
// still stored; the failure shows one message and one beep.
void TestToolbars::customiseWriteError()
{
    // A folder where the file should be: it cannot be written.
    QDir().mkpath(userBarePage());
    TCustomTavrel dialog;
    dialog.MenuPicturesCheck->setChecked(false);
    dialog.OKBtnClick();
    QCOMPARE(env->prompts.messages(),
             QStringList{"There was an error saving barehtml.html, make sure you have enough space left on your hard disk."});
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(readConfig(QStringLiteral("Customise\\Menus"), QStringLiteral("Bitmaps")), QStringLiteral("False"));
}

// Cancel stores neither the page nor the Bitmaps setting.
void TestToolbars::customiseCancelWritesNothing()
{
    QDir().remove(userBarePage());
    TCustomTavrel dialog;
    dialog.MenuPicturesCheck->setChecked(false);
    dialog.CancelBtn->click();
    QVERIFY(!QFileInfo::exists(userBarePage()));
    QVERIFY(!storedSetting(ConfigurationKey, QStringLiteral("Customise\\Menus"), QStringLiteral("Bitmaps")));
}

// Triggering OptCustomise runs the modal dialog and returns only once it closes, so the zero-delay
// timer acts inside the dialog's own event loop: it finds the dialog, clears the picture switch
// and clicks OK.
void TestToolbars::menuPicturesSwitch()
{
    auto form = started();
    QAction* open = form->commands().action(Cmd::FileOpen);
    QVERIFY(open->isIconVisibleInMenu());
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TCustomTavrel*>(QApplication::activeModalWidget());
        // A failure here returns from the lambda only; it is still recorded against this test.
        QVERIFY(dialog);
        dialog->MenuPicturesCheck->setChecked(false);
        dialog->OKBtn->click();
    });
    form->commands().action(Cmd::OptCustomise)->trigger();
    // After OK the File Open action no longer shows its icon in menus, and the choice is stored as
    // "False".
    QVERIFY(!open->isIconVisibleInMenu());
    QCOMPARE(readConfig(QStringLiteral("Customise\\Menus"), QStringLiteral("Bitmaps")), QStringLiteral("False"));
}

QTEST_MAIN(TestToolbars)
#include "tst_toolbars.moc"
