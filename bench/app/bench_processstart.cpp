#include "processfigures.h"
#include "testregistry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The real program started from outside, as a user starts it: the executable beside this one
// (or VAROLAN_BENCH_PROGRAM), its shipped catalogue, a fresh settings folder, the display this
// benchmark runs on (xvfb-run). Figures are the program's own, read from /proc when it prints
// "Main window shown": process CPU, wall time since the start and resident memory; then the
// CPU it uses while it sits idle on the welcome page, and whether an OpenGL driver is mapped
// when the window shows. VAROLAN_BENCH_RUNS (default 5) and VAROLAN_BENCH_IDLE_SECONDS
// (default 20) change the effort.
class BenchProcessStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startToShownWindow();
    void idleOnWelcomePage();

private:
    // Starts the program and waits until its window is shown; false with the reason when it
    // does not get there.
    bool startProgram(QProcess &process, QTemporaryDir &home, QString *problem);
    static void stopProgram(QProcess &process);

    QString m_program;
    int m_runs = 5;
    int m_idleSeconds = 20;
};

namespace {
int benchSetting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}
} // namespace

void BenchProcessStart::initTestCase()
{
    m_program = qEnvironmentVariable("VAROLAN_BENCH_PROGRAM",
                                     QCoreApplication::applicationDirPath()
                                         + QStringLiteral("/varolan"));
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    m_runs = benchSetting("VAROLAN_BENCH_RUNS", 5);
    m_idleSeconds = benchSetting("VAROLAN_BENCH_IDLE_SECONDS", 20);
    qInfo("program %s", qPrintable(m_program));
}

bool BenchProcessStart::startProgram(QProcess &process, QTemporaryDir &home, QString *problem)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("VAROLAN_PLUGINS_DIR"));
    // The program says when its window is shown only when asked.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("varolan.start.info=true"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(m_program);
    process.start();
    if (!process.waitForStarted(10000)) {
        *problem = process.errorString();
        return false;
    }
    QByteArray said;
    while (!said.contains("Main window shown")) {
        if (!process.waitForReadyRead(120000)) {
            *problem = QStringLiteral("no window: ") + QString::fromLocal8Bit(said);
            return false;
        }
        said += process.readAll();
    }
    return true;
}

void BenchProcessStart::stopProgram(QProcess &process)
{
    // The program closes its window on a termination request, as on a user's close.
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(2000);
}

void BenchProcessStart::startToShownWindow()
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> resident;
    int withDriver = 0;
    for (int run = 0; run < m_runs; ++run) {
        QTemporaryDir home;
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        QString problem;
        QVERIFY2(startProgram(process, home, &problem), qPrintable(problem));
        wall << double(clock.elapsed());
        cpu << ProcessFigures::processCpuMs(process.processId());
        resident << ProcessFigures::residentMb(process.processId());
        const bool driver = ProcessFigures::openGLDriverMapped(process.processId());
        withDriver += driver ? 1 : 0;
        stopProgram(process);
        qInfo("run %d: CPU %.0f ms, wall %.0f ms, resident %.1f MB, OpenGL driver %s", run + 1,
              cpu.last(), wall.last(), resident.last(), driver ? "mapped" : "not mapped");
    }
    qInfo("min / median / max of %d until the main window is shown: CPU %s ms, wall %s ms, "
          "resident %s MB; OpenGL driver mapped in %d",
          m_runs, qPrintable(ProcessFigures::spread(cpu)), qPrintable(ProcessFigures::spread(wall)),
          qPrintable(ProcessFigures::spread(resident, 1)), withDriver);
}

void BenchProcessStart::idleOnWelcomePage()
{
    QTemporaryDir home;
    QProcess process;
    QString problem;
    QVERIFY2(startProgram(process, home, &problem), qPrintable(problem));
    // What the first events after the show cost is the start's, not the idle program's.
    QThread::sleep(2);
    const double before = ProcessFigures::processCpuMs(process.processId());
    QThread::sleep(ulong(m_idleSeconds));
    const double used = ProcessFigures::processCpuMs(process.processId()) - before;
    const double resident = ProcessFigures::residentMb(process.processId());
    stopProgram(process);
    qInfo("idle on the welcome page: %.0f ms CPU in %d s (%.2f%% of a core), resident %.1f MB",
          used, m_idleSeconds, used / (10.0 * m_idleSeconds), resident);
}

VAROLAN_TEST(BenchProcessStart)
#include "bench_processstart.moc"
