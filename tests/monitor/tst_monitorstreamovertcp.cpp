#include "sensorpairs.h"
#include "simethercatconfiguration.h"
#include "simsensorlink.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/commands/zonedataargs.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "widgets/operationprogress.h"

#include <QtTest>

#include <algorithm>

namespace {
using S = SensorTypeInformation;

// The pair's whole configuration, announced with its identity.
SimFixture streamFixture(const SensorPair &pair)
{
    SimFixture fixture = pair.model == S::VNQ
        ? SimWiredConfiguration::vnq(pair.version - 1)
        : SimEtherCatConfiguration::fixture(pair.model == S::RTV);
    return withIdentity(pair, fixture);
}
} // namespace

// The monitor page over TCP for the pairs whose catalogue pauses between the requests of a
// read over Ethernet: after the read the scans stream, each scan asked for answered and shown,
// with the replies coming whole or in small pieces as a TCP stack may deliver them.
// One test class a pair, so that each runs in a short time.
class TestMonitorStreamOverTcp : public QObject
{
    Q_OBJECT
public:
    explicit TestMonitorStreamOverTcp(const char *pair) : m_pair(pair) { }

private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void scansStreamAfterTheRead_data();
    void scansStreamAfterTheRead();

private:
    const char *m_pair;
};

class TestMonitorStreamOverTcpRtv : public TestMonitorStreamOverTcp
{
    Q_OBJECT
public:
    TestMonitorStreamOverTcpRtv() : TestMonitorStreamOverTcp("RTV 1") { }
};

class TestMonitorStreamOverTcpRtvq : public TestMonitorStreamOverTcp
{
    Q_OBJECT
public:
    TestMonitorStreamOverTcpRtvq() : TestMonitorStreamOverTcp("RTVQ 1") { }
};

class TestMonitorStreamOverTcpVnq : public TestMonitorStreamOverTcp
{
    Q_OBJECT
public:
    TestMonitorStreamOverTcpVnq() : TestMonitorStreamOverTcp("VNQ 5") { }
};

void TestMonitorStreamOverTcp::scansStreamAfterTheRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("fault");
    QTest::addRow("%s, whole replies", m_pair) << QByteArray(m_pair) << QString();
    QTest::addRow("%s, replies in pieces", m_pair)
        << QByteArray(m_pair) << QStringLiteral("count=-1,split=7,gap=1");
}

void TestMonitorStreamOverTcp::scansStreamAfterTheRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, fault);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(sensorPairInUse.model, sensorPairInUse.version);
    SimSensorLink link(SimLink::Tcp, streamFixture(sensorPairInUse), sensorPairInUse.version,
                       sensorPairInUse.model);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor *sensor = link.sensor();
    KltInformation *information = sensor->information();
    information->fill(catalogue->productName(), catalogue->productInformation());
    for (const char *range : { "max_range", "area_max_range" })
        information->setValue(QLatin1String(range), QStringLiteral("20000"));
    // The catalogue's pause between the requests of a read over Ethernet is in force.
    QVERIFY(sensor->currentReadMachine()->readIntervalWaitTime() > 0);
    if (!fault.isEmpty())
        link.link().addFault(fault);

    SensorMonitorWidget page;
    page.setSensor(sensor);
    page.setVersionType(sensorPairInUse.version, sensorPairInUse.model);
    int shown = 0;
    // The page takes each scan itself; this counts them after it.
    connect(sensor, &SafetySensor::measurmentContinuousReady, &page, [&shown] { ++shown; });
    // The read's progress, as the page shows it after each zone record.
    int queued = 0;
    QList<int> percents;
    connect(sensor, &SafetySensor::zoneReadsQueued, &page,
            [&queued](int count) { queued = count; });
    connect(sensor, &SafetySensor::zoneReadReady, &page, [&](const ZoneDataArgs &args) {
        if (args.regionType == RegionType::ReferenceRegionType)
            return;
        const OperationProgress *panel = page.progressPanel();
        percents << (panel->isIndeterminate() ? -1 : panel->percent());
    });
    QSignalSpy finished(page.machine(), &SensorMonitorMachine::finished);
    page.startMonitoring(false, false);
    QVERIFY(finished.wait(60000));
    QVERIFY(sensor->currentReadMachine()->isSucceeded());
    if (sensorPairInUse.model == S::VNQ) {
        QCOMPARE(queued, 0); // read area by area: the bar runs without an end
    } else {
        // Zone by zone: the bar counts the records and is full with the last one.
        QVERIFY(queued > 0);
        QCOMPARE(percents.size(), queued);
        QVERIFY(std::is_sorted(percents.cbegin(), percents.cend()));
        QVERIFY(percents.first() >= 0);
        QCOMPARE(percents.last(), 100);
    }
    QVERIFY2(waitUntil([&shown] { return shown >= 30; }),
             qPrintable(QStringLiteral("%1 scans shown").arg(shown)));
    // The scans go without the read's pause.
    QCOMPARE(sensor->currentProtocol()->commandInterval(), 0);
    sensor->pauseMeasurement();
}

VAROLAN_TEST(TestMonitorStreamOverTcpRtv)
VAROLAN_TEST(TestMonitorStreamOverTcpRtvq)
VAROLAN_TEST(TestMonitorStreamOverTcpVnq)
#include "tst_monitorstreamovertcp.moc"
