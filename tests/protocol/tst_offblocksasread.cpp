#include "recorddifferences.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"
#include "simfullconfiguration.h"
#include "simrecordsfile.h"
#include "simsensor.h"
#include "simwiredconfiguration.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using S = SensorTypeInformation;
using Records = QMap<QByteArray, QByteArray>;
constexpr int LongWaitMs = 120000;

// A sensor object made while the catalogue held another pair (as the program makes it at
// start-up, before any sensor is known), then linked to a simulated sensor of the pair and
// identified as the main window identifies it.
class SensorMadeEarlier
{
public:
    SensorMadeEarlier(const SensorPair &pair, const SimFixture &fixture, int madeModel,
                      int madeVersion)
    {
        PluginsManager::instance()->setModelAndVersion(madeModel, madeVersion);
        m_session.reset(new SensorSession(pair, SimLink::Tcp, protocolTableForTests(), fixture));
    }

    bool open()
    {
        const SensorPair &pair = m_session->pair();
        PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
        if (!m_session->open())
            return false;
        AreaTableModel *areas = sensor().areaModel();
        areas->setMaxRange(20000.0);
        areas->setRegionCount(3);
        areas->updateAreaTypes(true);
        sensor().currentReadMachine()->setReCalculationConfigurationId(false);
        return true;
    }

    // The whole configuration read; the records the read asked for, as the sensor held them.
    bool read(Records *asked)
    {
        const int before = m_session->requests().size();
        QSignalSpy ended(&sensor(), &SafetySensor::readingEnded);
        sensor().readConfiguration();
        if (!ended.wait(LongWaitMs) || !sensor().currentReadMachine()->isSucceeded())
            return false;
        // As the monitor page hands the reference area the tolerance it is drawn with.
        const ReferenceMonitorSetting *reference = readSettings()->referenceMonitorSetting();
        if (reference->enabled())
            sensor().areaAt(0)->setTolerance(reference->tolerance());
        for (const QByteArray &request : m_session->requests().mid(before)) {
            for (const char *letters : { "SR", "OR", "PR", "WR", "MR", "RR" }) {
                if (request.startsWith(letters))
                    asked->insert(request, sim()->record(request));
            }
        }
        return !asked->isEmpty();
    }

    // A verified write of the configuration; the records the read asked for, as now held.
    bool write(SafetyData::SafetySensorSettings *settings, const Records &asked, Records *held)
    {
        SensorWriteMachine *machine = sensor().currentWriteMachine();
        QSignalSpy finished(machine, &QStateMachine::finished);
        if (!sensor().writeConfiguration(sensor().allAreas(), settings)
            || !finished.wait(LongWaitMs) || !machine->isSucceeded())
            return false;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            held->insert(it.key(), sim()->record(it.key()));
        return true;
    }

    SafetyData::SafetySensorSettings *readSettings()
    {
        return sensor().currentReadMachine()->sensorSettings();
    }
    SafetySensor &sensor() { return m_session->sensor(); }
    SimSensor *sim() const { return m_session->sim(); }
    QList<QByteArray> requests() const { return m_session->requests(); }
    QString failure() const { return m_session->failure(); }

private:
    QScopedPointer<SensorSession> m_session;
};

// The records with the area sequence rows of these areas (128 flags each, 32 rows a record
// after the check's two characters) open to every area.
Records withRowsOpened(Records records, const QList<int> &areas)
{
    for (const int area : areas) {
        const QByteArray request = "SR1" + QByteArray::number(area / 32);
        if (records.contains(request))
            records[request].replace(2 + (area % 32) * 128, 128, QByteArray(128, '1'));
    }
    return records;
}

// The areas of the 128-area layout but these.
QList<int> areasBut(const QList<int> &used)
{
    QList<int> areas;
    for (int area = 0; area < 128; ++area) {
        if (!used.contains(area))
            areas << area;
    }
    return areas;
}

// The records a configuration read and written back unchanged holds otherwise than it did,
// but for the area sequence rows of the areas given, which the encoder rule opens to every
// area.
QString changedByUnchangedWrite(SensorMadeEarlier &sensor, const QList<int> &opened = {})
{
    Records asked;
    Records written;
    if (!sensor.open())
        return QStringLiteral("no link: ") + sensor.failure();
    if (!sensor.read(&asked))
        return QStringLiteral("the read did not succeed");
    if (!sensor.write(sensor.readSettings(), asked, &written))
        return QStringLiteral("the write did not succeed");
    return recordDifferences(withRowsOpened(asked, opened), written).join(QLatin1Char('\n'));
}

// The pair's configuration with encoder patterns and reference monitoring on; the EtherCAT
// sensor's is by default the one with muting, whose encoder input is off with its patterns
// stored, otherwise the one with the encoder input and the interlock on.
SimFixture configurationOf(const SensorPair &pair, bool etherCatEncoder = false)
{
    if (isEtherCat(pair))
        return SimFullConfiguration::fixture(pair.model, pair.version, etherCatEncoder);
    return pair.model == S::VNQ ? SimWiredConfiguration::vnq(pair.version - 1)
                                : SimWiredConfiguration::vn(pair.version);
}

// The VNQ general encoder record of the wired configuration with the encoder input off, the
// pattern count given and 50 pulses on encoder 1: "0040120000003200..." for count 4 on two
// inputs.
QByteArray vnqGeneralOff(const QByteArray &general, char count)
{
    QByteArray off = general;
    off[0] = '0';
    off[2] = count;
    off.replace(10, 4, "0032");
    return off;
}

