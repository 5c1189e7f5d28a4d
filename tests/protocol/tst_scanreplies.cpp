/*
 * Follows a scan reply of the first VN message set from its characters to the decoded response and
 * status. The first tests call the distance parser and the flag readers directly, the middle ones
 * pass a whole reply through DecoderRig's judge, and the last one reads a scan from the simulated
 * sensor. The flag readers take their characters off the front of the data, while the distances
 * are counted from its end, so the two parts can be tested apart.
 */
#include "decoderrig.h"
#include "protocolsession.h"
#include "testregistry.h"

#include "simfirstvnconfiguration.h"

#include <QtTest>

namespace {
using Status = SafetyData::SafetyOperatingStatus;
// Steps 0 to 1080, both included.
constexpr int Steps = 1081;

// Writes the distances the way a reply carries them: four hexadecimal characters for each step,
// step 0 first, 4324 characters in all.
QByteArray ranges(const std::function<int(int)> &range)
{
    QByteArray data;
    for (int step = 0; step < Steps; ++step)
        data += SafetyCommandGenerator::hexNumber(range(step), 4);
    return data;
}
} // namespace

class TestScanReplies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void distancesComeFromTheLastSteps();
    void errorDistances_data();
    void errorDistances();
    void flagReaders_data();
    void flagReaders();
    void scanReplyEndToEnd();
    void sensorInformationIsTheDefault();
    void scanFromTheSensor();
};

void TestScanReplies::distancesComeFromTheLastSteps()
{
    FirstVnProtocol protocol;
    const QByteArray steps = ranges([](int step) { return step * 3; });
    // The 4324 characters of the distances alone are refused, and so is a shorter block. Something
    // has to stand in front of them, though a single character is enough, as the last case here
    // shows.
    QVERIFY(protocol.parseMeasurementResponse(steps).distances().isEmpty());
    QVERIFY(protocol.parseMeasurementResponse(steps.left(100)).distances().isEmpty());
    // The first 6 characters are the status decoder's.
    const MeasurementResponse response = protocol.parseMeasurementResponse("1FFFFF" + steps);
    QCOMPARE(response.distances().size(), Steps);
    QCOMPARE(response.distances().first(), 0);
    // Each distance is three times its step: 540 gives 1620 and 1080 gives 3240. A block read a
    // few characters off would not fit these values.
    QCOMPARE(response.distances().at(540), 1620);
    QCOMPARE(response.distances().last(), 3240);
    QVERIFY(response.distancesValid());
    // A distance that is no number reads as 0; every distance is unsigned.
    QByteArray odd = "1" + steps;
    // One character stands ahead of the block, so the first distance begins at 1 and the second at
    // 5. FFFF read as a signed number would be -1, and G is no hexadecimal digit.
    odd.replace(1, 4, "FFFF");
    odd.replace(5, 4, "G000");
    QCOMPARE(protocol.parseMeasurementResponse(odd).distances().mid(0, 2),
             (QVector<int> { 65535, 0 }));
}

void TestScanReplies::errorDistances_data()
{
    QTest::addColumn<int>("atLimit");
    QTest::addColumn<bool>("valid");
    // Three, two and one distances reach the limit of 4000 against a threshold of 2: reaching the
    // threshold is already enough to make the scan invalid.
    QTest::newRow("three at the limit") << 3 << false;
    QTest::newRow("two at the limit") << 2 << false;
    QTest::newRow("one at the limit") << 1 << true;
}

void TestScanReplies::errorDistances()
{
    QFETCH(int, atLimit);
    FirstVnProtocol protocol;
    protocol.setErrDistLimit(4000);
    protocol.setErrDistThreshold(2);
    // With two at the limit the steps hold 4000 and 4001, and the scan is invalid only if both
    // count, so a distance equal to the limit is included. All others are 3999, just below it.
    const QByteArray steps
        = ranges([atLimit](int step) { return step < atLimit ? 4000 + step : 3999; });
    QTEST(protocol.parseMeasurementResponse("00" + steps).distancesValid(), "valid");
}

void TestScanReplies::flagReaders_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<bool>>("flags");
    // The two characters are the channels of one output, which is on if either is. The reader
    // replaces the list, so the flag set beforehand does not remain beside the new one.
    QTest::newRow("OSSD either channel") << "ossd" << QByteArray("10x") << QList<bool> { true };
    // Both channels are off, so false is added after the flag that was already there.
    QTest::newRow("OSSD appended") << "append" << QByteArray("00x") << QList<bool> { true, false };
    QTest::newRow("warning") << "warning" << QByteArray("01x") << QList<bool> { false, true };
    // Only the character 1 sets a flag; the A reads as false.
    QTest::newRow("muting") << "muting" << QByteArray("1Ax") << QList<bool> { true, false };
    QTest::newRow("reset") << "reset" << QByteArray("11x") << QList<bool> { true, true };
    // The missing second character reads as false, and the list still has two entries.
    QTest::newRow("short") << "reset" << QByteArray("1") << QList<bool> { true, false };
}

