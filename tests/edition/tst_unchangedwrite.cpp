#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "catalogue/pluginsmanager.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using S = SensorTypeInformation;

// A complete configuration of the pair, written record by record from its layouts. The RTVQ
// keeps its encoder input off with its signals not on the hardware inputs.
SimFixture configurationOf(const SensorPair &pair)
{
    if (pair.model == S::RTV || pair.model == S::RTVQ) {
        SimFixture fixture = SimEtherCatConfiguration::fixture(pair.model == S::RTV);
        if (pair.model == S::RTVQ)
            fixture.records["SR1A"][1] = '0';
        return fixture;
    }
    return pair.model == S::VNQ ? SimWiredConfiguration::vnq(pair.version - 1)
                                : SimWiredConfiguration::vn(pair.version);
}

// A read of a stored setting group or zone.
bool isRecordRead(const QByteArray &request)
{
    for (const char *letters : { "SR", "OR", "PR", "WR", "MR", "RR" })
        if (request.startsWith(letters))
            return true;
    return false;
}

// The sensor's records that the read asked for.
QMap<QByteArray, QByteArray> recordsRead(const SensorSession &session,
                                         const QList<QByteArray> &requests)
{
    QMap<QByteArray, QByteArray> records;
    for (const QByteArray &request : requests) {
        if (isRecordRead(request))
            records.insert(request, session.sim()->record(request));
    }
    return records;
}

// Each record that differs, with the place and the first characters of the difference.
QString differences(const QMap<QByteArray, QByteArray> &before,
                    const QMap<QByteArray, QByteArray> &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray now = after.value(it.key());
        if (now == it.value())
            continue;
        int at = 0;
        while (at < qMin(now.size(), it.value().size()) && now.at(at) == it.value().at(at))
            ++at;
        lines << QStringLiteral("%1 at %2: read \"%3\", written \"%4\"")
                     .arg(QString::fromLatin1(it.key()))
                     .arg(at)
                     .arg(QString::fromLatin1(it.value().mid(at, 12)),
                          QString::fromLatin1(now.mid(at, 12)));
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// A configuration read from a sensor as the monitor mode reads it, written back unchanged
// with a verified write, leaves every record the read asked for as it was, byte for byte.
class TestUnchangedWrite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void everyRecordStaysAsRead_data();
    void everyRecordStaysAsRead();
};

void TestUnchangedWrite::everyRecordStaysAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : allSensorPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestUnchangedWrite::everyRecordStaysAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          configurationOf(sensorPairInUse));
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(sensorPairInUse.model, sensorPairInUse.version);
    SafetySensor &sensor = session.sensor();
    // As the main window leaves the sensor after identification: the product's facts, with the
    // range a real sensor's identification fills in.
    KltInformation *information = sensor.information();
    information->fill(catalogue->productName(), catalogue->productInformation());
    for (const char *range : { "max_range", "area_max_range" })
        information->setValue(QLatin1String(range), QStringLiteral("20000"));
    QVERIFY2(session.open(), qPrintable(session.failure()));

    // The monitor page lays out the sensor's area table and reads the configuration.
    SensorMonitorWidget monitor;
    monitor.setSensor(&sensor);
    monitor.setVersionType(sensorPairInUse.version, sensorPairInUse.model);
    QSignalSpy monitored(monitor.machine(), &SensorMonitorMachine::finished);
    monitor.startMonitoring(false, false);
    QVERIFY(monitored.wait(60000));
    QVERIFY(sensor.currentReadMachine()->isSucceeded());
    sensor.pauseMeasurement();
    QVERIFY(session.settle());
    QMap<QByteArray, QByteArray> before = recordsRead(session, session.requests());
    QVERIFY(!before.isEmpty());

    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    QVERIFY(mode.wait(5000));
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(sensor.allAreas(), read));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    QMap<QByteArray, QByteArray> after = recordsRead(session, before.keys());
    // Where the catalogue has the read compute the identifiers over the replies, the write
    // carries those it computed.
    if (before.contains("SR18") && sensor.currentReadMachine()->isReCalculationConfigurationId()) {
        const GeneralSetting *general = read->generalSetting();
        QCOMPARE(after.value("SR18"),
                 (general->configurationID().mid(2) + general->configurationIDNotFull().mid(2))
                     .toLatin1());
        before.remove("SR18");
        after.remove("SR18");
    }
    const QString changed = differences(before, after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

VAROLAN_TEST(TestUnchangedWrite)
#include "tst_unchangedwrite.moc"
