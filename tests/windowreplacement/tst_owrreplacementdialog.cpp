/*
 * Works the replacement dialog through its own buttons and checks what the user is told, what the
 * sensor is left holding and which files are written. Most tests build a DialogRun, then attach
 * the sensor, choose a folder and press start, and the hide signal marks the end of the procedure.
 * A run releases the sensor when it ends, so a second run on the same dialog has to attach again.
 * The prompter, the waits and the adjustment parameters are shared by the whole process, so
 * DialogRun's destructor resets them for the next test.
 */
#include "owrbench.h"
#include "owrcalibrationfixtures.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "waituntil.h"

#include "link/sharpprotocol.h"
#include "platform/prompts.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "windowreplacement/owr_adjustparameters.h"
#include "windowreplacement/owr_logsmanager.h"
#include "windowreplacement/owr_machine.h"
#include "windowreplacement/owr_timing.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace OwrCalibrationFixtures;

namespace {
const QString Lockout = QStringLiteral("Sensor is in lockout state.\nCan not start adjustment.");
const QString LinkEnded = QStringLiteral("The connection to the sensor has been closed. Connect "
                                         "again to go on working with the sensor.");
const QString CalibrationFailed = QStringLiteral(
    "Calibration failed. Please try again.\nIf it fails repeatedly, contact the help desk.");
// Indexed by product type, 0 to 3: the request that reads the table. Type 2 has an entry although
// the procedure refuses that product, as the fixture is filled before the refusal.
const char *const OwrDialogTables[] = { "CR10", "CR14", "CR10", "CR14" };

// Reads a record as groups of four hexadecimal digits: "000A00FF" gives 10 and 255. An incomplete
// group at the end is dropped, and a short or empty record gives fewer values or none, so a
// comparison with a full table then fails.
QVector<int> firstSixteen(const QByteArray &record)
{
    QVector<int> values;
    for (int i = 0; i + 4 <= record.size() && values.size() < 16; i += 4)
        values.append(record.mid(i, 4).toInt(nullptr, 16));
    return values;
}

// One dialog on a simulated sensor of a calibration fixture, every wait shortened, prompts
// answered by script.
struct DialogRun
{
    // Takes the fixture by value, so what is filled in here does not reach the caller's copy. The
    // waits and the prompter are set before the dialog exists, and the fixture is complete before
    // the link is built from it.
    DialogRun(const Calibration &c, SimLink::Kind kind,
              SimFixture fixture = SimFixture::withDefaults())
        : productType(c.productType), saved(c.saved)
    {
        // These calls replace limits set earlier. A test that wants another one must set it after
        // building the DialogRun.
        OWR_Timing::setSettleWaitMs(0);
        OWR_Timing::setRestartWaitMs(40);
        OWR_Timing::setPollWaitMs(10);
        OWR_Timing::setWithoutRebootWaitMs(5);
        OWR_Timing::setReadyLimitMs(5000);
        Prompts::setInstance(&prompter);
        if (!c.firmware.isEmpty())
            fixture.firmware = c.firmware;
        if (!c.fpga.isEmpty())
            fixture.fpgaVersion = c.fpga;
        fixture.records.insert("CV00", c.contamiVersion.isEmpty() ? "0000" : c.contamiVersion);
        fixture.records.insert(OwrDialogTables[c.productType], tableRecord(c.saved));
        // Curves set by the test win; those of the calibration only fill an empty list.
        if (fixture.contamination.curves.isEmpty())
            fixture.contamination.curves = c.curves;
        fixture.restartQuietMs = 20;
        // A state that differs from the default counts as chosen by the test and is kept, such as
        // "4" for lockout. The default itself becomes "3", the state that ends the wait after a
        // restart.
        if (fixture.deviceState == SimFixture().deviceState)
            fixture.deviceState = "3";
        // Replaces the whole value list, so values a test puts into its fixture beforehand do not
        // survive.
        fixture.values = OwrBench::listedValues(c.productType);
        for (SimFixture::Value &value : fixture.values) {
            // Starting thresholds, 25 (0x0019) and 215 (0x00D7). Complete runs end with 50 or 10,
            // so a final value that matches must have been written by the run.
            if (value.name == "reserved_1")
                value.value = "0019";
            if (value.name == "reserved_2" || value.name == "contami_error_value")
                value.value = "00D7";
        }
        link.reset(new SimLink(kind, OwrBench::productFixture(c.productType, fixture)));
        for (SafetyProtocol *protocol : sensor.protocols())
            protocol->setReplyTimeout(1000);
        // The sharp protocol is set on its own, next to the list the loop above goes through.
        sensor.sharpProtocol()->setReplyTimeout(1000);
        dialog.reset(new OpticalWindowReplacementWidget);
    }
    ~DialogRun()
    {
        // The dialog goes first, while the sensor, the link and the prompter it may still use are
        // alive. Only then is the shared state reset.
        dialog.reset();
        Prompts::setInstance(nullptr);
        // A single shared instance: without this the next test would start with the parameters of
        // this run.
        OWR_AdjustParameters::instance()->initialize();
        OWR_Timing::restoreDefaults();
    }
    // Links the sensor, pauses its scans and shows the dialog on it, as the main window does.
    bool attach()
    {
        // On failure the dialog stays untouched and hidden, and the link holds the reason, which
        // the tests print.
        if (!OwrBench::connectSensor(*link, sensor, productType))
            return false;
        sensor.pauseMeasurement();
        dialog->attachSensor(&sensor);
        dialog->show();
        return true;
    }
    void chooseFolder(const QString &folder)
    {
        // The answer is queued before the click, because the chooser asks for it while the click
        // is being handled. An empty folder plays a cancelled chooser.
        prompter.answerFile(folder);
        dialog->findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
    }
    // Starts the procedure and runs until the dialog hides; false after the time-out.
    bool run(int timeoutMs = 60000)
    {
        // wait() counts only signals that arrive after it is called, so the run has to end from
        // the event loop and not within the click itself.
        QSignalSpy hidden(dialog.data(), &OpticalWindowReplacementWidget::OWR_hideEvent);
        start();
        return hidden.wait(timeoutMs);
    }
    void start() { dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click(); }
    SimSensor *sim() const { return link->sensor(); }
    QByteArray value(const char *name) const { return sim()->value(name); }
    QVector<int> storedTable() const
    {
        // Looks at the records the sensor has stored, not at the requests sent, so a table counts
        // only once it has arrived there.
        return firstSixteen(sim()->storedRecords().value(OwrDialogTables[productType]));
    }
    QString lastMessage() const
    {
        return prompter.asked().isEmpty() ? QString() : prompter.asked().last().text;
    }
    bool anyRequest(const QByteArray &start) const
    {
        // Compares the start only, so "CW" matches a write of any value or table.
        for (const QByteArray &request : sim()->requests()) {
            if (request.startsWith(start))
                return true;
        }
        return false;
    }

