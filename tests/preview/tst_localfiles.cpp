// The local files panel: listing and filtering a folder, the view styles and
// the context menu, opening files into documents, docking, and reopening.
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "preview/FileListModel.h"
#include "preview/LocalFiles.h"
#include "preview/TFileResPanel.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QActionGroup>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <optional>

namespace {

// Reads the model's rows top to bottom, so one comparison checks both which entries the filter
// kept and the order they are sorted in. An empty model gives an empty list.
QStringList shownNames(const FileListModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->entry(row).name;
    return names;
}

// Searches depth first by exact caption, including the '&' mnemonic marker, and goes into each
// submenu after testing the submenu's own item. It returns the first match in menu order, or
// nullptr when no item has that caption.
QAction* menuItem(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == caption)
            return a;
        if (a->menu())
            if (QAction* inner = menuItem(a->menu(), caption))
                return inner;
    }
    return nullptr;
}

// Collects the captions of every checked action, with each submenu's items listed right after the
// item that opens it. The tests use it to read which view style and which filter are ticked, e.g.
// {"&Large Icons", "All &Types"}.
QStringList checkedItems(QMenu* menu)
{
    QStringList list;
    for (QAction* a : menu->actions()) {
        if (a->isChecked())
            list << a->text();
        if (a->menu())
            list += checkedItems(a->menu());
    }
    return list;
}

} // namespace

// Each test starts an editor with the local files extension installed, works its panels through
// the commands and the shared popup menu, and checks what the model lists and what settings are
// written.
class TestLocalFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Registered once, before init starts any editor, so every window the tests create carries the
    // panel's command and menu.
    void initTestCase() { addExtension(&installLocalFiles); }
    void init()
    {
        // Each test gets its own environment, with its own settings and folder, which cleanup
        // destroys after the window.
        env = std::make_unique<TestEnvironment>();
        // These settings are written before start() runs, so the editor reads them when it starts
        // up.
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                     QStringLiteral("FirstRun"));
        WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                     QStringLiteral("RecentlyUsed"));
        // The nine files mix upper and lower case and several kinds of file. With the folder made
        // below, the listing holds ten entries, which the status bar reports as "10 objects".
        for (const char* name : {"index.html", "PAGE.HTM", "style.css", "app.js", "Main.java", "notes.txt",
                                 "photo.png", "old.asp", "form.cmf"})
            env->writeFile(QStringLiteral("site/") + QLatin1String(name), "x");
        // This is a folder whose name ends like a page. The tests expect it to be listed under
        // every filter, to be entered when activated, and to appear in the folder tree.
        QDir(env->root()).mkpath(QStringLiteral("site/images.html"));
    }
    void cleanup()
    {
        // The window is closed and freed before the environment is reset, so its close handling
        // still finds its settings in place.
        if (form)
            form->close();
        form.reset();
        env.reset();
    }

    void patterns_data();
    void patterns();
    void twoPanelsAndTheSetting();
    void listsAndFilters();
    void viewStyles();
    void menuActsOnItsPanel();
    void opensFileIntoDocument();
    void docksIntoLeftArea();
    void closingHides();
    void reopensAtStart_data();
    void reopensAtStart();
    void renameRefusesExisting();
    void largeFolderShownInTurns();
    void folderTreeShowsFolders();

private:
    // Waits until FirstActivation is cleared, so the tests only touch panels after the window's
    // first activation has run.
    void start()
    {
        form = startEditor({});
        QTRY_VERIFY(!form->FirstActivation);
    }
    // Triggers the command, takes the newest panel and points it at the folder. It then waits
    // until loading has ended on that same folder. The wait sits inside a void lambda because
    // QTRY_VERIFY returns with no value when it fails, which a function returning a pointer cannot
    // do.
    TFileResPanel* openOn(const QString& folder)
    {
        form->commands().action(Cmd::ViewLocalFiles)->trigger();
        TFileResPanel* panel = LocalFiles::of(*form)->panels().last();
        panel->showFolder(folder);
        [&] { QTRY_VERIFY(!panel->files()->loading() && panel->files()->folder() == folder); }();
        return panel;
    }
    // A single popup menu serves every panel. Which panel it acts on is shown in
    // menuActsOnItsPanel.
    QMenu* menu() const { return LocalFiles::of(*form)->filePopupMenu(); }

    // It is declared before form, so members are destroyed in reverse order and the window goes
    // before its environment.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TMainForm> form;
};

