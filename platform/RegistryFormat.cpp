/*
 * Keeps a registry hive as a tree of keys holding named string values, and converts it to and from
 * regedit's text format. parseRegistryText decodes the bytes into lines, joins continued value
 * lines, and walks them with a section state. A key line creates or deletes a key under the root,
 * and each value line after it is decoded by readData into a readable data string plus, for typed
 * values, a canonical raw text. writeRegistryText walks the tree depth first and writes each value
 * from its raw text when it has one, else as a quoted string or as UTF-16 hex. Key and value names
 * are matched without regard to case throughout.
 */
#include "platform/RegistryFormat.h"

#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <optional>

namespace platform {

namespace {

// Rejects names of different lengths before the case-insensitive compare.
bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- the tree ----

RegistryKey* RegistryKey::child(QStringView childName) const
{
    // A linear scan; the first subkey whose name matches without regard to case wins.
    for (const auto& k : subkeys)
        if (k->name.compare(childName, Qt::CaseInsensitive) == 0)
            return k.get();
    return nullptr;
}

RegistryKey& RegistryKey::ensureChild(const QString& childName)
{
    // An existing child keeps its own spelling; childName only names a new one.
    if (RegistryKey* k = child(childName))
        return *k;
    auto k = std::make_unique<RegistryKey>();
    k->name = childName;
    subkeys.push_back(std::move(k));
    return *subkeys.back();
}

bool RegistryKey::removeChild(QStringView childName)
{
    for (auto it = subkeys.begin(); it != subkeys.end(); ++it) {
        if ((*it)->name.compare(childName, Qt::CaseInsensitive) == 0) {
            // Erasing the owning pointer destroys the whole subtree below the child.
            subkeys.erase(it);
            return true;
        }
    }
    return false;
}

const RegistryValue* RegistryKey::value(QStringView valueName) const
{
    for (const auto& v : values)
        if (v.name.compare(valueName, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

RegistryValue* RegistryKey::value(QStringView valueName)
{
    // Shares the lookup of the const overload; the cast only drops the const that the as_const
    // call added.
    return const_cast<RegistryValue*>(std::as_const(*this).value(valueName));
}

bool RegistryKey::setValue(const QString& valueName, const QString& data)
{
    if (RegistryValue* v = value(valueName)) {
        // A value holding raw typed data counts as changed even when its data text equals the new
        // string, because clearing rawData turns it into a plain string.
        if (v->rawData.isEmpty() && v->data == data)
            return false;
        v->data = data;
        v->rawData.clear();
        return true;
    }
    // New values go at the end, so the written file keeps the order in which values were first
    // set.
    values.push_back({valueName, data, QString()});
    return true;
}

bool RegistryKey::removeValue(QStringView valueName)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->name.compare(valueName, Qt::CaseInsensitive) == 0) {
            values.erase(it);
            return true;
        }
    }
    return false;
}

// Each part is looked up with child, so any missing step gives null.
RegistryKey* RegistryKey::find(const QStringList& path) const
{
    const RegistryKey* k = this;
    for (const QString& part : path) {
        k = k->child(part);
        if (!k)
            return nullptr;
    }
    return const_cast<RegistryKey*>(k);
}

RegistryKey* RegistryKey::findPath(QStringView keyPath) const
{
    const RegistryKey* k = this;
    for (QStringView part : keyPath.tokenize(u'\\', Qt::SkipEmptyParts)) {
        k = k->child(part);
        if (!k)
            return nullptr;
    }
    return const_cast<RegistryKey*>(k);
}

// Creates each missing key along the path and reuses existing ones matched without regard to case.
// Returns the last key, or this key for an empty path.
RegistryKey& RegistryKey::ensure(const QStringList& path)
{
    RegistryKey* k = this;
    for (const QString& part : path)
        k = &k->ensureChild(part);
    return *k;
}

QStringList splitKeyPath(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Each line of the text is one record, so a line break in a name could not be read back.
bool isStorableName(const QString& name)
{
    // Names are written as text in UTF-8, which has no form for a lone surrogate.
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) && QStringView(name).isValidUtf16();
}

// ---- reading ----

namespace {

// The header writeRegistryText emits; the reader also accepts kOldHeader.
const QLatin1StringView kHeader("Windows Registry Editor Version 5.00");
const QLatin1StringView kOldHeader("REGEDIT4");

QString fromWindows1252(QByteArrayView bytes)
{
    // The leading 0x80 (never UTF-8, no byte order mark) makes the codec take
    // the bytes as Windows-1252; it comes back as the first character.
    QByteArray marked("\x80");
    marked.append(bytes);
    return platform::decodeText(marked).text.sliced(1);
}

// What decodeLines returns: the text split at line feeds, the numbers (from 1) of lines read as
// Windows-1252, and whether a UTF-16 body had an odd byte left over. A carriage return stays on
// its line until the parser trims it.
struct DecodedLines {
    QStringList lines;
    QList<int> windows1252Lines;
    bool truncatedUtf16 = false;
};

// UTF-16 when the byte order mark says so (regedit's own exports); else UTF-8.
// A line that is not valid UTF-8 (a value merged in by hand from another
// file, an export in the ANSI code page) is read as Windows-1252 on its own,
// so the valid lines around it keep their characters.
DecodedLines decodeLines(const QByteArray& bytes)
{
    DecodedLines out;
    // FF FE marks little-endian UTF-16 and FE FF big-endian; the two marker bytes are not part of
    // the text.
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    if (utf16le || bytes.startsWith("\xFE\xFF")) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        QStringDecoder dec(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
        out.lines = QString(dec(body)).split(QLatin1Char('\n'));
        // An odd byte count leaves half a character; parseRegistryText reports it against the last
        // line.
        out.truncatedUtf16 = body.size() % 2 != 0;
        return out;
    }
    QByteArrayView body(bytes);
    // A UTF-8 byte order mark is dropped so it does not stick to the header line.
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(body);
        // Only when the body as a whole fails as UTF-8 is it decoded line by line.
        if (!utf8.hasError()) {
            out.lines = text.split(QLatin1Char('\n'));
            return out;
        }
    }
    // No UTF-8 sequence holds a line feed byte, so the lines can be told apart first.
    qsizetype start = 0;
    // lineNo counts from 1 to match the line numbers parseRegistryText reports.
    for (int lineNo = 1;; ++lineNo) {
        qsizetype end = body.indexOf('\n', start);
        // The piece after the final line feed runs to the end of the body, so a file ending in a
        // line feed gives an empty last line.
        const QByteArrayView line = body.sliced(start, (end < 0 ? body.size() : end) - start);
        // A fresh decoder for each line keeps an error on one line from marking the next.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(line);
        if (utf8.hasError()) {
            text = fromWindows1252(line);
            out.windows1252Lines.append(lineNo);
        }
        out.lines.append(text);
        if (end < 0)
            break;
        start = end + 1;
    }
    return out;
}

// A quoted, regedit-escaped string at `pos` (which holds the opening quote).
// Only \\ and \" are escapes. Leaves `pos` after the closing quote.
std::optional<QString> readQuoted(QStringView line, qsizetype& pos)
{
    // Null when pos holds no quote, when a backslash ends the line or comes before anything but a
    // backslash or a quote, or when no closing quote comes. For the text "a\"b" the result is a"b.
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c == QLatin1Char('\\')) {
            if (pos + 1 >= line.size())
                return std::nullopt;
            const QChar next = line[pos + 1];
            if (next != QLatin1Char('\\') && next != QLatin1Char('"'))
                return std::nullopt;
            out += next;
            // Steps over the escaped character so that the loop's increment lands after it.
            ++pos;
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

void skipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t')))
        ++pos;
}

std::optional<QByteArray> readHexBytes(QStringView text)
{
    QByteArray out;
    // Spaces and tabs anywhere are dropped first, so "41, 00" reads as two bytes; empty text is an
    // empty list, not an error.
    const QString compact = text.toString().remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    if (compact.isEmpty())
        return out;
    const QStringList parts = compact.split(QLatin1Char(','));
    for (const QString& p : parts) {
        // Each byte must be one or two hex digits; an empty part, as from a trailing or doubled
        // comma, fails the whole list.
        if (p.isEmpty() || p.size() > 2)
            return std::nullopt;
        bool ok = false;
        const uint b = p.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        out.append(char(b));
    }
    return out;
}

// Lower case, two digits per byte, separated by commas: bytes 0x0A and 0xFF give "0a,ff". This is
// the canonical form kept in rawData.
QString hexList(const QByteArray& bytes)
{
    QString s;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            s += QLatin1Char(',');
        s += QString::number(uchar(bytes[i]), 16).rightJustified(2, QLatin1Char('0'));
    }
    return s;
}

// Pairs bytes low byte first into UTF-16 code units; a trailing odd byte is ignored, though
// readData rejects odd sizes before calling.
QString fromUtf16Le(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        s += QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    return s;
}

// remove marks the "-" data that deletes a value; rawData stays empty for plain strings.
struct ParsedData {
    bool remove = false;
    QString data;
    QString rawData;
};

// The part after "=" of a value line.
std::optional<ParsedData> readData(QStringView text)
{
    ParsedData out;
    if (text == QLatin1String("-")) {
        out.remove = true;
        return out;
    }
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto s = readQuoted(text, pos);
        // The closing quote must end the text; any trailing characters make the line unreadable.
        if (!s || pos != text.size())
            return std::nullopt;
        out.data = *s;
        return out;
    }
    // Prefix in any case, then at most eight hex digits with no sign. "DWORD:2A" gives data "42"
    // and rawData "dword:0000002a", so the raw text is always re-spelled canonically.
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = text.mid(6);
        bool ok = false;
        const uint n = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+'))
            || digits.startsWith(QLatin1Char('-')))
            return std::nullopt;
        out.data = QString::number(n);
        out.rawData = QStringLiteral("dword:") + QString::number(n, 16).rightJustified(8, QLatin1Char('0'));
        return out;
    }
    if (text.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        // The type sits in parentheses between "hex" and the colon; plain "hex:" has no type part.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        const QStringView head = text.left(colon);
        int type = 3; // "hex:" is binary
        if (head.size() > 3) {
            if (!head.endsWith(QLatin1Char(')')) || head[3] != QLatin1Char('('))
                return std::nullopt;
            bool ok = false;
            // For head "hex(7)" this reads the text between the parentheses as hex, giving 7;
            // "hex(b)" gives 11.
            type = head.mid(4, head.size() - 5).toInt(&ok, 16);
            if (!ok)
                return std::nullopt;
        }
        const auto bytes = readHexBytes(text.mid(colon + 1));
        if (!bytes)
            return std::nullopt;
        // Rebuilt from the parsed bytes, so the spacing, case and wrapping of the input are not
        // kept; a written "hex(3):" stays "hex(3):" rather than becoming "hex:".
        const QString canonical = (type == 3 && head.size() == 3 ? QStringLiteral("hex:")
                                                                  : QStringLiteral("hex(%1):").arg(type, 0, 16))
            + hexList(*bytes);
        switch (type) {
        case 1: // REG_SZ
        case 2: { // REG_EXPAND_SZ
            // A UTF-16 string needs an even byte count.
            if (bytes->size() % 2)
                return std::nullopt;
            QString s = fromUtf16Le(*bytes);
            // Drops a single terminating NUL. Type 1 keeps no rawData, so it is written back as a
            // plain string, while type 2 keeps its hex.
            if (s.endsWith(QChar(0)))
                s.chop(1);
            out.data = s;
            if (type == 2)
                out.rawData = canonical;
            return out;
        }
        case 7: { // REG_MULTI_SZ: one line per string
            if (bytes->size() % 2)
                return std::nullopt;
            // The text "a\0b\0\0" splits into a, b and two empty parts; the trailing empties are
            // dropped, giving the data "a\nb".
            QStringList parts = fromUtf16Le(*bytes).split(QChar(0));
            while (!parts.isEmpty() && parts.last().isEmpty())
                parts.removeLast();
            out.data = parts.join(QLatin1Char('\n'));
            out.rawData = canonical;
            return out;
        }
        case 4:   // REG_DWORD
        case 11: { // REG_QWORD
            quint64 n = 0;
            // Little-endian: the bytes 01,02 give 0x0201, that is 513.
            for (qsizetype i = bytes->size() - 1; i >= 0; --i)
                n = (n << 8) | uchar((*bytes)[i]);
            out.data = QString::number(n);
            out.rawData = canonical;
            return out;
        }
        default:
            // Any other type reads as its hex list, for example "01,ff".
            out.data = hexList(*bytes);
            out.rawData = canonical;
            return out;
        }
    }
    // Anything else, such as an unquoted word, is unreadable.
    return std::nullopt;
}

} // namespace

