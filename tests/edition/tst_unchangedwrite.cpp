#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "scriptedprompter.h"

#include "areaedit/areaeditionwidget.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QLineEdit>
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
// As the main window leaves the sensor after identification: the product's facts, with the
// range a real sensor's identification fills in.
void identify(SensorSession &session, const SensorPair &pair)
{
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(pair.model, pair.version);
    KltInformation *information = session.sensor().information();
    information->fill(catalogue->productName(), catalogue->productInformation());
    for (const char *range : { "max_range", "area_max_range" })
        information->setValue(QLatin1String(range), QStringLiteral("20000"));
}

// The monitor page lays out the sensor's area table and reads the configuration; then the
// sensor goes into setting mode. The records the read asked for, as the sensor held them.
void readThenSettingMode(SensorSession &session, const SensorPair &pair,
                         QMap<QByteArray, QByteArray> &before)
{
    SafetySensor &sensor = session.sensor();
    SensorMonitorWidget monitor;
    monitor.setSensor(&sensor);
    monitor.setVersionType(pair.version, pair.model);
    QSignalSpy monitored(monitor.machine(), &SensorMonitorMachine::finished);
    monitor.startMonitoring(false, false);
    QVERIFY(monitored.wait(60000));
    QVERIFY(sensor.currentReadMachine()->isSucceeded());
    sensor.pauseMeasurement();
    QVERIFY(session.settle());
    before = recordsRead(session, session.requests());
    QVERIFY(!before.isEmpty());

    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password()));
    QVERIFY(mode.wait(5000));
}

// The configuration page of the pair on the sensor, set up as the main window sets it up.
struct EditionPageOnSensor
{
    EditionPageOnSensor(SafetySensor &sensor, const SensorPair &pair) : pair(pair)
    {
        PluginsManager *catalogue = PluginsManager::instance();
        page.setVersionType(pair.version, pair.model);
        page.setProfile(catalogue->currentProfile());
        page.updateSensorSettingsModel(catalogue->settingEditionModel());
        page.updateConfirmSettingsModel(catalogue->reportModel());
        page.setSensor(&sensor);
        page.initSensorSettings();
        page.resize(1400, 900);
        page.show();
    }

    // The read handed over in the main window's order: settings first for the wired models,
    // areas first for the others.
    void load(SafetyData::SafetySensorSettings *read,
              const QVector<QSharedPointer<AreaObject>> &areas)
    {
        const bool settingsFirst = pair.model == S::VN || pair.model == S::VNQ;
        if (settingsFirst)
            page.loadSettings(read);
        page.setAllAreas(areas);
        if (!settingsFirst)
            page.loadSettings(read);
    }

    // The editors of the general fields: the general page, or the function setting window's.
    QWidget *generalEditors()
    {
        // The window is made when first opened; the pairs without it show no button for it.
        if (page.areaPage()
                ->findChild<QWidget *>(QStringLiteral("functionSettingWindowWidget"))
                ->isHidden())
            return &page;
        page.openFunctionSettingWindow();
        return page.functionSettingWindow();
    }

    const SensorPair &pair;
    ScriptedPrompter prompter;
    SensorEditionWidget page;
};

// The records a write of the configuration carries for its setting groups, by their read
// request, over the given areas.
QMap<QByteArray, QByteArray> groupRecords(SafetySensor &sensor,
                                          SafetyData::SafetySensorSettings *settings,
                                          const QVector<QSharedPointer<AreaObject>> &areas)
{
    QByteArrayList records;
    sensor.currentProtocol()->buildWriteCommands(
        [&records](const QByteArrayList &list) {
            records = list;
            return QByteArray();
        },
        settings, areas);
    QMap<QByteArray, QByteArray> byRequest;
    for (int i = 0; i < records.size(); ++i)
        byRequest.insert(QByteArray::number(i).rightJustified(3, '0') + ' ' + records.at(i).left(4),
                         records.at(i));
    return byRequest;
}

// What the page stamps on every configuration it gathers, put on the one it was given, so
// that only what the user changed can differ between them.
void stampAsThePage(SafetyData::SafetySensorSettings *read,
                    const SafetyData::SafetySensorSettings *collected)
{
    GeneralSetting *general = read->generalSetting();
    const GeneralSetting *stamped = collected->generalSetting();
    general->setAppVersion(stamped->appVersion());
    general->setPassword(stamped->password());
    general->setConfigurationID(stamped->configurationID());
    general->setConfigurationIDNotFull(stamped->configurationIDNotFull());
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
    void pageKeepsEveryRecordAsRead_data() { everyRecordStaysAsRead_data(); }
    void pageKeepsEveryRecordAsRead();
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
    identify(session, sensorPairInUse);
    SafetySensor &sensor = session.sensor();
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QMap<QByteArray, QByteArray> before;
    readThenSettingMode(session, sensorPairInUse, before);
    if (QTest::currentTestFailed())
        return;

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

// The same through the configuration page: the read handed to the page and gathered back
// from its editing widgets without an edit carries every setting group as read, byte for
// byte, but for what the page stamps (application version, password, identifiers); then one
// edit of the user name changes that one record.
void TestUnchangedWrite::pageKeepsEveryRecordAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          configurationOf(sensorPairInUse));
    identify(session, sensorPairInUse);
    SafetySensor &sensor = session.sensor();
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QMap<QByteArray, QByteArray> stored;
    readThenSettingMode(session, sensorPairInUse, stored);
    if (QTest::currentTestFailed())
        return;
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    EditionPageOnSensor edition(sensor, sensorPairInUse);
    edition.load(read, sensor.allAreas());
    const QVector<QSharedPointer<AreaObject>> areas = edition.page.allAreas();

    SafetyData::SafetySensorSettings *collected = edition.page.collectSettings();
    stampAsThePage(read, collected);
    const QMap<QByteArray, QByteArray> asRead = groupRecords(sensor, read, areas);
    QVERIFY(asRead.size() > 4);
    const QString changed = differences(asRead, groupRecords(sensor, collected, areas));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    auto *userName = edition.generalEditors()->findChild<QLineEdit *>(QStringLiteral("userName"));
    QVERIFY(userName);
    userName->setFocus();
    userName->selectAll();
    QTest::keyClicks(userName, QStringLiteral("Edited"));
    QTest::keyClick(userName, Qt::Key_Return);
    if (edition.page.functionSettingWindow())
        edition.page.functionSettingWindow()->close();
    const QMap<QByteArray, QByteArray> edited
        = groupRecords(sensor, edition.page.collectSettings(), areas);
    QStringList differing;
    for (auto it = asRead.cbegin(); it != asRead.cend(); ++it) {
        if (edited.value(it.key()) != it.value())
            differing << QString::fromLatin1(it.key());
    }
    QCOMPARE(differing.size(), 1);
    QVERIFY2(edited.value(differing.first().toLatin1()).contains("Edited"),
             qPrintable(differing.first()));
}

VAROLAN_TEST(TestUnchangedWrite)
#include "tst_unchangedwrite.moc"
