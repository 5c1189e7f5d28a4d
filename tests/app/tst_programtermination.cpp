#include "../files/projectfiletesting.h"
#include "filledproject.h"
#include "realprogram.h"
#include "simethercatconfiguration.h"
#include "simsensor.h"
#include "simserver.h"
#include "testregistry.h"

#include "files/fileareamanager.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// Where the main window, at 1280 x 900 in English, shows what the tests click.
constexpr int ConnectX = 357, ConnectY = 575; // the welcome page's Connect (serial)
constexpr int ConfigurationX = 373, ConfigurationY = 85; // the mode bar beside the monitor's docks
constexpr int NoX = 333, NoY = 85; // No in the question whether to read the sensor
constexpr int AreaCommentX = 386, AreaCommentY = 172; // the RTVQ area page's comment
constexpr int StatusBarX = 100, StatusBarY = 885; // the status bar's empty left end
// How long a click or keys typed into a dialog may take to show before they count as lost.
constexpr int TypingMs = 10000;

// The files made in a folder since the watch began, as the system reports each one: a file made
// and renamed away between two looks at the folder is still counted.
class FolderCreations
{
public:
    explicit FolderCreations(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE);
    }
    ~FolderCreations()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isWatching() const { return m_fd >= 0; }
    // The names reported so far.
    QStringList names()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while (m_fd >= 0 && (length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    m_names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_names;
    }

private:
    int m_fd;
    QStringList m_names;
};

int protectionReads(const SimSensor *sensor)
{
    int reads = 0;
    for (const QByteArray &request : sensor->requests())
        reads += request.startsWith("PR") ? 1 : 0;
    return reads;
}
} // namespace

// A request to end the program (SIGTERM, SIGINT, SIGHUP: a logout, kill, Ctrl+C) ends it in
// any state without a question: message boxes and dialogs shown at start-up, a project open
// with changes the user would be asked about on quitting, the sensor in setting mode with an
// edit, a configuration read under way. The program still saves its preferences whole. The
// time each end took is printed; the bound of the waits is a hang's.
class TestProgramTermination : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void endsDuringAStartUpBox_data();
    void endsDuringAStartUpBox();
    void endsWithoutAQuestion_data();
    void endsWithoutAQuestion();
    void saveUnderWayIsFinished();

private:
    // Sends the signal, checks the end and prints its time.
    static void endAndCheck(RealProgram &program, int signal, const char *state);

    QTemporaryDir m_work;
};

void TestProgramTermination::initTestCase()
{
    if (!RealProgram::hasXdotool())
        QSKIP("xdotool is needed to see and click the program's windows");
}

void TestProgramTermination::endAndCheck(RealProgram &program, int signal, const char *state)
{
    const qint64 ms = program.endBy(signal);
    QVERIFY2(ms >= 0, program.output().constData());
    QVERIFY2(program.endedCleanly(), program.output().constData());
    qInfo("%s: ended %lld ms after signal %d", state, ms, signal);
    // What it printed names its source files from the repository's folder, not by the path of
    // the machine it was built on.
    const QByteArray sources
        = QByteArray(VAROLAN_FIXTURES_DIR).chopped(int(qstrlen("/tests/fixtures")));
    QVERIFY2(!program.output().contains(sources + "/src/"), program.output().constData());
    // The preferences are written whole.
    const QSettings settings(program.settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(!settings.value(QStringLiteral("MainWindowGeometry")).toByteArray().isEmpty());
}

void TestProgramTermination::endsDuringAStartUpBox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("box");
    const QString message = QStringLiteral("^%1$").arg(RealProgram::applicationName());
    QTest::newRow("missing file") << m_work.filePath(QStringLiteral("missing/x.kzx")) << message;
    const QString empty = m_work.filePath(QStringLiteral("empty.kzx"));
    QVERIFY(ProjectFileTesting::writeAll(empty, QByteArray()));
    QTest::newRow("empty project") << empty << message;
    // A project of a version the catalogue does not list: the user chooses the pair first.
    const QString unlisted = m_work.filePath(QStringLiteral("unlisted.kzx"));
    QVERIFY(ProjectFileTesting::writeAll(
        unlisted,
        ProjectFileTesting::projectText({ QStringLiteral("[General]"),
                                          QStringLiteral("Sensor Model=0"),
                                          QStringLiteral("Sensor Version=99") },
                                        true)));
    QTest::newRow("model and version to choose") << unlisted << QStringLiteral("^Open$");
}

// Each box is shown from the main loop, with the window behind it: the request ends the loop
// of the box and the program with it, whatever the code after the box would show next.
void TestProgramTermination::endsDuringAStartUpBox()
{
    QFETCH(QString, file);
    QFETCH(QString, box);
    RealProgram program;
    program.start({ file });
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    QVERIFY2(!program.waitForWindow(box).isEmpty(), program.output().constData());
    endAndCheck(program, SIGTERM, QTest::currentDataTag());
}

void TestProgramTermination::endsWithoutAQuestion_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("signal");
    for (const char *state : { "project open", "setting mode", "reading" }) {
        for (const auto &[signal, name] : { std::pair<int, const char *>(SIGTERM, "SIGTERM"),
                                            { SIGINT, "SIGINT" },
                                            { SIGHUP, "SIGHUP" } })
            QTest::addRow("%s, %s", state, name) << QString::fromLatin1(state) << signal;
    }
}

