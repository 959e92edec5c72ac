/*
 * Converts text between the supported file encodings and UTF-8. ToUtf8 takes a file's bytes in
 * pieces and keeps any half-read sequence in its members between calls: UTF-8 continuation bytes
 * still due, an odd UTF-16 byte, or a high surrogate. A sequence may therefore straddle two
 * pieces, and finish tells whether the input ended cleanly. decodeText reads a byte order mark,
 * converts the rest strictly in that encoding, and falls back to Windows-1252, which accepts any
 * byte. fromUtf8 goes the other way for saving, and the line break helpers turn each CR, LF or
 * CRLF into one chosen break.
 */
#include "platform/TextCodec.h"

#include <QStringDecoder>

namespace platform {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// map to the C1 control of the same value, as Windows itself decodes them, so
// such files survive a load and save unchanged.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point as one to four UTF-8 bytes. For example, U+20AC is below 0x10000 and
// gives E2 82 AC.
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// True when bytes begins with every byte of prefix; a view shorter than the prefix never matches.
bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

// Writes one UTF-16 unit as two bytes, low byte first when little is set.
void appendUtf16(QByteArray& out, char16_t unit, bool little)
{
    const char lo = char(unit & 0xFF), hi = char(unit >> 8);
    out.append(little ? lo : hi);
    out.append(little ? hi : lo);
}

} // namespace

// The three-byte UTF-8 mark is checked first. A head matching none yields a default-constructed
// ByteOrderMark, whose length decodeText slices off before converting.
ByteOrderMark detectByteOrderMark(QByteArrayView head)
{
    if (startsWith(head, {0xEF, 0xBB, 0xBF}))
        return {TextEncoding::Utf8Bom, 3};
    if (startsWith(head, {0xFF, 0xFE}))
        return {TextEncoding::Utf16LE, 2};
    if (startsWith(head, {0xFE, 0xFF}))
        return {TextEncoding::Utf16BE, 2};
    return {};
}

// Plain UTF-8 and Windows-1252 have no mark and get an empty array.
QByteArray byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    return QByteArray();
}

// Appends the piece's text to out as UTF-8 and returns false when the bytes are not valid in the
// encoding. On the UTF-16 path, out may already hold part of the piece when it fails.
bool ToUtf8::convert(QByteArrayView piece, QByteArray& out)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const qsizetype size = piece.size();
    switch (m_encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom: {
        // Strict: no overlong forms, no surrogates, nothing past U+10FFFF.
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char b = bytes[i];
            // m_low and m_high bound only the first continuation byte after a lead; after it they
            // reset to 80..BF. This state survives into the next call, so a sequence split across
            // pieces is still checked.
            if (m_need > 0) {
                if (b < m_low || b > m_high)
                    return false;
                m_low = 0x80;
                m_high = 0xBF;
                --m_need;
                continue;
            }
            if (b < 0x80)
                continue;
            // C0 and C1 could only start overlong forms. E0 needs A0..BF next, and ED needs 80..9F
            // so no surrogate is encoded. F0 needs 90..BF and F4 needs 80..8F, which keeps results
            // at or below U+10FFFF. F5..FF and stray continuation bytes fail.
            if (b >= 0xC2 && b <= 0xDF) {
                m_need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_need = 2;
                m_low = b == 0xE0 ? 0xA0 : 0x80;
                m_high = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_need = 3;
                m_low = b == 0xF0 ? 0x90 : 0x80;
                m_high = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                return false;
            }
        }
        // The bytes are already UTF-8, so a piece that passes the check is copied whole.
        out.append(piece);
        return true;
    }
    // Every byte maps to a character, so this branch never fails.
    case TextEncoding::Windows1252:
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char b = bytes[i];
            if (b < 0x80)
                out.append(char(b));
            else
                appendUtf8(out, windows1252Char(b));
        }
        return true;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool little = m_encoding == TextEncoding::Utf16LE;
        qsizetype i = 0;
        while (true) {
            unsigned char first, second;
            // A byte left over from the previous piece pairs with this piece's first byte.
            if (m_oddByte >= 0) {
                if (i >= size)
                    break;
                first = static_cast<unsigned char>(m_oddByte);
                second = bytes[i++];
                m_oddByte = -1;
            } else {
                // A lone last byte waits in m_oddByte for the next piece.
                if (i + 1 >= size) {
                    if (i < size)
                        m_oddByte = bytes[i];
                    break;
                }
                first = bytes[i];
                second = bytes[i + 1];
                i += 2;
            }
            const char16_t unit = little ? char16_t(first | (second << 8)) : char16_t((first << 8) | second);
            // A high surrogate waits in m_high16 for its low half. For example, D83D then DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            if (m_high16) {
                if (unit < 0xDC00 || unit > 0xDFFF)
                    return false;
                appendUtf8(out, 0x10000 + ((char32_t(m_high16) - 0xD800) << 10) + (unit - 0xDC00));
                m_high16 = 0;
            } else if (unit >= 0xD800 && unit <= 0xDBFF) {
                m_high16 = unit;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                return false;
            } else {
                appendUtf8(out, unit);
            }
        }
        return true;
    }
    }
    return false;
}

