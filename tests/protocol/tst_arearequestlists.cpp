/*
 * Checks which area requests a protocol lists, in what order, and when it lists none. The read
 * tests set the number of areas, dual protection and the mutings, start a read through
 * applyLaserOffMode and inspect the send queue. The write tests build record lists straight from
 * the settings and areas, either as requests or in the form of replies. Both kinds also cover a
 * protocol for which no builder exists, which must report errors rather than return a partial
 * list.
 */
#include "decoderrig.h"
#include "testregistry.h"

#include <QtTest>

namespace {
// The read requests of a list for every area index 0 to count - 1.
QList<QByteArray> zoneReads(const QByteArray &head, int count)
{
    // The head already holds the zone digit: "PR0" with a count of 2 gives PR000 and PR001.
    QList<QByteArray> requests;
    for (int area = 0; area < count; ++area)
        requests.append(head + SafetyCommandGenerator::hexNumber(area, 2));
    return requests;
}

// Without a link nothing leaves the queue: it shows the whole list.
QList<QByteArray> readList(DecoderRig &rig)
{
    // Emptied first, so that a second call in the same test does not see the earlier list.
    rig.protocol.clearQueue();
    rig.protocol.applyLaserOffMode();
    return rig.protocol.sendQueue();
}

// Turns mutings on but none off, so calls add up. The entries are the rig's own setting objects,
// so the write tests see the change through rig.settings() too.
void enableMutings(DecoderRig &rig, QList<int> indexes)
{
    QList<MutingSetting *> mutings = rig.settings().mutingSettings();
    for (const int index : indexes)
        mutings.at(index)->setEnabled(true);
    rig.protocol.setMutingSettings(mutings);
}

// The record names of a write list: letters and header ("PR001", "RR02").
QList<QByteArray> headers(const QByteArrayList &records)
{
    // Reference records have no area number, which makes their names one character shorter.
    QList<QByteArray> names;
    for (const QByteArray &record : records)
        names.append(record.left(record.startsWith("R") ? 4 : 5));
    return names;
}
} // namespace

class TestAreaRequestLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readFactors_data();
    void readFactors();
    void readListOfTheInitialState();
    void readListWithDualProtectionAndBothMutings();
    void mutingReadsFollowTheMutingsInUse_data();
    void mutingReadsFollowTheMutingsInUse();
    void emptyReadListCompletesAtOnce();
    void readsThatCannotBeBuiltFailTheList();
    void writeListOrder();
    void writeListLinksMutingToItsProtection();
    void writeListReportsZonesItCannotBuild();
};

// The rows sit on both sides of the limits: up to 32 areas use factor 1, up to 64 factor 2, and 65
// already needs factor 4.
void TestAreaRequestLists::readFactors_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("32") << 32 << 1 << QByteArray("0");
    QTest::newRow("33") << 33 << 2 << QByteArray("1");
    QTest::newRow("64") << 64 << 2 << QByteArray("1");
    QTest::newRow("65") << 65 << 4 << QByteArray("2");
}

void TestAreaRequestLists::readFactors()
{
    QFETCH(int, areas);
    QFETCH(QByteArray, code);
    // The VN 2.4 requests carry the factor's code after the area number.
    DecoderRig rig(7);
    // Set before the list is built, since both its length and the code on each request depend on
    // it.
    rig.protocol.setActiveAreaCount(areas);
    QTEST(rig.protocol.areaReadFactor(), "factor");
    enableMutings(rig, { 0 });
    const QList<QByteArray> requests = readList(rig);
    // One protection, two warning and one muting read per area, so 32 areas give 128 requests.
    QCOMPARE(requests.size(), 4 * areas);
    QCOMPARE(requests.first(), "PR000" + code);
    // The protection reads and those of warning zone 1 fill the first 2 * areas places. With 33
    // areas, index 67 is therefore warning zone 2 of area index 1, "WR2011".
    QCOMPARE(requests.at(2 * areas + 1), "WR201" + code);
    // Muting reads always use factor 1, which has no code.
    QCOMPARE(requests.last(), "MR0" + SafetyCommandGenerator::hexNumber(areas - 1, 2));
}

void TestAreaRequestLists::readListOfTheInitialState()
{
    DecoderRig rig;
    // Until the rig is told otherwise, the list covers 32 areas with one protection zone and two
    // warning zones, and has no reference or muting reads: 96 requests.
    QCOMPARE(readList(rig), zoneReads("PR0", 32) + zoneReads("WR1", 32) + zoneReads("WR2", 32));
}

