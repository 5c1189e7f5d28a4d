#include "areaedit/measurementplotwidget.h"
#include "areaedit/plotareaform.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "simsensorlink.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QGraphicsItemGroup>
#include <QMainWindow>
#include <QMenu>
#include <QtTest>

namespace {
// The whole VN 2.4 configuration; scans alternate between the outputs on and off, with
// detections in the protection and warning zones.
SimFixture monitorBenchFixture()
{
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.product = "ZEB-05VN";
    fixture.firmware = "02.04.05";
    fixture.scanScript.periodMs = 1;
    for (int kind = 0; kind < 2; ++kind) {
        SimScan scan;
        scan.area = 0;
        scan.range = 1500 + 500 * kind;
        scan.protectionOff[0] = kind == 0;
        scan.warningOff[0] = true;
        scan.protectionSteps = { { 400, 600 } };
        scan.warningSteps = { { 300, 700 } };
        fixture.scanScript.scans << scan;
    }
    return fixture;
}
} // namespace

// The monitor page's per-scan routine for a live scan of a simulated VN sensor, with every dock
// panel attached, in a shown window; the plotting step of it on its own, so that the rest of the
// routine can be told apart; and the routine with the window repainted. Set against a budget of
// 1 ms per scan.
class BenchMonitorScan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void liveScanWithAllPanels();
    void plottingAlone();
    void liveScanAndRepaint();

private:
    SimSensorLink *m_link = nullptr;
    QMainWindow *m_window = nullptr;
    SensorMonitorWidget *m_page = nullptr;
    QList<SafetyLogData> m_scans;
};

void BenchMonitorScan::initTestCase()
{
    m_link = new SimSensorLink(SimLink::Tcp, monitorBenchFixture(), 7, SensorTypeInformation::VN);
    QVERIFY2(m_link->open(), qPrintable(m_link->failure()));
    SafetySensor *sensor = m_link->sensor();
    if (SensorReadMachine *read = sensor->currentReadMachine())
        read->setReadIntervalWaitTime(0);
    m_window = new QMainWindow;
    auto *menu = new QMenu(m_window);
    m_page = new SensorMonitorWidget(m_window);
    m_window->setCentralWidget(m_page);
    m_page->createDocks(m_window, menu);
    m_page->setSensor(sensor);
    m_page->setVersionType(7, SensorTypeInformation::VN);
    m_window->resize(1400, 900);
    m_window->show();
    m_page->setDockPanelsVisible(true);
    QSignalSpy finished(m_page->machine(), &SensorMonitorMachine::finished);
    m_page->startMonitoring(false, false);
    QVERIFY(waitUntil([&] { return !finished.isEmpty(); }, 10000));
    connect(sensor, &SafetySensor::measurmentContinuousReady, this,
            [this](const SafetyLogData &log) { m_scans << log; });
    QVERIFY(waitUntil([this] { return m_scans.size() >= 4; }));
    sensor->pauseMeasurement();
    QVERIFY(m_scans.first().response.distances().size() == 1081);
    // The first scan switches the area; the benchmark times the scans that follow it.
    m_page->measurementReady(m_scans.first());
}

void BenchMonitorScan::cleanupTestCase()
{
    delete m_window;
    delete m_link;
}

void BenchMonitorScan::liveScanWithAllPanels()
{
    int i = 0;
    QBENCHMARK
    {
        m_page->measurementReady(m_scans.at(++i % 2));
    }
}

void BenchMonitorScan::plottingAlone()
{
    // The page's scan layer in its own plot, set up as the page sets it up on an area switch.
    PlotAreaForm plot;
    MeasurementPlotWidget layer;
    plot.addPlotItem(layer.itemGroup());
    plot.addPlotItem(layer.detectionItemGroup());
    layer.setMaxRange(m_link->sensor()->information()->maxRange());
    layer.setSensorSettings(m_page->sensorSettings());
    layer.setDetectionArea(m_link->sensor()->areaAt(1));
    plot.resize(900, 700);
    plot.show();
    QList<SafetyLogData> scans = m_scans;
    for (SafetyLogData &scan : scans)
        scan.response.setConverter(m_link->sensor()->converter());
    int i = 0;
    QBENCHMARK
    {
        const SafetyLogData &scan = scans.at(++i % 2);
        layer.setDetectionStep(scan.status);
        layer.PlotMeasurementResponse(scan.response);
    }
}

void BenchMonitorScan::liveScanAndRepaint()
{
    // What the screen costs on top: the routine, then the window painted at once.
    int i = 0;
    QBENCHMARK
    {
        m_page->measurementReady(m_scans.at(++i % 2));
        m_window->repaint();
    }
}

VAROLAN_TEST(BenchMonitorScan)
#include "bench_monitorscan.moc"
