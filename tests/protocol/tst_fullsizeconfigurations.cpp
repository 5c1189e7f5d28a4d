#include "fullsizeareas.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"
#include "simsensor.h"
#include "simwiredconfiguration.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QtTest>

namespace {
using R = RegionType;
constexpr int LongWaitMs = 120000;
const QString ChangedComment = QString::fromLatin1("Halle S\xFC"
                                                   "d");

// A sensor object with its own area table, linked over TCP to a simulated sensor, with the
// waits of a test: short reply time-outs, no pause between reads.
class FullSizeSensor
{
public:
    FullSizeSensor(const SensorPair &pair, const SimFixture &fixture)
        : m_session(pair, SimLink::Tcp, protocolTableForTests(), withIdentity(pair, fixture))
    { }

    bool open()
    {
        PluginsManager::instance()->setModelAndVersion(m_session.pair().model,
                                                       m_session.pair().version);
        if (!m_session.open())
            return false;
        AreaTableModel *areas = sensor().areaModel();
        areas->setMaxRange(20000.0);
        areas->setRegionCount(3);
        areas->updateAreaTypes(true);
        sensor().currentReadMachine()->setReadIntervalWaitTime(0);
        // The IDs of a read are computed over what the sensor gave back.
        sensor().currentReadMachine()->setReCalculationConfigurationId(true);
        return true;
    }

    bool read()
    {
        QSignalSpy ended(&sensor(), &SafetySensor::readingEnded);
        sensor().readConfiguration();
        return ended.wait(LongWaitMs) && sensor().currentReadMachine()->isSucceeded();
    }

    // A verified write through the sensor object; true when it was confirmed.
    bool write(SafetyData::SafetySensorSettings *settings)
    {
        SensorWriteMachine *machine = sensor().currentWriteMachine();
        QSignalSpy finished(machine, &QStateMachine::finished);
        if (!sensor().writeConfiguration(sensor().allAreas(), settings))
            return false;
        return finished.wait(LongWaitMs) && machine->isSucceeded();
    }

    SafetySensor &sensor() { return m_session.sensor(); }
    SimSensor *sim() const { return m_session.sim(); }
    SensorSession &session() { return m_session; }
    AreaTableModel &areas() { return *m_session.sensor().areaModel(); }
    SafetyData::SafetySensorSettings *readSettings()
    {
        return sensor().currentReadMachine()->sensorSettings();
    }

    // Every record of a configuration in the form the sensor answers reads with.
    QByteArrayList records(SafetyData::SafetySensorSettings *settings)
    {
        SafetyProtocol *protocol = sensor().currentProtocol();
        const auto keep = [](const QByteArrayList &list) { return list.join('\n'); };
        const SafetyProtocol::AreaList list = sensor().allAreas();
        return (protocol->buildWriteCommands(keep, settings, list) + '\n'
                + protocol->buildAreaCommands(keep, settings, list))
            .split('\n');
    }

private:
    SensorSession m_session;
};

// The records that differ between two lists of the same configuration, by position.
QStringList differing(const QByteArrayList &expected, const QByteArrayList &actual)
{
    QStringList result;
    if (expected.size() != actual.size())
        result << QStringLiteral("%1 records, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i) {
        if (expected.at(i) != actual.at(i))
            result << QString::fromLatin1(expected.at(i).left(8));
    }
    return result;
}

// One model's largest configuration: the sensor it is read from and what it grows to.
struct FullSizeRow
{
    const char *name;
    const char *pair;
    SimFixture (*fixture)();
    int areas; // wired sensors are grown to this many areas; 0: the fixture's own
    int resolution; // of the grown areas: 0 full, 2 a quarter
    bool fourEncoders;
};

const FullSizeRow FullSizeRows[] = {
    // Above 64 areas a read takes protection and warning zones at a quarter of the resolution.
    { "VN 2.4, 128 areas", "VN 7", [] { return SimWiredConfiguration::vn(7); }, 128, 2, false },
    { "VNQ 1.4, 128 areas, encoders 3 and 4", "VNQ 5",
      [] { return SimWiredConfiguration::vnq(4, true); }, 128, 0, true },
    { "RTV, 176 areas", "RTV 1", [] { return SimEtherCatConfiguration::fixture(true, 176); }, 0, 0,
      false },
    { "RTVQ, 176 areas, encoders 3 and 4", "RTVQ 1",
      [] { return SimEtherCatConfiguration::fixture(false, 176); }, 0, 0, true },
};

// The drawn protection and warning zones against those read back at a finer resolution: each
// drawn step at every factor-th step, range and vertex.
QStringList differingSteps(AreaTableModel &drawn, AreaTableModel &read, int factor)
{
    QStringList result;
    for (int row = 1; row < drawn.rowCount(); ++row) {
        AreaObject &drawnArea = *drawn.remoteArea(row);
        AreaObject &readArea = *read.remoteArea(row);
        for (const auto type : { R::ProtectionRegionType, R::WarningRegionType }) {
            for (int id = 0; id < drawnArea.regionCount(type); ++id) {
                const RegionObject *a = FullSizeAreas::zone(drawnArea, type, id);
                const RegionObject *b = FullSizeAreas::zone(readArea, type, id);
                for (int step = 0; b && step < a->pointCount(); ++step) {
                    const RegionPoint p = a->pointAt(step);
                    const RegionPoint q = b->pointAt(step * factor);
                    if (p.range != q.range || p.isVertex != q.isVertex) {
                        result << QStringLiteral("area %1 zone %2/%3 step %4")
                                      .arg(row)
                                      .arg(type)
                                      .arg(id)
                                      .arg(step);
                        break;
                    }
                }
                if (!b)
                    result
                        << QStringLiteral("area %1 zone %2/%3 missing").arg(row).arg(type).arg(id);
            }
        }
    }
    return result;
}

int requestsStartingWith(const QList<QByteArray> &requests, const QByteArray &start)
{
    return int(
        std::count_if(requests.cbegin(), requests.cend(),
                      [&start](const QByteArray &request) { return request.startsWith(start); }));
}
} // namespace