    int productType;
    // The table the sensor starts with, kept to check that a failed run puts it back.
    QVector<int> saved;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // Members are destroyed from the last to the first: the dialog before the sensor it is
    // attached to, and the sensor before the link it talks over. Keep this order when adding
    // members.
    QScopedPointer<SimLink> link;
    SafetySensor sensor;
    QScopedPointer<OpticalWindowReplacementWidget> dialog;
};

// Takes the first match by name, so the folder should hold the log of one run only. Without a log
// the result is a null string.
QString detailLogOf(const QString &folder)
{
    const QStringList logs = QDir(folder).entryList({ QStringLiteral("*_detail.log") });
    return logs.isEmpty() ? QString() : folder + QLatin1Char('/') + logs.first();
}
} // namespace

// The window replacement dialog running the whole procedure against the simulated sensor:
// complete runs per product, each failure, an interrupted run taken up again, and the form.
class TestOwrReplacementDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void completeRun_data();
    void completeRun();
    void failures_data();
    void failureTitledInTheUsersLanguage();
    void failures();
    void droppedLinkFailsTheRun();
    void secondFailedRunReportsOnlyItsOwnErrors();
    void quitWhileIdleReleasesTheSensor();
    void interruptedRunIsTakenUpAgain();
    void escapeDuringARunIsRefused();
    void folderChoice();
    void warningsFollowTheModel();
    void importantLinesKeepRedBoldThroughErrorBoxes();
};

