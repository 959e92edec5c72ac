// The bookmark readers of the URL builder, on files as users have them.
#include "dialogs/BookmarkReader.h"
#include "dialogs/BookmarkSources.h"
#include "dialogs/FirefoxPlaces.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <QRandomGenerator>

namespace {

// Runs SQL on a database file, failing the test on an error.
bool execSql(const QString& path, const char* sql)
{
    // The && runs the SQL only after a successful open, and the handle is closed either way, since
    // sqlite3_open can hand back a handle even when it fails and closing a null handle does
    // nothing. Callers wrap the returned flag in QVERIFY.
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A places database: the menu holds A, a folder with D, and E; the toolbar a
// saved search and B.
const char* PlacesSql =
    "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR);"
    "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,"
    " parent INTEGER, position INTEGER, title LONGVARCHAR);"
    "INSERT INTO moz_places VALUES (1,'https://a.example/',''),(2,'https://b.example/',''),"
    " (3,'place:sort=8',''),(4,'https://d.example/?q=1',''),(5,'https://e.example/',''),(6,'https://unused.example/','');"
    "INSERT INTO moz_bookmarks VALUES (1,2,NULL,0,0,'root'),(2,2,NULL,1,0,'menu'),(3,2,NULL,1,1,'toolbar'),"
    " (4,1,2,3,1,'B'),(5,1,1,2,0,'A'),(6,1,3,3,0,'recent'),(7,2,NULL,2,1,'folder'),(8,1,4,7,0,'D'),"
    " (9,1,5,2,2,'E');";

// Expected order for PlacesSql: the menu (position 0 under the root) before the toolbar (position
// 1), each folder in position order, with the folder's D standing where the folder stands. The
// "place:" saved search gives no entry, and the unused place is never reached, so A, D, E, B.
const QStringList PlacesOrder = {"https://a.example/", "https://d.example/?q=1", "https://e.example/",
                                 "https://b.example/"};

// Expected to read depth first as a, b, c, d, e: bookmark_bar's nested folders in place, then
// "other", while the empty "synced" root adds nothing. Entries without a name still count.
const QByteArray ChromiumJson =
    "{\"checksum\": \"0\", \"roots\": {"
    " \"bookmark_bar\": {\"type\": \"folder\", \"children\": ["
    "   {\"type\": \"url\", \"name\": \"a\", \"url\": \"https://a.example/\"},"
    "   {\"type\": \"folder\", \"name\": \"f\", \"children\": ["
    "      {\"type\": \"url\", \"url\": \"https://b.example/\"},"
    "      {\"type\": \"folder\", \"children\": [{\"type\": \"url\", \"url\": \"https://c.example/\"}]}]},"
    "   {\"type\": \"url\", \"url\": \"https://d.example/\"}]},"
    " \"other\": {\"type\": \"folder\", \"children\": [{\"type\": \"url\", \"url\": \"https://e.example/\"}]},"
    " \"synced\": {\"type\": \"folder\", \"children\": []}"
    "}, \"version\": 1}";

} // namespace

class TestBookmarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function gets its own TestEnvironment, whose path() and writeFile() place the
    // files the test makes; cleanup drops it after every function.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void netscapeLines_data();
    void netscapeLines();
    void favouriteLines_data();
    void favouriteLines();
    void bookmarkFileInFolder();
    void favouritesTree();
    void favouritesTreeLoopsAndPipes();
    void badFiles_data();
    void badFiles();
    void chromium();
    void chromiumBad_data();
    void chromiumBad();
    void firefox();
    void firefoxWhileLocked();
    void firefoxBad_data();
    void firefoxBad();
    void sources();

private:
    std::unique_ptr<TestEnvironment> env;
};

