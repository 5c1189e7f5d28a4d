/*
 * Pins down, per generation, the version codes and the exact order in which groups are read,
 * verified and written. Expected lists are spelled as read requests and derived from three
 * constants by removing, inserting or appending entries. Reads are seen in the send queue of a
 * protocol without a link, verified groups are turned into requests by the protocol's own builder,
 * and writes are recognised by the first four characters of their joined records. Two further
 * cases cover a queue that is already in use and a protocol without a builder.
 */
#include "generationprotocols.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "protocol/safetyprotocol_t05_v02.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
// The requests as read by the builder of the pair, one text each.
QByteArrayList requestsOf(SafetyProtocol_t05 &protocol,
                          const QList<SafetyProtocol::ParamType> &groups)
{
    QByteArrayList requests;
    for (const SafetyProtocol::ParamType group : groups)
        requests.append(protocol.commandGenerator()->readCommand(group));
    return requests;
}

// Undoes joinRecords and keeps the four leading characters, so "SR0000..|SR0100.." becomes SR00,
// SR01. Empty input gives a list with one empty header, not an empty list, and a '|' inside the
// data would cut a record in two.
QByteArrayList recordHeaders(const QByteArray &joined)
{
    QByteArrayList headers;
    for (const QByteArray &record : joined.split('|'))
        headers.append(record.left(4));
    return headers;
}

// Handed to buildWriteCommands as the function that merges its records; the separator has to match
// the one recordHeaders and groupLists split at.
QByteArray joinRecords(const QByteArrayList &records)
{
    return records.join('|');
}

// The complete list of VN 0 and 1; those of VN 2 to 6 are derived from it in groupLists_data.
// Order counts in all three constants, since whole lists are compared.
const QByteArrayList FirstReads
    = { "SR00", "SR01", "SR02", "SR03", "SR04", "SR05", "SR06", "SR07", "SR08", "SR09", "OR00" };
const QByteArrayList V24Reads
    = { "SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "SR09", "OR01", "SR0C", "SR0D",
        "SR0E", "SR0F", "SR10", "SR11", "SR12", "SR13", "SR14", "SR15", "SR16", "SR17", "SR18" };
// SR18 comes last, out of numerical order, and there is no OR request among the reads.
const QByteArrayList VnqReads
    = { "SR00", "SR01", "SR03", "SR04", "SR05", "SR06", "SR07", "SR09", "SR0C", "SR0D",
        "SR0E", "SR0F", "SR10", "SR11", "SR12", "SR13", "SR14", "SR19", "SR1A", "SR1B",
        "SR1C", "SR1D", "SR1E", "SR1F", "SR20", "SR21", "SR22", "SR18" };

// Works on its own copy, so the shared constants stay as they are; a request that is not in the
// list leaves it unchanged.
QByteArrayList without(QByteArrayList list, const QByteArray &request)
{
    list.removeAll(request);
    return list;
}
} // namespace

// The groups each generation reads, writes and verifies, its identity and the texts that name
// it, checked against the requests of its builder.
class TestGenerationLists : public QObject
{
    Q_OBJECT
private slots:
    void identities_data();
    void identities();
    void groupLists_data();
    void groupLists();
    void readsQueueBehindBusyRequests();
    void withoutBuilderNothingIsQueued();
};

void TestGenerationLists::identities_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("fileCode");
    const QByteArray tenZeros(10, '0');
    QTest::newRow("v01") << QByteArray("VN 0") << QByteArray() << QByteArray();
    QTest::newRow("1.0") << QByteArray("VN 1") << QByteArray() << QByteArray();
    QTest::newRow("v02") << QByteArray("VN 2") << QByteArray() << QByteArray();
    QTest::newRow("2.1") << QByteArray("VN 3") << QByteArray("SW0A") << QByteArray();
    QTest::newRow("2.2") << QByteArray("VN 4") << QByteArray("VR22") << QByteArray("VR22");
    // File codes from here on have 15 characters: the four of the code, one digit that separates
    // the normal from the low-cost type, and ten zeros.
    QTest::newRow("2.3") << QByteArray("VN 5") << QByteArray("VX23") << "VX230" + tenZeros;
    QTest::newRow("2.3 low-cost") << QByteArray("VN 6") << QByteArray("VX23") << "VX231" + tenZeros;
    QTest::newRow("2.4") << QByteArray("VN 7") << QByteArray("VX24") << "VX240" + tenZeros;
    QTest::newRow("2.4 low-cost") << QByteArray("VN 8") << QByteArray("VX24") << "VX241" + tenZeros;
    const char *vnq[] = { "VX30", "VX31", "VX32", "VX41", "VX42" };
    // The row label counts from 0 and the pair from 1: i = 3 gives row "VNQ 1.3" for pair "VNQ 4"
    // with code VX41.
    for (int i = 0; i < 5; ++i) {
        const QByteArray code = vnq[i];
        QTest::addRow("VNQ 1.%d", i)
            << "VNQ " + QByteArray::number(i + 1) << code << code + "0" + tenZeros;
    }
}

