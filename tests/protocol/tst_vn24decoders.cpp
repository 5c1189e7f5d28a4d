#include "generationrig.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"

#include <QtTest>

namespace {
using R = RegionType;
using G = SafetyCommandGenerator;

QByteArray hex(int value, int width)
{
    return G::hexNumber(value, width);
}

// The extended-function reply: display on, laser off on area 5, skip count n for area n, the
// reference response time when the generation has one, filled to the judged length.
QByteArray extendedFunctionReply(int areas, const QByteArray &responseTime, int length)
{
    QByteArray data = "1105";
    for (int area = 1; area <= areas; ++area)
        data += hex(area, 2);
    return (data + responseTime).leftJustified(length, '0');
}

// 128 speeds of one encoder pattern, 7FFF where the map has no value.
QByteArray areaSpeeds(const QMap<int, int> &speeds)
{
    QByteArray data;
    for (int area = 0; area < 128; ++area)
        data += hex(speeds.value(area, 0x7FFF), 4);
    return data;
}

QByteArray speedBlock(const QList<QMap<int, int>> &patterns)
{
    QByteArray data;
    for (int pattern = 0; pattern < 8; ++pattern)
        data += areaSpeeds(patterns.value(pattern));
    return data;
}

// Encoder header: enabled, input E off, pulses 100 and 200, tolerance 5; pattern 0 encoder
// input, pattern 1 static with speed check on area 4, pattern 2 encoder input.
QByteArray encoderHeader()
{
    QByteArray data = "01"
                      "00"
                      "0064"
                      "00C8"
                      "05";
    data += "0001000000000000"; // speed checks
    data += "0201020000000000"; // use types
    data += "FF04FFFFFFFFFFFF"; // static areas
    data += "0001000000000000"; // independent checks
    data += "7FFF0010" + QByteArray(24, 'F').replace(0, 24, "7FFF7FFF7FFF7FFF7FFF7FFF");
    data += "7FFF0020" + QByteArray("7FFF7FFF7FFF7FFF7FFF7FFF");
    return data;
}

QVector<EncoderSpeedArgs> rows(const QList<std::tuple<long, long, int>> &list)
{
    QVector<EncoderSpeedArgs> result;
    for (const auto &row : list)
        result.append(EncoderSpeedArgs(std::get<0>(row), std::get<1>(row), std::get<2>(row)));
    return result;
}
RegionObject *regionOf(const QSharedPointer<AreaObject> &area, R::RegionTypeEnum type, int id)
{
    return qobject_cast<RegionObject *>(area->region(type, id));
}
} // namespace

// The group decoders of VN 2.4.x (which the VNQ classes inherit) and the extended-function
// decoders of every VN generation.
class TestVn24Decoders : public QObject
{
    Q_OBJECT
private slots:
    void extendedFunctions_data();
    void extendedFunctions();
    void firstGenerationIgnoresExtendedFunctions();
    void laserOffAreaAndResponseTime_data();
    void laserOffAreaAndResponseTime();
    void interlock_data();
    void interlock();
    void areaSequenceBlocks();
    void configurationIdAndAuxiliaryOutputs();
    void responseTimes_data();
    void responseTimes();
    void encoderDisabledKeepsItsFields();
    void encoderBlocks();
};

void TestVn24Decoders::extendedFunctions_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("responseTime");
    QTest::addColumn<int>("length");
    QTest::newRow("v02") << QByteArray("VN 2") << 32 << false << 84;
    QTest::newRow("2.1") << QByteArray("VN 3") << 32 << true << 84;
    QTest::newRow("2.3 low-cost") << QByteArray("VN 6") << 32 << true << 84;
    QTest::newRow("2.4") << QByteArray("VN 7") << 128 << true << 262;
    QTest::newRow("VNQ 1.4") << QByteArray("VNQ 5") << 128 << false << 260;
}

