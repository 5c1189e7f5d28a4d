/*
 * Checks which request each model's product command puts on the wire, how values become text, how
 * a refused version request is remembered and how a serial link is reopened. The request tests are
 * driven by rows that carry a callable. The test opens a bench, loads the configuration list,
 * clears the recorded requests and only then runs the callable, so the opening traffic stays out
 * of the comparison. The other tests need no simulated sensor: they use a bare command, a static
 * function or the fake serial link below.
 */
#include "owrbench.h"
#include "testregistry.h"
#include "waituntil.h"

#include "windowreplacement/owr_abstractprodutcommand.h"
#include "windowreplacement/owr_logsmanager.h"
#include "windowreplacement/owr_vnprodutcommand.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {
using Operation = std::function<void(OWR_AbstractProdutCommand *)>;

// A serial link whose port opens again only at the given attempt.
class ReopeningSerial : public KConnection
{
public:
    // Attempts count from 1, so 0 stands for a link that never opens.
    explicit ReopeningSerial(int succeedAt) : m_succeedAt(succeedAt) { }
    // The counter is raised before it is compared: with 3 the calls answer false, false, true, and
    // a fourth would answer false again.
    bool reopen() override { return ++reopens == m_succeedAt; }
    bool open(const QString &, long) override { return true; }
    bool open(const QString &) override { return true; }
    void close() override { ++closes; }
    // Stays true after close() and after a failed reopen(). What reopen() returns is the one
    // answer here that depends on the attempt.
    bool isConnected() const override { return true; }
    qlonglong send(const QByteArray &data) override { return data.size(); }
    void flush() override { }
    KConnectionType connectionType() const override { return KSerialConnectionType; }
    QString deviceName() const override { return QStringLiteral("ttyFAKE"); }
    long deviceExtra() const override { return 0; }
    QString errorString() const override { return QString(); }

    int reopens = 0;
    int closes = 0;

private:
    int m_succeedAt;
};
} // namespace

// QtTest keeps column values in QVariant, which needs the callable registered as a metatype. The
// macro specialises a template of the global namespace, so it has to stand outside the unnamed
// one.
Q_DECLARE_METATYPE(Operation)

// What each model's product command sends for the window replacement's requests, against the
// simulated sensor, and how a lost link is opened again.
class TestOwrProductCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wire_data();
    void wire();
    void requestsThatCannotBeFormedFail_data();
    void requestsThatCannotBeFormedFail();
    void valueTexts_data();
    void valueTexts();
    void contaminationVersionRefusalIsRecognised();
    void serialReconnection_data();
    void serialReconnection();
};

// Rows give the request without its framing. An empty one means that the model passes the call
// over in silence: nothing is sent and no failure is signalled either.
void TestOwrProductCommands::wire_data()
{
    using C = OWR_AbstractProdutCommand;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("productType");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("sent"); // the one request sent first; empty: nothing

    struct Row
    {
        const char *name;
        int productType;
        Operation operation;
        QByteArray sent;
    };
    // Types 0, 1 and 3 are VN, VNQ and RTVQ. Values travel as four hexadecimal digits: 430 is
    // 01AE, as 1*256 + 10*16 + 14 = 430. Channels count from 0 in the call but from 1 in the name,
    // so channel 0 writes ch1, while 8 and -1 send nothing.
    const QList<Row> rows = {
        { "VNQ high threshold", 1, [](C *c) { c->setContamiHighThreshold(430); },
          "CWcontami_error_value=01AE" },
        { "VNQ low threshold", 1, [](C *c) { c->getContamiLowThreshold(); }, "" },
        { "VNQ table", 1, [](C *c) { c->getContamiTable(); }, "CR14" },
        { "VNQ backup table", 1, [](C *c) { c->getContamiBackupTable(); }, "CR15" },
        { "VNQ master/slave", 1, [](C *c) { c->getMSSetting(); }, "SR07" },
        { "VNQ lockout", 1, [](C *c) { c->getLockoutState(); }, "AR00" },
        { "VNQ contamination version", 1, [](C *c) { c->getContamiVersion(); }, "CV00" },
        { "RTVQ channel 1 DA", 3, [](C *c) { c->setContamiChDa(0, 5); },
          "CWcontami_da_value_ch1=0005" },
        { "RTVQ channel 9 DA", 3, [](C *c) { c->setContamiChDa(8, 5); }, "" },
        { "RTVQ negative channel", 3, [](C *c) { c->setContamiChDa(-1, 5); }, "" },
        { "RTVQ channel select", 3, [](C *c) { c->setContamiCh(5); },
          "CWcontami_da_value_all=0000" },
        { "RTVQ lockout", 3, [](C *c) { c->getLockoutState(); }, "PD00" },
        { "RTVQ master/slave", 3, [](C *c) { c->getMSSetting(); }, "" },
        { "VN backup table", 0, [](C *c) { c->getContamiBackupTable(); }, "" },
        { "VN incomplete flag", 0, [](C *c) { c->setContamiIncomplete(true); },
          "CWs_reserved_02=0001" },
        { "VN low threshold", 0, [](C *c) { c->getContamiLowThreshold(); }, "CRreserved_1" },
        { "VN developer mode", 0, [](C *c) { c->setDeveloperMode(1); }, "CWdeveloper_mode=0001" },
        { "VN measurement", 0, [](C *c) { c->getContamiData(); }, "GT0" },
    };
    // The rows do not depend on the link, so each one runs over both kinds and must give the same
    // request.
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Pty }) {
        for (const Row &row : rows) {
            QTest::addRow("%s %s", qPrintable(SimLink::kindName(kind)), row.name)
                << int(kind) << row.productType << row.operation << row.sent;
        }
    }
}

