// Feeds arbitrary bytes to the URL builder's bookmark readers: the Netscape
// bookmarks file, internet shortcut lines and Chromium's JSON file.
#include "dialogs/BookmarkReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

qsizetype linesHolding(QByteArrayView text, QByteArrayView marker)
{
    // Lines end at LF, CR or CR LF; each line counts once however often it holds the marker.
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        if (text.sliced(start, i - start).contains(marker))
            ++count;
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QStringList links;
    BookmarkReader::netscapeLinks(bytes, links);
    if (links.size() > linesHolding(bytes, "A HREF="))
        std::abort();
    for (const QString& link : links)
        if (link.contains(u'"') || link.contains(u'\n') || link.contains(u'\r'))
            std::abort();

    QStringList shortcuts;
    BookmarkReader::favouriteLinks(bytes, shortcuts);
    if (shortcuts.size() != linesHolding(bytes, "URL="))
        std::abort();
    for (const QString& link : shortcuts)
        if (link.contains(u'=') || link.contains(u'\n') || link.contains(u'\r'))
            std::abort();

    QStringList chromium{QStringLiteral("kept")};
    if (!BookmarkReader::chromiumLinks(bytes, chromium) && chromium.size() != 1)
        std::abort();
    if (chromium.first() != QLatin1String("kept"))
        std::abort();
    return 0;
}
