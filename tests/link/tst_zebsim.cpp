/*
 * Runs the zebsim program as a child process and checks its TCP port, its pseudo-terminal, its
 * handling of faults and its exit. Where a test needs the simulator serving, start() reads the
 * port, terminal path and generation it prints up to "ready"; the test then connects the link
 * classes to them and steers the process with lines on its standard input. One QProcess serves the
 * tests in turn, so it has to be stopped again before the next one starts it.
 */
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "teststatusjudge.h"
#include "waituntil.h"

#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"
#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The zebsim executable on its own, driven from outside like any sensor.
class TestZebsim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void servesTcpAndPseudoTerminal();
    void refusesABadFault();
    void closesItsTerminalAsAnUnpluggedDevice();

private:
    bool start(const QStringList &arguments);

    QProcess m_process;
    quint16 m_port = 0;
    QString m_pty;
    QString m_generation;
};

void TestZebsim::init()
{
    m_port = 0;
    m_pty.clear();
}

// A failed QVERIFY returns from the test at once, before its "quit" is sent. The process would
// then still run, and QProcess does not start a second program while one is running.
void TestZebsim::cleanup()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

// Returns false when the process does not start or stays silent for five seconds before "ready".
// The limit applies to each wait for output, not to the whole start.
bool TestZebsim::start(const QStringList &arguments)
{
    m_process.start(QStringLiteral(VAROLAN_BIN_DIR "/zebsim"), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    QByteArray output;
    // Output arrives in pieces of any size, so it is gathered until the "ready" line is whole;
    // only then are the lines parsed below complete.
    while (!output.contains("ready\n")) {
        if (!m_process.waitForReadyRead(5000))
            return false;
        output += m_process.readAllStandardOutput();
    }
    const QRegularExpression tcp(QStringLiteral("tcp 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpression pty(QStringLiteral("pty (\\S+)"));
    const QString text = QString::fromLocal8Bit(output);
    // Without a match captured(1) is empty, which makes the port 0 and the terminal path empty.
    // The tests check for these values.
    m_port = quint16(tcp.match(text).captured(1).toUInt());
    m_pty = pty.match(text).captured(1);
    m_generation = QRegularExpression(QStringLiteral("generation ([^\n]+)")).match(text).captured(1);
    return true;
}

void TestZebsim::servesTcpAndPseudoTerminal()
{
    // Port 0 is only the request; the port to connect to is the one read back from the output.
    QVERIFY(start({"--tcp", "0", "--pty", "--fixture", VAROLAN_FIXTURES_DIR "/sim/zeb05vnq.json"}));
    QVERIFY(m_port != 0);
    QVERIFY(!m_pty.isEmpty());
    QCOMPARE(m_generation, QStringLiteral("VNQ 1.4")); // chosen by the fixture's identity

    // TCP: the version reply of the fixture, then a fault injected through standard input.
    KEthernetConnection tcp;
    tcp.setConfirmTime(5);
    // The spy is set up before connecting, so the signal cannot come unseen.
    QSignalSpy finished(&tcp, &KEthernetConnection::connectionFinished);
    tcp.connectToDevice(QStringLiteral("127.0.0.1"), m_port);
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(finished.first().first().toBool());
    TestSafetyProtocol safety;
    safety.setConnection(&tcp);
    safety.setReplyTimeout(5000);
    QSignalSpy done(&safety, &AbstractProtocol::allCommandsReceived);
    safety.appendCommands({"VR42", "SR00"});
    QVERIFY(done.wait(HangGuardMs));
    const QList<ReceivedEventArgs> judged = safety.judge()->judged;
    QCOMPARE(judged.count(), 2);
    // The first four bytes are skipped; the rest splits at its commas into seven fields, trimmed
    // of padding before they are compared.
    const QList<QByteArray> fields = judged.at(0).data.mid(4).split(',');
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields.at(0).trimmed(), QByteArray("ZEB-05VNQ"));
    QCOMPARE(fields.at(1).trimmed(), QByteArray("01.04.02"));
    QCOMPARE(fields.at(5).trimmed(), QByteArray("FX0000042"));
    QCOMPARE(judged.at(1), ReceivedEventArgs("SR", "00000102A0B0"));

    m_process.write("fault cmd=NM,silent,count=1\n");
    QVERIFY(m_process.waitForReadyRead(5000));
    QCOMPARE(m_process.readAllStandardOutput(), QByteArray("ok\n"));
    QSignalSpy warnings(&safety, &AbstractProtocol::warning);
    // A short wait for the silenced reply only: the repeat, sent after the warning, gets a
    // long one, however slowly the other process answers.
    safety.setReplyTimeout(50);
    connect(&safety, &AbstractProtocol::warning, [&] { safety.setReplyTimeout(5000); });
    safety.appendCommand("NM00");
    // wait() counts only signals that arrive during the call, so the allCommandsReceived of the
    // first two commands does not satisfy it.
    QVERIFY(done.wait(HangGuardMs));
    // The fault has count=1: the first NM goes unanswered and gives one warning, and the repeat is
    // answered.
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Timeout failed count 1"));

    // Pseudo-terminal: the "#" protocol.
    KSerialConnection serial;
    serial.setDrainQuietTime(5);
    QVERIFY2(serial.open(m_pty, 921600), qPrintable(serial.errorString()));
    SharpProtocol sharp;
    SharpProtocolCommand judge;
    sharp.setProtocolCommand(&judge);
    sharp.setConnection(&serial);
    QSignalSpy listed(&sharp, &SharpProtocol::onSharpCLReadCommandDone);
    sharp.appendCommand(SharpProtocol::makeCLCommand());
    QVERIFY(listed.wait(HangGuardMs));
    const auto values = listed.first().first().value<QVector<SharpGeneralData>>();
    QCOMPARE(values.size(), 2);
    QCOMPARE(values.at(1), SharpGeneralData("contami_da_select", "", "H", "04"));
    // Closed before the simulator frees the terminal's number with its exit.
    serial.close();

    m_process.write("quit\n");
    QVERIFY(m_process.waitForFinished(5000));
    QCOMPARE(m_process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process.exitCode(), 0);
}

void TestZebsim::refusesABadFault()
{
    // Started directly, because start() waits for a "ready" line and this process is expected to
    // exit with code 2, naming the word it refused.
    m_process.start(QStringLiteral(VAROLAN_BIN_DIR "/zebsim"), {"--tcp", "0", "--fault", "cmd=NM,sometimes"});
    QVERIFY(m_process.waitForFinished(5000));
    QCOMPARE(m_process.exitCode(), 2);
    QVERIFY(m_process.readAllStandardError().contains("sometimes"));
}

void TestZebsim::closesItsTerminalAsAnUnpluggedDevice()
{
    QVERIFY(start({ "--pty" }));
    QVERIFY(QFileInfo::exists(m_pty));
    KSerialConnection serial;
    serial.setDrainQuietTime(5);
    QVERIFY2(serial.open(m_pty, 115200), qPrintable(serial.errorString()));
    QSignalSpy failed(&serial, &KConnection::connectionFailed);
    m_process.write("close pty\n");
    QVERIFY(m_process.waitForReadyRead(5000));
    QCOMPARE(m_process.readAllStandardOutput(), QByteArray("pty closed\n"));
    // The connection has to notice the closed terminal by itself; nothing here calls close() on
    // it.
    QVERIFY(failed.wait(HangGuardMs));
    QVERIFY(!serial.isConnected());
    QVERIFY(!QFileInfo::exists(m_pty));
    m_process.write("quit\n");
    QVERIFY(m_process.waitForFinished(5000));
}

VAROLAN_TEST(TestZebsim)
#include "tst_zebsim.moc"