// With a request expected, only the first one sent is compared and later ones are allowed. With
// none expected, the whole list must stay empty.
void TestOwrProductCommands::wire()
{
    QFETCH(int, kind);
    QFETCH(int, productType);
    QFETCH(Operation, operation);
    QFETCH(QByteArray, sent);
    OwrBench bench(productType, SimLink::Kind(kind));
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QVERIFY(bench.loadConfigurationList());
    bench.sim()->clearRequests();
    // Watched only after the configuration list is loaded, so the count belongs to the operation
    // alone.
    QSignalSpy failed(bench.command(), &OWR_AbstractProdutCommand::requestFailed);

    operation(bench.command());
    // A request goes out after the "#" protocol's pause: the one expected is waited for.
    if (!sent.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!bench.requests().isEmpty(), HangGuardMs);
    // For a row that expects nothing, these waits are all that stands between the call and the
    // check of the empty list, so a late request still has time to show up.
    QVERIFY(bench.settle());
    QTRY_VERIFY_WITH_TIMEOUT(bench.link().isQuiet(), HangGuardMs);
    QVERIFY(bench.settle());
    QCOMPARE(failed.count(), 0);
    if (sent.isEmpty()) {
        QCOMPARE(bench.requests(), QList<QByteArray>());
        return;
    }
    QCOMPARE(bench.requests().first(), sent);
    if (sent.startsWith("CW")) {
        // A written value is stored as sent.
        const QByteArray name = sent.mid(2, sent.indexOf('=') - 2);
        QCOMPARE(bench.sim()->value(name), sent.mid(sent.indexOf('=') + 1));
    }
}

void TestOwrProductCommands::requestsThatCannotBeFormedFail_data()
{
    using C = OWR_AbstractProdutCommand;
    QTest::addColumn<Operation>("operation");
    QTest::newRow("name the sensor does not list")
        << Operation([](C *c) { c->readConfigurationValue(QStringLiteral("no_such_value")); });
    QTest::newRow("negative value") << Operation([](C *c) { c->setContamiHighThreshold(-1); });
    // 0x10000000 takes eight hexadecimal digits. The largest value that can be sent is 0x0FFFFFFF.
    QTest::newRow("over seven digits")
        << Operation([](C *c) { c->setContamiHighThreshold(0x10000000); });
}

void TestOwrProductCommands::requestsThatCannotBeFormedFail()
{
    QFETCH(Operation, operation);
    OwrBench bench(1, SimLink::Tcp);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    QVERIFY(bench.loadConfigurationList());
    bench.sim()->clearRequests();
    QSignalSpy failed(bench.command(), &OWR_AbstractProdutCommand::requestFailed);
    operation(bench.command());
    // Compared without any wait, so the failure has to be signalled before the operation returns.
    QCOMPARE(failed.count(), 1);
    QVERIFY(bench.settle());
    QCOMPARE(bench.requests(), QList<QByteArray>());

    // Without a sensor nothing is sent and nothing reported.
    bench.command()->setSensor(nullptr);
    operation(bench.command());
    // Still the one failure of the first call, as the spy keeps counting across both.
    QCOMPARE(failed.count(), 1);
}

