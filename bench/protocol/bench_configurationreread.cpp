#include "sensortables.h"
#include "testregistry.h"
#include "zebsimprocess.h"

#include "areas/areatablemodel.h"
#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <ctime>

namespace {
qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace

// What a configuration read costs the thread that decodes it, and nothing else: the sensor
// object alone reads zebsim's RTVQ with all 176 areas (its own process, no pause between
// requests) into the table that holds the read before, as the Monitor mode reads it on each
// entry, over the serial link of a pseudo-terminal (as bench/monitor/monitor_reentry.sh
// connects the real program) and over TCP. The real program's Monitor entry costs this read
// and the mode switch itself.
class BenchConfigurationReread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtvq176_data();
    void rtvq176();
};

void BenchConfigurationReread::rtvq176_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("pseudo-terminal") << true;
    QTest::newRow("tcp") << false;
}

void BenchConfigurationReread::rtvq176()
{
    QFETCH(bool, serial);
    QProcess zebsim;
    QString failure;
    QString path;
    const quint16 port
        = ZebsimProcess::start(zebsim, { "--fixture", "rtvq-176", "--pty" }, &failure, &path);
    QVERIFY2(port != 0, qPrintable(failure));
    KEthernetConnection tcp;
    KSerialConnection pty;
    KConnection *link = &tcp;
    if (serial) {
        QVERIFY2(!path.isEmpty(), "no pseudo-terminal");
        QVERIFY2(pty.open(path, 921600), qPrintable(pty.errorString()));
        link = &pty;
    } else {
        tcp.setConfirmTime(5);
        QSignalSpy connected(&tcp, &KEthernetConnection::connectionFinished);
        tcp.connectToDevice(QStringLiteral("127.0.0.1"), port);
        QVERIFY(connected.wait(5000) && connected.first().first().toBool());
    }

    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    sensor.setConnection(link);
    sensor.clearProtocolQueues();
    sensor.setVersionType(1, SensorTypeInformation::RTVQ);
    sensor.unsetUnsupportConnection();
    AreaTableModel *table = sensor.areaModel();
    table->setMaxRange(20000.0);
    table->setRegionCount(3);
    table->updateAreaTypes(true);
    sensor.currentReadMachine()->setReadIntervalWaitTime(0);
    const auto read = [&sensor] {
        QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
        sensor.readConfiguration();
        return ended.wait(120000) && sensor.currentReadMachine()->isSucceeded();
    };
    QVERIFY(read());
    qInfo("configuration ID computed by the read: %d",
          int(sensor.currentReadMachine()->isReCalculationConfigurationId()));

    const int rounds = qMax(1, qEnvironmentVariableIntValue("VAROLAN_REREAD_ROUNDS"));
    QVector<double> cpu;
    for (int round = 0; round < qMax(rounds, 5); ++round) {
        const qint64 before = threadCpuNanoseconds();
        QVERIFY(read());
        cpu.append(double(threadCpuNanoseconds() - before) / 1e6);
    }
    std::sort(cpu.begin(), cpu.end());
    qInfo("rtvq-176 read again over %s: %d reads, thread CPU ms min/median/max %.1f/%.1f/%.1f",
          serial ? "a pseudo-terminal" : "TCP", int(cpu.size()), cpu.first(),
          cpu.at(cpu.size() / 2), cpu.last());
    sensor.setConnection(nullptr);
    ZebsimProcess::stop(zebsim);
}

VAROLAN_TEST(BenchConfigurationReread)
#include "bench_configurationreread.moc"
