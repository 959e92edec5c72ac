// libFuzzer target: the validator's page scanner on arbitrary bytes. Besides
// not crashing, its figures must stay consistent with each other.
#include "tools/htmlval/PageScan.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const PageCounts counts = scanPage(text);
    if (counts.linesIgnored < 0 || counts.linesIgnored > counts.linesInFile || counts.linesInFile > text.size() ||
        counts.tagNames + counts.closingTags + counts.serverSections + counts.htmlComments > text.size() ||
        counts.entities * 3 > text.size())
        std::abort();
    return 0;
}