// Where a generation keeps its encoder input's enable flag, and the records of the block.
struct EncoderBlock
{
    const char *flagRecord;
    int flagWidth;
    QByteArrayList records;
};

EncoderBlock encoderBlockOf(const SensorPair &pair)
{
    if (pair.model == S::VNQ)
        return { "SR1A",
                 1,
                 { "SR19", "SR1A", "SR1B", "SR1C", "SR1D", "SR1E", "SR1F", "SR20", "SR21",
                   "SR22" } };
    if (pair.model == S::RTVQ) {
        QByteArrayList records;
        for (int sub = 0x19; sub <= 0x45; ++sub)
            records << "SR" + QByteArray::number(sub, 16).toUpper();
        return { "SR1A", 1, records };
    }
    if (pair.version == 7)
        return { "SR15", 2, { "SR15", "SR16", "SR17" } };
    if (pair.version == 5)
        return { "SR0B", 2, { "SR0B" } };
    return { "SR08", 2, { "SR08" } };
}
} // namespace

// Blocks a sensor holds switched off keep what their records carry: a configuration read and
// written back unchanged gives every record back as the sensor held it, whichever pair the
// catalogue held when the sensor object was made, and a block switched on again finds what
// it held before it was switched off.
class TestOffBlocksAsRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { PluginsManager::instance()->setModelAndVersion(0, 0); }
    void vnqEncoderOffWrittenAsRead_data();
    void vnqEncoderOffWrittenAsRead();
    void readConfigurationFollowsTheIdentifiedModel_data();
    void readConfigurationFollowsTheIdentifiedModel();
    void encoderSwitchedOnAgainFindsItsPatterns_data();
    void encoderSwitchedOnAgainFindsItsPatterns();
    void offRecordWrittenAsRead_data();
    void offRecordWrittenAsRead();
    void blockOffWrittenAsRead_data();
    void blockOffWrittenAsRead();
    void unusedFieldsWrittenAsRead_data();
    void unusedFieldsWrittenAsRead();
    void writeLeavesEncoderTablesNotInUse_data();
    void writeLeavesEncoderTablesNotInUse();
    void encoderRuleOpensRowsOfAreasNoPatternUses_data();
    void encoderRuleOpensRowsOfAreasNoPatternUses();
    void bandsWrittenAsRead_data();
    void bandsWrittenAsRead();
    void recordsWrittenAsRead_data();
    void recordsWrittenAsRead();
    void zonesOfAreasWithoutProtectionZonesAsRead_data();
    void zonesOfAreasWithoutProtectionZonesAsRead();
    void lowCostAddressLeftAsHeld_data();
    void lowCostAddressLeftAsHeld();
};

void TestOffBlocksAsRead::vnqEncoderOffWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("fourInputs");
    QTest::addColumn<int>("madeModel");
    QTest::addColumn<int>("madeVersion");
    QTest::addColumn<char>("count");
    QTest::newRow("made while an RTV was in force")
        << QByteArray("VNQ 5") << false << int(S::RTV) << 1 << '4';
    QTest::newRow("made while an RTVQ was in force")
        << QByteArray("VNQ 5") << false << int(S::RTVQ) << 1 << '4';
    QTest::newRow("made at start-up, count 8")
        << QByteArray("VNQ 5") << false << int(S::VN) << 0 << '8';
    QTest::newRow("made at start-up, count 2")
        << QByteArray("VNQ 3") << false << int(S::VN) << 0 << '2';
    QTest::newRow("four inputs, made while an RTV was in force, count 8")
        << QByteArray("VNQ 4") << true << int(S::RTV) << 1 << '8';
}

// The general record with the encoder input off still holds the pattern count and every
// pattern; the comments and the speed tables of the layout in use are stored beside it.
void TestOffBlocksAsRead::vnqEncoderOffWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, fourInputs);
    QFETCH(int, madeModel);
    QFETCH(int, madeVersion);
    QFETCH(char, count);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = SimWiredConfiguration::vnq(sensorPair.version - 1, fourInputs);
    fixture.records["SR1A"] = vnqGeneralOff(fixture.records.value("SR1A"), count);
    if (!fourInputs && count == '4')
        QVERIFY(fixture.records.value("SR1A").startsWith("0040120000003200"));
    SensorMadeEarlier sensor(sensorPair, fixture, madeModel, madeVersion);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::readConfigurationFollowsTheIdentifiedModel_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("madeModel");
    QTest::addColumn<int>("madeVersion");
    QTest::addColumn<int>("patternCount");
    // The first VN generations keep no pattern count: the model's own stands.
    QTest::newRow("VN 1.0 made while an RTV was in force")
        << QByteArray("VN 1") << int(S::RTV) << 1 << 4;
    QTest::newRow("VN 2.2 made while an RTVQ was in force")
        << QByteArray("VN 4") << int(S::RTVQ) << 1 << 4;
    QTest::newRow("RTVQ made at start-up") << QByteArray("RTVQ 1") << int(S::VN) << 0 << 2;
}

