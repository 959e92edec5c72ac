#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace platform {

// Asks the system to back a large block of fresh memory with huge pages:
// filling tens of megabytes of ordinary pages costs far more than the copy
// itself. Call it before the memory is first written; small blocks are left alone.
void adviseHugePages(void* data, qsizetype bytes);

// Uninitialised bytes, advised as above.
QByteArray largeBuffer(qsizetype bytes);

} // namespace platform