void TestLocalFiles::patterns_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    // The first filter's patterns are the HTML ones. The rows show that matching ignores case and
    // must cover the whole name.
    const QStringList html = LocalFiles::filterPatterns().at(0);
    QTest::newRow("lower case") << html << "index.html" << true;
    QTest::newRow("upper case") << html << "PAGE.HTM" << true;
    // A name that merely begins with a matching suffix, such as ".html5" or ".htm.bak", does not
    // match.
    QTest::newRow("longer suffix") << html << "page.html5" << false;
    QTest::newRow("suffix in the middle") << html << "page.htm.bak" << false;
    QTest::newRow("no suffix") << html << "html" << false;
    // The pattern "*.*" also matches a name that has no dot at all.
    QTest::newRow("all files") << QStringList{"*.*"} << "README" << true;
    // Here '?' stands for exactly one character, so "PAGE1.HTM" matches but "page12.htm" does not.
    QTest::newRow("wildcard") << QStringList{"page?.htm"} << "PAGE1.HTM" << true;
    QTest::newRow("wildcard, no match") << QStringList{"page?.htm"} << "page12.htm" << false;
}

void TestLocalFiles::patterns()
{
    QFETCH(QStringList, patterns);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    // The pattern set is tested on its own, with no window or panel.
    QCOMPARE(NamePatterns(patterns).matches(name), matches);
}

void TestLocalFiles::twoPanelsAndTheSetting()
{
    start();
    // No panel exists before the command, because init writes no FileResVisible setting.
    QVERIFY(LocalFiles::of(*form)->panels().isEmpty());
    form->commands().action(Cmd::ViewLocalFiles)->trigger();
    // Each trigger makes a new panel rather than showing the first one again.
    form->commands().action(Cmd::ViewLocalFiles)->trigger();
    const QList<TFileResPanel*> panels = LocalFiles::of(*form)->panels();
    QCOMPARE(panels.size(), 2);
    QVERIFY(panels.at(0) != panels.at(1));
    QVERIFY(panels.at(0)->isVisible() && panels.at(1)->isVisible());
    // Only the second panel is checked to be floating here. docksIntoLeftArea shows that a panel
    // opened on its own also starts floating.
    QVERIFY(panels.at(1)->isFloating());
    QCOMPARE(panels.at(1)->windowTitle(), QStringLiteral("FileResPanel"));
    // The visible flag is written as soon as a panel is shown.
    QCOMPARE(readConfig(QStringLiteral("Resource"), QStringLiteral("FileResVisible")), QStringLiteral("True"));
}

