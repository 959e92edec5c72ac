// Feeds arbitrary bytes to the file name decoder. Checks that every name
// comes back to its bytes, that UTF-8 names decode as UTF-8, and that the
// readable form has one character per kept byte.
#include "platform/FileNames.h"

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
    return 0;
}
