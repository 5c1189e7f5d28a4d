/*
 * Checks the two IDs that a protocol computes from the replies of a configuration read. A
 * Configuration is turned into records for a simulated sensor, readIds() reads them over a
 * session, and the tests compare the resulting IDs. The full ID covers the read replies, while the
 * partial one leaves out the date and the address record. Stripping those parts is also tested
 * directly on hand-made frames.
 */
#include "protocolsession.h"
#include "testregistry.h"

#include "simframing.h"
#include "simsensor.h"

#include "protocol/configurationchecksum.h"
#include "settings/kcrc32calculator.h"

#include <QtTest>

namespace {
// Width of one text field in the project information. With it the name starts at 0, the date at
// 128, the author at 256 and the first comment at 384.
constexpr int TextSize = 128;

QByteArray text(const QByteArray &value)
{
    // leftJustified() fills with spaces but does not shorten, so a value above 128 characters
    // would push the fields behind it out of place.
    return value.leftJustified(TextSize, ' ');
}

// Project information of the first VN line: name, date, author, then 32 area comments.
QByteArray projectInformation(const QByteArray &name, const QByteArray &date,
                              const QByteArray &author, const QByteArray &comment)
{
    QByteArray data = text(name) + text(date) + text(author);
    for (int area = 0; area < 32; ++area)
        data += text(comment + QByteArray::number(area));
    return data;
}

struct Configuration
{
    QByteArray name = "Line 3 press";
    QByteArray date = "2026/12/13 10:00";
    QByteArray author = "Commissioning";
    QByteArray comment = "Area ";
    // Three groups of twelve digits, 36 in all. The replacement used in whatTheIdsCover_data() has
    // the same length.
    QByteArray address = "192168000010255255255000192168000001";

    SimFixture fixture() const
    {
        SimFixture fixture;
        // Records are keyed by the request that reads them.
        fixture.records.insert("SR01", projectInformation(name, date, author, comment));
        fixture.records.insert("SR09", address);
        return fixture;
    }
};

// An empty full ID means that the session failed. A computed ID is not empty, since even no data
// gives 0x00000000, so callers test for that before comparing.
struct Ids
{
    QString full;
    QString partial;
    QByteArray wire; // the read replies as the sensor framed them
};

// Reads every group of the first VN line from a sensor holding the configuration and names
// it, optionally with a normal-mode acknowledgement stored among the replies.
Ids readIds(const Configuration &configuration, bool withNormalMode = false)
{
    ProtocolSession session(sensorPair("VN 0"), SimLink::Tcp, configuration.fixture());
    if (!session.open())
        return {};
    FirstVnProtocol &protocol = session.protocol();
    // Storing must be on before the reads are built and settled, so that the first reply is kept
    // too.
    protocol.startStoringReplies();
    protocol.buildReadCommands();
    if (!session.settle())
        return {};
    // The acknowledgement has to arrive before storing stops, or the test of its effect would
    // prove nothing.
    if (withNormalMode && !session.run([](SafetyProtocol &p) { return p.shiftToNormalMode(); }))
        return {};
    protocol.stopStoringReplies();
    Ids ids { protocol.configurationCrc(), protocol.configurationCrcWithoutInfo(), QByteArray() };
    // Builds the expected bytes independently of the protocol, in the order of the requests,
    // because a CRC depends on order. Request SR09, for example, is framed as SR0900 and its 36
    // digits.
    for (const QByteArray &request : session.requests()) {
        if (request != "NM00")
            ids.wire += SimFraming::build(SimFraming::Safety,
                                          request + "00" + session.sensor()->record(request));
    }
    return ids;
}
} // namespace

class TestConfigurationChecksum : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crcText();
    void noReplies();
    void idOfARead();
    void whatTheIdsCover_data();
    void whatTheIdsCover();
    void normalModeReplyCountsForNeither();
    void stripKeepsWhatItCannotFrame();
};

void TestConfigurationChecksum::crcText()
{
    KCRC32Calculator crc32;
    // The common CRC-32 gives 0xCBF43926 for these digits, so a stock routine cannot stand in for
    // this calculator.
    QCOMPARE(ConfigurationChecksum::crcText(crc32, "123456789"), QStringLiteral("0x2DFD2D88"));
    // The same calculator is used again, so the zero also shows that the earlier sum is not
    // carried on.
    QCOMPARE(ConfigurationChecksum::crcText(crc32, QByteArray()), QStringLiteral("0x00000000"));
}

