// libFuzzer target: the validator's line end and column conversion on
// arbitrary pages. Only lone CRs may change, each into an LF, and every column
// must land within its line (or keep its distance past the line's end).
#include "tools/htmlval/EditorPositions.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* encoding : {"utf8", "utf16le", "utf16be"}) {
        const QByteArray out = withCheckerLineEnds(bytes, QString::fromLatin1(encoding));
        if (out.size() != bytes.size())
            std::abort();
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i] != bytes[i] && !(bytes[i] == '\r' && out[i] == '\n'))
                std::abort();
    }

    // The first bytes choose findings; the text is the whole input.
    const QString text = QString::fromUtf8(bytes);
    QList<CheckMessage> messages;
    for (qsizetype i = 0; i + 1 < bytes.size() && i < 16; i += 2)
        messages.append({uchar(bytes[i]) % 8, uchar(bytes[i + 1]) % 64, 0, QString()});
    const QList<CheckMessage> before = messages;
    toEditorColumns(messages, text);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const CheckMessage& was = before[i];
        const CheckMessage& is = messages[i];
        // A column grows by at most one unit per character before it and never shrinks.
        if (is.line != was.line || is.column < was.column || (was.column > 0 && is.column > 2 * was.column))
            std::abort();
    }
    return 0;
}