// The configuration read follows the model of the sensor identified, not the catalogue's
// pair when the sensor object was made: its patterns and checks are the model's.
void TestOffBlocksAsRead::readConfigurationFollowsTheIdentifiedModel()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, madeModel);
    QFETCH(int, madeVersion);
    QFETCH(int, patternCount);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SensorMadeEarlier sensor(sensorPair, configurationOf(sensorPair), madeModel, madeVersion);
    QVERIFY2(sensor.open(), qPrintable(sensor.failure()));
    Records asked;
    QVERIFY(sensor.read(&asked));
    const EncoderInputSetting *encoder = sensor.readSettings()->encoderInputSetting();
    QCOMPARE(encoder->model(), int(sensorPair.model));
    QCOMPARE(encoder->patternCount(), patternCount);
}

void TestOffBlocksAsRead::encoderSwitchedOnAgainFindsItsPatterns_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const char *pair : { "VN 1", "VN 5", "VN 7", "VNQ 3", "VNQ 4", "RTVQ 1" })
        QTest::newRow(pair) << QByteArray(pair);
}

// Each generation's configuration with encoder patterns, its encoder input switched off: read
// and written back, every record is as the sensor held it; switched on again in the read
// configuration and written, the encoder records differ from those held in the flag alone.
void TestOffBlocksAsRead::encoderSwitchedOnAgainFindsItsPatterns()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    const EncoderBlock block = encoderBlockOf(sensorPair);
    SimFixture fixture = configurationOf(sensorPair);
    QByteArray &flagged = fixture.records[block.flagRecord];
    QVERIFY2(sensorPair.model == S::RTVQ
                 || flagged.startsWith(QByteArray(block.flagWidth - 1, '0') + '1'),
             flagged.left(4).constData());
    flagged.replace(0, block.flagWidth, QByteArray(block.flagWidth, '0'));
    SensorMadeEarlier sensor(sensorPair, fixture, S::VN, 0);
    QVERIFY2(sensor.open(), qPrintable(sensor.failure()));
    Records asked;
    QVERIFY(sensor.read(&asked));
    for (const QByteArray &record : block.records)
        QVERIFY2(asked.contains(record), record.constData());
    Records written;
    QVERIFY(sensor.write(sensor.readSettings(), asked, &written));
    QString changed = recordDifferences(asked, written).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    sensor.readSettings()->encoderInputSetting()->setEnabled(true);
    Records switchedOn;
    QVERIFY(sensor.write(sensor.readSettings(), asked, &switchedOn));
    Records expected;
    Records onAgain;
    for (const QByteArray &record : block.records) {
        expected.insert(record, asked.value(record));
        onAgain.insert(record, switchedOn.value(record));
    }
    expected[block.flagRecord].replace(block.flagWidth - 1, 1, "1");
    changed = recordDifferences(expected, onAgain).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::offRecordWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("record");
    // The tolerance (and where the record has it, the response time) of a reference
    // monitoring that is off.
    QTest::newRow("VN 2.2 reference")
        << QByteArray("VN 4") << QByteArray("SR05") << QByteArray("00FFFF");
    QTest::newRow("VN 2.4 reference")
        << QByteArray("VN 7") << QByteArray("SR05") << QByteArray("00FFFF");
    QTest::newRow("VNQ 1.3 reference")
        << QByteArray("VNQ 4") << QByteArray("SR05") << QByteArray("00FFFF01");
    QTest::newRow("RTVQ reference")
        << QByteArray("RTVQ 1") << QByteArray("SR05") << QByteArray("00FFFF00");
    // Dual protection: two protection zones an area (the second a copy of the first), with the
    // second zone's delays and muting entry in use.
    QTest::newRow("VN 1.0 dual protection")
        << QByteArray("VN 1") << QByteArray("SR00") << QByteArray("01040901");
    QTest::newRow("VN 2.4 dual protection")
        << QByteArray("VN 7") << QByteArray("SR00") << QByteArray("01040901");
    QTest::newRow("VNQ 1.3 dual protection")
        << QByteArray("VNQ 4") << QByteArray("SR00") << QByteArray("12040901");
    // The device, slave count and outputs flag of a master/slave coupling that is off, then the
    // VNQ tail: reserved on 1.0, the compatibility mode from 1.1, the slave's outputs sent to
    // the master from 1.2.
    for (const SensorPair &pair : vnAndVnqPairs()) {
        QByteArrayList records = { "00010201", "00000000" };
        if (pair.model == S::VNQ) {
            const QByteArray tail = pair.version == 1 ? "00" : pair.version == 2 ? "10" : "11";
            records = { "00010201" + tail, "0000000000" };
        }
        for (const QByteArray &record : records)
            QTest::addRow("%s master/slave %s", pair.name, record.constData())
                << QByteArray(pair.name) << QByteArray("SR07") << record;
    }
}