void TestProgramTermination::endsWithoutAQuestion()
{
    QFETCH(QString, state);
    QFETCH(int, signal);
    if (state == QLatin1String("project open")) {
        // Saved by another version of the program: saved again it would differ, and quitting
        // would ask.
        const QString path = m_work.filePath(QStringLiteral("older.kzx"));
        QVERIFY(writeFilledProject(path, 3, 1, 3, QStringLiteral("Ver_4.2.0:Rev_3787")));
        const QByteArray saved = ProjectFileTesting::readAll(path);
        RealProgram program;
        program.start({ path });
        QVERIFY2(program.waitUntilShown(), program.output().constData());
        QVERIFY(!program.waitForWindow(QStringLiteral("older\\.kzx")).isEmpty());
        endAndCheck(program, signal, QTest::currentDataTag());
        QCOMPARE(ProjectFileTesting::readAll(path), saved);
        return;
    }
    // The sensor on a pseudo-terminal the program lists as a serial port; the 176 areas of a
    // read last long after it started.
    const bool reading = state == QLatin1String("reading");
    SimServer sim(SimEtherCatConfiguration::fixture(false, reading ? 176 : 3));
    QVERIFY(sim.openPty());
    QProcessEnvironment devices;
    devices.insert(QStringLiteral("VAROLAN_SENSOR_DEVICES"), sim.ptyPath());
    RealProgram program(devices);
    if (!program.ownsDisplay())
        QSKIP("the clicks and keys need a display of the program's own");
    program.start({});
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    const QString window = program.mainWindow();
    QVERIFY(!window.isEmpty());
    // Connecting puts the program into the Monitor mode, which reads the configuration. The
    // click is made again while the sensor hears nothing: one before the page took it is lost.
    QVERIFY(RealProgram::waitFor([&] {
        if (!sim.sensor()->requests().isEmpty())
            return true;
        program.click(window, ConnectX, ConnectY);
        RealProgram::waitFor([&] { return !sim.sensor()->requests().isEmpty(); }, TypingMs);
        return false;
    }));
    if (reading) {
        QVERIFY2(RealProgram::waitFor([&] { return protectionReads(sim.sensor()) >= 5; }),
                 program.output().constData());
        endAndCheck(program, signal, QTest::currentDataTag());
        QVERIFY(protectionReads(sim.sensor()) < 100);
        return;
    }
    // Configuration once the monitor lets it, without reading the sensor; the password. A
    // click may come before the button or the box takes it: it is made again until it did.
    const QString question = QStringLiteral("^%1$").arg(RealProgram::applicationName());
    const QString password = QStringLiteral("^Password$");
    QVERIFY(RealProgram::waitFor([&] {
        if (!program.findWindow(question).isEmpty())
            return true;
        program.click(window, ConfigurationX, ConfigurationY);
        return false;
    }));
    QVERIFY(RealProgram::waitFor([&] {
        if (!program.findWindow(password).isEmpty())
            return true;
        const QString asked = program.findWindow(question);
        if (!asked.isEmpty())
            program.click(asked, NoX, NoY);
        return false;
    }));
    // Typed again while the dialog stays: keys sent before it had the focus went elsewhere.
    const QString typed = QString::fromLatin1(sim.sensor()->fixture().password);
    QVERIFY2(RealProgram::waitFor([&] {
                 if (sim.sensor()->isInSettingMode())
                     return true;
                 const QString dialog = program.findWindow(password);
                 if (dialog.isEmpty())
                     return false;
                 // The dialog's field has its focus: the dialog takes the keyboard's.
                 program.focus(dialog);
                 program.key(QStringLiteral("ctrl+a"));
                 program.type(typed);
                 program.key(QStringLiteral("Return"));
                 RealProgram::waitFor([&] { return program.findWindow(password).isEmpty(); },
                                      TypingMs);
                 return false;
             }),
             program.output().constData());
    // An edit the user would be asked to save on quitting.
    program.click(window, AreaCommentX, AreaCommentY);
    program.type(QStringLiteral("edited"));
    endAndCheck(program, signal, QTest::currentDataTag());
}

// A save under way when the request comes is finished first: the project's file is the whole
// new one, and no part of a file is left beside it.
void TestProgramTermination::saveUnderWayIsFinished()
{
    const QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("saving.kzx"));
    QVERIFY(writeFilledProject(path, 3, 1, 176, QStringLiteral("Ver_4.2.0:Rev_3787")));
    const QByteArray before = ProjectFileTesting::readAll(path);
    RealProgram program;
    if (!program.ownsDisplay())
        QSKIP("the clicks and keys need a display of the program's own");
    program.start({ path });
    QVERIFY2(program.waitUntilShown(), program.output().constData());
    QVERIFY(!program.waitForWindow(QStringLiteral("saving\\.kzx")).isEmpty());
    const QString window = program.mainWindow();
    // The request comes once the save has made its new file beside the project's. The file is
    // counted as the system reports it made, so a save that ends between two looks at the
    // folder is not missed; keys sent before the window took the focus are sent again.
    const auto files = [&work] { return QDir(work.path()).entryList(QDir::Files | QDir::Hidden); };
    FolderCreations created(work.path());
    QVERIFY(created.isWatching());
    QVERIFY(RealProgram::waitFor([&] {
        program.click(window, StatusBarX, StatusBarY);
        program.focus(window);
        program.key(QStringLiteral("ctrl+s"));
        return RealProgram::waitFor([&] { return !created.names().isEmpty(); }, TypingMs, 1);
    }));
    endAndCheck(program, SIGTERM, "saving");
    QVERIFY(ProjectFileTesting::readAll(path) != before);
    QVERIFY(FileAreaManager().canOpen(path));
    QCOMPARE(files(), QStringList(QStringLiteral("saving.kzx")));
}

VAROLAN_TEST(TestProgramTermination)
#include "tst_programtermination.moc"
