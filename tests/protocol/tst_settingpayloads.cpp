/*
 * Compares the payload texts that SafetyCommandGenerator_t05_v01 writes for the setting groups
 * with literals, character by character. A test changes a few values in a fresh
 * SafetySensorSettings, some also fill the area list, and write() hands both to the builder and
 * returns the text. Fields are fixed in width and place, so much of the checking concerns what
 * keeps the layout when data is absent: empty records, blank texts, filler speeds, or no payload
 * at all.
 */
#include "buildertesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "protocol/commands/safetycommandgenerator_t05_v01.h"

#include <QtTest>

using namespace BuilderTesting;
using SafetyData::SafetySensorSettings;

// The setting groups of the first VN generation, the layouts every later one builds on.
class TestSettingPayloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before every test function, so no test sees the settings or areas left
    // by another.
    void init();
    void sensingInBothForms();
    void unknownIndexesSendCodeOfIndexZero();
    void missingEntriesSendEmptyRecords();
    void recordsOfEnabledEntries();
    void mutingRecordsFollowAuxiliaryOutputs();
    void addressFields();
    void invalidAddressGivesNoPayload();
    void areaSequenceMatrix();
    void projectTextsAreSensorTexts();
    void responseTimesOfActiveAreas();
    void encoderTablesByArea();
    void missingPartGivesNoPayload();

private:
    QByteArray write(SafetyCommandGenerator::SensorParamType group, bool reply = false);

    SafetyCommandGenerator_t05_v01 m_builder;
    QScopedPointer<SafetySensorSettings> m_settings;
    SafetyCommandGenerator::AreaList m_areas;
};

void TestSettingPayloads::init()
{
    m_settings.reset(new SafetySensorSettings(nullptr, SensorTypeInformation::VN));
    m_areas.clear();
}

QByteArray TestSettingPayloads::write(SafetyCommandGenerator::SensorParamType group, bool reply)
{
    return m_builder.writeCommand(group, m_settings.data(), m_areas, reply);
}

// The write form is SW, group and data; here 02, 01, 01, 00 are the width, the active areas, the
// code for delay index 0 and the dual protection flag. The reply form has SR and puts 00 between
// group and data, 14 characters against 12; a read request is the bare SR00.
void TestSettingPayloads::sensingInBothForms()
{
    SensingSetting *sensing = m_settings->sensingSetting();
    sensing->setMinimumDetectionWidth(2);
    sensing->setActiveAreas(1);
    sensing->setAreaInputDelay(0);
    m_settings->auxiliarySetting()->setDualProtectionEnabled(false);
    QCOMPARE(write(SafetyCommandGenerator::Sensing), QByteArray("SW0002010100"));
    QCOMPARE(write(SafetyCommandGenerator::Sensing, true), QByteArray("SR000002010100"));
    QCOMPARE(m_builder.readCommand(SafetyCommandGenerator::Sensing), QByteArray("SR00"));
}

// Delay index 7 has no code of its own, so the field at offset 4 carries the 01 that index 0 gives
// in the test above and keeps its two characters.
void TestSettingPayloads::unknownIndexesSendCodeOfIndexZero()
{
    m_settings->sensingSetting()->setAreaInputDelay(7);
    QCOMPARE(dataOf(write(SafetyCommandGenerator::Sensing)).mid(4, 2), QByteArray("01"));
}

// Both groups hold two records in fixed places, so an emptied list still sends two: 00030A twice
// for EDM, 000022 twice for interlock. Leaving them out would shorten the payload.
void TestSettingPayloads::missingEntriesSendEmptyRecords()
{
    m_settings->setEdmSettings({});
    m_settings->setInterlockSettings({});
    QCOMPARE(write(SafetyCommandGenerator::EDM), QByteArray("SW0300030A00030A"));
    QCOMPARE(write(SafetyCommandGenerator::Interlock), QByteArray("SW04000022000022"));
    // Muting off: two empty records whatever the entries hold.
    m_settings->mutingSetting(0)->setEnabled(true);
    QCOMPARE(write(SafetyCommandGenerator::Muting),
             QByteArray("SW06") + "0000002207D007D0" + "0000002207D007D0");
}