// A record of a block that is off comes back as the sensor held it.
void TestOffBlocksAsRead::offRecordWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, record);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair);
    fixture.records[key] = record;
    if (key == "SR00") {
        const QByteArrayList keys = fixture.records.keys();
        for (const QByteArray &zone : keys) {
            if (zone.startsWith("PR0") || zone.startsWith("MR0"))
                fixture.records.insert(QByteArray(zone).replace(2, 1, "1"),
                                       fixture.records.value(zone));
        }
    }
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::blockOffWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("etherCatEncoder");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("off");
    // Each row switches one block of the pair's configuration off where its flag stands,
    // leaving every other field of the record as it was.
    const struct
    {
        const char *name;
        const char *pair;
        bool etherCatEncoder;
        const char *record;
        int at;
        const char *off;
    } rows[] = {
        { "area sequence", "VN 1", false, "SR02", 0, "00" },
        { "area sequence", "VN 5", false, "SR02", 0, "00" },
        { "area sequence", "VN 7", false, "SR10", 0, "00" },
        { "area sequence", "VNQ 4", false, "SR10", 0, "00" },
        { "area sequence", "RTV 1", false, "SR10", 0, "00" },
        { "area sequence", "RTVQ 1", false, "SR10", 0, "00" },
        { "EDM 1", "VN 1", false, "SR03", 0, "00" },
        { "EDM 1", "VNQ 4", false, "SR03", 0, "00" },
        // Interlock 1 off by its first flag alone: the restart flag beside it stays held.
        { "interlock 1", "VN 1", false, "SR04", 0, "00" },
        { "interlock 1", "VN 2", false, "SR04", 0, "00" },
        { "interlock 1", "VN 5", false, "SR04", 0, "00" },
        { "interlock 1", "VN 7", false, "SR04", 0, "00" },
        { "interlock 2", "VN 1", false, "SR04", 6, "0000" },
        { "interlock 2 with its communication error", "VN 7", false, "SR04", 6, "0000" },
        { "interlock 2 with its communication error", "VNQ 4", false, "SR04", 6, "0000" },
        { "interlock 1", "RTV 1", true, "SR04", 0, "00" },
        { "interlock 1", "RTVQ 1", true, "SR04", 0, "00" },
        // With muting 1 off no entry is on; the second entry's fields stand beside it.
        { "muting 1", "VN 1", false, "SR06", 0, "00" },
        { "muting 1", "VN 5", false, "SR06", 0, "00" },
        { "muting 1", "VN 7", false, "SR06", 0, "00" },
        { "muting 1", "VNQ 4", false, "SR06", 0, "00" },
        { "muting 1", "RTV 1", false, "SR06", 0, "00" },
        { "muting 1", "RTVQ 1", false, "SR06", 0, "00" },
        // Without dual protection the second muting entry serves no zone; it is off with
        // the fields of the first.
        { "muting 2 without dual protection", "VN 1", false, "SR06", 16, "0001006400002EE0" },
        { "muting 2 without dual protection", "VN 7", false, "SR06", 16, "0001006400002EE0" },
        { "muting 2 without dual protection", "VNQ 4", false, "SR06", 16, "0001006400002EE0" },
        { "laser off", "VN 5", false, "SR0A", 1, "0" },
        { "laser off", "VN 7", false, "SR14", 1, "0" },
        { "laser off", "VNQ 4", false, "SR14", 1, "0" },
        { "UDP output", "RTV 1", false, "SR02", 0, "0" },
        { "UDP output", "RTVQ 1", false, "SR02", 0, "0" },
    };
    for (const auto &row : rows) {
        QTest::addRow("%s %s", row.pair, row.name)
            << QByteArray(row.pair) << row.etherCatEncoder << QByteArray(row.record) << row.at
            << QByteArray(row.off);
    }
}

