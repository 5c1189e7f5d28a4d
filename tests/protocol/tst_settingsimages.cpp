/*
 * Builds settings images for the VN, VNQ and EtherCAT models through GenerationRig and takes them
 * apart again. unscrambled() removes trailer and key, framePayloads() checks and cuts the frames,
 * and headers() reduces the payloads to a list of groups, which the record list tests compare,
 * order included, with the list expected for a model. Other tests look at the device records in
 * front of the frames and at the trailer. The replay test loads an image into a second rig and
 * compares the two configurations.
 */
#include "generationconfiguration.h"
#include "generationrig.h"
#include "testregistry.h"

#include "protocol/generationrequests.h"
#include "protocol/settingsimage.h"
#include "protocol/settingsimagekey.h"
#include "settings/kcrc16calculator.h"

#include <QtTest>

namespace {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;

QByteArray crc16(const QByteArray &bytes)
{
    return KCRC16Calculator().calculate(bytes, 4);
}

// The trailer is not scrambled, so its 4 characters come off before the XOR. chopped() needs an
// image of at least 4 bytes.
QByteArray unscrambled(const QByteArray &image)
{
    QByteArray body = image.chopped(4);
    for (char &byte : body)
        byte = char(quint8(byte) ^ settingsImageKey());
    return body;
}

// The payloads of the frames of an unscrambled body, from the first frame on; a frame whose
// length or CRC is wrong ends the list with a marker.
QByteArrayList framePayloads(const QByteArray &body)
{
    QByteArrayList payloads;
    // Starting at the first STX passes over the device records in front of the frames.
    int at = body.indexOf(STX);
    while (at >= 0) {
        const int end = body.indexOf(ETX, at);
        const QByteArray frame = body.mid(at + 1, end - at - 1);
        const QByteArray lengthAndPayload = frame.chopped(4);
        // The length field counts STX and ETX too, which frame leaves out: for FS00 it is 12 + 2 =
        // 14, or 000E. The CRC covers length and payload but not STX.
        const bool lengthOk = lengthAndPayload.left(4).toInt(nullptr, 16) == frame.size() + 2;
        if (end < 0 || !lengthOk || crc16(lengthAndPayload) != frame.right(4))
            return payloads << "bad frame";
        payloads.append(lengthAndPayload.mid(4));
        at = body.indexOf(STX, end);
    }
    return payloads;
}

// Keeps order and repeats, so a comparison also catches a group written twice or out of place. SW
// and OW payloads shrink to letters and number, because their data depends on the settings;
// version records, flash marks and the "bad frame" marker stay whole.
QByteArrayList headers(const QByteArrayList &payloads)
{
    QByteArrayList result;
    for (const QByteArray &payload : payloads) {
        // Area records are listed by the area lists; only the others are counted here.
        const QByteArray letters = payload.left(2);
        if (letters != "PW" && letters != "WW" && letters != "MW" && letters != "RW")
            result.append(letters == "SW" || letters == "OW" ? payload.left(4) : payload);
    }
    return result;
}

// The image builder takes its two joiners as arguments: one adds a CRC to a device record, the
// other wraps a payload in a frame by way of the rig's protocol.
QByteArray imageOf(GenerationRig &rig, bool excludeIpAddress)
{
    return rig->buildSettingsImage(SettingsImage::recordCrcJoin(),
                                   SettingsImage::frameJoin(rig.protocol.get()), excludeIpAddress);
}

// Only the second letter differs between the two forms: SR03 becomes SW03 and OR00 becomes OW00.
// replace() changes the array it is called on, hence the copy.
QByteArrayList writes(const QByteArrayList &reads)
{
    QByteArrayList result;
    for (const QByteArray &read : reads)
        result.append(QByteArray(read).replace(1, 1, "W"));
    return result;
}

// Fills a version record up to 15 characters, as in VX230 and ten zeros.
const QByteArray TenZeros(10, '0');
} // namespace

// The settings images of the VN and VNQ classes: device records, write sequence, scrambling
// and trailer.
class TestSettingsImages : public QObject
{
    Q_OBJECT
private slots:
    void recordLists_data();
    void recordLists();
    void deviceRecordsComeFirst();
    void withoutBuilderOnlyTheRecords();
    void trailer();
    void replayGivesBackTheConfiguration_data();
    void replayGivesBackTheConfiguration();
    void etherCatRecordLists_data();
    void etherCatRecordLists();
};