// An entry left at its defaults is not the same as a missing one: EDM entry 0 sends 000A0A here,
// against 00030A for an emptied list. Entry 1 sends 01 for enabled, then its two delay codes.
void TestSettingPayloads::recordsOfEnabledEntries()
{
    EDMSetting *edm = m_settings->edmSetting(1);
    edm->setEnabled(true);
    edm->setOnDelay(2);
    edm->setOffDelay(1);
    QCOMPARE(dataOf(write(SafetyCommandGenerator::EDM)),
             QByteArray("000A0A"
                        "010A0B"));

    InterlockSetting *first = m_settings->interlockSetting(0);
    first->setEnabled(true);
    first->setStartRestartMode(InterlockSetting::StartManualRestartManual);
    first->setDelay(3);
    InterlockSetting *second = m_settings->interlockSetting(1);
    second->setEnabled(true);
    second->setStartRestartMode(InterlockSetting::StartManualRestartAuto);
    second->setDelay(9); // not in the table: code of index 0
    // The middle field is 01 for manual restart and 00 for automatic restart. Delay index 3 gives
    // 86, while index 9 gives 22.
    QCOMPARE(dataOf(write(SafetyCommandGenerator::Interlock)),
             QByteArray("010186"
                        "010022"));

    ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting();
    reference->setEnabled(true);
    reference->setTolerance(300);
    QCOMPARE(write(SafetyCommandGenerator::ReferenceMonitor), QByteArray("SW0501012C"));

    MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(2);
    masterSlave->setSlaveCount(3);
    masterSlave->setSlaveOutputsUsed(false);
    QCOMPARE(write(SafetyCommandGenerator::MasterSlave), QByteArray("SW0701020300"));
}

// A record is 16 characters: flag and sequence of two each, then three fields of four. Time
// difference index 1 gives 0064, muting period index 2 gives 5DC0 and override period index 1
// gives 2EE0. An enabled entry keeps flag 00 until muting is switched on in the auxiliary
// settings.
void TestSettingPayloads::mutingRecordsFollowAuxiliaryOutputs()
{
    for (int i = 0; i < 2; ++i) {
        MutingSetting *muting = m_settings->mutingSetting(i);
        muting->setEnabled(true);
        muting->setInputSequence(i + 1);
        muting->setInputTimeDifference(1);
        muting->setMaximumMutingPeriod(2);
        muting->setMaximumOverridePeriod(1);
    }
    // With muting off both records are written off with the fields they hold; with it on and
    // no dual protection the second record, which serves no zone, keeps its flag.
    AuxiliarySetting *auxiliary = m_settings->auxiliarySetting();
    QCOMPARE(dataOf(write(SafetyCommandGenerator::Muting)),
             QByteArray("000100645DC02EE0"
                        "000200645DC02EE0"));
    auxiliary->setMutingEnabled(true);
    QCOMPARE(dataOf(write(SafetyCommandGenerator::Muting)),
             QByteArray("010100645DC02EE0"
                        "010200645DC02EE0"));
    auxiliary->setDualProtectionEnabled(true);
    QCOMPARE(dataOf(write(SafetyCommandGenerator::Muting)),
             QByteArray("010100645DC02EE0"
                        "010200645DC02EE0"));
}

void TestSettingPayloads::addressFields()
{
    IPAddressSetting *address = m_settings->ipAddressSetting();
    address->setIpAddress(QStringLiteral("192.168.0.10"));
    address->setSubnetMask(QStringLiteral("255.255.255.0"));
    address->setDefaultGateway(QStringLiteral("10.0.0.1"));
    QCOMPARE(write(SafetyCommandGenerator::IPAddress),
             QByteArray("SW09"
                        "192168000010"
                        "255255255000"
                        "010000000001"));
}

void TestSettingPayloads::invalidAddressGivesNoPayload()
{
    // A field of another width would shift every later field: such a group is not written.
    IPAddressSetting *address = m_settings->ipAddressSetting();
    address->setIpAddress(QStringLiteral("192.168.0.10"));
    address->setSubnetMask(QStringLiteral("255.255.255.0"));
    // The bad gateways have an octet of four digits, three octets, five octets and an octet above
    // 255. Address and mask are good, so only the gateway can be the reason for the empty payload.
    for (const QString &gateway : { QStringLiteral("1000.0.0.1"), QStringLiteral("10.0.1"),
                                    QStringLiteral("10.0.0.1.5"), QStringLiteral("10.0.0.256") }) {
        address->setDefaultGateway(gateway);
        QVERIFY2(write(SafetyCommandGenerator::IPAddress).isEmpty(), qPrintable(gateway));
    }
}

