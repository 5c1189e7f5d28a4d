/*
 * Tests the calibration twice over: its arithmetic through plain function calls, and its machines
 * against a simulated sensor that answers from response curves. A sensor run goes through up to
 * three steps, each wired to the bench: find the substrate, search new DA values from the saved
 * table, then check the resulting table. The expected table is computed from the same curves by
 * the fixtures, independently of the machines. Log manager, run parameters and timing are shared
 * by the whole process, so a CalibrationRun sets them up and puts them back, and two runs must not
 * overlap.
 */
#include "owrbench.h"
#include "owrcalibrationfixtures.h"
#include "testregistry.h"
#include "waituntil.h"

#include "windowreplacement/owr_adjustparameters.h"
#include "windowreplacement/owr_dacalculationmachine_no1.h"
#include "windowreplacement/owr_dacalculationmachine_no2.h"
#include "windowreplacement/owr_dacalculationmachine_no3.h"
#include "windowreplacement/owr_dacalculationmachine_no3_rtv.h"
#include "windowreplacement/owr_dacalculationmachine_no4.h"
#include "windowreplacement/owr_dacalculationmachine_no5.h"
#include "windowreplacement/owr_dacheckmachine_no1.h"
#include "windowreplacement/owr_dacheckmachine_no2.h"
#include "windowreplacement/owr_dacheckmachine_no3.h"
#include "windowreplacement/owr_dacheckmachine_no3_rtv.h"
#include "windowreplacement/owr_dacheckmachine_no4.h"
#include "windowreplacement/owr_dacheckmachine_no5.h"
#include "windowreplacement/owr_logsmanager.h"
#include "windowreplacement/owr_rtvqsubstratecheckmachine.h"
#include "windowreplacement/owr_rtvsubstratecheckmachine.h"
#include "windowreplacement/owr_timing.h"
#include "windowreplacement/owr_vnqsubstratecheckmachine.h"
#include "windowreplacement/owr_vnsubstratecheckmachine.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace OwrCalibrationFixtures;