void TestAreaRequestLists::readListWithDualProtectionAndBothMutings()
{
    DecoderRig rig;
    rig.sense(3, true);
    // This reply is what brings the three reference reads into the list.
    emit rig.judge->refMoniReadCommandDone("010064");
    enableMutings(rig, { 0, 1 });
    const QList<QByteArray> references = { "RR00", "RR01", "RR02" };
    // Dual protection puts a second protection zone in the place of both warning zones, so no WR
    // request appears.
    QCOMPARE(readList(rig),
             references + zoneReads("PR0", 3) + zoneReads("PR1", 3) + zoneReads("MR0", 3)
                 + zoneReads("MR1", 3));

    // A list shorter than two counts the missing muting as disabled.
    rig.protocol.setMutingSettings({ rig.settings().mutingSetting(0) });
    // Skips the three reference reads and the six protection reads to leave just the muting part.
    QCOMPARE(readList(rig).mid(3 + 6), zoneReads("MR0", 3));
}

void TestAreaRequestLists::mutingReadsFollowTheMutingsInUse_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QList<int>>("mutings");
    QTest::addColumn<QList<QByteArray>>("mutingReads");
    // Muting indexes count from 0. The second muting is read only with dual protection, and the
    // fourth leads to no read even then.
    QTest::newRow("muting 2 without dual protection")
        << false << QList<int> { 1 } << QList<QByteArray>();
    QTest::newRow("muting 1") << false << QList<int> { 0 } << zoneReads("MR0", 2);
    QTest::newRow("muting 2 with dual protection")
        << true << QList<int> { 1 } << zoneReads("MR1", 2);
    QTest::newRow("muting 4 only") << true << QList<int> { 3 } << QList<QByteArray>();
}

void TestAreaRequestLists::mutingReadsFollowTheMutingsInUse()
{
    QFETCH(bool, dual);
    QFETCH(QList<int>, mutings);
    QFETCH(QList<QByteArray>, mutingReads);
    DecoderRig rig;
    rig.sense(2, dual);
    enableMutings(rig, mutings);
    // For two areas, dual protection puts 4 protection reads ahead of the mutings; otherwise there
    // are 2 protection and 4 warning reads. An empty remainder means no muting read was added.
    QCOMPARE(readList(rig).mid(dual ? 4 : 6), mutingReads);
}

void TestAreaRequestLists::emptyReadListCompletesAtOnce()
{
    DecoderRig rig;
    rig.sense(0, false);
    // Connected before the list is requested, because completion is signalled during that call and
    // a later spy would miss it.
    QSignalSpy received(&rig.protocol, &AbstractProtocol::allCommandsReceived);
    QVERIFY(readList(rig).isEmpty());
    QCOMPARE(received.count(), 1);
}

void TestAreaRequestLists::readsThatCannotBeBuiltFailTheList()
{
    // No builder exists for this pair.
    FirstVnProtocol protocol(42, SensorTypeInformation::VN);
    protocol.createCommandGenerator();
    QSignalSpy failed(&protocol, &AbstractProtocol::retryCountError);
    QSignalSpy errors(&protocol, &AbstractProtocol::error);
    protocol.applyLaserOffMode();
    // The list fails as a whole: one failure and one error, not one for each zone.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(protocol.sendQueue().isEmpty());
    // Called directly, the builder fails the same way and brings the count to two.
    protocol.buildReadCommands();
    QCOMPARE(failed.count(), 2);
    QCOMPARE(errors.last().at(1).toString(),
             QStringLiteral("The setting read requests of this sensor cannot be built."));
}

