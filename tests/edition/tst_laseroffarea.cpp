#include "editableconfigurations.h"
#include "monitorread.h"
#include "pageonsensor.h"
#include "recorddifferences.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "simrecordsfile.h"
#include "testregistry.h"

#include "scriptedprompter.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/generalsetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QtTest>

namespace {
using namespace MonitorRead;

// The pair a records file is of: its identity as the file's configuration announces it.
const SensorPair *pairOf(const SimFixture &fixture)
{
    for (const SensorPair &pair : allSensorPairs()) {
        if (pair.product == fixture.product && pair.firmware.left(5) == fixture.firmware.left(5))
            return &pair;
    }
    return nullptr;
}

} // namespace

// The laser-off area of a configuration read from the sensor is the area the sensor names,
// wherever it is: the configuration page shows that row as the laser-off area and leaves every
// area, its zones and its delays as read. Collected without an edit and written, the
// configuration gives every record back as the sensor held it.
class TestLaserOffArea : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void unchangedWriteKeepsEveryRecord_data();
    void unchangedWriteKeepsEveryRecord();
};

void TestLaserOffArea::unchangedWriteKeepsEveryRecord_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("laserOffRow");
    // The wired configurations hold the laser-off function on with area 2 (the third row).
    QTest::newRow("VNQ 1.0, area 3 of 4") << QByteArray() << "vnq10-laseroff3-only.fix" << 4;
    QTest::newRow("VNQ 1.4") << QByteArray("VNQ 5") << QString() << 3;
    QTest::newRow("VN 2.3") << QByteArray("VN 5") << QString() << 3;
    QTest::newRow("VN 2.4") << QByteArray("VN 7") << QString() << 3;
}

void TestLaserOffArea::unchangedWriteKeepsEveryRecord()
{
    QFETCH(QByteArray, pair);
    QFETCH(QString, records);
    QFETCH(int, laserOffRow);
    const SensorPair *sensorPairInUse = pair.isEmpty() ? nullptr : &sensorPair(pair.constData());
    SimFixture fixture;
    if (records.isEmpty()) {
        fixture = EditableConfigurations::configurationOf(*sensorPairInUse);
    } else {
        QString problem;
        QVERIFY2(SimRecordsFile::load(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/") + records,
                                      fixture, &problem),
                 qPrintable(problem));
        sensorPairInUse = pairOf(fixture);
        QVERIFY(sensorPairInUse);
    }
    SensorSession session(*sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    SafetySensor &sensor = session.sensor();
    identify(session, *sensorPairInUse);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QMap<QByteArray, QByteArray> before;
    readThenSettingMode(session, *sensorPairInUse, before);
    if (QTest::currentTestFailed())
        return;
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    QVERIFY(read->laserOffModeSetting()->enabled());
    QCOMPARE(read->laserOffModeSetting()->areaNumber() + 1, laserOffRow);

    // Handed over as the main window hands a read of a wired model: the settings first.
    PageOnSensor edition;
    edition.setUp(sensor, *sensorPairInUse);
    edition.takeRead(sensor, PageOnSensor::SettingsFirst);
    QCOMPARE(edition.prompter.askedTexts(), QStringList());

    // Written with what the page stamps as the sensor held it: what is left is the page's.
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = edition.page.collectSettings();
    GeneralSetting *stamped = collected->generalSetting();
    const GeneralSetting *held = read->generalSetting();
    stamped->setAppVersion(held->appVersion());
    stamped->setPassword(held->password());
    stamped->setConfigurationID(held->configurationID());
    stamped->setConfigurationIDNotFull(held->configurationIDNotFull());
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(edition.page.allAreas(), collected.get()));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    QMap<QByteArray, QByteArray> after = recordsRead(session, before.keys());
    if (before.contains("SR18") && sensor.currentReadMachine()->isReCalculationConfigurationId()) {
        before.remove("SR18");
        after.remove("SR18");
    }
    const QString changed = recordDifferences(before, after).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // The page shows the laser-off area where the sensor holds it.
    QCOMPARE(edition.page.areaTableModel()->noLaserAreaNumber(), laserOffRow);
}

VAROLAN_TEST(TestLaserOffArea)
#include "tst_laseroffarea.moc"
