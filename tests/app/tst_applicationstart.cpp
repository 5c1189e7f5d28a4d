#include "testregistry.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program itself: it starts on the current display, shows its main window and ends
// cleanly when asked to terminate.
class TestApplicationStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsShowsAndEnds();
    void welcomePageMapsNoOpenGLDriver();

private:
    // Starts the program with `arguments` and waits until it says its main window is shown.
    static bool startUntilShown(QProcess &program, const QTemporaryDir &home,
                                const QStringList &arguments, QByteArray *output);
    static void endAndCheck(QProcess &program, QByteArray *output);
};

bool TestApplicationStart::startUntilShown(QProcess &program, const QTemporaryDir &home,
                                           const QStringList &arguments, QByteArray *output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VAROLAN_BIN_DIR "/varolan"), arguments);
    if (!program.waitForStarted())
        return false;
    // Generous: a loaded machine builds the window slowly; the wait ends as soon as it shows.
    QDeadlineTimer deadline(60000);
    while (!output->contains("Main window shown") && !deadline.hasExpired()) {
        if (program.state() != QProcess::Running)
            return false;
        program.waitForReadyRead(100);
        *output += program.readAll();
    }
    return output->contains("Main window shown");
}

void TestApplicationStart::endAndCheck(QProcess &program, QByteArray *output)
{
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    *output += program.readAll();
    // The output says why: a sanitizer's report ends the program by a signal.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, output->constData());
    QVERIFY2(program.exitCode() == 0, output->constData());
}

void TestApplicationStart::startsShowsAndEnds()
{
    QTemporaryDir home;
    QProcess program;
    QByteArray output;
    QVERIFY2(startUntilShown(program, home, { QStringLiteral("-d") }, &output), output.constData());
    endAndCheck(program, &output);
}

// The welcome page paints in raster: no OpenGL driver is loaded for it (a plot loads one when
// it is first shown), which costs the start a quarter of its time and half its memory.
void TestApplicationStart::welcomePageMapsNoOpenGLDriver()
{
    QTemporaryDir home;
    QProcess program;
    QByteArray output;
    QVERIFY2(startUntilShown(program, home, {}, &output), output.constData());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt5Gui"));
    for (const char *driver : { "libGLX_mesa", "libEGL_mesa", "/dri/", "libgallium", "libLLVM",
                                "libnvidia-glcore", "libGLX_nvidia" })
        QVERIFY2(!mapped.contains(driver), driver);
    endAndCheck(program, &output);
}

VAROLAN_TEST(TestApplicationStart)
#include "tst_applicationstart.moc"
