/*
 * Tests the "#" protocol on two levels. The judge is handed single replies directly and checked by
 * its return value and signals; the protocol, joined to its judge, runs over a fake connection
 * that records sent frames and delivers prepared ones. Replies and frames get their CRC from the
 * calculator the helpers share, so a bad checksum appears only where a test spells one out. Table
 * functions ending in _data feed the test of the same name, which runs once per row.
 */
#include "fakeconnection.h"
#include "testregistry.h"

#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"
#include "link/sharpprotocolformat.h"

#include "settings/kcrc16calculator.h"

#include <QtTest>

namespace {
// A reply as the format hands it on: the whole frame text, CRC digits included.
ReceivedEventArgs reply(const QByteArray &text)
{
    KCRC16Calculator crc;
    // The CRC runs over the leading "#" as well, though the data handed on starts after it: for
    // PD00 it is computed over #PD00 and appended to PD00.
    const QByteArray data = text + crc.calculate("#" + text, 4);
    return ReceivedEventArgs(text.left(2), data);
}

// Builds a complete frame from a bare text. It serves both ways: as the expected form of a sent
// request and as a reply to deliver.
QByteArray sharpFrame(const QByteArray &text)
{
    KCRC16Calculator crc;
    return SharpProtocolFormat(&crc).buildFrame(text);
}

// A "#" protocol with its judge on a fake connection.
struct SharpRig
{
    // Members are destroyed in reverse order of declaration, so the connection outlives the
    // protocol that was given its address. Keep it declared first.
    SharpRig()
    {
        protocol.setProtocolCommand(&judge);
        protocol.setConnection(&connection);
    }
    FakeConnection connection;
    SharpProtocol protocol;
    SharpProtocolCommand judge;
};

// Flattens records to name|type|width|value, joined by semicolons, so one string column can hold
// any expected result. Absent fields stay as empty places: a CR record with only a name and value
// reads NAME|||12.
QString describe(const QVector<SharpGeneralData> &records)
{
    QStringList parts;
    for (const SharpGeneralData &record : records)
        parts << QStringList{record.name, record.type, record.width, record.value}.join('|');
    return parts.join(';');
}
} // namespace

class TestSharpProtocol : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void judgesReplies_data();
    void judgesReplies();
    void measurementBlock();
    void refusesNamesAndValuesItCannotCarry_data();
    void refusesNamesAndValuesItCannotCarry();
    void keepsWrittenAndReadValues();
    void refusedOrGarbledReplyIsRepeated();
};

// The accepted column is what judgeReply() returns, error the code sent with errorDetected, and
// result the text noted by the matching done or ready signal, empty when none may fire.
void TestSharpProtocol::judgesReplies_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("error"); // -1: none
    QTest::addColumn<QString>("result");

    const int none = -1;
    const int length = AbstractProtocolCommand::CommandLengthError;
    const int status = AbstractProtocolCommand::StatusError;
    QTest::newRow("PD done") << QByteArray("PD00") << true << none << "PD";
    QTest::newRow("PD status 01") << QByteArray("PD01") << false << status << "";
    QTest::newRow("PE done") << QByteArray("PE00") << true << none << "PE";
    QTest::newRow("CW 00") << QByteArray("CW00") << true << none << "CW";
    // For CW, 66 and 67 count as done just like 00; other codes such as 60 below are status
    // errors.
    QTest::newRow("CW 66") << QByteArray("CW66") << true << none << "CW";
    QTest::newRow("CW 67") << QByteArray("CW67") << true << none << "CW";
    QTest::newRow("CW 60") << QByteArray("CW60") << false << status << "";
    QTest::newRow("CR value") << QByteArray("CR00:NAME=12") << true << none << "NAME|||12";
    // A missing separator is reported as a length error, not as a status error.
    QTest::newRow("CR without =") << QByteArray("CR00:NAME") << false << length << "";
    QTest::newRow("CR without :") << QByteArray("CR00NAME=12") << false << length << "";
    QTest::newRow("CR status") << QByteArray("CR01") << false << status << "";
    QTest::newRow("IN records") << QByteArray("IN00:PRODUCT,S=ZEB:SERIAL,S=42") << true << none
                                << "PRODUCT|S||ZEB;SERIAL|S||42";
    // The closing colon must not produce an empty second record.
    QTest::newRow("IN trailing :") << QByteArray("IN00:PRODUCT,S=ZEB:") << true << none
                                   << "PRODUCT|S||ZEB";
    QTest::newRow("IN without :") << QByteArray("IN00") << false << length << "";
    // The comma ends the name and the equals sign starts the value, so an equals sign ahead of the
    // comma makes the entry malformed.
    QTest::newRow("IN = before ,") << QByteArray("IN00:A=B,C") << false << length << "";
    // The entry is well formed here, so the status alone causes the refusal.
    QTest::newRow("IN status") << QByteArray("IN05:A,S=1") << false << status << "";
    // In CL entries the letter after the comma is the type and the digits are the width: H04 gives
    // H and 04, with no value.
    QTest::newRow("CL records") << QByteArray("CL00:DA1,H04:STATE,H02") << true << none
                                << "DA1|H|04|;STATE|H|02|";
    // An entry without width digits is still accepted and leaves the width empty.
    QTest::newRow("CL short entry") << QByteArray("CL00:DA1,H") << true << none << "DA1|H||";
    QTest::newRow("GT too few parts") << QByteArray("GT00:A:B") << false << length << "";
    // An unknown command is refused without any error signal, so only the return value shows it.
    QTest::newRow("unknown command") << QByteArray("ZZ00") << false << none << "";
}