void TestScanReplies::flagReaders()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, data);
    FirstVnProtocol protocol;
    Status status;
    // A flag set beforehand is what tells the reader that replaces the list from the one that
    // appends to it.
    status.setOssdStatus({ true });
    QList<bool> flags;
    if (reader == "ossd" || reader == "append") {
        if (reader == "ossd")
            SafetyProtocol_t05::fetchOssdStatus(data, status);
        else
            SafetyProtocol_t05::appendOssdStatus(data, status);
        flags = status.ossdStatus();
    } else if (reader == "warning") {
        SafetyProtocol_t05::fetchWarningStatus(data, status);
        flags = status.warningStatus();
    } else if (reader == "muting") {
        protocol.fetchMutingStateOssd(data, status);
        flags = status.mutingStatus();
    } else {
        protocol.fetchResetRequest(data, status);
        flags = status.resetRequest();
    }
    QTEST(flags, "flags");
    // Each reader removes the characters it used, so the next one can start at the front. The x
    // stays behind to show that no more than two were taken; in the short row nothing is left.
    QCOMPARE(data, data.isEmpty() ? QByteArray() : QByteArray("x"));
}

void TestScanReplies::scanReplyEndToEnd()
{
    DecoderRig rig;
    // Both the judge and the direct call below emit while they run, so the counts are compared
    // without waiting.
    QSignalSpy ready(&rig.protocol, &SafetyProtocol::sensorDataReady);
    // Mode 1, area 0, OSSD 1 on, warnings 0/1, OSSD 2 off, speed -2, then 16 characters the
    // status does not read.
    const QByteArray status = "100000011"
                              "01"
                              "00"
                              "00"
                              "00"
                              "00"
                              "FFFE"
        + QByteArray(16, '0');
    const QByteArray reply = "AR0000" + status + ranges([](int step) { return 500 + step; });
    // The judge gets the header on its own and the rest without it, so only the two letters are
    // cut off and the four characters after them stay in front of the status.
    QVERIFY(rig.judge->judgeReply(ReceivedEventArgs("AR", reply.mid(2))));
    QCOMPARE(ready.count(), 1);
    const auto response = ready.first().at(0).value<MeasurementResponse>();
    const auto decoded = ready.first().at(1).value<Status>();
    QCOMPARE(response.distances().size(), Steps);
    QCOMPARE(response.distances().last(), 1580);
    QCOMPARE(decoded.operationMode(), 1);
    // FFFE is read as a signed 16-bit number, unlike the distances, which are unsigned.
    QCOMPARE(decoded.encoderSpeed(), -2);
    // The monitor number is one more than the area in the reply: area 0 is shown as 1.
    QCOMPARE(decoded.monitorAreaNumber(), 1);
    QCOMPARE(decoded.monitorProtectionLamp(), (QList<int> { 1, 0 }));
    QCOMPARE(decoded.monitorWarningLamp(), (QList<int> { 0, 1 }));

    // A "PD" scan has no status in this message set: the hooks work on an empty one.
    rig.protocol.fetchPDData(status + ranges([](int) { return 700; }));
    // The spy has counted since the judged reply, so this is the second signal; last() picks it
    // out.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(ready.last().at(0).value<MeasurementResponse>().distances().first(), 700);
    QCOMPARE(ready.last().at(1).value<Status>().monitorAreaNumber(), 1);
}

void TestScanReplies::sensorInformationIsTheDefault()
{
    FirstVnProtocol protocol;
    QSignalSpy ready(&protocol, &SafetyProtocol_t05::sensorInformationDataReady);
    // If the characters were decoded, the fields would hold something other than their defaults.
    // Comparing with a default object shows that the content has no effect, while the signal is
    // still emitted.
    protocol.fetchSensorInformationReadData(QByteArray(91, '1'));
    QCOMPARE(ready.count(), 1);
    const auto data = ready.first().first().value<SensorInformationData>();
    // Fields are numbered from 1. Those from 39 to 42 start at 1 and the rest at 0, so an all-zero
    // object is not the default.
    for (int number = 1; number <= SensorInformationData::FieldCount; ++number)
        QCOMPARE(data.field(number), number >= 39 && number <= 42 ? 1 : 0);
    QCOMPARE(data, SensorInformationData());
    QVERIFY(!data.outputState(0));
    QCOMPARE(data.contaminationLevel(7), 0);
}

void TestScanReplies::scanFromTheSensor()
{
    using Fixture = SimFirstVnConfiguration;
    ProtocolSession session(sensorPair("VN 0"), SimLink::Tcp, Fixture::fixture());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QSignalSpy ready(&session.protocol(), &SafetyProtocol::sensorDataReady);
    QVERIFY(session.run([](SafetyProtocol &p) { return p.getMeasurementdata(); }));
    // There is no wait between run() and this check, so the reply must have been decoded by the
    // time run() returns.
    QCOMPARE(ready.count(), 1);
    const auto response = ready.first().at(0).value<MeasurementResponse>();
    const auto status = ready.first().at(1).value<Status>();
    QVector<int> expected;
    // The expected ranges come from the fixture the simulated sensor was given, so a change there
    // needs no change here.
    for (int step = 0; step < Steps; ++step)
        expected.append(Fixture::scanRange(step));
    QCOMPARE(response.distances(), expected);
    QCOMPARE(status.areaNumber(), 2);
    QCOMPARE(status.monitorAreaNumber(), 3);
    // The two flags of each pair differ, here and in the next two checks, so a decoder that
    // swapped them would fail.
    QCOMPARE(status.ossdStatus(), (QList<bool> { true, false }));
    QCOMPARE(status.warningStatus(), (QList<bool> { false, true }));
    QCOMPARE(status.resetRequest(), (QList<bool> { true, false }));
    QCOMPARE(status.encoderSpeed(), -1);
}

VAROLAN_TEST(TestScanReplies)
#include "tst_scanreplies.moc"