void TestBookmarks::netscapeLines_data()
{
    // The rows below set the rules: only an upper-case <A HREF=" starts an address, only the first
    // one on a line counts, and the address runs to the next quote or to the line's end. \r\n, a
    // lone \r and \n all end a line.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("exported line") << QByteArray("<DT><A HREF=\"http://a.org/\" ADD_DATE=\"1\" ICON=\"x\">A</A>\n")
                                   << QStringList{"http://a.org/"};
    QTest::newRow("second link of a line ignored")
        << QByteArray("<A HREF=\"one\">1</A> <A HREF=\"two\">2</A>") << QStringList{"one"};
    QTest::newRow("lines of three kinds") << QByteArray("<A HREF=\"a\">\r\n<A HREF=\"b\">\r<A HREF=\"c\">\n")
                                          << QStringList{"a", "b", "c"};
    // With no closing quote the address stops at the newline, so the next line's link is still
    // found.
    QTest::newRow("unclosed quote runs to the line's end")
        << QByteArray("<A HREF=\"http://x\n<A HREF=\"y\">") << QStringList{"http://x", "y"};
    QTest::newRow("no quote adds nothing") << QByteArray("<A HREF=http://x>") << QStringList{};
    // A quoted word before the link is not taken for an address; only the quote after HREF=
    // counts.
    QTest::newRow("quote only before the link") << QByteArray("\"q\" <A HREF=\"u\">") << QStringList{"u"};
    QTest::newRow("lower case is not a link") << QByteArray("<a href=\"x\">") << QStringList{};
    QTest::newRow("empty address") << QByteArray("<A HREF=\"\">") << QStringList{""};
    QTest::newRow("UTF-8") << QByteArray("<A HREF=\"http://ex.org/caf\xc3\xa9\">") << QStringList{"http://ex.org/café"};
    // The lone byte E9 is not valid UTF-8, and the expected é shows the text falls back to
    // Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("<A HREF=\"http://ex.org/caf\xe9\">") << QStringList{"http://ex.org/café"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    // The length 14 is passed because the literal holds a NUL, which would otherwise end the array
    // after "a"; the NUL must survive into the address.
    QTest::newRow("NUL bytes") << QByteArray("<A HREF=\"a\0b\">", 14) << QStringList{QString("a") + QChar(0) + "b"};
}

void TestBookmarks::netscapeLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    // The list starts with "kept" to show that netscapeLinks appends to the list and leaves what
    // it held.
    QStringList list{"kept"};
    BookmarkReader::netscapeLinks(text, list);
    QCOMPARE(list, QStringList{"kept"} + expected);
}

void TestBookmarks::favouriteLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    // Every line holding "URL=" gives an entry, matched case-sensitively and anywhere in the line
    // (so BASEURL= counts). The value stops at the next "=", as the query row shows.
    QTest::newRow("internet shortcut") << QByteArray("[InternetShortcut]\r\nURL=http://a.org/\r\nIconIndex=0\r\n")
                                       << QStringList{"http://a.org/"};
    QTest::newRow("desktop link entry") << QByteArray("[Desktop Entry]\nType=Link\nName=A\nURL=https://a.org/\n")
                                        << QStringList{"https://a.org/"};
    QTest::newRow("query cut at its =") << QByteArray("URL=http://a.org/?q=1") << QStringList{"http://a.org/?q"};
    QTest::newRow("empty address") << QByteArray("URL=\n") << QStringList{""};
    QTest::newRow("inside a longer name") << QByteArray("BASEURL=x") << QStringList{"x"};
    QTest::newRow("lower case") << QByteArray("url=x") << QStringList{};
    QTest::newRow("every URL line") << QByteArray("URL=a\nURL=b") << QStringList{"a", "b"};
}

void TestBookmarks::favouriteLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    QStringList list;
    BookmarkReader::favouriteLinks(text, list);
    QCOMPARE(list, expected);
}