// The calibration column is an index into calibrations(): 0 is used for VN, 4 for VNQ and 5 for
// RTVQ.
void TestOwrReplacementDialog::completeRun_data()
{
    QTest::addColumn<int>("calibration");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArrayList>("thresholds"); // name=value as the sensor holds them
    // The values are hexadecimal: 0032 is 50 and 000A is 10. The last entry of each list is the
    // flag for an unfinished calibration, which setContamiIncomplete() writes as s_reserved_02 on
    // VN. It must be back at 0000 after a complete run.
    QTest::newRow("VN over TCP") << 0 << int(SimLink::Tcp)
                                 << QByteArrayList { "reserved_1=0032", "reserved_2=0032",
                                                     "s_reserved_02=0000" };
    QTest::newRow("VNQ over a pseudo-terminal")
        << 4 << int(SimLink::Pty)
        << QByteArrayList { "contami_error_value=000A", "contami_calibration_incomplete=0000" };
    QTest::newRow("RTVQ over TCP")
        << 5 << int(SimLink::Tcp)
        << QByteArrayList { "contami_error_value=000A", "contami_calibration_incomplete=0000" };
    // The other link of each: the reboots reopen a serial link, a TCP link reconnects.
    QTest::newRow("VN over a pseudo-terminal")
        << 0 << int(SimLink::Pty)
        << QByteArrayList { "reserved_1=0032", "reserved_2=0032", "s_reserved_02=0000" };
    QTest::newRow("VNQ over TCP") << 4 << int(SimLink::Tcp)
                                  << QByteArrayList { "contami_error_value=000A",
                                                      "contami_calibration_incomplete=0000" };
    QTest::newRow("RTVQ over a pseudo-terminal")
        << 5 << int(SimLink::Pty)
        << QByteArrayList { "contami_error_value=000A", "contami_calibration_incomplete=0000" };
}

