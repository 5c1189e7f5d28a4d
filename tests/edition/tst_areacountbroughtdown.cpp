#include "monitorread.h"
#include "pageonsensor.h"
#include "recorddifferences.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simwiredconfiguration.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

// A sensor that counts more areas than its inputs switch between: the read brings the count
// down and says so. The configuration page then holds as many areas as the count it will write,
// the write carries the zones of those areas alone, and the sensor keeps the others as it held
// them.
class TestAreaCountBroughtDown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void pageAndWriteHoldTheKeptAreas();
    void commentsOfAreasLetGoAreWrittenAsHeld_data();
    void commentsOfAreasLetGoAreWrittenAsHeld();
};

void TestAreaCountBroughtDown::pageAndWriteHoldTheKeptAreas()
{
    const SensorPair &pair = sensorPair("VNQ 5");
    SimFixture fixture = SimWiredConfiguration::vnq(pair.version - 1);
    fixture.records["SR00"].replace(2, 2, "63"); // 99 areas
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    SafetySensor &sensor = session.sensor();
    MonitorRead::identify(session, pair);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QMap<QByteArray, QByteArray> before;
    MonitorRead::readThenSettingMode(session, pair, before);
    if (QTest::currentTestFailed())
        return;
    // The read took the zones of every area the sensor counted.
    QVERIFY(before.contains("MR062"));

    PageOnSensor edition;
    edition.setUp(sensor, pair);
    edition.takeRead(sensor, PageOnSensor::SettingsFirst);
    // The sensor holds no zones of areas 5 to 99 but what its memory gives, with steps beyond
    // reach: those of the areas kept are named, none of the areas left out. Cut to its reach,
    // each muting zone still lies beyond its protection zone as that is cut, and is named so.
    const QString beyond[] = {
        QStringLiteral("  - Area 5 muting zone 1 beyond its protection zone (steps 1 to 1074): "
                       "5300 [mm] is modified to 4660 [mm]."),
        QStringLiteral("  - Area 6 muting zone 1 beyond its protection zone (steps 8 to 1079): "
                       "5300 [mm] is modified to 291 [mm]."),
    };
    // Its warning zones hold ranges outside their vertex marks, where the area model holds
    // none: named first, and written empty.
    const struct
    {
        int area;
        int zone;
        int first;
        int last;
        int found;
    } outside[] = {
        { 5, 1, 0, 0, 22136 },       { 5, 1, 1080, 1080, 13398 }, { 5, 2, 0, 0, 26505 },
        { 5, 2, 1079, 1080, 17767 }, { 6, 1, 0, 0, 26505 },       { 6, 1, 1079, 1080, 17767 },
        { 6, 2, 0, 0, 30874 },       { 6, 2, 1079, 1080, 22136 },
    };
    QStringList named;
    for (const auto &stretch : outside)
        named << QStringLiteral("  - Area %1 warning zone %2 outside its vertex marks (steps %3 to "
                                "%4): %5 [mm] is modified to 0 [mm].")
                     .arg(stretch.area)
                     .arg(stretch.zone)
                     .arg(stretch.first)
                     .arg(stretch.last)
                     .arg(stretch.found);
    for (const int area : { 5, 6 }) {
        for (const char *zone :
             { "protection zone 1", "muting zone 1", "warning zone 1", "warning zone 2" }) {
            const bool protective = zone[0] != 'w';
            named << QStringLiteral("  - Area %1 %2 range: %3 [mm] is modified to %4 [mm].")
                         .arg(area)
                         .arg(QLatin1String(zone))
                         .arg(zone[0] == 'm' ? 30874 : 31147)
                         .arg(protective ? 5300 : 20000);
        }
        named << beyond[area - 5];
    }
    // Their zone headers hold delays the zones cannot keep and rain filter flags other than 0
    // or 1: named after the count, for the areas kept only.
    QStringList headers;
    for (const char *header : {
             "Area 5 protection zone 1 on delay: 103 is modified to 60.",
             "Area 5 protection zone 1 off delay: 137 is modified to 60.",
             "Area 5 protection zone 1 rain / dust filter: 12 is modified to Enabled.",
             "Area 5 warning zone 1 on delay: 239 is modified to 60.",
             "Area 5 warning zone 1 rain / dust filter: 4 is modified to Enabled.",
             "Area 5 warning zone 2 on delay: 240 is modified to 60.",
             "Area 5 warning zone 2 rain / dust filter: 5 is modified to Enabled.",
             "Area 6 protection zone 1 on delay: 120 is modified to 60.",
             "Area 6 protection zone 1 off delay: 154 is modified to 60.",
             "Area 6 protection zone 1 rain / dust filter: 13 is modified to Enabled.",
             "Area 6 warning zone 1 on delay: 240 is modified to 60.",
             "Area 6 warning zone 1 rain / dust filter: 5 is modified to Enabled.",
             "Area 6 warning zone 2 rain / dust filter: 6 is modified to Enabled.",
         })
        headers << QStringLiteral("  - ") + QLatin1String(header);
    QCOMPARE(edition.prompter.askedTexts(),
             QStringList((QStringList { QStringLiteral("The connected sensor does not support "
                                                       "the current setting."),
                                        "  - Active areas: 99 is modified to 6." }
                          + headers + named)
                             .join(QLatin1Char('\n'))));
    edition.showAreaStep();
    QCOMPARE(edition.page.areaTableModel()->rowCount(), 7);

    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = edition.page.collectSettings();
    QCOMPARE(collected->sensingSetting()->activeAreas(), 6);
    // What the page stamps, as the sensor held it: what is left is the page's.
    const SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    GeneralSetting *stamped = collected->generalSetting();
    stamped->setAppVersion(read->generalSetting()->appVersion());
    stamped->setPassword(read->generalSetting()->password());
    stamped->setConfigurationID(read->generalSetting()->configurationID());
    stamped->setConfigurationIDNotFull(read->generalSetting()->configurationIDNotFull());
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(edition.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    // The count and the zones the warning named changed (areas 5 and 6, numbered from 0 in the
    // records); every other zone, those of the areas left out among them, is as the sensor
    // held it.
    QMap<QByteArray, QByteArray> after = MonitorRead::recordsRead(session, before.keys());
    before.remove("SR18");
    after.remove("SR18");
    const QStringList changed = recordDifferences(before, after);
    QVERIFY(!changed.isEmpty());
    for (const QString &line : changed) {
        const QString record = line.left(line.indexOf(QLatin1Char(' ')));
        const QString area = record.mid(3, 2);
        QVERIFY2(record == QLatin1String("SR00")
                     || (!record.startsWith(QLatin1String("SR")) && (area == "04" || area == "05")),
                 qPrintable(changed.join(QLatin1Char('\n'))));
    }
}

void TestAreaCountBroughtDown::commentsOfAreasLetGoAreWrittenAsHeld_data()
{
    QTest::addColumn<int>("order");
    // Area 3's comment holds a control character, which no text leaves the program with.
    QTest::addColumn<bool>("controlCharacter");
    QTest::newRow("settings first") << int(PageOnSensor::SettingsFirst) << false;
    QTest::newRow("areas first") << int(PageOnSensor::AreasFirst) << false;
    QTest::newRow("a control character, settings first")
        << int(PageOnSensor::SettingsFirst) << true;
    QTest::newRow("a control character, areas first") << int(PageOnSensor::AreasFirst) << true;
}

// Dual protection with muting leaves the inputs two areas to switch: the read brings four areas
// down to two. The sensor keeps a comment for every area, and the write gives those of areas 3
// and 4 back as it held them, whichever of the two parts of the read was loaded first; a
// control character among them is dropped as the read's warning names it.
void TestAreaCountBroughtDown::commentsOfAreasLetGoAreWrittenAsHeld()
{
    QFETCH(int, order);
    QFETCH(bool, controlCharacter);
    const SensorPair &pair = sensorPair("VNQ 5");
    SimFixture fixture = SimWiredConfiguration::vnq(pair.version - 1);
    fixture.records["SR00"].replace(6, 2, "01"); // dual protection; muting 1 is on
    // The comments of areas 1 to 32 follow the project's name and author, 128 characters each,
    // filled on the left.
    constexpr int CommentWidth = 128;
    constexpr int Area3Comment = CommentWidth * (2 + 3);
    const QByteArray comment = QByteArrayLiteral("Au\xDF"
                                                 "enbereich");
    if (controlCharacter)
        fixture.records["SR01"].replace(Area3Comment, CommentWidth,
                                        (QByteArrayLiteral("Au\x07\xDF"
                                                           "enbereich"))
                                            .rightJustified(CommentWidth, '\x08'));
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    SafetySensor &sensor = session.sensor();
    MonitorRead::identify(session, pair);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QMap<QByteArray, QByteArray> before;
    MonitorRead::readThenSettingMode(session, pair, before);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(before.value("SR01").contains("Caf\xE9-Ecke"));

    PageOnSensor edition;
    edition.setUp(sensor, pair);
    edition.takeRead(sensor, PageOnSensor::ReadOrder(order));
    const QString warning = edition.prompter.askedTexts().join(QLatin1Char('\n'));
    QVERIFY2(warning.contains("Active areas: 4 is modified to 2."), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("Area 3 comment: \"Au\uFFFD\u00DF"
                                             "enbereich\" (13 characters) is modified to \"Au\u00DF"
                                             "enbereich\" (12 characters)."))
                 == controlCharacter,
             qPrintable(warning));
    edition.showAreaStep();
    QCOMPARE(edition.page.areaTableModel()->rowCount(), 3);

    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = edition.page.collectSettings();
    QCOMPARE(collected->sensingSetting()->activeAreas(), 2);
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(edition.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    const QMap<QByteArray, QByteArray> after = MonitorRead::recordsRead(session, { "SR01" });
    QByteArray expected = before.value("SR01");
    if (controlCharacter)
        expected.replace(Area3Comment, CommentWidth, comment.rightJustified(CommentWidth, '\x08'));
    QCOMPARE(after.value("SR01"), expected);
}

VAROLAN_TEST(TestAreaCountBroughtDown)
#include "tst_areacountbroughtdown.moc"