namespace {
// Both texts are compared whole with errorMessage(), so they must match the machines' wording to
// the letter, line break included.
const QString Illegal = QStringLiteral("Adjusted parameters are illegal.");
const QString CalibrationFailed = QStringLiteral(
    "Calibration failed. Please try again.\nIf it fails repeatedly, contact the help desk.");

// A calibration run: folder, run parameters of the fixture, a sensor computing its readings
// from the curves, every wait shortened.
struct CalibrationRun
{
    // Prepares the shared state before the bench exists: no settle wait, an open log in a
    // temporary folder, and run parameters cleared and then filled with the fixture's versions.
    // The parameters are set directly here instead of being learned from a sensor answer, so a
    // step machine can be run without an information request first.
    explicit CalibrationRun(const Calibration &c)
    {
        OWR_Timing::setSettleWaitMs(0);
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        logs->setSaveFolder(dir.path());
        logs->createFileNames(QStringLiteral("SIM00000001"));
        logs->openLog();
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->initialize();
        parameters->setInformation({ SharpGeneralData("firmware_version", c.firmware, "S", ""),
                                     SharpGeneralData("fpga_version", c.fpga, "S", "") });
        parameters->setContamiVersion(c.contamiVersion);
        SimFixture fixture = SimFixture::withDefaults();
        // A fixture without a firmware version keeps the simulated sensor's default one, although
        // the run parameters have just received the empty text.
        if (!c.firmware.isEmpty())
            fixture.firmware = c.firmware;
        fixture.contamination.curves = c.curves;
        // The bench takes the fixture by value, so curves and firmware have to be set before this
        // line; later changes to the local copy would not reach the simulated sensor.
        bench.reset(new OwrBench(c.productType, SimLink::Pty, fixture));
    }
    // The bench goes first, so none of its machines is left when the log manager is deleted. The
    // temporary folder is a member and is removed after this body, when the log is already closed.
    ~CalibrationRun()
    {
        bench.reset();
        OWR_LogsManager::instance()->closeLog();
        OWR_LogsManager::deleteInstance();
        OWR_AdjustParameters::instance()->initialize();
        OWR_Timing::restoreDefaults();
    }
    // The value list is requested only over an open link, because && stops at the first failure.
    bool open() { return bench->open() && bench->loadConfigurationList(); }
    // Path and key both come from the log manager, so this works only while the run is alive; its
    // destructor deletes the manager.
    QByteArray plainLog() const
    {
        QFile file(OWR_LogsManager::instance()->detailLogPath());
        file.open(QIODevice::ReadOnly);
        return OWR_LogsManager::unscramble(file.readAll(), OWR_LogsManager::instance()->key());
    }
    QTemporaryDir dir;
    QScopedPointer<OwrBench> bench;
};

// Types other than 1 and 3 get the VN check. The fixtures use only 0, 1 and 3; the RTV check is
// tested on its own in substrateByVersions().
OWR_AbstractSubstrateCheckMachine *newSubstrateCheck(int productType)
{
    switch (productType) {
    case 1:
        return new OWR_VNQSubstrateCheckMachine;
    case 3:
        return new OWR_RTVQSubstrateCheckMachine;
    default:
        return new OWR_VNSubstrateCheckMachine;
    }
}

// The substrate numbers are not in the order of their names: the RTV variant of No3 is 4 and No5
// is 5. Any number not listed falls to No5, so a new substrate needs its own case here and in
// newCheck().
OWR_AbstractDACalculationMachine *newCalculation(int substrate)
{
    switch (substrate) {
    case Substrate::No1:
        return new OWR_DACalculationMachine_No1;
    case Substrate::No2:
        return new OWR_DACalculationMachine_No2;
    case Substrate::No3:
        return new OWR_DACalculationMachine_No3;
    case Substrate::No4:
        return new OWR_DACalculationMachine_No4;
    case Substrate::No3__VN240FPGA211A_RTV:
        return new OWR_DACalculationMachine_No3_RTV;
    default:
        return new OWR_DACalculationMachine_No5;
    }
}

OWR_AbstractDACheckMachine *newCheck(int substrate)
{
    switch (substrate) {
    case Substrate::No1:
        return new OWR_DACheckMachine_No1;
    case Substrate::No2:
        return new OWR_DACheckMachine_No2;
    case Substrate::No3:
        return new OWR_DACheckMachine_No3;
    case Substrate::No4:
        return new OWR_DACheckMachine_No4;
    case Substrate::No3__VN240FPGA211A_RTV:
        return new OWR_DACheckMachine_No3_RTV;
    default:
        return new OWR_DACheckMachine_No5;
    }
}

// One reading per channel makes the average equal to the value itself, so the limits can be tested
// exactly.
QList<QList<int>> eightLists(int value)
{
    QList<QList<int>> lists;
    for (int i = 0; i < 8; ++i)
        lists.append({ value });
    return lists;
}
} // namespace

// The calibration: which substrate the sensor has, the search of the new DA values with the
// new table, and the check of the written values, as plain functions and against the
// simulated sensor's contamination curves.
class TestOwrCalibration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void substrateByVersions();
    void variablePitchSearch();
    void variablePitchRange_data();
    void variablePitchRange();
    void tableCalculation_data();
    void tableCalculation();
    void channelSearch();
    void checkAverages_data();
    void checkAverages();
    void calibrationOnTheSensor_data();
    void calibrationOnTheSensor();
    void failingCalibrations();
    void no5LeavesEveryChannelAtZero();
};

