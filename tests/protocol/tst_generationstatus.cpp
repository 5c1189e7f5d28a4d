/*
 * Checks how the protocol of each sensor generation turns a reply of hex text into an operating
 * status. The wired pairs parse one hand-built reply from ArStatus; the tests change single fields
 * of it or compare which keys come out set. The longer status map reply is checked apart, from a
 * literal of its own. Each protocol comes from GenerationProtocols::make for a named sensor pair,
 * and a field that a generation lacks must stay unset rather than read as zero.
 */
#include "generationprotocols.h"
#include "testregistry.h"

#include <QtTest>

namespace {
using Status = SafetyData::SafetyOperatingStatus;

// The status part of an "AR" reply, field by field as the wired sensors lay it out; the VN 2.4
// part is followed by the VNQ fields, which the VN classes do not read.
struct ArStatus
{
    // The members hold raw characters, so a test can put in any code, valid or not. A replacement
    // must keep its width, since text() places the fields by joining them and a longer value would
    // shift all that follow.
    QByteArray area = "05";
    QByteArray lastError = "10";
    QByteArray ossd1 = "10";
    QByteArray ossd2 = "00";
    // Four hex digits read as a signed 16-bit number: FFFF is -1.
    QByteArray speed = "FFFF";
    QByteArray pattern = "7";

    QByteArray text() const
    {
        // Nothing separates the fields, so a parser finds them by position: the speed starts after
        // 19 characters and the time stamp after 23.
        return "1" + area + "1" + lastError + "1" + ossd1 + "01" + ossd2 + "11" + "10" + "01"
            + speed + "0000ABCD" + "1" + "1"
            + pattern
            // VNQ: angular speed, reserved, two protection and two warning step pairs.
            + "FF38" + "0" + "0010002000300040" + "0050006000700080";
    }
};

// Presence is judged by the text of the value: a null string means that the parser left the key
// unset. Asked ahead of a getter, this keeps a default from passing for a parsed value.
bool has(const Status &status, const char *key)
{
    return !status.valueText(QLatin1String(key)).isNull();
}

QStringList wiredPairs()
{
    QStringList names;
    for (const SensorPair &pair : vnAndVnqPairs())
        names.append(QLatin1String(pair.name));
    return names;
}

bool isVnq(const SensorPair &pair)
{
    return pair.model == SensorTypeInformation::VNQ;
}

// VN 2.4 and every VNQ: 128 areas.
bool hasManyAreas(const SensorPair &pair)
{
    // The version threshold holds for VN alone, so the model is asked first; versions 7 and 8 pass
    // it and 6 does not.
    return isVnq(pair) || pair.version >= 7;
}
} // namespace

// The operating status of a scan reply, as each generation lays it out.
class TestGenerationStatus : public QObject
{
    Q_OBJECT
private slots:
    void areaNumberLimits_data();
    void areaNumberLimits();
    void fieldsByGeneration_data();
    void fieldsByGeneration();
    void fieldVectors();
    void pdStatus();
};

void TestGenerationStatus::areaNumberLimits_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("expected"); // -1: left unset
    // Four codes around the two limits: 20 is 32 and 21 is 33, 80 is 128 and 81 is 129. A
    // generation with 32 areas must leave 21 and above unset, and one with 128 must still leave 81
    // unset.
    for (const SensorPair &pair : vnAndVnqPairs()) {
        const bool many = hasManyAreas(pair);
        QTest::addRow("%s 21", pair.name)
            << QByteArray(pair.name) << QByteArray("21") << (many ? 33 : -1);
        QTest::addRow("%s 80", pair.name)
            << QByteArray(pair.name) << QByteArray("80") << (many ? 128 : -1);
        QTest::addRow("%s 81", pair.name) << QByteArray(pair.name) << QByteArray("81") << -1;
        QTest::addRow("%s 20", pair.name) << QByteArray(pair.name) << QByteArray("20") << 32;
    }
}

void TestGenerationStatus::areaNumberLimits()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, field);
    QFETCH(int, expected);
    const auto protocol = GenerationProtocols::make(sensorPair(pair.constData()));
    ArStatus text;
    text.area = field;
    const Status status = protocol->parseSensorData(text.text());
    // The key is checked both ways: set for an area in range, unset for one beyond it.
    QCOMPARE(has(status, "AreaNumber"), expected >= 0);
    if (expected >= 0)
        QCOMPARE(status.areaNumber(), expected);
    // The fields behind are where they belong whatever the area.
    QCOMPARE(status.lastErrorNumber(), 0x10);
    QCOMPARE(status.encoderSpeed(), -1);
}

