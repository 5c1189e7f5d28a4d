#ifndef PROCESSFIGURES_H
#define PROCESSFIGURES_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <unistd.h>

// What the kernel counts for a process or a thread, read from /proc and the clocks.
namespace ProcessFigures {

// CPU time of a whole process (every thread, those that ended included), in milliseconds.
inline double processCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks: the fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // utime, stime
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Resident memory of a process in megabytes.
inline double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

inline double clockMs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// CPU time of the calling thread and of the calling process, in milliseconds.
inline double threadCpuMs()
{
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

inline double ownProcessCpuMs()
{
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// "min / median / max" of the values, with `decimals` after the point.
inline QString spread(QList<double> values, int decimals = 0)
{
    if (values.isEmpty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 / %2 / %3")
        .arg(values.first(), 0, 'f', decimals)
        .arg(median(values), 0, 'f', decimals)
        .arg(values.last(), 0, 'f', decimals);
}

// Whether the process has an OpenGL driver mapped (the vendor library, a DRI or Gallium
// driver, the LLVM it compiles shaders with), as opposed to the dispatch libraries the GUI
// library links.
inline bool openGLDriverMapped(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    for (const char *driver : { "libGLX_mesa", "libEGL_mesa", "/dri/", "libgallium", "libLLVM",
                                "libnvidia-glcore", "libGLX_nvidia" }) {
        if (mapped.contains(driver))
            return true;
    }
    return false;
}

} // namespace ProcessFigures

#endif // PROCESSFIGURES_H
