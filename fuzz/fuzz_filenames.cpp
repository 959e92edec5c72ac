// Feeds arbitrary bytes to the file name decoder. Checks that every name
// comes back to its bytes, that UTF-8 names decode as UTF-8, that the
// readable form has one character per kept byte, and that an absolute name
// comes back from its file:// URL and from the form settings store.
#include "platform/FileNames.h"

#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = platform::decodeFileName(bytes);
    if (platform::encodeFileName(name) != bytes)
        abort();
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes && !utf8.contains(QChar::ReplacementCharacter) && name != utf8)
        abort();
    const QString shown = platform::displayFileName(name);
    if (shown.size() != name.size())
        abort();
    for (QChar c : shown)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            abort();
    const QByteArray absoluteBytes = "/" + bytes;
    const QString absolute = platform::decodeFileName(absoluteBytes);
    const QString url = platform::fileUrl(absolute).toString(QUrl::FullyEncoded);
    if (!QStringView(url).isValidUtf16() || platform::encodeFileName(platform::localFileOfUrl(QUrl(url))) != absoluteBytes)
        abort();
    const QString stored = platform::storableFileName(absolute);
    if (!QStringView(stored).isValidUtf16() || platform::fileOfStoredName(stored) != absolute)
        abort();
    return 0;
}