void TestOwrCalibration::substrateByVersions()
{
    using VN = OWR_VNSubstrateCheckMachine;
    // The rows sit on both sides of each decision. FPGA 211A is accepted while 2119 is not, even
    // with FFFF after it, so the digits behind the first four do not count. The RTV variant needs
    // firmware 02.04.00 exactly: 2.04.00 and 02.04.00a both give No3.
    const struct
    {
        const char *fpga;
        const char *firmware;
        Substrate::SubstrateNumber substrate;
    } versions[] = {
        { "211A0000", "02.04.00", Substrate::No3__VN240FPGA211A_RTV },
        { "211A", "02.04.01", Substrate::No3 },
        { "3000", "2.04.00", Substrate::No3 },
        { "211A", "02.04.00a", Substrate::No3 },
        { "2119FFFF", "02.04.00", Substrate::NoSelect },
        { "", "02.04.00", Substrate::NoSelect },
        { "zz1A", "02.04.00", Substrate::NoSelect },
    };
    for (const auto &v : versions)
        QCOMPARE(VN::substrateOfVersions(QLatin1String(v.fpga), QLatin1String(v.firmware)),
                 v.substrate);
    // The limit belongs to No1: 400 still selects it and 401 is the first value for No2.
    QCOMPARE(VN::substrateOfSweep(400), Substrate::No1);
    QCOMPARE(VN::substrateOfSweep(401), Substrate::No2);
    OWR_VNQSubstrateCheckMachine vnq;
    OWR_RTVQSubstrateCheckMachine rtvq;
    QCOMPARE(vnq.substrateOfContamiVersion("01", "01"), Substrate::No4);
    QCOMPARE(vnq.substrateOfContamiVersion("01", "02"), Substrate::NoSelect);
    QCOMPARE(rtvq.substrateOfContamiVersion("02", "02"), Substrate::No5);
    QCOMPARE(rtvq.substrateOfContamiVersion("01", "01"), Substrate::NoSelect);
    for (const int number : { 6, 7, -1 })
        QCOMPARE(Substrate::substrateNumberText(number), QStringLiteral("NoSelect"));
    QCOMPARE(Substrate::substrateNumberText(4), QStringLiteral("No3__VN240FPGA211A_RTV"));

    // RTV decides without a word to the sensor.
    OWR_RTVSubstrateCheckMachine rtv;
    // The spies are connected before start() so that no signal is missed. QSignalSpy::wait()
    // counts only signals that arrive while it waits, so the machine has to succeed from the event
    // loop, not inside start().
    QSignalSpy succeeded(&rtv, &OWR_AbstractMachine::successSignal);
    QSignalSpy requests(&rtv, &Substrate::changeSettingModeSignal);
    rtv.start();
    QVERIFY(succeeded.wait(HangGuardMs));
    QCOMPARE(rtv.substrateNumber(), Substrate::No3__VN240FPGA211A_RTV);
    QCOMPARE(requests.count(), 0);
}

void TestOwrCalibration::variablePitchSearch()
{
    // A pass gives every channel the reading the function returns for it at the DA value.
    auto search = [](int substrate, const std::function<int(int, int)> &reading) {
        // Drives the search without a sensor: read the current DA value, compute eight averages
        // for it, hand them over, and repeat until the outcome is no longer NextPass. The limit of
        // 1000 passes turns an endless search into a failed comparison. Returned are the found low
        // values and the DA values in the order visited.
        OWR_VariablePitchSearch s;
        s.start(*OWR_VariablePitchConstants::of(substrate));
        QList<int> visited;
        for (int pass = 0; pass < 1000; ++pass) {
            visited.append(s.currentDAValue());
            QVector<int> averages;
            for (int ch = 0; ch < 8; ++ch)
                averages.append(reading(ch, s.currentDAValue()));
            if (s.addPass(averages) != OWR_VariablePitchSearch::NextPass)
                break;
        }
        return qMakePair(s.newLowValues(), visited);
    };
    // No1: a channel already below 470 at 700 keeps 700; one exactly on the target has not
    // crossed it.
    auto no1 = search(0, [](int ch, int da) {
        // The result is the last DA value, in steps of 10, that has not crossed. Channel index 1
        // reads 470 up to 990 and 469 at 1000, so it gives 990; the channels from index 2 on still
        // read 600 at 930 and 100 at 940, so they give 930.
        if (ch == 0)
            return 400;
        if (ch == 1)
            return da < 1000 ? 470 : 469;
        return da <= 930 ? 600 : 100;
    });
    QCOMPARE(no1.first.value(0), 700);
    QCOMPARE(no1.first.value(1), 990);
    QCOMPARE(no1.first.value(2), 930);
    // Two channels crossing in different coarse steps: the lower group is refined first.
    auto two = search(0, [](int ch, int da) {
        // Even indexes still read 1000 at 1230 and 0 at 1240, which gives 1230; odd indexes
        // likewise change between 2340 and 2350, which gives 2340.
        const int crossing = ch % 2 == 0 ? 1234 : 2345;
        return da < crossing ? 1000 : 0;
    });
    QCOMPARE(two.first.value(0), 1230);
    QCOMPARE(two.first.value(1), 2340);
    // indexOf() returns -1 for a value never visited, so the check proves that both stretches were
    // searched as well as their order.
    const int firstFine = two.second.indexOf(1210);
    const int secondFine = two.second.indexOf(2310);
    QVERIFY(firstFine > 0 && secondFine > firstFine);
}

