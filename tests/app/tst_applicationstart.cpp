#include "filledproject.h"
#include "realprogram.h"
#include "testregistry.h"

#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The program itself: it starts on the current display, shows its main window and ends
// cleanly when asked to terminate.
class TestApplicationStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsShowsAndEnds();
    void startSaysNothing();
    void welcomePageMapsNoOpenGLDriver();
    void relativeFileMeansTheStartFolder();
    void opensWholeWithAFile_data();
    void opensWholeWithAFile();

private:
    static void endAndCheck(RealProgram &program);
};

void TestApplicationStart::endAndCheck(RealProgram &program)
{
    QVERIFY(program.endBy(SIGTERM) >= 0);
    // The output says why: a sanitizer's report ends the program by a signal.
    QVERIFY2(program.endedCleanly(), program.output().constData());
}

void TestApplicationStart::startsShowsAndEnds()
{
    RealProgram program;
    program.start({ QStringLiteral("-d") });
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    endAndCheck(program);
}

// A user's start prints no line of the program's own (its start-up lines are asked for by the
// tests alone): the window is found on the display instead.
void TestApplicationStart::startSaysNothing()
{
    if (!RealProgram::hasXdotool())
        QSKIP("xdotool finds the program's window");
    QProcessEnvironment asAUserStartsIt;
    asAUserStartsIt.insert(QStringLiteral("QT_LOGGING_RULES"), QString());
    RealProgram program(asAUserStartsIt);
    program.start({});
    QVERIFY(program.process().waitForStarted(RealProgram::HangMs));
    QVERIFY2(!program.mainWindow().isEmpty(), program.output().constData());
    endAndCheck(program);
    for (const QByteArray &line : program.output().split('\n'))
        QVERIFY2(!line.contains(" info ") && !line.contains(" debug "), line.constData());
}

// The welcome page paints in raster: no OpenGL driver is loaded for it (a plot loads one when
// it is first shown), which costs the start a quarter of its time and half its memory.
void TestApplicationStart::welcomePageMapsNoOpenGLDriver()
{
    RealProgram program;
    program.start({});
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt5Gui"));
    for (const char *driver : { "libGLX_mesa", "libEGL_mesa", "/dri/", "libgallium", "libLLVM",
                                "libnvidia-glcore", "libGLX_nvidia" })
        QVERIFY2(!mapped.contains(driver), driver);
    endAndCheck(program);
}

// The folder dialogs start in is the program's own, restored from its preferences: it does
// not change what a relative name on the command line means.
void TestApplicationStart::relativeFileMeansTheStartFolder()
{
    QTemporaryDir work;
    const QString started = work.filePath(QStringLiteral("started"));
    const QString saved = work.filePath(QStringLiteral("saved"));
    QVERIFY(QDir().mkpath(started) && QDir().mkpath(saved));
    QVERIFY(QFile::copy(QStringLiteral(VAROLAN_FIXTURES_DIR "/projects/small_lf.kzx"),
                        started + QStringLiteral("/x.kzx")));
    RealProgram program;
    {
        QSettings settings(program.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CurrentPath"), saved);
    }
    program.start({ QStringLiteral("x.kzx") }, started);
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    endAndCheck(program);
    // The file was found where the program was started: its folder became the current one.
    const QSettings settings(program.settingsFile(), QSettings::IniFormat);
    QCOMPARE(QDir(settings.value(QStringLiteral("CurrentPath")).toString()).canonicalPath(),
             QDir(started).canonicalPath());
}

void TestApplicationStart::opensWholeWithAFile_data()
{
    QTest::addColumn<QByteArray>("storedGeometry");
    QTest::addColumn<QSize>("size");
    // Without a stored geometry: the size the pages and tool bars are laid out for.
    QTest::newRow("first start") << QByteArray() << QSize(1280, 900);
    QMainWindow stored;
    stored.resize(1200, 820);
    QTest::newRow("stored geometry") << stored.saveGeometry() << stored.size();
}

// Started with a project, the window opens at its own size, whole, before the project's pages
// show in it.
void TestApplicationStart::opensWholeWithAFile()
{
    QFETCH(QByteArray, storedGeometry);
    QFETCH(QSize, size);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("project.kzx"));
    QVERIFY(writeFilledProject(path, 0, 7, 3, QStringLiteral("Ver_4.2.0:Rev_3787")));
    RealProgram program;
    if (!RealProgram::hasXdotool() || !program.ownsDisplay())
        QSKIP("xdotool and a display of the program's own are needed to see its window whole");
    if (!storedGeometry.isEmpty()) {
        QSettings settings(program.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("MainWindowGeometry"), storedGeometry);
    }
    program.start({ path });
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    const QString window = program.waitForWindow(QStringLiteral("project\\.kzx"));
    QVERIFY(!window.isEmpty());
    QCOMPARE(program.sizeOf(window), size);
    endAndCheck(program);
}

VAROLAN_TEST(TestApplicationStart)
#include "tst_applicationstart.moc"