void TestBookmarks::bookmarkFileInFolder()
{
    env->writeFile("ns/Bookmark.htm", "<A HREF=\"http://n.org/\">");
    QStringList list{"earlier"};
    // BookmarkFile on a folder reads the Bookmark.htm inside it and appends after "earlier".
    BookmarkReader::readBookmarks(env->path("ns"), list, BookmarkReader::BookmarkFile);
    QCOMPARE(list, QStringList({"earlier", "http://n.org/"}));
    // Kind value 2 on the same folder, and BookmarkFile on a folder that does not exist, must add
    // nothing, so the size stays 2.
    BookmarkReader::readBookmarks(env->path("ns"), list, 2);
    BookmarkReader::readBookmarks(env->path("missing"), list, BookmarkReader::BookmarkFile);
    QCOMPARE(list.size(), 2);
}

void TestBookmarks::favouritesTree()
{
    env->writeFile("fav/a.url", "[InternetShortcut]\r\nURL=http://a/\r\n");
    env->writeFile("fav/sub/b.url", "URL=http://b/\n");
    env->writeFile("fav/sub/deeper/c.desktop", "[Desktop Entry]\nType=Link\nURL=http://c/\n");
    env->writeFile("fav/notes.txt", "no address here\n");
    env->writeFile("fav/.hidden.url", "URL=http://hidden/\n");
    QStringList list;
    // .url and .desktop files are read at any depth, hidden ones included, while notes.txt adds
    // nothing. The list is sorted for the first check because only the sub-folder's adjacency is
    // fixed.
    BookmarkReader::readBookmarks(env->path("fav"), list, BookmarkReader::FavouritesTree);
    QStringList sorted = list;
    sorted.sort();
    QCOMPARE(sorted, QStringList({"http://a/", "http://b/", "http://c/", "http://hidden/"}));
    // Depth first: the sub-folder's entries stand together.
    QCOMPARE(qAbs(list.indexOf("http://b/") - list.indexOf("http://c/")), 1);

    QStringList none;
    // A missing favourites folder leaves the list empty rather than failing.
    BookmarkReader::readFavourites(env->path("nowhere"), none);
    QVERIFY(none.isEmpty());
}

void TestBookmarks::favouritesTreeLoopsAndPipes()
{
    env->writeFile("fav/sub/b.url", "URL=http://b/\n");
    // QFile::link(target, link): "up" points back at fav and makes a loop, "self" points at
    // itself, and "dangling" points at nothing.
    QVERIFY(QFile::link(env->path("fav"), env->path("fav/sub/up")));
    QVERIFY(QFile::link(env->path("fav/self"), env->path("fav/self")));
    QVERIFY(QFile::link(env->path("fav/gone"), env->path("fav/dangling")));
    // A FIFO with a .url name: reading it would wait for a writer that never comes.
    QCOMPARE(mkfifo(QFile::encodeName(env->path("fav/pipe.url")).constData(), 0600), 0);
    QStringList list;
    BookmarkReader::readFavourites(env->path("fav"), list);
    // The single expected entry shows the loop was not walked twice and that the self link, the
    // dangling link and the pipe added nothing.
    QCOMPARE(list, QStringList{"http://b/"});
}

void TestBookmarks::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("entries");
    QTest::newRow("empty") << QByteArray() << 0;
    // 1 MiB of random bytes from a fixed seed, so each run sees the same content. The entry count
    // -1 tells badFiles not to check the count for this row.
    QByteArray binary(1 << 20, '\0');
    QRandomGenerator gen(7);
    for (char& c : binary)
        c = char(gen.bounded(256));
    QTest::newRow("binary") << binary << -1;
    // 50 MiB on one line with no link must give no entries.
    QTest::newRow("huge single line") << QByteArray(50 << 20, 'x') << 0;
    QByteArray many;
    const QByteArray line("<DT><A HREF=\"http://example.org/some/page\">Page</A>\n");
    while (many.size() < (50 << 20))
        many += line;
    // The loop adds whole lines, so the size divides exactly by the line length, and that quotient
    // is the number of links expected.
    QTest::newRow("50 MB of links") << many << int(many.size() / line.size());
}