void TestOwrCalibration::variablePitchRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<int>("lastAllowed");
    QTest::newRow("up to 4095") << 3795 << true << 4095;
    QTest::newRow("down to 0") << 2100 << false << 0;
}

// Takes a copy of the No1 constants and changes only start and direction. A constant reading of
// 1000 stays above the target of 470, so no channel ever crosses. The last visited value shows
// that the edges 0 and 4095 are themselves still measured, and that only the step beyond them ends
// the search.
void TestOwrCalibration::variablePitchRange()
{
    QFETCH(int, start);
    QFETCH(bool, rising);
    QFETCH(int, lastAllowed);
    OWR_VariablePitchConstants constants = *OWR_VariablePitchConstants::of(0);
    constants.lowStartValue = start;
    constants.rising = rising;
    OWR_VariablePitchSearch search;
    search.start(constants);
    // No channel ever reaches the target: the search steps until it leaves the range.
    const QVector<int> never(8, 1000);
    OWR_VariablePitchSearch::Outcome outcome = OWR_VariablePitchSearch::NextPass;
    QList<int> visited;
    // Nothing limits the passes here: the loop ends only because the search reports something
    // other than NextPass.
    while (outcome == OWR_VariablePitchSearch::NextPass) {
        visited.append(search.currentDAValue());
        outcome = search.addPass(never);
    }
    QCOMPARE(outcome, OWR_VariablePitchSearch::OutOfRange);
    QCOMPARE(visited.last(), lastAllowed);
}

void TestOwrCalibration::tableCalculation_data()
{
    QTest::addColumn<int>("substrate");
    QTest::addColumn<QVector<int>>("saved");
    QTest::addColumn<int>("newLow");
    QTest::addColumn<bool>("good");
    QTest::addColumn<int>("tableLow");
    QTest::addColumn<int>("tableHigh");
    QTest::addColumn<bool>("capped");
    // No1 has a low offset of -200 and a high offset of 0. The ratio is 1600 / (800 + 200) = 1.6,
    // so a new low of 930 gives 930 - 200 = 730 and 930 * 1.6 = 1488.
    QTest::newRow("No1") << 0 << savedTable(800, 1600) << 930 << true << 730 << 1488 << false;
    // The ratio 1.3 turns 3000 into 3900, which is cut to 3800. The next row reaches exactly 3800
    // and does not count as cut.
    QTest::newRow("No4 capped") << 3 << savedTable(1000, 1300) << 3000 << true << 3000 << 3800
                                << true;
    QTest::newRow("No4 at the cap")
        << 3 << savedTable(1000, 1000) << 3800 << true << 3800 << 3800 << false;
    // A saved low of 0 makes the ratio's divisor 0: the call has to report false, with the lowest
    // int as the high value.
    QTest::newRow("No4 saved low 0") << 3 << savedTable(0, 1000) << 1000 << false << 1000
                                     << std::numeric_limits<int>::min() << false;
    // The offset takes 100 to -100, below the permitted range. The high value is still worked out
    // as 100 * 1.6 = 160, but the call reports false.
    QTest::newRow("No1 low below 0")
        << 0 << savedTable(800, 1600) << 100 << false << -100 << 160 << false;
}

void TestOwrCalibration::tableCalculation()
{
    QFETCH(int, substrate);
    QFETCH(QVector<int>, saved);
    QFETCH(int, newLow);
    QFETCH(bool, good);
    QFETCH(int, tableLow);
    QFETCH(int, tableHigh);
    QFETCH(bool, capped);
    const OWR_VariablePitchConstants *c = OWR_VariablePitchConstants::of(substrate);
    QVector<int> table;
    QVector<int> high;
    QList<int> cut;
    QCOMPARE(owrCalculateContamiTable(QVector<int>(8, newLow), saved, c->lowDAValueOffset,
                                      c->highDAValueOffset, c->capsHighValues, c->minContamiDAValue,
                                      c->maxContamiDAValue, &table, &high, &cut),
             good);
    // The table holds eight low values followed by eight high ones, so index 8 is the first
    // channel's high value. The size is checked in failing rows too: the table is filled even when
    // the call returns false.
    QCOMPARE(table.size(), 16);
    QCOMPARE(table.first(), tableLow);
    QCOMPARE(table.at(8), tableHigh);
    QCOMPARE(cut.size(), capped ? 8 : 0);
}

