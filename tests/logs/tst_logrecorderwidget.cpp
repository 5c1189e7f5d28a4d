/*
 * Drives a LogRecorderWidget through its start slot, its scan input and its stop call, then reads
 * the written log back and compares the scan numbers in it. File and message dialogs are answered
 * by a ScriptedPrompter, which has to exist before start is pressed, and form fields are found by
 * object name. init() empties the shared folder before each test, so fixed file names meet no
 * leftovers. start() is the common way into a recording; a test that looks at the dialogs presses
 * start itself.
 */
#include "logs/logrecorderwidget.h"
#include "logwidgettesting.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace LogWidgetTesting;

// The recorder against an unlinked sensor object: the file dialog, the queue, the writer
// thread and the form.
class TestLogRecorderWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void stoppingWritesTheQueuedScansAndReportsThem();
    void suffixAndReplacedFiles_data();
    void suffixAndReplacedFiles();
    void scanLimitEndsWithoutTheSavedMessage();
    void firstRecordingRunsUntilStopped();
    void idleRecorderQueuesNothing();
    void countersShowTheElapsedTime();
    void destroyingWhileRecordingJoinsTheWriter();

private:
    // A limit below 1 leaves the box as the page shows it.
    bool start(LogRecorderWidget &recorder, const QString &chosen, int limit);

    QTemporaryDir m_dir;
    // Tests hand its address to recorders that are locals of the test functions, so it outlives
    // them.
    SafetySensor m_sensor;
};

// Qt Test calls this before each test function and each data row. Removing the folder takes the
// directory itself along, so it is made again under the same path for m_dir to stay usable.
void TestLogRecorderWidget::init()
{
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

// Sets the sensor first, because a press without one opens no dialog. The press runs in the same
// thread and therefore directly: recordStarted has to come before invokeMethod() returns, and
// exactly once, or the result is false. The prompter lives for this call alone and answers no
// later dialog.
bool TestLogRecorderWidget::start(LogRecorderWidget &recorder, const QString &chosen, int limit)
{
    recorder.setSensor(&m_sensor);
    if (limit > 0)
        recorder.findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(limit);
    ScriptedPrompter prompter;
    prompter.answerFile(chosen);
    QSignalSpy started(&recorder, &LogRecorderWidget::recordStarted);
    QMetaObject::invokeMethod(&recorder, "recordStartPressed");
    return started.size() == 1;
}

void TestLogRecorderWidget::stoppingWritesTheQueuedScansAndReportsThem()
{
    LogRecorderWidget recorder;
    const QString path = m_dir.filePath(QStringLiteral("queued.dsx"));
    QVERIFY(start(recorder, path, 100000));
    QVERIFY(recorder.isRecording());
    // A writer that sleeps long between polls leaves the scans in the queue.
    recorder.setPollInterval(200);
    QSignalSpy information(&recorder, &LogRecorderWidget::information);
    QSignalSpy stopped(&recorder, &LogRecorderWidget::recordStopped);
    for (int n = 0; n < 40; ++n)
        recorder.addData(numberedScan(n));
    // The stop has to drain the queue and send its message before it returns; the checks below do
    // not wait for the writer.
    recorder.recordStopPressed();
    QCOMPARE(recorder.queuedScans(), 0);
    QCOMPARE(information.size(), 1);
    QCOMPARE(information.at(0).at(1).toString(), QStringLiteral("40 scans were saved."));
    QVERIFY(stopped.size() >= 1);
    // Comparing the whole list catches a doubled or reordered scan as well as a lost one.
    QList<int> expected;
    for (int n = 0; n < 40; ++n)
        expected << n;
    QCOMPARE(recordedNumbers(path), expected);
    QVERIFY(
        recorder.findChild<QLineEdit *>(QStringLiteral("recordFilenameLine"))->text().isEmpty());
}

// The chosen column is the name the file dialog returns, the written column the file the log must
// end up in, as "d" becomes "d.dsx". With existing set, a file stands at the written name
// beforehand. An answer of 0 means that no message box may appear.
void TestLogRecorderWidget::suffixAndReplacedFiles_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("records");
    QTest::addRow("capital suffix kept") << "a.DSX"
                                         << "a.DSX" << false << 0 << true;
    QTest::addRow("dialog-confirmed name replaced") << "b.dsx"
                                                    << "b.dsx" << true << 0 << true;
    QTest::addRow("other suffix gets the log suffix") << "c.txt"
                                                      << "c.txt.dsx" << false << 0 << true;
    QTest::addRow("appended name replaced once confirmed")
        << "d"
        << "d.dsx" << true << int(QMessageBox::Yes) << true;
    QTest::addRow("appended name kept when refused")
        << "e"
        << "e.dsx" << true << int(QMessageBox::No) << false;
}

void TestLogRecorderWidget::suffixAndReplacedFiles()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QFETCH(bool, records);
    const QString target = m_dir.filePath(written);
    if (existing)
        QVERIFY(LogTesting::writeAll(target, "old contents\r\n"));

    LogRecorderWidget recorder;
    recorder.setSensor(&m_sensor);
    recorder.findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(100000);
    ScriptedPrompter prompter;
    prompter.answerFile(m_dir.filePath(chosen));
    if (answer)
        prompter.answerMessage(QMessageBox::StandardButton(answer));
    QMetaObject::invokeMethod(&recorder, "recordStartPressed");
    QCOMPARE(recorder.isRecording(), records);
    // Only a name the dialog did not see is asked about.
    QCOMPARE(prompter.asked().size(), answer ? 1 : 0);
    if (!records) {
        QCOMPARE(LogTesting::readAll(target), QByteArray("old contents\r\n"));
        return;
    }
    // One scan is enough: a list of just 7 shows that the old contents gave way to the new log.
    recorder.addData(numberedScan(7));
    recorder.recordStopPressed();
    QCOMPARE(recordedNumbers(target), QList<int> { 7 });
}

