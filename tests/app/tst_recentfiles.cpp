// The recent files list, its menus and the Recently Used Files dialog.
#include "FilesFixture.h"

#include "app/TRecentFiles.h"
#include "platform/FileNames.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <fcntl.h>
#include <unistd.h>

using platform::Prompts;

// Each test function gets a fresh TestEnvironment from init() and loses it in cleanup(), so
// settings and files written by one function never reach the next; the file subsystems are
// installed once for the whole run.
class TestRecentFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { installFileSubsystems(); }
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void slotRules_data();
    void slotRules();
    void recordingThroughTheWindow();
    void limitOffGrowsWithoutEnd();
    void usedFilesSubmenu();
    void missingRecentFile();
    void clearMenu();
    void webDropDown();
    void startupDialog();
    void nameThatIsNotUtf8();

private:
    // Returns the texts of the open-file drop-down's entries that lie between its first and second
    // separator, where the recent files sit. Entries above the first separator are skipped, and
    // the loop stops at the second one. With no second separator it reads to the end of the menu.
    QStringList fileItems(RecentFiles* recent)
    {
        QStringList items;
        bool below = false;
        for (QAction* a : recent->openFileMenu()->actions()) {
            if (a->isSeparator()) {
                if (below)
                    break;
                below = true;
                continue;
            }
            if (below)
                items << a->text();
        }
        return items;
    }
    std::unique_ptr<TestEnvironment> env;
};

void TestRecentFiles::slotRules_data()
{
    // Each row gives the stored list, the path offered, whether the limit is on, and the expected
    // listed flag and one-based slot; slotRules passes a limit of 9.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("limitOn");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("slot");
    const QStringList nine{"/f1", "/f2", "/f3", "/f4", "/f5", "/f6", "/f7", "/f8", "/f9"};
    QTest::newRow("empty list") << QStringList() << "/a" << true << false << 1;
    QTest::newRow("next free slot") << QStringList{"/a", "/b"} << "/c" << true << false << 3;
    QTest::newRow("listed") << QStringList{"/a", "/Web/B.html"} << "/Web/B.html" << true << true << 2;
    // Linux names that differ in case are two files.
    QTest::newRow("other case is another file") << QStringList{"/a", "/Web/B.html"} << "/web/b.HTML" << true << false << 3;
    // With nine stored and the limit on, a new path takes slot 10, one past the limit.
    QTest::newRow("tenth after nine") << nine << "/f10" << true << false << 10;
    // With ten stored, a new path overwrites slot 10 instead of adding an eleventh.
    QTest::newRow("eleventh replaces tenth") << nine + QStringList{"/f10"} << "/f11" << true << false << 10;
    // With the limit on only the first nine entries are searched, so a path already in slot 10
    // counts as unlisted and lands in slot 10 again.
    QTest::newRow("slot 10 not compared") << nine + QStringList{"/f10"} << "/f10" << true << false << 10;
    // /f9 lies inside the nine searched entries, so it is found in its own slot 9.
    QTest::newRow("first nine compared") << nine + QStringList{"/f10"} << "/f9" << true << true << 9;
    // With the limit off the list grows: after ten entries a new path gets slot 11.
    QTest::newRow("no limit") << nine + QStringList{"/f10"} << "/f11" << false << false << 11;
    // With the limit off every stored entry is searched, so /f10 is found in slot 10.
    QTest::newRow("no limit compares all") << nine + QStringList{"/f10"} << "/f10" << false << true << 10;
}

void TestRecentFiles::slotRules()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, path);
    QFETCH(bool, limitOn);
    QFETCH(bool, listed);
    QFETCH(int, slot);
    const RecentSlot result = recentFileSlot(stored, path, limitOn, 9);
    QCOMPARE(result.listed, listed);
    QCOMPARE(result.slot, slot);
}

void TestRecentFiles::recordingThroughTheWindow()
{
    // A limit of two, set before the window starts, so it governs every addition below.
    setConfig(QString(), "RUFEntries", "2");
    auto form = startForm();
    RecentFiles* recent = RecentFiles::of(*form);
    QCOMPARE(fileItems(recent), QStringList{"No Files Loaded."});
    QVERIFY(!recent->clearMenuItem()->isEnabled());
    recent->AddFilesToRecentFileMenu("/w/one.html");
    QCOMPARE(fileItems(recent), QStringList{"/w/one.html"}); // the placeholder gave way
    QVERIFY(recent->clearMenuItem()->isEnabled());
    recent->AddFilesToRecentFileMenu("/w/one.html"); // listed already
    recent->AddFilesToRecentFileMenu("/w/ONE.html"); // another file on Linux
    recent->AddFilesToRecentFileMenu("/w/two.html");
    // Only slots 1 and 2 are compared: two.html went to slot 3, and four.html is not found there
    // and overwrites it. Slot 3 therefore holds four.html, and slot 4 is never written.
    recent->AddFilesToRecentFileMenu("/w/four.html");
    QCOMPARE(config("RecentFiles", "1"), QStringLiteral("/w/one.html"));
    QCOMPARE(config("RecentFiles", "2"), QStringLiteral("/w/ONE.html"));
    QCOMPARE(config("RecentFiles", "3"), QStringLiteral("/w/four.html"));
    QCOMPARE(config("RecentFiles", "4"), QStringLiteral("<missing>"));
    QStringList used;
    // The Used Files submenu gains an item each time a file gets a slot. The repeated one.html got
    // none. Both slot-3 assignments stay, each with the &3 prefix, although the stored list kept
    // only the later one.
    for (QAction* a : form->menus().usedFiles->actions())
        used << a->text();
    QCOMPARE(used, (QStringList{"&1 /w/one.html", "&2 /w/ONE.html", "&3 /w/two.html", "&3 /w/four.html"}));
    QCOMPARE(form->menus().usedFiles->actions().first()->statusTip(), QStringLiteral("Load /w/one.html"));
}

