// fuzz_replay TARGET [--max-seconds N] [--max-rss-mb M] PATH...
// Feeds every file below each PATH once to the named fuzz target, in name order. An input that
// crashes the target fails the run as it stands; a watchdog also fails it when one input takes
// more than N seconds of processor time or raises the memory in use by more than M MiB (0 turns
// a check off). Processor time, not time on the clock: a loaded machine runs an input slower,
// but the input costs the same work.
#include "fuzzapplication.h"
#include "fuzzregistry.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Processor time of the whole process, all its threads, in seconds.
double processorSeconds()
{
    timespec used {};
    if (::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        return 0;
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Watches the input in progress from a thread of its own.
class Watchdog
{
public:
    Watchdog(double maxSeconds, long maxBytes) : m_maxSeconds(maxSeconds), m_maxBytes(maxBytes)
    {
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void begin(const QString &name)
    {
        const long baseline = residentBytes();
        const double start = processorSeconds();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_name = name.toLocal8Bit();
        m_baseline = baseline;
        m_start = start;
        m_running = true;
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void watch()
    {
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const long resident = residentBytes();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_running)
                continue;
            const double seconds = processorSeconds() - m_start;
            const long grown = resident - m_baseline;
            if (m_maxSeconds > 0 && seconds > m_maxSeconds)
                fail("took more than %.0f s of processor time", m_maxSeconds);
            if (m_maxBytes > 0 && grown > m_maxBytes)
                fail("took more than %.0f MiB", double(m_maxBytes) / (1024 * 1024));
        }
    }
    void fail(const char *format, double limit)
    {
        std::fprintf(stderr, "FAIL: %s ", m_name.constData());
        std::fprintf(stderr, format, limit);
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
        std::_Exit(1);
    }

    const double m_maxSeconds;
    const long m_maxBytes;
    std::mutex m_mutex;
    QByteArray m_name;
    long m_baseline = 0;
    double m_start = 0;
    bool m_running = false;
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

QStringList inputFiles(const QString &path)
{
    if (QFileInfo(path).isFile())
        return { path };
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    FuzzApplication::ensure(&argc, &argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: fuzz_replay TARGET [--max-seconds N] [--max-rss-mb M] PATH...\n");
        return 2;
    }
    const QString name = args.takeFirst();
    const FuzzRegistry::Target target = FuzzRegistry::targets().value(name);
    if (!target) {
        std::fprintf(stderr, "No fuzz target %s\n", qPrintable(name));
        return 2;
    }
    double maxSeconds = 5;
    long maxBytes = 256L * 1024 * 1024;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--max-seconds") && !args.isEmpty())
            maxSeconds = args.takeFirst().toDouble();
        else if (arg == QLatin1String("--max-rss-mb") && !args.isEmpty())
            maxBytes = args.takeFirst().toLong() * 1024 * 1024;
        else
            files += inputFiles(arg);
    }
    // A target without inputs proves nothing: that is a failure, not an empty pass.
    if (files.isEmpty()) {
        std::fprintf(stderr, "No inputs for fuzz target %s\n", qPrintable(name));
        return 2;
    }

    Watchdog watchdog(maxSeconds, maxBytes);
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray input = file.readAll();
        watchdog.begin(path);
        target(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        watchdog.end();
    }
    std::printf("%s: %d inputs replayed\n", qPrintable(name), int(files.size()));
    return 0;
}
