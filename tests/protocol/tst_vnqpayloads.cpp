/*
 * Fills a settings object, lets the VNQ command generators turn it into write requests and
 * compares the resulting text with literals. Qt Test runs init before each test function, so each
 * one starts from new settings and may change them freely. staticPattern and bandPattern supply
 * encoder patterns whose values are mostly distinct, which makes a value in the wrong field easy
 * to recognise. The encoder tests work on the data behind the command code and cut it at fixed
 * offsets, so a change in any field width shifts the offsets after it.
 */
#include "buildertesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_0_x.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_1_x.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_2_x.h"

#include <QtTest>

using namespace BuilderTesting;
using SafetyData::SafetySensorSettings;
using Group = SafetyCommandGenerator::SensorParamType;

namespace {
// The absent marker of a four-digit speed field; repeated(n) therefore covers 4 * n characters.
const QByteArray NoSpeed = "7FFF";

// Each limit has its own magnitude, with from-speeds negative and to-speeds positive. They are
// sent as 16-bit two's complement, so -11 appears as FFF5 and -33 as FFDF. The four-input
// to-speeds of the single encoders are not set, which is why the tests look only at their
// from-speed blocks.
EncoderPatternSetting staticPattern(int area)
{
    EncoderPatternSetting pattern(nullptr, StaticInput, area, true);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-11);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(11);
    pattern.setIndepend2_FromSpeed_2Input(-22);
    pattern.setIndepend2_ToSpeed_2Input(22);
    pattern.setStatic1234_FromSpeed_4Input(-33);
    pattern.setStatic1234_ToSpeed_4Input(33);
    pattern.setIndepend1_FromSpeed_4Input(-41);
    pattern.setIndepend2_FromSpeed_4Input(-42);
    pattern.setIndepend3_FromSpeed_4Input(-43);
    pattern.setIndepend4_FromSpeed_4Input(-44);
    pattern.setStaticAngularFromSpeed_4Input(-55);
    pattern.setStaticAngularToSpeed_4Input(55);
    return pattern;
}

// Band k runs from k to 100 + k with area firstArea + k. bandPattern(3, 40) thus gives 0-100,
// 1-101 and 2-102 with areas 40, 41 and 42.
EncoderPatternSetting bandPattern(int bands, int firstArea)
{
    EncoderPatternSetting pattern(nullptr, UseType::EncoderInput);
    QVector<EncoderSpeedArgs> table;
    for (int k = 0; k < bands; ++k)
        table.append(EncoderSpeedArgs(k, 100 + k, firstArea + k));
    pattern.setSpeeds(table);
    pattern.setSpeeds4Input(table);
    pattern.setAngularSpeeds4Input({ EncoderSpeedArgs(-90, 90, 0) });
    // Two grid columns of unequal length: 7 and 8 in the first, 9 in the second. The generator has
    // to fill the cells that do not exist.
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 7), EncoderSpeedArgs(0, 0, 8) }, { EncoderSpeedArgs(0, 0, 9) } });
    return pattern;
}

// The general encoder request's speed block b (0 static .. 11 encoder 4 upper), per pattern.
QByteArray speedBlock(const QByteArray &data, int block)
{
    // 78 characters of head and per-pattern fields come first, then 32 per block (8 patterns of 4
    // digits). Block 11 starts at 430 and ends at 462, the full size.
    return data.mid(78 + block * 32, 32);
}
} // namespace

// The VNQ payloads: sensing, master/slave, address, reference, texts filled with byte 8, and
// the four-encoder requests.
class TestVnqPayloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fieldsByGeneration();
    void projectTextsFilledWithByte8();
    void generalEncoderPresentPatterns();
    void generalEncoderSpeedsByInputs();
    void twoInputTablesByPosition();
    void fourInputTablesUpperFirst();
    void patternCommentsAndAreaSequence();

private:
    QScopedPointer<SafetySensorSettings> m_settings;
};

void TestVnqPayloads::init()
{
    m_settings.reset(new SafetySensorSettings(nullptr, SensorTypeInformation::VN));
}

