// Feeds arbitrary bytes to the template reader, as a template file. Checks
// that the lines read are written and read back unchanged.
#include "platform/TextCodec.h"
#include "wizards/TemplateText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines =
        templateLines(platform::decodeText(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))).text);
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\n')))
            abort();
    if (templateLines(platform::decodeText(templateBytes(lines)).text) != lines)
        abort();
    return 0;
}
