/*
 * Replays small logs in a LogPlayerWidget and checks the scans it emits, the state of its buttons
 * and the messages it shows. The logs are written with writeLog(), mostly from scans whose first
 * distance is their number, so an emitted scan tells its place in the log. Opening a file starts a
 * replay whose loop emits from a thread of its own, while steps by slider, spin box or button emit
 * from the test's thread. Tests therefore set the pause, limits and spies before openFile(), then
 * wait for a condition before they compare.
 */
#include "areas/areaobject.h"
#include "cancelatthepanel.h"
#include "hostilefiles.h"
#include "logs/logplayerwidget.h"
#include "logwidgettesting.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgets/operationprogress.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace LogWidgetTesting;

namespace {
// Scan n carries n as its first distance, so the list reads 0 to count - 1.
QList<SafetyLogData> numberedScans(int count)
{
    QList<SafetyLogData> scans;
    for (int n = 0; n < count; ++n)
        scans << numberedScan(n);
    return scans;
}

// Takes one recorded measurementAvailable emission and gives the first distance of its scan, or -1
// when the scan has no distances.
int scanNumber(const QList<QVariant> &emission)
{
    return emission.at(0).value<MeasurementResponse>().distances().value(0, -1);
}

// The numbers of the scans the player emits, from its own thread and from the reading loop's:
// read while the loop appends, so behind a lock (a QSignalSpy's list is not).
class ScanNumbers : public QObject
{
public:
    // The direct connection runs the lambda in whichever thread emits, so a scan is recorded at
    // the moment it is emitted. A queued one would hold the loop's scans back until the test's
    // thread served its events.
    explicit ScanNumbers(LogPlayerWidget *player)
    {
        connect(
            player, &LogPlayerWidget::measurementAvailable, this,
            [this](const MeasurementResponse &response) {
                const QMutexLocker lock(&m_mutex);
                m_numbers << response.distances().value(0, -1);
            },
            Qt::DirectConnection);
    }
    // Returns a copy made under the lock, so the caller can search it while the loop goes on
    // appending.
    QList<int> numbers() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_numbers;
    }
    int size() const { return numbers().size(); }
    // Gives -1 as long as no scan has been recorded.
    int last() const { return numbers().value(size() - 1, -1); }

private:
    // Mutable because the const readers have to lock it too.
    mutable QMutex m_mutex;
    QList<int> m_numbers;
};

// Finds a button by its object name. The callers use the result unchecked, so a button renamed in
// the player has to be renamed in these tests as well.
QToolButton *playerButton(LogPlayerWidget &player, const char *name)
{
    return player.findChild<QToolButton *>(QLatin1String(name));
}
} // namespace

// The player on logs written by the manager: the reading loop, the steps and the controls.
class TestLogPlayerWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void replayEndsAfterTheLastScan();
    void lastAndFirstWhileReplaying();
    void errorDistancesMakeAScanInvalid();
    void stopAndReopenDuringAReplay();
    void cancelAbortsTheOpening();
    void cancelledReadLeavesTheReplayAsItWas();
    void refusesALogOverItsBoundAtOnce();
    void unreadableLogIsRefused();
    void logCutShortSaysSo_data();
    void logCutShortSaysSo();
    void destroyingWhileReplayingJoinsTheReader();

private:
    QTemporaryDir m_dir;
    QString m_three;
    QString m_long;
};

// Runs once before the tests, which share the two logs. Three scans play to the end quickly; 400
// keep a replay going while a test acts on it.
void TestLogPlayerWidget::initTestCase()
{
    m_three = m_dir.filePath(QStringLiteral("three.dsx"));
    m_long = m_dir.filePath(QStringLiteral("long.dsx"));
    QVERIFY(writeLog(m_three, numberedScans(3)));
    QVERIFY(writeLog(m_long, numberedScans(400)));
}

void TestLogPlayerWidget::replayEndsAfterTheLastScan()
{
    LogPlayerWidget player(nullptr, FirmwareProfile());
    player.setReplayPause(1);
    QSignalSpy scans(&player, &LogPlayerWidget::measurementAvailable);
    QSignalSpy stopped(&player, &LogPlayerWidget::readingStopped);
    QVERIFY(player.openFile(m_three));
    QVERIFY(!playerButton(player, "openButton")->isEnabled());
    QVERIFY(waitUntil([&] { return !stopped.isEmpty(); }));
    // The signal can come ahead of updates still queued for the controls; serving the events
    // brings those through before the values are compared.
    QCoreApplication::processEvents();
    QCOMPARE(scans.size(), 3);
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(scanNumber(scans.at(n)), n);
        QVERIFY(scans.at(n).at(0).value<MeasurementResponse>().distancesValid());
    }
    // The controls stand on the last scan read, with nothing left to play.
    QCOMPARE(player.findChild<QSlider *>()->value(), 2);
    QCOMPARE(player.findChild<QSpinBox *>()->value(), 2);
    QVERIFY(!playerButton(player, "playButton")->isEnabled());
    QVERIFY(!playerButton(player, "pauseButton")->isEnabled());
    QVERIFY(!player.isReplaying());
}

