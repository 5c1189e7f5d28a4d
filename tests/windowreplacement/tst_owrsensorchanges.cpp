/*
 * Runs the machines that write to the sensor against a simulated one and compares the requests it
 * received with expected lists. ChangeRun prepares the shared state first: shortened waits, a
 * temporary log folder, the run parameters and a bench whose sensor holds known thresholds. A
 * sensor test then calls open(), which empties the request record, wires its machine to the bench
 * and runs it with runStep(). settle() comes before the requests are read, and wireOf() reduces
 * them to the form the lists use. Two tests, readBack and returnThresholds, need no sensor and
 * check computed values directly.
 */
#include "owrbench.h"
#include "testregistry.h"

#include "windowreplacement/owr_adjustparameters.h"
#include "windowreplacement/owr_contamireadback.h"
#include "windowreplacement/owr_logsmanager.h"
#include "windowreplacement/owr_preparationmachine.h"
#include "windowreplacement/owr_returnparametermachine.h"
#include "windowreplacement/owr_returnparametermachine_no1.h"
#include "windowreplacement/owr_returnparametermachine_no2.h"
#include "windowreplacement/owr_returnparametermachine_no3.h"
#include "windowreplacement/owr_returnparametermachine_no4.h"
#include "windowreplacement/owr_returnparametermachine_no5.h"
#include "windowreplacement/owr_timing.h"
#include "windowreplacement/owr_writecontamitablemachine.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Lockout = QStringLiteral("Sensor is in lockout state.\nCan not start adjustment.");
// Indexed by product type, so the empty entry at 2 has to stay: it keeps the RTVQ name at index 3.
// The tests here run types 0, 1 and 3.
const char *const OwrTestProducts[] = { "ZEB-05VN", "ZEB-05VNQ-W482", "", "ZEB-05RTVQ-W482" };

QVector<int> countingTable(int first)
{
    QVector<int> values;
    for (int i = 0; i < 16; ++i)
        values.append(first + i);
    return values;
}

// Writes values as the sensor's records hold them: four upper-case hex digits apiece with no
// separator. 100 becomes 0064, so a table of 16 values gives 64 characters.
QByteArray tableText(const QVector<int> &table)
{
    QByteArray text;
    for (const int value : table)
        text += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    return text;
}

// Requests as the wire saw them, a table write cut to its command and table id, without the
// read-back the sensor object makes of every value it writes.
QByteArrayList wireOf(const QList<QByteArray> &requests)
{
    QByteArrayList wire;
    for (const QByteArray &request : requests) {
        // The comparison is with the last request kept, not the last one seen, so several
        // read-backs of one value in a row are all dropped. After CWreserved_1=0000 a CRreserved_1
        // is skipped. A CR10 after a table write stays, because the write was kept as CW10, which
        // has no equals sign to match.
        const QByteArray last = wire.isEmpty() ? QByteArray() : wire.last();
        if (request.startsWith("CR") && last.startsWith("CW" + request.mid(2) + "="))
            continue;
        wire.append(request.startsWith("CW1") ? request.left(4) : request);
    }
    return wire;
}

