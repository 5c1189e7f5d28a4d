#include "sendpausewatch.h"
#include "sensorpairs.h"
#include "sensortables.h"
#include "simethercatconfiguration.h"
#include "simlink.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "link/protocolmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
const SensorPair *pairOf(const SensorProtocolTable::Row &row)
{
    for (const SensorPair &pair : allSensorPairs()) {
        if (pair.version == row.versionType && pair.model == row.model)
            return &pair;
    }
    return nullptr;
}

// A complete configuration of the pair where the simulated sensor has one (the others keep
// each record's default text), announcing the pair's identity.
SimFixture configurationOf(const SensorPair &pair)
{
    if (pair.model == SensorTypeInformation::VN)
        return withIdentity(pair, SimWiredConfiguration::vn(pair.version));
    if (pair.model == SensorTypeInformation::VNQ)
        return withIdentity(pair, SimWiredConfiguration::vnq(pair.version - 1));
    return withIdentity(
        pair, SimEtherCatConfiguration::fixture(pair.model == SensorTypeInformation::RTV));
}

// Identification as the main window does it for every new connection: the version read names
// the pair from the simulated sensor's reply, the sensor object takes the pair and only its
// protocol stays on the link.
void identify(SafetySensor &sensor, SimLink &link, const SensorProtocolTable &table,
              const SensorPair &pair)
{
    VersionReadMachine_V2 versionRead(nullptr, table);
    versionRead.setCatalogue(PluginsManager::instance());
    versionRead.setReplyTimeout(3000);
    sensor.setConnection(link.connection());
    sensor.clearProtocolQueues();
    QSignalSpy identified(&versionRead, &VersionReadMachine_V2::versionReadFinished);
    versionRead.startVersionRead(link.connection());
    versionRead.start();
    QVERIFY(identified.wait(HangGuardMs));
    QCOMPARE(versionRead.resultCode(), 0);
    QCOMPARE(versionRead.modelValue(), int(pair.model));
    QCOMPARE(versionRead.versionValue(), pair.version);
    sensor.setVersionType(versionRead.versionValue(),
                          SensorTypeInformation::SensorModel(versionRead.modelValue()));
    sensor.unsetUnsupportConnection();
    SafetyProtocol *active = sensor.currentProtocol();
    QVERIFY(active);
    QCOMPARE(active->versionType(), pair.version);
    QCOMPARE(active->model(), pair.model);
    for (SafetyProtocol *protocol : sensor.protocols())
        QCOMPARE(protocol->connection() != nullptr, protocol == active);
}
} // namespace

// The sixteen pairs end to end against the simulated sensor as the main window drives them:
// each one is identified and left alone on the link; those whose protocol the application has
// are read whole and written back. The reads go without the catalogue's pause between
// requests, except in one row that shows the pause is kept.
class TestSensorPairs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identifiedAndAloneOnTheLink_data();
    void identifiedAndAloneOnTheLink();
    void connectReadAndWrite_data();
    void connectReadAndWrite();
};

void TestSensorPairs::identifiedAndAloneOnTheLink_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<SimLink::Kind>("kind");
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name) << SimLink::Tcp;
    QTest::newRow("RTV 1 over a pseudo-terminal") << QByteArray("RTV 1") << SimLink::Pty;
}

void TestSensorPairs::identifiedAndAloneOnTheLink()
{
    QFETCH(QByteArray, pair);
    QFETCH(SimLink::Kind, kind);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimLink link(kind, configurationOf(sensorPair));
    QVERIFY2(link.open(), qPrintable(link.failure()));
    // A stand-in for every pair: each has its own judge, so a reply another pair's judge
    // would take still reaches no other protocol.
    const SensorProtocolTable table = standInTable();
    SafetySensor sensor(nullptr, nullptr, table);
    identify(sensor, link, table, sensorPair);
    if (QTest::currentTestFailed())
        return;

    QList<QSharedPointer<QSignalSpy>> heard;
    for (SafetyProtocol *protocol : sensor.protocols())
        heard << QSharedPointer<QSignalSpy>::create(protocol->protocolManager(),
                                                    &ProtocolManager::onSafetyDataReceived);
    QSignalSpy done(&sensor, &SafetySensor::crcCalculationDone);
    QVERIFY(sensor.calculateCrc());
    QVERIFY(done.wait(HangGuardMs));
    QVERIFY(waitUntil([&link] { return link.isQuiet(); }));
    for (int index = 0; index < heard.size(); ++index) {
        const bool active = sensor.protocols().at(index) == sensor.currentProtocol();
        QCOMPARE(heard.at(index)->count(), active ? 1 : 0);
    }
}

