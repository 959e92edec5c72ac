// Times each tag dialog from its command to its first paint (the first
// opening of the run and later ones), and the bookmark readers on files of
// realistic and large size.
#include "DialogTiming.h"
#include "Median.h"
#include "dialogs/BookmarkReader.h"
#include "dialogs/FirefoxPlaces.h"
#include "dialogs/TAutoRedirectDlg.h"
#include "dialogs/TBaseDlg.h"
#include "dialogs/TCommentDlg.h"
#include "dialogs/TDateTimeDlg.h"
#include "dialogs/TDivisionDlg.h"
#include "dialogs/TDocTypeDlg.h"
#include "dialogs/TEmailDlg.h"
#include "dialogs/THeadingsDlg.h"
#include "dialogs/TIsIndexDlg.h"
#include "dialogs/TListsDlg.h"
#include "dialogs/TTitleDlg.h"
#include "dialogs/TUrlBuilder.h"
#include "dialogs/FieldHistory.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// Calls `read` five times and returns the median in milliseconds. The lambdas set `entries` on
// each call, so the count printed afterwards comes from the last call.
template <class F>
double timeReader(F read)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        read();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(runs);
}

// The open result is not checked. QFile closes and flushes when `file` goes out of scope on
// return, so the content is on disk before a reader opens the returned path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Must come before FieldHistory::write so the histories land in the temporary folder.
    platform::Registry::instance().setDirectory(dir.path());
    // Histories of a user who has used the dialogs a while.
    QStringList urls;
    for (int i = 0; i < 40; ++i)
        urls.append(QStringLiteral("https://www.example%1.org/some/page.html").arg(i));
    FieldHistory::write(QStringLiteral("Combos\\URLBuilder"), QStringLiteral("URL"), urls);
    FieldHistory::write(QStringLiteral("Combos"), QStringLiteral("AutoReDir"), urls);

    timeDialog<TTitleDlg>("Title");
    timeDialog<TDateTimeDlg>("Date/Time");
    timeDialog<TBaseDlg>("Base");
    timeDialog<TDivisionDlg>("Division");
    timeDialog<TIsIndexDlg>("IsIndex");
    timeDialog<THeadingsDlg>("Headings");
    timeDialog<TListsDlg>("Lists");
    timeDialog<TCommentDlg>("Comment");
    timeDialog<TDocTypeDlg>("DocType");
    timeDialog<TAutoRedirectDlg>("Auto-Redirect URL");
    timeDialog<TEmailDlg>("Email");
    timeDialog<TUrlBuilder>("URL Builder");

    // A 5 MB bookmarks file as a browser exports it.
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    // `n` is read, then incremented, for the HREF. The caption uses the incremented value, so the
    // first link points at articles/0 and is captioned "Article 1".
    int n = 0;
    // The loop stops once the text reaches 5 × 1024 × 1024 = 5,242,880 bytes, so the last link may
    // run slightly past that.
    while (html.size() < 5 * 1024 * 1024) {
        const QByteArray number = QByteArray::number(n++);
        html += "    <DT><A HREF=\"https://www.example.org/articles/" + number
            + "/index.html?ref=bookmarks\" ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000001\">Article "
            + QByteArray::number(n) + "</A>\n";
        // After every 50th link (n = 50, 100, …) an empty folder is added: an H3 heading with an
        // empty DL.
        if (n % 50 == 0)
            html += "    <DT><H3>Folder</H3>\n    <DL><p>\n    </DL><p>\n";
    }
    const QString htmlPath = writeFile(dir, QStringLiteral("bookmarks.html"), html);
    int entries = 0;
    const double htmlMs = timeReader([&] {
        QStringList list;
        BookmarkReader::readNetscapeFile(htmlPath, list);
        entries = int(list.size());
    });
    std::printf("Bookmarks file, 5 MB (%d links):            median %6.1f ms (budget 100 ms)\n", entries, htmlMs);

    // All links are children of one bookmark_bar folder. `i ? "," : ""` leaves the comma off the
    // first child.
    QByteArray json = "{\"roots\": {\"bookmark_bar\": {\"type\": \"folder\", \"children\": [";
    for (int i = 0; json.size() < 5 * 1024 * 1024; ++i)
        json += (i ? "," : "") + QByteArray("{\"type\": \"url\", \"name\": \"Article\", \"date_added\": \"13300000000000000\", \"url\": \"https://www.example.org/articles/")
            + QByteArray::number(i) + "/index.html\"}";
    // Closes, in order, the children array, bookmark_bar, roots and the outer object.
    json += "]}}}";
    const QString jsonPath = writeFile(dir, QStringLiteral("Bookmarks"), json);
    const double jsonMs = timeReader([&] {
        QStringList list;
        BookmarkReader::readChromiumFile(jsonPath, list);
        entries = int(list.size());
    });
    std::printf("Chromium Bookmarks, 5 MB (%d links):        median %6.1f ms (budget 100 ms)\n", entries, jsonMs);

    // The benchmark builds a two-table database. Rows 1 and 2 have type 2 and no fk, and row 2 has
    // parent 1. A recursive CTE then makes 30,000 places, ids 1–30000. Each place gets a bookmark
    // row with id + 10 (11–30010), type 1, fk set to the place, parent 2 and position equal to the
    // id. The offset of 10 keeps these ids clear of rows 1 and 2. BEGIN/COMMIT puts all inserts in
    // one transaction. Return codes are ignored.
    const QString places = dir.filePath(QStringLiteral("places.sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(places).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR);"
                 "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER, parent INTEGER,"
                 " position INTEGER);"
                 "CREATE INDEX parentindex ON moz_bookmarks (parent, position);"
                 "BEGIN; INSERT INTO moz_bookmarks VALUES (1, 2, NULL, 0, 0), (2, 2, NULL, 1, 0);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
                 " INSERT INTO moz_places SELECT i, 'https://www.example.org/articles/' || i || '/index.html' FROM n;"
                 "INSERT INTO moz_bookmarks SELECT id + 10, 1, id, 2, id FROM moz_places;"
                 "COMMIT;",
                 nullptr, nullptr, nullptr);
    // Closing before the reader runs means the committed data is in the file and the handle is
    // released.
    sqlite3_close(db);
    const double placesMs = timeReader([&] {
        QStringList list;
        FirefoxPlaces::read(places, list);
        entries = int(list.size());
    });
    std::printf("Firefox places.sqlite (%d bookmarks):     median %6.1f ms (budget 100 ms)\n", entries, placesMs);
    return 0;
}