void TestSharpProtocol::judgesReplies()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(int, error);
    QFETCH(QString, result);
    SharpProtocolCommand judge;
    // Stays empty unless a signal fires; a signal of the wrong command would leave a text that
    // differs from the expected one.
    QString seen;
    connect(&judge, &SharpProtocolCommand::SharpPDReadCommandDone, [&] { seen = "PD"; });
    connect(&judge, &SharpProtocolCommand::SharpPEReadCommandDone, [&] { seen = "PE"; });
    connect(&judge, &SharpProtocolCommand::SharpCWReadCommandDone, [&] { seen = "CW"; });
    connect(&judge, &SharpProtocolCommand::SharpCRReadCommandReady,
            [&](const SharpGeneralData &record) { seen = describe({record}); });
    connect(&judge, &SharpProtocolCommand::SharpINReadCommandReady,
            [&](const QVector<SharpGeneralData> &records) { seen = describe(records); });
    connect(&judge, &SharpProtocolCommand::SharpCLReadCommandReady,
            [&](const QVector<SharpGeneralData> &records) { seen = describe(records); });
    QSignalSpy errors(&judge, &AbstractProtocolCommand::errorDetected);

    QCOMPARE(judge.judgeReply(reply(text)), accepted);
    QCOMPARE(seen, result);
    QCOMPARE(errors.count(), error < 0 ? 0 : 1);
    // Rows without an error must skip this, because first() needs a non-empty list.
    if (error >= 0)
        QCOMPARE(errors.first().first().toInt(), error);
}

// The last part is cut into groups of four digits that go to the two lists in turn: 000A to the
// first, 000B to the second, 001C to the first again.
void TestSharpProtocol::measurementBlock()
{
    SharpProtocolCommand judge;
    QSignalSpy blocks(&judge, &SharpProtocolCommand::SharpGTReadCommandReady);
    QVERIFY(judge.judgeReply(reply("GT00:FIRST:SECOND:000A000B001C001D00FF0100")));
    const SharpGTData block = blocks.first().first().value<SharpGTData>();
    QCOMPARE(block.firstText, QStringLiteral("FIRST"));
    QCOMPARE(block.secondText, QStringLiteral("SECOND"));
    QCOMPARE(block.firstList, (QStringList{"000A", "001C", "00FF"}));
    QCOMPARE(block.secondList, (QStringList{"000B", "001D", "0100"}));
    // Entries are read as hexadecimal, 00FF being 255; an index past the end or below zero yields
    // 0.
    QCOMPARE(block.firstListValueAt(2), 0xFF);
    QCOMPARE(block.firstListValueAt(3), 0);
    QCOMPARE(block.secondListValueAt(-1), 0);
}