void TestVnqPayloads::fieldsByGeneration()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X vnq10;
    SafetyVexCommandGenerator_t05_Ver1_1_X vnq11;
    SafetyVexCommandGenerator_t05_Ver1_2_X vnq12;
    SensingSetting *sensing = m_settings->sensingSetting();
    // The same settings go to each generator, so any difference between the requests comes from
    // the generation alone.
    sensing->setInputModeType(SensingSetting::FixedInputMode);
    sensing->setContamiWarningValue(2);
    sensing->setActiveAreas(12);
    auto write = [this](SafetyCommandGenerator &builder, Group group) {
        return builder.writeCommand(group, m_settings.data(), {}, false);
    };
    QCOMPARE(write(vnq10, Group::Sensing),
             QByteArray("SW00"
                        "0"
                        "2"
                        "0C"
                        "01"
                        "00"));
    // Only the first digit differs from the 1.0 request: 0 there, 1 here. The 0C is the 12 active
    // areas.
    QCOMPARE(write(vnq11, Group::Sensing),
             QByteArray("SW00"
                        "1"
                        "2"
                        "0C"
                        "01"
                        "00"));

    // Both switches are on. The last two digits show how far each generation carries them: 1.0
    // sends 00, 1.1 sends 10 and 1.2 sends 11.
    MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    masterSlave->setVNCompatibleModeEnabled(true);
    masterSlave->setSendSlaveOssd(true);
    QCOMPARE(write(vnq10, Group::MasterSlave),
             QByteArray("SW07"
                        "00000101"
                        "00"));
    QCOMPARE(write(vnq11, Group::MasterSlave),
             QByteArray("SW07"
                        "00000101"
                        "10"));
    QCOMPARE(write(vnq12, Group::MasterSlave),
             QByteArray("SW07"
                        "00000101"
                        "11"));

    m_settings->ipAddressSetting()->setTCPReTransmissonTime(200);
    QCOMPARE(write(vnq10, Group::IPAddress).size(), 4 + 36);
    // Generation 1.1 appends a two-digit field to the 1.0 record; 200 is sent as C8.
    QCOMPARE(write(vnq11, Group::IPAddress).size(), 4 + 38);
    QCOMPARE(write(vnq11, Group::IPAddress).right(2), QByteArray("C8"));

    ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting();
    reference->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    // The final 01 is the response time, which this generation sends with the reference monitor.
    QCOMPARE(write(vnq10, Group::ReferenceMonitor),
             QByteArray("SW05"
                        "00"
                        "0064"
                        "01"));
    // The response time left the extended functions.
    QVERIFY(write(vnq10, Group::ExtendedFunctions2).endsWith(QByteArray(256, '0')));
}

void TestVnqPayloads::projectTextsFilledWithByte8()
{
    SafetyVexCommandGenerator_t05_Ver1_2_X builder;
    // The hex escape ends at Q, which is not a hex digit. A letter from A to F in its place would
    // be read as part of the escape.
    m_settings->generalSetting()->setProductID(QStringLiteral("P\x08Q"));
    const QByteArray data
        = dataOf(builder.writeCommand(Group::ProjectInfo, m_settings.data(), {}, false));
    // The fill byte cannot come from the text itself: control characters are dropped.
    QCOMPARE(data.left(128), QByteArray(126, '\x08') + "PQ");
    // The fourth text was never set, so its whole field is fill.
    QCOMPARE(data.mid(3 * 128, 128), QByteArray(128, '\x08'));
}

void TestVnqPayloads::generalEncoderPresentPatterns()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    // Eight patterns are set below but only two are counted. The others must be sent as absent
    // even though they hold values.
    encoder->setInputPattern(2);
    // Three pulses for four fields: the fourth is written as 0000.
    encoder->setEncoderPulse(QList<int> { 10, 20, 30 });
    encoder->setErrorTolerance(5);
    encoder->setErrorTolerance34(6);
    encoder->setEncoder34Use(false);
    encoder->setRightSide(2);
    encoder->setBaseLine(300);
    encoder->setPatterns(QVector<EncoderPatternSetting>(8, staticPattern(4)));
    const QByteArray data
        = dataOf(builder.writeCommand(Group::GeneralVexEncoderInput, m_settings.data(), {}, false));
    QCOMPARE(data.size(), 462);
    // Without encoders 3 and 4 the side and base line are 0.
    QCOMPARE(data.left(30),
             QByteArray("1"
                        "0"
                        "2"
                        "0"
                        "1"
                        "2"
                        "0000"
                        "000A"
                        "0014"
                        "001E"
                        "0000"
                        "05"
                        "06"));
    // Five groups of eight patterns: types, two-digit areas, speed checks, angular checks and
    // independent checks. The uncounted patterns get 0, or FF for the area.
    QCOMPARE(data.mid(30, 48),
             QByteArray("11000000"
                        "0404FFFFFFFFFFFF"
                        "11000000"
                        "00000000"
                        "00000000"));
    for (int block = 0; block < 12; ++block) {
        // The first 8 characters belong to the two counted patterns; the 24 after them are the six
        // others.
        QCOMPARE(speedBlock(data, block).mid(8), NoSpeed.repeated(6));
    }

    // Read from a sensor, the fields this configuration does not use are written as the sensor
    // held them; those it uses as it sets them. A record of another size gives nothing.
    encoder->setHeldRecord(Group::GeneralVexEncoderInput, QByteArray(462, '5'));
    // Start from the held record, all 5s, and overlay just the fields this configuration uses,
    // taken from the request written without a held record. Whatever is not in the list has to
    // remain 5.
    QByteArray expected(462, '5');
    // Pairs of offset and length. The gaps matter: offset 3 (side) and offsets 6 to 9 (base line)
    // are left out because encoders 3 and 4 are off, and so are the angular checks at 62.
    const QVector<QPair<int, int>> used = {
        { 0, 3 },  { 4, 2 },   { 10, 20 }, // flags, count, terminals, pulses, tolerances
        { 30, 2 }, { 38, 4 },  { 54, 2 },  { 70, 2 }, // types, areas, checks of patterns 1 and 2
        { 78, 8 }, { 110, 8 }, // their static speeds
    };
    for (const auto &field : used)
        expected.replace(field.first, field.second, data.mid(field.first, field.second));
    // Builds the request anew on each call, so it reflects the settings and the held record at
    // that moment.
    auto written = [&] {
        return dataOf(
            builder.writeCommand(Group::GeneralVexEncoderInput, m_settings.data(), {}, false));
    };
    QCOMPARE(written(), expected);
    // Switched on, encoders 3 and 4 send the side and base line the configuration holds.
    encoder->setEncoder34Use(true);
    QCOMPARE(written().mid(1, 9),
             QByteArray("1"
                        "2"
                        "2"
                        "12"
                        "012C"));
    // Encoders 3 and 4 must be off again before the comparison, because data was written in the
    // two-input layout. The record set next is one character short of 462 and is ignored.
    encoder->setEncoder34Use(false);
    encoder->setHeldRecord(Group::GeneralVexEncoderInput, QByteArray(461, '5'));
    QCOMPARE(written(), data);
}

