/*
 * Feeds hand-written replies to the protocol class of one sensor generation at a time and checks
 * what they leave behind: the settings, the rows of the area table and the signals the recorder
 * counted. A typical case builds a rig, plants an old value that must not survive, calls one
 * decoder and reads the settings back. Where generations read the same digits differently, the
 * case is table-driven and the sensor pair is one of its columns. The reboot case needs no rig; it
 * makes bare protocol objects and looks at their send queues.
 */
#include "generationrig.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "protocol/commands/regiondataargs.h"
#include "settings/sensingsetting.h"

#include <QtTest>

namespace {
// Builds one fixed 128-byte text field: "Dock" gets 124 fill bytes of 0x08 behind it, or in front
// with fillFirst. Content must not exceed 128 bytes, or the fields after it in a reply would
// shift.
QByteArray text(const QByteArray &content, bool fillFirst = false)
{
    const QByteArray fill(128 - content.size(), 0x08);
    return fillFirst ? fill + content : content + fill;
}
} // namespace

// The setting decoders the VNQ generations replace: sensing, project information, reference
// monitoring, master/slave and address; and the reboot request.
class TestVnqDecoders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs each _data slot with its test by name and runs the test once per row, so the
    // two must be renamed together.
    void masterSlave_data();
    void masterSlave();
    void sensing_data();
    void sensing();
    void projectInformation();
    void commentsOfLaterBlocks();
    void referenceMonitoring();
    void address_data();
    void address();
    void reboot();
    void sensorInformation();
    void sensorInformationOfTheVnClasses();
    void zonesAtFullResolution();
};

// The body is five pairs of digits: enabled, device, slave count, slave outputs used, and a last
// pair of two flags, VN compatible mode then sending the slave OSSD. How much of that last pair
// counts depends on the generation: VNQ 1 takes neither flag, VNQ 2 only the first, VNQ 3 and VNQ
// 5 both.
void TestVnqDecoders::masterSlave_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("slaves");
    QTest::addColumn<bool>("outputsUsed");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("sendOssd");
    // Disabled: the fields are kept, a write gives them back.
    QTest::newRow("1.0 off") << QByteArray("VNQ 1") << QByteArray("0002030111") << false << 2 << 3
                             << true << false << false;
    QTest::newRow("1.2 off") << QByteArray("VNQ 3") << QByteArray("0002030011") << false << 2 << 3
                             << false << true << true;
    QTest::newRow("1.0 on") << QByteArray("VNQ 1") << QByteArray("0102030111") << true << 2 << 3
                            << true << false << false;
    QTest::newRow("1.1") << QByteArray("VNQ 2") << QByteArray("0102030110") << true << 2 << 3
                         << true << true << false;
    // The last pair is 11, yet sendOssd is expected false: this generation does not use the second
    // digit. The same pair on VNQ 3 above sets both flags.
    QTest::newRow("1.1 reserved") << QByteArray("VNQ 2") << QByteArray("0102030011") << true << 2
                                  << 3 << false << true << false;
    QTest::newRow("1.2 on") << QByteArray("VNQ 3") << QByteArray("0102030110") << true << 2 << 3
                            << true << true << false;
    QTest::newRow("1.4 on") << QByteArray("VNQ 5") << QByteArray("0101010001") << true << 1 << 1
                            << false << false << true;
}

void TestVnqDecoders::masterSlave()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, body);
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(bool, compatible);
    GenerationRig rig(pair.constData(), 3);
    // Planted so that the rows expecting false prove that the decoder clears the flag, even on
    // generations whose reply does not carry it.
    rig.settings.masterSlaveSetting()->setSendSlaveOssd(true);
    rig->onMasSlaReadCommandReady(body);
    const MasterSlaveSetting *setting = rig.settings.masterSlaveSetting();
    QCOMPARE(setting->enabled(), enabled);
    QCOMPARE(setting->currentDevice(), device);
    QTEST(setting->slaveCount(), "slaves");
    QTEST(setting->slaveOutputsUsed(), "outputsUsed");
    QCOMPARE(setting->vnCompatibleModeEnabled(), compatible);
    QTEST(setting->sendSlaveOssd(), "sendOssd");
    // The area model learns what the function says.
    QCOMPARE(rig.table.getMasterSlaveEnabled(), enabled);
    QCOMPARE(rig.table.getMasterSlave_VNCompatibleModeEnabled(), compatible);
    QCOMPARE(rig.recorder->count("masterSlaveReady"), 1);
}

// The first two rows share one body and differ only in the generation, which pins the input mode:
// VNQ 1 reports 0 for the same digits that VNQ 2 reads as 1. The third row is the case with one
// protection and two warning regions per area.
void TestVnqDecoders::sensing_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("inputMode");
    QTest::newRow("1.0 dual") << QByteArray("VNQ 1") << QByteArray("11030401") << true << 0;
    QTest::newRow("1.1 dual") << QByteArray("VNQ 2") << QByteArray("11030401") << true << 1;
    QTest::newRow("1.3 warnings") << QByteArray("VNQ 4") << QByteArray("01030400") << false << 0;
}