RegistryParseResult parseRegistryText(const QByteArray& bytes, const QString& rootName)
{
    RegistryParseResult result;
    // The root is always made, so empty or unreadable input still yields a tree holding just the
    // named root.
    result.root = std::make_unique<RegistryKey>();
    result.root->name = rootName;

    DecodedLines decoded = decodeLines(bytes);
    const QStringList& physical = decoded.lines;
    result.windows1252Lines = std::move(decoded.windows1252Lines);
    enum class Section { None, Key, Deleted, Bad };
    // state tells where a value line lands. None comes before any key line, Key has current set,
    // Deleted follows a [-...] line and drops its values silently, and Bad follows an unreadable
    // key line and reports its values.
    Section state = Section::None;
    RegistryKey* current = nullptr;
    bool headerSeen = false;

    auto problem = [&](int line, const QString& reason) { result.problems.append({line, reason}); };

    for (qsizetype i = 0; i < physical.size(); ++i) {
        // Reported lines are physical and count from 1; a continued value is reported at its first
        // line.
        const int lineNo = int(i) + 1;
        // Trimming also removes the carriage return of CR LF files.
        QString line = physical[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Long hex data goes on over lines ending in a backslash.
        if (line.startsWith(QLatin1Char('"')) || line.startsWith(QLatin1Char('@'))) {
            // Only value lines continue. Each trailing backslash is dropped, and the next line's
            // leading blanks, such as the two spaces writeKey indents with, are trimmed away.
            while (line.endsWith(QLatin1Char('\\')) && i + 1 < physical.size()) {
                line.chop(1);
                line += physical[++i].trimmed();
            }
        }

        // A header may come anywhere and is skipped. Only the first content line before any header
        // gets the missing-header problem, and that line is still parsed.
        if (line == kHeader || line == kOldHeader) {
            headerSeen = true;
            continue;
        }
        if (!headerSeen) {
            problem(lineNo, QStringLiteral("the file does not begin with \"%1\"").arg(kHeader));
            headerSeen = true;
        }

        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                problem(lineNo, QStringLiteral("a key line without its closing bracket"));
                state = Section::Bad;
                continue;
            }
            // inner is the text between the brackets; a leading '-' asks for the key to be
            // deleted.
            QStringView inner = QStringView(line).mid(1, line.size() - 2);
            const bool remove = inner.startsWith(QLatin1Char('-'));
            if (remove)
                inner = inner.mid(1);
            // Splits without dropping empty parts, so "[Root\\A]" yields an empty name and is
            // rejected.
            const QStringList parts = inner.toString().split(QLatin1Char('\\'));
            // The first part must be rootName in any case; a line such as "[Other\A]" makes the
            // section Bad.
            if (!sameName(parts.first(), rootName)) {
                problem(lineNo, QStringLiteral("a key outside %1").arg(rootName));
                state = Section::Bad;
                continue;
            }
            const QStringList path = parts.mid(1);
            if (path.contains(QString())) {
                problem(lineNo, QStringLiteral("a key path with an empty name"));
                state = Section::Bad;
                continue;
            }
            if (!inner.isValidUtf16()) {
                problem(lineNo, QStringLiteral("a key name with a lone surrogate"));
                state = Section::Bad;
                continue;
            }
            if (remove) {
                if (path.isEmpty()) {
                    problem(lineNo, QStringLiteral("the root key cannot be deleted"));
                    state = Section::Bad;
                    continue;
                }
                // Deleting a key that is not there is no problem; the parent path is looked up
                // without creating anything.
                if (RegistryKey* parent = result.root->find(path.mid(0, path.size() - 1)))
                    parent->removeChild(path.last());
                state = Section::Deleted;
                current = nullptr;
                continue;
            }
            // A key line for an existing key reuses it, so the values of two sections for the same
            // key merge.
            current = &result.root->ensure(path);
            state = Section::Key;
            continue;
        }

        // A value line.
        qsizetype pos = 0;
        QString name;
        // @ is the default value, stored under the empty name.
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else {
            auto quoted = readQuoted(line, pos);
            if (!quoted) {
                problem(lineNo, QStringLiteral("a line that is neither a key nor a value"));
                continue;
            }
            name = *quoted;
            if (!QStringView(name).isValidUtf16()) {
                problem(lineNo, QStringLiteral("a value name with a lone surrogate"));
                continue;
            }
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
            problem(lineNo, QStringLiteral("a value without \"=\""));
            continue;
        }
        ++pos;
        skipBlanks(line, pos);
        // Data is read before the section state is checked, so a bad data line is reported as
        // unreadable even under a Bad or Deleted key.
        const auto data = readData(QStringView(line).mid(pos));
        if (!data) {
            problem(lineNo, QStringLiteral("value data that cannot be read"));
            continue;
        }
        switch (state) {
        case Section::None:
            problem(lineNo, QStringLiteral("a value before any key"));
            continue;
        case Section::Bad:
            problem(lineNo, QStringLiteral("a value of a key that cannot be read"));
            continue;
        case Section::Deleted:
            continue;
        case Section::Key:
            break;
        }
        // A repeated value name replaces the earlier data in place and keeps its position.
        if (data->remove) {
            current->removeValue(name);
        } else if (RegistryValue* v = current->value(name)) {
            v->data = data->data;
            v->rawData = data->rawData;
        } else {
            current->values.push_back({name, data->data, data->rawData});
        }
    }
    if (decoded.truncatedUtf16)
        problem(int(physical.size()), QStringLiteral("half a UTF-16 character at the end of the file"));
    return result;
}