void TestSettingsImages::recordLists_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("excludeIpAddress");
    QTest::addColumn<bool>("fourInput");
    QTest::addColumn<bool>("encoderOn");
    QTest::addColumn<QByteArrayList>("expected");

    const QByteArrayList first = writes(
        { "SR00", "SR01", "SR02", "SR03", "SR04", "SR05", "SR06", "SR07", "SR08", "SR09", "OR00" });
    const QByteArrayList v02 = first + QByteArrayList { "SW0A" };
    QByteArrayList v23 = v02;
    v23.removeAll("SW08");
    v23.append("SW0B"); // after the extended functions
    QByteArrayList v23LowCost = v23;
    v23LowCost.removeAll("SW0B");
    v23LowCost.removeAll("SW09");
    // Against 2.3, the groups 02, 0A and 0B are gone, OW01 takes the place of OW00 and SW0C to
    // SW18 are new.
    const QByteArrayList v24 = writes(
        { "SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "SR09", "OR01", "SR0C", "SR0D",
          "SR0E", "SR0F", "SR10", "SR11", "SR12", "SR13", "SR14", "SR15", "SR16", "SR17", "SR18" });
    QByteArrayList v24WithoutAddress = v24;
    v24WithoutAddress.removeAll("SW09");
    const QByteArrayList v24LowCost = writes({ "SR00", "SR01", "SR03", "SR04", "SR05", "SR06",
                                               "SR07", "OR01", "SR0C", "SR10", "SR14", "SR18" });
    // SW18 is not in this list because it comes after the encoder tables, as the last group before
    // FE00.
    const QByteArrayList vnqHead
        = writes({ "SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "SR09", "SR0C", "SR0D",
                   "SR0E", "SR0F", "SR10", "SR11", "SR12", "SR13", "SR14", "SR19", "SR1A" });
    // The tables of the layout in use only, whether the encoder input is on or off.
    const QByteArrayList twoInput = { "SW1B", "SW1C", "SW1D", "SW1E", "SW18" };
    const QByteArrayList fourInput = { "SW1F", "SW20", "SW21", "SW22", "SW18" };
    const QByteArrayList start = { "FS00" };
    const QByteArrayList end = { "FE00" };

    QTest::newRow("v01") << QByteArray("VN 0") << false << false << false << start + first + end;
    QTest::newRow("1.0") << QByteArray("VN 1") << false << false << false << start + first + end;
    QTest::newRow("v02") << QByteArray("VN 2") << false << false << false << start + v02 + end;
    QTest::newRow("2.1") << QByteArray("VN 3") << false << false << false << start + v02 + end;
    QTest::newRow("2.2") << QByteArray("VN 4") << false << false << false
                         << start + QByteArrayList { "VR22" } + v02 + end;
    QTest::newRow("2.3") << QByteArray("VN 5") << false << false << false
                         << start + QByteArrayList { "VX230" + TenZeros } + v23 + end;
    // A low-cost model shows in the version record as well as in the groups: VX231 and VX241
    // against VX230 and VX240.
    QTest::newRow("2.3 low-cost") << QByteArray("VN 6") << false << false << false
                                  << start + QByteArrayList { "VX231" + TenZeros } + v23LowCost
            + end;
    QTest::newRow("2.4") << QByteArray("VN 7") << false << false << false
                         << start + QByteArrayList { "VX240" + TenZeros } + v24 + end;
    QTest::newRow("2.4 without address")
        << QByteArray("VN 7") << true << false << false
        << start + QByteArrayList { "VX240" + TenZeros } + v24WithoutAddress + end;
    QTest::newRow("2.4 low-cost") << QByteArray("VN 8") << false << false << false
                                  << start + QByteArrayList { "VX241" + TenZeros } + v24LowCost
            + end;
    const QByteArrayList vnq10 = start + QByteArrayList { "VX300" + TenZeros } + vnqHead;
    QTest::newRow("VNQ 1.0 two inputs, encoder input off")
        << QByteArray("VNQ 1") << false << false << false << vnq10 + twoInput + end;
    QTest::newRow("VNQ 1.0 two inputs, encoder input on")
        << QByteArray("VNQ 1") << false << false << true << vnq10 + twoInput + end;
    QTest::newRow("VNQ 1.0 four inputs, encoder input off")
        << QByteArray("VNQ 1") << false << true << false << vnq10 + fourInput + end;
    QTest::newRow("VNQ 1.0 four inputs, encoder input on")
        << QByteArray("VNQ 1") << false << true << true << vnq10 + fourInput + end;
    QByteArrayList vnqWithoutAddress = vnqHead;
    vnqWithoutAddress.removeAll("SW09");
    QTest::newRow("VNQ 1.4 four inputs, encoder input on, without address")
        << QByteArray("VNQ 5") << true << true << true
        << start + QByteArrayList { "VX420" + TenZeros } + vnqWithoutAddress + fourInput + end;
}