void TestBookmarks::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, entries);
    const QString path = env->writeFile("bookmarks.html", content);
    QStringList list;
    BookmarkReader::readNetscapeFile(path, list);
    // The count is checked only for rows whose count is known, meaning every row but "binary".
    if (entries >= 0)
        QCOMPARE(list.size(), entries);
    QStringList chromium;
    QString problem;
    // None of these files is Chromium JSON, so the same file must also fail as a Chromium file,
    // and the problem text names the file.
    QVERIFY(!BookmarkReader::readChromiumFile(path, chromium, &problem));
    QVERIFY(problem.contains("bookmarks.html"));
}

void TestBookmarks::chromium()
{
    QStringList list{"kept"};
    // On valid JSON chromiumLinks returns true and appends after "kept" in the tree's order.
    QVERIFY(BookmarkReader::chromiumLinks(ChromiumJson, list));
    QCOMPARE(list, QStringList({"kept", "https://a.example/", "https://b.example/", "https://c.example/",
                                "https://d.example/", "https://e.example/"}));
}

void TestBookmarks::chromiumBad_data()
{
    QTest::addColumn<QByteArray>("json");
    // A document cut off mid-value.
    QTest::newRow("not JSON") << QByteArray("{\"roots\": ");
    QTest::newRow("no roots") << QByteArray("{\"version\": 1}");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    // 5000 nested objects with none closed. The reader must still return false and leave the list
    // untouched.
    QByteArray deep = "{\"roots\": {\"a\": ";
    for (int i = 0; i < 5000; ++i)
        deep += "{\"children\": [";
    QTest::newRow("nested past any sense") << deep;
}

void TestBookmarks::chromiumBad()
{
    QFETCH(QByteArray, json);
    QStringList list;
    // A failed parse must add nothing, even for a partial tree.
    QVERIFY(!BookmarkReader::chromiumLinks(json, list));
    QVERIFY(list.isEmpty());
    QString problem;
    QVERIFY(!BookmarkReader::readChromiumFile(env->writeFile("Bookmarks", json), list, &problem));
    QVERIFY(!problem.isEmpty());
    // A missing file fails too, and its problem names the path.
    QVERIFY(!BookmarkReader::readChromiumFile(env->path("absent"), list, &problem));
    QVERIFY(problem.contains("absent"));
}

void TestBookmarks::firefox()
{
    // A folder name that a URI would misread.
    const QString path = env->path("pro file?#%/places.sqlite");
    // The database's folder has to exist before sqlite can create the file in it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(execSql(path, PlacesSql));
    QStringList list{"kept"};
    QString problem;
    // QVERIFY2 prints the reader's problem text if the read fails.
    QVERIFY2(FirefoxPlaces::read(path, list, &problem), qPrintable(problem));
    QCOMPARE(list, QStringList{"kept"} + PlacesOrder);
}