void TestVnqPayloads::generalEncoderSpeedsByInputs()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setInputPattern(3);
    EncoderPatternSetting independent = staticPattern(1);
    independent.setCheckIndepend(true);
    EncoderPatternSetting angular = staticPattern(2);
    angular.setCheckAngularSpeed(true);
    // Three kinds side by side: neither check, independent check, angular check. Each string
    // compared below lists them in this order.
    encoder->setPatterns({ staticPattern(0), independent, angular });
    auto blocks = [&] {
        const QByteArray data = dataOf(
            builder.writeCommand(Group::GeneralVexEncoderInput, m_settings.data(), {}, false));
        QByteArrayList result;
        // 12 characters are the first three patterns; the remaining five are not looked at.
        for (int block = 0; block < 12; ++block)
            result.append(speedBlock(data, block).left(12));
        return result;
    };
    // Encoders 1 and 2 only: a plain static pattern sends its static pair, an independent one
    // its pairs as encoder 1 and 2 speeds; no angular or encoder 3/4 speeds.
    QByteArrayList two = blocks();
    // -11 is FFF5. The independent pattern in the middle sends no static speed; the same -11 turns
    // up in block 4 as its encoder 1 speed, and -22 (FFEA) in block 6.
    QCOMPARE(two.at(0), "FFF5" + NoSpeed + "FFF5");
    QCOMPARE(two.at(1), "000B" + NoSpeed + "000B");
    // The third pattern asks for the angular check, but without encoders 3 and 4 its angular
    // speeds are not sent.
    QCOMPARE(two.at(2), NoSpeed.repeated(3));
    QCOMPARE(two.at(4), NoSpeed + "FFF5" + NoSpeed);
    QCOMPARE(two.at(6), NoSpeed + "FFEA" + NoSpeed);
    QCOMPARE(two.at(8), NoSpeed.repeated(3));
    // All four encoders: the four-input limits, angular speeds where checked.
    encoder->setEncoder34Use(true);
    QByteArrayList four = blocks();
    // Here the independent pattern sends the static limit as well (-33, FFDF), unlike in the
    // two-input layout.
    QCOMPARE(four.at(0),
             "FFDF"
             "FFDF"
             "FFDF");
    QCOMPARE(four.at(2), NoSpeed + NoSpeed + "FFC9");
    QCOMPARE(four.at(3), NoSpeed + NoSpeed + "0037");
    // The from-speeds -41 to -44 go to blocks 4, 6, 8 and 10, one per encoder, as FFD7 down to
    // FFD4.
    QCOMPARE(four.at(4), NoSpeed + "FFD7" + NoSpeed);
    QCOMPARE(four.at(6), NoSpeed + "FFD6" + NoSpeed);
    QCOMPARE(four.at(8), NoSpeed + "FFD5" + NoSpeed);
    QCOMPARE(four.at(10), NoSpeed + "FFD4" + NoSpeed);
}