// ---- writing ----

namespace {

// True for text a quoted string cannot carry on one line: C0 and C1 controls (line breaks among
// them), the Unicode line and paragraph separators, and any surrogate not in a proper high-low
// pair.
bool needsHex(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            return true;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= s.size() || !QChar::isLowSurrogate(s[i + 1].unicode()))
                return true;
            // A valid pair is skipped as one character.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return true;
        }
    }
    return false;
}

QString escaped(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return out;
}

// "hex(1):41,00,..." broken over lines of at most 80 columns the way regedit does.
void appendWrappedHex(QString& out, qsizetype lineStart, const QString& typeAndList)
{
    const qsizetype colon = typeAndList.indexOf(QLatin1Char(':'));
    out += typeAndList.left(colon + 1);
    const QStringList bytes = typeAndList.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // column counts from the start of the value line, so the name and the "=" already written
    // count towards the width.
    qsizetype column = out.size() - lineStart;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool last = i + 1 == bytes.size();
        const qsizetype width = last ? 2 : 3;
        // A byte with its comma takes three columns and the last byte two. The last byte never
        // moves to a new line, and each continuation line starts with two spaces that the reader
        // trims away.
        if (column + width > 78 && !last) {
            out += QLatin1String("\\\n  ");
            column = 2;
        }
        out += bytes[i];
        if (!last)
            out += QLatin1Char(',');
        column += width;
    }
}

