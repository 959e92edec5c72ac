#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The document's own line break. Text given to the editor in any break is
// converted to this one.
enum class LineBreak { LF, CRLF, CR };

// How a loaded file was encoded, so saving writes it back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// The encoding a byte order mark at the start of a file announces (UTF-8,
// UTF-16LE/BE), with the mark's length; plain Utf8 and 0 without one.
struct ByteOrderMark {
    TextEncoding encoding = TextEncoding::Utf8;
    int length = 0;
};
ByteOrderMark detectByteOrderMark(QByteArrayView head);
QByteArray byteOrderMark(TextEncoding encoding);

// Turns a file's bytes (after any byte order mark) into UTF-8, piece by piece.
// Each piece may end inside a character. The conversion fails as soon as the
// bytes are not valid in the encoding, which is how a file is known not to be
// in it: only text that converts back byte for byte passes. Windows-1252
// never fails, since every byte has its own character.
class ToUtf8 {
public:
    explicit ToUtf8(TextEncoding encoding) : m_encoding(encoding) {}
    // Appends the piece's UTF-8 to out; false when the bytes are not valid.
    bool convert(QByteArrayView piece, QByteArray& out);
    // False when the bytes ended inside a character.
    bool finish() const;

private:
    TextEncoding m_encoding;
    // UTF-8: continuation bytes still to come and the range the next one must be in.
    int m_need = 0;
    unsigned char m_low = 0x80, m_high = 0xBF;
    // UTF-16: an odd byte and a high surrogate waiting for their partners.
    int m_oddByte = -1;
    char16_t m_high16 = 0;
};

// A whole file's text and the encoding it was read in.
struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes a file's bytes as loading a document does: in the encoding a byte
// order mark names (else UTF-8) when the bytes are valid in it, else as
// Windows-1252.
DecodedText decodeText(QByteArrayView bytes);

// Turns UTF-8 pieces that end on character boundaries into the encoding's
// bytes (without a byte order mark). Fails on a character Windows-1252 lacks.
bool fromUtf8(QByteArrayView utf8, TextEncoding encoding, QByteArray& out);

QString lineBreakText(LineBreak lineBreak);
// The character Windows-1252 gives a byte; the five bytes it leaves undefined
// stand for the code of the same number.
char16_t windows1252Char(unsigned char byte);

// Every CR LF, lone CR and lone LF in the text becomes the given break.
QString convertLineBreaks(const QString& text, LineBreak lineBreak);

} // namespace platform
