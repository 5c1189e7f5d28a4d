/*
 * Measures a full write and read-back against a zebsim process started for each data row. A first
 * read fetches the fixture's settings and areas, which are then enlarged or switched to more
 * encoders before being written. The measure helper wraps each run and collects requests, wall
 * time and CPU time, while the read and write steps report success only when their state machine
 * does. Figures are printed separately for write and read.
 */
#include "fullsizeareas.h"
#include "sensortables.h"
#include "testregistry.h"
#include "zebsimprocess.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "link/kethernetconnection.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"

#include <QProcess>
#include <QtTest>

#include <ctime>

namespace {
// CPU time of this process only: zebsim runs in its own process, so this is the client's share.
qint64 clientCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Widened to 64 bits before the multiplication, so the seconds cannot overflow a narrower
    // type.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Both times are in nanoseconds; the report divides by 1e6 to print milliseconds.
struct Measured
{
    int requests = 0;
    qint64 wall = 0;
    qint64 cpu = 0;
};
} // namespace

// The largest configuration of a model written with verification to zebsim over TCP loopback
// and read back: requests, wall time and the client's CPU time of each.
class BenchFullSizeConfiguration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeAndReadOverTcp_data();
    void writeAndReadOverTcp();
};

void BenchFullSizeConfiguration::writeAndReadOverTcp_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("areas"); // grown to; 0: the fixture's own
    QTest::newRow("VN 2.4, 128 areas, muting")
        << "vn24" << 7 << int(SensorTypeInformation::VN) << 128;
    QTest::newRow("RTVQ, 176 areas, muting, encoders 3 and 4")
        << "rtvq-176" << 1 << int(SensorTypeInformation::RTVQ) << 0;
}

void BenchFullSizeConfiguration::writeAndReadOverTcp()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(int, model);
    QFETCH(int, areas);
    QProcess zebsim;
    QString failure;
    // Port 0 means that zebsim did not start, and failure then holds the reason.
    const quint16 port = ZebsimProcess::start(zebsim, { "--fixture", fixture }, &failure);
    QVERIFY2(port != 0, qPrintable(failure));

    KEthernetConnection tcp;
    tcp.setConfirmTime(5);
    // The spy exists before the connection is attempted, and the signal's first argument must be
    // true as well: a finished attempt may still have failed.
    QSignalSpy connected(&tcp, &KEthernetConnection::connectionFinished);
    tcp.connectToDevice(QStringLiteral("127.0.0.1"), port);
    QVERIFY(connected.wait(5000) && connected.first().first().toBool());
    int requests = 0;
    // Only the notice "send" adds to the count; other notices of the link add 0.
    connect(&tcp, &KConnection::info, this, [&requests](const QString &what) {
        requests += what == QLatin1String("send") ? 1 : 0;
    });

    const auto kind = SensorTypeInformation::SensorModel(model);
    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    sensor.setConnection(&tcp);
    sensor.clearProtocolQueues();
    sensor.setVersionType(version, kind);
    sensor.unsetUnsupportConnection();
    AreaTableModel *table = sensor.areaModel();
    table->setMaxRange(20000.0);
    table->setRegionCount(3);
    table->updateAreaTypes(true);
    // Leaves no waiting between requests in the wall time.
    sensor.currentReadMachine()->setReadIntervalWaitTime(0);

    // Resets the shared request counter, then takes both clocks around the run. The braces
    // evaluate from left to right, so wall time is read before CPU time. The figures are stored
    // even when the run fails; the caller must check the result.
    const auto measure = [&](const std::function<bool()> &run, Measured &into) {
        requests = 0;
        QElapsedTimer clock;
        clock.start();
        const qint64 cpu = clientCpuNanoseconds();
        const bool done = run();
        into = { requests, clock.nsecsElapsed(), clientCpuNanoseconds() - cpu };
        return done;
    };
    // The end of reading alone does not prove success, so the machine is asked too. The spy is
    // made before the read starts in order not to miss the signal.
    const auto read = [&sensor] {
        QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
        sensor.readConfiguration();
        return ended.wait(120000) && sensor.currentReadMachine()->isSucceeded();
    };
    // Only supplies the configuration to be written; its figures are not printed.
    Measured first;
    QVERIFY(measure(read, first));
    SafetyData::SafetySensorSettings *settings = sensor.currentReadMachine()->sensorSettings();
    sensor.setSensorSettings(settings);
    // The VN row grows to 128 areas. The RTVQ row has 0 here, keeps its fixture's areas and turns
    // on encoders 3 and 4 instead.
    if (areas > 0)
        FullSizeAreas::grow(*table, settings, areas, 2);
    else
        settings->encoderInputSetting()->setEncoder34Use(true);
    settings->encoderInputSetting()->setEnabled(true);

    Measured write;
    Measured readBack;
    // A single pass, since one write with its read-back is long enough. The framework's own figure
    // covers both together, hence the separate measurements.
    QBENCHMARK_ONCE
    {
        QVERIFY(measure(
            [&] {
                SensorWriteMachine *machine = sensor.currentWriteMachine();
                QSignalSpy finished(machine, &QStateMachine::finished);
                // If the write is refused, the short circuit skips the wait of up to 120 seconds.
                return sensor.writeConfiguration(sensor.allAreas(), settings)
                    && finished.wait(120000) && machine->isSucceeded();
            },
            write));
        QVERIFY(measure(read, readBack));
    }
    for (const auto &figure : { std::make_pair("write", write), std::make_pair("read", readBack) })
        qInfo("%s: %d requests, wall %.0f ms, client CPU %.0f ms", figure.first,
              figure.second.requests, double(figure.second.wall) / 1e6,
              double(figure.second.cpu) / 1e6);
    // The sensor lets go of the link before the process at its other end is stopped.
    sensor.setConnection(nullptr);
    ZebsimProcess::stop(zebsim);
}

VAROLAN_TEST(BenchFullSizeConfiguration)
#include "bench_fullsizeconfiguration.moc"
