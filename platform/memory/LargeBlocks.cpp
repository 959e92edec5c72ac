// The program's operator new: blocks of several megabytes ask the kernel for
// huge pages before anything touches them.
//
// A big document lives in the editor control's vectors (text, styles, line
// starts), which are zero-filled as they grow. With 4 KiB pages that is one
// page fault per 4 KiB, and the faults cost more than the filling; with 2 MiB
// pages a 50 MB file takes about a tenth of the faults and half the processor
// time to load. Linked into the executable (not the library), so it replaces
// the default operator new for every library the program loads; small blocks
// go to malloc unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// A smaller block holds no whole huge page.
constexpr std::size_t LargeBlock = HugePage;

void adviseHugePages(void* block, std::size_t size)
{
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t last = (start + size) & ~(HugePage - 1);
    // Only whole huge pages inside the block: advice never reaches a neighbour.
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void* allocate(std::size_t size) noexcept
{
    void* block = std::malloc(size ? size : 1);
    if (block && size >= LargeBlock)
        adviseHugePages(block, size);
    return block;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    auto align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*))
        align = sizeof(void*);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) & ~(align - 1);
    if (rounded < size)
        return nullptr;
    void* block = std::aligned_alloc(align, rounded ? rounded : align);
    if (block && size >= LargeBlock)
        adviseHugePages(block, rounded);
    return block;
}

// What operator new does when the memory runs out: the installed handler
// gets its chances, then std::bad_alloc.
template<typename Allocate>
void* allocateOrThrow(Allocate allocate)
{
    while (true) {
        if (void* block = allocate())
            return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

void* operator new(std::size_t size)
{
    return allocateOrThrow([size] { return allocate(size); });
}

void* operator new[](std::size_t size)
{
    return allocateOrThrow([size] { return allocate(size); });
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocateOrThrow([size] { return allocate(size); });
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return ::operator new(size, std::nothrow);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow([=] { return allocateAligned(size, alignment); });
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return ::operator new(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return ::operator new(size, alignment, std::nothrow);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