// A run of one product type: folder, run parameters, a restarting simulated sensor whose
// thresholds are not zero, and every wait shortened.
struct ChangeRun
{
    // The order matters: the waits are shortened and the log folder is set before the bench
    // exists, and initialize() comes before setInformation() so that the product name is entered
    // into a fresh parameter set. The fixture is taken by value, so a test can preset fields such
    // as lockoutAfterRestart and the changes below stay local.
    ChangeRun(int productType, SimFixture fixture = SimFixture::withDefaults(),
              SimLink::Kind kind = SimLink::Tcp)
    {
        OWR_Timing::setSettleWaitMs(1);
        OWR_Timing::setRestartWaitMs(40);
        OWR_Timing::setPollWaitMs(10);
        OWR_Timing::setWithoutRebootWaitMs(5);
        OWR_LogsManager::instance()->setSaveFolder(dir.path());
        OWR_LogsManager::instance()->createFileNames(QStringLiteral("SIM00000001"));
        OWR_LogsManager::instance()->openLog();
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->initialize();
        parameters->setInformation(
            { SharpGeneralData("product_name", OwrTestProducts[productType], "S", "") });
        // The simulated sensor is quiet for 20 ms after a restart, which lies inside the 40 ms
        // restart wait set above.
        fixture.restartQuietMs = 20;
        fixture.deviceState = "3";
        fixture.values = OwrBench::listedValues(productType);
        // 0019 is 25 and 00D7 is 215. The preparation test expects to find these two again as the
        // low and high threshold. The high one goes into both names because VN reads it from
        // reserved_2 and the other types read it from contami_error_value.
        for (SimFixture::Value &value : fixture.values) {
            if (value.name == "reserved_1")
                value.value = "0019";
            if (value.name == "reserved_2" || value.name == "contami_error_value")
                value.value = "00D7";
        }
        bench.reset(new OwrBench(productType, kind, fixture));
    }
    // The bench goes first, while the log manager and parameters it may work with still exist. The
    // log is closed here in the body, before the member dir is destroyed and removes the folder.
    // The waits and parameters are process-wide, so leaving them changed would leak into the next
    // test.
    ~ChangeRun()
    {
        bench.reset();
        OWR_LogsManager::instance()->closeLog();
        OWR_LogsManager::deleteInstance();
        OWR_AdjustParameters::instance()->initialize();
        OWR_Timing::restoreDefaults();
    }
    // Opens the link, reads the value list and pauses the scan stream as the main window does
    // before it shows the dialog; the requests so far are forgotten.
    bool open()
    {
        if (!bench->open() || !bench->loadConfigurationList())
            return false;
        bench->sensor().pauseMeasurement();
        // From here the record holds the step's own requests, which is why the expected lists can
        // begin with its first PD.
        bench->sim()->clearRequests();
        return true;
    }
    QTemporaryDir dir;
    QScopedPointer<OwrBench> bench;
};
} // namespace

// The steps that change the sensor: the preparation, the table write and the parameter
// returns, against the simulated sensor.
class TestOwrSensorChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preparation_data();
    void preparation();
    void tableWriteVerifiesTheReadBack();
    void readBack_data();
    void readBack();
    void returnThresholds();
    void returnOnTheWire_data();
    void returnOnTheWire();
};

void TestOwrSensorChanges::preparation_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("lockout");
    QTest::addColumn<QByteArrayList>("wire");
    // Shared by every row: the restart request, then the first request after it. The rows differ
    // in what comes before and in how they go on.
    const QByteArrayList restart { "FE01", "IN" };
    // Both thresholds are read before they are overwritten with 0000 and 01F4 (500), otherwise the
    // old values would be lost. In these rows + binds tighter than <<, so the lists are joined
    // first and enter the column as one value.
    QTest::newRow("VN") << 0 << int(SimLink::Tcp) << false
                        << QByteArrayList { "PD",
                                            "CRreserved_1",
                                            "CRreserved_2",
                                            "CWs_reserved_02=0001",
                                            "CWreserved_1=0000",
                                            "CWreserved_2=01F4" }
            + restart + QByteArrayList { "AR00", "PD", "CWdeveloper_mode=0001" };
    // VNQ and RTVQ have one threshold to read, contami_error_value. The incomplete mark is set
    // before that value is changed, so a run cut off afterwards can be recognised.
    const QByteArrayList quad { "PD", "CRcontami_error_value",
                                "CWcontami_calibration_incomplete=0001",
                                "CWcontami_error_value=0000" };
    QTest::newRow("VNQ") << 1 << int(SimLink::Pty) << false
                         << quad + restart
            + QByteArrayList { "AR00", "PD", "CWdeveloper_mode=0001" };
    QTest::newRow("RTVQ") << 3 << int(SimLink::Tcp) << false
                          << quad + restart
            + QByteArrayList { "PD00", "PD", "CWdeveloper_mode=0001" };
    // The same start as the VN row, but the list ends at AR00: once the lockout is seen, neither
    // the second PD nor the developer_mode write may follow.
    QTest::newRow("VN lockout after the restart") << 0 << int(SimLink::Tcp) << true
                                                  << QByteArrayList { "PD",
                                                                      "CRreserved_1",
                                                                      "CRreserved_2",
                                                                      "CWs_reserved_02=0001",
                                                                      "CWreserved_1=0000",
                                                                      "CWreserved_2=01F4" }
            + restart + QByteArrayList { "AR00" };
    QTest::newRow("RTVQ lockout after the restart")
        << 3 << int(SimLink::Tcp) << true << quad + restart + QByteArrayList { "PD00" };
}