// The data is a flag of two characters and 32 rows of 32 cells, two characters a cell: 2 + 32 * 64
// = 2050. Row 7 therefore starts at 2 + 7 * 64 = 450. An area without destinations still marks its
// own cell, which gives the diagonal of identityRow().
void TestSettingPayloads::areaSequenceMatrix()
{
    auto row = [](const QByteArray &data, int i) { return data.mid(2 + i * 64, 64); };
    auto identityRow = [](int i) {
        QByteArray flags;
        for (int j = 0; j < 32; ++j)
            flags += j == i ? "01" : "00";
        return flags;
    };
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    // Destinations 3 and 31 add marks at offsets 6 and 62 of the row of area 7, beside its own at
    // 14. The entry is first in the list, so row 0 staying unchanged shows that the area number
    // picks the row.
    sequence->setDestination({ AreaSequenceDestination(nullptr, 7, { 3, 31 }) });
    // The record extends the row of the area it names, wherever it stands in the list (a read
    // lists only the areas that have destinations); the rows are the same whether the check is
    // on or off, only the first field says which.
    QByteArray expected = identityRow(7);
    expected.replace(3 * 2, 2, "01");
    expected.replace(31 * 2, 2, "01");
    for (const bool enabled : { false, true }) {
        sequence->setEnabled(enabled);
        const QByteArray data = dataOf(write(SafetyCommandGenerator::AreaSequence));
        QCOMPARE(data.size(), 2050);
        QCOMPARE(data.left(2), QByteArray(enabled ? "01" : "00"));
        QCOMPARE(row(data, 7), expected);
        QCOMPARE(row(data, 0), identityRow(0));
    }
}

// Three project texts come first, then one for each of 32 areas: 35 texts of 128 characters,
// right-aligned with spaces. Area n is text n + 2, so Gate of area 1 is text 3. Longer texts are
// cut to 128.
void TestSettingPayloads::projectTextsAreSensorTexts()
{
    GeneralSetting *general = m_settings->generalSetting();
    // The characters 02 and 03 mark the start and end of a frame, so they are dropped from the
    // text: 10 characters remain, behind 118 spaces.
    general->setProductID(QStringLiteral("Zelle \x03Nord\x02"));
    general->setDate(QString::fromUtf8("caf\xc3\xa9"));
    general->setUserName(QString(130, QLatin1Char('u')));
    m_settings->sensingSetting()->setActiveAreas(3);
    // Area 2 is absent; area 4 lies beyond the active areas.
    m_areas = { makeArea(0, {}),
                makeArea(1, {}, QStringLiteral("Gate")),
                {},
                makeArea(3, {}, QStringLiteral("Dock")),
                makeArea(4, {}, QStringLiteral("Hall")) };
    const QByteArray data = dataOf(write(SafetyCommandGenerator::ProjectInfo));
    QCOMPARE(data.size(), 35 * 128);
    auto text = [&data](int i) { return data.mid(i * 128, 128); };
    QCOMPARE(text(0), QByteArray(118, ' ') + "Zelle Nord");
    QCOMPARE(text(1), QByteArray(124, ' ') + "caf\xe9");
    QCOMPARE(text(2), QByteArray(128, 'u'));
    QCOMPARE(text(3), QByteArray(124, ' ') + "Gate");
    QCOMPARE(text(4), QByteArray(128, ' '));
    QCOMPARE(text(5), QByteArray(124, ' ') + "Dock");
    QCOMPARE(text(6), QByteArray(128, ' '));
}

// Four blocks of 32 two-character times, one per area, make 256 characters after the head: blocks
// 0 and 1 for the first protection zone, 2 and 3 for the second. An area with nothing to report
// sends 02 in the even blocks and 09 in the odd ones.
void TestSettingPayloads::responseTimesOfActiveAreas()
{
    m_areas = userAreas(3);
    m_areas[2].clear(); // absent area 2
    // Area 3 holds a second protection zone, which counts only with dual protection.
    m_areas[3]->append(makeZone(RegionType::ProtectionRegionType, 1, emptySteps(), 20000, 20, 21));
    m_settings->sensingSetting()->setActiveAreas(3);
    auto block = [this](int b) {
        return dataOf(write(SafetyCommandGenerator::ResponseTime)).mid(b * 64, 64);
    };
    const QByteArray request = write(SafetyCommandGenerator::ResponseTime);
    QCOMPARE(request.left(4), QByteArray("OW00"));
    QCOMPARE(request.size(), 4 + 256);
    QCOMPARE(write(SafetyCommandGenerator::ResponseTime, true).left(6), QByteArray("OR0000"));
    QCOMPARE(block(0),
             "02"
             "02"
             "04" + QByteArray(29 * 2, '0').replace("00", "02"));
    QCOMPARE(block(1),
             "01"
             "09"
             "03" + QByteArray(29 * 2, '0').replace("00", "09"));
    QCOMPARE(block(2).left(6), QByteArray("020202"));
    // The 21 and 20 given to makeZone() now appear in hex, as 15 in block 2 and 14 in block 3.
    // block() writes the payload anew on each call, so it picks up the change.
    m_settings->auxiliarySetting()->setDualProtectionEnabled(true);
    QCOMPARE(block(2).left(6), QByteArray("020215"));
    QCOMPARE(block(3).left(6), QByteArray("090914"));
}