// A leading 0 in the width asks for zeros as filling, otherwise spaces are used. The number is a
// minimum and never cuts digits off: 430 with "04" becomes 01AE, 10 with "3" becomes two spaces
// and A, and 0x12345 with "02" keeps its five digits.
void TestOwrProductCommands::valueTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("text"); // null: refused
    QTest::newRow("zero filled") << 430 << "04"
                                 << "01AE";
    QTest::newRow("space filled") << 10 << "3"
                                  << "  A";
    QTest::newRow("no width") << 255 << ""
                              << "FF";
    QTest::newRow("wider than the width") << 0x12345 << "02"
                                          << "12345";
    QTest::newRow("seven digits") << 0xFFFFFFF << "07"
                                  << "FFFFFFF";
    // The default QString is null, which is not the same as an empty text, and marks the rows that
    // must be refused.
    QTest::newRow("eight digits") << 0x10000000 << "04" << QString();
    QTest::newRow("negative") << -1 << "04" << QString();
    QTest::newRow("width over 7") << 1 << "08" << QString();
    QTest::newRow("width not decimal") << 1 << "4x" << QString();
    QTest::newRow("negative width") << 1 << "-4" << QString();
}

void TestOwrProductCommands::valueTexts()
{
    QFETCH(int, value);
    QFETCH(QString, width);
    QFETCH(QString, text);
    QString formatted;
    // The expected return value follows from the text column: null means false. What a refused
    // call leaves in the output is not checked.
    QCOMPARE(OWR_AbstractProdutCommand::formatValue(value, width, &formatted), !text.isNull());
    if (!text.isNull())
        QCOMPARE(formatted, text);
}

void TestOwrProductCommands::contaminationVersionRefusalIsRecognised()
{
    OWR_VNProdutCommand command;
    // The same error code is given for two requests. Only the refusal of CV00 returns true and
    // sets the flag. The CR14 case goes first, while the flag is still clear.
    QVERIFY(!command.commandError(QString(), ReceivedEventArgs("CR", "14"), "01"));
    QVERIFY(!command.isContamiVersionError());
    QVERIFY(command.commandError(QString(), ReceivedEventArgs("CV", "00"), "01"));
    QVERIFY(command.isContamiVersionError());
}

void TestOwrProductCommands::serialReconnection_data()
{
    QTest::addColumn<int>("succeedAt");
    QTest::addColumn<int>("reopens");
    QTest::addColumn<bool>("success");
    // Reopening stops at the first success, so three attempts are made here. When none succeeds,
    // it gives up after five.
    QTest::newRow("third attempt") << 3 << 3 << true;
    QTest::newRow("never") << 0 << 5 << false;
}

void TestOwrProductCommands::serialReconnection()
{
    QFETCH(int, succeedAt);
    QFETCH(int, reopens);
    QFETCH(bool, success);
    ReopeningSerial link(succeedAt);
    SafetySensor sensor;
    sensor.setConnection(&link);
    OWR_VNProdutCommand command;
    command.setSensor(&sensor);
    QSignalSpy succeeded(&command, &OWR_AbstractProdutCommand::reConnectSuccess);
    QSignalSpy failed(&command, &OWR_AbstractProdutCommand::reConnectFailed);
    QSignalSpy errors(&command, &OWR_AbstractProdutCommand::error);
    command.reConnect();
    // Read straight after the call: reConnect() makes all its attempts and sends its signals
    // before it returns.
    QCOMPARE(link.reopens, reopens);
    QVERIFY(link.closes >= 1);
    QCOMPARE(succeeded.count(), success ? 1 : 0);
    QCOMPARE(failed.count(), success ? 0 : 1);
    // A failure is told twice, by reConnectFailed and by one error signal that carries the title
    // first and the text second. A success raises no error.
    QCOMPARE(errors.count(), success ? 0 : 1);
    if (!success) {
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Open Error"));
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Could not connect to sensor."));
    }
    // The link is a local object of this test, so the sensor lets go of it before either is
    // destroyed.
    sensor.unsetConnection();
}

VAROLAN_TEST(TestOwrProductCommands)
#include "tst_owrproductcommands.moc"