// A block the sensor holds switched off, with the fields it had when on, comes back as held.
void TestOffBlocksAsRead::blockOffWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, etherCatEncoder);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(QByteArray, off);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair, etherCatEncoder);
    QByteArray &held = fixture.records[record];
    QVERIFY2(held.size() >= at + off.size(), record.constData());
    QVERIFY2(held.mid(at, off.size()) != off, "the block is off already");
    held.replace(at, off.size(), off);
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::unusedFieldsWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QByteArrayList>("held");
    // Each row puts values into fields of a record that the configuration does not use (most
    // of them encoder records): the sensor holds them all the same, and a write gives them
    // back. VNQ general record: flags at 0, side at 3, base line at 6, pattern types at 30,
    // areas at 38, speed, angular and independent checks at 54, 62 and 70, then twelve speed
    // blocks of eight patterns from 78. The VNQ 1.0 and 1.2 configurations use encoders 1 and 2
    // with patterns 1 (static) and 2 (by speed) of two, the VNQ 1.3 one all four encoders.
    const struct
    {
        const char *name;
        const char *pair;
        const char *record;
        QList<int> at;
        QByteArrayList held;
    } rows[] = {
        { "encoder off, encoders 3 and 4 unused", "VNQ 4", "SR1A", { 0 }, { "00" } },
        { "side and base line without encoders 3 and 4",
          "VNQ 3",
          "SR1A",
          { 3, 6 },
          { "2", "0123" } },
        { "areas, checks and speeds of patterns not in use",
          "VNQ 3",
          "SR1A",
          { 2, 40, 42, 55, 72, 82, 406 },
          { "4", "03", "01", "1", "1", "0064", "002A" } },
        { "angular check and speeds without encoders 3 and 4",
          "VNQ 3",
          "SR1A",
          { 62, 142, 174 },
          { "1", "FFA6", "005A" } },
        { "encoder 1 speeds of a static pattern without independent check",
          "VNQ 3",
          "SR1A",
          { 206, 238 },
          { "FE0C", "01F4" } },
        { "independent check without speed check",
          "VNQ 1",
          "SR1A",
          { 54, 70, 78, 206 },
          { "0", "1", "FC7C", "FE0C" } },
        { "patterns beyond the count", "VNQ 3", "SR1A", { 34, 46, 94 }, { "1", "01", "FC18" } },
        { "two-input table of a static pattern",
          "VNQ 5",
          "SR1B",
          { 0, 512, 1024 },
          { "0000", "0064", "01" } },
        { "four-input table of a static pattern",
          "VNQ 4",
          "SR1F",
          { 0, 512, 1024 },
          { "0064", "0000", "FFA6" } },
        // RTVQ general record: side at 6, base line at 7, then 123 characters a pattern from
        // 35 (type, area, eight checks, limits); pattern 1 static on fieldbus inputs, pattern 2
        // by speed, two patterns.
        { "side and base line without encoders 3 and 4",
          "RTVQ 1",
          "SR1A",
          { 6, 7 },
          { "2", "0123" } },
        { "checks and limits a static pattern does not use",
          "RTVQ 1",
          "SR1A",
          { 38, 46, 50 },
          { "1", "FC18", "03E8" } },
        { "area, checks and limits of a pattern not in use",
          "RTVQ 1",
          "SR1A",
          { 282, 284, 292 },
          { "03", "11111111", "0064" } },
        { "bands of a pattern beyond the count", "RTVQ 1", "SR1B", { 5 * 512 }, { "0064" } },
        { "angular bands of a static pattern", "RTVQ 1", "SR23", { 0 }, { "FFA6" } },
        { "band areas of a static pattern", "RTVQ 1", "SR24", { 0 }, { "01" } },
        // VN 2.4 first encoder record: checks at 14, types at 30, areas at 46, independent
        // checks at 62, encoder 2 speeds at 78 and 110; pattern 1 static, pattern 2 by speed,
        // four patterns without input E.
        { "checks, areas and speeds of patterns not in use",
          "VN 7",
          "SR15",
          { 16, 48, 66, 78 },
          { "01", "03", "01", "FE0C" } },
        { "patterns beyond the count", "VN 7", "SR15", { 38, 54 }, { "01", "01" } },
        { "speeds of a pattern not in use", "VN 7", "SR16", { 1024 }, { "0064" } },
        // The earlier VN records hold header and speed tables in one: checks from 12, types
        // from 20, areas from 28, speeds from 36 (four patterns); eight patterns on 2.3 with
        // checks from 14, types from 30, areas from 46 and speeds from 62.
        { "checks, areas and speeds of patterns not in use",
          "VN 1",
          "SR08",
          { 14, 30, 292 },
          { "01", "03", "0064" } },
        { "patterns beyond the count, speeds of a pattern not in use",
          "VN 5",
          "SR0B",
          { 16, 38, 48, 318 },
          { "01", "01", "03", "0064" } },
        // The RTV's lower speeds of four patterns a record, 176 areas each.
        { "speeds of a pattern not in use", "RTV 1", "SR1A", { 1408 }, { "0064" } },
        // A pattern by speed whose tables hold no band holds none: the use types of the third
        // pattern (RTV SR19 from 80, VN 2.4 SR15 from 30, VN 1.0 SR08 from 20), its tables
        // holding no speed.
        { "a pattern by speed without bands", "RTV 1", "SR19", { 84 }, { "02" } },
        { "a pattern by speed without bands", "VN 7", "SR15", { 34 }, { "02" } },
        { "a pattern by speed without bands", "VN 1", "SR08", { 24 }, { "02" } },
        // With all four encoders, area 3 lies in the second pattern's four-input grid: its area
        // sequence row (128 flags from 2 + 3 * 128) holds its own destinations, area 0 only.
        { "area sequence row of an area of the four-input grid",
          "VNQ 4",
          "SR10",
          { 2 + 3 * 128 },
          { "1001" + QByteArray(124, '0') } },
        // Without dual protection the second muting entry serves no zone; the sensor keeps it
        // on all the same.
        { "muting 2 on without dual protection", "VN 1", "SR06", { 16 }, { "01" } },
        { "muting 2 on without dual protection", "VN 7", "SR06", { 16 }, { "01" } },
        { "muting 2 on without dual protection", "VNQ 4", "SR06", { 16 }, { "01" } },
        { "muting 2 on alone without dual protection", "VN 7", "SR06", { 0, 16 }, { "00", "01" } },
        // Two areas in use of the four the response-time record holds delays for: areas 3 and
        // 4 keep theirs (VN 1.0: four blocks of 32 areas, 2.4: of 128).
        { "response times of areas beyond the active count", "VN 1", "SR00", { 2 }, { "02" } },
        { "response times of areas beyond the active count", "VN 7", "SR00", { 2 }, { "02" } },
        // Without dual protection the second zone's delays serve nothing; the sensor keeps them.
        { "second zone's response times without dual protection",
          "VN 1",
          "OR00",
          { 128, 192 },
          { "05", "0C" } },
        { "second zone's response times without dual protection",
          "VN 7",
          "OR01",
          { 512 + 2, 768 + 2 },
          { "05", "0C" } },
    };
    for (const auto &row : rows) {
        QTest::addRow("%s %s", row.pair, row.name)
            << QByteArray(row.pair) << QByteArray(row.record) << row.at << row.held;
    }
}

