/*
 * Drives a simulated sensor link with password-carrying requests and faulty replies, then searches
 * what the run left behind for parts of the password and for CRC digits of its frames. The safety
 * protocol sends the requests, while the sharp protocol is given none and shares the same
 * connection. Signal texts gather in one collector and raw replies in a byte array; capture files
 * are read after the connection closes. Checks that the password really travelled come first,
 * since an empty run would pass the search.
 */
#include "messagerecorder.h"
#include "simlink.h"
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "waituntil.h"

#include "simcrc.h"

#include "link/abstractprotocolformat.h"
#include "link/kconnection.h"
#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
// Latin-1 maps each byte to one character, so control bytes such as STX survive and a search for
// part of a password compares byte for byte.
QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Every text a run leaves behind: signals of the link, the protocols and their formats.
class TextCollector : public QObject
{
public:
    QStringList texts;

    template<typename Source> void listenTo(Source *source)
    {
        connect(source, &Source::info, this,
                [this](const QString &h, const QString &m) { add(h, m); });
        connect(source, &Source::error, this,
                [this](const QString &h, const QString &m) { add(h, m); });
    }
    void listenToProtocol(AbstractProtocol *protocol)
    {
        listenTo(protocol);
        connect(protocol, &AbstractProtocol::warning, this,
                [this](const QString &h, const QString &m) { add(h, m); });
        connect(protocol, &AbstractProtocol::errorDetected, this,
                [this](const QString &h, const ReceivedEventArgs &reply, const QByteArray &status) {
                    add(h, latin1(reply.command + reply.data + ' ' + status));
                });
        // Only the format the protocol holds at this moment is heard, so a protocol must have its
        // format before it is passed in.
        AbstractProtocolFormat *format = protocol->format();
        listenTo(format);
        connect(format, &AbstractProtocolFormat::warn, this,
                [this](const QString &h, const QString &m) { add(h, m); });
        connect(format, &AbstractProtocolFormat::errorDetected, this,
                [this](AbstractProtocolFormat::FormatErrorType, const QByteArray &data) {
                    texts << latin1(data);
                });
    }

private:
    void add(const QString &header, const QString &message) { texts << header + ": " + message; }
};

// The CRC texts of the frames in a stream that carry a password: found by their length
// field, so that a marker byte inside the password does not hide them.
QList<QByteArray> carrierCrcs(const QByteArray &stream)
{
    QList<QByteArray> crcs;
    // The search resumes one byte after each STX, so an STX inside a password is tried as a frame
    // start too. For 12, STX, 45678 the digits 4567 parse as a length, but no carrier command
    // follows them.
    for (int at = stream.indexOf('\x02'); at >= 0; at = stream.indexOf('\x02', at + 1)) {
        bool ok = false;
        const int length = stream.mid(at + 1, 4).toInt(&ok, 16);
        const QByteArray command = stream.mid(at + 5, 2);
        // The length counts the whole frame, which is the payload plus 10. A request VR00 has
        // length 14 and holds no password, so only longer VR frames count.
        const bool carrier = command == "SM" || command == "UW" || (command == "VR" && length > 14);
        // A frame that runs past the end of the stream is skipped. For SM12345678 the length is
        // 20, and the CRC is the four bytes at offset 15, just before the ETX at offset 19.
        if (ok && carrier && at + length <= stream.size())
            crcs << stream.mid(at + length - 5, 4);
    }
    return crcs;
}

// Gives the CRC text of a request, which the received bytes do not hold. It covers the length
// field and the payload but not STX or ETX: SM12345678 has 10 bytes, so 0014 goes in front.
QByteArray framedCrc(const QByteArray &payload)
{
    const QByteArray body
        = QByteArray::number(payload.size() + 10, 16).toUpper().rightJustified(4, '0') + payload;
    return SimCrc::text(body);
}
} // namespace

// The sensor password, whatever bytes it and the product name hold, shows nowhere outside
// the data path: not in signal texts, traces, capture files, data accessors or Qt messages,
// and neither do the CRC digits of the frames that carry it.
class TestLinkSecrets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_messages.reset(new MessageRecorder); }
    void cleanupTestCase() { m_messages.reset(); }
    void passwordShowsNowhere_data();
    void passwordShowsNowhere();

private:
    QScopedPointer<MessageRecorder> m_messages;
};

void TestLinkSecrets::passwordShowsNowhere_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("password");

    // Each password has eight bytes, and the odd one in five of them means something on the link:
    // STX and ETX bound safety frames, '#' and line feed bound sharp ones, ',' separates version
    // reply fields. The literals are split because a hex escape would otherwise take in the digits
    // after it.
    const QList<QPair<const char *, QByteArray>> passwords = {
        { "digits", "12345678" },
        { "STX",
          "12\x02"
          "45678" },
        { "ETX",
          "1234\x03"
          "678" },
        { "comma", "1234,678" },
        { "hash", "12#45678" },
        { "line feed", "123\n5678" },
    };
    const QList<QPair<const char *, QByteArray>> products
        = { { "plain", "ZEB-05VN" }, { "comma", "ZEB,05VN" }, { "hash", "ZE#B-05VN" } };
    for (SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp }) {
        for (const auto &password : passwords) {
            for (const auto &product : products) {
                QTest::addRow("%s, password %s, product %s", qPrintable(SimLink::kindName(kind)),
                              password.first, product.first)
                    << kind << product.second << password.second;
            }
        }
    }
}