void TestOwrSensorChanges::preparation()
{
    QFETCH(int, productType);
    QFETCH(int, kind);
    QFETCH(bool, lockout);
    QFETCH(QByteArrayList, wire);
    SimFixture fixture = SimFixture::withDefaults();
    fixture.lockoutAfterRestart = lockout;
    ChangeRun run(productType, fixture, SimLink::Kind(kind));
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));
    OWR_PreparationMachine machine;
    run.bench->wire(&machine);
    QCOMPARE(run.bench->runStep(&machine), !lockout);
    QCOMPARE(machine.errorMessage(), lockout ? Lockout : QString());
    // Lets outstanding traffic finish, so that the list compared next is complete.
    QVERIFY(run.bench->settle());
    QCOMPARE(wireOf(run.bench->requests()), wire);
    // The thresholds found are kept for a return that has no substrate.
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // This holds in the lockout rows too, because the thresholds are read before the restart.
    // Types 1 and 3 never read a low one, so it keeps the -1 that stands for not read.
    QCOMPARE(parameters->readLowThreshold(), productType == 0 ? 0x19 : -1);
    QCOMPARE(parameters->readHighThreshold(), 0xD7);
}

void TestOwrSensorChanges::tableWriteVerifiesTheReadBack()
{
    ChangeRun run(1);
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // The pending table counts from 100 and the first write below from 200, so the stored record
    // shows later which of the two reached the sensor.
    parameters->setRecoveryTable(countingTable(100), WithOutReboot);
    OWR_WriteContamiTableMachine machine;
    run.bench->wire(&machine);

    // One value read back changed: the write is not trusted and the table stays pending.
    run.bench->link().addFault(QStringLiteral("cmd=CR14,changeat=3"));
    machine.setWriteContamiTableValue(countingTable(200));
    machine.setRebootType(WithOutReboot);
    QVERIFY(!run.bench->runStep(&machine));
    QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to write parameter."));
    QVERIFY(parameters->hasRecoveryTable());
    QVERIFY(run.bench->settle());

    // The second run writes the pending table itself. The old requests and error text are cleared
    // so that the checks below see this run alone.
    run.bench->sim()->clearRequests();
    machine.clearErrorMessage();
    machine.setWriteContamiTableValue(parameters->recoveryTable());
    machine.setRebootType(RebootType(parameters->recoveryRebootType()));
    QVERIFY(run.bench->runStep(&machine));
    QVERIFY(run.bench->settle());
    // The read-back comes last, after CC00 and FE03. In the return step further down, the table is
    // read back directly after it is written.
    QCOMPARE(wireOf(run.bench->requests()),
             (QByteArrayList { "PD", "FS00", "CW14", "CC00", "FE03", "CR14" }));
    // A prefix check, since the stored record may be longer than the 16 values written. It must
    // begin with 0064, 0065 and so on up to 0073.
    QVERIFY(
        run.bench->sim()->storedRecords().value("CR14").startsWith(tableText(countingTable(100))));
    QCOMPARE(machine.readContamiTableValue(), countingTable(100));
    // A verified write is what ends the pending state; the failed run above had to leave it in
    // place.
    QVERIFY(!parameters->hasRecoveryTable());
}