// Fields of a record that the configuration does not use come back as the sensor held them.
void TestOffBlocksAsRead::unusedFieldsWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, record);
    QFETCH(QList<int>, at);
    QFETCH(QByteArrayList, held);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair, true);
    QByteArray &stored = fixture.records[record];
    for (int i = 0; i < at.size(); ++i) {
        QVERIFY2(stored.size() >= at.at(i) + held.at(i).size(), record.constData());
        QVERIFY2(stored.mid(at.at(i), held.at(i).size()) != held.at(i), "held already");
        stored.replace(at.at(i), held.at(i).size(), held.at(i));
    }
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::writeLeavesEncoderTablesNotInUse_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("encoderOn");
    QTest::addColumn<bool>("fourInputs");
    QTest::addColumn<QByteArrayList>("written");
    // The groups a write sends, in the order of the protocol's group list, by their write
    // requests' heads; the configuration IDs (SW18) last.
    const auto heads = [](std::initializer_list<std::pair<int, int>> runs) {
        QByteArrayList list;
        for (const auto &run : runs) {
            for (int sub = run.first; sub <= run.second; ++sub)
                list << "SW" + QByteArray::number(sub, 16).toUpper().rightJustified(2, '0');
        }
        return list;
    };
    // VNQ: the tables of the layout in use, whether the input is on or off.
    const QByteArrayList vnq
        = heads({ { 0x00, 0x01 }, { 0x03, 0x07 }, { 0x09, 0x09 }, { 0x0C, 0x14 }, { 0x19, 0x1A } });
    const QByteArrayList ids = { "SW18" };
    QTest::newRow("VNQ two inputs, encoder input on")
        << QByteArray("VNQ 3") << true << false << vnq + heads({ { 0x1B, 0x1E } }) + ids;
    QTest::newRow("VNQ two inputs, encoder input off")
        << QByteArray("VNQ 3") << false << false << vnq + heads({ { 0x1B, 0x1E } }) + ids;
    QTest::newRow("VNQ four inputs, encoder input on")
        << QByteArray("VNQ 4") << true << true << vnq + heads({ { 0x1F, 0x22 } }) + ids;
    QTest::newRow("VNQ four inputs, encoder input off")
        << QByteArray("VNQ 4") << false << true << vnq + heads({ { 0x1F, 0x22 } }) + ids;
    // RTVQ: no encoder table while the input is off; otherwise the velocity tables and the
    // angular bands, and the dynamic areas of the layout in use.
    const QByteArrayList rtvq = heads({ { 0x00, 0x0D }, { 0x10, 0x10 }, { 0x19, 0x1A } });
    QTest::newRow("RTVQ encoder input off, two encoders")
        << QByteArray("RTVQ 1") << false << false << rtvq + ids;
    QTest::newRow("RTVQ encoder input off, four encoders")
        << QByteArray("RTVQ 1") << false << true << rtvq + ids;
    QTest::newRow("RTVQ two encoders")
        << QByteArray("RTVQ 1") << true << false << rtvq + heads({ { 0x1B, 0x25 } }) + ids;
    QTest::newRow("RTVQ four encoders") << QByteArray("RTVQ 1") << true << true
                                        << rtvq + heads({ { 0x1B, 0x23 }, { 0x26, 0x45 } }) + ids;
}

// A write sends the encoder tables the configuration uses and leaves the others to the sensor,
// which keeps what it holds in them: an unchanged write changes no record.
void TestOffBlocksAsRead::writeLeavesEncoderTablesNotInUse()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, encoderOn);
    QFETCH(bool, fourInputs);
    QFETCH(QByteArrayList, written);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair, true);
    // The general encoder record: enabled at 0; encoders 3 and 4 at 1 (VNQ) or 3 (RTVQ).
    QByteArray &general = fixture.records["SR1A"];
    general[0] = encoderOn ? '1' : '0';
    general[sensorPair.model == S::VNQ ? 1 : 3] = fourInputs ? '1' : '0';
    if (sensorPair.model == S::VNQ)
        QCOMPARE(SimWiredConfiguration::vnqUsesFourInputs(sensorPair.version - 1), fourInputs);
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    Records asked;
    Records held;
    QVERIFY2(sensor.open(), qPrintable(sensor.failure()));
    QVERIFY(sensor.read(&asked));
    const int before = sensor.sim()->requests().size();
    QVERIFY(sensor.write(sensor.readSettings(), asked, &held));
    QByteArrayList sent;
    for (const QByteArray &request : sensor.sim()->requests().mid(before)) {
        if (request.startsWith("SW") || request.startsWith("OW"))
            sent << request.left(4);
    }
    QCOMPARE(sent, written);
    const QStringList changed = recordDifferences(asked, held);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

void TestOffBlocksAsRead::encoderRuleOpensRowsOfAreasNoPatternUses_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QByteArrayList>("held");
    QTest::addColumn<QList<int>>("opened");
    // The wired configurations switch areas by encoder: VN 2.4 and VNQ 1.2 use areas 0 to 3
    // (pattern 1 fixed on area 2, pattern 2 by speed on 3, 1 and 0), and every row of another
    // area is open already. A row the sensor holds otherwise is opened by the write, whether
    // the check (the first field of SR10) is on or off.
    const QByteArray nowhere = "000001" + QByteArray(122, '0');
    const struct
    {
        const char *name;
        const char *pair;
        QByteArrayList records;
        QList<int> at;
        QByteArrayList held;
        QList<int> opened;
    } rows[] = {
        // Area 5 no pattern's, its row leading nowhere else (the area itself only, from
        // 2 + 5 * 128).
        { "a row leading nowhere", "VNQ 3", { "SR10" }, { 2 + 5 * 128 }, { nowhere }, { 5 } },
        { "a row leading nowhere", "VN 7", { "SR10" }, { 2 + 5 * 128 }, { nowhere }, { 5 } },
        { "a row leading nowhere, the check off",
          "VN 7",
          { "SR10", "SR10" },
          { 0, 2 + 5 * 128 },
          { "00", nowhere },
          { 5 } },
        // The fixed pattern of area 2 not in use (its type at 30 of SR1A): area 2's row, which
        // holds its destinations (areas 2 and 3, from 2 + 2 * 128), is opened.
        { "an area no pattern uses any more", "VNQ 3", { "SR1A" }, { 30 }, { "0" }, { 2 } },
        { "an area no pattern uses any more, the check off",
          "VNQ 3",
          { "SR1A", "SR10" },
          { 30, 0 },
          { "0", "00" },
          { 2 } },
        // The encoder input off: no row is opened (SR1A from 0, SR15 from 0).
        { "encoder input off",
          "VNQ 3",
          { "SR1A", "SR10" },
          { 0, 2 + 5 * 128 },
          { "0", nowhere },
          {} },
        { "encoder input off",
          "VN 7",
          { "SR15", "SR10" },
          { 0, 2 + 5 * 128 },
          { "00", nowhere },
          {} },
    };
    for (const auto &row : rows) {
        QTest::addRow("%s %s", row.pair, row.name)
            << QByteArray(row.pair) << row.records << row.at << row.held << row.opened;
    }
}

