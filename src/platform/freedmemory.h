#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

#include <QHash>
#include <QtGlobal>

// Memory the program has freed stays with the process until the C library hands it back, and
// the pages of library code it ran stay resident once used. After a large short-lived job (a
// printed report) both are handed back, so that the process shrinks back to what it holds.
class FreedMemory
{
public:
    // Resident kilobytes of each read-only mapping of a file, by its start address: taken
    // before a job, to know afterwards what the job brought in.
    using ResidentFiles = QHash<quintptr, qint64>;
    static ResidentFiles residentFiles();

    // The freed heap goes back to the system.
    static void returnToSystem();
    // The same, and the resident pages of library code and constants that grew by GrownKb or
    // more since `before`, or were mapped since, are let go: unchanged copies of their files,
    // they are read again when next used. A mapping holding pages of its own (relocated data)
    // is left as it is.
    static void returnToSystem(const ResidentFiles &before);
    static constexpr qint64 GrownKb = 256;
    // Only the library pages of returnToSystem(before).
    static void dropGrownLibraryPages(const ResidentFiles &before);
    // returnToSystem(before), `delayMs` from now: for what a job's libraries free on their own
    // timers after the job has ended. It goes in short steps, StepMs apart.
    static void returnToSystemLater(const ResidentFiles &before, int delayMs);
    static constexpr int StepMs = 50;
    static constexpr int DropsPerStep = 16;
};

#endif // FREEDMEMORY_H