void TestSettingsImages::recordLists()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, excludeIpAddress);
    QFETCH(bool, fourInput);
    QFETCH(bool, encoderOn);
    GenerationRig rig(pair.constData(), 1);
    // Both values go in before the image is built, since the input layout picks the encoder tables
    // that are written.
    rig.settings.encoderInputSetting()->setEncoder34Use(fourInput);
    rig.settings.encoderInputSetting()->setEnabled(encoderOn);
    const QByteArray image = imageOf(rig, excludeIpAddress);
    const QByteArrayList payloads = framePayloads(unscrambled(image));
    QTEST(headers(payloads), "expected");
}

// Without device records the body opens with the flash start frame, 14 bytes long. With the two
// records set below, that frame moves back by 15 + 4 + 24 + 4 = 47 bytes.
void TestSettingsImages::deviceRecordsComeFirst()
{
    GenerationRig rig("VN 7", 1);
    QCOMPARE(unscrambled(imageOf(rig, false)).left(14), rig->makeFrame("FS00"));
    QCOMPARE(rig->makeFrame("FS00"),
             QByteArray("\x02"
                        "000EFS00ADEF\x03"));

    const QByteArray serial = "1234567"
                              "87654321";
    // The 9 characters of the name are padded to 16 so that the 8 digits behind it keep their
    // fixed place, 24 characters in all.
    const QByteArray product = QByteArray("ZEB-05VNQ").leftJustified(16, ' ') + "00000000";
    rig->setSdCardInfo({ serial, product });
    const QByteArray body = unscrambled(imageOf(rig, false));
    const QByteArray records = serial + crc16(serial) + product + crc16(product);
    QCOMPARE(body.left(records.size()), records);
    QCOMPARE(body.mid(records.size(), 14), rig->makeFrame("FS00"));
}

// A protocol made directly, without a rig, gives only the record and its CRC: no frame, not even
// FS00 or FE00. The result is still scrambled and still has a trailer.
void TestSettingsImages::withoutBuilderOnlyTheRecords()
{
    const auto protocol = GenerationProtocols::make(sensorPair("VNQ 2"), false);
    protocol->setSdCardInfo({ "7654321" });
    const QByteArray image = protocol->buildSettingsImage(
        SettingsImage::recordCrcJoin(), SettingsImage::frameJoin(protocol.get()), false);
    QCOMPARE(unscrambled(image), "7654321" + crc16("7654321"));
}

// The trailer is taken over the scrambled bytes, so it can be checked without the key. A 16-bit
// CRC notices a single flipped bit, so changing one in the middle must give another text.
void TestSettingsImages::trailer()
{
    GenerationRig rig("VNQ 4", 1);
    const QByteArray image = imageOf(rig, false);
    const QByteArray body = image.chopped(4);
    QCOMPARE(image.right(4), crc16(body));
    QVERIFY(
        QRegularExpression("^[0-9A-F]{4}$").match(QString::fromLatin1(image.right(4))).hasMatch());
    // The stored body is scrambled: no frame of it can be read as it is.
    QVERIFY(!body.contains("FS00"));
    QByteArray changed = body;
    changed[body.size() / 2] = char(changed.at(body.size() / 2) ^ 0x01);
    QVERIFY(crc16(changed) != image.right(4));
}

void TestSettingsImages::replayGivesBackTheConfiguration_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

// A round trip: source is primed and written to an image, the image is replayed into target
// through the judge, and the two must then agree on the groups taken from source.
void TestSettingsImages::replayGivesBackTheConfiguration()
{
    QFETCH(QByteArray, pair);
    GenerationRig source(pair.constData(), 1);
    GenerationConfiguration::prime(source.pair, source.settings, source.table);
    const QByteArray image = imageOf(source, false);

    GenerationRig target(pair.constData(), 1);
    SafetyProtocolCommand *judge
        = GenerationProtocols::makeJudge(target.pair, target.protocol.get());
    target->setProtocolCommand(judge);
    // The lower bound keeps a replay that did next to nothing from passing.
    QVERIFY(GenerationConfiguration::replayImage(image, *target, *judge) > 10);

    QList<int> groups;
    for (const auto group : GenerationRequests::imageGroups(*source, false))
        groups.append(group);
    const QStringList differences = GenerationConfiguration::differences(
        *source, groups, source.settings, source->allAreas(1), target.settings,
        target->allAreas(2));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    // The configuration is far from the defaults: most groups would show a default reading.
    GenerationRig fresh(pair.constData(), 1);
    // Guards the round trip itself: if priming or the comparison did nothing, source and target
    // would agree for no reason. So the same source is compared with an untouched rig, where
    // differences are wanted.
    const QStringList fromDefaults = GenerationConfiguration::differences(
        *source, groups, source.settings, source->allAreas(1), fresh.settings, fresh->allAreas(2));
    // The EtherCAT models' speed, velocity and area tables of patterns not primed stay at
    // their defaults: only the other groups count.
    using G = SafetyCommandGenerator;
    int considered = 0;
    for (const int group : qAsConst(groups)) {
        const bool table
            = (group >= G::RTVQ_Encoder1234MinVelocity1 && group <= G::RTVQ_4EncoderDynamicArea32)
            || (group >= G::EncoderSpeedLow1 && group <= G::EncoderSpeedHigh8);
        considered += table ? 0 : 1;
    }
    // At least two thirds, in whole numbers: with 20 groups considered, 14 differences pass (42 >=
    // 40) and 13 do not (39).
    QVERIFY(fromDefaults.size() * 3 >= considered * 2);
}