// An empty payload marks a pair that must be refused. The name has its own column because a read
// request carries no value: with ":" in the value the write fails, yet the read of DA1 can still
// be built.
void TestSharpProtocol::refusesNamesAndValuesItCannotCarry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("nameRefused");
    QTest::newRow("plain") << "DA1" << "0A1F" << QByteArray("CWDA1=0A1F") << false;
    QTest::newRow("empty value") << "DA1" << "" << QByteArray("CWDA1=") << false;
    QTest::newRow("line feed in value") << "DA1" << "0A\n1F" << QByteArray() << false;
    QTest::newRow("line feed in name") << "D\nA" << "1" << QByteArray() << true;
    QTest::newRow("= in name") << "D=A" << "1" << QByteArray() << true;
    QTest::newRow(": in value") << "DA1" << "1:2" << QByteArray() << false;
    QTest::newRow("empty name") << "" << "1" << QByteArray() << true;
    QTest::newRow("outside Latin-1") << QString::fromUtf8("DA€") << "1" << QByteArray() << true;
}

void TestSharpProtocol::refusesNamesAndValuesItCannotCarry()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QByteArray, payload);
    QFETCH(bool, nameRefused);
    QCOMPARE(SharpProtocol::makeCWCommand(name, value), payload);
    QCOMPARE(SharpProtocol::makeCRCommand(name).isEmpty(), nameRefused);

    FakeConnection connection;
    SharpProtocol protocol;
    protocol.setConnection(&connection);
    QSignalSpy errors(&protocol, &AbstractProtocol::error);
    // A refused pair must send nothing and raise exactly one error; a good one sends one frame and
    // raises none.
    QCOMPARE(protocol.writeValue(name, value), !payload.isEmpty());
    QCOMPARE(connection.sent.count(), payload.isEmpty() ? 0 : 1);
    QCOMPARE(errors.count(), payload.isEmpty() ? 1 : 0);
}

void TestSharpProtocol::keepsWrittenAndReadValues()
{
    SharpRig rig;
    FakeConnection &connection = rig.connection;
    SharpProtocol &protocol = rig.protocol;
    QSignalSpy written(&protocol, &SharpProtocol::onSharpCWReadCommandDone);
    QSignalSpy read(&protocol, &SharpProtocol::onSharpCRCommandDone);
    // Both requests are made before any reply arrives. The write must be the first frame sent, and
    // once it is answered the read must be the latest.
    QVERIFY(protocol.writeValue("NAME", "0A1F"));
    QVERIFY(protocol.readValue("NAME"));
    QCOMPARE(connection.sent.first(), sharpFrame("CWNAME=0A1F"));
    connection.deliver(sharpFrame("CW00"));
    // The CW00 reply carries no value, so the kept one has to come from the request.
    QCOMPARE(protocol.writtenData(), QByteArray("0A1F"));
    QCOMPARE(connection.sent.last(), sharpFrame("CRNAME"));
    connection.deliver(sharpFrame("CR00:NAME=12"));
    QCOMPARE(protocol.readData(), QByteArray("12"));
    QCOMPARE(written.count(), 1);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().value<SharpGeneralData>(), SharpGeneralData("NAME", "12", "", ""));
}

// A refused request and a reply the link garbled are both asked for again.
void TestSharpProtocol::refusedOrGarbledReplyIsRepeated()
{
    SharpRig rig;
    FakeConnection &connection = rig.connection;
    SharpProtocol &protocol = rig.protocol;
    QSignalSpy detected(&protocol, &AbstractProtocol::errorDetected);
    QSignalSpy exhausted(&protocol, &AbstractProtocol::retryCountError);
    QSignalSpy done(&protocol, &SharpProtocol::onSharpPDReadCommandDone);
    protocol.appendCommand(SharpProtocol::makePDCommand());
    connection.deliver(sharpFrame("PD01"));
    QCOMPARE(detected.count(), 1);
    // The protocol passes the error on as a name, whereas the judge's own signal carries a number.
    QCOMPARE(detected.first().first().toString(), QStringLiteral("StatusError"));
    QCOMPARE(connection.sent.count(), 2);
    connection.deliver("#PD00FFFF\n"); // wrong CRC: repeated
    // Three sends by now: the first request, the repeat after status 01 and the repeat after the
    // wrong CRC.
    QCOMPARE(connection.sent.count(), 3);
    connection.deliver(sharpFrame("PD00"));
    QCOMPARE(done.count(), 1);
    // Two repeats must not use up the retry limit, and the good reply must leave nothing waiting.
    QCOMPARE(exhausted.count(), 0);
    QVERIFY(protocol.isIdle());
}

VAROLAN_TEST(TestSharpProtocol)
#include "tst_sharpprotocol.moc"
