/*
 * Runs error and detection logs held by a simulated sensor through the protocol and checks what
 * comes out decoded. A test fills a SimLogs, a ProtocolSession sends the read to the simulated
 * sensor, and the ready signal carries the decoded result back to a spy. Table rows cover code
 * offsets, times and the order of the detection ring. The last test calls SafetyLogDecoder
 * directly, since it needs replies cut short at chosen places.
 */
#include "protocolsession.h"
#include "testregistry.h"

#include "protocol/safetylogdecoder.h"

#include <QtTest>

namespace {
using Log = QVector<ErrorLogData::ErrorLog>;
// The error log of this pair is read with "ER01", whose entries carry no times.
const SensorPair &firstVn()
{
    return sensorPair("VN 0");
}
// A VN line whose builder reads the error log with "ER02".
const SensorPair &timedLogVn()
{
    return sensorPair("VN 5");
}

// Events told apart by their area: event i happened in area i + 1.
QList<SimLogs::Detection> events(int count)
{
    // Ages fall as areas rise, so the list runs from oldest to newest: for a count of 3 the areas
    // are 1, 2, 3 and the ages 3, 2, 1.
    QList<SimLogs::Detection> list;
    for (int i = 0; i < count; ++i) {
        SimLogs::Detection event;
        event.own.area = i + 1;
        event.age = quint32(count - i);
        list.append(event);
    }
    return list;
}

QVector<int> areasOf(const QVector<DetectionLogData> &entries)
{
    // Reducing entries to their area numbers lets one comparison check both which events came back
    // and their order.
    QVector<int> areas;
    for (const DetectionLogData &entry : entries)
        areas.append(entry.detail.areaNumber);
    return areas;
}

// Runs one log read (or clear) against a sensor holding these logs; the signal's arguments.
QList<QVariant> readLogs(const SensorPair &pair, const SimLogs &logs,
                         bool (SafetyProtocol::*operation)(), const char *signal, int multiple = 1)
{
    // The logs go into the fixture before the session is built from it, and the multiple is set
    // before the read so that it applies to the times decoded from this reply.
    SimFixture fixture;
    fixture.logs = logs;
    ProtocolSession session(pair, SimLink::Tcp, fixture);
    if (!session.open())
        return {};
    session.protocol().setTimestampMultiple(multiple);
    // The spy takes the SIGNAL() text, so the signature must match the declared signal exactly. A
    // mismatch leaves the spy invalid with a count of 0, and the caller sees an empty list.
    QSignalSpy spy(&session.protocol(), signal);
    // A failed run, a missing signal and a signal given twice all end in the empty list, which
    // callers must check before they take first().
    if (!session.run([&](SafetyProtocol &p) { return (p.*operation)(); }) || spy.count() != 1)
        return {};
    return spy.first();
}
} // namespace

// QFETCH and addColumn pass values through QVariant, so the column types must be known to the
// meta-type system.
Q_DECLARE_METATYPE(Log)
Q_DECLARE_METATYPE(SimLogs::Error)

class TestSafetyLogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs each test with the function of the same name plus "_data" and runs the test
    // once for each row that function adds. Renaming one without the other breaks the pairing.
    void errorLogs_data();
    void errorLogs();
    void detectionLogOrder_data();
    void detectionLogOrder();
    void detectionLogEntry();
    void clearedLogsReadEmpty();
    void partialRepliesGiveWholeEntriesOnly();
};

