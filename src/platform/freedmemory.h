#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

// Memory the program has freed stays with the process until the C library hands it back. After a
// large short-lived job (a printed report) the freed heap is returned to the system at once, so
// that the process shrinks back to what it holds.
class FreedMemory
{
public:
    static void returnToSystem();
};

#endif // FREEDMEMORY_H