void TestLinkSecrets::passwordShowsNowhere()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, password);
    // The reversed copy keeps the same special byte, so the password change is tested with it too;
    // 12345678 becomes 87654321.
    QByteArray newPassword = password;
    std::reverse(newPassword.begin(), newPassword.end());

    QTemporaryDir captureFolder;
    QVERIFY(captureFolder.isValid());
    SimFixture fixture = SimFixture::withDefaults();
    fixture.product = product;
    fixture.password = password;
    SimLink link(kind, fixture);
    link.setCaptureFolder(captureFolder.path());
    link.setTraced(true);
    MessageRecorder::texts().clear();
    TextCollector collector;
    QByteArray received;
    {
        QVERIFY2(link.open(), qPrintable(link.failure()));
        TestSafetyProtocol safety;
        SharpProtocol sharp;
        SharpProtocolCommand sharpJudge;
        sharp.setProtocolCommand(&sharpJudge);
        // The casts give the braced list one element type, without which the loop would not
        // compile.
        for (AbstractProtocol *protocol : { static_cast<AbstractProtocol *>(&safety),
                                            static_cast<AbstractProtocol *>(&sharp) }) {
            protocol->setConnection(link.connection());
            // Short: the exchanges of a password with a line feed end by time-out.
            protocol->setReplyTimeout(40);
            protocol->setMaxRetryCount(2);
            collector.listenToProtocol(protocol);
        }
        collector.listenTo(link.connection());
        connect(link.connection(), &KConnection::dataReceived, &collector,
                [&](const QByteArray &bytes) { received += bytes; });

        // Each request with a fault on its first reply: a wrong CRC, a wrong length, a reply
        // in pieces, a rejected status.
        const QList<QPair<QByteArray, QString>> steps = {
            { "VR00", "cmd=VR,crc" },
            { "VR00", "cmd=VR,length=1" },
            { "SM" + password, "cmd=SM,split=3,gap=5" },
            { "SM" + password, "cmd=SM,status=01" },
            { "UW00" + newPassword, QString() },
            { "VR00", "cmd=VR,split=4,gap=5" },
        };
        for (const auto &step : steps) {
            // A fault must be in place before its request goes out, and the wait for idle keeps it
            // from meeting the reply of another step.
            if (!step.second.isEmpty())
                link.addFault(step.second);
            safety.appendCommand(step.first);
            QVERIFY(waitUntil([&safety] { return safety.isIdle(); }));
        }
        collector.texts << latin1(safety.writtenData()) << latin1(safety.readData())
                        << latin1(sharp.writtenData()) << latin1(sharp.readData());
        link.connection()->close();
    }
    // The password did travel: the version replies carry it, and the trace showed them.
    QVERIFY(received.contains(password));
    QVERIFY(std::any_of(collector.texts.cbegin(), collector.texts.cend(), [](const QString &text) {
        return text.startsWith(QLatin1String("Recv: ")) && text.contains(QLatin1String("VR"));
    }));

    QStringList places = collector.texts + MessageRecorder::texts();
    const QStringList captures = QDir(captureFolder.path()).entryList(QDir::Files);
    // A Pty link leaves a send, a receive and a debug file; a Tcp link leaves none.
    QCOMPARE(captures.size(), kind == SimLink::Pty ? 3 : 0);
    for (const QString &name : captures) {
        QFile file(captureFolder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        places << latin1(file.readAll());
    }
    QList<QByteArray> crcs = carrierCrcs(received);
    for (const QByteArray &secret : { password, newPassword }) {
        if (!secret.contains('\x02') && !secret.contains('\x03'))
            crcs << framedCrc("SM" + secret) << framedCrc("UW00" + secret);
    }
    QVERIFY(!crcs.isEmpty());
    for (const QString &place : qAsConst(places)) {
        for (const QByteArray &secret : { password, newPassword }) {
            // A window of four bytes slides over the secret, so showing a part of it fails as
            // well: 12345678 is searched as 1234, 2345, 3456, 4567 and 5678.
            for (int at = 0; at + 4 <= secret.size(); ++at)
                QVERIFY2(!place.contains(latin1(secret.mid(at, 4))), qPrintable(place));
        }
        for (const QByteArray &crc : qAsConst(crcs))
            QVERIFY2(!place.contains(latin1(crc)), qPrintable(crc + " in " + place));
    }
}

VAROLAN_TEST(TestLinkSecrets)
#include "tst_linksecrets.moc"