void TestVnqPayloads::twoInputTablesByPosition()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    QVector<EncoderPatternSetting> patterns(6, staticPattern(0));
    // Six static patterns take indexes 0 to 5, so the band pattern lands at 6. Request 4 carries
    // patterns 6 and 7, two to each request.
    patterns.append(bandPattern(3, 40));
    m_settings->encoderInputSetting()->setPatterns(patterns);
    const QByteArray request
        = builder.writeCommand(Group::Vex2EncoderInputSetting4, m_settings.data(), {}, false);
    QCOMPARE(request.left(4), QByteArray("SW1E"));
    const QByteArray data = dataOf(request);
    QCOMPARE(data.size(), 2560);
    QCOMPARE(data.left(16),
             QByteArray("000000010002"
                        "7FFF"));
    // The to-speeds start after 128 from-speeds of 4 digits, at 512, and the areas after another
    // 512, at 1024. Areas 40 to 42 read 28, 29 and 2A.
    QCOMPARE(data.mid(512, 12), QByteArray("006400650066"));
    QCOMPARE(data.mid(1024, 8), QByteArray("28292AFF"));
    // Pattern 7 is not in the list.
    QCOMPARE(data.mid(1280), NoSpeed.repeated(256) + QByteArray(256, 'F'));
    // A static pattern has no table.
    const QByteArray first = dataOf(
        builder.writeCommand(Group::Vex2EncoderInputSetting1, m_settings.data(), {}, false));
    // Request 1 covers patterns 0 and 1. Pattern 0 is static, so all 256 of its speed fields hold
    // the marker.
    QCOMPARE(first.left(1024), NoSpeed.repeated(256));
}

void TestVnqPayloads::fourInputTablesUpperFirst()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    // Four-input requests carry one pattern each, so the third request belongs to index 2, the
    // last in this list.
    m_settings->encoderInputSetting()->setPatterns(
        { staticPattern(0), staticPattern(0), bandPattern(2, 5) });
    const QByteArray request
        = builder.writeCommand(Group::Vex4EncoderInputSetting3, m_settings.data(), {}, false);
    QCOMPARE(request.left(4), QByteArray("SW21"));
    QCOMPARE(builder.readCommand(Group::Vex4EncoderInputSetting3), QByteArray("SR21"));
    const QByteArray data = dataOf(request);
    QCOMPARE(data.size(), 4984);
    // The to-speeds 100 and 101 come first and the from-speeds follow at 512, the reverse of the
    // two-input table.
    QCOMPARE(data.left(12),
             QByteArray("00640065"
                        "7FFF"));
    QCOMPARE(data.mid(512, 12),
             QByteArray("00000001"
                        "7FFF"));
    // 15 angular fields of 4 digits take 60 characters, so the from-speeds start at 1024, the
    // to-speeds at 1084 and the grid at 1144. -90 is FFA6.
    QCOMPARE(data.mid(1024, 8),
             QByteArray("FFA6"
                        "7FFF"));
    QCOMPARE(data.mid(1084, 8),
             QByteArray("005A"
                        "7FFF"));
    // Area grid, row by row: row 0 holds column 0's and column 1's first cells.
    QCOMPARE(data.mid(1144, 6), QByteArray("0709FF"));
    // Row 1 starts 30 characters later (15 areas of 2 digits). The first column still has its 8;
    // the second has run out and gives FF.
    QCOMPARE(data.mid(1144 + 30, 6), QByteArray("08FFFF"));
    QCOMPARE(data.mid(1144 + 60), QByteArray(126 * 30, 'F'));
    // Pattern 3 is not in the list: only fallbacks.
    const QByteArray missing = dataOf(
        builder.writeCommand(Group::Vex4EncoderInputSetting4, m_settings.data(), {}, false));
    // 286 speed fields: twice 128 plus twice 15.
    QCOMPARE(missing.left(1144), NoSpeed.repeated(286));
}

void TestVnqPayloads::patternCommentsAndAreaSequence()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setInputPattern(1);
    EncoderPatternSetting commented = staticPattern(6);
    commented.setPatternComment(QStringLiteral("Fork"));
    encoder->setPatterns({ commented, staticPattern(7) });
    const QByteArray comments
        = dataOf(builder.writeCommand(Group::EncoderPatternComment, m_settings.data(), {}, false));
    QCOMPARE(comments.size(), 1024);
    // The comment sits at the end of its 128-character field, after 124 fill bytes.
    QCOMPARE(comments.left(128), QByteArray(124, '\x08') + "Fork");
    QCOMPARE(comments.mid(128), QByteArray(7 * 128, '\x08'));
    // Only the counted patterns reserve their areas in the area sequence.
    QCOMPARE(builder.encoderAreaNumbers(encoder), QVector<int>({ 6 }));
    // With no pattern counted, nothing is reserved although both patterns still name an area.
    encoder->setInputPattern(0);
    QVERIFY(builder.encoderAreaNumbers(encoder).isEmpty());
}

VAROLAN_TEST(TestVnqPayloads)
#include "tst_vnqpayloads.moc"
