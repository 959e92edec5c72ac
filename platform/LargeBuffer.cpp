/*
 * Makes large byte buffers and asks the kernel to back the 2 MiB-aligned part of them with huge
 * pages.
 */
#include "platform/LargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void adviseHugePages(void* data, qsizetype bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    if (bytes < qsizetype(4 * huge))
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Only whole huge pages are advised: begin rounds the start up and end rounds the end down, so
    // 9 MiB from 1 MiB gives 2 MiB to 10 MiB.
    const std::uintptr_t begin = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (start + std::uintptr_t(bytes)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // advice only: failure changes nothing
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

QByteArray largeBuffer(qsizetype bytes)
{
    QByteArray buffer(bytes, Qt::Uninitialized);
    adviseHugePages(buffer.data(), bytes);
    return buffer;
}

} // namespace platform
