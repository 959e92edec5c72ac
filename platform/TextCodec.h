#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The document's own line break. Text given to the editor in any break is
// converted to this one.
enum class LineBreak { LF, CRLF, CR };

// How a loaded file was encoded, so saving writes it back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes a file's bytes: a byte order mark (UTF-8, UTF-16LE/BE) decides;
// without one the bytes are UTF-8 when they are valid UTF-8, else Windows-1252.
DecodedText decodeText(const QByteArray& bytes);

// Encodes text for a file, with the byte order mark the encoding carries.
// Empty when a character has no Windows-1252 byte.
std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding);

// The break of the first line end in the text (CR LF, LF or a lone CR); LF when there is none.
LineBreak detectLineBreak(const QString& text);

QString lineBreakText(LineBreak lineBreak);

// Every CR LF, lone CR and lone LF in the text becomes the given break.
QString convertLineBreaks(const QString& text, LineBreak lineBreak);

} // namespace platform
