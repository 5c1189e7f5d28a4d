/*
 * Runs the reading steps against a simulated sensor, or with replies fed in by hand, and checks
 * the outcome, the error text and the requests sent. The steps hand data on through two shared
 * objects: OWR_AdjustParameters holds the incomplete flag and the pending table, and
 * OWR_LogsManager holds the restoration file. The save step reads CR14 and writes that file; the
 * recovery step, when the flag is set, turns the file or the backup record CR15 into the pending
 * table. RunFolder must be created before either object is used, because it sets the folder and
 * file names and initializes the parameters.
 */
#include "owrbench.h"
#include "testregistry.h"
#include "waituntil.h"

#include "platform/inputfile.h"
#include "windowreplacement/owr_abstractprodutcommand.h"
#include "windowreplacement/owr_adjustparameters.h"
#include "windowreplacement/owr_logsmanager.h"
#include "windowreplacement/owr_startcheckmachine.h"
#include "windowreplacement/owr_tablerecoverymaschine.h"
#include "windowreplacement/owr_tablesavemachine.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
const QString Lockout = QStringLiteral("Sensor is in lockout state.\nCan not start adjustment.");

// A table record of 1024 values: value i is i + offset.
QByteArray tableRecord(int offset)
{
    // The record is 4096 characters long, four hex digits for a value. The mask keeps a value
    // within twelve bits; with the offsets used here, at most 30, the largest value is 1053 and
    // nothing wraps.
    QByteArray record;
    for (int i = 0; i < 1024; ++i)
        record += QByteArray::number((i + offset) & 0xFFF, 16).toUpper().rightJustified(4, '0');
    return record;
}

// The first 16 values of tableRecord() with the same offset, which is the part the machines are
// expected to keep out of the 1024. Offset 7 gives 7 to 22.
QVector<int> firstValues(int offset)
{
    QVector<int> values;
    for (int i = 0; i < 16; ++i)
        values.append(i + offset);
    return values;
}

// The detail-log folder of one test, with the restoration file named after the serial.
struct RunFolder
{
    RunFolder()
    {
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        logs->setSaveFolder(dir.path());
        logs->createFileNames(QStringLiteral("SIM00000001"));
        OWR_AdjustParameters::instance()->initialize();
    }
    // Log and manager are let go in the body, before the member dir removes the folder.
    // Initializing the parameters again keeps a flag or pending table from reaching the next test.
    ~RunFolder()
    {
        OWR_LogsManager::instance()->closeLog();
        OWR_LogsManager::deleteInstance();
        OWR_AdjustParameters::instance()->initialize();
    }
    QTemporaryDir dir;
};
} // namespace

// The steps that read the sensor before anything changes: the start check, the recovery of an
// interrupted run's table and the save of the current table, against the simulated sensor.
class TestOwrSensorSteps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startCheck_data();
    void startCheck();
    void incompleteFlagValues_data();
    void incompleteFlagValues();
    void recovery_data();
    void recovery();
    void recoveryRefusesPartialTables();
    void recoveryNamesARefusedFile();
    void saveKeepsTheFirstTableAndNeverOverwrites();
};

void TestOwrSensorSteps::startCheck_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QByteArray>("deviceState");
    // Either empty, the word masterslave, which switches a setting of the simulated sensor, or a
    // fault description for the link.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error"); // empty: passes
    QTest::addColumn<QByteArrayList>("requests");
    const QByteArrayList vnq { "IN", "CV00", "SR07", "CL", "CRcontami_calibration_incomplete" };
    QTest::newRow("VNQ ready") << 1 << QByteArray("3") << QString() << QString() << vnq;
    // The check ends at the state reply: CL and the flag read must not be sent to a sensor in
    // lockout.
    QTest::newRow("VNQ lockout") << 1 << QByteArray("4") << QString() << Lockout
                                 << QByteArrayList { "IN", "CV00", "SR07" };
    QTest::newRow("VN master/slave on")
        << 0 << QByteArray("0") << QStringLiteral("masterslave")
        << QStringLiteral(
               "Disable the master-slave function before the adjustment by this application.")
        << QByteArrayList { "IN", "CV00", "SR07" };
    // Type 3 is not asked SR07 at all, so the list goes from CV00 straight to CL.
    QTest::newRow("RTVQ has no master/slave")
        << 3 << QByteArray("0") << QString() << QString()
        << QByteArrayList { "IN", "CV00", "CL", "CRcontami_calibration_incomplete" };
    // A refused CV is no failure: the error stays empty and the remaining requests follow. VN
    // reads s_reserved_02 where the other types read contami_calibration_incomplete.
    QTest::newRow("VN version refused")
        << 0 << QByteArray("0") << QStringLiteral("cmd=CV,status=99") << QString()
        << QByteArrayList { "IN", "CV00", "SR07", "CL", "CRs_reserved_02" };
}

