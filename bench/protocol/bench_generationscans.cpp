#include "testregistry.h"

#include "simfirstvnconfiguration.h"
#include "simwiredconfiguration.h"

#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/safetyprotocol_t05_ver2_4_x.h"
#include "protocol/safetyvexprotocol_t05_ver1_4_x.h"

#include <QtTest>

namespace {
// Sub-header and status, the status characters of the layout, then 1081 ranges.
QByteArray scanReply(const QByteArray &status, int statusLength)
{
    QByteArray data = "0000" + status.leftJustified(statusLength, '0');
    for (int step = 0; step < 1081; ++step)
        data += QByteArray::number(SimFirstVnConfiguration::scanRange(step), 16)
                    .toUpper()
                    .rightJustified(4, '0');
    return data;
}

// Runs one scan reply through the judge of the protocol's pair to its decoded scan.
void benchScan(SafetyProtocol_t05 &protocol, const ReceivedEventArgs &reply)
{
    SafetyProtocolCommand *judge
        = SafetyProtocolCommandFactory::create(protocol.versionType(), protocol.model(), &protocol);
    protocol.setProtocolCommand(judge);
    int steps = 0;
    int area = -1;
    QObject::connect(
        &protocol, &SafetyProtocol::sensorDataReady,
        [&](const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status) {
            steps = response.distances().size();
            area = status.areaNumber();
        });
    QBENCHMARK
    {
        judge->judgeReply(reply);
    }
    QCOMPARE(steps, 1081);
    QCOMPARE(area, 2);
}
} // namespace

// The live scan path of the later wired generations: the status layout of each and 1081 steps,
// from the judge to the decoded scan.
class BenchGenerationScans : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void vn24ArReply();
    void vnq14PdReply();
};

void BenchGenerationScans::vn24ArReply()
{
    SafetyProtocol_t05_Ver2_4_X protocol;
    benchScan(protocol,
              ReceivedEventArgs("AR", scanReply(SimWiredConfiguration::vnScanStatus(7), 39)));
}

void BenchGenerationScans::vnq14PdReply()
{
    SafetyVexProtocol_t05_Ver1_4_X protocol;
    benchScan(protocol,
              ReceivedEventArgs("PD", scanReply(SimWiredConfiguration::vnqScanStatus(4), 132)));
}

VAROLAN_TEST(BenchGenerationScans)
#include "bench_generationscans.moc"