void TestSettingsImages::etherCatRecordLists_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("encoderOn");
    QTest::addColumn<bool>("fourEncoders");
    QTest::addColumn<QByteArrayList>("expected");
    // A run includes both ends: { 0x19, 0x1A } gives SW19 and SW1A. Numbers are two upper-case hex
    // digits, so 0xD is SW0D.
    const auto groups = [](std::initializer_list<std::pair<int, int>> runs) {
        QByteArrayList list;
        for (const auto &run : runs) {
            for (int sub = run.first; sub <= run.second; ++sub)
                list << "SW" + QByteArray::number(sub, 16).toUpper().rightJustified(2, '0');
        }
        return list;
    };
    // These models close with two end frames, where the VN and VNQ images have FE00 alone.
    const QByteArrayList end = { "FE00", "FE01" };
    // The write guard, flash start and the version record open every image.
    const auto head = [](const char *version) {
        return QByteArrayList { "FS00", version + QByteArray(11, '0') };
    };
    QTest::newRow("RTV") << QByteArray("RTV 1") << true << false
                         << head("VX10")
            + groups({ { 0, 4 }, { 6, 0xD }, { 0x10, 0x10 }, { 0x19, 0x29 }, { 0x18, 0x18 } })
            + end;
    const QByteArrayList rtvqFront
        = head("VX40") + groups({ { 0, 0xD }, { 0x10, 0x10 }, { 0x19, 0x1A } });
    // No encoder table while the input is off; otherwise the velocity tables, and the angular
    // bands and dynamic areas of the layout in use.
    QTest::newRow("RTVQ encoder off, four encoders")
        << QByteArray("RTVQ 1") << false << true << rtvqFront + groups({ { 0x18, 0x18 } }) + end;
    QTest::newRow("RTVQ encoder off, two encoders")
        << QByteArray("RTVQ 1") << false << false << rtvqFront + groups({ { 0x18, 0x18 } }) + end;
    // The groups 1B to 22 are written for both layouts. After them two encoders take 24 and 25,
    // while four take 23 and then 26 to 45, which is 32 records.
    QTest::newRow("RTVQ two encoders")
        << QByteArray("RTVQ 1") << true << false
        << rtvqFront + groups({ { 0x1B, 0x22 }, { 0x24, 0x25 }, { 0x18, 0x18 } }) + end;
    QTest::newRow("RTVQ four encoders")
        << QByteArray("RTVQ 1") << true << true
        << rtvqFront + groups({ { 0x1B, 0x23 }, { 0x26, 0x45 }, { 0x18, 0x18 } }) + end;
}

void TestSettingsImages::etherCatRecordLists()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, encoderOn);
    QFETCH(bool, fourEncoders);
    QFETCH(QByteArrayList, expected);
    GenerationRig rig(pair.constData(), 1);
    rig.settings.encoderInputSetting()->setEnabled(encoderOn);
    rig.settings.encoderInputSetting()->setEncoder34Use(fourEncoders);
    // The image is built with the address excluded, yet SW09 is within the expected runs: for
    // these models the flag does not drop that group.
    QByteArrayList heads = headers(framePayloads(unscrambled(imageOf(rig, true))));
    // A builder's write guard comes before the flash start.
    const QByteArray guard = rig->commandGenerator()->writeGuardCommand();
    // Added here and not in the rows because the guard comes from the builder; when it is empty,
    // the image starts with FS00.
    if (!guard.isEmpty())
        expected.prepend(guard);
    QCOMPARE(heads, expected);
}

VAROLAN_TEST(TestSettingsImages)
#include "tst_settingsimages.moc"