// While encoder switching is on, the area sequence row of an area no encoder pattern uses goes
// out open to every area, with the check on or off; every other record as the sensor held it.
void TestOffBlocksAsRead::encoderRuleOpensRowsOfAreasNoPatternUses()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArrayList, records);
    QFETCH(QList<int>, at);
    QFETCH(QByteArrayList, held);
    QFETCH(QList<int>, opened);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair, true);
    for (int i = 0; i < records.size(); ++i) {
        QByteArray &stored = fixture.records[records.at(i)];
        QVERIFY2(stored.size() >= at.at(i) + held.at(i).size(), records.at(i).constData());
        QVERIFY2(stored.mid(at.at(i), held.at(i).size()) != held.at(i), "held already");
        stored.replace(at.at(i), held.at(i).size(), held.at(i));
    }
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor, opened);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::bandsWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("held");
    // The second pattern of the wired configurations is by speed with three bands: area 3
    // from -800 to -100, area 1 from -100 to 800, area 0 from 800 to 1600. The VN sensors keep
    // a band's two speeds in the cells of its area (upper speeds of the second pattern: VN 1.0
    // SR08 from 36 + 4 * 128 + 128, VN 2.3 SR0B from 62 + 8 * 128 + 128, VN 2.4 SR17 from 512);
    // area 0's upper speed below the others' leaves the upper speeds in another order than the
    // lower ones.
    QTest::newRow("VN 1.0 upper speeds in an order of their own")
        << QByteArray("VN 1") << QByteArray("SR08") << 36 + 4 * 128 + 128 << QByteArray("FFCE");
    QTest::newRow("VN 2.3 upper speeds in an order of their own")
        << QByteArray("VN 5") << QByteArray("SR0B") << 62 + 8 * 128 + 128 << QByteArray("FFCE");
    QTest::newRow("VN 2.4 upper speeds in an order of their own")
        << QByteArray("VN 7") << QByteArray("SR17") << 512 << QByteArray("FFCE");
    // A lower speed whose area holds no upper one (area 5 of the second pattern, VN 2.4 SR16).
    QTest::newRow("VN 2.4 lower speed alone")
        << QByteArray("VN 7") << QByteArray("SR16") << 512 + 5 * 4 << QByteArray("0064");
    // VNQ on encoders 1 and 2 keeps the rows of the second pattern's two-input table by entry
    // (SR1B: lower speeds from 1280, upper from 1792, areas from 2304): a fourth row with an
    // area and no speed.
    QTest::newRow("VNQ 1.2 two-input row with an area alone")
        << QByteArray("VNQ 3") << QByteArray("SR1B") << 2304 + 3 * 2 << QByteArray("02");
}