void TestRecentFiles::limitOffGrowsWithoutEnd()
{
    // RUF set to False turns the limit off, so the RUFEntries value of 1 below does not cap the
    // list.
    setConfig(QString(), "RUF", "False");
    setConfig(QString(), "RUFEntries", "1");
    auto form = startForm();
    for (int i = 1; i <= 12; ++i)
        RecentFiles::of(*form)->AddFilesToRecentFileMenu(QStringLiteral("/f%1").arg(i));
    // All twelve additions got their own slots despite RUFEntries being 1.
    QCOMPARE(config("RecentFiles", "12"), QStringLiteral("/f12"));
}

void TestRecentFiles::usedFilesSubmenu()
{
    // Ten real files, so the two-digit tenth item can be opened and read back.
    for (int i = 1; i <= 10; ++i)
        setConfig("RecentFiles", QString::number(i), env->writeFile(QStringLiteral("d/f%1.html").arg(i), "x"));
    auto form = startForm();
    QAction* submenu = form->commands().action(Cmd::FileUsedFiles);
    QCOMPARE(form->menus().usedFiles->actions().size(), 10);
    QVERIFY(!submenu->isEnabled()); // no "RUFM" value

    // Triggering the switch enables the submenu and stores RUFM as True, which the restart below
    // reads back.
    RecentFiles::of(*form)->usedFilesSwitch()->trigger();
    QVERIFY(submenu->isEnabled());
    QCOMPARE(ReadSetting(ConfigurationKey, "Editor", SettingKind::Boolean, "", "RUFM"), QStringLiteral("True"));

    // A two-digit item opens its own path.
    QAction* tenth = form->menus().usedFiles->actions().at(9);
    QCOMPARE(tenth->text(), "&10 " + env->path("d/f10.html"));
    tenth->trigger();
    QCOMPARE(tabText(*form, 0), env->path("d/f10.html"));
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("x"));

    // The next start reads the switch.
    form->close();
    form = startForm();
    QVERIFY(form->commands().action(Cmd::FileUsedFiles)->isEnabled());
}

void TestRecentFiles::missingRecentFile()
{
    const QString gone = env->path("gone.html");
    setConfig("RecentFiles", "1", gone);
    auto form = startForm();
    QAction* item = form->menus().usedFiles->actions().first();
    // With No as the reply to the error prompt, the file is not created and no tab opens.
    env->prompts.answer(int(Prompts::No));
    item->trigger();
    QCOMPARE(form->PageControl1->count(), 0);
    QCOMPARE(env->prompts.messages(),
             QStringList{"Can't open file, file does not exist!\n\nDo you want to create " + gone});
    QCOMPARE(env->prompts.asked[0].kind, Prompts::Kind::Error);
    QCOMPARE(env->prompts.asked[0].buttons, Prompts::Yes | Prompts::No);
    // With Yes, an empty tab named after the missing path opens, and saving it creates the file.
    env->prompts.answer(int(Prompts::Yes));
    item->trigger();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), gone);
    typeInto(*form, "made");
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(gone), QByteArray("made"));
}

void TestRecentFiles::clearMenu()
{
    setConfig("RecentFiles", "1", "/a.html");
    setConfig("RecentFiles", "2", "/b.html");
    auto form = startForm();
    RecentFiles* recent = RecentFiles::of(*form);
    QCOMPARE(fileItems(recent), (QStringList{"/a.html", "/b.html"}));
    // Declining the confirmation leaves both entries in place.
    env->prompts.answer(int(Prompts::No));
    recent->clearMenuItem()->trigger();
    QCOMPARE(fileItems(recent).size(), 2);
    env->prompts.answer(int(Prompts::Yes));
    recent->clearMenuItem()->trigger();
    QCOMPARE(env->prompts.messages().last(),
             QStringLiteral("Are you sure you want to delete all files from this menu?"));
    // Both confirmations beeped, the declined one included.
    QCOMPARE(env->prompts.beeps, 2);
    QCOMPARE(fileItems(recent), QStringList{"No Files Loaded."});
    QVERIFY(!recent->clearMenuItem()->isEnabled());
    QCOMPARE(config("RecentFiles", "1"), QStringLiteral("<missing>"));
    QCOMPARE(form->menus().usedFiles->actions().size(), 2); // until the next start
}

