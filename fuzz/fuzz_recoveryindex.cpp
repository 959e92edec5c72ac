// Feeds arbitrary bytes to the auto-save session list reader. Checks that
// what was read is written and read back unchanged.
#include "app/RecoveryIndex.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<RecoveredDocument> read =
        parseRecoveryIndex(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (parseRecoveryIndex(formatRecoveryIndex(read)) != read)
        abort();
    return 0;
}