// UTF-16LE code units plus a terminating NUL, written as type 1 hex: "A" gives
// "hex(1):41,00,00,00", which the reader turns back into the same string.
QString utf16Hex(const QString& s)
{
    QByteArray bytes;
    bytes.reserve((s.size() + 1) * 2);
    for (QChar c : s) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append('\0');
    bytes.append('\0');
    return QStringLiteral("hex(1):") + hexList(bytes);
}

// Writes a key's section, then its subkeys depth first in stored order, each path joined with
// backslashes below rootName. The root gets a section only when it has values; any other key is
// written even when empty, so it survives a round trip.
void writeKey(QString& out, const RegistryKey& key, const QString& path, bool isRoot)
{
    if (!isRoot || !key.values.empty()) {
        out += QLatin1Char('[') + path + QLatin1String("]\n");
        for (const RegistryValue& v : key.values) {
            const qsizetype lineStart = out.size();
            if (v.name.isEmpty())
                out += QLatin1Char('@');
            else
                out += QLatin1Char('"') + escaped(v.name) + QLatin1Char('"');
            out += QLatin1Char('=');
            // Raw hex is rewrapped on output, and other raw text such as dword: goes out verbatim.
            // Plain strings that needsHex rejects are written as hex(1).
            if (!v.rawData.isEmpty() && v.rawData.startsWith(QLatin1String("hex"), Qt::CaseInsensitive))
                appendWrappedHex(out, lineStart, v.rawData);
            else if (!v.rawData.isEmpty())
                out += v.rawData;
            else if (needsHex(v.data))
                appendWrappedHex(out, lineStart, utf16Hex(v.data));
            else
                out += QLatin1Char('"') + escaped(v.data) + QLatin1Char('"');
            out += QLatin1Char('\n');
        }
        // A blank line ends each section.
        out += QLatin1Char('\n');
    }
    for (const auto& sub : key.subkeys)
        writeKey(out, *sub, path + QLatin1Char('\\') + sub->name, false);
}

} // namespace

QByteArray writeRegistryText(const RegistryKey& root, const QString& rootName)
{
    // The header, a blank line, then the sections; no byte order mark is written.
    QString out = kHeader + QLatin1String("\n\n");
    writeKey(out, root, rootName, true);
    return out.toUtf8();
}

} // namespace platform
