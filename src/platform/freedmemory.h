#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

// Memory the program has freed stays with the process until the C library hands it back. After
// a large short-lived job (a printed report) the freed heap is handed back, so that the process
// shrinks back to what it holds.
class FreedMemory
{
public:
    // The freed heap goes back to the system.
    static void returnToSystem();
    // The same, `delayMs` from now: for what a job's libraries free on their own timers after
    // the job has ended.
    static void returnToSystemLater(int delayMs);
};

#endif // FREEDMEMORY_H