// The largest configuration of every model written with verification to a simulated sensor
// and read back into a new sensor object: the configuration read from a sensor, handed to the
// sensor object as it is, grown to every area with muting on each, one comment changed.
class TestFullSizeConfigurations : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReadsBackZoneForZone_data();
    void writesAndReadsBackZoneForZone();
    void coarseMutingZonesTravelAtFullResolution();
    void zonesBeyondTheNumberingFailTheWriteBeforeItStarts();
};

void TestFullSizeConfigurations::writesAndReadsBackZoneForZone_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(FullSizeRows)); ++row)
        QTest::newRow(FullSizeRows[row].name) << row;
}

void TestFullSizeConfigurations::writesAndReadsBackZoneForZone()
{
    QFETCH(int, row);
    const FullSizeRow &model = FullSizeRows[row];
    const SimFixture fixture = model.fixture();
    const SensorPair &pair = sensorPair(model.pair);

    FullSizeSensor first(pair, fixture);
    QVERIFY2(first.open(), qPrintable(first.session().failure()));
    QVERIFY(first.read());
    // The read machine's own container goes back to the sensor object as it is.
    SafetyData::SafetySensorSettings *settings = first.readSettings();
    first.sensor().setSensorSettings(settings);
    if (model.areas > 0)
        FullSizeAreas::grow(first.areas(), settings, model.areas, model.resolution);
    if (model.fourEncoders) {
        EncoderInputSetting *encoder = settings->encoderInputSetting();
        encoder->setEnabled(true);
        encoder->setEncoder34Use(true);
    }
    first.areas().remoteArea(1)->setComment(ChangedComment);
    const QByteArrayList expected = first.records(settings);
    const QPair<QString, QString> localIds
        = first.sensor().calculateConfigurationCrc(settings, first.sensor().allAreas());
    QVERIFY(first.write(settings));
    QVERIFY(first.sim()->heldRecords().isEmpty());

    SimFixture written = fixture;
    written.records = first.sim()->storedRecords();
    FullSizeSensor second(pair, written);
    QVERIFY2(second.open(), qPrintable(second.session().failure()));
    QVERIFY(second.read());
    SafetyData::SafetySensorSettings *readBack = second.readSettings();
    QCOMPARE(second.areas().remoteArea(1)->comment(), ChangedComment);
    // A coarse read ends at full resolution (muting is read at full resolution): its
    // protection and warning zones are compared step for drawn step.
    const int factor = model.resolution == 2 ? 4 : 1;
    const auto fine = [factor](const QByteArrayList &records) {
        QByteArrayList kept;
        for (const QByteArray &record : records) {
            if (factor == 1 || !(record.startsWith("PR") || record.startsWith("WR")))
                kept.append(record);
        }
        return kept;
    };
    QStringList differences = differing(fine(expected), fine(second.records(readBack)));
    if (factor > 1)
        differences += differingSteps(first.areas(), second.areas(), factor);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(' ')));
    // With encoders 3 and 4 the write leaves the two-encoder tables as the sensor held them;
    // the IDs of the configuration still equal those of the sensor it was written to.
    QCOMPARE(readBack->generalSetting()->configurationID(), localIds.first);
    QCOMPARE(readBack->generalSetting()->configurationIDNotFull(), localIds.second);
}