void TestOwrReplacementDialog::completeRun()
{
    QFETCH(int, calibration);
    QFETCH(int, kind);
    QFETCH(QByteArrayList, thresholds);
    const Calibration c = calibrations().at(calibration);
    DialogRun run(c, SimLink::Kind(kind));
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    run.chooseFolder(run.dir.path());
    // Connected before the start, so that the first progress text is caught as well.
    QSignalSpy progress(run.dialog->machine(), &OWR_Machine::stateUpdate);
    QVERIFY(run.run());

    // The log's name is not known beforehand, so it is looked up in the folder. The message must
    // then name that very file, after the restoration file called by the serial number.
    const QString log = detailLogOf(run.dir.path());
    const QString files
        = QStringLiteral("Created files\n - SIM00000001.csv\n - ") + QFileInfo(log).fileName();
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("OK"));
    QCOMPARE(run.lastMessage(),
             QStringLiteral("Adjustment has been completed.\n\n") + files + QStringLiteral("\n\n")
                 + LinkEnded);
    // The sensor must end with the table that follows from the calibration, not with the one it
    // had at the start.
    QCOMPARE(run.storedTable(), impliedTable(c));
    QCOMPARE(run.value("developer_mode"), QByteArray("0000"));
    for (const QByteArray &threshold : thresholds)
        QCOMPARE(run.value(threshold.split('=').first().constData()), threshold.split('=').last());
    QVERIFY(QFile::exists(run.dir.path() + QStringLiteral("/SIM00000001.csv")));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The log is scrambled on disk and has to be turned back as a whole before it can be split
    // into lines.
    const QList<QByteArray> lines
        = OWR_LogsManager::unscramble(file.readAll(), OWR_LogsManager::instance()->key())
              .split('\n');
    // The fraction of a second may have one to three digits; the other parts of the stamp have a
    // fixed length.
    const QRegularExpression stamped(
        QStringLiteral("^\\[\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{1,3}\\] "));
    // Three header lines and at least one from the run itself. The check also keeps the indexes
    // used below within the list.
    QVERIFY(lines.size() > 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(stamped.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
    QVERIFY(lines.at(0).endsWith("[LogStart]"));
    QVERIFY(lines.at(1).endsWith("[AppVersion]" + QCoreApplication::applicationVersion().toUtf8()));
    QVERIFY(lines.at(2).endsWith("[SerialNumber]SIM00000001"));
    QCOMPARE(progress.first().first().toString(), QStringLiteral("Preparing adjustment"));
    QCOMPARE(progress.last().first().toString(), QStringLiteral("Finished adjustment"));
    QStringList texts;
    for (const QList<QVariant> &args : qAsConst(progress))
        texts.append(args.first().toString());
    // These steps are only looked for, in whatever order. Just the first and the last progress
    // text are tied to their place.
    for (const char *step :
         { "Checking sensor parameters", "Adjustment", "Updating adjusted parameters in sensor",
           "Confirmation", "Ending adjustment" })
        QVERIFY2(texts.contains(QLatin1String(step)), step);
    QVERIFY(!run.dialog->isVisible());
    QVERIFY(!run.sensor.isConnected());
}

// The injection names the trouble that failures() sets up. The two rows that end before any write
// have nothing to restore. After a link dropped during a write nothing can be put back, so that
// row does not expect it either.
void TestOwrReplacementDialog::failures_data()
{
    QTest::addColumn<int>("calibration");
    QTest::addColumn<QString>("injection");
    QTest::addColumn<QString>("message"); // the start of the failure message
    QTest::addColumn<bool>("wrote"); // anything written to the sensor
    QTest::addColumn<bool>("restored"); // the saved table and thresholds are back
    QTest::newRow("lockout at start")
        << 0 << "lockout" << Lockout + QStringLiteral("\n\nCreated files") << false << false;
    QTest::newRow("unsupported product")
        << 0 << "rtv" << QStringLiteral("Failed to obtain parameters.") << false << false;
    QTest::newRow("restart never ready") << 0 << "notready" << CalibrationFailed << true << true;
    QTest::newRow("search out of range")
        << 0 << "never" << QStringLiteral("Adjusted parameters are illegal.") << true << true;
    QTest::newRow("value read back changed")
        << 0 << "readback"
        << QStringLiteral("The sensor did not keep the value 500 written for the contamination "
                          "error threshold.\n\n")
        << true << true;
    // Told as the refusal, not as an unanswered request, and in the user's words.
    QTest::newRow("value refused")
        << 0 << "refuse"
        << QStringLiteral("The sensor refused the value 500 for the contamination error "
                          "threshold.\n\n")
        << true << true;
    // The write reports the lost link, not a wrong value: the step still ends.
    QTest::newRow("link dropped at a value write")
        << 0 << "dropwrite" << QStringLiteral("Failed to obtain parameters.") << true << false;
}

// The failure box carries its title in the interface's language, as its message does.
void TestOwrReplacementDialog::failureTitledInTheUsersLanguage()
{
    // Registers the embedded translations explicitly, which Qt requires when resources are linked
    // in from a static library.
    Q_INIT_RESOURCE(translations);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("de"), QStringLiteral(":/translations")));
    // Installed before the dialog is built, so its texts are translated from the beginning.
    QCoreApplication::installTranslator(&german);
    Calibration c = calibrations().at(0);
    c.productType = 2; // a product the procedure does not take: it ends at once
    DialogRun run(c, SimLink::Tcp, SimFixture::withDefaults());
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    run.chooseFolder(run.dir.path());
    QVERIFY(run.run());
    // The prompter has already recorded the box, so taking the translator away does not alter what
    // is compared below.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(run.prompter.asked().last().kind, IPrompter::Critical);
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("Fehler"));
}

