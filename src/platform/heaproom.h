#ifndef HEAPROOM_H
#define HEAPROOM_H

#include <QtGlobal>

// A large load fills tens of megabytes of heap the process never touched before, and the
// first touch of every page is a fault: on a virtual machine ten microseconds and more, some
// thousand times over on the thread that loads. Ahead of such a load, while the user still
// confirms it, the heap's free top is grown by the room the load will need, advised for
// transparent huge pages and made present on a thread of its own; the load then finds its
// memory ready. From the first room on, blocks up to 8 MB (a window's images) come from the
// heap, and a free top above 16 MB is given back: the bounds the C library would settle on
// by itself after such blocks. Where the C library is not the one this knows, or a sanitizer
// stands in for it, nothing is done.
class HeapRoom
{
public:
    // Whether the heap here is one this knows how to grow.
    static bool available();
    // Grows the heap's free top by `bytes` (at most MaxBytes) and starts making it present;
    // the heap keeps that room through frees until release(). A room held already stays as
    // it is.
    static void reserve(qint64 bytes);
    // Waits until the room is present.
    static void wait();
    // Lets the room go, with what the load left of it: the heap's free top goes back to the
    // system.
    static void release();
    static constexpr qint64 MaxBytes = 64 * 1024 * 1024;
};

#endif // HEAPROOM_H