void TestSensorPairs::connectReadAndWrite_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("cataloguePause");
    const QList<SensorProtocolTable::Row> rows = protocolTableForTests().rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (const SensorPair *pair = pairOf(rows.at(row)))
            QTest::newRow(pair->name) << row << SimLink::Tcp << false;
    }
    // The pair of this firmware line with the fewest requests whose catalogue asks for a pause.
    for (int row = 0; row < rows.size(); ++row) {
        const SensorPair *pair = pairOf(rows.at(row));
        if (pair && qstrcmp(pair->name, "VN 6") == 0)
            QTest::newRow("VN 6 with the catalogue's pause") << row << SimLink::Tcp << true;
    }
    QTest::newRow("first pair over a pseudo-terminal") << 0 << SimLink::Pty << false;
}

void TestSensorPairs::connectReadAndWrite()
{
    QFETCH(int, row);
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, cataloguePause);
    const SensorProtocolTable table = protocolTableForTests();
    const SensorPair &pair = *pairOf(table.rows().at(row));
    SimLink link(kind, configurationOf(pair));
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor sensor(nullptr, nullptr, table);
    identify(sensor, link, table, pair);
    if (QTest::currentTestFailed())
        return;

    AreaTableModel *areas = sensor.areaModel();
    areas->setMaxRange(20000.0);
    areas->setRegionCount(3);
    areas->updateAreaTypes(true);

    QStringList order;
    connect(&sensor, &SafetySensor::allAreasReady, this, [&order] { order << "areas"; });
    connect(&sensor, &SafetySensor::sensorSettingsReady, this, [&order] { order << "settings"; });
    connect(&sensor, &SafetySensor::readingEnded, this, [&order] { order << "ended"; });
    SensorReadMachine *readMachine = sensor.currentReadMachine();
    const int pause = readMachine->readIntervalWaitTime();
    if (cataloguePause)
        QVERIFY(pause > 0);
    else
        readMachine->setReadIntervalWaitTime(0);
    SendPauseWatch watch(sensor.currentProtocol(), link.sensor());
    QSignalSpy read(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(read.wait(HangGuardMs));
    QCOMPARE(order, QStringList({ "areas", "settings", "ended" }));
    QVERIFY(readMachine->isSucceeded());
    QVERIFY(sensor.areaCount() > 1);
    // Every request of the read waited for the catalogue's pause, or none did.
    const int reads = watch.requests();
    QVERIFY(reads > 0);
    QCOMPARE(watch.intervals(), QVector<int>(reads, cataloguePause ? pause : 0).toList());
    QCOMPARE(watch.pauses(), cataloguePause ? reads : 0);

    QSignalSpy written(&sensor, &SafetySensor::writingEnded);
    QSignalSpy failed(&sensor, &SafetySensor::parameterWriteFailed);
    QVERIFY(sensor.writeConfiguration(sensor.allAreas(), sensor.sensorSettings()));
    QVERIFY(waitUntil([&] { return written.count() == 2 || !failed.isEmpty(); }, 60000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(written.at(0).first().value<SafetyProtocolCommand::ConfirmStatus>(),
             SafetyProtocolCommand::Complete);
    QCOMPARE(written.at(1).first().value<SafetyProtocolCommand::ConfirmStatus>(),
             SafetyProtocolCommand::Confirm);
    QVERIFY(waitUntil([&sensor] { return !sensor.currentWriteMachine()->isRunning(); }));
    QVERIFY(sensor.currentWriteMachine()->isSucceeded());
    // The pause belongs to the read: the write went out without one.
    QVERIFY(watch.requests() > reads);
    QCOMPARE(watch.pauses(), cataloguePause ? reads : 0);
    QCOMPARE(watch.intervals().mid(reads), QVector<int>(watch.requests() - reads, 0).toList());
}

VAROLAN_TEST(TestSensorPairs)
#include "tst_sensorpairs.moc"