void TestOwrCalibration::channelSearch()
{
    using Search = OWR_DACalculationMachine_No5::ChannelSearch;
    const QList<int> pitches { 100, 30, 10 };
    // Below the target from the start: up one step at each pitch, ending at 3100.
    Search low = Search::started(3000);
    // step() returns -1 while no channel has failed and otherwise the failing channel's index,
    // counted from 0. The pass limit keeps a search that never finishes from hanging; allDone()
    // then fails the test.
    int passes = 0;
    while (!low.allDone() && passes++ < 10)
        QCOMPARE(low.step(QVector<int>(8, 0), 10, pitches), -1);
    QVERIFY(low.allDone());
    QCOMPARE(low.daValues, QList<int>({ 3100, 3100, 3100, 3100, 3100, 3100, 3100, 3100 }));
    // Never below the target: the step that reaches 0 fails on channel 1.
    Search high = Search::started(3000);
    // From 3000 in steps of 100, the 30th step arrives at 0 and fails. The loop's increment still
    // runs after that step, so passes is 30 and not 29. Unlike the variable-pitch search, which
    // still measures at 0, this one treats arriving there as a failure.
    int failed = -1;
    for (passes = 0; failed < 0 && passes < 100; ++passes)
        failed = high.step(QVector<int>(8, 50), 10, pitches);
    QCOMPARE(failed, 0);
    QCOMPARE(high.daValues.first(), 0);
    QCOMPARE(passes, 30);
    // Saved 1000/2000 and a channel ending at 1500: high 3000; 4000 is cut to 3800.
    const QList<int> zero { 0, 0, 0, 0, 0, 0, 0, 0 };
    // The ratio is 2000 / 1000 = 2 with no offsets. The cut list holds channel indexes from 0, so
    // the 1 stands for the second channel, whose 4000 was lowered.
    QVector<int> table;
    QVector<int> newHigh;
    QList<int> cut;
    QVERIFY(owrCalculateContamiTable({ 1500, 2000, 1500, 1500, 1500, 1500, 1500, 1500 },
                                     savedTable(1000, 2000), zero, zero, true, 0, 4095, &table,
                                     &newHigh, &cut));
    QCOMPARE(table.at(8), 3000);
    QCOMPARE(table.at(9), 3800);
    QCOMPARE(cut, QList<int> { 1 });
}

// Rows come in pairs around a limit. No1 and the RTV variant of No3 accept no high average above
// 0, while No2 and No3 accept up to 200. The lowest low average is 200 for No2 and 100 for No3.
void TestOwrCalibration::checkAverages_data()
{
    QTest::addColumn<int>("substrate");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("passes");
    QTest::newRow("No1") << 0 << 250 << 0 << true;
    QTest::newRow("No1 high 1") << 0 << 250 << 1 << false;
    QTest::newRow("No1 low 199") << 0 << 199 << 0 << false;
    QTest::newRow("No2 high 200") << 1 << 200 << 200 << true;
    QTest::newRow("No2 high 201") << 1 << 200 << 201 << false;
    QTest::newRow("No3 low 100") << 2 << 100 << 200 << true;
    QTest::newRow("No3 low 99") << 2 << 99 << 0 << false;
    QTest::newRow("No4 low 0") << 3 << 0 << 200 << true;
    // For No4 the high limit works the other way round: the high average must reach 200, and a low
    // average of 0 is accepted.
    QTest::newRow("No4 high 199") << 3 << 0 << 199 << false;
    QTest::newRow("No5 low 0") << 5 << 0 << 250 << true;
    QTest::newRow("No3 of RTV high 1") << 4 << 300 << 1 << false;
}

void TestOwrCalibration::checkAverages()
{
    QFETCH(int, substrate);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, passes);
    const auto thresholds = OWR_AbstractDACheckMachine::thresholdsOf(substrate);
    const auto averages
        = OWR_AbstractDACheckMachine::checkAverages(eightLists(low), eightLists(high), thresholds);
    QCOMPARE(averages.lowResult && averages.highResult, passes);
    QCOMPARE(averages.low.size(), 8);

    // A channel without readings fails and is never divided by zero.
    QList<QList<int>> missing = eightLists(250);
    // Only index 3 is emptied and the other seven channels read a passing 250, so the failure can
    // come from nothing else. The -1 marks an average that could not be formed.
    missing[3].clear();
    const auto empty = OWR_AbstractDACheckMachine::checkAverages(
        missing, eightLists(0), OWR_AbstractDACheckMachine::thresholdsOf(0));
    QVERIFY(!empty.lowResult);
    QCOMPARE(empty.low.at(3), -1);
}

