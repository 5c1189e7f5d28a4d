/*
 * Copies a configuration from one simulated sensor to another and times the write. The source
 * session is opened and read first, because its protocol supplies the settings and areas given to
 * the write machine; the target session starts from a default fixture and receives them. The same
 * machine is started again for each iteration.
 */
#include "readsession.h"
#include "testregistry.h"

#include "simfirstvnconfiguration.h"
#include "simsensor.h"

#include "protocol/sensorwritemachine.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

// A whole verified configuration write of the first VN generation to zebsim over TCP
// loopback: flash start, every group and region written and read back, flash end and confirm.
class BenchConfigurationWrite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeOverTcp();
};

void BenchConfigurationWrite::writeOverTcp()
{
    ReadSession source(sensorPair("VN 0"), SimLink::Tcp, SimFirstVnConfiguration::fixture());
    QVERIFY2(source.open(), qPrintable(source.failure()));
    QVERIFY(source.read());
    SafetyData::SafetySensorSettings *settings = source.protocol().sensorSettings();
    source.table().setTolerance(settings->referenceMonitorSetting()->tolerance());

    ReadSession target(sensorPair("VN 0"), SimLink::Tcp, SimFixture());
    QVERIFY2(target.open(), qPrintable(target.failure()));
    SensorWriteMachine machine;
    machine.setProtocol(&target.protocol());
    machine.setSensorSettings(settings);
    machine.setAreas(source.protocol().allAreas(2));
    QSignalSpy finished(&machine, &QStateMachine::finished);
    // Requests and spy are cleared on every pass, so the count logged below is that of the last
    // write alone. The machine starts asynchronously, and wait runs the event loop it needs to
    // finish.
    QBENCHMARK
    {
        target.sensor()->clearRequests();
        finished.clear();
        machine.start();
        QVERIFY(finished.wait(30000));
    }
    QVERIFY(machine.isSucceeded());
    qInfo("%d requests per write", int(target.sensor()->requests().size()));
}

VAROLAN_TEST(BenchConfigurationWrite)
#include "bench_configurationwrite.moc"