void TestGenerationStatus::fieldsByGeneration_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const QString &name : wiredPairs())
        QTest::newRow(qPrintable(name)) << name.toLatin1();
}

void TestGenerationStatus::fieldsByGeneration()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    const auto protocol = GenerationProtocols::make(sensor);
    // Every pair gets the same full text, VNQ tail included, so a difference between the rows
    // comes from the protocol and not from the input.
    const Status status = protocol->parseSensorData(ArStatus().text());

    QCOMPARE(status.operationMode(), 1);
    QCOMPARE(status.areaNumber(), 5);
    QVERIFY(status.errorStatus());
    QVERIFY(status.lockoutStatus());
    QCOMPARE(status.ossdStatus(), (QList<bool> { true, false }));
    QCOMPARE(status.warningStatus(), (QList<bool> { false, true }));
    QCOMPARE(status.mutingStatus(), (QList<bool> { true, false }));
    QCOMPARE(status.resetRequest(), (QList<bool> { false, true }));

    // VNQ counts as 9, above the 7 and 8 named here, so the thresholds below hold for it too.
    // Version 8 gets a time stamp and a contamination warning but no pattern number.
    const int version = isVnq(sensor) ? 9 : sensor.version;
    const bool timestamp = version >= 2;
    const bool contamination = version >= 3;
    // The 2.4.x low-cost line keeps the 2.1.x layout.
    const bool pattern = version == 7 || version == 9;
    QCOMPARE(has(status, "Timestamp"), timestamp);
    QCOMPARE(has(status, "LaserOffStatus"), timestamp);
    QCOMPARE(has(status, "ContaminationWarningStatus"), contamination);
    QCOMPARE(has(status, "PatternNumber"), pattern);
    // For VN these keys must be absent although the characters for them are in the text.
    QCOMPARE(has(status, "EncoderAngluarSpeed"), isVnq(sensor));
    QCOMPARE(has(status, "ProtectionDetectionStepDetail"), isVnq(sensor));
    if (timestamp) {
        QCOMPARE(status.timestamp(), qint64(0xABCD));
        QVERIFY(status.laserOffStatus());
    }
    if (contamination)
        QVERIFY(status.contaminationWarningStatus());
    if (pattern)
        QCOMPARE(status.patternNumber(), 7);
    if (isVnq(sensor)) {
        // FF38 is 65336, and less 65536 that is -200.
        QCOMPARE(status.encoderAngularSpeed(), -200);
        using Pair = Status::StepPair;
        // Sixteen characters make four steps of four hex digits, taken two by two.
        QCOMPARE(status.protectionDetectionStepDetail(),
                 (QList<Pair> { { 0x10, 0x20 }, { 0x30, 0x40 } }));
        QCOMPARE(status.warningDetectionStepDetail(),
                 (QList<Pair> { { 0x50, 0x60 }, { 0x70, 0x80 } }));
    }
}

void TestGenerationStatus::fieldVectors()
{
    const auto vn24 = GenerationProtocols::make(sensorPair("VN 7"));
    const auto lowCost = GenerationProtocols::make(sensorPair("VN 8"));
    const auto first = GenerationProtocols::make(sensorPair("VN 0"));
    // One text is changed step by step and not reset, so each check also carries the codes set
    // before it: the speed is read with the last error still at C0.
    ArStatus text;

    // The limit lies between BF, 191, which is kept, and C0, 192, which leaves the key unset.
    text.lastError = "BF";
    QCOMPARE(first->parseSensorData(text.text()).lastErrorNumber(), 191);
    text.lastError = "C0";
    QVERIFY(!has(vn24->parseSensorData(text.text()), "LastErrorNumber"));

    // The sign bit alone gives the lowest 16-bit value.
    text.speed = "8000";
    QCOMPARE(first->parseSensorData(text.text()).encoderSpeed(), -32768);

    // One of the two characters is enough for an OSSD to count as on.
    for (const char *ossd : { "10", "01" }) {
        text.ossd1 = ossd;
        text.ossd2 = ossd;
        QCOMPARE(vn24->parseSensorData(text.text()).ossdStatus(), (QList<bool> { true, true }));
    }
    // The loop leaves ossd2 at "01", so only the first OSSD goes off here.
    text.ossd1 = "00";
    QCOMPARE(vn24->parseSensorData(text.text()).ossdStatus(), (QList<bool> { false, true }));

    // A pattern of A gives 0 where the layout has the field, while the low-cost line has no such
    // key at all.
    text.pattern = "A";
    QCOMPARE(vn24->parseSensorData(text.text()).patternNumber(), 0);
    QVERIFY(!has(lowCost->parseSensorData(text.text()), "PatternNumber"));
}