void TestOwrSensorChanges::readBack_data()
{
    QTest::addColumn<QVector<int>>("reply");
    QTest::addColumn<int>("written");
    QTest::addColumn<QVector<int>>("readBack");
    // The reply is cut to the number of values written: four values with three written give 1, 2,
    // 3.
    QTest::newRow("longer") << QVector<int> { 1, 2, 3, 4 } << 3 << QVector<int> { 1, 2, 3 };
    QTest::newRow("exactly as long") << QVector<int> { 1, 2, 3 } << 3 << QVector<int> { 1, 2, 3 };
    // A reply that is too short gives an empty table instead of a partial one, so it cannot equal
    // the values written.
    QTest::newRow("shorter") << QVector<int> { 1, 2 } << 3 << QVector<int>();
    QTest::newRow("nothing written") << QVector<int> { 1, 2 } << 0 << QVector<int>();
}

void TestOwrSensorChanges::readBack()
{
    QFETCH(QVector<int>, reply);
    QFETCH(int, written);
    QFETCH(QVector<int>, readBack);
    QCOMPARE(OWR_ContamiReadBack::readBackOf(reply, written), readBack);
}

// Checks which thresholds each return machine chooses. No1, No2, No4 and No5 bring fixed values,
// while No3 and the machine without a substrate take over what the preparation read, here 25 and
// 215.
void TestOwrSensorChanges::returnThresholds()
{
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    parameters->initialize();
    parameters->setReadLowThreshold(25);
    parameters->setReadHighThreshold(215);
    OWR_ReturnParameterMachine_No1 no1;
    OWR_ReturnParameterMachine_No2 no2;
    OWR_ReturnParameterMachine_No3 no3;
    OWR_ReturnParameterMachine_No3 no3Rtv(nullptr, 4);
    OWR_ReturnParameterMachine_No4 no4;
    OWR_ReturnParameterMachine_No5 no5;
    OWR_ReturnParameterMachine none;
    const struct
    {
        OWR_AbstractReturnParameterMachine *machine;
        int low;
        int high;
    } cases[] = {
        { &no1, 50, 50 }, { &no2, 50, 430 }, { &no3, 25, 215 },  { &no3Rtv, 25, 215 },
        { &no4, -1, 10 }, { &no5, -1, 10 },  { &none, 25, 215 },
    };
    for (const auto &c : cases) {
        // The thresholds are chosen in this call from the parameters of that moment, so it has to
        // come after the setters above.
        c.machine->initializeParameter();
        QCOMPARE(c.machine->lowThreshold(), c.low);
        QCOMPARE(c.machine->highThreshold(), c.high);
    }
    // Without a substrate a threshold never read is not written: VNQ and RTVQ have no low one.
    parameters->setReadLowThreshold(-1);
    // This machine already holds 25 from the loop, so the second call must replace it with -1 and
    // not keep the older value.
    none.initializeParameter();
    QCOMPARE(none.lowThreshold(), -1);
    // The parameters are a shared instance; without this the 215 would still be there for the next
    // test.
    parameters->initialize();
}