void TestLogPlayerWidget::lastAndFirstWhileReplaying()
{
    LogPlayerWidget player(nullptr, FirmwareProfile());
    player.setReplayPause(5);
    ScanNumbers scans(&player);
    QVERIFY(player.openFile(m_long));
    QVERIFY(waitUntil([&] { return scans.size() >= 3; }));

    // End stops the loop and emits the last scan, number 399 of the 400 counted from 0, before
    // click() returns.
    playerButton(player, "endButton")->click();
    QVERIFY(!player.isReplaying());
    QVERIFY(player.isEndData());
    QCOMPARE(scans.last(), 399);
    QVERIFY(!playerButton(player, "playButton")->isEnabled());
    // Moving back makes Play possible again.
    player.findChild<QSlider *>()->setValue(100);
    // The slider's step is emitted within setValue(), so no wait is needed.
    QCOMPARE(scans.last(), 100);
    QVERIFY(playerButton(player, "playButton")->isEnabled());

    playerButton(player, "playButton")->click();
    // Passing 103 shows that Play went on from scan 100 by several scans and not by a single step.
    QVERIFY(waitUntil([&] { return scans.last() > 103; }));
    // The loop goes on until First stops it, so its last scans may still come before the first.
    playerButton(player, "startButton")->click();
    // First keeps the replay running from the start of the log, whereas End stops it.
    QVERIFY(player.isReplaying());
    // The list still holds the scans from the opening and from Play, so it is cut at its newest 0:
    // from 0, 1, 2, 399, 100, 104, 0, 1, 2 the last three remain.
    const auto fromFirst = [&scans] {
        const QList<int> numbers = scans.numbers();
        return numbers.mid(numbers.lastIndexOf(0));
    };
    QVERIFY(waitUntil([&] { return fromFirst().size() >= 3; }));
    QCOMPARE(fromFirst().mid(0, 3), QList<int>({ 0, 1, 2 }));
    playerButton(player, "pauseButton")->click();
    QVERIFY(!player.isReplaying());
}

void TestLogPlayerWidget::errorDistancesMakeAScanInvalid()
{
    // 150 distances of at least 500 among 1081.
    SafetyLogData scan;
    QVector<int> distances(1081, 100);
    // The highest index is 149 * 7 = 1043, inside the 1081 steps, and no index repeats, so exactly
    // 150 distances lie between 500 and 649 while the others stay at 100.
    for (int i = 0; i < 150; ++i)
        distances[i * 7] = 500 + i;
    scan.response.setDistances(distances);
    scan.response.setLogTime(QStringLiteral("2026-12-13 10:00:00.000"));
    const QString path = m_dir.filePath(QStringLiteral("errors.dsx"));
    QVERIFY(writeLog(path, { scan, scan }));

    LogPlayerWidget player(nullptr, FirmwareProfile());
    player.setReplayPause(1);
    QSignalSpy scans(&player, &LogPlayerWidget::measurementAvailable);
    QSignalSpy stopped(&player, &LogPlayerWidget::readingStopped);
    // With a limit of 500 and a threshold of 100, the 150 distances are too many and the scan
    // counts as invalid. Both are set before opening because the replay judges its scans as it
    // reads them.
    player.setErrDistLimit(500);
    player.setErrDistThreshold(100);
    QVERIFY(player.openFile(path));
    // The controls stand on the last scan once the queued updates are through.
    auto *box = player.findChild<QSpinBox *>();
    // The end of reading, the end of the replay and the last update of the spin box need not come
    // together, so all three are awaited. The step below relies on the box standing at 1.
    QVERIFY(waitUntil(
        [&] { return !stopped.isEmpty() && !player.isReplaying() && box->value() == 1; }));
    QCOMPARE(scans.size(), 2);
    QVERIFY(!scans.at(0).at(0).value<MeasurementResponse>().distancesValid());
    // A single step judges the scan the same way.
    player.findChild<QSpinBox *>()->setValue(0);
    QCOMPARE(scans.size(), 3);
    QVERIFY(!scans.last().at(0).value<MeasurementResponse>().distancesValid());
    // One more than the 150 distances found, so the same scan now counts as valid. The new
    // threshold applies to the next scan read, hence the step to 1.
    player.setErrDistThreshold(151);
    player.findChild<QSpinBox *>()->setValue(1);
    QVERIFY(scans.last().at(0).value<MeasurementResponse>().distancesValid());
}

