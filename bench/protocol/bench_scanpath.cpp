#include "firstvnprotocol.h"
#include "testregistry.h"

#include "simfirstvnconfiguration.h"

#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/safetylogdata.h"

#include <QtTest>

// The live scan path of one "AR" reply of the first VN generation: the judge, the status
// fields, the 1081 distances and the record the scan stream carries. It must stay well
// under the scan period; the aim is below 1 ms.
class BenchScanPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scanReply();
    void distancesOnly();

private:
    static QByteArray reply();
};

QByteArray BenchScanPath::reply()
{
    // Sub-header and status, then the first VN generation's 39 status characters.
    QByteArray data = "0000" + SimFirstVnConfiguration::scanStatus().leftJustified(39, '0');
    for (int step = 0; step < 1081; ++step)
        data += QByteArray::number(SimFirstVnConfiguration::scanRange(step), 16)
                    .toUpper()
                    .rightJustified(4, '0');
    return data;
}

void BenchScanPath::scanReply()
{
    FirstVnProtocol protocol;
    SafetyProtocolCommand *judge
        = SafetyProtocolCommandFactory::create(0, SensorTypeInformation::VN, &protocol);
    protocol.setProtocolCommand(judge);
    SafetyLogData last;
    connect(&protocol, &SafetyProtocol::sensorDataReady,
            [&last](const MeasurementResponse &response,
                    const SafetyData::SafetyOperatingStatus &status) {
                last = SafetyLogData { response, status };
            });
    const ReceivedEventArgs scan("AR", reply());
    QBENCHMARK
    {
        judge->judgeReply(scan);
    }
    QCOMPARE(last.response.distances().size(), 1081);
    QCOMPARE(last.status.monitorAreaNumber(), 3);
}

void BenchScanPath::distancesOnly()
{
    FirstVnProtocol protocol;
    const QByteArray data = reply().mid(4);
    MeasurementResponse response;
    QBENCHMARK
    {
        response = protocol.parseMeasurementResponse(data);
    }
    QCOMPARE(response.distances().last(), 1500 + 1080);
}

VAROLAN_TEST(BenchScanPath)
#include "bench_scanpath.moc"
