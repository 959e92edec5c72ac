/*
 * Collects link addresses into the caller's list from three kinds of bookmark store: HTML bookmark
 * files (the quoted value after "A HREF="), folder trees of favourite files (the text after
 * "URL="), and Chromium JSON bookmark files. Every file is read through FileBytes, and the
 * line-based formats are split by eachLine. Entries are appended in the order they are found; the
 * list is never cleared and duplicates are kept. readBookmarks chooses between the two older
 * formats by `kind`, while the Chromium reader reports its own failures.
 */
#include "dialogs/BookmarkReader.h"

#include "platform/TextCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>
#include <QJsonParseError>
#include <QJsonValue>

namespace BookmarkReader {

namespace {

// Calls `line` for each line of the text; a line ends at LF, CR or CR LF.
void eachLine(QByteArrayView text, const std::function<void(QByteArrayView)>& line)
{
    // Example: "a\r\nb\rc" gives "a", "b" and "c". "a\n\nb" gives "a", an empty line and "b". A
    // trailing "a\n" gives only "a", because start then equals size.
    qsizetype start = 0;
    const qsizetype size = text.size();
    const char* data = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        line(text.sliced(start, i - start));
        // A CR directly followed by LF is one line end, so the LF is skipped rather than giving an
        // empty line.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        line(text.sliced(start));
}

// UTF-8 when the bytes are valid UTF-8, else Windows-1252 (older files).
QString entryText(QByteArrayView bytes)
{
    // Each entry is decoded on its own, so one file may mix UTF-8 entries with Windows-1252 ones.
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QByteArray utf8;
    platform::ToUtf8(platform::TextEncoding::Windows1252).convert(bytes, utf8);
    return QString::fromUtf8(utf8);
}

// The file's bytes, mapped when it can be; empty for anything but a readable
// regular file of sensible size (a pipe or device would block or never end).
class FileBytes {
public:
    // ok() is true for any readable regular file within MaxFileSize, including an empty one, whose
    // view stays empty. The view points into either the mapping or m_copy, so bytes() is only
    // usable while this object lives. m_file stays open as a member because a QFile mapping goes
    // away when the file is closed.
    explicit FileBytes(const QString& path) : m_file(path)
    {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > MaxFileSize || !m_file.open(QIODevice::ReadOnly))
            return;
        m_ok = true;
        if (info.size() == 0)
            return;
        // If mapping fails, the file is read into m_copy instead, so callers see the same bytes
        // either way.
        if (uchar* mapped = m_file.map(0, info.size())) {
            m_view = QByteArrayView(reinterpret_cast<const char*>(mapped), info.size());
        } else {
            m_copy = m_file.readAll();
            m_view = m_copy;
        }
    }
    bool ok() const { return m_ok; }
    QByteArrayView bytes() const { return m_view; }

private:
    QFile m_file;
    QByteArray m_copy;
    QByteArrayView m_view;
    bool m_ok = false;
};

} // namespace

void netscapeLinks(QByteArrayView text, QStringList& list)
{
    static constexpr QByteArrayView Marker("A HREF=");
    eachLine(text, [&list](QByteArrayView line) {
        const qsizetype match = line.indexOf(Marker);
        if (match < 0)
            return;
        const qsizetype open = line.indexOf('"', match);
        if (open < 0)
            return;
        qsizetype close = line.indexOf('"', open + 1);
        if (close < 0)
            close = line.size();
        list.append(entryText(line.sliced(open + 1, close - open - 1)));
    });
}

void favouriteLinks(QByteArrayView text, QStringList& list)
{
    static constexpr QByteArrayView Marker("URL=");
    eachLine(text, [&list](QByteArrayView line) {
        const qsizetype match = line.indexOf(Marker);
        if (match < 0)
            return;
        const qsizetype from = match + Marker.size();
        qsizetype to = line.indexOf('=', from);
        if (to < 0)
            to = line.size();
        list.append(entryText(line.sliced(from, to - from)));
    });
}

void readNetscapeFile(const QString& path, QStringList& list)
{
    const FileBytes file(path);
    if (file.ok())
        netscapeLinks(file.bytes(), list);
}

// Hidden and system entries are walked as well. Anything that is not a regular file gives
// FileBytes no bytes and adds nothing.
void readFavourites(const QString& folder, QStringList& list)
{
    // Depth first: a sub-folder is read before the next entry of its folder.
    QSet<QString> seen;
    std::function<void(const QString&, int)> walk = [&](const QString& dir, int depth) {
        // Folders are compared by canonical path, so a link back to a folder already visited is
        // not walked again. Nesting deeper than 64 levels is not followed, and a path that does
        // not resolve is skipped.
        const QString real = QFileInfo(dir).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real) || depth > 64)
            return;
        seen.insert(real);
        QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            // The FileBytes temporary lives until the end of the full expression, so its view
            // stays valid while favouriteLinks reads it.
            if (entry.isDir())
                walk(entry.filePath(), depth + 1);
            else
                favouriteLinks(FileBytes(entry.filePath()).bytes(), list);
        }
    };
    walk(folder, 0);
}

// Any kind other than FavouritesTree or BookmarkFile adds nothing.
void readBookmarks(const QString& folder, QStringList& list, int kind)
{
    if (kind == FavouritesTree) {
        readFavourites(folder, list);
    } else if (kind == BookmarkFile) {
        QString path = folder + QStringLiteral("/bookmark.htm");
        if (!QFileInfo(path).isFile()) {
            // If "bookmark.htm" itself is not a regular file, the folder is searched by name
            // filter, which QDir matches without regard to case by default. When nothing matches,
            // the original path is kept, and FileBytes then adds nothing.
            const QStringList names = QDir(folder).entryList({QStringLiteral("bookmark.htm")}, QDir::Files);
            if (!names.isEmpty())
                path = folder + QLatin1Char('/') + names.first();
        }
        readNetscapeFile(path, list);
    }
}

// Returns false only when the JSON does not parse, is not an object, or has no "roots" object. A
// valid file with no links returns true. A "url" node whose "url" is missing adds an empty string.
bool chromiumLinks(QByteArrayView json, QStringList& list)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue roots = document.object().value(QStringLiteral("roots"));
    if (!roots.isObject())
        return false;
    // Depth first, children in their order, without recursion (the nesting is
    // the file's to choose).
    std::vector<QJsonValue> stack;
    const QJsonObject rootObject = roots.toObject();
    // Pushing in reverse means popping yields the roots, and later each node's children, in their
    // iteration order, so the traversal matches a recursive depth-first walk.
    for (auto it = rootObject.end(); it != rootObject.begin();) {
        --it;
        stack.push_back(it.value());
    }
    while (!stack.empty()) {
        const QJsonObject node = stack.back().toObject();
        stack.pop_back();
        const QString type = node.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("url")) {
            list.append(node.value(QStringLiteral("url")).toString());
            continue;
        }
        // Any node whose type is not "url" is treated as a folder. A value that is not an object
        // becomes an empty object, which has no children, so it adds nothing.
        const QJsonArray children = node.value(QStringLiteral("children")).toArray();
        for (auto it = children.end(); it != children.begin();) {
            --it;
            stack.push_back(*it);
        }
    }
    return true;
}

// `problem` may be null. When it is given, it is set only on failure, and its message names the
// path in native separators.
bool readChromiumFile(const QString& path, QStringList& list, QString* problem)
{
    const FileBytes file(path);
    if (!file.ok()) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!chromiumLinks(file.bytes(), list)) {
        if (problem)
            *problem = QStringLiteral("%1 is not a Chromium bookmarks file.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace BookmarkReader