void TestVnqDecoders::sensing()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, body);
    QFETCH(bool, dual);
    // Nine rows to start with, more than the reply's three areas need, so that the row count of 4
    // checked below can only come from a rebuild.
    GenerationRig rig(pair.constData(), 9);
    rig.settings.sensingSetting()->setAuxOutput1(5);
    rig->onSensingReadCommandReady(body);

    const SensingSetting *sensing = rig.settings.sensingSetting();
    QTEST(int(sensing->inputModeType()), "inputMode");
    QCOMPARE(sensing->contamiWarning(), 1);
    QCOMPARE(sensing->activeAreas(), 3);
    QCOMPARE(sensing->areaInputDelay(), 1); // code 4: 120 ms
    QCOMPARE(sensing->minimumDetectionWidth(), 2);
    QCOMPARE(sensing->auxOutput1(), 0); // the setting starts afresh
    QCOMPARE(rig->activeAreaCount(), 3);
    // The table is rebuilt with the reference row and the three areas.
    QCOMPARE(rig.table.rowCount(), 4);
    // Row 0 is the reference row, so areas start at row 1. Each area has two regions beside the
    // first protection or one more protection: 2 + 0 when dual, 1 + 2 otherwise.
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(rig.area(row)->protectionCount(), dual ? 2 : 1);
        QCOMPARE(rig.area(row)->warningCount(), dual ? 0 : 2);
        QCOMPARE(rig.area(row)->isDualProtectionEnabled(), dual);
    }
    const AuxiliarySetting *auxiliary = rig.settings.auxiliarySetting();
    QCOMPARE(auxiliary->dualProtectionEnabled(), dual);
    QCOMPARE(auxiliary->warning1Enabled(), !dual);
    QCOMPARE(auxiliary->warning2Enabled(), !dual);
    QCOMPARE(rig->isDualProtection(), dual);
    // Compares the whole list, so the order of the two signals matters and any further signal
    // fails the test.
    QCOMPARE(rig.recorder->emitted(),
             (QStringList { "sensingSettingReady", "auxiliarySettingReady" }));
}

void TestVnqDecoders::projectInformation()
{
    GenerationRig rig("VNQ 3", 5);
    rig->setActiveAreaCount(3);
    rig.settings.generalSetting()->setConfigurationID("0x12345678");
    // Block 0 starts with three text fields, product, date and user name, before the 32 area
    // comments, 35 fields of 128 bytes in all. The user name is the one filled from the front, and
    // its first byte is above 7F to show that the text is read as Latin-1.
    QByteArray data = text("Dock") + text("2024/05/06") + text("\xC4rger", true);
    for (int area = 1; area <= 32; ++area)
        data += text("Area " + QByteArray::number(area));
    rig->onProjInfoReadCommandReady(data, 0);

    const GeneralSetting *general = rig.settings.generalSetting();
    QCOMPARE(general->productID(), QString("Dock"));
    QCOMPARE(general->date(), QString("2024/05/06"));
    QCOMPARE(general->userName(), QString::fromLatin1("\xC4rger"));
    QVERIFY(general->configurationID() != "0x12345678"); // the setting starts afresh
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(rig.area(row)->comment(), QString("Area %1").arg(row));
    // Row 4 exists in the five-row table and the reply has a text for it, so only the active area
    // count of 3 keeps it empty.
    QCOMPARE(rig.area(4)->comment(), QString()); // beyond the active areas
    QCOMPARE(rig.recorder->count("generalSettingReady"), 1);
}

// A block with a start area above 0 holds comments alone: its first 128 bytes belong to area 33,
// not to a product name. The general setting must therefore stay untouched and unannounced.
void TestVnqDecoders::commentsOfLaterBlocks()
{
    GenerationRig rig("VNQ 5", 70);
    rig->setActiveAreaCount(40);
    rig.settings.generalSetting()->setProductID("kept");
    QByteArray data;
    for (int area = 33; area <= 64; ++area)
        data += text("Zone " + QByteArray::number(area));
    rig->onProjInfoReadCommandReady(data, 32);

    QCOMPARE(rig.settings.generalSetting()->productID(), QString("kept"));
    QCOMPARE(rig.area(33)->comment(), QString("Zone 33"));
    // Area 40 is the last active one; 41 and 64 have rows and texts too but stay empty.
    QCOMPARE(rig.area(40)->comment(), QString("Zone 40"));
    QCOMPARE(rig.area(41)->comment(), QString());
    QCOMPARE(rig.area(64)->comment(), QString());
    QCOMPARE(rig.recorder->count("generalSettingReady"), 0);
}

