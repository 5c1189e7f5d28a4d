#include "heaproom.h"

#include <future>

// A sanitizer's allocator stands in for the C library's heap: there is no room to make.
#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)                     \
    && !defined(__SANITIZE_THREAD__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define HEAPROOM_GLIBC 1
#endif

namespace {
#if defined(HEAPROOM_GLIBC)
constexpr quintptr HugePage = 2 * 1024 * 1024;
constexpr quintptr Page = 4096;
// The C library's defaults, restored when the room is let go.
constexpr int DefaultTopPad = 128 * 1024;
constexpr int DefaultMmapMax = 65536;
// Buffers up to the size of a window's images come from the heap, and so from the room: the
// C library would map each anew, to be faulted in page by page. The heap gives back a free
// top above twice that, as the C library itself would choose for that bound.
constexpr int MappedFrom = 8 * 1024 * 1024;
constexpr int TrimmedFrom = 2 * MappedFrom;

struct Room
{
    bool held = false;
    std::future<void> present;
};

Room &room()
{
    static Room state;
    return state;
}

// A block of `size` taken from the heap and freed again at once: from its free top when no
// freed block is as large, never from a mapping of its own. The heap grows or trims its top
// as the pad then asks.
void passThroughHeap(size_t size)
{
    mallopt(M_MMAP_MAX, 0);
    // Volatile: the compiler may drop a block that is freed unused, and the heap's change
    // with it.
    void *volatile block = malloc(size);
    mallopt(M_MMAP_MAX, DefaultMmapMax);
    free(block);
}
#endif
} // namespace

bool HeapRoom::available()
{
#if defined(HEAPROOM_GLIBC)
    return true;
#else
    return false;
#endif
}

void HeapRoom::reserve(qint64 bytes)
{
#if defined(HEAPROOM_GLIBC)
    if (bytes <= 0)
        return;
    Room &state = room();
    if (state.held)
        return;
    wait();
    // The heap grows by the pad beyond what a request lacks, and keeps the pad when its top
    // is freed. A block of the room's size, larger than any freed block the heap could give
    // instead, makes it grow now.
    const size_t size = size_t(qMin(bytes, MaxBytes));
    mallopt(M_TOP_PAD, int(size));
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, TrimmedFrom);
    state.held = true;
    const quintptr before = quintptr(sbrk(0));
    const quintptr freeTop = before - mallinfo2().keepcost;
    passThroughHeap(size);
    const quintptr after = quintptr(sbrk(0));
    if (after <= before)
        return;
    const quintptr begin = (freeTop + Page - 1) & ~(Page - 1);
    const quintptr end = after & ~(Page - 1);
    if (end <= begin)
        return;
    // Whole huge pages of the room where the system backs advised memory with them.
    const quintptr hugeBegin = (begin + HugePage - 1) & ~(HugePage - 1);
    const quintptr hugeEnd = end & ~(HugePage - 1);
    if (hugeEnd > hugeBegin)
        madvise(reinterpret_cast<void *>(hugeBegin), hugeEnd - hugeBegin, MADV_HUGEPAGE);
    // Making free memory present changes none of its content; a part the heap has given back
    // meanwhile is no longer mapped and is skipped with an error nobody needs.
    state.present = std::async(std::launch::async, [begin, end] {
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(bytes)
#endif
}

void HeapRoom::wait()
{
#if defined(HEAPROOM_GLIBC)
    Room &state = room();
    if (state.present.valid())
        state.present.wait();
#endif
}

void HeapRoom::release()
{
#if defined(HEAPROOM_GLIBC)
    Room &state = room();
    if (!state.held)
        return;
    state.held = false;
    wait();
    mallopt(M_TOP_PAD, DefaultTopPad);
    // What the load left of the room goes back now, and only that: the heap's other free
    // memory is what the next work takes again. A block of the free top's size comes from the
    // top itself, and freeing it trims the top down to the usual pad.
    const size_t top = mallinfo2().keepcost;
    if (top < 2 * DefaultTopPad)
        return;
    mallopt(M_TRIM_THRESHOLD, DefaultTopPad);
    passThroughHeap(top - DefaultTopPad);
    mallopt(M_TRIM_THRESHOLD, TrimmedFrom);
#endif
}