// Trouble is set up in three stages: device state, product and curves before the DialogRun takes
// them over, the time limit after its constructor, and link faults after attaching. Most rows
// expect the run to tell the failure once, undo what it wrote and release the link.
void TestOwrReplacementDialog::failures()
{
    QFETCH(int, calibration);
    QFETCH(QString, injection);
    QFETCH(QString, message);
    QFETCH(bool, wrote);
    QFETCH(bool, restored);
    Calibration c = calibrations().at(calibration);
    SimFixture fixture = SimFixture::withDefaults();
    if (injection == QLatin1String("lockout"))
        fixture.deviceState = "4";
    // Product type 2 is not taken by the procedure, so the run ends before it writes anything.
    if (injection == QLatin1String("rtv"))
        c.productType = 2;
    if (injection == QLatin1String("notready")) {
        OWR_Timing::setReadyLimitMs(150);
        fixture.deviceState = "2";
    }
    // Above 400 at the end of the sweep (No2), yet never above 470 below it.
    if (injection == QLatin1String("never"))
        c.curves = shiftedCurves({ { 0, 300 }, { 2999, 300 }, { 3000, 450 }, { 4095, 450 } }, 0);
    DialogRun run(c, SimLink::Tcp, fixture);
    // The DialogRun constructor has just set this limit to 5000 ms, so the short one must be
    // applied after it.
    if (injection == QLatin1String("notready"))
        OWR_Timing::setReadyLimitMs(150);
    // Link faults are added only once the sensor is attached. The requests made while connecting
    // can then neither trigger them nor count towards "after=1".
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    // The second read of the value is the check of the preparation's write.
    if (injection == QLatin1String("readback"))
        run.link->addFault(QStringLiteral("cmd=CRreserved_2,after=1,change"));
    if (injection == QLatin1String("dropwrite"))
        run.link->addFault(QStringLiteral("cmd=CW,drop"));
    // 01F4 is 500, the value named in the expected message. The count of -1 refuses repeated
    // attempts as well.
    if (injection == QLatin1String("refuse"))
        run.link->addFault(QStringLiteral("cmd=CWreserved_2=01F4,refuse,count=-1"));
    run.chooseFolder(run.dir.path());
    QVERIFY(run.run());
    QCOMPARE(run.prompter.asked().last().kind, IPrompter::Critical);
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("Error"));
    QVERIFY2(run.lastMessage().startsWith(message), qPrintable(run.lastMessage()));
    // Each failure told once; the link the run released is told of last.
    QCOMPARE(run.lastMessage().count(message.trimmed()), 1);
    QVERIFY2(run.lastMessage().endsWith(LinkEnded), qPrintable(run.lastMessage()));
    // Either start counts as a write to the sensor. The rows with false therefore prove that the
    // run ended before changing anything.
    QCOMPARE(run.anyRequest("FS") || run.anyRequest("CW"), wrote);
    if (restored) {
        QCOMPARE(run.storedTable(), run.saved);
        // The flag for an unfinished calibration is cleared too, so the next run does not take
        // this one for interrupted. The restored rows all use a VN sensor, hence this name.
        QCOMPARE(run.value("s_reserved_02"), QByteArray("0000"));
    }
    // Without a substrate the thresholds found come back; with one, those of the substrate.
    if (injection == QLatin1String("notready")) {
        // 25 and 215 again, the values DialogRun put there at the start.
        QCOMPARE(run.value("reserved_1"), QByteArray("0019"));
        QCOMPARE(run.value("reserved_2"), QByteArray("00D7"));
    }
    QVERIFY(!run.sensor.isConnected());
}