void TestFullSizeConfigurations::coarseMutingZonesTravelAtFullResolution()
{
    // 128 areas held at a quarter of the resolution: protection and warning zones travel in
    // their own 271 steps, the muting records always hold 1081.
    const SensorPair &pair = sensorPair("VN 7");
    FullSizeSensor first(pair, SimWiredConfiguration::vn(7));
    QVERIFY2(first.open(), qPrintable(first.session().failure()));
    QVERIFY(first.read());
    SafetyData::SafetySensorSettings *settings = first.readSettings();
    first.sensor().setSensorSettings(settings);
    FullSizeAreas::grow(first.areas(), settings, 128, 2);
    AreaObject &last = *first.areas().remoteArea(128);
    QCOMPARE(FullSizeAreas::zone(last, R::MutingRegionType, 0)->pointCount(), 271);
    QVERIFY(first.write(settings));

    const QList<QByteArray> requests = first.sim()->requests();
    QCOMPARE(requestsStartingWith(requests, "MW"), 128);
    for (const QByteArray &request : requests) {
        if (request.startsWith("MW") || request.startsWith("PW"))
            QCOMPARE(request.size(), request.startsWith("MW") ? 5 + 4324 : 6 + 271 * 4);
    }
    // The sensor gives the zone the user drew: the drawn steps, the steps between them
    // filled in.
    const QByteArray stored = first.sim()->record("MR07F");
    const RegionObject *drawn = FullSizeAreas::zone(last, R::MutingRegionType, 0);
    const RegionObject *protection = FullSizeAreas::zone(last, R::ProtectionRegionType, 0);
    for (int step = 0; step < drawn->pointCount(); ++step) {
        const int range = drawn->pointAt(step).range;
        const int expected = range > 0 ? range : protection->pointAt(step).range;
        const int word = stored.mid(step * 16, 4).toInt(nullptr, 16) & 0x7FFF;
        QCOMPARE(word, expected);
    }
}

void TestFullSizeConfigurations::zonesBeyondTheNumberingFailTheWriteBeforeItStarts()
{
    const SensorPair &pair = sensorPair("RTV 1");
    const SimFixture fixture = SimEtherCatConfiguration::fixture(true, 176);
    FullSizeSensor sensor(pair, fixture);
    QVERIFY2(sensor.open(), qPrintable(sensor.session().failure()));
    QVERIFY(sensor.read());
    const int before = sensor.sim()->requests().size();
    // Two warning zones on every area: 352, and the zone numbers end at 254.
    for (int row = 1; row <= 176; ++row)
        sensor.areas().remoteArea(row)->setWarningCount(2);
    QSignalSpy errors(sensor.sensor().currentProtocol(), &AbstractProtocol::error);
    QVERIFY(!sensor.write(sensor.readSettings()));
    QCOMPARE(sensor.sim()->requests().size(), before);
    QCOMPARE(sensor.sim()->storedRecords(), fixture.records);
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().at(1).toString().startsWith("The warning region 2 of area 128 "),
             qPrintable(errors.first().at(1).toString()));

    // Where zones are added, the zone that would pass the numbering is refused.
    AreaTableModel &table = sensor.areas();
    QSharedPointer<AreaObject> local = table.localArea(176);
    while (table.localZoneCount(R::WarningRegionType) < 255)
        QVERIFY(table.localArea(1 + table.localZoneCount(R::WarningRegionType) % 176)
                    ->addRegion(R::WarningRegionType));
    QVERIFY(!local->addRegion(R::WarningRegionType));
    QCOMPARE(table.localZoneCount(R::WarningRegionType), 255);
}

VAROLAN_TEST(TestFullSizeConfigurations)
#include "tst_fullsizeconfigurations.moc"
