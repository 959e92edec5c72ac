// libFuzzer target: the charset sniffing and decoding of fetched pages. The
// first byte picks the charset the server names; the rest is the body. The
// text given to the editor must be valid UTF-8, and a page without a charset
// of its own must come back byte for byte when saved in the encoding chosen.
#include "net/PageCharset.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const named[] = {"", "utf-8", "iso-8859-1", "koi8-r", "shift_jis", "utf-16", "bogus", "gb18030"};
    const QString httpCharset = QString::fromLatin1(named[data[0] % 8]);
    const QByteArrayView body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString meta = metaCharset(body);
    if (meta.size() > 40)
        std::abort();
    for (QChar c : meta)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u':') || c.unicode() > 0x7F)
            std::abort();

    const DecodedPage page = decodePage(body, httpCharset);
    // Valid UTF-8: decoding and encoding again changes nothing (the letter in
    // front keeps a leading U+FEFF, which fromUtf8 would drop as a mark).
    const QByteArray marked = "a" + page.utf8;
    if (QString::fromUtf8(marked).toUtf8() != marked)
        std::abort();
    if (page.charset.isEmpty()) {
        // Decided by the file loader's rule: saving gives the bytes back.
        QByteArray again;
        const platform::ByteOrderMark mark = platform::detectByteOrderMark(body.first(qMin<qsizetype>(body.size(), 4)));
        if (page.encoding == platform::TextEncoding::Windows1252 || mark.length == 0) {
            if (!platform::fromUtf8(page.utf8, page.encoding, again))
                std::abort();
            const QByteArrayView expected = page.encoding == platform::TextEncoding::Windows1252 ? body : body.sliced(mark.length);
            if (again != expected)
                std::abort();
        }
    }
    charsetFromContentType(body);
    return 0;
}