void TestLogPlayerWidget::stopAndReopenDuringAReplay()
{
    LogPlayerWidget player(nullptr, FirmwareProfile());
    player.setReplayPause(2);
    QSignalSpy scans(&player, &LogPlayerWidget::measurementAvailable);
    QVERIFY(player.openFile(m_long));
    QVERIFY(waitUntil([&] { return scans.size() >= 2; }));
    // Another log while the first one replays.
    QVERIFY(player.openFile(m_three));
    QVERIFY(waitUntil([&] { return !player.isReplaying(); }));
    QCoreApplication::processEvents();
    // The last scan is number 2, the end of the short log; a scan of the long log arriving after
    // the second opening would show here.
    QCOMPARE(scanNumber(scans.last()), 2);

    QVERIFY(player.openFile(m_long));
    QVERIFY(waitUntil([&] { return scans.size() >= 10; }));
    player.stopReplay();
    QVERIFY(!player.isReplaying());
    QVERIFY(playerButton(player, "openButton")->isEnabled());
    QVERIFY(!playerButton(player, "playButton")->isEnabled());
    // The count is taken before the events are served, so it would also reveal a scan emitted
    // late. The click on the disabled Play button must add none either.
    const int count = scans.size();
    QCoreApplication::processEvents();
    playerButton(player, "playButton")->click();
    QCOMPARE(scans.size(), count);
}

void TestLogPlayerWidget::cancelAbortsTheOpening()
{
    LogPlayerWidget player(nullptr, FirmwareProfile());
    ScriptedPrompter prompter;
    int announced = 0;
    connect(&player, &LogPlayerWidget::allAreasReady, this, [&] { ++announced; });
    bool opened = true;
    {
        // The window's events are served while the log is read: the user sees the panel
        // answer, then cancels.
        CancelAtThePanel user(3);
        // The inner scope ends the simulated user after this call, so it takes no part in the
        // opening at the end of the test.
        opened = player.openFile(m_long);
        QVERIFY(user.cancelled);
        QCOMPARE(user.turnsSeen, 3);
    }
    QVERIFY(!opened);
    QCOMPARE(announced, 0);
    // Cancelling is the user's own choice and brings up no error message.
    QVERIFY(prompter.asked().isEmpty());
    QVERIFY(playerButton(player, "openButton")->isEnabled());
    QVERIFY(!player.isReplaying());
    // The next open goes through.
    QVERIFY(player.openFile(m_three));
}

// A log read while another is replayed and cancelled leaves that replay going, its file and
// controls unchanged; the panel of the read sits over the player's window.
void TestLogPlayerWidget::cancelledReadLeavesTheReplayAsItWas()
{
    QWidget window;
    window.setGeometry(240, 160, 900, 700);
    auto *layout = new QVBoxLayout(&window);
    auto *player = new LogPlayerWidget(&window, FirmwareProfile());
    layout->addWidget(player);
    window.show();
    // The panel's place is compared with the window's frame further down, so the window has to be
    // on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScriptedPrompter prompter;
    // A pause of 20 ms over 400 scans leaves the replay far from its end when the cancelled read
    // returns, as the check of isReplaying() needs.
    player->setReplayPause(20);
    QVERIFY(player->openFile(m_long));
    QVERIFY(player->isReplaying());
    auto *fileName = player->findChild<QLineEdit *>(QStringLiteral("filenameLine"));
    QCOMPARE(fileName->text(), m_long);
    int announced = 0;
    connect(player, &LogPlayerWidget::allAreasReady, this, [&] { ++announced; });

    // Kept outside the scope because the object that records the geometry is gone when it is
    // compared.
    QRect panelShown;
    {
        CancelAtThePanel user;
        QVERIFY(!player->readFile(m_three, FirmwareProfile()));
        QVERIFY(user.cancelled);
        panelShown = user.panelGeometry;
    }

    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(announced, 0);
    QCOMPARE(fileName->text(), m_long);
    QVERIFY(player->isReplaying());
    QVERIFY(!playerButton(*player, "openButton")->isEnabled());
    QVERIFY(playerButton(*player, "stopButton")->isEnabled());
    // A null rectangle would mean that no panel geometry was recorded, and the comparison of
    // centres would say nothing.
    QVERIFY(!panelShown.isNull());
    const QPoint offCentre = panelShown.center() - window.frameGeometry().center();
    // The horizontal and vertical distances are added: one pixel off each way gives 2 and passes,
    // 2 and 1 give 3 and fail. This leaves room for centres rounded to whole pixels.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("panel at %1,%2 %3x%4")
                            .arg(panelShown.x())
                            .arg(panelShown.y())
                            .arg(panelShown.width())
                            .arg(panelShown.height())));
}