void TestOwrReplacementDialog::droppedLinkFailsTheRun()
{
    DialogRun run(calibrations().at(4), SimLink::Tcp);
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    // The return value tells whether a run was going on: false here, true in the middle of the
    // adjustment below.
    QVERIFY(!run.dialog->forceDisconnectedEvent()); // idle: nothing to tell
    run.chooseFolder(run.dir.path());
    QSignalSpy hidden(run.dialog.data(), &OpticalWindowReplacementWidget::OWR_hideEvent);
    QSignalSpy progress(run.dialog->machine(), &OWR_Machine::stateUpdate);
    run.start();
    // Waits for the adjustment step, so that the link is lost in the middle of the work and not
    // during the preparation.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !progress.isEmpty()
                && progress.last().first().toString() == QLatin1String("Adjustment");
        },
        10000));
    // Silenced first, so that no further answers can carry the run on after the disconnection is
    // reported.
    run.sim()->mute();
    QVERIFY(run.dialog->forceDisconnectedEvent());
    // The call above only starts the ending. The dialog hides later, from the event loop.
    QVERIFY(hidden.wait(HangGuardMs));
    QVERIFY2(run.lastMessage().startsWith(QStringLiteral("Failed to obtain parameters.")),
             qPrintable(run.lastMessage()));
    QVERIFY(!run.sensor.isConnected());
    QVERIFY(!run.dialog->machine()->isRunning());
}

// Two runs on one dialog show whether error texts are emptied between them. The lockout lasts
// through both, so both must fail alike.
void TestOwrReplacementDialog::secondFailedRunReportsOnlyItsOwnErrors()
{
    SimFixture fixture = SimFixture::withDefaults();
    fixture.deviceState = "4"; // lockout
    DialogRun run(calibrations().at(0), SimLink::Tcp, fixture);
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    run.chooseFolder(run.dir.path());
    QVERIFY(run.run());
    const QString first = run.lastMessage();
    QVERIFY2(first.startsWith(Lockout), qPrintable(first));

    // The same failure again on the same dialog: the same message, not the first one's texts
    // followed by its own.
    QVERIFY(run.attach());
    QVERIFY(run.run());
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("Error"));
    QCOMPARE(run.lastMessage().count(Lockout), 1);
    // Compares only the part before the first blank line, which is the failure itself. The file
    // list behind it names a log whose name may differ between runs.
    QCOMPARE(run.lastMessage().section(QStringLiteral("\n\n"), 0, 0),
             first.section(QStringLiteral("\n\n"), 0, 0));
}

void TestOwrReplacementDialog::quitWhileIdleReleasesTheSensor()
{
    DialogRun run(calibrations().at(0), SimLink::Tcp);
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    QVERIFY(run.sensor.isConnected());
    QSignalSpy hidden(run.dialog.data(), &OpticalWindowReplacementWidget::OWR_hideEvent);
    run.dialog->findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
    // Checked without a wait: an idle dialog hides, signals and releases the sensor while the
    // click is handled.
    QVERIFY(!run.dialog->isVisible());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!run.sensor.isConnected());
    QVERIFY(!run.anyRequest("FS") && !run.anyRequest("CW"));
}