void TestAreaRequestLists::writeListOrder()
{
    DecoderRig rig;
    rig.sense(3, false);
    emit rig.judge->refMoniReadCommandDone("010064");
    enableMutings(rig, { 0 });
    rig.settings().referenceMonitorSetting()->setEnabled(true);
    // The middle area is disabled, so index 1 must be absent from every kind of record below.
    rig.area(2)->setEnabled(false);
    const SafetyCommandGenerator::AreaList areas = rig.protocol.allAreas(2);

    const QByteArrayList replies
        = rig.protocol.buildAreaWriteCommands(&rig.settings(), areas, true);
    // Replies in the order a read visits the zones, for the configuration checksum.
    QCOMPARE(headers(replies),
             (QList<QByteArray> { "RR00", "RR01", "RR02", "PR000", "PR002", "WR100", "WR102",
                                  "WR200", "WR202", "MR000", "MR002" }));
    // A record in reply form carries the status "00" between header and data, as if the sensor had
    // sent it.
    QVERIFY(replies.first().startsWith("RR0000"));
    // Four characters of name, two of status and 1081 steps of four digits each.
    QCOMPARE(replies.first().size(), 4 + 2 + 4324);
    const QByteArrayList requests
        = rig.protocol.buildAreaWriteCommands(&rig.settings(), areas, false);
    QCOMPARE(requests.size(), replies.size());
    QVERIFY(requests.first().startsWith("RW00"));
    // Indexes 0 to 2 are the reference records and 3 and 4 the protection zones. Warning zone 1
    // and muting then alternate by area from 5 to 8, which puts the first record of warning zone 2
    // at 9.
    QVERIFY(requests.at(3).startsWith("PW000"));
    QVERIFY(requests.at(6).startsWith("MW000")); // each area's muting zone after its warning
    QVERIFY(requests.at(9).startsWith("WW200"));
    // The list is handed to the given function and its result returned; the match shows that it
    // gets the records in reply form.
    QCOMPARE(
        rig.protocol.buildAreaCommands([](const QByteArrayList &records) { return records.join(); },
                                       &rig.settings(), areas),
        replies.join());

    // Without reference monitoring the reference area is left out; laser-off mode enables the
    // first area.
    rig.settings().referenceMonitorSetting()->setEnabled(false);
    rig.settings().laserOffModeSetting()->setEnabled(true);
    // Now all three areas are disabled, so whatever is still written comes from laser-off mode
    // alone.
    rig.area(1)->setEnabled(false);
    rig.area(3)->setEnabled(false);
    QCOMPARE(headers(rig.protocol.buildAreaWriteCommands(&rig.settings(), areas, true)),
             (QList<QByteArray> { "PR000", "WR100", "WR200", "MR000" }));
    // The area object itself is switched on, not just its records added to the list.
    QVERIFY(rig.area(1)->isEnabled());

    // Laser-off mode has to go first, or the build would enable the first area again and the list
    // would not be empty.
    rig.settings().laserOffModeSetting()->setEnabled(false);
    for (const auto &area : areas)
        area->setEnabled(false);
    QVERIFY(rig.protocol.buildAreaWriteCommands(&rig.settings(), areas, true).isEmpty());
}

void TestAreaRequestLists::writeListLinksMutingToItsProtection()
{
    DecoderRig rig;
    rig.sense(1, false);
    enableMutings(rig, { 0 });
    RegionObject *muting = rig.region(1, RegionType::MutingRegionType, 0);
    // Cuts the link to the protection region, so that the check after the build proves the build
    // restores it.
    muting->setMasterRegion({});
    QVERIFY(!muting->masterRegion());
    const QByteArrayList records
        = rig.protocol.buildAreaWriteCommands(&rig.settings(), rig.protocol.allAreas(2), true);
    QCOMPARE(muting->masterRegion().data(),
             rig.area(1)->region(RegionType::ProtectionRegionType, 0));
    QCOMPARE(headers(records), (QList<QByteArray> { "PR000", "WR100", "WR200", "MR000" }));
    // A muting record has the five-character name of an area zone, then the status and a full set
    // of steps.
    QCOMPARE(records.at(3).size(), 5 + 2 + 4324);
}

void TestAreaRequestLists::writeListReportsZonesItCannotBuild()
{
    DecoderRig rig;
    rig.sense(2, false);
    emit rig.judge->refMoniReadCommandDone("010064");
    rig.settings().referenceMonitorSetting()->setEnabled(true);
    // Without a builder no zone can be written; each one is named, none left out silently.
    FirstVnProtocol unsupported(42, SensorTypeInformation::VN);
    // The areas and settings come from the working rig; only the protocol that builds from them
    // lacks a builder.
    QSignalSpy errors(&unsupported, &AbstractProtocol::error);
    const QByteArrayList records
        = unsupported.buildAreaWriteCommands(&rig.settings(), rig.protocol.allAreas(2), true);
    QVERIFY(records.isEmpty());
    // Three reference records, one protection zone for each of two areas and two warning zones for
    // each: nine errors.
    QCOMPARE(errors.count(), 3 + 2 + 2 * 2);
    // Messages use the table's row number, where 0 is the reference row, so the last of the two
    // areas is named 2 and not by its index 1.
    QCOMPARE(errors.first().at(1).toString(),
             QStringLiteral("The reference zone of area 0 cannot be written."));
    QCOMPARE(errors.last().at(1).toString(),
             QStringLiteral("The warning zone of area 2 cannot be written."));
}

VAROLAN_TEST(TestAreaRequestLists)
#include "tst_arearequestlists.moc"
