/*
 * Sends safety zones to a simulated sensor and checks both the signals that confirm each write and
 * the records that come back on reading. One shared set of areas feeds both tests: the area zones
 * are all written first and then read back one by one, while each form of the reference zone is
 * written and read in turn. The builder makes the requests as well as the expected replies, and
 * the session exchanges them and records the resulting signals. Its totals have to be set before
 * the first request, because the records read back are checked against them.
 */
#include "buildertesting.h"
#include "judgesession.h"
#include "testregistry.h"

#include "protocol/commands/senddata.h"
#include "protocol/commands/zonedataargs.h"

#include <QtTest>

using namespace BuilderTesting;

namespace {
using Zone = QSharedPointer<RegionObject>;

// Three areas with two protection zones each, one and two warning zones, and muting zones
// bound to a protection zone of the first and the third area; a reference zone in area 0.
SafetyCommandGenerator::AreaList configuration()
{
    auto zone = [](RegionType::RegionTypeEnum type, int id, int base, int on, int off) {
        // Zones made here differ in base pattern and in on and off values: the six protection
        // zones use bases 100, 110, 200, 220, 300 and 330. A zone stored under another zone's
        // index therefore gives a mismatch on reading.
        const Zone made = makeZone(type, id, patternSteps(1081, base, 20000), 20000, on, off);
        made->setMinDetectionWidth(id + 1);
        return made;
    };
    auto muting = [](const Zone &protection, int from) {
        const Zone made = makeZone(RegionType::MutingRegionType, 0, emptySteps());
        RegionSteps band = emptySteps();
        // The band covers 300 steps, 100 to 399 for area 1 and 300 to 599 for area 3. Each step
        // keeps its angle and only its range changes, so the points stay on the scan grid.
        for (int i = from; i < from + 300; ++i)
            band[i].setPolar(900, band.at(i).angle);
        made->setPoints(band);
        made->setMasterRegion(protection);
        return made;
    };
    SafetyCommandGenerator::AreaList areas;
    const Zone reference
        = makeZone(RegionType::ReferenceRegionType, 0, patternSteps(1081, 2500, 20000));
    reference->setTolerance(120);
    reference->setResponseTime(1);
    // The reference area has to stay first: one test takes its zone from there, and the other
    // skips index 0 when it numbers zones.
    areas.append(makeArea(0, { reference }));
    for (int n = 1; n <= 3; ++n) {
        const Zone first = zone(RegionType::ProtectionRegionType, 0, 100 * n, n, n + 1);
        const Zone second = zone(RegionType::ProtectionRegionType, 1, 110 * n, n + 2, n + 3);
        QVector<Zone> zones
            = { first, second, zone(RegionType::WarningRegionType, 0, 1000 + n, 9, 8) };
        if (n == 2)
            zones.append(zone(RegionType::WarningRegionType, 1, 1500, 7, 6));
        else
            zones.append(muting(n == 1 ? first : second, 100 * n));
        areas.append(makeArea(n, zones));
    }
    return areas;
}

// The signal a zone read of a kind gives.
QString readSignal(int type)
{
    // Muting is handled by the default branch, which would also catch a reference zone; callers
    // pass only zones from the areas after the first.
    switch (type) {
    case RegionType::ProtectionRegionType:
        return QStringLiteral("protectionZoneReadDone");
    case RegionType::WarningRegionType:
        return QStringLiteral("warningZoneReadDone");
    default:
        return QStringLiteral("mutingZoneReadDone");
    }
}

QString writeSignal(int type)
{
    switch (type) {
    case RegionType::ProtectionRegionType:
        return QStringLiteral("protAreaWriteCommandDone");
    case RegionType::WarningRegionType:
        return QStringLiteral("warnAreaWriteCommandDone");
    default:
        return QStringLiteral("mutAreaWriteCommandDone");
    }
}
} // namespace

// The zones of a configuration written to a simulated RTV and RTVQ by running index and read
// back through the model's judge, with the totals in every header.
class TestEtherCatZonesOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zonesByRunningIndex_data();
    void zonesByRunningIndex();
    void referenceZones_data();
    void referenceZones();
};

