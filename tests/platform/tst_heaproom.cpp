#include "platform/heaproom.h"
#include "testregistry.h"

#include <QtTest>

#include <vector>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/resource.h>
#endif

namespace {
#if defined(__GLIBC__) && defined(__linux__)
constexpr size_t MiB = 1024 * 1024;

// The main heap's free top.
size_t freeTop()
{
    return mallinfo2().keepcost;
}

long threadFaults()
{
    struct rusage usage = {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}
#endif
} // namespace

class TestHeapRoom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roomIsReadyAndKeptUntilReleased();
};

// Memory taken from the room is present already: writing it costs this thread almost no
// faults. The room outlives what is freed into it while held, and goes back on release. The
// second room is made while the heap holds a freed block larger than its free top, as after a
// project was closed: it is made all the same.
void TestHeapRoom::roomIsReadyAndKeptUntilReleased()
{
    if (!HeapRoom::available())
        QSKIP("No heap room is made with this C library or under a sanitizer.");
#if defined(__GLIBC__) && defined(__linux__)
    std::vector<char *> pinned;
    for (int round = 0; round < 2; ++round) {
        HeapRoom::reserve(32 * MiB);
        // A second reserve while held keeps the room as it is.
        const size_t room = freeTop();
        HeapRoom::reserve(32 * MiB);
        QCOMPARE(freeTop(), room);
        QVERIFY2(room >= 32 * MiB, QByteArray::number(qulonglong(room)));
        HeapRoom::wait();

        const long faultsBefore = threadFaults();
        std::vector<char *> blocks;
        for (int i = 0; i < 16 * 16; ++i) {
            blocks.push_back(static_cast<char *>(malloc(64 * 1024)));
            memset(blocks.back(), 0x5a, 64 * 1024);
        }
        const long faults = threadFaults() - faultsBefore;
        // 16 MiB written in pages of 4 KiB would be 4096 faults.
        QVERIFY2(faults < 256, QByteArray::number(qlonglong(faults)));
        for (char *block : blocks)
            QCOMPARE(block[64 * 1024 - 1], char(0x5a));
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            free(*it);
        QVERIFY(freeTop() >= 32 * MiB);

        HeapRoom::release();
        QVERIFY2(freeTop() < 4 * MiB, QByteArray::number(qulonglong(freeTop())));
        // Nothing is held any more: a release without a room does nothing.
        HeapRoom::release();

        // A freed block of 4 MiB held in place by a small one after it.
        char *large = static_cast<char *>(malloc(4 * MiB));
        pinned.push_back(static_cast<char *>(malloc(256 * 1024)));
        free(large);
    }
    for (char *block : pinned)
        free(block);
#endif
}

VAROLAN_TEST(TestHeapRoom)
#include "tst_heaproom.moc"