void TestConfigurationChecksum::noReplies()
{
    FirstVnProtocol protocol;
    protocol.startStoringReplies();
    QCOMPARE(protocol.configurationCrc(), QStringLiteral("0x00000000"));
    QCOMPARE(protocol.configurationCrcWithoutInfo(), QStringLiteral("0x00000000"));
}

void TestConfigurationChecksum::idOfARead()
{
    const Ids ids = readIds(Configuration());
    QVERIFY(!ids.wire.isEmpty());
    // The ID is the CRC-32 of the replies framed as the sensor sent them.
    KCRC32Calculator crc32;
    QCOMPARE(ids.full, ConfigurationChecksum::crcText(crc32, ids.wire));
    QVERIFY(ids.partial != ids.full);
}

void TestConfigurationChecksum::whatTheIdsCover_data()
{
    // The field text selects the member to change in whatTheIdsCover(). A text unknown there would
    // change the comment instead.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("partialChanges");
    QTest::newRow("date") << QByteArray("date") << QByteArray("2027/01/02 08:30") << false;
    QTest::newRow("address") << QByteArray("address")
                             << QByteArray("010001000002255255000000010001000001") << false;
    // The date is cut exactly: its neighbours count.
    QTest::newRow("name") << QByteArray("name") << QByteArray("Line 4 press") << true;
    QTest::newRow("author") << QByteArray("author") << QByteArray("Maintenance") << true;
    QTest::newRow("comment") << QByteArray("comment") << QByteArray("Zone ") << true;
}

void TestConfigurationChecksum::whatTheIdsCover()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, value);
    QFETCH(bool, partialChanges);
    // A name that looks like frames does not move the cuts.
    Configuration before;
    // The name contains SR09 and SR01, the starts of the two records that are cut. Searching for
    // those texts would cut here, while walking frame by frame passes over them.
    before.name = "0100SR09 0114SR0100";
    // Being static, this read happens once and serves all rows, which works because the starting
    // configuration is the same in each.
    static const Ids first = readIds(before);
    Configuration after = before;
    if (field == "date")
        after.date = value;
    else if (field == "address")
        after.address = value;
    else if (field == "name")
        after.name = value;
    else if (field == "author")
        after.author = value;
    else
        after.comment = value;
    const Ids second = readIds(after);
    QVERIFY(!first.full.isEmpty() && !second.full.isEmpty());
    QVERIFY(first.full != second.full);
    // For the date row the full IDs differ while the partial ones must be equal.
    QCOMPARE(first.partial != second.partial, partialChanges);
}

void TestConfigurationChecksum::normalModeReplyCountsForNeither()
{
    const Ids plain = readIds(Configuration());
    const Ids withNormalMode = readIds(Configuration(), true);
    QVERIFY(!plain.full.isEmpty());
    QCOMPARE(withNormalMode.full, plain.full);
    QCOMPARE(withNormalMode.partial, plain.partial);
}

void TestConfigurationChecksum::stripKeepsWhatItCannotFrame()
{
    const QByteArray address
        = SimFraming::build(SimFraming::Safety, "SR0900" + QByteArray(36, '1'));
    const QByteArray sensing = SimFraming::build(SimFraming::Safety, "SR0000ABCDEF01");
    // A project-information frame too short to hold a date is kept whole.
    const QByteArray shortInformation
        = SimFraming::build(SimFraming::Safety, "SR0100" + QByteArray(200, 'x'));
    // The frame in the middle goes as a whole and its neighbours close up unchanged.
    QCOMPARE(ConfigurationChecksum::stripInformationRecords(sensing + address + sensing),
             sensing + sensing);
    // The date would occupy bytes 128 to 255 of the data, and 200 bytes end before that.
    QCOMPARE(ConfigurationChecksum::stripInformationRecords(shortInformation), shortInformation);
    // Bytes that are no frame end the walk and stay as they are.
    const QByteArray broken = sensing + "SR09 trailing" + address;
    // The address frame behind the stray bytes stays as well, because the walk does not look for a
    // new start after them.
    QCOMPARE(ConfigurationChecksum::stripInformationRecords(broken), broken);
    QCOMPARE(ConfigurationChecksum::stripInformationRecords(QByteArray()), QByteArray());
}

VAROLAN_TEST(TestConfigurationChecksum)
#include "tst_configurationchecksum.moc"