void TestBookmarks::firefoxWhileLocked()
{
    const QString path = env->path("locked/places.sqlite");
    QVERIFY(QDir().mkpath(env->path("locked")));
    QVERIFY(execSql(path, PlacesSql));
    // The browser holds the database with a write under way.
    sqlite3* browser = nullptr;
    // A second connection opens an exclusive transaction with an uncommitted insert and keeps it
    // open while FirefoxPlaces::read runs.
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &browser), SQLITE_OK);
    QCOMPARE(sqlite3_exec(browser, "BEGIN EXCLUSIVE; INSERT INTO moz_places VALUES (99,'https://new/','');", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);
    QStringList list;
    QString problem;
    // The read must still succeed and give the same four entries.
    QVERIFY2(FirefoxPlaces::read(path, list, &problem), qPrintable(problem));
    QCOMPARE(list, PlacesOrder);
    // The transaction is rolled back and the connection closed, so the database is no longer held
    // when cleanup removes the environment.
    sqlite3_exec(browser, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(browser);
}

void TestBookmarks::firefoxBad_data()
{
    QTest::addColumn<QString>("setup");
    // setup selects what stands at the path: "" leaves nothing there, "garbage" is 4096 'g' bytes,
    // "empty" is a zero-length file, "folder" is a directory, and any other text is run as SQL to
    // make a database with the wrong tables.
    QTest::newRow("absent") << "";
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("another schema") << "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, link TEXT);";
    QTest::newRow("tables without the columns") << "CREATE TABLE moz_places (id INTEGER PRIMARY KEY);"
                                                   "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY);";
    QTest::newRow("a folder") << "folder";
}

void TestBookmarks::firefoxBad()
{
    QFETCH(QString, setup);
    const QString path = env->path("bad/places.sqlite");
    QVERIFY(QDir().mkpath(env->path("bad")));
    if (setup == "garbage")
        env->writeFile("bad/places.sqlite", QByteArray(4096, 'g'));
    else if (setup == "empty")
        env->writeFile("bad/places.sqlite", QByteArray());
    else if (setup == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (!setup.isEmpty())
        QVERIFY(execSql(path, setup.toUtf8().constData()));
    QStringList list{"kept"};
    QString problem;
    // Each case must fail without touching the list, and the problem must begin with "The Firefox
    // bookmarks in " and the path.
    QVERIFY(!FirefoxPlaces::read(path, list, &problem));
    QCOMPARE(list, QStringList{"kept"});
    QVERIFY2(problem.startsWith("The Firefox bookmarks in " + path), qPrintable(problem));
}

void TestBookmarks::sources()
{
    const QString home = env->path("home");
    const QString config = env->path("home/.config");
    const QString places = home + "/.mozilla/firefox/abc.default-release/places.sqlite";
    QVERIFY(QDir().mkpath(QFileInfo(places).path()));
    QVERIFY(execSql(places, PlacesSql));
    // A second profile whose places.sqlite is not a database: it is still found, but it gives a
    // problem.
    env->writeFile("home/.mozilla/firefox/broken.other/places.sqlite", "not a database");
    // A profile folder with no places.sqlite is not counted as a database.
    env->writeFile("home/.mozilla/firefox/empty-profile/prefs.js", "");
    env->writeFile("home/.config/chromium/Default/Bookmarks", ChromiumJson);
    // "{}" has no roots, so this file is found but cannot be read.
    env->writeFile("home/.config/google-chrome/Profile 1/Bookmarks", "{}");
    env->writeFile("home/Favorites/a.url", "URL=http://fav/\n");

    // Both profiles holding a places.sqlite are counted, the broken one included; the same goes
    // for both Bookmarks files.
    QCOMPARE(BookmarkSources::firefoxDatabases(home).size(), 2);
    QCOMPARE(BookmarkSources::chromiumFiles(home, config).size(), 2);
    const BookmarkSources::Found found = BookmarkSources::browserBookmarks(home, config, home + "/Favorites");
    // 5 sources = 2 Firefox databases + 2 Chromium files + 1 favourites folder; 2 problems = the
    // broken database and the "{}" file.
    QCOMPARE(found.sources, 5);
    QCOMPARE(found.problems.size(), 2);
    // 4 Firefox entries + 5 Chromium entries + 1 favourite = 10, with Firefox entries first and
    // the favourites last.
    QCOMPARE(found.entries.size(), PlacesOrder.size() + 5 + 1);
    QCOMPARE(found.entries.first(), PlacesOrder.first());
    QCOMPARE(found.entries.last(), "http://fav/");

    // A home with nothing in it and an empty favourites path give no sources and no entries.
    const BookmarkSources::Found nothing = BookmarkSources::browserBookmarks(env->path("nobody"), env->path("nobody"), QString());
    QCOMPARE(nothing.sources, 0);
    QVERIFY(nothing.entries.isEmpty());
}

QTEST_GUILESS_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