// The columns ram and flash are what the sensor holds; ramLog and flashLog are what the decoder
// should give. A time of -1 in an expected entry means that it has none.
void TestSafetyLogs::errorLogs_data()
{
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<QList<SimLogs::Error>>("ram");
    QTest::addColumn<QList<SimLogs::Error>>("flash");
    QTest::addColumn<Log>("ramLog");
    QTest::addColumn<Log>("flashLog");

    QTest::newRow("ER01 all 0000")
        << false << 1 << QList<SimLogs::Error>() << QList<SimLogs::Error>() << Log() << Log();
    // Codes are shown offset by 64; "ER01" has no times. A field whose number is 00 is no
    // "0000" field and counts.
    QTest::newRow("ER01 codes") << false << 1 << QList<SimLogs::Error> { { 0x05 }, { 0xBF } }
                                << QList<SimLogs::Error> { { 0x12 }, { 0x00, 0, 3 } }
                                << Log { { 69, -1 }, { 0xFF, -1 } }
                                << Log { { 0x52, -1 }, { 64, -1 } };
    // A RAM entry whose number is 00 is skipped, its time notwithstanding; 3C is 60 s.
    QTest::newRow("ER02 times") << true << 1
                                << QList<SimLogs::Error> { { 0x05, 0x3C },
                                                           { 0x00, 100 },
                                                           { 0x7F, 1 } }
                                << QList<SimLogs::Error> { { 0x03 } }
                                << Log { { 69, 60 }, { 0xBF, 1 } } << Log { { 67, -1 } };
    // The largest 32-bit time, 4294967295, times 1000 is 4294967295000, so the product must be
    // formed and kept in 64 bits.
    QTest::newRow("ER02 multiple")
        << true << 1000 << QList<SimLogs::Error> { { 0x01, 0xFFFFFFFF } } << QList<SimLogs::Error>()
        << Log { { 65, 4294967295000LL } } << Log();
}

void TestSafetyLogs::errorLogs()
{
    QFETCH(bool, timed);
    QFETCH(int, multiple);
    QFETCH(QList<SimLogs::Error>, ram);
    QFETCH(QList<SimLogs::Error>, flash);
    SimLogs logs;
    logs.ram = ram;
    logs.flash = flash;
    // Taken before the read, so that the update time can be bounded on both sides without knowing
    // it exactly.
    const QDateTime before = QDateTime::currentDateTime();
    const QList<QVariant> arguments
        = readLogs(timed ? timedLogVn() : firstVn(), logs, &SafetyProtocol::readErrorLog,
                   SIGNAL(errorLogReady(ErrorLogData)), multiple);
    QVERIFY(!arguments.isEmpty());
    const ErrorLogData data = arguments.first().value<ErrorLogData>();
    // Both logs must be present as keys even when they hold no entries; comparing the lists alone
    // would not show an absent log.
    QVERIFY(data.logs.contains(ErrorLogData::RamLog));
    QVERIFY(data.logs.contains(ErrorLogData::FlashLog));
    QTEST(data.log(ErrorLogData::RamLog), "ramLog");
    QTEST(data.log(ErrorLogData::FlashLog), "flashLog");
    QVERIFY(data.updateTime >= before && data.updateTime <= QDateTime::currentDateTime());
}

void TestSafetyLogs::detectionLogOrder_data()
{
    QTest::addColumn<int>("emptySlot");
    QTest::addColumn<int>("count");
    // Slots are numbered 0 to 29. With one of them empty, 29 events fill the rest, starting just
    // after the gap and wrapping round to slot 0.
    QTest::newRow("empty slot at 10") << 10 << 29;
    QTest::newRow("first slot empty") << 0 << 29;
    QTest::newRow("last slot empty") << 29 << 29;
    // Here the ring is full with thirty events and has no gap to show where it starts, yet the
    // result must still run from area 1 to area 30.
    QTest::newRow("no empty slot") << -1 << 30;
    QTest::newRow("three events") << 0 << 3;
    QTest::newRow("none") << 5 << 0;
}

