/*
 * Decides how a fetched page's bytes are decoded. charsetFromContentType and metaCharset both
 * reduce their raw text, through charsetParameter or cleanCharset, to a lower-case token or an
 * empty string. When the body has no byte order mark, decodePage tries the server's charset and
 * then the meta one through decodeAs. decodeAs yields nothing for an empty, unknown or undecodable
 * name, so the next rule gets its turn. The last rules are convertWhole with the encoding the mark
 * detection reports, then Windows-1252.
 */
#include "net/PageCharset.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <cctype>
#include <optional>

using platform::TextEncoding;

namespace {

// The prescan reads this much of a page, as browsers do (with room for the
// comments and scripts some pages put first).
constexpr qsizetype MetaScanBytes = 4096;

// ASCII-only lowering: bytes above 0x7F pass unchanged, whatever the locale.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Only the text side is lowered, so word must be given in lower case. Running off the end counts
// as no match: "char" in the last four bytes fails for "charset".
bool startsWithNoCase(QByteArrayView text, qsizetype at, const char* word)
{
    for (qsizetype n = 0; word[n]; ++n)
        if (at + n >= text.size() || lower(text[at + n]) != word[n])
            return false;
    return true;
}

// Strips spaces and quotes from both ends and lowers the rest. A name with any other inner
// character, or longer than 40, gives empty: "\"UTF-8\" " becomes "utf-8", but "utf 8" gives
// empty.
QString cleanCharset(QByteArrayView value)
{
    qsizetype from = 0, to = value.size();
    while (from < to && (isSpace(value[from]) || value[from] == '"' || value[from] == '\''))
        ++from;
    while (to > from && (isSpace(value[to - 1]) || value[to - 1] == '"' || value[to - 1] == '\''))
        --to;
    QByteArray name;
    for (qsizetype n = from; n < to; ++n) {
        const char c = value[n];
        // Charset names are short tokens; anything else is not one.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':'))
            return {};
        name += lower(c);
    }
    return name.size() <= 40 ? QString::fromLatin1(name) : QString();
}

// The charset=... of a parameter list such as "text/html; charset=utf-8".
QString charsetParameter(QByteArrayView text)
{
    // The bound leaves room for the seven letters of "charset". A match with no "=" after it is
    // passed over, and the search resumes one byte later.
    for (qsizetype at = 0; at + 7 <= text.size(); ++at) {
        if (!startsWithNoCase(text, at, "charset"))
            continue;
        qsizetype n = at + 7;
        while (n < text.size() && isSpace(text[n]))
            ++n;
        if (n >= text.size() || text[n] != '=')
            continue;
        ++n;
        while (n < text.size() && isSpace(text[n]))
            ++n;
        qsizetype end = n;
        // A quoted value's end is taken past the closing quote so cleanCharset strips both quotes;
        // an unclosed quote runs to the end. Example: charset="utf-8"; slices "\"utf-8\"", which
        // gives utf-8.
        if (end < text.size() && (text[end] == '"' || text[end] == '\'')) {
            const char quote = text[end];
            const qsizetype close = text.sliced(end + 1).indexOf(quote);
            end = close < 0 ? text.size() : end + 1 + close + 1;
        } else {
            // An unquoted value ends at ";" or whitespace.
            while (end < text.size() && text[end] != ';' && !isSpace(text[end]))
                ++end;
        }
        return cleanCharset(text.sliced(n, end - n));
    }
    return {};
}

// value is a view into the scanned page and is valid only while those bytes live.
struct Attribute {
    QByteArray name;
    QByteArrayView value;
};

// Reads the attributes of a tag from `at` (just after its name) up to its ">".
QList<Attribute> tagAttributes(QByteArrayView page, qsizetype& at)
{
    QList<Attribute> list;
    while (at < page.size()) {
        // Slashes between attributes, as in a closing "/>", are skipped like spaces.
        while (at < page.size() && (isSpace(page[at]) || page[at] == '/'))
            ++at;
        if (at >= page.size() || page[at] == '>')
            break;
        Attribute attr;
        while (at < page.size() && !isSpace(page[at]) && page[at] != '=' && page[at] != '>' && page[at] != '/')
            attr.name += lower(page[at++]);
        while (at < page.size() && isSpace(page[at]))
            ++at;
        if (at < page.size() && page[at] == '=') {
            ++at;
            while (at < page.size() && isSpace(page[at]))
                ++at;
            // A quoted value runs to the matching quote; with none, it takes the rest of the
            // scanned bytes.
            if (at < page.size() && (page[at] == '"' || page[at] == '\'')) {
                const char quote = page[at++];
                const qsizetype start = at;
                while (at < page.size() && page[at] != quote)
                    ++at;
                attr.value = page.sliced(start, at - start);
                if (at < page.size())
                    ++at;
            } else {
                const qsizetype start = at;
                while (at < page.size() && !isSpace(page[at]) && page[at] != '>')
                    ++at;
                attr.value = page.sliced(start, at - start);
            }
        }
        // A name is empty only when the scan stood on "=". Stepping on past a stray character
        // keeps the loop moving forward.
        if (!attr.name.isEmpty())
            list << attr;
        else if (at < page.size() && page[at] != '>')
            ++at; // a stray character: step over it
    }
    return list;
}

// Exact matching is enough, because cleanCharset has already lowered the name.
bool isLatin1Family(const QString& name)
{
    // Browsers read all of these as Windows-1252, which keeps every byte.
    static const QStringList names = {QStringLiteral("windows-1252"), QStringLiteral("cp1252"),
                                      QStringLiteral("iso-8859-1"),   QStringLiteral("iso8859-1"),
                                      QStringLiteral("latin1"),       QStringLiteral("l1"),
                                      QStringLiteral("us-ascii"),     QStringLiteral("ascii"),
                                      QStringLiteral("x-cp1252"),     QStringLiteral("iso_8859-1")};
    return names.contains(name);
}

bool isUtf8Name(const QString& name)
{
    return name == QLatin1String("utf-8") || name == QLatin1String("utf8") || name == QLatin1String("unicode-1-1-utf-8");
}

// Reserves an eighth more than the input for multi-byte growth. Gives nothing when either convert
// or finish reports a failure.
std::optional<DecodedPage> convertWhole(QByteArrayView bytes, TextEncoding encoding, const QString& charset)
{
    platform::ToUtf8 converter(encoding);
    DecodedPage page{{}, encoding, charset};
    page.utf8.reserve(bytes.size() + bytes.size() / 8);
    if (!converter.convert(bytes, page.utf8) || !converter.finish())
        return std::nullopt;
    return page;
}

std::optional<DecodedPage> decodeAs(QByteArrayView body, const QString& charset)
{
    if (charset.isEmpty())
        return std::nullopt;
    if (isUtf8Name(charset))
        return convertWhole(body, TextEncoding::Utf8, charset);
    if (isLatin1Family(charset))
        return convertWhole(body, TextEncoding::Windows1252, charset);
    // An unknown name makes an invalid decoder. A decode error also gives nothing, so no
    // substitute characters enter the text.
    QStringDecoder decoder(charset.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    // Other charsets are kept as UTF-8 on saving: the editor writes no other.
    return DecodedPage{text.toUtf8(), TextEncoding::Utf8, charset};
}

} // namespace

QString charsetFromContentType(QByteArrayView contentType)
{
    // Only the text after the first ";" is searched, so a bare "text/html" gives empty.
    const qsizetype semicolon = contentType.indexOf(';');
    if (semicolon < 0)
        return {};
    return charsetParameter(contentType.sliced(semicolon + 1));
}

QString metaCharset(QByteArrayView whole)
{
    const QByteArrayView page = whole.first(qMin(whole.size(), MetaScanBytes));
    qsizetype at = 0;
    while (at < page.size()) {
        const qsizetype open = page.sliced(at).indexOf('<');
        if (open < 0)
            break;
        at += open + 1;
        // Comments are skipped whole, so a meta tag inside one is ignored; an unclosed comment
        // ends the scan.
        if (startsWithNoCase(page, at, "!--")) {
            const qsizetype close = page.sliced(at + 3).indexOf("-->");
            if (close < 0)
                break;
            at += 3 + close + 3;
            continue;
        }
        // "meta" must be followed by a space or "/", so a tag such as "<metadata" is not taken.
        if (!startsWithNoCase(page, at, "meta") || at + 4 >= page.size()
            || !(isSpace(page[at + 4]) || page[at + 4] == '/'))
            continue;
        at += 4;
        // tagAttributes leaves at after the attributes, so the scan resumes beyond this tag.
        const QList<Attribute> attributes = tagAttributes(page, at);
        bool contentTypeEquiv = false;
        QByteArrayView content;
        // A valid charset attribute returns at once. http-equiv and content may come in either
        // order, since they are checked only after every attribute is read. An invalid charset
        // value falls through to that form.
        for (const Attribute& attr : attributes) {
            if (attr.name == "charset") {
                const QString name = cleanCharset(attr.value);
                if (!name.isEmpty())
                    return name;
            } else if (attr.name == "http-equiv") {
                contentTypeEquiv = QByteArray(attr.value.data(), attr.value.size()).trimmed().toLower() == "content-type";
            } else if (attr.name == "content") {
                content = attr.value;
            }
        }
        if (contentTypeEquiv) {
            const QString name = charsetParameter(content);
            if (!name.isEmpty())
                return name;
        }
    }
    return {};
}

DecodedPage decodePage(QByteArrayView body, const QString& httpCharset)
{
    // Only the first four bytes at most are examined for a mark. When one is found, both named
    // charsets are ignored and the mark's bytes are sliced off before conversion.
    const platform::ByteOrderMark mark = platform::detectByteOrderMark(body.first(qMin<qsizetype>(body.size(), 4)));
    if (mark.length == 0) {
        if (auto page = decodeAs(body, httpCharset))
            return *page;
        if (auto page = decodeAs(body, metaCharset(body)))
            return *page;
    }
    if (auto page = convertWhole(body.sliced(mark.length), mark.encoding, QString()))
        return *page;
    // The last resort.
    return *convertWhole(body, TextEncoding::Windows1252, QString());
}