void TestVn24Decoders::extendedFunctions()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, areas);
    QFETCH(bool, responseTime);
    QFETCH(int, length);
    GenerationRig rig(pair.constData(), 5);
    rig.area(4)->setScanSkipCount(9);
    const QByteArray data = extendedFunctionReply(areas, "01", length);
    rig->parseNanoSegLaserOff(data);

    QCOMPARE(rig->readData(), data);
    QVERIFY(rig.settings.nanoSegDisplaySetting()->enabled());
    QVERIFY(rig.settings.laserOffModeSetting()->enabled());
    QCOMPARE(rig.settings.laserOffModeSetting()->areaNumber(), 5);
    // Rows 1 to 4 exist; the counts of the other areas are dropped.
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(rig.area(row)->scanSkipCount(), row);
    QCOMPARE(rig.recorder->count("nanoSegDisplayReady"), 1);
    QCOMPARE(rig.recorder->count("laserOffModeReady"), 1);
    QCOMPARE(rig.recorder->count("referenceResponseTimeReady"), responseTime ? 1 : 0);
    QCOMPARE(rig.settings.referenceMonitorSetting()->responseTime(),
             responseTime ? ReferenceMonitorSetting::ActiveResponseTime
                          : ReferenceMonitorSetting::OneSecond);
}

void TestVn24Decoders::firstGenerationIgnoresExtendedFunctions()
{
    GenerationRig rig("VN 1");
    rig->parseNanoSegLaserOff(extendedFunctionReply(32, "01", 84));
    QVERIFY(!rig.settings.laserOffModeSetting()->enabled());
    QVERIFY(rig.recorder->emitted().isEmpty());
}

void TestVn24Decoders::laserOffAreaAndResponseTime_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QByteArray>("responseTime");
    QTest::addColumn<int>("expectedArea");
    QTest::addColumn<int>("expectedTime");
    QTest::newRow("00") << QByteArray("07") << QByteArray("00") << 7 << 0;
    QTest::newRow("01") << QByteArray("7F") << QByteArray("01") << 127 << 1;
    QTest::newRow("FF") << QByteArray("00") << QByteArray("FF") << 0 << 1;
    QTest::newRow("unreadable") << QByteArray("G1") << QByteArray("G0") << 0 << 0;
}

void TestVn24Decoders::laserOffAreaAndResponseTime()
{
    QFETCH(QByteArray, area);
    QFETCH(QByteArray, responseTime);
    GenerationRig rig("VN 7", 2);
    QByteArray data = extendedFunctionReply(128, responseTime, 262);
    data.replace(2, 2, area);
    rig->parseNanoSegLaserOff(data);
    QTEST(rig.settings.laserOffModeSetting()->areaNumber(), "expectedArea");
    QTEST(int(rig.recorder->arguments("referenceResponseTimeReady")
                  .value(0)
                  .value<ReferenceMonitorSetting::ResponseTimeType>()),
          "expectedTime");
}

void TestVn24Decoders::interlock_data()
{
    QTest::addColumn<QByteArray>("fields"); // start, restart, delay, comm. error c and d
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("communicationError");
    QTest::addColumn<int>("commMode");
    QTest::newRow("01 02") << QByteArray("0102640101") << true << 0 << 2 << true << 1;
    // Delay code 65 is none of the table's: it reads as no index, which a load names.
    QTest::newRow("02 02") << QByteArray("0202650100") << true << 2 << -1 << true << 0;
    QTest::newRow("01 01") << QByteArray("010186"
                                         "0000")
                           << true << 1 << 3 << false << 0;
    // A communication-error restart flag without the watch is no watch (the read names it).
    QTest::newRow("01 00") << QByteArray("0100C80001") << true << 0 << 5 << false << 0;
    QTest::newRow("00 00") << QByteArray("0000220000") << false << 0 << 0 << false << 0;
    // Start field 00 is an interlock that is off; the restart field keeps its mode.
    QTest::newRow("00 01") << QByteArray("0001220000") << false << 1 << 0 << false << 0;
}

void TestVn24Decoders::interlock()
{
    QFETCH(QByteArray, fields);
    GenerationRig rig("VNQ 1");
    // The second interlock: 02 02 with delay 200 and a communication-error restart.
    const QByteArray data = fields.left(6) + "0202C8" + fields.mid(6) + "0101";
    rig->onInterlockReadCommandReady(data);
    const InterlockSetting *first = rig.settings.interlockSetting(0);
    QTEST(first->enabled(), "enabled");
    QTEST(int(first->startRestartMode()), "mode");
    QTEST(first->delay(), "delay");
    QTEST(first->communicationError(), "communicationError");
    QTEST(first->commErrRestartMode(), "commMode");
    const InterlockSetting *second = rig.settings.interlockSetting(1);
    QCOMPARE(int(second->startRestartMode()), 2);
    QCOMPARE(second->delay(), 5);
    QCOMPARE(second->commErrRestartMode(), 1);
    QCOMPARE(rig.recorder->count("interlockReady"), 1);
}

