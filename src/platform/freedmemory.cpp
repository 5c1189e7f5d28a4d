#include "freedmemory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSet>
#include <QTimer>

#include <cstring>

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

// A field's value in kB: "Rss:    120 kB", from just after the colon.
qint64 smapsFieldKb(const char *from, const char *end)
{
    qint64 kb = 0;
    while (from < end && *from == ' ')
        ++from;
    for (; from < end && *from >= '0' && *from <= '9'; ++from)
        kb = kb * 10 + (*from - '0');
    return kb;
}

quintptr smapsAddress(const char *from, const char *end)
{
    quintptr address = 0;
    for (; from < end; ++from) {
        const char c = *from;
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            break;
        address = address * 16 + quintptr(digit);
    }
    return address;
}

bool startsWith(const char *from, const char *end, const char *text, int size)
{
    return end - from >= size && memcmp(from, text, size_t(size)) == 0;
}

// Reads the text line by line in place: a report's process has some thousand mappings and ten
// times as many field lines, read while the window is to answer.
QList<ReadOnlyFileMapping> readOnlyFileMappings()
{
    QList<ReadOnlyFileMapping> mappings;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return mappings;
    const QByteArray text = smaps.readAll();
    const char *line = text.constData();
    const char *const textEnd = line + text.size();
    bool taken = false;
    while (line < textEnd) {
        const char *lineEnd = static_cast<const char *>(memchr(line, '\n', size_t(textEnd - line)));
        if (!lineEnd)
            lineEnd = textEnd;
        const char *space = static_cast<const char *>(memchr(line, ' ', size_t(lineEnd - line)));
        if (!space)
            space = lineEnd;
        if (space > line && space[-1] == ':') {
            // A field of the mapping above: "Rss:    120 kB".
            if (taken && startsWith(line, lineEnd, "Rss:", 4))
                mappings.last().residentKb = smapsFieldKb(line + 4, lineEnd);
            else if (taken && startsWith(line, lineEnd, "Anonymous:", 10))
                mappings.last().ownKb = smapsFieldKb(line + 10, lineEnd);
        } else {
            // A mapping: "start-end perms offset device inode path".
            const char *perms = space + 1;
            taken = lineEnd - perms > 4 && perms[1] != 'w' && perms[3] == 'p';
            // The path, after the inode, begins with a slash.
            const char *path = taken
                ? static_cast<const char *>(memchr(perms, '/', size_t(lineEnd - perms)))
                : nullptr;
            taken = path != nullptr;
            if (taken) {
                const char *dash
                    = static_cast<const char *>(memchr(line, '-', size_t(space - line)));
                ReadOnlyFileMapping mapping;
                mapping.start = smapsAddress(line, space);
                mapping.end = dash ? smapsAddress(dash + 1, space) : mapping.start;
                const QByteArray name = QByteArray::fromRawData(path, int(lineEnd - path));
                const QByteArray file = name.mid(name.lastIndexOf('/') + 1);
                mapping.library = file.endsWith(".so") || file.contains(".so.");
                mappings.append(mapping);
            }
        }
        line = lineEnd + 1;
    }
    return mappings;
}

QList<ReadOnlyFileMapping> grownLibraryMappings(const FreedMemory::ResidentFiles &before)
{
    QList<ReadOnlyFileMapping> grown;
    for (const ReadOnlyFileMapping &mapping : readOnlyFileMappings()) {
        if (!mapping.library || mapping.ownKb != 0)
            continue;
        // A library the job brought in counts whatever its size: a web engine brings some
        // hundred small ones.
        const bool brought = !before.contains(mapping.start);
        if (brought ? mapping.residentKb > 0
                    : mapping.residentKb - before.value(mapping.start) >= FreedMemory::GrownKb)
            grown.append(mapping);
    }
    return grown;
}

// A library's code or constants: it cannot be written and holds no page of the process's own,
// so dropping its pages changes nothing of what it reads; they come back from the file (mostly
// the system's file cache) when next used. The range is the one the mappings were just read
// with.
void dropPages(const ReadOnlyFileMapping &mapping)
{
#if defined(Q_OS_LINUX)
    madvise(reinterpret_cast<void *>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
#else
    Q_UNUSED(mapping)
#endif
}

// The mappings are read again at every step: a library let go in the pause would leave its
// range to other memory, which dropping must never touch. Each mapping is dropped once.
void dropInSteps(const FreedMemory::ResidentFiles &before, QSet<quintptr> dropped)
{
    int count = 0;
    for (const ReadOnlyFileMapping &mapping : grownLibraryMappings(before)) {
        if (dropped.contains(mapping.start))
            continue;
        if (count == FreedMemory::DropsPerStep) {
            QTimer::singleShot(FreedMemory::StepMs, QCoreApplication::instance(),
                               [before, dropped] { dropInSteps(before, dropped); });
            return;
        }
        dropPages(mapping);
        dropped.insert(mapping.start);
        ++count;
    }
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
    dropGrownLibraryPages(before);
}

void FreedMemory::dropGrownLibraryPages(const ResidentFiles &before)
{
    for (const ReadOnlyFileMapping &mapping : grownLibraryMappings(before))
        dropPages(mapping);
}

// The heap first; then, each after a pause of StepMs, the mappings are read and the grown
// libraries are dropped, DropsPerStep at a time: every step is short enough for the window to
// answer at once.
void FreedMemory::returnToSystemLater(const ResidentFiles &before, int delayMs)
{
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [before] {
        returnToSystem();
        QTimer::singleShot(StepMs, QCoreApplication::instance(),
                           [before] { dropInSteps(before, {}); });
    });
}