void TestOwrCalibration::calibrationOnTheSensor_data()
{
    QTest::addColumn<int>("index");
    // A row carries only the index; the test builds the list again and picks the same entry, which
    // relies on calibrations() returning a fixed order.
    const QList<Calibration> all = calibrations();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

// Runs the three steps in the order in which each needs the one before: the substrate picks the
// calculation and check classes, and the calculation supplies the table to be checked. Later steps
// use the fixture's substrate number, which is compared with the machine's answer first.
void TestOwrCalibration::calibrationOnTheSensor()
{
    QFETCH(int, index);
    const Calibration c = calibrations().at(index);
    CalibrationRun run(c);
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));

    QScopedPointer<OWR_AbstractSubstrateCheckMachine> substrate(newSubstrateCheck(c.productType));
    run.bench->wire(substrate.data());
    QVERIFY(run.bench->runStep(substrate.data(), 60000));
    QCOMPARE(int(substrate->substrateNumber()), c.substrate);
    // The sweep of an older FPGA: channel 1 at DA 1000, 1100, ..., 3000; a newer one reads
    // nothing.
    QByteArrayList sweep;
    QByteArrayList expectedSweep;
    // The request prefix is 13 characters long, so mid(13) leaves just the four hexadecimal digits
    // of the DA value.
    for (const QByteArray &request : run.bench->requests()) {
        if (request.startsWith("CWreserved_5="))
            sweep.append(request.mid(13));
    }
    // An FPGA version starting with 01 expects 21 values, from 03E8 (1000) to 0BB8 (3000). For the
    // other fixtures the loop never runs, and the comparison then proves that no DA value was
    // sent.
    for (int da = 1000; c.fpga.startsWith("01") && da <= 3000; da += 100)
        expectedSweep.append(QByteArray::number(da, 16).toUpper().rightJustified(4, '0'));
    QCOMPARE(sweep, expectedSweep);
    run.bench->sim()->clearRequests();

    QScopedPointer<OWR_AbstractDACalculationMachine> calculation(newCalculation(c.substrate));
    run.bench->wire(calculation.data());
    calculation->setContamiTable(c.saved);
    QVERIFY2(run.bench->runStep(calculation.data(), 60000),
             qPrintable(calculation->errorMessage()));
    const QVector<int> table = calculation->newContamiTable();
    QCOMPARE(table, impliedTable(c));

    // No step in this test writes the table, so it is placed in the sensor's record directly, and
    // before the check runs. Clearing the requests leaves only those of the check for the counts
    // further down.
    run.bench->sim()->setRecord(c.productType == 0 ? "CR10" : "CR14", tableRecord(table));
    run.bench->sim()->clearRequests();
    QScopedPointer<OWR_AbstractDACheckMachine> check(newCheck(c.substrate));
    run.bench->wire(check.data());
    check->setTableEntryCount(16);
    check->setDAValues(table);
    QVERIFY2(run.bench->runStep(check.data(), 60000), qPrintable(check->errorMessage()));
    // The request pattern that follows is expected of No1 only; for the other substrates a
    // successful check is enough.
    if (c.substrate != Substrate::No1)
        return;
    // One pass per channel and table value: channels 1 to 8 twice, the DA values in table
    // order, two fixed-channel readings of ten records each, the first discarded.
    QByteArrayList channels;
    QByteArrayList daValues;
    QByteArrayList expectedChannels;
    QByteArrayList expectedDaValues;
    for (const QByteArray &request : run.bench->requests()) {
        if (request.startsWith("CWreserved_4="))
            channels.append(request.mid(13));
        if (request.startsWith("CWreserved_5="))
            daValues.append(request.mid(13));
    }
    for (int pass = 0; pass < 16; ++pass) {
        // Passes 0 to 7 use the low values and 8 to 15 the high ones, so pass % 8 + 1 gives
        // channels 1 to 8 twice. Pass 8 is channel 1 again, with table entry 8.
        expectedChannels.append(QByteArray::number(pass % 8 + 1).rightJustified(4, '0'));
        expectedDaValues.append(
            QByteArray::number(table.at(pass), 16).toUpper().rightJustified(4, '0'));
    }
    QCOMPARE(channels, expectedChannels);
    QCOMPARE(daValues, expectedDaValues);
    // This makes 320 reading requests; the discarded readings count as well.
    QCOMPARE(run.bench->requestCount("GT"), 16 * 2 * 10);
}