void TestLocalFiles::listsAndFilters()
{
    start();
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    // At first every file shows, although "All Types" is checked.
    QCOMPARE(shownNames(panel->files()),
             (QStringList{"images.html", "app.js", "form.cmf", "index.html", "Main.java", "notes.txt", "old.asp",
                          "PAGE.HTM", "photo.png", "style.css"}));
    // The "Large Icons" view and "All Types" are checked by default, even though the listing above
    // still shows every entry.
    QCOMPARE(checkedItems(menu()), (QStringList{"&Large Icons", "All &Types"}));
    // The count includes the folder, so it gives 9 files plus 1 folder, which makes 10.
    QCOMPARE(panel->StatusBar->text(), QStringLiteral("10 objects"));

    // The HTML filter keeps .html and .htm files (in any case), .asp and .cmf files, and the
    // folder, which passes every filter.
    menuItem(menu(), QStringLiteral("&HTML Files"))->trigger();
    QCOMPARE(shownNames(panel->files()), (QStringList{"images.html", "form.cmf", "index.html", "old.asp", "PAGE.HTM"}));
    // Choosing a filter replaces the previous one instead of adding to it. Only style.css remains,
    // plus the folder.
    menuItem(menu(), QStringLiteral("&CSS Files"))->trigger();
    QCOMPARE(shownNames(panel->files()), (QStringList{"images.html", "style.css"}));
    // Under "All Types" the list leaves out form.cmf, photo.png and style.css.
    menuItem(menu(), QStringLiteral("All &Types"))->trigger();
    QCOMPARE(shownNames(panel->files()),
             (QStringList{"images.html", "app.js", "index.html", "Main.java", "notes.txt", "old.asp", "PAGE.HTM"}));
    menuItem(menu(), QStringLiteral("&All Files"))->trigger();
    QCOMPARE(shownNames(panel->files()).size(), 10);
    // "All Files" takes the checkmark that "All Types" had, since the two items are exclusive.
    QCOMPARE(checkedItems(menu()), (QStringList{"&Large Icons", "&All Files"}));

    // Refresh reads the folder again, keeping the filter.
    menuItem(menu(), QStringLiteral("&Text Files"))->trigger();
    // The file is written after the folder was listed, so only the Refresh below can show it. Its
    // upper-case ".TXT" still passes the text filter.
    env->writeFile(QStringLiteral("site/more.TXT"), "x");
    menuItem(menu(), QStringLiteral("&Refresh"))->trigger();
    // QTRY is used because the folder is read again without blocking.
    QTRY_COMPARE(shownNames(panel->files()), (QStringList{"images.html", "more.TXT", "notes.txt"}));
}

void TestLocalFiles::viewStyles()
{
    start();
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    // Details switches to the separate FileDetails view. Both list styles share FileList, with a
    // different view mode.
    menuItem(menu(), QStringLiteral("&Details"))->trigger();
    QCOMPARE(panel->viewStyle(), TFileResPanel::ViewStyle::Details);
    QCOMPARE(panel->fileView(), panel->FileDetails);
    QVERIFY(panel->FileDetails->isVisible());
    menuItem(menu(), QStringLiteral("&Large Icons"))->trigger();
    QCOMPARE(panel->fileView(), panel->FileList);
    QCOMPARE(panel->FileList->viewMode(), QListView::IconMode);
    QVERIFY(panel->FileList->isVisible());
    // Only one view style is checked at a time, and switching styles leaves the filter's checkmark
    // alone.
    QCOMPARE(checkedItems(menu()), (QStringList{"&Large Icons", "All &Types"}));
    menuItem(menu(), QStringLiteral("L&ist"))->trigger();
    QCOMPARE(panel->FileList->viewMode(), QListView::ListMode);
    // List mode also sets a top-to-bottom flow, unlike the icon view.
    QCOMPARE(panel->FileList->flow(), QListView::TopToBottom);
    QCOMPARE(checkedItems(menu()), (QStringList{"L&ist", "All &Types"}));
}

void TestLocalFiles::menuActsOnItsPanel()
{
    start();
    TFileResPanel* first = openOn(env->path(QStringLiteral("site")));
    TFileResPanel* second = openOn(env->path(QStringLiteral("site")));
    // The newest panel by default.
    menuItem(menu(), QStringLiteral("&Details"))->trigger();
    QCOMPARE(second->viewStyle(), TFileResPanel::ViewStyle::Details);
    QCOMPARE(first->viewStyle(), TFileResPanel::ViewStyle::LargeIcons);
    // The menu opened on the first panel acts on it, and shows its state.
    Q_EMIT first->contextMenuWanted(QPoint(10, 10));
    QCOMPARE(checkedItems(menu()), (QStringList{"&Large Icons", "All &Types"}));
    menuItem(menu(), QStringLiteral("&CSS Files"))->trigger();
    // The menu is hidden after acting, as a real popup would be after a choice.
    menu()->hide();
    QCOMPARE(shownNames(first->files()), (QStringList{"images.html", "style.css"}));
    // The other panel keeps its own filter, so all ten entries still show there.
    QCOMPARE(shownNames(second->files()).size(), 10);
}