void TestVn24Decoders::areaSequenceBlocks()
{
    GenerationRig rig("VN 7");
    QSignalSpy blocks(
        rig.protocol.get(),
        qOverload<AreaSequenceSetting *, FromAreaType>(&SafetyProtocol::areaSequenceReady));
    QByteArray first = "01";
    for (int area = 0; area < 32; ++area) {
        QByteArray row(128, '0');
        if (area == 0)
            row[0] = '1'; // its own column only: no destination
        if (area == 1)
            row.fill('1'); // every other area
        if (area == 2)
            row[5] = row[7] = '1';
        first += row;
    }
    rig->onAreaSeq2ReadCommandReady(first, 0);
    QByteArray second = "00"; // only the first block says whether the check is on
    for (int area = 32; area < 64; ++area) {
        QByteArray row(128, '0');
        if (area == 40)
            row[0] = '1';
        second += row;
    }
    rig->onAreaSeq2ReadCommandReady(second, 32);

    const AreaSequenceSetting *sequence = rig.settings.areaSequenceSetting();
    QVERIFY(sequence->isEnabled());
    QCOMPARE(sequence->areaCount(), 128);
    const QVector<AreaSequenceDestination> destinations = sequence->destination();
    QCOMPARE(destinations.size(), 3);
    QCOMPARE(destinations.at(0).areaId(), 1);
    QCOMPARE(destinations.at(0).destination().size(), 127);
    QVERIFY(!destinations.at(0).destination().contains(1));
    QVERIFY(destinations.at(0).allAssigned());
    QCOMPARE(destinations.at(1).destination(), (QVector<int> { 5, 7 }));
    QVERIFY(!destinations.at(1).allAssigned());
    QCOMPARE(destinations.at(2).areaId(), 40);
    QCOMPARE(destinations.at(2).destination(), QVector<int> { 0 });
    QCOMPARE(blocks.count(), 2);
    QCOMPARE(blocks.at(1).at(1).toInt(), 32);
}

void TestVn24Decoders::configurationIdAndAuxiliaryOutputs()
{
    GenerationRig rig("VN 8");
    rig->onConfigurationIdReadCommandReady("1234ABCD0x00ABCD");
    QCOMPARE(rig.settings.generalSetting()->configurationID(), QString("0x1234ABCD"));
    QCOMPARE(rig.settings.generalSetting()->configurationIDNotFull(), QString("0x00ABCD"));
    rig->onAuxiliaryOutputReadCommandReady("0A1F");
    QCOMPARE(rig.settings.sensingSetting()->auxOutput1(), 10);
    QCOMPARE(rig.settings.sensingSetting()->auxOutput2(), 31);
    QCOMPARE(rig.recorder->emitted(),
             (QStringList { "configurationIdReady", "auxiliaryOutputReady" }));
}

void TestVn24Decoders::responseTimes_data()
{
    QTest::addColumn<bool>("dual");
    QTest::newRow("protection and warnings") << false;
    QTest::newRow("dual protection") << true;
}

void TestVn24Decoders::responseTimes()
{
    QFETCH(bool, dual);
    GenerationRig rig("VN 7", 7);
    for (int row = 1; row < 7; ++row) {
        rig.area(row)->setProtectionCount(dual ? 2 : 1);
        rig.area(row)->setWarningCount(dual ? 0 : 2);
    }
    rig->setDualProtection(dual);
    rig->setActiveAreaCount(4);
    // Off delays 3 + area % 8 (second region 4 + ...), on delays 10 + area % 8 (11 + ...),
    // all within the catalogue's ranges.
    const int base[] = { 3, 10, 4, 11 };
    QByteArray data;
    for (int list = 0; list < 4; ++list) {
        for (int area = 0; area < 128; ++area)
            data += hex(base[list] + area % 8, 2);
    }
    rig->onRespTimeReadCommandDone(data);

    for (int area = 0; area < 6; ++area) {
        const bool active = area < 4;
        const auto object = rig.area(area + 1);
        RegionObject *protection = regionOf(object, R::ProtectionRegionType, 0);
        QCOMPARE(protection->offDelay(), active ? 3 + area : 2);
        QCOMPARE(protection->onDelay(), active ? 10 + area : 9);
        // Warning regions of this model keep no delays of their own.
        RegionObject *second = regionOf(object, R::ProtectionRegionType, 1);
        QCOMPARE(second != nullptr, dual);
        if (dual) {
            QCOMPARE(second->offDelay(), active ? 4 + area : 2);
            QCOMPARE(second->onDelay(), active ? 11 + area : 9);
        }
    }
    QCOMPARE(rig.recorder->count("responseTimeReady"), 1);
}