void TestGenerationStatus::pdStatus()
{
    // Operation mode, area, error, last error, lockout, laser off, contamination, OSSD 1,
    // warning 1, OSSD 2, reset requests, muting: 20 characters.
    const QByteArray text = QByteArray("1") + "7F" + "0" + "BF" + "1" + "1" + "0" + "01" + "10"
        + "00" + "01" + "10" + "0021" // outputs: bits 0 and 5
        + "0801" // inputs: bits 0 and 11
        + "0C00" // stability: bits 10 and 11
        + "3" // pattern
        + "1020" // encoder directions
        + "000A000B000C000D" // pulse counts
        + "FFFF00018000007F" // velocities
        + "FFF6" + "0014" // encoder speed, angular speed
        + "0102030405060708" // contamination levels
        + "00010002000300040005000600070008" // detection steps
        + "12345678"; // time stamp
    // Guards the literal: a lost or extra character would shift every later field and make the
    // failures below misleading.
    QCOMPARE(text.size(), 132);

    // These three must give a status without a single key, from the same text whose fields the
    // later two read.
    for (const char *name : { "VNQ 1", "VNQ 2", "VNQ 3" }) {
        const auto early = GenerationProtocols::make(sensorPair(name));
        QVERIFY(early->parseStatusMap(text).keys().isEmpty());
    }
    for (const char *name : { "VNQ 4", "VNQ 5" }) {
        const auto protocol = GenerationProtocols::make(sensorPair(name));
        // The zeros fill the reply up to 132 + 4324 = 4456 characters; the checks below concern
        // the leading 132.
        const Status status = protocol->parseStatusMap(text + QByteArray(4324, '0'));
        QCOMPARE(status.operationMode(), 1);
        QCOMPARE(status.areaNumber(), 127);
        QVERIFY(!status.errorStatus());
        QCOMPARE(status.lastErrorNumber(), 191);
        QVERIFY(status.lockoutStatus());
        QVERIFY(status.laserOffStatus());
        QVERIFY(!status.contaminationWarningStatus());
        QCOMPARE(status.ossdStatus(), (QList<bool> { true, false }));
        QCOMPARE(status.warningStatus(), (QList<bool> { true, false }));
        QCOMPARE(status.resetRequest(), (QList<bool> { false, true }));
        QCOMPARE(status.mutingStatus(), (QList<bool> { true, false }));
        // Bit 0 comes first: 0x0021 has bits 0 and 5, so the first and the last of six entries are
        // true.
        QCOMPARE(status.outputSignalStateAsSeenFromUser(),
                 (QList<bool> { true, false, false, false, false, true }));
        QList<bool> inputs = QVector<bool>(12, false).toList();
        inputs[0] = inputs[11] = true;
        QCOMPARE(status.inputSignalStateAsSeenFromUser(), inputs);
        // 0x0C00 has bits 10 and 11, the last two of twelve entries.
        QList<bool> stable = QVector<bool>(12, false).toList();
        stable[10] = stable[11] = true;
        QCOMPARE(status.inputSignalStability(), stable);
        QCOMPARE(status.patternNumber(), 3);
        // One character for each encoder: 1020 reads as 1, 0, 2 and 0.
        QCOMPARE(status.encoder1DirectionHardwareInput(), 1);
        QCOMPARE(status.encoder2DirectionHardwareInput(), 0);
        QCOMPARE(status.encoder3DirectionHardwareInput(), 2);
        QCOMPARE(status.encoder4PulseCountHardwareInput(), 13);
        // The velocities are signed groups of four digits: FFFF is -1, 8000 is -32768 and 007F is
        // 127.
        QCOMPARE(status.encoder1VelocityHardwareInput(), -1);
        QCOMPARE(status.encoder3VelocityHardwareInput(), -32768);
        QCOMPARE(status.encoder4VelocityHardwareInput(), 127);
        QCOMPARE(status.encoderSpeed(), -10);
        QCOMPARE(status.encoderAngularSpeed(), 20);
        QCOMPARE(status.contaminationLevelStatus(), (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
        // The eight steps run from 1 to 8, and the warning pairs are the second half, so they
        // start at 5.
        QCOMPARE(status.warningDetectionStepDetail(),
                 (QList<Status::StepPair> { { 5, 6 }, { 7, 8 } }));
        QCOMPARE(status.timestamp(), qint64(0x12345678));
    }
}

VAROLAN_TEST(TestGenerationStatus)
#include "tst_generationstatus.moc"