// Three replies go to the same rig, and the setting pointer is held across them, so the decoder
// has to update the object in place. The tolerance is four hex digits: 0064 is 100 and 0123 is
// 291.
void TestVnqDecoders::referenceMonitoring()
{
    GenerationRig rig("VNQ 1");
    rig->onRefMoniReadCommandReady("01006401");
    const ReferenceMonitorSetting *reference = rig.settings.referenceMonitorSetting();
    QVERIFY(reference->enabled());
    QCOMPARE(reference->tolerance(), 100);
    QCOMPARE(reference->responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
    QVERIFY(rig->isReferenceMonitorEnabled());

    // Off, it keeps the tolerance and response time its reply carries.
    rig->onRefMoniReadCommandReady("00012301");
    QVERIFY(!reference->enabled());
    QCOMPARE(reference->tolerance(), 0x123);
    QCOMPARE(reference->responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
    QVERIFY(!rig->isReferenceMonitorEnabled());

    // A reply of the flag alone puts the defaults back, so the 0x123 and the active response time
    // of the reply before must be gone.
    rig->onRefMoniReadCommandReady("00");
    QCOMPARE(reference->tolerance(), int(ReferenceMonitorSetting::INITIAL_REF_MONI_TOLERANCE));
    QCOMPARE(reference->responseTime(), ReferenceMonitorSetting::OneSecond);
    QCOMPARE(rig.recorder->count("referenceMonitorReady"), 3);
}

void TestVnqDecoders::address_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("retransmission");
    QTest::newRow("1.0 keeps the default")
        << QByteArray("VNQ 1") << int(IPAddressSetting::DefaultTcpReTransmissionTime);
    QTest::newRow("1.1") << QByteArray("VNQ 2") << 20;
    QTest::newRow("1.4") << QByteArray("VNQ 5") << 20;
}

void TestVnqDecoders::address()
{
    QFETCH(QByteArray, pair);
    GenerationRig rig(pair.constData());
    // Differs from the 20 that the reply carries, so a decoder that skips the field on the later
    // generations is noticed.
    rig.settings.ipAddressSetting()->setTCPReTransmissonTime(50);
    // Each address is twelve decimal digits, three per octet with leading zeros: 192168000010 is
    // 192.168.0.10. The closing 14 is hexadecimal, 20, and VNQ 1 is expected to hold the class
    // default instead.
    rig->onAddressReadCommandReady("192168000010255255255000192168000001"
                                   "14");
    const IPAddressSetting *address = rig.settings.ipAddressSetting();
    QCOMPARE(address->ipAddress(), QString("192.168.0.10"));
    QCOMPARE(address->subnetMask(), QString("255.255.255.0"));
    QCOMPARE(address->defaultGateway(), QString("192.168.0.1"));
    QTEST(address->tcpReTransmissionTime(), "retransmission");
    QCOMPARE(rig.recorder->count("addressReady"), 1);
}

void TestVnqDecoders::reboot()
{
    // With NM00 already waiting, the request joins the queue behind it and the call returns true.
    const auto vnq = GenerationProtocols::make(sensorPair("VNQ 4"));
    vnq->appendCommand("NM00");
    QVERIFY(vnq->sendRebootCommand());
    QCOMPARE(vnq->sendQueue(), (QByteArrayList { "NM00", "SB00" }));
    // Without a link the request waits and the send fails.
    const auto idle = GenerationProtocols::make(sensorPair("VNQ 1"));
    QVERIFY(!idle->sendRebootCommand());
    QCOMPARE(idle->sendQueue(), QByteArrayList { "SB00" });

    // False has two outcomes: on the idle VNQ above SB00 stays queued, while a VN class queues
    // nothing at all.
    const auto vn = GenerationProtocols::make(sensorPair("VN 7"));
    QVERIFY(!vn->sendRebootCommand());
    QVERIFY(vn->sendQueue().isEmpty());
}

void TestVnqDecoders::sensorInformation()
{
    GenerationRig rig("VNQ 3");
    // The pieces are written in field order and must add up to 91 characters. Single digits, such
    // as the four of "1203", are fields of their own; the two- and four-digit groups are
    // hexadecimal.
    const QByteArray data = QByteArray("1") + "7F" + "1" + "BF" + "1" + "0" + "10" + "0021" + "0801"
        + "0C00" + "1203" + "5" + "000A000B000C000D" + "FFFF00018000007F" + "FFF6" + "0014"
        + "0102030405060708" + "12345678";
    QCOMPARE(data.size(), 91);
    QSignalSpy ready(rig.protocol.get(), &SafetyProtocol_t05::sensorInformationDataReady);
    rig->fetchSensorInformationReadData(data);
    QCOMPARE(ready.count(), 1);
    const auto info = ready.first().first().value<SensorInformationData>();

    const QList<int> expected = { 1, 127, 1, 191, 1, 0, 1, 0 };
    for (int field = 1; field <= expected.size(); ++field)
        QCOMPARE(info.field(field), expected.at(field - 1));
    // "0021": OSSD1 and RES_REQ2 only.
    for (int output = 0; output < 6; ++output)
        QCOMPARE(info.outputState(output), output == 0 || output == 5);
    // "0801": RESET1 (bit 11) and IN_E(Inv) (bit 0); stability "0C00": RESET1 and RESET2.
    for (int input = 0; input < 12; ++input) {
        // Input n is bit 11 - n, the highest bit first. "0801" reads the same in both directions,
        // but stability "0C00" has bits 11 and 10 set and must give inputs 0 and 1.
        QCOMPARE(info.inputState(input), input == 0 || input == 11);
        QCOMPARE(info.field(27 + input), input < 2 ? 1 : 0);
    }
    // The speeds and counts from the tenth value on are signed 16-bit numbers: FFFF is -1, 8000 is
    // -32768 and FFF6 is -10.
    const QList<int> encoders = { 1, 2, 0, 3, 5, 10, 11, 12, 13, -1, 1, -32768, 127, -10, 20 };
    for (int i = 0; i < encoders.size(); ++i)
        QCOMPARE(info.field(39 + i), encoders.at(i));
    for (int channel = 0; channel < 8; ++channel)
        QCOMPARE(info.contaminationLevel(channel), channel + 1);
    QCOMPARE(info.field(62), 0x12345678);

    // An area above 128 leaves the field as it was.
    QByteArray beyond = data;
    // 81 is 129, one above the limit. Field 2 then keeps the 0 of a fresh record, and decoding
    // goes on: field 4 still reads BF as 191.
    beyond.replace(1, 2, "81");
    QCOMPARE(rig->defaultSensorInformation(beyond).field(2), 0);
    QCOMPARE(rig->defaultSensorInformation(beyond).field(4), 191);
}

void TestVnqDecoders::sensorInformationOfTheVnClasses()
{
    GenerationRig rig("VN 7");
    // The reply has the full 91 characters, so it is the class and not the length that yields the
    // empty record.
    QCOMPARE(rig->defaultSensorInformation(QByteArray(91, '1')), SensorInformationData());
}

void TestVnqDecoders::zonesAtFullResolution()
{
    GenerationRig rig("VNQ 2", 3);
    rig.area(2)->setProtectionCount(1);
    rig.area(2)->setWarningCount(2);
    // Starts the area at half the resolution, so that the 1440 steps and factor 1 below show that
    // the zone data raised it.
    rig.area(2)->setTotalSteps(720);
    RegionDataArgs record;
    // Counts from 0, so the record belongs to row 2; warningIndex 1 likewise means the second of
    // the two warning regions set up above.
    record.areaNumber = 1;
    record.warningIndex = 1;
    record.resolutionType = 1; // said by the reply, not used
    record.onDelay = 12;
    record.offDelay = 5;
    record.headerFlag = true;
    record.headerValue = 3;
    // Four digits per point, 3 + 1078 = 1081 points. The top bit marks a vertex and the rest is
    // the range: 8BB8 is a vertex at 0BB8, 3000. The third point, 8000, has the mark but range 0,
    // and is expected not to count as a vertex.
    record.data = "8BB80BB88000" + QByteArray(4 * 1078, '0');
    record.rawData = "raw";
    rig->fetchRegionData(RegionType::WarningRegionType, record);

    const QSharedPointer<AreaObject> area = rig.area(2);
    QVERIFY(area->isEnabled());
    QCOMPARE(area->totalSteps(), 1440.0);
    QCOMPARE(area->stepsFactor(), 1);
    QCOMPARE(rig->readData(), QByteArray("raw"));
    auto *warning = qobject_cast<RegionObject *>(area->region(RegionType::WarningRegionType, 1));
    QCOMPARE(warning->pointCount(), 1081);
    QCOMPARE(warning->pointAt(0).range, 3000);
    QVERIFY(warning->pointAt(0).isVertex);
    QCOMPARE(warning->pointAt(1).range, 3000);
    QVERIFY(!warning->pointAt(1).isVertex);
    QVERIFY(!warning->pointAt(2).isVertex);
    QVERIFY(warning->isRainFilterEnable());
    QCOMPARE(warning->minDetectionWidth(), 3);

    // An area the table does not have is left alone.
    record.areaNumber = 5;
    // Area number 5 would be row 6 of a three-row table; the call must neither add rows nor fail.
    rig->fetchRegionData(RegionType::WarningRegionType, record);
    QCOMPARE(rig.table.rowCount(), 3);
}

VAROLAN_TEST(TestVnqDecoders)
#include "tst_vnqdecoders.moc"
