#include "sensortables.h"
#include "testregistry.h"
#include "zebsimprocess.h"

#include "link/kethernetconnection.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"

#include <QProcess>
#include <QtTest>

#include <ctime>

namespace {
// CPU time of this process only: zebsim runs in its own process, so this is the client's share.
qint64 cpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace

// The live scan stream of the sensor object from zebsim over TCP loopback: every scan reply
// asks for the next one, so the figure is the pace of the link, engine, judge and decoder
// with the simulated sensor answering as fast as it is asked.
class BenchScanStream : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void scansOverTcp();

private:
    // Runs the event loop until `count` more scans have come; false on a time-out.
    bool waitForScans(int count);

    QProcess m_zebsim;
    quint16 m_port = 0;
    SafetySensor *m_sensor = nullptr;
    int m_scans = 0;
};

void BenchScanStream::initTestCase()
{
    QString failure;
    m_port = ZebsimProcess::start(m_zebsim, { "--fixture", "first-vn" }, &failure);
    QVERIFY2(m_port != 0, qPrintable(failure));
}

void BenchScanStream::cleanupTestCase()
{
    ZebsimProcess::stop(m_zebsim);
}

bool BenchScanStream::waitForScans(int count)
{
    const int target = m_scans + count;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection done
        = connect(m_sensor, &SafetySensor::measurmentContinuousReady, &loop, [&] {
              if (m_scans >= target)
                  loop.quit();
          });
    limit.start(30000);
    loop.exec();
    disconnect(done);
    return m_scans >= target;
}

void BenchScanStream::scansOverTcp()
{
    KEthernetConnection tcp;
    tcp.setConfirmTime(5);
    QSignalSpy connected(&tcp, &KEthernetConnection::connectionFinished);
    tcp.connectToDevice(QStringLiteral("127.0.0.1"), m_port);
    QVERIFY(connected.wait(5000) && connected.first().first().toBool());

    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    m_sensor = &sensor;
    connect(&sensor, &SafetySensor::measurmentContinuousReady, this, [this] { ++m_scans; });
    sensor.setConnection(&tcp);
    sensor.clearProtocolQueues();
    sensor.setVersionType(0, SensorTypeInformation::VN);
    sensor.unsetUnsupportConnection();

    sensor.startMeasurement();
    QVERIFY(waitForScans(20)); // warm up: connection, first allocations

    const int perRound = 500;
    qint64 wall = 0, cpu = 0, rounds = 0;
    QBENCHMARK
    {
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuStart = cpuNanoseconds();
        QVERIFY(waitForScans(perRound));
        cpu += cpuNanoseconds() - cpuStart;
        wall += clock.nsecsElapsed();
        ++rounds;
    }
    QSignalSpy stopped(&sensor, &SafetySensor::measurementStopped);
    sensor.pauseMeasurement();
    QVERIFY(stopped.wait(5000));
    sensor.setConnection(nullptr);

    const double scans = double(perRound) * double(rounds);
    qInfo("%.0f scans per second; client CPU %.1f us per scan, wall %.1f us per scan",
          scans * 1e9 / double(wall), double(cpu) / scans / 1e3, double(wall) / scans / 1e3);
}

VAROLAN_TEST(BenchScanStream)
#include "bench_scanstream.moc"
