#include "readpage.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "areas/abstractregionobject.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using Settings = SafetyData::SafetySensorSettings;

// A value of a record, put in at a place as the sensor keeps it.
struct RecordValue
{
    const char *record;
    int at;
    QByteArray text;
};

using FieldValues = QMap<QString, int>;
} // namespace
Q_DECLARE_METATYPE(QVector<RecordValue>)
namespace {

// The values of the fields the rule names in a configuration.
QMap<QString, int> namedValues(const SettingFieldRanges &ranges, const Settings &settings,
                               const QStringList &names)
{
    QMap<QString, int> values;
    for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
        int value = 0;
        if (names.contains(field.title()) && field.read(settings, &value))
            values.insert(field.title(), value);
    }
    return values;
}

// The detection width of area 1's first protection zone.
int firstProtectionWidth(const QVector<QSharedPointer<AreaObject>> &areas)
{
    const QSharedPointer<AreaObject> area = areas.value(1);
    for (int index = 0; area && index < area->regionCount(); ++index) {
        const AbstractRegionObject *region = area->regionAt(index);
        if (region && region->zoneType() == RegionType::ProtectionRegionType)
            return region->minDetectionWidth();
    }
    return -1;
}

} // namespace

// Values a sensor holds that no editor shows: read, each comes to the nearest value in range,
// the warning after the read names it, the editors show it, and a write sends what they show.
class TestOutOfRangeRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void readValuesComeIntoRange_data();
    void readValuesComeIntoRange();
};

void TestOutOfRangeRead::readValuesComeIntoRange_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QVector<RecordValue>>("values");
    QTest::addColumn<QStringList>("lines");
    // The fields of the lines that no editor of the pair shows, with the value written.
    QTest::addColumn<FieldValues>("unshown");
    const QByteArray longName = QByteArray(28, '\x08') + QByteArray(100, 'u');
    QTest::newRow("VNQ 1.4")
        << QByteArray("VNQ 5")
        << QVector<RecordValue> {
               { "SR09", 36, "05" }, // TCP retransmission time
               { "SR00", 1, "F" }, // contamination warning
               { "SR00", 4, "63" }, // area input delay code
               { "SR03", 2, "63" }, // EDM 1 on delay code
               { "SR03", 10, "63" }, // EDM 2 off delay code
               { "SR05", 6, "63" }, // reference response time
               { "SR07", 2, "63" }, // master/slave device
               { "SR14", 2, "FE" }, // laser-off area
               { "SR1A", 10, "0005" }, // encoder 1 pulse count
               { "SR1A", 14, "FFF9" }, // encoder 2 pulse count
               { "SR1A", 26, "63" }, // encoder 1/2 tolerance
               { "SR01", 256, longName }, // user name
           }
        << QStringList {
               QStringLiteral("Master/slave device: 99 is modified to 3."),
               QStringLiteral("TCP retransmission time: 5 is modified to 10."),
               QStringLiteral("Area input delay: -1 is modified to 0."),
               QStringLiteral("Contamination warning: 15 is modified to 2."),
               QStringLiteral("Laser off area: 254 is modified to 3."),
               QStringLiteral("Reference monitor response time: 99 is modified to 67."),
               QStringLiteral("EDM 1 on delay: -1 is modified to 0."),
               QStringLiteral("EDM 2 off delay: -1 is modified to 0."),
               QStringLiteral("Encoder 1/2 tolerance: 99 is modified to 80."),
               QStringLiteral("Encoder 1 pulse count: 5 is modified to 50."),
               QStringLiteral("Encoder 2 pulse count: 65529 is modified to 1000."),
               QStringLiteral("User name: \"uuuuuuuuuuuuuuuuuuuuuuuu...\" (100 characters) is "
                              "modified to \"uuuuuuuuuuuuuuuuuuuuuuuu...\" (50 characters)."),
           }
        << FieldValues { { QStringLiteral("Laser off area"), 3 },
                                { QStringLiteral("Reference monitor response time"), 67 } };
    // More areas than the input mode and the functions switch between. The sensor holds no
    // zones of areas 5 to 99 but what its memory gives, whose muting steps lie beyond reach:
    // those of the areas kept are named, those the count leaves out are not written at all.
    // Cut to their reach, they lie beyond their protection zones still, and are named so.
    QTest::newRow("VNQ 1.4 active areas")
        << QByteArray("VNQ 5") << QVector<RecordValue> { { "SR00", 2, "63" } }
        << QStringList { QStringLiteral("Active areas: 99 is modified to 6."),
                         QStringLiteral("Area 5 muting zone 1 range: 30874 is modified to 5300."),
                         QStringLiteral("Area 5 muting zone 1 beyond its protection zone (steps 1 "
                                        "to 1074): 5300 is modified to 4660."),
                         QStringLiteral("Area 6 muting zone 1 range: 30874 is modified to 5300."),
                         QStringLiteral("Area 6 muting zone 1 beyond its protection zone (steps 8 "
                                        "to 1079): 5300 is modified to 291.") }
        << FieldValues();
    QTest::newRow("VN 2.4") << QByteArray("VN 7")
                            << QVector<RecordValue> { { "SR00", 0, "63" } } // detection width
                            << QStringList { QStringLiteral(
                                   "Minimum detection width: 99 is modified to 4.") }
                            << FieldValues();
    // A band's lower speed beyond the fastest (area 3 of the second pattern, by speed): the
    // pattern's speed is brought to the bound and named once, not also as a kept field.
    QTest::newRow("VN 1.0 encoder band speed")
        << QByteArray("VN 1") << QVector<RecordValue> { { "SR08", 36 + 128 + 3 * 4, "8C63" } }
        << QStringList { QStringLiteral("Encoder pattern 2 speed: -29597 is modified to -2000.") }
        << FieldValues();
    QTest::newRow("VN 2.4 encoder band speed")
        << QByteArray("VN 7") << QVector<RecordValue> { { "SR16", 512 + 3 * 4, "8C63" } }
        << QStringList { QStringLiteral("Encoder pattern 2 speed: -29597 is modified to -2000.") }
        << FieldValues();
    // VNQ on encoders 1 and 2: the first band of the second pattern's two-input table (SR1B,
    // lower speeds of the second pattern from 1280).
    QTest::newRow("VNQ 1.2 encoder band speed")
        << QByteArray("VNQ 3") << QVector<RecordValue> { { "SR1B", 1280, "8C63" } }
        << QStringList { QStringLiteral("Encoder pattern 2 speed: -29597 is modified to -2000.") }
        << FieldValues();
    // The static area of the first pattern beyond the active areas (SR15 from 46): the
    // pattern's area, named once.
    QTest::newRow("VN 2.4 encoder static area")
        << QByteArray("VN 7") << QVector<RecordValue> { { "SR15", 46, "63" } }
        << QStringList { QStringLiteral("Encoder pattern 1 static area: 99 is modified to 3.") }
        << FieldValues();
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1")
                          << QVector<RecordValue> {
                                 { "SR00", 13, "7" }, // contamination warning
                                 { "SR05", 6, "03" }, // reference response time
                                 { "PR00", 8, "09" }, // width of area 1's first protection zone
                             }
                          << QStringList {
                                 QStringLiteral("Area 1 protection zone 1 minimum detection "
                                                "width: 9 is modified to 4."),
                                 QStringLiteral("Contamination warning: 7 is modified to 2."),
                                 QStringLiteral("Reference monitor response time: 3 is modified "
                                                "to 1."),
                             }
                          << FieldValues();
}