void TestRecentFiles::webDropDown()
{
    {
        // The inner scope ends this window before the second start below reads the stored web
        // address.
        auto form = startForm();
        const auto items = RecentFiles::of(*form)->openWebMenu()->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("&Open Internet document"));
        QCOMPARE(items[2]->text(), QStringLiteral("No Internet Documents Loaded."));
        // With no WebFiles stored, the third entry is a disabled placeholder.
        QVERIFY(!items[2]->isEnabled());
    }
    setConfig("WebFiles", "1", "http://example.org/a.html");
    auto form = startForm();
    const auto items = RecentFiles::of(*form)->openWebMenu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[2]->text(), QStringLiteral("http://example.org/a.html"));
    QCOMPARE(items[2]->statusTip(), QStringLiteral("Load http://example.org/a.html"));
    // Triggering a stored address emits webAddressChosen once.
    QSignalSpy chosen(RecentFiles::of(*form), &RecentFiles::webAddressChosen);
    items[2]->trigger();
    QCOMPARE(chosen.size(), 1);
}

void TestRecentFiles::startupDialog()
{
    const QString file = env->writeFile("r.html", "<P>recent");
    setConfig("RecentFiles", "1", file);
    // RecentlyUsed True makes the start below show the Recently Used Files dialog.
    setConfig("Startup", "RecentlyUsed", "True");
    QStringList entries;
    // The handler is set up before startForm, which shows the dialog while the window starts.
    whenModal<TRecentFiles>([&](TRecentFiles* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Recently Used Files"));
        QVERIFY(dialog->newDocument()->isChecked());
        QVERIFY(!dialog->wizard()->isEnabled());
        for (int i = 0; i < dialog->files()->count(); ++i)
            entries << dialog->files()->item(i)->text();
        // Don't-show writes Startup/RecentlyUsed as False, as checked after the dialog closes.
        dialog->dontShow()->click();
        // Item 0 is "More Files...", so item 1 is the recent file; clicking it selects the
        // existing-file choice.
        QTest::mouseClick(dialog->files()->viewport(), Qt::LeftButton, {},
                          dialog->files()->visualItemRect(dialog->files()->item(1)).center());
        QVERIFY(dialog->existing()->isChecked());
        dialog->openButton()->click();
    });
    auto form = startForm();
    QCOMPARE(entries, (QStringList{"More Files...", file}));
    QCOMPARE(config("Startup", "RecentlyUsed"), QStringLiteral("False"));
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), file);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>recent"));

    // "Start a new HTML document".
    form->close();
    // The first run stored False, so the dialog has to be switched back on for this second start.
    setConfig("Startup", "RecentlyUsed", "True");
    // Open with the default new-document choice gives an untitled tab.
    whenModal<TRecentFiles>([](TRecentFiles* dialog) { dialog->openButton()->click(); });
    form = startForm();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), QStringLiteral("Untitled 1"));
}

void TestRecentFiles::nameThatIsNotUtf8()
{
    // "caf\xe9.html" is shown as "caf\u00e9.html", the name of another file here.
    const QByteArray bytes = env->root().toUtf8() + "/caf\xe9.html";
    // POSIX open takes the name's bytes as they are, unlike Qt's file classes.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "<P>latin", 8), ssize_t(8));
    ::close(fd);
    env->writeFile(QStringLiteral("caf\u00e9.html"), "<P>utf-8");
    const QString shown = env->path(QStringLiteral("caf\u00e9.html"));
    auto form = startForm();
    RecentFiles::of(*form)->AddFilesToRecentFileMenu(platform::decodeFileName(bytes));
    QCOMPARE(config("RecentFiles", "1"),
             QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(env->root(), "/")) + "/caf%E9.html");
    QCOMPARE(fileItems(RecentFiles::of(*form)), QStringList{shown});

    // The next start lists it as shown and opens the file itself, from both menus.
    form->close();
    form = startForm();
    QAction* used = form->menus().usedFiles->actions().first();
    QCOMPARE(used->text(), "&1 " + shown);
    used->trigger();
    // "<P>latin" shows that the byte-spelt file opened, not the UTF-8 file with the same shown
    // name.
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>latin"));
    QCOMPARE(tabText(*form, 0), shown);
    form->CloseTab(0);
    // The drop-down entry is found by its shown text.
    QAction* dropDown = nullptr;
    for (QAction* a : RecentFiles::of(*form)->openFileMenu()->actions())
        if (a->text() == shown)
            dropDown = a;
    QVERIFY(dropDown);
    dropDown->trigger();
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>latin"));
    // No prompt was raised, so neither menu reported the file as missing.
    QCOMPARE(env->prompts.messages(), QStringList());
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