// Eight scans go in against a limit of five. The writer works through them on its own, so the test
// waits for recordStopped and does not press stop.
void TestLogRecorderWidget::scanLimitEndsWithoutTheSavedMessage()
{
    LogRecorderWidget recorder;
    recorder.setPollInterval(1);
    const QString path = m_dir.filePath(QStringLiteral("limit.dsx"));
    QVERIFY(start(recorder, path, 5));
    auto *progress = recorder.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // isHidden() reads the bar's own flag; isVisible() would be false here in any case, since this
    // recorder is not shown.
    QVERIFY(!progress->isHidden());
    QSignalSpy information(&recorder, &LogRecorderWidget::information);
    QSignalSpy stopped(&recorder, &LogRecorderWidget::recordStopped);
    QSignalSpy percent(&recorder, &LogRecorderWidget::recorderProgress);
    for (int n = 0; n < 8; ++n)
        recorder.addData(numberedScan(n));
    QVERIFY(waitUntil([&] { return !stopped.isEmpty(); }));
    QVERIFY(!recorder.isRecording());
    QVERIFY(information.isEmpty());
    // At least five, not exactly five: the check allows scans beyond the limit in the log.
    QVERIFY(recordedNumbers(path).size() >= 5);
    // The second report stands for 2 of 5 scans, or 40 percent, and the fifth for 5 of 5, or 100.
    QCOMPARE(percent.at(4).at(0).toInt(), 100);
    QCOMPARE(percent.at(1).at(0).toInt(), 40);
    QVERIFY(progress->isHidden());
    // Scans after the end are not taken.
    recorder.addData(numberedScan(99));
    QCOMPARE(recorder.queuedScans(), 0);
}

// The limit a new page shows lets a recording run until the user stops it.
void TestLogRecorderWidget::firstRecordingRunsUntilStopped()
{
    LogRecorderWidget recorder;
    recorder.setPollInterval(1);
    const QString path = m_dir.filePath(QStringLiteral("first.dsx"));
    QVERIFY(start(recorder, path, 0));
    QSignalSpy written(&recorder, &LogRecorderWidget::recorderScanCount);
    for (int n = 0; n < 30; ++n)
        recorder.addData(numberedScan(n));
    QVERIFY(waitUntil([&] { return !written.isEmpty() && written.last().at(0).toInt() == 30; }));
    QVERIFY(recorder.isRecording());
    recorder.recordStopPressed();
    QCOMPARE(recordedNumbers(path).size(), 30);
}

void TestLogRecorderWidget::idleRecorderQueuesNothing()
{
    LogRecorderWidget recorder;
    recorder.addData(numberedScan(1));
    QCOMPARE(recorder.queuedScans(), 0);
    // Without a sensor nothing starts, and no dialog is shown.
    ScriptedPrompter prompter;
    QMetaObject::invokeMethod(&recorder, "recordStartPressed");
    QCOMPARE(prompter.fileDialogs(), 0);
    QVERIFY(!recorder.isRecording());
    // A cancelled dialog leaves the form as it was.
    recorder.setSensor(&m_sensor);
    // No file answer is scripted, which the prompter plays as a cancelled dialog.
    QMetaObject::invokeMethod(&recorder, "recordStartPressed");
    QCOMPARE(prompter.fileDialogs(), 1);
    QVERIFY(!recorder.isRecording());
    QVERIFY(recorder.findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->isEnabled());
    // The proposed name is the local time in the log files' form.
    const QString proposed = QFileInfo(prompter.savesAsked().at(0).folder).fileName();
    // Four digits, five groups of two and one of three, joined by underscores, then the suffix.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}(_\\d\\d){5}_\\d{3}\\.dsx$"))
                 .match(proposed)
                 .hasMatch(),
             qPrintable(proposed));
}

void TestLogRecorderWidget::countersShowTheElapsedTime()
{
    LogRecorderWidget recorder;
    auto *elapsed = recorder.findChild<QLabel *>(QStringLiteral("elapsedTime"));
    auto *count = recorder.findChild<QLabel *>(QStringLiteral("scansCount"));
    QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
    QCOMPARE(count->text(), QStringLiteral("0 scans"));
    // The signals are emitted by hand, so the labels are tested without a recording. 3725000 ms
    // are 3725 s: one hour (3600), two minutes (120) and 5 s.
    emit recorder.recorderElapseTime(3725000);
    emit recorder.recorderScanCount(12);
    QCOMPARE(elapsed->text(), QStringLiteral("01:02:05"));
    QCOMPARE(count->text(), QStringLiteral("12 scans"));
    // A language change starts the counters again.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&recorder, &change);
    QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
}

void TestLogRecorderWidget::destroyingWhileRecordingJoinsTheWriter()
{
    const QString path = m_dir.filePath(QStringLiteral("destroyed.dsx"));
    {
        // The inner scope ends the recorder while it still records, with no stop pressed. Its
        // destructor has to wait for the writer, or the file would be read too early below.
        LogRecorderWidget recorder;
        QVERIFY(start(recorder, path, 100000));
        recorder.setPollInterval(50);
        for (int n = 0; n < 20; ++n)
            recorder.addData(numberedScan(n));
    }
    // The queued scans were written and the log closed before the widget went.
    QCOMPARE(recordedNumbers(path).size(), 20);
}

VAROLAN_TEST(TestLogRecorderWidget)
#include "tst_logrecorderwidget.moc"