void TestEtherCatZonesOnSensor::zonesByRunningIndex_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QByteArray>("fifthProtection"); // the read request of protection zone 5
    // Qt Test streams a plain literal as a QString, so the value for the QByteArray column needs
    // its explicit type.
    QTest::newRow("RTV") << "RTV 1" << QByteArray("PR0050");
    QTest::newRow("RTVQ") << "RTVQ 1" << QByteArray("PR05");
}

void TestEtherCatZonesOnSensor::zonesByRunningIndex()
{
    QFETCH(QString, pair);
    QFETCH(QByteArray, fifthProtection);
    JudgeSession session(sensorPair(pair.toLatin1().constData()), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const bool rtv = session.pair().model == SensorTypeInformation::RTV;
    // Counted from the third character of the request, past the two-letter command: the index
    // takes four characters on an RTV and two on an RTVQ, so the tail starts at position 6 or 4.
    const int tailOffset = rtv ? 4 : 2; // after the zone index of the write header
    const auto builder = makeBuilder(session.pair());
    const SafetyCommandGenerator::AreaList areas = configuration();
    // These totals must match configuration(): three areas with two protection zones give 6, and
    // one, two and one warning zones give 4. The counts after the write loop confirm it.
    builder->setTotalProtectionCount(6);
    builder->setTotalWarningCount(4);

    // Zones of one kind are numbered over all areas.
    QMap<int, int> next;
    // The raw pointers stay valid because areas, which shares ownership of the zones, lives until
    // the end of the test.
    QList<QPair<int, RegionObject *>> written;
    for (int n = 1; n < areas.size(); ++n) {
        for (int i = 0; i < areas.at(n)->size(); ++i) {
            RegionObject *zone = qobject_cast<RegionObject *>(areas.at(n)->at(i).data());
            // A kind not seen yet starts at 0. Protection zones get 0 and 1 in area 1, 2 and 3 in
            // area 2, 4 and 5 in area 3; warning zones get 0, then 1 and 2, then 3; muting zones
            // get 0 and 1.
            const int index = next[zone->zoneType()]++;
            const QByteArray request = builder->zoneWriteCommand(index, n - 1, zone, false);
            QVERIFY(session.exchange(request));
            QVERIFY2(session.errors().isEmpty(), qPrintable(session.errors().join(' ')));
            const QString done = writeSignal(zone->zoneType());
            // A count of 1 for every zone, not a growing one, relies on the recorder starting
            // afresh with each exchange.
            QCOMPARE(session.recorder().count(done), 1);
            const SendData echo = session.recorder().arguments(done).value(0).value<SendData>();
            QCOMPARE(echo.header, request.mid(2, 12));
            QCOMPARE(echo.data, request.mid(14));
            // The tail overlaps the other two parts: it begins inside the 12-character header and
            // runs through all the data.
            QCOMPARE(echo.tail, request.mid(2 + tailOffset));
            written.append({ index, zone });
        }
    }
    QCOMPARE(next.value(RegionType::ProtectionRegionType), 6);
    QCOMPARE(next.value(RegionType::WarningRegionType), 4);
    QCOMPARE(next.value(RegionType::MutingRegionType), 2);

    // Reading starts only after every zone is written, so a later write that overwrote an earlier
    // zone would show up here.
    for (const auto &entry : qAsConst(written)) {
        RegionObject *zone = entry.second;
        const int type = zone->zoneType();
        const QByteArray read = builder->zoneReadCommand(entry.first, 0, type, 1);
        if (type == RegionType::ProtectionRegionType && entry.first == 5)
            QCOMPARE(read, fifthProtection);
        QVERIFY(session.exchange(read));
        QVERIFY2(session.errors().isEmpty(), qPrintable(read + session.errors().join(' ')));
        // A missing signal argument yields a default record through value(0), so the comparisons
        // below fail instead of reading out of bounds.
        const ZoneDataArgs record
            = session.recorder().arguments(readSignal(type)).value(0).value<ZoneDataArgs>();
        QCOMPARE(record.number, quint32(entry.first));
        QCOMPARE(record.regionType, type);
        // The total of the zone's kind; an RTV muting zone reports the protection total, an
        // RTVQ one none.
        const quint32 total = type == RegionType::WarningRegionType ? 4
            : type == RegionType::MutingRegionType && !rtv          ? 0
                                                                    : 6;
        QCOMPARE(record.value, total);
        QCOMPARE(record.header.left(4), QByteArray("0604"));
        // The read gives back the builder's reply form.
        const QByteArray reply = builder->zoneWriteCommand(entry.first, 0, zone, true);
        // A reply is the read request repeated, then "00", then the content. Area 0 is passed for
        // zones of every area, so this match also requires that the reply does not depend on the
        // area given.
        QCOMPARE(read + "00" + record.content, reply);
        // Each of the 1081 steps takes four characters, 4324 in all, and they close the reply.
        QCOMPARE(record.steps.size(), 1081 * 4);
        QVERIFY(reply.endsWith(record.steps));
    }
}

void TestEtherCatZonesOnSensor::referenceZones_data()
{
    QTest::addColumn<QString>("pair");
    QTest::newRow("RTV") << "RTV 1";
    QTest::newRow("RTVQ") << "RTVQ 1";
}

void TestEtherCatZonesOnSensor::referenceZones()
{
    QFETCH(QString, pair);
    JudgeSession session(sensorPair(pair.toLatin1().constData()), SimLink::Tcp);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const bool rtv = session.pair().model == SensorTypeInformation::RTV;
    const auto builder = makeBuilder(session.pair());
    const SafetyCommandGenerator::AreaList areas = configuration();
    RegionObject *reference = qobject_cast<RegionObject *>(areas.first()->first().data());

    for (const int type : { SafetyCommandGenerator::Center, SafetyCommandGenerator::Min,
                            SafetyCommandGenerator::Max }) {
        const QByteArray request = builder->referenceZoneWriteCommand(reference, type, false);
        QVERIFY(session.exchange(request));
        QCOMPARE(session.recorder().count("refAreaWriteCommandDone"), 1);
        const QByteArray read = builder->referenceZoneReadCommand(type);
        QVERIFY(session.exchange(read));
        QVERIFY2(session.errors().isEmpty(), qPrintable(session.errors().join(' ')));
        const QByteArray reply = builder->referenceZoneWriteCommand(reference, type, true);
        // The steps are the last 4324 characters, whatever header precedes them, so the same cut
        // serves both models.
        const QByteArray steps = reply.right(1081 * 4);
        // The two models report a reference read through different signals, so the RTVQ is checked
        // here and skips the record comparisons below. Its request has just four characters before
        // the steps.
        if (!rtv) {
            // The RTVQ keeps tolerance and response time in its reference-monitor group.
            QCOMPARE(session.recorder().arguments("refAreaReadCommandDone"),
                     (QVariantList { type, steps }));
            QCOMPARE(request.size(), 4 + 1081 * 4);
            continue;
        }
        const ZoneDataArgs record
            = session.recorder().arguments("referenceZoneReadDone").value(0).value<ZoneDataArgs>();
        QCOMPARE(record.number, quint32(type));
        QCOMPARE(record.steps, steps);
        // For Center the content is the header "007801" plus the steps, 120 being 0078 in
        // hexadecimal; for Min and Max it is the steps alone.
        QCOMPARE(read + "00" + record.content, reply);
        // Only the Center carries tolerance (120) and response time.
        if (type == SafetyCommandGenerator::Center)
            QCOMPARE(record.header,
                     QByteArray("0078"
                                "01"));
        else
            QCOMPARE(record.content, steps);
    }
}

// The test class is defined in a source file, so moc's output for its Q_OBJECT has to be included
// after the definition.
VAROLAN_TEST(TestEtherCatZonesOnSensor)
#include "tst_ethercatzonesonsensor.moc"