void TestGenerationLists::identities()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    const auto protocol = GenerationProtocols::make(sensor);
    QCOMPARE(protocol->versionType(), sensor.version);
    QCOMPARE(protocol->model(), sensor.model);
    QTEST(protocol->versionCode(), "code");
    // The cast gives null for a protocol that is not a SafetyProtocol_t05_v02. An empty expected
    // file code therefore fits both such a protocol and one whose file code is empty.
    auto *withRecord = qobject_cast<SafetyProtocol_t05_v02 *>(protocol.get());
    QTEST(withRecord ? withRecord->versionCodeForFiles() : QByteArray(), "fileCode");
}

void TestGenerationLists::groupLists_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QByteArrayList>("verified");

    const QByteArrayList v02 = FirstReads + QByteArrayList { "SR0A" };
    QByteArrayList v23 = without(v02, "SR08");
    v23.append("SR0B"); // the eight-pattern encoder input, last
    // Leaves SR00 to SR07, OR00 and SR0A; the verified list in its row drops only SR0B and so
    // still contains SR09.
    QByteArrayList v23LowCost = without(without(v23, "SR0B"), "SR09");
    const QByteArrayList v24LowCost = { "SR00", "SR01", "SR03", "SR04", "SR05", "SR06",
                                        "SR07", "OR01", "SR0C", "SR10", "SR14", "SR18" };
    QByteArrayList v24LowCostVerified = v24LowCost;
    // Index 7 is where OR01 stands, so SR09 lands between SR07 and OR01, the same order as in
    // V24Reads.
    v24LowCostVerified.insert(7, "SR09");
    QByteArrayList vnqWrites = without(VnqReads, "SR18");
    // SR09 is at index 7, which puts OR01 at 8, ahead of SR0C. With SR18 gone and OR01 added, the
    // list has 28 entries again.
    vnqWrites.insert(vnqWrites.indexOf("SR09") + 1, "OR01");

    QTest::newRow("v01") << QByteArray("VN 0") << FirstReads << FirstReads << FirstReads;
    QTest::newRow("1.0") << QByteArray("VN 1") << FirstReads << FirstReads << FirstReads;
    for (const char *pair : { "VN 2", "VN 3", "VN 4" })
        QTest::newRow(pair) << QByteArray(pair) << v02 << v02 << v02;
    QTest::newRow("2.3") << QByteArray("VN 5") << v23 << v23 << v23;
    // The address is verified, never read or written.
    QTest::newRow("2.3 low-cost") << QByteArray("VN 6") << v23LowCost << v23LowCost
                                  << without(v23, "SR0B");
    // The configuration ID is read and verified, never written.
    QTest::newRow("2.4") << QByteArray("VN 7") << V24Reads << without(V24Reads, "SR18") << V24Reads;
    QTest::newRow("2.4 low-cost") << QByteArray("VN 8") << v24LowCost << without(v24LowCost, "SR18")
                                  << v24LowCostVerified;
    // Response times are written without being read; both encoder layouts go out.
    for (const char *pair : { "VNQ 1", "VNQ 2", "VNQ 3", "VNQ 4", "VNQ 5" })
        QTest::newRow(pair) << QByteArray(pair) << VnqReads << vnqWrites << VnqReads;
}

void TestGenerationLists::groupLists()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, writes);
    const auto protocol = GenerationProtocols::make(sensorPair(pair.constData()));

    // Without a link nothing leaves the queue, so it shows every request in order.
    protocol->buildReadCommands();
    QCOMPARE(protocol->sendQueue(), reads);
    // The groups are translated by the protocol's own builder, so two groups that share a request
    // would show up here as a repeated entry.
    QTEST(requestsOf(*protocol, protocol->parameterGroups()), "verified");

    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    const QByteArray records
        = protocol->buildWriteCommands(joinRecords, &settings, protocol->allAreas(2));
    // Writes can be compared with SR and OR names because the records are in reply form and begin
    // with the read request, not with SW or OW.
    QCOMPARE(recordHeaders(records), writes);
    for (const QByteArray &record : records.split('|'))
        QCOMPARE(record.mid(4, 2), QByteArray("00")); // read-reply form
}

// A request that is already waiting must neither block the reads nor be overtaken: NM00 stays in
// front and the 22 reads of VN 7 follow, 23 entries in all.
void TestGenerationLists::readsQueueBehindBusyRequests()
{
    const auto protocol = GenerationProtocols::make(sensorPair("VN 7"));
    protocol->appendCommand("NM00");
    QVERIFY(protocol->buildReadCommands());
    QCOMPARE(protocol->sendQueue(), QByteArrayList { "NM00" } + V24Reads);
}

// Building reads and rebooting must report false, and the queue must stay empty. The joined text
// must be empty too, which is also what joinRecords returns for no records.
void TestGenerationLists::withoutBuilderNothingIsQueued()
{
    const auto protocol = GenerationProtocols::make(sensorPair("VNQ 5"), false);
    QVERIFY(!protocol->buildReadCommands());
    QVERIFY(protocol->sendQueue().isEmpty());
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QCOMPARE(protocol->buildWriteCommands(joinRecords, &settings, {}), QByteArray());
    QVERIFY(!protocol->sendRebootCommand());
}

VAROLAN_TEST(TestGenerationLists)
#include "tst_generationlists.moc"
