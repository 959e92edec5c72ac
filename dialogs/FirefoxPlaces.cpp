/*
 * Reads the addresses of Firefox bookmarks from a places.sqlite file with SQLite. A recursive
 * query walks moz_bookmarks down from the roots, building for each row a sort key of zero-padded
 * positions, so ordering by that key gives depth-first tree order. For example, position 3 inside
 * a folder at position 1 sorts as "0000000001.0000000003.". read opens the file read-only, steps
 * through every row and appends to the caller's list only after the last row was read.
 */
#include "dialogs/FirefoxPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace FirefoxPlaces {

namespace {

// Bookmarks (type 1) in tree order; the depth bound keeps a damaged tree that
// loops from running for ever. "place:" entries are saved searches, not addresses.
constexpr const char* Query =
    "WITH RECURSIVE tree(id, fk, type, sortkey, depth) AS ("
    " SELECT id, fk, type, '', 0 FROM moz_bookmarks WHERE parent = 0"
    " UNION ALL"
    " SELECT b.id, b.fk, b.type, t.sortkey || printf('%010d.', b.position), t.depth + 1"
    " FROM moz_bookmarks b JOIN tree t ON b.parent = t.id WHERE t.depth < 64)"
    " SELECT p.url FROM tree t JOIN moz_places p ON p.id = t.fk"
    " WHERE t.type = 1 AND p.url NOT LIKE 'place:%' ORDER BY t.sortkey";

// Owns the connection. Closing it in the destructor covers every early return of read, and
// sqlite3_close does nothing with a null handle.
struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

QString failure(const QString& path, const QString& why)
{
    return QStringLiteral("The Firefox bookmarks in %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), why);
}

} // namespace

bool read(const QString& path, QStringList& list, QString* problem)
{
    auto fail = [&](const QString& why) {
        if (problem)
            *problem = failure(path, why);
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("the file does not exist."));

    // A file: URI, so that SQLite honours the query parameters. immutable=1 skips locking and
    // change checks, and mode=ro refuses writes. SQLITE_OPEN_URI below is what makes SQLite parse
    // it.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1&mode=ro";
    Database db;
    // A failed open can still leave a handle that carries the error message; the handle stays null
    // only when SQLite could not allocate one.
    if (sqlite3_open_v2(uri.constData(), &db.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        return fail(QString::fromUtf8(db.handle ? sqlite3_errmsg(db.handle) : "out of memory"));
    // A zero timeout makes a busy database fail at once instead of waiting.
    sqlite3_busy_timeout(db.handle, 0);

    Statement statement;
    if (sqlite3_prepare_v2(db.handle, Query, -1, &statement.handle, nullptr) != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(db.handle)));
    QStringList found;
    int rc;
    while ((rc = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
        // The byte count is read after the text, so it is the length of the UTF-8 text just
        // returned.
        const int bytes = sqlite3_column_bytes(statement.handle, 0);
        found.append(QString::fromUtf8(text, bytes));
    }
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errmsg(db.handle)));
    // Rows gather in `found` first, so a failed step leaves the caller's list as it was.
    list += found;
    return true;
}

} // namespace FirefoxPlaces
