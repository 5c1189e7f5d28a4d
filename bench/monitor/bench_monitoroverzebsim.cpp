#include "areaedit/graphicsview.h"
#include "areaedit/plotareaform.h"
#include "areaedit/plotframe.h"
#include "catalogue/firmwareprofile.h"
#include "link/kethernetconnection.h"
#include "protocol/kltinformation.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "testregistry.h"
#include "zebsimprocess.h"
#include "waituntil.h"

#include <QDockWidget>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <ctime>

namespace {
// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// CPU time of the whole process, every thread (a rasteriser's included); zebsim runs in a
// process of its own.
qint64 processCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Sixty scans 33 ms apart (30 a second): every scan's ranges a little different, as a real
// room's are, the outputs switching about once a second with detections in the zones, and a
// window contamination level changing every second.
QByteArray monitorScanScript(bool wired)
{
    QJsonArray scans;
    for (int n = 0; n < 60; ++n) {
        QJsonArray ranges;
        for (int step = 0; step < 1081; ++step)
            ranges.append(int(2500 + 600 * std::sin(step / 40.0 + n / 9.0)
                              + (step * 7 + n * 13) % 37));
        const bool detected = (n / 15) % 2 == 1;
        QJsonObject scan { { "area", 0 }, { "ranges", ranges } };
        if (wired) {
            scan.insert("protectionOff", QJsonArray { detected, false });
            scan.insert("warningOff", QJsonArray { true, false });
            if (detected)
                scan.insert("protectionSteps", QJsonArray { QJsonArray { 400 + n, 600 + n } });
            scan.insert("warningSteps", QJsonArray { QJsonArray { 300 + n, 700 + n } });
        } else {
            scan.insert("pd", QJsonObject { { "inputs", detected ? 3 : 1 },
                                            { "outputs", detected ? 1 : 3 },
                                            { "ossd", detected ? 1 : 0 },
                                            { "warnings", 1 },
                                            { "contamination",
                                              QJsonArray { (n / 30) % 3, 0, 0, 0, 0, 0, 0, 0 } } });
        }
        scans.append(scan);
    }
    return QJsonDocument(QJsonObject { { "periodMs", 33 }, { "scans", scans } }).toJson();
}
} // namespace

// Monitor mode as the program runs it, against zebsim started as its own process and linked
// over TCP, playing 30 scans a second: the monitor page with every dock the model offers, shown
// in a window, taking each live scan from the sensor. Reports the CPU of this whole process per scan and
// as a share of one core over about four seconds of scans (the program's budget: 10%).
class BenchMonitorOverZebsim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void thirtyScansASecond_data();
    void thirtyScansASecond();
};

void BenchMonitorOverZebsim::thirtyScansASecond_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("model");
    QTest::newRow("VN 2.4") << "vn24" << 7 << int(SensorTypeInformation::VN);
    QTest::newRow("VNQ 1.3") << "vnq" << 4 << int(SensorTypeInformation::VNQ);
}

void BenchMonitorOverZebsim::thirtyScansASecond()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(int, model);
    QTemporaryFile script;
    QVERIFY(script.open());
    script.write(monitorScanScript(fixture == QLatin1String("vn24")));
    script.flush();

    QProcess zebsim;
    QString failure;
    const quint16 port = ZebsimProcess::start(zebsim, { "--fixture", fixture, "--scans", script.fileName() }, &failure);
    QVERIFY2(port != 0, qPrintable(failure));

    KEthernetConnection tcp;
    tcp.setConfirmTime(5);
    QSignalSpy connected(&tcp, &KEthernetConnection::connectionFinished);
    tcp.connectToDevice(QStringLiteral("127.0.0.1"), port);
    QVERIFY(connected.wait(10000) && connected.first().first().toBool());
    const auto kind = SensorTypeInformation::SensorModel(model);
    SafetySensor sensor;
    for (SafetyProtocol *protocol : sensor.protocols())
        protocol->setReplyTimeout(5000);
    sensor.setConnection(&tcp);
    sensor.clearProtocolQueues();
    sensor.setVersionType(version, kind);
    sensor.unsetUnsupportConnection();
    if (SensorReadMachine *read = sensor.currentReadMachine())
        read->setReadIntervalWaitTime(0);

    // The ranges the catalogue gives: without them every point is drawn pulled in to the
    // same place, and the plot has nothing to redraw.
    for (const char *range : { "max_range", "area_max_range" })
        sensor.information()->setValue(QLatin1String(range), QStringLiteral("20000"));

    // The page as the main window sets it up for the model, every offered dock shown.
    QMainWindow window;
    QMenu menu;
    auto *page = new SensorMonitorWidget(&window);
    window.setCentralWidget(page);
    page->createDocks(&window, &menu);
    const FirmwareProfile profile = FirmwareProfile::of(version, model);
    page->setVersionType(version, kind);
    page->setProfile(profile);
    page->applyMonitorModel(profile.monitorModel());
    page->setSensor(&sensor);
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int docks = 0;
    for (const DockPanelEntry &entry : page->dockPanels()) {
        if (entry.enable) {
            entry.dock->show();
            ++docks;
        }
    }
    QSignalSpy finished(page->machine(), &SensorMonitorMachine::finished);
    page->startMonitoring(false, false);
    QVERIFY(waitUntil([&] { return !finished.isEmpty(); }, 60000));
    int scans = 0;
    // The shown page takes the sensor's scans itself.
    connect(&sensor, &SafetySensor::measurmentContinuousReady, page, [&scans] { ++scans; });
    // The first scans switch the area and fill the docks; the measurement starts after them.
    QVERIFY(waitUntil([&] { return scans >= 30; }, 60000));

    // The plot is drawn at most once a scan.
    PaintCounter plotPaints;
    QGraphicsView *plot = page->plotForm()->plotFrame()->view();
    QVERIFY(plot);
    plot->viewport()->installEventFilter(&plotPaints);

    const int counted = 120;
    const int start = scans;
    QElapsedTimer clock;
    qint64 cpu = 0;
    // Woken by the scans alone: a polling wait would add timer wake-ups of its own.
    QEventLoop loop;
    connect(&sensor, &SafetySensor::measurmentContinuousReady, &loop, [&] {
        if (scans >= start + counted)
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QBENCHMARK_ONCE
    {
        clock.start();
        const qint64 before = processCpuNanoseconds();
        deadline.start(120000);
        loop.exec();
        cpu = processCpuNanoseconds() - before;
    }
    QVERIFY(scans >= start + counted);
    const double wall = double(clock.nsecsElapsed());
    const int paints = plotPaints.paints;
    sensor.pauseMeasurement();
    qInfo("%s, %d docks: %d scans in %.2f s (%.1f a second), process CPU %.2f ms a scan, "
          "%.1f%% of one core, %d plot paints",
          QTest::currentDataTag(), docks, scans - start, wall / 1e9,
          (scans - start) / (wall / 1e9), double(cpu) / 1e6 / (scans - start),
          100.0 * double(cpu) / wall, paints);
    QVERIFY(paints <= scans - start + 1);
    ZebsimProcess::stop(zebsim);
}

VAROLAN_TEST(BenchMonitorOverZebsim)
#include "bench_monitoroverzebsim.moc"