void TestSafetyLogs::detectionLogOrder()
{
    QFETCH(int, emptySlot);
    QFETCH(int, count);
    SimLogs logs;
    logs.detections = events(count);
    logs.emptySlot = emptySlot;
    const QList<QVariant> arguments
        = readLogs(firstVn(), logs, &SafetyProtocol::readDetectionLog,
                   SIGNAL(detectionLogReady(QVector<DetectionLogData>)));
    QVERIFY(!arguments.isEmpty());
    const auto entries = arguments.first().value<QVector<DetectionLogData>>();
    // The oldest event first, as they happened, wherever the ring put them.
    QVector<int> expected;
    for (int i = 0; i < count; ++i)
        expected.append(i + 1);
    QCOMPARE(areasOf(entries), expected);
    if (emptySlot == 10) {
        // The sensor wrote slots 11 to 29, then 0 to 9.
        const QByteArray data = logs.detectionLog();
        // Each slot takes 64 characters and an empty one starts with "FFFF". Areas are sent as
        // hexadecimal, one lower than their number: slot 11 holds event 0, area 1, as "00", and
        // slot 9 holds event 28, area 29, as "1C".
        QCOMPARE(data.mid(10 * 64, 4), QByteArray("FFFF"));
        QCOMPARE(data.mid(11 * 64, 2), QByteArray("00"));
        QCOMPARE(data.mid(9 * 64, 2), QByteArray("1C"));
    }
}

void TestSafetyLogs::detectionLogEntry()
{
    // The values are all different enough to show a swapped field, and several sit at the ends of
    // their ranges, such as 65535 for distances and half steps.
    SimLogs::Detection event;
    event.own = { 7, 2, 1500, 21 };
    event.distance2 = 0xFFFF;
    event.halfSteps2 = 2000;
    event.devices[0] = { 1, 1, 300, 4 };
    event.devices[1] = { 128, 3, 0, 1 };
    event.devices[2] = { 2, 0, 65535, 65535 };
    event.age = 0x3C;
    SimLogs logs;
    logs.detections = { event };
    logs.emptySlot = 1;
    const QList<QVariant> arguments
        = readLogs(firstVn(), logs, &SafetyProtocol::readDetectionLog,
                   SIGNAL(detectionLogReady(QVector<DetectionLogData>)), 3);
    QVERIFY(!arguments.isEmpty());
    const auto entries = arguments.first().value<QVector<DetectionLogData>>();
    QCOMPARE(entries.size(), 1);
    const DetectionLogData &entry = entries.first();
    QCOMPARE(entry.detail.areaNumber, 7);
    // Output field "02": output 1 on, output 2 off.
    QCOMPARE(entry.detail.outputStates, (QHash<int, bool> { { 0, true }, { 1, false } }));
    QCOMPARE(entry.detail.minimumDistances, (QHash<int, int> { { 0, 1500 }, { 1, 65535 } }));
    // Half steps are halved and rounded down: 21 gives 10 and 2000 gives 1000. Below, 1 gives 0
    // and 65535 gives 32767.
    QCOMPARE(entry.detail.detectionSteps, (QHash<int, int> { { 0, 10 }, { 1, 1000 } }));
    QCOMPARE(entry.devices.keys().size(), 3);
    // Devices are numbered from 1 here, so devices[0] is read back as deviceDetail(1). Its output
    // field 1 means output 1 off and output 2 on, the reverse of field 2.
    QCOMPARE(entry.deviceDetail(1),
             (DetectionLogDeviceDetail { 1, { { 0, false }, { 1, true } }, 300, 2 }));
    QCOMPARE(entry.deviceDetail(2),
             (DetectionLogDeviceDetail { 128, { { 0, true }, { 1, true } }, 0, 0 }));
    QCOMPARE(entry.deviceDetail(3),
             (DetectionLogDeviceDetail { 2, { { 0, false }, { 1, false } }, 65535, 32767 }));
    // A device number without an entry gives a default detail.
    QCOMPARE(entry.deviceDetail(4), DetectionLogDeviceDetail());
    // The age 0x3C is 60, times the multiple of 3 passed to readLogs.
    QCOMPARE(entry.age, qint64(180));
    QVERIFY(entry.readTime.isValid());
    QVERIFY(!entry.dualProtectEnabled && !entry.referenceMonitorEnabled);
}