void TestOutOfRangeRead::readValuesComeIntoRange()
{
    QFETCH(QByteArray, pair);
    QFETCH(QVector<RecordValue>, values);
    QFETCH(QStringList, lines);
    QFETCH(FieldValues, unshown);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    using S = SensorTypeInformation;
    SimFixture fixture = sensorPairInUse.model == S::VNQ
        ? SimWiredConfiguration::vnq(sensorPairInUse.version - 1)
        : sensorPairInUse.model == S::VN
        ? SimWiredConfiguration::vn(sensorPairInUse.version)
        : SimEtherCatConfiguration::fixture(sensorPairInUse.model == S::RTV);
    for (const RecordValue &value : values) {
        QByteArray &record = fixture.records[value.record];
        QVERIFY2(record.size() >= value.at + value.text.size(), value.record);
        record.replace(value.at, value.text.size(), value.text);
    }
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    PluginsManager::instance()->setModelAndVersion(sensorPairInUse.model, sensorPairInUse.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
    for (const char *range : { "max_range", "area_max_range" })
        sensor.information()->setValue(QLatin1String(range), QStringLiteral("20000"));
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));

    // Handed to the configuration page as the main window hands a read over.
    ReadPage target(sensor, sensorPairInUse);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy read(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(read.wait(HangGuardMs));
    const QStringList named = target.warnedLines();
    if (named != lines)
        qWarning("%s", qPrintable(named.join(QLatin1Char('\n'))));
    QCOMPARE(named, lines);

    // The editors show the values brought into range (the function setting window, where the
    // pair edits in it, made to show them), and a write carries them.
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel())) {
        target.page.openFunctionSettingWindow();
        target.page.closeFunctionSettingWindow();
    }
    const SettingFieldRanges &ranges = target.profile.unSupportChecker()->fieldRanges();
    QStringList fields;
    for (const QString &line : lines)
        fields << line.left(line.indexOf(QLatin1Char(':')));
    const std::unique_ptr<Settings> collected = target.page.collectSettings();
    const QMap<QString, int> shown = namedValues(ranges, *target.page.shownSettings(), fields);
    QMap<QString, int> carried = namedValues(ranges, *collected, fields);
    for (auto it = unshown.cbegin(); it != unshown.cend(); ++it)
        QCOMPARE(carried.take(it.key()), it.value());
    for (auto it = carried.cbegin(); it != carried.cend(); ++it)
        QVERIFY2(shown.value(it.key()) == it.value(), qPrintable(it.key()));
    const QString userName = collected->generalSetting()->userName();
    const bool longUserName = lines.last().startsWith(QStringLiteral("User name"));
    if (longUserName)
        QCOMPARE(userName, QString(50, QLatin1Char('u')));
    // The area page holds the areas the write carries.
    QCOMPARE(target.page.areaTableModel()->rowCount() - 1, collected->sensingSetting()->activeAreas());
    // A zone brought into range shows its width on the area page too.
    const int zoneWidth = firstProtectionWidth(target.page.allAreas());
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(target.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());
    QSignalSpy again(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(again.wait(HangGuardMs));
    const Settings *readBack = sensor.currentReadMachine()->sensorSettings();
    QCOMPARE(namedValues(ranges, *readBack, fields), namedValues(ranges, *collected, fields));
    QCOMPARE(readBack->generalSetting()->userName(), userName);
    if (lines.first().startsWith(QStringLiteral("Area 1"))) {
        QCOMPARE(zoneWidth, 4);
        QCOMPARE(firstProtectionWidth(sensor.allAreas()), zoneWidth);
    }
}

VAROLAN_TEST(TestOutOfRangeRead)
#include "tst_outofrangeread.moc"