void TestOwrSensorSteps::startCheck()
{
    QFETCH(int, productType);
    QFETCH(QByteArray, deviceState);
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QFETCH(QByteArrayList, requests);
    RunFolder folder;
    SimFixture fixture = SimFixture::withDefaults();
    fixture.deviceState = deviceState;
    fixture.masterSlaveEnabled = fault == QLatin1String("masterslave");
    OwrBench bench(productType, SimLink::Tcp, fixture);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    // The masterslave word is already handled in the fixture and is no link fault, so it is kept
    // out here. The fault is added after open(), so it cannot disturb the opening of the link.
    if (!fault.isEmpty() && !fixture.masterSlaveEnabled)
        bench.link().addFault(fault);
    OWR_StartCheckMachine machine;
    bench.wire(&machine);
    QCOMPARE(bench.runStep(&machine), error.isEmpty());
    QCOMPARE(machine.errorMessage(), error);
    QVERIFY(bench.settle());
    QCOMPARE(QByteArrayList(bench.requests()), requests);
    // Holds for every row, including those that stop before the flag is read, since RunFolder
    // started from initialized parameters.
    QVERIFY(!OWR_AdjustParameters::instance()->contamiIncompleteFlag());
}

void TestOwrSensorSteps::incompleteFlagValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("flag");
    // The value is compared as a number, so 0001 and 1 both set the flag. Anything else leaves it
    // clear, including 2 and text that is not a number.
    QTest::newRow("0001") << "0001" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("zz") << "zz" << false;
}

void TestOwrSensorSteps::incompleteFlagValues()
{
    QFETCH(QString, value);
    QFETCH(bool, flag);
    QCOMPARE(OWR_StartCheckMachine::incompleteFlagOf(value), flag);
}

void TestOwrSensorSteps::recovery_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QVector<int>>("pending"); // empty: nothing pending
    // A restoration file is present here, yet nothing may become pending: without the flag the
    // file is ignored.
    QTest::newRow("flag clear") << 1 << false << true << QString() << QByteArrayList()
                                << QVector<int>();
    QTest::newRow("VN file") << 0 << true << true << QString() << QByteArrayList()
                             << firstValues(100);
    // The sensor also offers a backup that starts at 7. The pending table must start at 100 and no
    // CR15 may be sent, so the file wins.
    QTest::newRow("VNQ file over backup")
        << 1 << true << true << QString() << QByteArrayList() << firstValues(100);
    QTest::newRow("VNQ backup") << 1 << true << false << QString() << QByteArrayList { "CR15" }
                                << firstValues(7);
    QTest::newRow("RTVQ backup") << 3 << true << false << QString() << QByteArrayList { "CR15" }
                                 << firstValues(7);
    // The simulated sensor has a CR15 record in this row too, but VN must not ask for it and fails
    // instead.
    QTest::newRow("VN without file")
        << 0 << true << false << QStringLiteral("Restoration file does not exist.")
        << QByteArrayList() << QVector<int>();
}

void TestOwrSensorSteps::recovery()
{
    QFETCH(int, productType);
    QFETCH(bool, incomplete);
    QFETCH(bool, withFile);
    QFETCH(QString, error);
    QFETCH(QByteArrayList, requests);
    QFETCH(QVector<int>, pending);
    RunFolder folder;
    if (withFile)
        QVERIFY(OWR_LogsManager::instance()->recoveryFileSave(firstValues(100)));
    SimFixture fixture = SimFixture::withDefaults();
    fixture.records.insert("CR15", tableRecord(7));
    OwrBench bench(productType, SimLink::Tcp, fixture);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    OWR_AdjustParameters::instance()->setInformation({ SharpGeneralData(
        "product_name",
        QStringList { "ZEB-05VN", "ZEB-05VNQ-W482", "", "ZEB-05RTVQ-W482" }.at(productType), "S",
        "") });
    // Set after RunFolder has initialized the parameters, which would otherwise undo it, and
    // before the machine starts and looks at it.
    OWR_AdjustParameters::instance()->setContamiIncompleteFlag(incomplete);
    OWR_TableRecoveryMaschine machine;
    bench.wire(&machine);
    QCOMPARE(bench.runStep(&machine), error.isEmpty());
    QCOMPARE(machine.errorMessage(), error);
    QVERIFY(bench.settle());
    QCOMPARE(QByteArrayList(bench.requests()), requests);
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    QCOMPARE(parameters->hasRecoveryTable(), !pending.isEmpty());
    // Compared in the failing row too: an empty list there means that no partial result was left
    // behind.
    QCOMPARE(parameters->recoveryTable(), pending);
    if (!pending.isEmpty())
        QCOMPARE(parameters->recoveryRebootType(), int(WithOutReboot));
}

