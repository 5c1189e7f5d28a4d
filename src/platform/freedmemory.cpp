#include "freedmemory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {
// A private, read-only mapping of a file, from /proc/self/smaps.
struct ReadOnlyFileMapping
{
    quintptr start = 0;
    quintptr end = 0;
    qint64 residentKb = 0;
    // Pages the process changed itself (relocated data before it was made read-only).
    qint64 ownKb = 0;
    // Of a shared library.
    bool library = false;
};

qint64 smapsFieldKb(const QByteArray &line)
{
    return line.mid(line.indexOf(':') + 1).simplified().split(' ').value(0).toLongLong();
}

QList<ReadOnlyFileMapping> readOnlyFileMappings()
{
    QList<ReadOnlyFileMapping> mappings;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return mappings;
    bool taken = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.endsWith(':')) {
            // A field of the mapping above: "Rss:    120 kB".
            if (taken && first == "Rss:")
                mappings.last().residentKb = smapsFieldKb(line);
            else if (taken && first == "Anonymous:")
                mappings.last().ownKb = smapsFieldKb(line);
            continue;
        }
        // A mapping: "start-end perms offset device inode path".
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray perms = fields.value(1);
        taken = fields.size() >= 6 && perms.size() == 4 && perms.at(1) != 'w' && perms.at(3) == 'p'
            && fields.at(5).startsWith('/');
        if (!taken)
            continue;
        const QList<QByteArray> range = first.split('-');
        ReadOnlyFileMapping mapping;
        mapping.start = quintptr(range.value(0).toULongLong(nullptr, 16));
        mapping.end = quintptr(range.value(1).toULongLong(nullptr, 16));
        const QByteArray name = fields.at(5).mid(fields.at(5).lastIndexOf('/') + 1);
        mapping.library = name.endsWith(".so") || name.contains(".so.");
        mappings.append(mapping);
    }
    return mappings;
}
} // namespace

FreedMemory::ResidentFiles FreedMemory::residentFiles()
{
    ResidentFiles resident;
    for (const ReadOnlyFileMapping &mapping : readOnlyFileMappings())
        resident.insert(mapping.start, mapping.residentKb);
    return resident;
}

void FreedMemory::returnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemory::returnToSystem(const ResidentFiles &before)
{
    returnToSystem();
#if defined(Q_OS_LINUX)
    for (const ReadOnlyFileMapping &mapping : readOnlyFileMappings()) {
        if (!mapping.library || mapping.ownKb != 0
            || mapping.residentKb - before.value(mapping.start) < GrownKb)
            continue;
        // A library's code or constants: it cannot be written and holds no page of the
        // process's own, so dropping its pages changes nothing of what it reads; they come back
        // from the file (mostly the system's file cache) when next used. Libraries stay loaded
        // while the program runs, so the range is still theirs.
        madvise(reinterpret_cast<void *>(mapping.start), mapping.end - mapping.start,
                MADV_DONTNEED);
    }
#else
    Q_UNUSED(before)
#endif
}

void FreedMemory::returnToSystemLater(const ResidentFiles &before, int delayMs)
{
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [before] { returnToSystem(before); });
}