// Bands of a pattern by speed come back as the sensor held them, whichever order its speeds
// are in and whichever of its cells are set.
void TestOffBlocksAsRead::bandsWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(QByteArray, held);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture = configurationOf(sensorPair);
    QByteArray &stored = fixture.records[record];
    QVERIFY2(stored.size() >= at + held.size(), record.constData());
    QVERIFY2(stored.mid(at, held.size()) != held, "held already");
    stored.replace(at, held.size(), held);
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::recordsWrittenAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QByteArrayList>("held");
    QTest::addColumn<QList<int>>("opened");
    // Configurations as sensors hold them (tests/fixtures/records), some with a field changed:
    // the general encoder record's flags (VNQ: enabled at 0, pattern count at 2; RTVQ: enabled
    // at 0, encoders 3 and 4 at 3) or the area sequence check (the first field of SR10). Their
    // patterns by speed hold angular tables without a band, and tables of a block that is off,
    // which the write leaves to the sensor. While the encoder input is on, the area sequence
    // rows of areas no pattern uses go out open to every area, the check on or off.
    const struct
    {
        const char *name;
        const char *pair;
        const char *file;
        QByteArrayList records;
        QList<int> at;
        QByteArrayList held;
        QList<int> opened;
    } rows[] = {
        { "VNQ 1.0 four-encoder patterns, encoder input off",
          "VNQ 1",
          "vnq10-enc4-3-off",
          {},
          {},
          {},
          {} },
        // The grid of the first pattern switches areas 0 to 3.
        { "VNQ 1.0 four-encoder patterns, encoder input on, sequence check off",
          "VNQ 1",
          "vnq10-enc4-3-off",
          { "SR1A", "SR10" },
          { 0, 0 },
          { "1", "00" },
          areasBut({ 0, 1, 2, 3 }) },
        { "RTVQ encoders 1 and 2", "RTVQ 1", "rtvq-enc12-on", {}, {}, {}, {} },
        { "RTVQ encoders 1 to 4", "RTVQ 1", "rtvq-enc12-on", { "SR1A" }, { 3 }, { "1" }, {} },
        { "RTVQ encoder input off with speed tables",
          "RTVQ 1",
          "rtvq-encoff-tables",
          {},
          {},
          {},
          {} },
        { "RTVQ encoder input on with speed tables",
          "RTVQ 1",
          "rtvq-encoff-tables",
          { "SR1A" },
          { 0 },
          { "1" },
          {} },
        { "VNQ 1.4 area sequence check off", "VNQ 5", "vnq14-enc-on-3-aseq-off", {}, {}, {}, {} },
        // An automatic start with a manual restart is a mode the sensor holds (manual start,
        // automatic restart), not the pair a write puts that mode as.
        { "RTV interlock 1 automatic start, manual restart",
          "RTV 1",
          "rtv-il13-mut2-48",
          { "SR04" },
          { 2 },
          { "0001" },
          {} },
        { "RTVQ interlock 1 automatic start, manual restart",
          "RTVQ 1",
          "rtvq-enc12-on",
          { "SR04" },
          { 0 },
          { "010001C8" },
          {} },
        // One pattern in the count switches areas 0 and 1 alone: area 2's row is opened.
        { "VNQ 1.4 area sequence check off, an area no pattern uses",
          "VNQ 5",
          "vnq14-enc-on-3-aseq-off",
          { "SR1A" },
          { 2 },
          { "1" },
          areasBut({ 0, 1 }) },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QByteArray(row.pair) << QString::fromLatin1(row.file)
                                << row.records << row.at << row.held << row.opened;
    }
}

// A configuration as a sensor holds it, read and written back unchanged: every record comes
// back as held, the tables of patterns the configuration does not use and those without a band
// among them, but for the area sequence rows the encoder rule opens.
void TestOffBlocksAsRead::recordsWrittenAsRead()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, file);
    QFETCH(QByteArrayList, records);
    QFETCH(QList<int>, at);
    QFETCH(QByteArrayList, held);
    QFETCH(QList<int>, opened);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture fixture;
    QString problem;
    QVERIFY2(SimRecordsFile::load(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/%1.fix").arg(file),
                                  fixture, &problem),
             qPrintable(problem));
    QCOMPARE(fixture.product, sensorPair.product);
    for (int i = 0; i < records.size(); ++i) {
        QByteArray &stored = fixture.records[records.at(i)];
        QVERIFY2(stored.mid(at.at(i), held.at(i).size()) != held.at(i), "held already");
        stored.replace(at.at(i), held.at(i).size(), held.at(i));
    }
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor, opened);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::zonesOfAreasWithoutProtectionZonesAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("RTV") << QByteArray("RTV 1");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

// An area may hold warning zones and no protection zone (areas 1 and 3 here): its warning
// zones come back as held, the first of them as well as the others.
void TestOffBlocksAsRead::zonesOfAreasWithoutProtectionZonesAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    const SimFixture fixture = SimEtherCatConfiguration::fixture(
        sensorPair.model == S::RTV,
        SimEtherCatConfiguration::AreaCounts { { 0, 2 }, { 1, 1 }, { 0, 1 } });
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    const QString changed = changedByUnchangedWrite(sensor);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestOffBlocksAsRead::lowCostAddressLeftAsHeld_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("VN 2.3 low-cost") << QByteArray("VN 6");
    QTest::newRow("VN 2.4 low-cost") << QByteArray("VN 8");
}

// The low-cost lines have no Ethernet: they neither read nor write the IP address record. A
// sensor holding an address other than the default keeps it through a read and an unchanged
// write, and no write request of the record goes out.
void TestOffBlocksAsRead::lowCostAddressLeftAsHeld()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPair = ::sensorPair(pair.constData());
    SimFixture held;
    QString problem;
    QVERIFY2(SimRecordsFile::load(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/vn24lc-ip.fix"),
                                  held, &problem),
             qPrintable(problem));
    const QByteArray address = held.records.value("SR09");
    QCOMPARE(address, QByteArray("192168001020255255000000192168001001"));
    // The 2.3 low-cost sensor holds the same record among its own.
    SimFixture fixture = SimWiredConfiguration::vn(sensorPair.version);
    fixture.records.insert("SR09", address);
    SensorMadeEarlier sensor(sensorPair, fixture, sensorPair.model, sensorPair.version);
    QVERIFY2(sensor.open(), qPrintable(sensor.failure()));
    Records asked;
    Records written;
    QVERIFY(sensor.read(&asked));
    QVERIFY(!asked.contains("SR09"));
    QVERIFY(sensor.write(sensor.readSettings(), asked, &written));
    QCOMPARE(sensor.sim()->record("SR09"), address);
    int addressWrites = 0;
    for (const QByteArray &request : sensor.requests())
        addressWrites += request.startsWith("SW09") ? 1 : 0;
    QCOMPARE(addressWrites, 0);
}

VAROLAN_TEST(TestOffBlocksAsRead)
#include "tst_offblocksasread.moc"
