// The program's operator new: big blocks are advised to use huge pages, only
// inside themselves, and running out of memory behaves as the standard says.
#include <QFile>
#include <QTest>

#include <cstdint>
#include <malloc.h>
#include <memory>
#include <new>

namespace {

struct Mapping {
    bool found = false;
    bool hugePages = false; // VmFlags has "hg": madvise(MADV_HUGEPAGE) was applied
};

// The /proc/self/smaps entry whose range holds the address.
Mapping mappingOf(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    Mapping result;
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        // A mapping starts with a line "from-to perms ...", its fields follow as "Name: value".
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        bool fromOk = false, toOk = false;
        const auto from = range.size() == 2 ? range[0].toULongLong(&fromOk, 16) : 0;
        const auto to = range.size() == 2 ? range[1].toULongLong(&toOk, 16) : 0;
        if (fromOk && toOk) {
            inside = from <= at && at < to;
            result.found = result.found || inside;
        } else if (inside && line.startsWith("VmFlags:")) {
            result.hugePages = line.split(' ').contains("hg");
        }
    }
    return result;
}

constexpr std::size_t HugePage = std::size_t(2) << 20;

const char* roundUp(const char* p)
{
    return reinterpret_cast<const char*>((reinterpret_cast<std::uintptr_t>(p) + HugePage - 1) & ~(HugePage - 1));
}

} // namespace

class LargeBlocksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bigBlocksAreAdvisedInsideThemselves_data();
    void bigBlocksAreAdvisedInsideThemselves();
    void runningOutCallsTheHandlerThenThrows();
    void nothrowFormsGiveNull();
};

void LargeBlocksTest::initTestCase()
{
#ifndef TAVREL_LARGE_BLOCKS_LINKED
    QSKIP("the sanitizer build keeps the sanitizer's operator new");
#endif
    if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        QSKIP("this kernel has no transparent huge pages");
    // Every block from 1 MiB up gets a mapping of its own, so what one test
    // advised never shows in the next one's block (freed heap keeps its advice).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void LargeBlocksTest::bigBlocksAreAdvisedInsideThemselves_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("alignment"); // 0: plain new
    QTest::newRow("8 MiB") << qsizetype(8 << 20) << 0;
    QTest::newRow("5 MiB + 3, an odd end") << qsizetype((5 << 20) + 3) << 0;
    QTest::newRow("8 MiB aligned to 64") << qsizetype(8 << 20) << 64;
    QTest::newRow("6 MiB aligned to 4096") << qsizetype(6 << 20) << 4096;
}

void LargeBlocksTest::bigBlocksAreAdvisedInsideThemselves()
{
    QFETCH(qsizetype, size);
    QFETCH(int, alignment);
    char* block = alignment ? static_cast<char*>(::operator new(size_t(size), std::align_val_t(alignment)))
                            : new char[size_t(size)];
    const auto release = qScopeGuard([&] {
        if (alignment)
            ::operator delete(block, std::align_val_t(alignment));
        else
            delete[] block;
    });
    if (alignment)
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % std::uintptr_t(alignment), std::uintptr_t(0));

    const char* firstHuge = roundUp(block);
    QVERIFY(firstHuge + HugePage <= block + size);
    QVERIFY(mappingOf(firstHuge).found);
    QVERIFY2(mappingOf(firstHuge).hugePages, "the whole huge pages inside the block are advised");
    // The block is usable from end to end.
    block[0] = 'a';
    block[size - 1] = 'z';
    QCOMPARE(block[0], 'a');
    QCOMPARE(block[size - 1], 'z');
    // The bytes before the first whole huge page (the allocator's header is
    // there) and after the last one are not advised.
    if (firstHuge != block)
        QVERIFY2(!mappingOf(block).hugePages, "advice starts at the first whole huge page");
    const char* end = block + size;
    const char* lastHugeEnd = reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(end) & ~(HugePage - 1));
    if (lastHugeEnd != end)
        QVERIFY2(!mappingOf(end - 1).hugePages, "advice ends at the last whole huge page");
}

namespace {
int handlerCalls = 0;
void countingHandler()
{
    ++handlerCalls;
    if (handlerCalls == 2)
        std::set_new_handler(nullptr);
}
} // namespace

void LargeBlocksTest::runningOutCallsTheHandlerThenThrows()
{
    // More than any machine has: malloc fails, so the handler runs until it
    // gives up (removes itself), then std::bad_alloc.
    const std::size_t impossible = std::size_t(1) << 62;
    handlerCalls = 0;
    std::set_new_handler(countingHandler);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, (void)::operator new(impossible));
    QCOMPARE(handlerCalls, 2);

    handlerCalls = 0;
    std::set_new_handler(countingHandler);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, (void)::operator new(impossible, std::align_val_t(64)));
    QCOMPARE(handlerCalls, 2);
    std::set_new_handler(nullptr);
}

void LargeBlocksTest::nothrowFormsGiveNull()
{
    const std::size_t impossible = std::size_t(1) << 62;
    QCOMPARE(::operator new(impossible, std::nothrow), nullptr);
    QCOMPARE(::operator new[](impossible, std::nothrow), nullptr);
    QCOMPARE(::operator new(impossible, std::align_val_t(64), std::nothrow), nullptr);
    // An alignment rounding that would wrap around is refused, not served small.
    volatile std::size_t nearlyAll = SIZE_MAX - 10;
    QCOMPARE(::operator new(nearlyAll, std::align_val_t(4096), std::nothrow), nullptr);
    void* zero = ::operator new(0, std::nothrow);
    QVERIFY(zero);
    ::operator delete(zero);
}

QTEST_GUILESS_MAIN(LargeBlocksTest)
#include "tst_largeblocks.moc"