void TestOwrSensorSteps::recoveryRefusesPartialTables()
{
    const struct
    {
        const char *name;
        QVector<int> table;
        bool fromFile;
    } cases[] = {
        { "short backup reply", QVector<int>(8, 1), false },
        { "short file", QVector<int>(15, 1), true },
        { "long file", QVector<int>(17, 1), true },
        { "value over the DA range", QVector<int>(15, 1) << 4096, true },
    };
    for (const auto &c : cases) {
        // Created anew in each pass, so a file saved by one case cannot be found by the next.
        RunFolder folder;
        OWR_AdjustParameters::instance()->setTableEntryCount(16);
        OWR_AdjustParameters::instance()->setInformation(
            { SharpGeneralData("product_name", "ZEB-05VNQ-W482", "S", "") });
        OWR_AdjustParameters::instance()->setContamiIncompleteFlag(true);
        if (c.fromFile)
            QVERIFY(OWR_LogsManager::instance()->recoveryFileSave(c.table));
        OWR_TableRecoveryMaschine machine;
        // Stands in for the sensor. The queued connection delivers the table after the machine has
        // returned to the event loop, as a real reply would arrive.
        connect(
            &machine, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal, &machine,
            [&machine, &c] { machine.receiveContamiTable(c.table); }, Qt::QueuedConnection);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // wait() counts a signal emitted after it was called, so the failure has to come out of
        // the event loop and not from inside start(). The name tells which case failed, as these
        // are not data rows.
        QVERIFY2(failed.wait(2000), c.name);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to read restoration file."));
        QVERIFY2(!OWR_AdjustParameters::instance()->hasRecoveryTable(), c.name);
    }
}

// A pipe put at the restoration file's name: the recovery fails at once, saying which file it
// refused and why, and takes no backup table in its place.
void TestOwrSensorSteps::recoveryNamesARefusedFile()
{
    RunFolder folder;
    OWR_AdjustParameters::instance()->setTableEntryCount(16);
    OWR_AdjustParameters::instance()->setInformation(
        { SharpGeneralData("product_name", "ZEB-05VNQ-W482", "S", "") });
    OWR_AdjustParameters::instance()->setContamiIncompleteFlag(true);
    const QString path = OWR_LogsManager::instance()->restorationPath();
    // Opening a pipe to read normally blocks until a writer appears, and there is none here. The
    // recovery must therefore recognise the file type without getting stuck. mkfifo also fails on
    // an existing name, so the check shows that nothing was there before.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    OWR_TableRecoveryMaschine machine;
    QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
    QSignalSpy backup(&machine, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal);
    machine.start();
    QVERIFY(failed.wait(HangGuardMs));
    QCOMPARE(machine.errorMessage(),
             QStringLiteral("Failed to read restoration file.\n")
                 + InputFile::notRegularText(path));
    // Type 1 would take the backup if the file were missing. A file that exists but is refused
    // must not be treated as missing.
    QCOMPARE(backup.count(), 0);
    QVERIFY(!OWR_AdjustParameters::instance()->hasRecoveryTable());
}

void TestOwrSensorSteps::saveKeepsTheFirstTableAndNeverOverwrites()
{
    RunFolder folder;
    SimFixture fixture = SimFixture::withDefaults();
    fixture.records.insert("CR14", tableRecord(20));
    OwrBench bench(1, SimLink::Pty, fixture);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    OWR_TableSaveMachine machine;
    bench.wire(&machine);
    QVERIFY(bench.runStep(&machine));
    QCOMPARE(machine.contamiTable(), firstValues(20));
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    // The file holds the same 16 values, 20 to 35, although the record sent has 1024.
    QCOMPARE(logs->getContamiRecoveryTableValue(), firstValues(20));

    // A second run reads a changed table but keeps the file of the first.
    bench.sim()->setRecord("CR14", tableRecord(30));
    QVERIFY(bench.runStep(&machine));
    // The machine reports the new values, 30 to 45, while the file keeps 20 to 35. A later run
    // thus cannot replace the table that a recovery would need.
    QCOMPARE(machine.contamiTable(), firstValues(30));
    QCOMPARE(logs->getContamiRecoveryTableValue(), firstValues(20));
    // One read for each of the two runs and no other request, so the save itself changes nothing
    // on the sensor.
    QCOMPARE(bench.requests(), (QList<QByteArray> { "CR14", "CR14" }));

    // An empty table is no save.
    machine.setTableEntryCount(0);
    QVERIFY(!bench.runStep(&machine));
    QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to save sensor parameter."));

    // A link put at the restoration file's name is refused, and the user learns which file.
    const QString path = logs->restorationPath();
    // The old file has to go first, because a link cannot be created at a name already in use. The
    // link points to a file that does not exist, so a check that follows links would see nothing
    // at this name.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(folder.dir.filePath(QStringLiteral("missing")), path));
    // Undoes the empty-table case, so that the next failure and its text can come from the link
    // and not from the step before.
    machine.setTableEntryCount(16);
    machine.clearErrorMessage();
    QVERIFY(!bench.runStep(&machine));
    QCOMPARE(machine.errorMessage(),
             QStringLiteral("Failed to save sensor parameter.\nThe file %1 is a symbolic link and "
                            "was not written.")
                 .arg(path));
    // Writing through the link would have created its target, so the missing file shows that
    // nothing was written.
    QVERIFY(!QFileInfo::exists(folder.dir.filePath(QStringLiteral("missing"))));
}

VAROLAN_TEST(TestOwrSensorSteps)
#include "tst_owrsensorsteps.moc"