void TestOwrSensorChanges::returnOnTheWire_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("substrate");
    QTest::addColumn<bool>("errorPath");
    QTest::addColumn<QByteArrayList>("wire");
    // The common end of a VN return. It takes back the developer_mode and s_reserved_02 values of
    // 0001 that the preparation wrote, and CC00 and FE01 follow only when all values are written.
    const QByteArrayList vnEnd { "CWreserved_4=0000",
                                 "CWreserved_5=0000",
                                 "CWreserved_3=0000",
                                 "CWdeveloper_mode=0000",
                                 "CWs_reserved_02=0000",
                                 "CC00",
                                 "FE01" };
    QTest::newRow("No1") << 0 << 0 << false
                         << QByteArrayList { "PD", "FS00", "CWreserved_1=0032",
                                             "CWreserved_2=0032" }
            + vnEnd;
    // On the error path the table write and its read-back come before the thresholds. 0032 is the
    // 50 that returnThresholds expects of No1.
    QTest::newRow("No1 error path")
        << 0 << 0 << true
        << QByteArrayList { "PD", "FS00", "CW10", "CR10", "CWreserved_1=0032", "CWreserved_2=0032" }
            + vnEnd;
    // The mark is contami_calibration_incomplete: this list has no write of 0000 to it, while the
    // No5 row has one. There is also no low threshold write, as No4 has -1 there, and 000A is its
    // high value of 10.
    QTest::newRow("No4 error path keeps the mark")
        << 1 << 3 << true
        << QByteArrayList { "PD",
                            "FS00",
                            "CW14",
                            "CR14",
                            "CWcontami_error_value=000A",
                            "CWcontami_channel_select=0000",
                            "CWcontami_da_select=0000",
                            "CWcontami_average_count=0000",
                            "CWdeveloper_mode=0000",
                            "CC00",
                            "FE01" };
    QByteArrayList no5 { "PD", "FS00", "CWcontami_error_value=000A",
                         "CWcontami_da_value_all=0000" };
    // Adds ch1 to ch8 in rising order; the comparison is by position, so the machine must write
    // them in that order.
    for (int ch = 1; ch <= 8; ++ch)
        no5.append("CWcontami_da_value_ch" + QByteArray::number(ch) + "=0000");
    no5 << "CWdeveloper_mode=0000";
    QTest::newRow("No5") << 3 << 5 << false
                         << no5
            + QByteArrayList { "CWcontami_calibration_incomplete=0000", "CC00", "FE01" };
    // With no substrate the values found by the preparation go back: 0019 and 00D7 are the two set
    // in the test body.
    QTest::newRow("no substrate, error path")
        << 0 << 6 << true
        << QByteArrayList { "PD", "FS00", "CW10", "CR10", "CWreserved_1=0019", "CWreserved_2=00D7" }
            + vnEnd;
}

void TestOwrSensorChanges::returnOnTheWire()
{
    QFETCH(int, productType);
    QFETCH(int, substrate);
    QFETCH(bool, errorPath);
    QFETCH(QByteArrayList, wire);
    ChangeRun run(productType);
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));
    // Set after ChangeRun is built, since its constructor initializes the parameters, and before
    // initializeParameter(), which reads them.
    OWR_AdjustParameters::instance()->setReadLowThreshold(0x19);
    OWR_AdjustParameters::instance()->setReadHighThreshold(0xD7);
    QScopedPointer<OWR_AbstractReturnParameterMachine> machine;
    // No5 is tested through its own class; the other rows hand their substrate number to the
    // general machine.
    if (substrate == 5)
        machine.reset(new OWR_ReturnParameterMachine_No5);
    else
        machine.reset(new OWR_ReturnParameterMachine(nullptr, substrate));
    run.bench->wire(machine.data());
    machine->initializeParameter();
    // The record to look up at the end: VN keeps its table under CR10, VNQ and RTVQ under CR14.
    // The comparison there works both ways, so on the normal path the stored table must not begin
    // with 300 (012C) and the values after it.
    const QByteArray table = productType == 0 ? "CR10" : "CR14";
    if (errorPath) {
        machine->setWriteContamiTable(true);
        machine->setWriteContamiTableValue(countingTable(300));
    }
    QVERIFY(run.bench->runStep(machine.data()));
    QVERIFY(machine->errorMessage().isEmpty());
    QVERIFY(run.bench->settle());
    QCOMPARE(wireOf(run.bench->requests()), wire);
    // The table written back is the stored one after the confirmed flash write.
    QCOMPARE(
        run.bench->sim()->storedRecords().value(table).startsWith(tableText(countingTable(300))),
        errorPath);
}

VAROLAN_TEST(TestOwrSensorChanges)
#include "tst_owrsensorchanges.moc"
