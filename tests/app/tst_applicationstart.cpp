#include "testregistry.h"

#include "app/startupconfiguration.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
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
    void endsWhileTheStartWarningIsShown();
    void relativeFileMeansTheStartFolder();

private:
    // Starts the program with `arguments` and waits until it says its main window is shown.
    static bool startUntilShown(QProcess &program, const QTemporaryDir &home,
                                const QStringList &arguments, QByteArray *output);
    // The program's preferences file under `home`.
    static QString settingsFile(const QTemporaryDir &home);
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

QString TestApplicationStart::settingsFile(const QTemporaryDir &home)
{
    const QString name
        = StartupConfiguration::identityFrom(
              StartupConfiguration::load(QStringLiteral(VAROLAN_BIN_DIR "/config.set")))
              .name;
    return home.filePath(QStringLiteral("config/%1/%2/Settings.ini")
                             .arg(StartupConfiguration::organizationName(), name));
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

// A missing file named on the command line is told in a message box before the main loop
// runs; a request to end the program then ends it, not only its windows.
void TestApplicationStart::endsWhileTheStartWarningIsShown()
{
    QTemporaryDir home;
    QProcess program;
    QByteArray output;
    // The warning is shown right after the window, before the program returns to any loop: the
    // request is handled inside the box's own loop.
    QVERIFY2(
        startUntilShown(program, home, { home.filePath(QStringLiteral("missing/x.kzx")) }, &output),
        output.constData());
    endAndCheck(program, &output);
}

// The folder dialogs start in is the program's own, restored from its preferences: it does
// not change what a relative name on the command line means.
void TestApplicationStart::relativeFileMeansTheStartFolder()
{
    QTemporaryDir home;
    const QString started = home.filePath(QStringLiteral("started"));
    const QString saved = home.filePath(QStringLiteral("saved"));
    QVERIFY(QDir().mkpath(started) && QDir().mkpath(saved));
    QVERIFY(QFile::copy(QStringLiteral(VAROLAN_FIXTURES_DIR "/projects/small_lf.kzx"),
                        started + QStringLiteral("/x.kzx")));
    {
        QSettings settings(settingsFile(home), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CurrentPath"), saved);
    }
    QProcess program;
    program.setWorkingDirectory(started);
    QByteArray output;
    QVERIFY2(startUntilShown(program, home, { QStringLiteral("x.kzx") }, &output),
             output.constData());
    endAndCheck(program, &output);
    // The file was found where the program was started: its folder became the current one.
    const QSettings settings(settingsFile(home), QSettings::IniFormat);
    QCOMPARE(QDir(settings.value(QStringLiteral("CurrentPath")).toString()).canonicalPath(),
             QDir(started).canonicalPath());
}

VAROLAN_TEST(TestApplicationStart)
#include "tst_applicationstart.moc"