// Switched off, the input keeps the header and the speed blocks its replies carry; a header
// of the flag alone leaves the model's defaults.
void TestVn24Decoders::encoderDisabledKeepsItsFields()
{
    GenerationRig rig("VN 7");
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    rig->onExtendedEncoder1ReadCommandReady("00" + encoderHeader().mid(2), 0);
    QVERIFY(!encoder->enabled());
    QCOMPARE(encoder->encoderPulse(1), 200);
    QCOMPARE(encoder->errorTolerance(), 5);
    QCOMPARE(encoder->patterns().size(), 8);
    rig->onExtendedEncoder1ReadCommandReady(speedBlock({ { { 3, 100 } } }), 32);
    QCOMPARE(encoder->patterns().at(0).speeds(), rows({ { 100, 2000, 3 } }));
    QCOMPARE(rig.recorder->count("extendedEncoderInputReady"), 2);

    rig->onExtendedEncoder1ReadCommandReady("00", 0);
    EncoderInputSetting fresh(SensorTypeInformation::VN);
    fresh.setModel(SensorTypeInformation::VN);
    fresh.init();
    QCOMPARE(encoder->errorTolerance(), fresh.errorTolerance());
    QCOMPARE(encoder->patterns(), fresh.patterns());
}

void TestVn24Decoders::encoderBlocks()
{
    GenerationRig rig("VN 7");
    rig->onExtendedEncoder1ReadCommandReady(encoderHeader(), 0);
    const EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    QVERIFY(encoder->enabled());
    QVERIFY(!encoder->inputEEnabled());
    QCOMPARE(encoder->patternCount(), 4);
    QCOMPARE(encoder->encoderPulse(1), 200);
    QCOMPARE(encoder->errorTolerance(), 5);
    QCOMPARE(encoder->patterns().size(), 8);
    QCOMPARE(encoder->patterns().at(1).independ2_FromSpeed_2Input(), 16L);

    // Pattern 0 by speed; pattern 1 static in area 4, with speeds in other areas as well;
    // pattern 2 with one speed in two areas.
    rig->onExtendedEncoder1ReadCommandReady(speedBlock({ { { 5, 300 }, { 2, 100 }, { 9, 200 } },
                                                         { { 7, 100 }, { 4, 0x8000 }, { 9, 50 } },
                                                         { { 3, 100 }, { 1, 100 } } }),
                                            32);
    rig->onExtendedEncoder1ReadCommandReady(
        speedBlock({ { { 5, 250 }, { 2, 150 }, { 9, 350 } }, { { 4, 200 }, { 7, 300 } } }), 33);

    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // Each band takes the upper speed of its own area.
    QCOMPARE(patterns.at(0).speeds(), rows({ { 100, 150, 2 }, { 200, 350, 9 }, { 300, 250, 5 } }));
    // The header's static area names the pattern's area, and its cells alone give the limits.
    QCOMPARE(patterns.at(1).staticArea(), 4);
    QCOMPARE(patterns.at(1).independ1_or_Static12_FromSpeed_2Input(), -32768L);
    QCOMPARE(patterns.at(1).independ1_or_Static12_ToSpeed_2Input(), 200L);
    // Equal speeds: each row keeps its own area, in area order; a band the upper speeds give
    // no value holds none (7FFF), as the sensor holds it.
    QCOMPARE(patterns.at(2).speeds(), rows({ { 100, 0x7FFF, 1 }, { 100, 0x7FFF, 3 } }));
    QCOMPARE(rig.recorder->arguments("extendedEncoderInputReady", 2).value(1).toInt(), 33);
}

VAROLAN_TEST(TestVn24Decoders)
#include "tst_vn24decoders.moc"