// The data is a head of 36 characters and two tables, lower and upper speeds, of 4 patterns by 32
// areas by 4 characters: 36 + 2 * 512 = 1060. Speeds are 16-bit two's complement, so -2000 is F830
// and -100 is FF9C; a cell without a speed holds 7FFF.
void TestSettingPayloads::encoderTablesByArea()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoderPulse(QList<int> { 300 });
    encoder->setErrorTolerance(10);
    EncoderPatternSetting statics(nullptr, StaticInput, 5, true);
    statics.setIndepend1_or_Static12_FromSpeed_2Input(-2000);
    statics.setIndepend1_or_Static12_ToSpeed_2Input(1500);
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput);
    bands.setSpeeds({ EncoderSpeedArgs(-100, 100, 2), EncoderSpeedArgs(100, 900, 31),
                      EncoderSpeedArgs(1, 2, 2) });
    // Five patterns meet four places. The default one in third place sends type 00 and area FF;
    // the bands also send FF, as their areas show only in the speed tables.
    encoder->setPatterns({ statics, bands, EncoderPatternSetting(), statics, statics });
    const QByteArray data = dataOf(write(SafetyCommandGenerator::EncoderInput));
    QCOMPARE(data.size(), 1060);
    // Enabled, pulses (the second missing), tolerance, then speed checks, types and areas of
    // the first four patterns only.
    QCOMPARE(data.left(36),
             QByteArray("01"
                        "012C"
                        "0000"
                        "0A"
                        "01000001"
                        "01020001"
                        "05FFFF05"));
    const QByteArray lower = data.mid(36, 512);
    const QByteArray upper = data.mid(36 + 512, 512);
    auto speed = [](const QByteArray &table, int pattern, int area) {
        return table.mid((pattern * 32 + area) * 4, 4);
    };
    QCOMPARE(speed(lower, 0, 5), QByteArray("F830"));
    QCOMPARE(speed(upper, 0, 5), QByteArray("05DC"));
    QCOMPARE(speed(lower, 0, 4), QByteArray("7FFF"));
    // The first band of an area counts.
    QCOMPARE(speed(lower, 1, 2), QByteArray("FF9C"));
    QCOMPARE(speed(upper, 1, 2), QByteArray("0064"));
    QCOMPARE(speed(upper, 1, 31), QByteArray("0384"));
    QCOMPARE(speed(lower, 2, 5), QByteArray("7FFF"));
    // The four cells that are set are area 5 in patterns 0 and 3, and areas 2 and 31 in pattern 1.
    QCOMPARE(lower.count("7FFF"), 128 - 4);
}

// An absent setting object, absent settings as a whole and a group this generation lacks all end
// in an empty payload.
void TestSettingPayloads::missingPartGivesNoPayload()
{
    m_settings->setReferenceMonitorSetting(nullptr);
    QCOMPARE(write(SafetyCommandGenerator::ReferenceMonitor), QByteArray());
    QCOMPARE(m_builder.writeCommand(SafetyCommandGenerator::Sensing, nullptr, m_areas, false),
             QByteArray());
    // Groups of later generations give nothing here.
    QCOMPARE(write(SafetyCommandGenerator::ExtendedFunctions), QByteArray());
    QCOMPARE(m_builder.readCommand(SafetyCommandGenerator::ConfigurationID), QByteArray());
}

// The class with Q_OBJECT lives in a .cpp, so moc's output has to be included below it.
VAROLAN_TEST(TestSettingPayloads)
#include "tst_settingpayloads.moc"
