#include "platform/FileNames.h"

#include "platform/TextCodec.h"

#include <QDir>
#include <QUrl>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of s (0 when invalid),
// strict: no overlong forms, surrogates or values past U+10FFFF.
int validSequence(const unsigned char* s, qsizetype left, char32_t& value)
{
    const unsigned char b = s[0];
    int need = 0;
    // These bounds apply to the first continuation byte only. They are tightened for E0, ED, F0
    // and F4 to exclude overlong forms, surrogates and values past U+10FFFF, then reset to 80..BF
    // for the rest.
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0x80) {
        value = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        value = b & 0x0F;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        value = b & 0x07;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the buffer counts as invalid, so its lead byte is escaped
    // on its own.
    if (left < need + 1)
        return 0;
    for (int i = 1; i <= need; ++i) {
        const unsigned char c = s[i];
        if (c < low || c > high)
            return 0;
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (c & 0x3F);
    }
    return need + 1;
}

QString currentFolder()
{
    char cwd[PATH_MAX];
    // getcwd fails when the path is longer than PATH_MAX; Qt's path is used then, decoded Qt's way
    // rather than byte for byte.
    return ::getcwd(cwd, sizeof cwd) ? decodeFileName(QByteArrayView(cwd)) : QDir::currentPath();
}

// The name of the folder's entry shown as `shown`, the lowest in byte order
// when several are; empty when none is.
QString entryShownAs(const QString& folder, const QString& shown)
{
    DIR* dir = ::opendir(encodeFileName(folder.isEmpty() ? QStringLiteral("/") : folder).constData());
    if (!dir)
        return QString();
    QByteArray best;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Several raw names can display alike, such as a lone byte E9 and the UTF-8 for é. The
        // byte-order test makes the choice independent of readdir's order.
        if ((best.isEmpty() || name < best) && displayFileName(decodeFileName(name)) == shown)
            best = name;
    }
    ::closedir(dir);
    return decodeFileName(best);
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t value = 0;
        const int length = validSequence(s + i, n - i, value);
        if (length == 0) {
            // Bytes below 0x80 always form valid sequences, so escapes only land in
            // U+DC80..U+DCFF, the range encodeFileName and displayFileName recognise.
            out += QChar(char16_t(EscapeBase + s[i]));
            ++i;
            continue;
        }
        if (value >= 0x10000) {
            out += QChar(QChar::highSurrogate(value));
            out += QChar(QChar::lowSurrogate(value));
        } else {
            out += QChar(char16_t(value));
        }
        i += length;
    }
    return out;
}

QByteArray encodeFileName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = name.at(i).unicode();
        // Undoes decodeFileName's escape; a surrogate in U+DC00..U+DC7F is not an escape and falls
        // through to the lone-surrogate case.
        if (c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF) {
            out += char(c - EscapeBase);
            continue;
        }
        char32_t value = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            value = QChar::surrogateToUcs4(c, name.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            value = 0xFFFD; // a lone surrogate that stands for no byte
        }
        if (value < 0x80) {
            out += char(value);
        } else if (value < 0x800) {
            out += char(0xC0 | (value >> 6));
            out += char(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            out += char(0xE0 | (value >> 12));
            out += char(0x80 | ((value >> 6) & 0x3F));
            out += char(0x80 | (value & 0x3F));
        } else {
            out += char(0xF0 | (value >> 18));
            out += char(0x80 | ((value >> 12) & 0x3F));
            out += char(0x80 | ((value >> 6) & 0x3F));
            out += char(0x80 | (value & 0x3F));
        }
    }
    return out;
}

QString displayFileName(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u < EscapeBase + 0x80 || u > EscapeBase + 0xFF)
            continue;
        const char16_t byte = u - EscapeBase;
        c = QChar(windows1252Char(static_cast<unsigned char>(byte)));
    }
    return out;
}

QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << decodeFileName(QByteArrayView(argv[i]));
    return arguments;
}

QString localFileOfUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    // The encoded form keeps bytes that are not UTF-8 as "%xx".
    return decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl fileUrl(const QString& path)
{
    // Excluding "/" keeps the separators literal while every other reserved or non-ASCII byte is
    // percent-escaped, so fromEncoded receives the exact bytes.
    return QUrl::fromEncoded("file://" + encodeFileName(path).toPercentEncoding("/"));
}

QString fileOfGivenName(const QString& given)
{
    if (given.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        const QString local = localFileOfUrl(QUrl(given));
        if (!local.isEmpty())
            return local;
    }
    const QString path = given.startsWith(QLatin1Char('/')) ? given : currentFolder() + QLatin1Char('/') + given;
    // entryExists uses lstat, so even a dangling link spelt exactly is taken as found without
    // scanning folders.
    if (entryExists(path))
        return path;
    // Folder by folder; "." and ".." are left to the system, as it would read them.
    const QStringList names = path.split(QLatin1Char('/'));
    QString found;
    // names[0] is the empty text before the leading slash, so the walk starts at 1 with found
    // empty, standing for the root; "/home/x" splits into "", "home", "x".
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const QString next = found + QLatin1Char('/') + name;
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || entryExists(next)) {
            found = next;
            continue;
        }
        // Reached only when the exact spelling is missing, for instance a name typed with é for a
        // folder whose name holds the raw byte E9.
        const QString entry = entryShownAs(found, name);
        if (entry.isEmpty()) // a new name: the rest as given, in the folder found
            return found + QLatin1Char('/') + names.mid(i).join(QLatin1Char('/'));
        found += QLatin1Char('/') + entry;
    }
    return found;
}

QString storableFileName(const QString& name)
{
    // Only a name holding an escape contains a lone surrogate and so fails the UTF-16 check; only
    // such names are stored as URLs.
    return QStringView(name).isValidUtf16() ? name : fileUrl(name).toString(QUrl::FullyEncoded);
}

QString fileOfStoredName(const QString& stored)
{
    // A path is absolute or relative, never a URL: "file://" marks the stored form.
    if (stored.startsWith(QLatin1String("file://")))
        return localFileOfUrl(QUrl(stored));
    return stored;
}

bool entryExists(const QString& path)
{
    struct stat st;
    // lstat counts the link itself, so a dangling link exists here while pathExists reports false.
    return !path.isEmpty() && ::lstat(encodeFileName(path).constData(), &st) == 0;
}

bool setCurrentFolder(const QString& folder)
{
    return !folder.isEmpty() && ::chdir(encodeFileName(folder).constData()) == 0;
}

bool pathExists(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(encodeFileName(path).constData(), &st) == 0;
}

bool isReadableFile(const QString& path)
{
    struct stat st;
    const QByteArray name = encodeFileName(path);
    // stat follows links, so a link to a readable regular file passes; access tests the real
    // user's permission.
    return !path.isEmpty() && ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(name.constData(), R_OK) == 0;
}

QString canonicalPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString absolute = path;
    if (!absolute.startsWith(QLatin1Char('/')))
        absolute = currentFolder() + QLatin1Char('/') + absolute;
    // With a null buffer realpath allocates the result, freed below. It fails when any component
    // is missing, and then only the lexical clean-up of "." and ".." is done, without resolving
    // links.
    if (char* resolved = ::realpath(encodeFileName(absolute).constData(), nullptr)) {
        const QString canonical = decodeFileName(QByteArrayView(resolved));
        std::free(resolved);
        return canonical;
    }
    return QDir::cleanPath(absolute);
}

} // namespace platform