// The first run is cut off by a silent sensor. The second, on the same dialog and folder, must
// notice this, put the original table back from the restoration file and then finish as if nothing
// had happened.
void TestOwrReplacementDialog::interruptedRunIsTakenUpAgain()
{
    const Calibration c = calibrations().at(4);
    DialogRun run(c, SimLink::Tcp);
    // Shorter than the 1000 ms set by DialogRun, so the run notices the silent sensor sooner.
    for (SafetyProtocol *protocol : run.sensor.protocols())
        protocol->setReplyTimeout(100);
    run.sensor.sharpProtocol()->setReplyTimeout(100);
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    run.chooseFolder(run.dir.path());
    // The first reading after the preparation: the sensor falls silent until the run failed.
    run.link->addFault(QStringLiteral("cmd=GT,mute"));
    QVERIFY(run.run());
    // The run could not clear the flag on a silent sensor. This is the state in which the second
    // run finds it.
    QCOMPARE(run.value("contami_calibration_incomplete"), QByteArray("0001"));
    QFile restoration(run.dir.path() + QStringLiteral("/SIM00000001.csv"));
    QVERIFY(restoration.open(QIODevice::ReadOnly));
    const QByteArray savedFile = restoration.readAll();
    restoration.close();

    run.sim()->unmute();
    run.sim()->clearFaults();
    run.sim()->setRecord("CR14", tableRecord(savedTable(7, 7))); // what the failed run left
    // Cleared so that the first CW14 found below belongs to the second run.
    run.sim()->clearRequests();
    QVERIFY(run.attach());
    QVERIFY(run.run());
    // The 30 characters are exactly the opening sentence. The file list after it contains a log
    // name that varies.
    QCOMPARE(run.lastMessage().left(30), QStringLiteral("Adjustment has been completed."));
    // The table came back from the restoration file before the run saved again.
    const QList<QByteArray> requests = run.sim()->requests();
    // Stays at -1 until the first table write is found, which also ends the loop; -1 afterwards
    // means that no table was written.
    int write = -1;
    for (int i = 0; i < requests.size() && write < 0; ++i)
        write = requests.at(i).startsWith("CW14") ? i : -1;
    QVERIFY(write >= 0);
    // The four characters "CW14" are skipped, and what follows has the same layout as a record.
    QCOMPARE(firstSixteen(requests.at(write).mid(4)), c.saved);
    QVERIFY(restoration.open(QIODevice::ReadOnly));
    // Must be the same byte for byte: the good table has to survive in the file, and not be
    // replaced by the one planted on the sensor before the second run.
    QCOMPARE(restoration.readAll(), savedFile);
    QCOMPARE(run.storedTable(), impliedTable(c));
    QCOMPARE(run.value("contami_calibration_incomplete"), QByteArray("0000"));
}

void TestOwrReplacementDialog::escapeDuringARunIsRefused()
{
    DialogRun run(calibrations().at(4), SimLink::Tcp);
    QVERIFY2(run.attach(), qPrintable(run.link->failure()));
    run.chooseFolder(run.dir.path());
    QSignalSpy hidden(run.dialog.data(), &OpticalWindowReplacementWidget::OWR_hideEvent);
    run.start();
    // The dialog counts as running as soon as start is clicked, while its machine starts a little
    // later and is waited for.
    QVERIFY(run.dialog->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(run.dialog->machine()->isRunning(), HangGuardMs);
    // Escape and close() are two separate ways to leave the dialog, and both must be ignored while
    // the machine runs.
    QTest::keyClick(run.dialog.data(), Qt::Key_Escape);
    run.dialog->close();
    QVERIFY(run.dialog->isVisible());
    QVERIFY(run.dialog->machine()->isRunning());
    QCOMPARE(hidden.count(), 0);
    // The refused attempts must not disturb the run either, so it is followed to its normal end.
    QVERIFY(hidden.wait(60000));
    QCOMPARE(run.lastMessage().left(30), QStringLiteral("Adjustment has been completed."));
}

void TestOwrReplacementDialog::folderChoice()
{
    // A folder stored earlier would fill the field, so the setting is removed before the dialog is
    // built.
    QSettings(UserIniFile::path(), QSettings::IniFormat)
        .remove(QStringLiteral("OpticalWindowReplacementLogSaveFolderPath"));
    DialogRun run(calibrations().at(0), SimLink::Tcp);
    auto *path = run.dialog->findChild<QLineEdit *>(QStringLiteral("leFolderPath"));
    QCOMPARE(path->text(), QString());
    // No sensor is attached in this test: the folder is checked first, and each start here ends at
    // that check.
    run.start();
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("Select Path Error"));
    QCOMPARE(run.lastMessage(), QStringLiteral("Folder not selected."));

    // A cancelled chooser changes nothing; a file is no writable folder.
    run.chooseFolder(QString());
    QCOMPARE(path->text(), QString());
    const QString file = run.dir.filePath(QStringLiteral("plain"));
    // Opening for writing creates the empty file, and the temporary object closes it at once.
    QFile(file).open(QIODevice::WriteOnly);
    run.chooseFolder(file);
    QCOMPARE(run.prompter.asked().last().title, QStringLiteral("Error"));
    QCOMPARE(run.lastMessage(),
             QStringLiteral("Was not able to create restoration  files.\nSave location of "
                            "restoration files must be writable folder."));
    QCOMPARE(path->text(), QString());

    const QString folder = run.dir.filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(folder));
    run.chooseFolder(folder);
    QCOMPARE(path->text(), folder);
    QCOMPARE(QSettings(UserIniFile::path(), QSettings::IniFormat)
                 .value(QStringLiteral("OpticalWindowReplacementLogSaveFolderPath"))
                 .toString(),
             folder);
    // A new dialog takes up the folder from the settings, without a choice of its own.
    OpticalWindowReplacementWidget second;
    QCOMPARE(second.folderText(), folder);

    // The folder disappears after it was accepted, so its existence has to be checked again at
    // each start and not only when it is chosen.
    QVERIFY(QDir(folder).removeRecursively());
    run.start();
    QCOMPARE(run.lastMessage(), QStringLiteral("Folder not exists."));
    QVERIFY(!run.dialog->machine()->isRunning());
}