void TestSafetyLogs::clearedLogsReadEmpty()
{
    // Both error logs and the detection log start with entries, so an empty read afterwards can
    // come only from the clear requests.
    SimFixture fixture;
    fixture.logs.ram = { { 0x05, 1 } };
    fixture.logs.flash = { { 0x06 } };
    fixture.logs.detections = events(4);
    ProtocolSession session(timedLogVn(), SimLink::Pty, fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    FirstVnProtocol &protocol = session.protocol();
    QSignalSpy errorsCleared(&protocol, &SafetyProtocol::errorLogClearDone);
    QSignalSpy detectionsCleared(&protocol, &SafetyProtocol::detectionLogClearDone);
    QSignalSpy errors(&protocol, &SafetyProtocol::errorLogReady);
    QSignalSpy detections(&protocol, &SafetyProtocol::detectionLogReady);

    QVERIFY(session.run([](SafetyProtocol &p) { return p.clearErrorLog(); }));
    QVERIFY(session.run([](SafetyProtocol &p) { return p.readErrorLog(); }));
    QCOMPARE(errorsCleared.count(), 1);
    QCOMPARE(errors.count(), 1);
    // One "EC00" empties the RAM and the flash log together. The flash log must still be there as
    // a key, empty rather than absent.
    const ErrorLogData cleared = errors.first().first().value<ErrorLogData>();
    QVERIFY(cleared.log(ErrorLogData::RamLog).isEmpty());
    QVERIFY(cleared.log(ErrorLogData::FlashLog).isEmpty());
    QVERIFY(cleared.logs.contains(ErrorLogData::FlashLog));

    QVERIFY(session.run([](SafetyProtocol &p) { return p.clearDetectionLog(); }));
    QVERIFY(session.run([](SafetyProtocol &p) { return p.readDetectionLog(); }));
    QCOMPARE(detectionsCleared.count(), 1);
    QCOMPARE(detections.count(), 1);
    QVERIFY(detections.first().first().value<QVector<DetectionLogData>>().isEmpty());
    QCOMPARE(session.requests(), (QList<QByteArray> { "EC00", "ER02", "DC00", "DL00" }));
}

void TestSafetyLogs::partialRepliesGiveWholeEntriesOnly()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Only whole fields count: the cut field is no entry, and a code that is not hexadecimal
    // reads as number 0.
    const ErrorLogData first = SafetyLogDecoder::decodeErrorLog01("0105zzXX01", now);
    // The text splits into fields of four: "0105" has code 5 and gives 69, "zzXX" has code 0 and
    // gives 64, and the trailing "01" is dropped.
    QCOMPARE(first.log(ErrorLogData::RamLog), (Log { { 69, -1 }, { 64, -1 } }));
    QVERIFY(first.logs.contains(ErrorLogData::FlashLog));
    // Without block C the RAM entries have no time to go with, and none are made up.
    const ErrorLogData second = SafetyLogDecoder::decodeErrorLog02(
        QByteArray("0105") + QByteArray(252, '0') + "0107" + QByteArray(252, '0'), 1, now);
    // Each block is 256 characters, 64 fields of four. The reply ends after the second block, so
    // the flash entry 7 + 64 = 71 survives while the RAM entry is left out.
    QVERIFY(second.log(ErrorLogData::RamLog).isEmpty());
    QCOMPARE(second.log(ErrorLogData::FlashLog), (Log { { 71, -1 } }));
    // One whole entry and a piece of the next.
    QByteArray detections = QByteArray("0402") + QByteArray(60, '0') + "0503";
    // The first 64 characters make one entry whose area "04" reads as 5; the four characters after
    // it are too few for another.
    QCOMPARE(areasOf(SafetyLogDecoder::decodeDetectionLog(detections, 1, now)), QVector<int> { 5 });
    QVERIFY(SafetyLogDecoder::decodeDetectionLog(QByteArray(), 1, now).isEmpty());
}

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after its
// definition.
VAROLAN_TEST(TestSafetyLogs)
#include "tst_safetylogs.moc"