void TestOwrCalibration::failingCalibrations()
{
    // A curve that never crosses the target in range: the search leaves the DA range.
    Calibration flat = calibrations().first();
    // A level of 1000 over the whole range from 0 to 4095 stays above No1's target of 470, so the
    // search must fail with the message for illegal parameters.
    flat.curves = shiftedCurves({ { 0, 1000 }, { 4095, 1000 } }, 0);
    {
        // The block ends this run before the next one is built. Its destructor deletes the log
        // manager and clears the parameters, which would otherwise pull them away from the second
        // run.
        CalibrationRun run(flat);
        QVERIFY2(run.open(), qPrintable(run.bench->failure()));
        OWR_DACalculationMachine_No1 calculation;
        run.bench->wire(&calculation);
        calculation.setContamiTable(flat.saved);
        QVERIFY(!run.bench->runStep(&calculation, 60000));
        QCOMPARE(calculation.errorMessage(), Illegal);
    }
    // A table whose high values still read above 0: the check fails on every channel, all of
    // them logged.
    const Calibration c = calibrations().first();
    CalibrationRun run(c);
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));
    // On straight lines between the curve points, 3000 reads about 171 on channel 1 and, with the
    // curves shifted by -20 per channel, still about 123 on channel 8. No1 accepts only 0, so
    // every high value fails, while the low values at 1900 read well above the limit.
    const QVector<int> table = savedTable(1900, 3000);
    run.bench->sim()->setRecord("CR10", tableRecord(table));
    OWR_DACheckMachine_No1 check;
    run.bench->wire(&check);
    check.setDAValues(table);
    QVERIFY(!run.bench->runStep(&check, 60000));
    QCOMPARE(check.errorMessage(), CalibrationFailed);
    const QByteArray log = run.plainLog();
    QVERIFY(log.contains("[isHighResult]false"));
    // A count of 1 shows that the averages are logged once, in a single entry; the next check
    // reads channel 1's average right behind the tag.
    QCOMPARE(log.count("[highAvgs]"), 1);
    QVERIFY(log.contains("[highAvgs]"
                         + QByteArray::number(SimContamination::reading(c.curves.at(0), 3000))));
}

// The search moves the sensor's real DA values, and a successful run must set them all back to 0.
// The result is handed over through newContamiTable() and not left in the sensor. The fixture is
// taken with last(), so No5 has to stay at the end of the list.
void TestOwrCalibration::no5LeavesEveryChannelAtZero()
{
    const Calibration c = calibrations().last();
    CalibrationRun run(c);
    QVERIFY2(run.open(), qPrintable(run.bench->failure()));
    OWR_DACalculationMachine_No5 calculation;
    run.bench->wire(&calculation);
    calculation.setContamiTable(c.saved);
    QVERIFY2(run.bench->runStep(&calculation, 60000), qPrintable(calculation.errorMessage()));
    for (int ch = 1; ch <= 8; ++ch)
        QCOMPARE(run.bench->sim()->value("contami_da_value_ch" + QByteArray::number(ch)),
                 QByteArray("0000"));
    const QByteArray log = run.plainLog();
    // The log shows both ends of the run: all channels start at 3000 and finish at 0. The channel
    // in the WriteCH/Da entry is counted from 0.
    QVERIFY(log.contains("WriteDaValues:3000,3000,3000,3000,3000,3000,3000,3000,"));
    QVERIFY(log.contains("WriteCH/Da : 0/3000"));
    QVERIFY(log.contains("WriteDaValues:0,0,0,0,0,0,0,0,"));
    // With straight lines between the curve points, channel 1 reads above 10 at 2030 and below 10
    // at 2020, so its low value is 2030. The ratio of 2 would make the high value 4060, which is
    // cut to 3800.
    QCOMPARE(calculation.newContamiTable(), impliedTable(c));
}

VAROLAN_TEST(TestOwrCalibration)
#include "tst_owrcalibration.moc"