// True only when nothing is left half-read: no continuation bytes due, no odd byte and no unpaired
// high surrogate.
bool ToUtf8::finish() const
{
    return m_need == 0 && m_oddByte < 0 && m_high16 == 0;
}

namespace {

// The byte order mark is gone by now: a U+FEFF left at the start is text
// (QString::fromUtf8 would drop it).
QString textOfUtf8(const QByteArray& utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace

// For example, bytes FF FE 41 00 give "A" as UTF-16LE. Bytes that fail the strict check, or end
// mid-sequence, are read again from the very start as Windows-1252, with any mark bytes included
// as text.
DecodedText decodeText(QByteArrayView bytes)
{
    const ByteOrderMark mark = detectByteOrderMark(bytes);
    QByteArray utf8;
    ToUtf8 converter(mark.encoding);
    if (converter.convert(bytes.sliced(mark.length), utf8) && converter.finish())
        return {textOfUtf8(utf8), mark.encoding};
    // Drops whatever the failed attempt had appended.
    utf8.clear();
    ToUtf8(TextEncoding::Windows1252).convert(bytes, utf8);
    return {textOfUtf8(utf8), TextEncoding::Windows1252};
}

// Appends utf8 in the target encoding to out, taking each sequence's length from its lead byte
// alone. It returns false only for Windows-1252 when a character has no byte there; out then keeps
// what was appended before it.
bool fromUtf8(QByteArrayView utf8, TextEncoding encoding, QByteArray& out)
{
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom) {
        out.append(utf8);
        return true;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype size = utf8.size();
    const bool little = encoding == TextEncoding::Utf16LE;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        char32_t c;
        int length;
        if (lead < 0x80) {
            c = lead;
            length = 1;
        } else if (lead < 0xE0) {
            c = lead & 0x1F;
            length = 2;
        } else if (lead < 0xF0) {
            c = lead & 0x0F;
            length = 3;
        } else {
            c = lead & 0x07;
            length = 4;
        }
        for (int k = 1; k < length && i + k < size; ++k)
            c = (c << 6) | (bytes[i + k] & 0x3F);
        i += length;

        if (encoding == TextEncoding::Windows1252) {
            // Below 80 and from A0 to FF, the code point equals the Windows-1252 byte. Other
            // characters are looked up in the table; for example, U+20AC is entry 0 and becomes
            // byte 80.
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                out.append(char(c));
                continue;
            }
            const char16_t* found = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
            if (found == std::end(Cp1252High))
                return false;
            out.append(char(0x80 + (found - Cp1252High)));
        } else if (c >= 0x10000) {
            appendUtf16(out, char16_t(0xD800 + ((c - 0x10000) >> 10)), little);
            appendUtf16(out, char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)), little);
        } else {
            appendUtf16(out, char16_t(c), little);
        }
    }
    return true;
}

// The inverse of the table search in fromUtf8; bytes outside 80..9F are their own code point.
char16_t windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? Cp1252High[byte - 0x80] : char16_t(byte);
}

QString lineBreakText(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CRLF:
        return QStringLiteral("\r\n");
    case LineBreak::CR:
        return QStringLiteral("\r");
    case LineBreak::LF:
        break;
    }
    return QStringLiteral("\n");
}

// Text without CR or LF comes back as it is. A CR followed by LF counts as one break, so each
// break becomes one lineEnd; for example, "a\r\nb\rc" with LF gives "a\nb\nc".
QString convertLineBreaks(const QString& text, LineBreak lineBreak)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    const QString lineEnd = lineBreakText(lineBreak);
    QString out;
    // The extra sixteenth leaves room for breaks that grow from one unit to two, such as LF to
    // CRLF.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += lineEnd;
        } else if (ch == u'\n') {
            out += lineEnd;
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace platform