void TestOwrReplacementDialog::warningsFollowTheModel()
{
    OpticalWindowReplacementWidget dialog;
    SafetySensor sensor;
    // A child of a hidden window reports itself as not visible, so the dialog must be shown before
    // the labels are checked.
    dialog.show();
    auto *masterSlave = dialog.findChild<QLabel *>(QStringLiteral("WrnText02"));
    auto *display = dialog.findChild<QLabel *>(QStringLiteral("WrnText03"));
    QSignalSpy hidden(&dialog, &OpticalWindowReplacementWidget::OWR_hideEvent);
    for (const auto model : { SensorTypeInformation::VN, SensorTypeInformation::RTV,
                              SensorTypeInformation::VNQ, SensorTypeInformation::RTVQ }) {
        // Setting the model is enough for the warnings, no link is needed. The same dialog goes
        // through all four models, so each attach must also undo the texts of the one before.
        sensor.setVersionType(1, model);
        dialog.attachSensor(&sensor);
        const bool lcd
            = model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
        // The first pass checks what attaching has set. The language change sent at its end makes
        // the dialog set its texts again, and the second pass checks that they still suit the
        // model.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(masterSlave->isVisible(), !lcd);
            QCOMPARE(display->text().contains(QLatin1String("LCD")), lcd);
            QCOMPARE(display->text().contains(QLatin1String("7-segment")), !lcd);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&dialog, &change);
        }
    }
    // Quit while idle hides the dialog and tells the main window.
    dialog.findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(hidden.count(), 1);
}

void TestOwrReplacementDialog::importantLinesKeepRedBoldThroughErrorBoxes()
{
    ScriptedPrompter prompter;
    Prompts::setInstance(&prompter);
    OpticalWindowReplacementWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // False as soon as one of the three labels is not both red and bold. WrnText02 is not among
    // them. The colour is read from the active group, so it does not matter whether the window has
    // the focus.
    const auto redBold = [&dialog] {
        for (const char *name : { "WrnText01", "WrnText03", "WrnText04" }) {
            const QLabel *line = dialog.findChild<QLabel *>(QLatin1String(name));
            if (line->palette().color(QPalette::Active, QPalette::WindowText) != QColor(Qt::red)
                || !line->font().bold())
                return false;
        }
        return true;
    };
    QVERIFY(redBold());
    // A file is no writable folder: the chooser's answer ends in the red error box.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile(file).open(QIODevice::WriteOnly);
    prompter.answerFile(file);
    dialog.findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().last().kind, IPrompter::Critical);
    QCOMPARE(prompter.asked().last().title, QStringLiteral("Error"));
    // Lets events left over from the error box be delivered first, as they could still change the
    // labels' look.
    QCoreApplication::processEvents();
    QVERIFY(redBold());
    // The prompter is a local object here, so the shared pointer to it is dropped before it is
    // destroyed.
    Prompts::setInstance(nullptr);
}

VAROLAN_TEST(TestOwrReplacementDialog)
#include "tst_owrreplacementdialog.moc"