void TestLogPlayerWidget::refusesALogOverItsBoundAtOnce()
{
    const QString large = m_dir.filePath(QStringLiteral("large.dslx"));
    // A sparse file reports its size of 4 GiB without filling the disk. The LL suffix keeps the
    // product from overflowing an int.
    QVERIFY(HostileFiles::makeSparse(large, 4LL * 1024 * 1024 * 1024));
    LogPlayerWidget player(nullptr, FirmwareProfile());
    ScriptedPrompter prompter;
    // The progress panel, whose Cancel would end nothing any more, is gone when the user reads
    // why.
    bool panelShown = false;
    // Runs while the message is up and looks through the top-level windows for a visible progress
    // panel. The flag is only ever set, so one sighting during any message fails the test.
    prompter.whileMessageShows([&panelShown](const ScriptedPrompter::Asked &) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<OperationProgress *>(widget) && widget->isVisible())
                panelShown = true;
        }
    });
    QVERIFY(!player.openFile(large));
    QVERIFY(!panelShown);
    // Told with the file, its size and the bound of a scan log, before anything is read.
    QCOMPARE(prompter.askedTexts(),
             QStringList { QStringLiteral("Measurement file could not be opened.\n%1 was not "
                                          "opened: it takes 4.0 GiB, and scan logs of at most %2 "
                                          "scans take at most 3.7 GiB.")
                               .arg(QDir::toNativeSeparators(large), QLocale().toString(120000)) });
    QVERIFY(!player.isReplaying());
}

void TestLogPlayerWidget::unreadableLogIsRefused()
{
    LogPlayerWidget player(nullptr, FirmwareProfile());
    ScriptedPrompter prompter;
    QSignalSpy opened(&player, &LogPlayerWidget::measurementFileOpened);
    // The click only announces the request, by the signal, and disables Open; the test then calls
    // openFile() itself with a file that does not exist.
    playerButton(player, "openButton")->click();
    QCOMPARE(opened.size(), 1);
    QVERIFY(!playerButton(player, "openButton")->isEnabled());
    QVERIFY(!player.openFile(m_dir.filePath(QStringLiteral("missing.dsx"))));
    QCOMPARE(prompter.askedTexts(), QStringList { "Measurement file could not be opened." });
    // Open is back as it was before it was pressed.
    QVERIFY(playerButton(player, "openButton")->isEnabled());
}

// Each row gives the number of bytes cut from the end of the log and the messages expected on
// opening it; an empty list means that none is shown.
void TestLogPlayerWidget::logCutShortSaysSo_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("whole") << 0 << QStringList();
    // A recording stopped within its last scan (a crash, a full disk).
    QTest::newRow("cut within the last scan")
        << 20
        << QStringList { QStringLiteral("The measurement file ends within its last scan: 3 scans "
                                        "are shown, the last one incomplete.") };
}

void TestLogPlayerWidget::logCutShortSaysSo()
{
    QFETCH(int, cut);
    QFETCH(QStringList, told);
    // The cut is part of the name, so each row works on a file of its own.
    const QString path = m_dir.filePath(QStringLiteral("cut%1.dsx").arg(cut));
    QVERIFY(writeLog(path, numberedScans(3)));
    QFile file(path);
    // A cut of 0 keeps the file whole, which lets both rows run through the same code.
    QVERIFY(file.resize(file.size() - cut));
    LogPlayerWidget player(nullptr, FirmwareProfile());
    player.setReplayPause(1);
    ScriptedPrompter prompter;
    QSignalSpy scans(&player, &LogPlayerWidget::measurementAvailable);
    QSignalSpy stopped(&player, &LogPlayerWidget::readingStopped);
    QVERIFY(player.openFile(path));
    QCOMPARE(prompter.askedTexts(), told);
    // The scans before the cut are replayed as they were recorded.
    QVERIFY(waitUntil([&] { return !stopped.isEmpty(); }));
    QCoreApplication::processEvents();
    // Two scans are certain in both rows; the third may be the incomplete one, so neither its
    // number nor the exact count is checked.
    QVERIFY(scans.size() >= 2);
    QCOMPARE(scanNumber(scans.at(0)), 0);
    QCOMPARE(scanNumber(scans.at(1)), 1);
}

void TestLogPlayerWidget::destroyingWhileReplayingJoinsTheReader()
{
    // Created on the heap so that the test chooses the moment of destruction, right after it has
    // seen the replay running.
    auto *player = new LogPlayerWidget(nullptr, FirmwareProfile());
    player->setReplayPause(1);
    QSignalSpy scans(player, &LogPlayerWidget::measurementAvailable);
    QVERIFY(player->openFile(m_long));
    QVERIFY(waitUntil([&] { return scans.size() >= 2; }));
    QVERIFY(player->isReplaying());
    delete player;
    // Serves what the loop may have queued before it ended, so a call reaching the deleted player
    // would show within this test.
    QCoreApplication::processEvents();
}

VAROLAN_TEST(TestLogPlayerWidget)
#include "tst_logplayerwidget.moc"