void TestLocalFiles::opensFileIntoDocument()
{
    start();
    const QString page = env->writeFile(QStringLiteral("site/open me.html"), "<p>from disk</p>");
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    // Opens an empty new document. The tab count is taken after this, so the check below shows the
    // file went into this document and no tab was added.
    form->CreateNewTab(true);
    const int tabs = form->PageControl1->count();
    const int row = int(shownNames(panel->files()).indexOf(QStringLiteral("open me.html")));
    QVERIFY(row >= 0);
    // Emitting activated on the view stands for the user opening a row.
    Q_EMIT panel->fileView()->activated(panel->files()->index(row, 0));
    // Into the empty document.
    QCOMPARE(form->PageControl1->count(), tabs);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<p>from disk</p>"));
    QCOMPARE(form->activeDocument()->filePath(), page);
    // A folder of the list is entered instead.
    const int folderRow = int(shownNames(panel->files()).indexOf(QStringLiteral("images.html")));
    Q_EMIT panel->fileView()->activated(panel->files()->index(folderRow, 0));
    // Activating the folder row moves the panel into that folder, which can take time, hence QTRY.
    // No document is opened for it.
    QTRY_COMPARE(panel->folder(), env->path(QStringLiteral("site/images.html")));
    QCOMPARE(form->PageControl1->count(), tabs);
}

void TestLocalFiles::docksIntoLeftArea()
{
    start();
    form->resize(900, 600);
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    // A newly opened panel floats. Once docked, it may only sit in the left area.
    QVERIFY(panel->isFloating());
    panel->setFloating(false);
    QCOMPARE(form->dockWidgetArea(panel), Qt::LeftDockWidgetArea);
    QCOMPARE(panel->allowedAreas(), Qt::LeftDockWidgetArea);
    QVERIFY(!panel->isFloating());
    // QTRY is used because the docked panel's width is settled through layout, after setFloating
    // returns.
    QTRY_VERIFY(panel->width() > 150);
}

void TestLocalFiles::closingHides()
{
    start();
    TFileResPanel* first = openOn(env->path(QStringLiteral("site")));
    TFileResPanel* second = openOn(env->path(QStringLiteral("site")));
    // The guard stays non-null, which shows that closing a panel hides it and does not delete it.
    QPointer<TFileResPanel> guard(first);
    first->close();
    QVERIFY(guard);
    QVERIFY(!first->isVisible());
    // The flag stays "True" while another panel is still visible. It turns "False" only when the
    // last visible panel is closed.
    QCOMPARE(readConfig(QStringLiteral("Resource"), QStringLiteral("FileResVisible")), QStringLiteral("True"));
    second->close();
    QCOMPARE(readConfig(QStringLiteral("Resource"), QStringLiteral("FileResVisible")), QStringLiteral("False"));
    // A later "Local Files" makes a new panel rather than showing a hidden one.
    form->commands().action(Cmd::ViewLocalFiles)->trigger();
    // The hidden panel stays in the list, so this third command makes a third panel.
    QCOMPARE(LocalFiles::of(*form)->panels().size(), 3);
    QVERIFY(!first->isVisible());
}

void TestLocalFiles::reopensAtStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("panels");
    QTest::newRow("open at the end") << "True" << 1;
    QTest::newRow("closed") << "False" << 0;
    // An empty value means the setting is never written at all.
    QTest::newRow("never opened") << "" << 0;
}

void TestLocalFiles::reopensAtStart()
{
    QFETCH(QString, stored);
    QFETCH(int, panels);
    if (!stored.isEmpty())
        WriteSetting(ConfigurationKey, QStringLiteral("Resource"), SettingKind::String, stored,
                     QStringLiteral("FileResVisible"));
    form = startEditor({});
    QTRY_VERIFY(!form->FirstActivation);
    // Gives the event loop a short turn after first activation, so a panel reopened at start has
    // time to appear before the count is taken.
    QTest::qWait(50);
    QCOMPARE(LocalFiles::of(*form)->panels().size(), panels);
}

