#include "generationprotocols.h"
#include "readsession.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"

#include "protocol/safetyprotocol_rtvq_ver1_0_x.h"

#include <QtTest>

namespace {
// 132 areas of 2, 1 and 1 protection zones: 176 protection and as many muting zones.
constexpr int Areas = 132;
} // namespace

// The RTVQ: a whole configuration read from zebsim over TCP loopback with 176 protection
// zones and muting on, and the decoding of one "PD" scan reply.
class BenchEtherCatRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtvqReadOverTcp();
    void rtvqPdReply();
};

void BenchEtherCatRead::rtvqReadOverTcp()
{
    const SensorPair &pair = sensorPair("RTVQ 1");
    ReadSession read(pair, SimLink::Tcp, GenerationProtocols::make(pair, false).release(),
                     SimEtherCatConfiguration::fixture(false, Areas));
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QBENCHMARK
    {
        read.sensor()->clearRequests();
        QVERIFY(read.read(120000));
    }
    QVERIFY(read.machine().isSucceeded());
    int zones = 0;
    for (const QByteArray &request : read.sensor()->requests())
        zones += request.startsWith("PR") || request.startsWith("WR") || request.startsWith("MR");
    QCOMPARE(zones, SimEtherCatConfiguration::zones(Areas).size());
    qInfo("%d requests, %d of them zones, per read", int(read.sensor()->requests().size()), zones);
}

void BenchEtherCatRead::rtvqPdReply()
{
    SafetyProtocol_RTVQ_Ver1_0_X protocol;
    QByteArray body = QByteArray("81") + QByteArray(212, '1') + QByteArray(4538 - 214 - 4324, '0');
    for (int step = 0; step < 1081; ++step)
        body += QByteArray::number(1000 + step, 16).toUpper().rightJustified(4, '0');
    QSignalSpy scans(&protocol, &SafetyProtocol::sensorDataReady);
    QBENCHMARK
    {
        protocol.fetchPDData(body);
    }
    QVERIFY(!scans.isEmpty());
}

VAROLAN_TEST(BenchEtherCatRead)
#include "bench_ethercatread.moc"
