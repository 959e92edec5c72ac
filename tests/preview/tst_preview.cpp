// Previewing documents: where the preview file goes, the register of files to
// delete at exit, the browser menu and tab, and outside browsers.
#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "app/TStatusBar.h"
#include "platform/FileNames.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "preview/BrowserList.h"
#include "preview/BrowserTab.h"
#include "preview/DocumentPreview.h"
#include "preview/PreviewFile.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/WebTestMain.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// The key in the current user's registry root that holds the browser list. Each value's name is a
// program's location and its data is the menu caption.
const QString BrowsersKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Browsers");

// Writes one browser entry, named by the program's location and holding the caption shown in the
// menu.
void setBrowser(const QString& location, const QString& description)
{
    Registry::instance().writeValue(RegistryRoot::CurrentUser, BrowsersKey, location, description);
}

// Reads the register of preview files to delete at exit. It is kept in settings under "TempFiles"
// as numbered values, as registerKeepsEarlierEntries writes "1" and "2".
QStringList tempFiles()
{
    return ReadSettingList(ConfigurationKey, QStringLiteral("TempFiles"), 1);
}

// Returns the captions of the top-level items in menu order, with a literal '&' shown doubled.
QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* a : menu->actions())
        list << a->text();
    return list;
}

// Looks only at top-level items, by exact caption, and returns nullptr when none matches.
QAction* item(const QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// A file's bytes by the name's bytes; empty when it cannot be read.
QByteArray bytesOf(const QByteArray& name)
{
    // Opens the file with the POSIX call on the raw bytes, so a name that is not valid UTF-8 is
    // reached exactly as written on disk.
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return {};
    QByteArray bytes(4096, Qt::Uninitialized);
    // Reads once, at most 4096 bytes. A failed read returns -1, which is clamped to 0, giving an
    // empty result.
    const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    bytes.resize(qMax<ssize_t>(got, 0));
    return bytes;
}

bool writeBytesNamed(const QByteArray& name, const QByteArray& content)
{
    // Creates the file or empties an existing one, with mode 0644.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    // Returns true only when every byte was written and the close succeeded.
    return ::close(fd) == 0 && written;
}

// A document of the window holding `text`, saved (captioned) as `path` when given.
DocumentTab* document(TMainForm& form, const QString& text, const QString& path = QString())
{
    // Passes true for an untitled document. A given path is only set as the tab's caption and
    // nothing is saved to disk. The location tests show that the preview works out its folder from
    // this caption.
    form.CreateNewTab(path.isEmpty());
    DocumentTab* doc = form.activeDocument();
    doc->editor()->Lines().setText(text);
    if (!path.isEmpty())
        form.PageControl1->setTabText(form.PageControl1->indexOf(doc), path);
    return doc;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void location_data();
    void location();
    void previewFileBesideDocument();
    void untitledGoesToPrivateFolder();
    void registerKeepsEarlierEntries();
    void usersOwnPreviewNameIsKept_data();
    void usersOwnPreviewNameIsKept();
    void untitledFolderKeepsRelativeLinks();
    void folderNameThatIsNotUtf8();

    void menuFromList();
    void menuMessages();
    void externalBrowserGetsUrl();
    void missingBrowserProgram();
    void installedBrowsers();

    void oneBrowserTabAfterThreeDocuments();
    void noBrowserTabForOtherDefault();
    void browserTabLoadsPreview();

private:
    std::unique_ptr<TMainForm> started();
    std::unique_ptr<TestEnvironment> env;
};

// Registers the preview extension once, before any editor starts, so each window has the preview
// menu and browser tab.
void TestPreview::initTestCase()
{
    addExtension(&installPreview);
}

void TestPreview::init()
{
    env = std::make_unique<TestEnvironment>();
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
}

void TestPreview::cleanup()
{
    env.reset();
}

std::unique_ptr<TMainForm> TestPreview::started()
{
    auto form = startEditor({});
    // The wait sits inside a void lambda because QTRY_VERIFY returns with no value when it fails.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

void TestPreview::location_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("beside");

    // A saved path gives its own folder, and the preview is written beside the document.
    QTest::newRow("saved") << "/home/ann/web/index.html" << "/home/ann/web" << true;
    QTest::newRow("folder with blanks") << "/srv/my site/a b.htm" << "/srv/my site" << true;
    // A file at the filesystem root, an untitled caption, a web address in any case, or an empty
    // caption all fall back to the folder given, here "/scratch".
    QTest::newRow("filesystem root") << "/index.html" << "/scratch" << false;
    QTest::newRow("untitled") << "Untitled 3" << "/scratch" << false;
    QTest::newRow("web page") << "http://example.com/a/page.html" << "/scratch" << false;
    QTest::newRow("web page, capitals") << "HTTP://EXAMPLE.COM/" << "/scratch" << false;
    QTest::newRow("secure web page") << "https://example.com/a/page.html" << "/scratch" << false;
    QTest::newRow("not named yet") << "" << "/scratch" << false;
    // These folder and file names only look like an untitled caption or a web address. They are
    // real paths, so the preview still goes beside them.
    QTest::newRow("folder a file manager named") << "/home/ann/Untitled Folder/page.htm" << "/home/ann/Untitled Folder"
                                                 << true;
    QTest::newRow("file named like a new document") << "/home/ann/Untitled 2" << "/home/ann" << true;
    QTest::newRow("address in a folder name") << "/home/ann/http:/x.htm" << "/home/ann/http:" << true;
}

void TestPreview::location()
{
    QFETCH(QString, caption);
    QFETCH(QString, folder);
    QFETCH(bool, beside);
    const PreviewLocation where = previewLocation(caption, QStringLiteral("/scratch"));
    QCOMPARE(where.folder, folder);
    QCOMPARE(where.besideDocument, beside);
}

void TestPreview::previewFileBesideDocument()
{
    auto form = started();
    const QString site = env->path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    DocumentTab* doc = document(*form, QStringLiteral("<P>one</P>"), site + QStringLiteral("/page.html"));
    doc->editor()->Lines().add(QStringLiteral("<P>two</P>"));
    // The undo state is noted before writing, to check that writing the preview leaves the
    // editor's undo history alone.
    const bool undoBefore = doc->editor()->CanUndo();

    const QString path = DocumentPreview::of(*form)->writePreviewFile(doc);

    QCOMPARE(path, site + QStringLiteral("/tempview.htm"));
    // The editor's lines are joined with "\n", with no newline after the last one.
    QCOMPARE(readFile(path), QByteArray("<P>one</P>\n<P>two</P>"));
    // Writing the preview also moves the current folder to the document's folder.
    QCOMPARE(QDir::currentPath(), site);
    QCOMPARE(tempFiles(), QStringList{path});
    QCOMPARE(doc->editor()->CanUndo(), undoBefore);
    // This shows undoBefore was true, so the comparison above really tests something.
    QVERIFY(doc->editor()->CanUndo());

    // The exit deletes what was recorded, and the register with it. The
    // document's change is given up when the exit asks.
    env->prompts.answer(platform::Prompts::Yes);
    QVERIFY(form->close());
    QVERIFY(!QFile::exists(path));
    QVERIFY(tempFiles().isEmpty());
}

void TestPreview::untitledGoesToPrivateFolder()
{
    auto form = started();
    const QString cwd = QDir::currentPath();
    DocumentTab* doc = document(*form, QStringLiteral("<B>x</B>"));

    const QString path = DocumentPreview::of(*form)->writePreviewFile(doc);

    const QFileInfo file(path);
    QCOMPARE(file.fileName(), QStringLiteral("tempview.htm"));
    // An untitled document is previewed in a private temporary folder instead of the current one,
    // and the current folder stays unchanged.
    QVERIFY(file.absolutePath() != cwd);
    QVERIFY(file.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/tavrel-preview-")));
    // Neither other users nor the group may read that folder, and other users may not write to it.
    QCOMPARE(QFileInfo(file.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFileDevice::Permissions());
    QCOMPARE(readFile(path), QByteArray("<B>x</B>"));
    QVERIFY(!QFile::exists(cwd + QStringLiteral("/tempview.htm")));
    QCOMPARE(QDir::currentPath(), cwd);
    QCOMPARE(tempFiles(), QStringList{path});
}

void TestPreview::registerKeepsEarlierEntries()
{
    // Entries a run that crashed left behind.
    WriteSetting(ConfigurationKey, QStringLiteral("TempFiles"), SettingKind::String, QStringLiteral("/old/a.htm"),
                 QStringLiteral("1"));
    WriteSetting(ConfigurationKey, QStringLiteral("TempFiles"), SettingKind::String, QStringLiteral("/old/b.htm"),
                 QStringLiteral("2"));
    // Entries already in the register stay first, and a new path is added at the end.
    recordPreviewFile(QStringLiteral("/new/tempview.htm"));
    // Previewing again lists nothing twice.
    recordPreviewFile(QStringLiteral("/new/tempview.htm"));
    // Recording a path that is already listed, new or old, adds nothing.
    recordPreviewFile(QStringLiteral("/old/a.htm"));
    QCOMPARE(tempFiles(), (QStringList{"/old/a.htm", "/old/b.htm", "/new/tempview.htm"}));
    // The register read back through the preview code matches the stored settings.
    QCOMPARE(recordedPreviewFiles(), tempFiles());
}

void TestPreview::usersOwnPreviewNameIsKept_data()
{
    QTest::addColumn<QStringList>("users");    // files of the user's own in the folder, by name
    QTest::addColumn<QStringList>("ours");     // files an earlier preview wrote and recorded
    QTest::addColumn<bool>("openInTab");       // the user's "tempview.htm" is open in a tab
    QTest::addColumn<QString>("expected");     // the preview file's name

    // The user's own "tempview.htm" is never written over, so the name moves on to
    // "tempview-2.htm".
    QTest::newRow("the user's own") << QStringList{"tempview.htm"} << QStringList() << false << "tempview-2.htm";
    QTest::newRow("the user's own, open in a tab")
        << QStringList{"tempview.htm"} << QStringList() << true << "tempview-2.htm";
    QTest::newRow("the next name taken too")
        << QStringList{"tempview.htm", "tempview-2.htm"} << QStringList() << false << "tempview-3.htm";
    // A file the program itself recorded earlier may be written again under the same name.
    QTest::newRow("ours is written again") << QStringList() << QStringList{"tempview.htm"} << false << "tempview.htm";
    QTest::newRow("ours, after the user's")
        << QStringList{"tempview.htm"} << QStringList{"tempview-2.htm"} << false << "tempview-2.htm";
    // Names are compared with case, so "TempView.htm" is another file and "tempview.htm" is still
    // free.
    QTest::newRow("the name in other letters is another file")
        << QStringList{"TempView.htm"} << QStringList() << false << "tempview.htm";
}

void TestPreview::usersOwnPreviewNameIsKept()
{
    QFETCH(QStringList, users);
    QFETCH(QStringList, ours);
    QFETCH(bool, openInTab);
    QFETCH(QString, expected);

    const QString site = env->path(QStringLiteral("site"));
    for (const QString& name : users)
        env->writeFile(QStringLiteral("site/") + name, QByteArray("mine: " + name.toUtf8()));
    for (const QString& name : ours) {
        env->writeFile(QStringLiteral("site/") + name, "an old preview");
        // These files are recorded as earlier previews, which is what allows them to be written
        // over.
        recordPreviewFile(site + QLatin1Char('/') + name);
    }
    auto form = started();
    if (openInTab)
        document(*form, QStringLiteral("mine: tempview.htm"), site + QStringLiteral("/tempview.htm"));
    DocumentTab* doc = document(*form, QStringLiteral("<P>new</P>"), site + QStringLiteral("/page.html"));

    const QString path = DocumentPreview::of(*form)->writePreviewFile(doc);
    QCOMPARE(path, site + QLatin1Char('/') + expected);
    QCOMPARE(readFile(path), QByteArray("<P>new</P>"));
    for (const QString& name : users)
        QCOMPARE(readFile(site + QLatin1Char('/') + name), QByteArray("mine: " + name.toUtf8()));
    QVERIFY(tempFiles().contains(path));

    // Previewing the user's file itself never writes over it either.
    if (openInTab) {
        form->PageControl1->setCurrentIndex(0);
        const QString again = DocumentPreview::of(*form)->writePreviewFile(form->documentAt(0));
        QCOMPARE(again, path);
        QCOMPARE(readFile(site + QStringLiteral("/tempview.htm")), QByteArray("mine: tempview.htm"));
    }

    // The exit deletes only what the program wrote.
    env->prompts.answer(platform::Prompts::Yes);
    env->prompts.answer(platform::Prompts::Yes);
    QVERIFY(form->close());
    // The file written is deleted at exit, while the user's files keep their content.
    QVERIFY(!QFile::exists(path));
    for (const QString& name : users)
        QCOMPARE(readFile(site + QLatin1Char('/') + name), QByteArray("mine: " + name.toUtf8()));
}

void TestPreview::untitledFolderKeepsRelativeLinks()
{
    // A file manager's new folder is named "Untitled Folder": a saved document
    // there is previewed beside its pictures, like any other.
    auto form = started();
    const QString folder = env->path(QStringLiteral("Untitled Folder"));
    QVERIFY(QDir().mkpath(folder));
    DocumentTab* doc = document(*form, QStringLiteral("<IMG SRC=\"a.png\">"), folder + QStringLiteral("/page.html"));
    QCOMPARE(DocumentPreview::of(*form)->writePreviewFile(doc), folder + QStringLiteral("/tempview.htm"));
    QCOMPARE(QDir::currentPath(), folder);
}

void TestPreview::folderNameThatIsNotUtf8()
{
    // "d\xe9j\xe0" shows as "d\u00e9j\u00e0", which is another folder: the
    // preview goes beside the document's own file, by its bytes.
    const QString record = env->path(QStringLiteral("arguments.txt"));
    // The script writes its first argument to a ".part" file and then renames it, so the record
    // appears only when complete, which is what the QTRY below waits for.
    const QString script = env->writeFile(QStringLiteral("bin/browser"),
                                          "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.part\"\n"
                                          "mv \"$0.part\" '" + record.toUtf8() + "'\n");
    // The owner-only read, write and execute bits let the script be run as the browser.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setBrowser(script, QStringLiteral("My Browser"));
    const QByteArray root = env->root().toUtf8();
    const QByteArray folder = root + "/d\xe9j\xe0";
    // This folder is made from raw bytes, while the next line makes, through Qt, the folder whose
    // name only looks the same. The second must stay empty.
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QVERIFY(QDir().mkpath(env->path(QStringLiteral("d\u00e9j\u00e0"))));
    QVERIFY(writeBytesNamed(folder + "/page.html", "<P>on disk</P>"));
    // A file of the user's named "tempview.htm" is already there, so the preview has to take
    // "tempview-2.htm".
    QVERIFY(writeBytesNamed(folder + "/tempview.htm", "mine"));
    auto form = started();
    // decodeFileName turns the raw bytes into a QString that the editor can open as this very
    // file.
    DocumentTab* doc = openIntoTab(*form, platform::decodeFileName(QByteArray(folder + "/page.html")), true);
    doc->editor()->Lines().setText(QStringLiteral("<P>shown</P>"));

    item(DocumentPreview::of(*form)->menu(), "My Browser")->trigger();

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
    // The URL percent-encodes the folder's raw bytes, not the UTF-8 form of any decoded name. The
    // root is encoded with '/' left as it is.
    QCOMPARE(readFile(record), "file://" + QUrl::toPercentEncoding(env->root(), "/") + "/d%E9j%E0/tempview-2.htm\n");
    const QByteArray written = folder + "/tempview-2.htm";
    QCOMPARE(bytesOf(written), QByteArray("<P>shown</P>"));
    QCOMPARE(bytesOf(folder + "/tempview.htm"), QByteArray("mine"));
    QCOMPARE(QDir(env->path(QStringLiteral("d\u00e9j\u00e0"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    char here[PATH_MAX];
    QVERIFY(::getcwd(here, sizeof here));
    // The current folder is compared as bytes, and it must be the byte-named folder.
    QCOMPARE(QByteArray(here), folder);
    // The register holds the decoded form of the file actually written.
    QCOMPARE(recordedPreviewFiles(), QStringList{platform::decodeFileName(written)});

    // The exit (the change given up) deletes the preview it wrote, and only that.
    env->prompts.answer(platform::Prompts::Yes);
    QVERIFY(form->close());
    // Here access returning nonzero means the preview file is gone.
    QVERIFY(::access(written.constData(), F_OK) != 0);
    QCOMPARE(bytesOf(folder + "/tempview.htm"), QByteArray("mine"));
    QCOMPARE(bytesOf(folder + "/page.html"), QByteArray("<P>on disk</P>"));
}

void TestPreview::menuFromList()
{
    setBrowser(QStringLiteral("Microsoft Internet Explorer"), QStringLiteral("Internal Browser"));
    setBrowser(QStringLiteral("/usr/bin/alpha"), QStringLiteral("Alpha & Co"));
    // An entry whose caption is this word in mixed case is left out of the menu.
    setBrowser(QStringLiteral("/usr/bin/hidden"), QStringLiteral("iNtErNaL"));
    // The entries named "DefaultBrowser" and "Default" do not become menu items.
    setBrowser(QStringLiteral("DefaultBrowser"), QStringLiteral("/usr/bin/alpha"));
    setBrowser(QStringLiteral("Default"), QStringLiteral("IEXPLORE"));
    auto form = started();
    QMenu* menu = DocumentPreview::of(*form)->menu();

    // A literal '&' in a caption is doubled so it is shown as written, not taken as a mnemonic
    // marker.
    QCOMPARE(captions(menu), (QStringList{"Internal Browser", "Alpha && Co"}));
    // The status tip names the entry's location.
    QCOMPARE(item(menu, "Alpha && Co")->statusTip(), QStringLiteral("Preview document with /usr/bin/alpha"));
    QCOMPARE(item(menu, "Internal Browser")->statusTip(),
             QStringLiteral("Preview document with Microsoft Internet Explorer"));

    // Built again from the list as it is now.
    Registry::instance().deleteKey(RegistryRoot::CurrentUser, BrowsersKey);
    setBrowser(QStringLiteral("/opt/beta"), QStringLiteral("Beta"));
    // Rebuilding reads the list as it is now and replaces the old items instead of adding to them.
    DocumentPreview::of(*form)->BuildPreviewMenu();
    QCOMPARE(captions(menu), QStringList{"Beta"});

    // The internal browser's item shows the document in the browser tab.
    setBrowser(QStringLiteral("Microsoft Internet Explorer"), QStringLiteral("Internal Browser"));
    DocumentPreview::of(*form)->BuildPreviewMenu();
    document(*form, QStringLiteral("<P>x</P>"));
    item(menu, "Internal Browser")->trigger();
    // The internal entry switches to the browser tab and writes one preview file.
    QCOMPARE(form->PageControl1->currentWidget(), DocumentPreview::of(*form)->browserTab());
    QCOMPARE(tempFiles().size(), 1);
}

void TestPreview::menuMessages()
{
    auto form = started();
    DocumentPreview* preview = DocumentPreview::of(*form);
    // When only the internal browser is listed, asking for the menu gives a warning instead.
    preview->showPreviewMenu();
    QCOMPARE(env->prompts.messages(),
             QStringList{"There is only the internal browser defined, please click on the Internet Explorer tab to "
                         "view the current document!"});
    QCOMPARE(env->prompts.asked.last().kind, platform::Prompts::Kind::Warning);

    setBrowser(QStringLiteral("/usr/bin/alpha"), QStringLiteral("Alpha"));
    preview->BuildPreviewMenu();
    document(*form, QStringLiteral("<P>x</P>"));
    // With the browser tab current, an outside browser is refused with an error and no preview
    // file is written.
    form->PageControl1->setCurrentWidget(preview->browserTab());
    item(preview->menu(), "Alpha")->trigger();
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("Please move off the Internal Browser, and reselect the "
                                                            "document you would like to browse!"));
    QCOMPARE(env->prompts.asked.last().kind, platform::Prompts::Kind::Error);
    QVERIFY(tempFiles().isEmpty());

    // A list that cannot be read.
    QFile hive(Registry::instance().hivePath(RegistryRoot::CurrentUser));
    QVERIFY(hive.remove());
    // A folder stands where the hive file should be, so the list cannot be read, and rebuilding
    // leaves the menu empty.
    QVERIFY(QDir().mkpath(hive.fileName())); // a folder where the hive file should be
    preview->BuildPreviewMenu();
    QCOMPARE(env->prompts.messages().last(),
             QStringLiteral("There was an error retrieving the list of available browsers."));
    QVERIFY(preview->menu()->isEmpty());
}

void TestPreview::externalBrowserGetsUrl()
{
    const QString record = env->path(QStringLiteral("arguments.txt"));
    const QString script = env->writeFile(QStringLiteral("bin/browser"),
                                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                                          "mv \"$0.part\" '" + record.toUtf8() + "'\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setBrowser(script, QStringLiteral("My Browser"));
    auto form = started();
    const QString site = env->path(QStringLiteral("my site"));
    QVERIFY(QDir().mkpath(site));
    document(*form, QStringLiteral("<P>x</P>"), site + QStringLiteral("/a;b $(id).html"));

    item(DocumentPreview::of(*form)->menu(), "My Browser")->trigger();

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
    // The space in the folder's name is encoded as %20. The URL names the preview file and not the
    // document's own name.
    QCOMPARE(QString::fromUtf8(readFile(record)), "file://" + env->root() + "/my%20site/tempview.htm\n");
    QCOMPARE(readFile(site + QStringLiteral("/tempview.htm")), QByteArray("<P>x</P>"));
    QCOMPARE(tempFiles(), QStringList{site + QStringLiteral("/tempview.htm")});
    QVERIFY(env->prompts.messages().isEmpty());
}

void TestPreview::missingBrowserProgram()
{
    setBrowser(env->path(QStringLiteral("no/such/browser")), QStringLiteral("Gone"));
    auto form = started();
    document(*form, QStringLiteral("<P>x</P>"));
    item(DocumentPreview::of(*form)->menu(), "Gone")->trigger();
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error trying to execute the browser."});
    // A program that cannot be run gives a message and exactly one beep.
    QCOMPARE(env->prompts.beeps, 1);
}

void TestPreview::installedBrowsers()
{
    const QByteArray program = "#!/bin/sh\n";
    for (const char* name : {"bin/firefox", "bin/konqueror", "bin/notabrowser", "other/chromium", "ie/iexplore.exe"})
        QFile::setPermissions(env->writeFile(QString::fromLatin1(name), program),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same program again under another name.
    QVERIFY(QFile::link(env->path("bin/firefox"), env->path("bin/firefox-esr")));
    const QString appPaths = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    Registry::instance().writeValue(RegistryRoot::LocalMachine, appPaths + "IEXPLORE.EXE", "path", env->path("ie"));
    // This entry points to a folder with no program in it, and it does not show up in the result.
    Registry::instance().writeValue(RegistryRoot::LocalMachine, appPaths + "Netscape.exe", "path", env->path("none"));

    const QList<BrowserEntry> found = findInstalledBrowsers({env->path("bin"), env->path("other")});

    // The internal entry comes first, then the program found through its registry path, then those
    // found in the search folders. "notabrowser" is not listed.
    const QList<BrowserEntry> expected{
        {"Microsoft Internet Explorer", "Internal Browser"},
        {env->path("ie") + "/iexplore.exe", "Microsoft Internet Explorer"},
        {env->path("bin/firefox"), "Mozilla Firefox"},
        {env->path("other/chromium"), "Chromium"},
        {env->path("bin/konqueror"), "Konqueror"},
    };
    QCOMPARE(found, expected);
}

void TestPreview::oneBrowserTabAfterThreeDocuments()
{
    auto form = started();
    QTabWidget* tabs = form->PageControl1;
    for (int i = 0; i < 3; ++i)
        form->CreateNewTab(true);

    // The three documents plus a single browser tab, which stays last as new documents are added
    // before it.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Untitled 3"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Internet Explorer"));
    QCOMPARE(form->findChildren<BrowserTab*>().size(), 1);
    QCOMPARE(form->activeDocument(), form->documentAt(2));
    // Nothing of the web engine until the tab is shown.
    QVERIFY(!DocumentPreview::of(*form)->browserTab()->hasView());

    // Closing the documents takes the browser tab along; the next document brings it back.
    for (int i = 0; i < 3; ++i)
        form->CloseTab(0);
    // Closing the last document removes the browser tab as well.
    QCOMPARE(tabs->count(), 0);
    form->CreateNewTab(true);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Internet Explorer"));
}

void TestPreview::noBrowserTabForOtherDefault()
{
    // A default browser other than the internal one means no browser tab is made.
    setBrowser(QStringLiteral("Default"), QStringLiteral("/usr/bin/firefox"));
    auto form = started();
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    QCOMPARE(form->PageControl1->count(), 2);
    QVERIFY(!DocumentPreview::of(*form)->browserTab());
}

void TestPreview::browserTabLoadsPreview()
{
    auto form = started();
    form->show();
    DocumentPreview* preview = DocumentPreview::of(*form);
    // The document is empty, so showing the browser tab loads a blank page and records no preview
    // file.
    document(*form, QString());
    BrowserTab* tab = preview->browserTab();
    QSignalSpy loaded(tab, &BrowserTab::loadFinished);

    // No document left yet: an empty page.
    form->PageControl1->setCurrentWidget(tab);
    QVERIFY(loaded.wait(60000));
    QCOMPARE(tab->url(), QUrl(QStringLiteral("about:blank")));
    QVERIFY(tempFiles().isEmpty());

    const QString site = env->path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    document(*form, QStringLiteral("<HTML><BODY><P>Hello</P></BODY></HTML>"), site + QStringLiteral("/index.html"));
    // The status panel is filled beforehand, so clearing it when the preview shows can be seen.
    form->statusPanels()->setPanelText(1, QStringLiteral("Line: 1 Col: 1"));
    // The spy is cleared so the wait below sees only this load.
    loaded.clear();
    form->PageControl1->setCurrentWidget(tab);
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.first().first().toBool(), true);
    // The saved document's preview is written beside it and loaded from there.
    QCOMPARE(tab->url(), QUrl::fromLocalFile(site + QStringLiteral("/tempview.htm")));
    QCOMPARE(readFile(site + QStringLiteral("/tempview.htm")), QByteArray("<HTML><BODY><P>Hello</P></BODY></HTML>"));
    QCOMPARE(tempFiles(), QStringList{site + QStringLiteral("/tempview.htm")});
    QCOMPARE(form->statusPanels()->panelText(1), QString());
}

TAVREL_WEB_TEST_MAIN(TestPreview)

#include "tst_preview.moc"