void TestLocalFiles::renameRefusesExisting()
{
    start();
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    const int row = int(shownNames(panel->files()).indexOf(QStringLiteral("notes.txt")));
    // Renaming to a name already taken is refused with a message, and the existing file keeps its
    // content "x".
    QVERIFY(!panel->files()->setData(panel->files()->index(row, 0), QStringLiteral("app.js"), Qt::EditRole));
    QCOMPARE(env->prompts.messages(), QStringList{"A file named 'app.js' already exists."});
    QCOMPARE(readFile(env->path(QStringLiteral("site/app.js"))), QByteArray("x"));
    // A name that reaches outside the folder is refused, and the original file stays where it was.
    QVERIFY(!panel->files()->setData(panel->files()->index(row, 0), QStringLiteral("../up.txt"), Qt::EditRole));
    QVERIFY(QFile::exists(env->path(QStringLiteral("site/notes.txt"))));
    // A change that only alters the case of letters is accepted. The renamed file still sits at
    // the same row.
    QVERIFY(panel->files()->setData(panel->files()->index(row, 0), QStringLiteral("Notes.txt"), Qt::EditRole));
    QVERIFY(QFile::exists(env->path(QStringLiteral("site/Notes.txt"))));
    QCOMPARE(panel->files()->entry(row).name, QStringLiteral("Notes.txt"));
}

// A folder of thousands of files arrives in several batches; the window
// gets a turn (timers, painting) between them rather than after all, and
// the listing ends only once every row is shown, in order.
void TestLocalFiles::largeFolderShownInTurns()
{
    // The names are padded to four digits, page0000.html to page3499.html, so sorting them by name
    // also gives number order.
    const int count = 3500;
    QStringList expected;
    for (int n = 0; n < count; ++n) {
        const QString name = QStringLiteral("page%1.html").arg(n, 4, 10, QLatin1Char('0'));
        env->writeFile(QStringLiteral("many/") + name, "");
        expected << name;
    }
    // The model is used alone, with no panel or window around it.
    FileListModel model;
    int ticks = 0, inserts = 0;
    QList<int> ticksAtInsert;
    // A zero-interval timer counts every turn of the event loop. The count is noted at each batch
    // of inserted rows, so counts that strictly increase prove the loop ran between every two
    // batches.
    QTimer tick;
    tick.setInterval(0);
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
        ++inserts;
        ticksAtInsert << ticks;
    });
    // An optional value tells "not signalled yet" apart from "signalled false" (a folder that
    // could not be read).
    std::optional<bool> listed;
    int rowsWhenListed = -1;
    connect(&model, &FileListModel::listed, this, [&](bool readable) {
        listed = readable;
        // The row count is taken when listed arrives, which shows that every row was inserted
        // before the listing ended.
        rowsWhenListed = model.rowCount();
    });
    tick.start();
    model.setFolder(env->path(QStringLiteral("many")));
    QTRY_VERIFY_WITH_TIMEOUT(listed.has_value(), 20000);
    QVERIFY(*listed);
    QCOMPARE(rowsWhenListed, count);
    QCOMPARE(shownNames(&model), expected);
    // At least two batches are needed for the turn checks below to mean anything.
    QVERIFY2(inserts >= 2, qPrintable(QString::number(inserts)));
    for (int n = 1; n < ticksAtInsert.size(); ++n)
        QVERIFY2(ticksAtInsert.at(n) > ticksAtInsert.at(n - 1), qPrintable(QStringLiteral("insert %1").arg(n)));
}

// The tree lists a folder's folders, each with the folder picture, and none
// of its files (a folder named like a page among them).
void TestLocalFiles::folderTreeShowsFolders()
{
    start();
    TFileResPanel* panel = openOn(env->path(QStringLiteral("site")));
    QAbstractItemModel* tree = panel->FolderTree->model();
    // The tree's current index is the folder the panel was pointed at.
    const QModelIndex site = panel->FolderTree->currentIndex();
    QCOMPARE(site.data().toString(), QStringLiteral("site"));
    QVERIFY(!site.data(Qt::DecorationRole).value<QIcon>().isNull());
    panel->FolderTree->expand(site);
    // QTRY is used because the tree fills the children of an expanded folder without blocking. The
    // single child shows that the nine files are left out.
    QTRY_COMPARE(tree->rowCount(site), 1);
    const QModelIndex folder = tree->index(0, 0, site);
    QCOMPARE(folder.data().toString(), QStringLiteral("images.html"));
    QVERIFY(!folder.data(Qt::DecorationRole).value<QIcon>().isNull());
}

QTEST_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
