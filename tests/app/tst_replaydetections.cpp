#include "monitorsession.h"
#include "testregistry.h"
#include "translatedinterface.h"

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "files/linescrambler.h"
#include "logs/logplayerwidget.h"
#include "logs/measurementmanager.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/monitortoolbox.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "windowform.h"
#include "protocol/safetysensor.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// A replayed scan log fills the monitor's detection table from the areas the log holds, as a
// live scan does from the areas read from the sensor: one row per protection and warning zone
// of the area the scan names, with the lamp the log recorded. A log that holds no areas gives
// the table nothing to list.
class TestReplayDetections : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void recordedLogListsTheZonesOfItsArea();
    void logWithoutAreasListsNothing();
    void replayNamesTheSensorOfTheLog_data();
    void replayNamesTheSensorOfTheLog();
    void logThatNamesNoSensorShowsNoName();
    void replayedLogKeepsThePlayersControlsWhole_data();
    void replayedLogKeepsThePlayersControlsWhole();

private:
    // The fixture log with the values of the given header tags replaced, written under name;
    // empty if it could not be written.
    QString fixtureWithHeader(const QString &name, const QHash<QByteArray, QByteArray> &header);
    // The detection rows after each replayed scan of the log opened as from the command line.
    QList<QVector<DetectionStatusItem>> replayedRows(const QString &path);

    QTemporaryDir m_settings;
    QTemporaryDir m_logs;
};

void TestReplayDetections::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ReplayDetections"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

QString TestReplayDetections::fixtureWithHeader(const QString &name,
                                               const QHash<QByteArray, QByteArray> &header)
{
    QFile fixture(QStringLiteral(VAROLAN_FIXTURES_DIR "/logs/replay.dsx"));
    if (!fixture.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray key = lineScramblerKey();
    QByteArray text;
    QByteArray tag;
    for (const QByteArray &line : fixture.readAll().split('\n')) {
        const QByteArray plain = unscrambleLine(key, line.trimmed());
        text += (header.contains(tag) ? scrambleLine(key, header.value(tag)) : line) + '\n';
        tag = plain;
    }
    text.chop(1);
    const QString path = m_logs.filePath(name);
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly) || log.write(text) != text.size())
        return QString();
    return path;
}

QList<QVector<DetectionStatusItem>> TestReplayDetections::replayedRows(const QString &path)
{
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    QList<QVector<DetectionStatusItem>> rows;
    QObject receiver;
    window.openCommandLineFile(path);
    SensorMonitorWidget *monitor = pagesOf(window)->madeMonitor();
    if (!monitor)
        return rows;
    // The page takes each scan before this receiver, connected after it.
    connect(monitor->toolBox(), &MonitorToolBox::playerMeasurementReady, &receiver,
            [&] { rows.append(monitor->detectionModel()->detectionList()); });
    QSignalSpy ended(monitor->toolBox(), &MonitorToolBox::measurementStopped);
    waitUntil([&] { return !ended.isEmpty(); }, SensorWaitMs);
    return rows;
}

void TestReplayDetections::recordedLogListsTheZonesOfItsArea()
{
    // The areas and settings of a sensor read over TCP, written as the recorder writes them,
    // with scans in area 1 (stored as 0) that name their lamps.
    const QString path = m_logs.filePath(QStringLiteral("recorded.dsx"));
    int protections = 0;
    int warnings = 0;
    {
        MonitorSession run;
        QVERIFY(run.connect());
        QVERIFY(waitUntil([&] { return run.modeButton("report")->isEnabled(); }, SensorWaitMs));
        SafetySensor *sensor = sessionOf(run.window)->sensor();
        const QSharedPointer<AreaObject> area = sensor->areaAt(1);
        QVERIFY(area);
        protections = area->regionCount(RegionType::ProtectionRegionType);
        warnings = area->regionCount(RegionType::WarningRegionType);
        QVERIFY(protections > 0 && warnings > 1);
        MeasurementManager writer(nullptr,
                                  FirmwareProfile::of(sensor->versionType(), sensor->model()));
        writer.setSensorSettings(sensor->sensorSettings());
        writer.setAllAreas(sensor->allAreas());
        writer.setVersion(sensor->versionType(), sensor->model());
        QVERIFY(writer.save(path, true));
        for (int n = 0; n < 5; ++n) {
            SafetyLogData log;
            log.response.setDistances(QVector<int>(1081, 3000));
            log.status.setAreaNumber(0);
            // Stamped as the recorder stamps each scan.
            log.status.setTimestamp(30 * n);
            log.response.setLogTime(
                QStringLiteral("2026-12-13 10:00:00.%1").arg(30 * n, 3, 10, QLatin1Char('0')));
            log.status.setOssdStatus(QVector<bool>(protections, true).toList());
            QList<bool> warningLamps = QVector<bool>(warnings, false).toList();
            warningLamps.last() = true;
            log.status.setWarningStatus(warningLamps);
            QVERIFY(writer.writeScan(log) > 0);
        }
        writer.close(MeasurementManager::WriteFile);
    }

    const QList<QVector<DetectionStatusItem>> rows = replayedRows(path);
    QVERIFY(!rows.isEmpty());
    const QVector<DetectionStatusItem> &shown = rows.last();
    QCOMPARE(shown.size(), protections + warnings);
    for (int i = 0; i < shown.size(); ++i) {
        const bool protection = i < protections;
        const int index = protection ? i + 1 : i - protections + 1;
        QCOMPARE(shown.at(i).type,
                 protection ? int(DetectionTableModel::OSSDStatusType)
                            : int(DetectionTableModel::WARNStatusType));
        QCOMPARE(shown.at(i).index, index);
        QCOMPARE(shown.at(i).status, protection || index == warnings);
        QCOMPARE(shown.at(i).history.size(), 5);
    }
}

void TestReplayDetections::logWithoutAreasListsNothing()
{
    // The fixture's log holds settings and scans but an empty area section.
    const QList<QVector<DetectionStatusItem>> rows
        = replayedRows(QStringLiteral(VAROLAN_FIXTURES_DIR "/logs/replay.dsx"));
    QVERIFY(!rows.isEmpty());
    for (const QVector<DetectionStatusItem> &shown : rows)
        QVERIFY(shown.isEmpty());
}

void TestReplayDetections::replayNamesTheSensorOfTheLog_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("firmware");
    // The fixture as it was recorded: its project names no pair, its header a VN 2.4.
    QTest::newRow("VN 2.4") << 0 << 7 << "ZEB-05VN" << "02.04.05";
    QTest::newRow("RTVQ 1.0") << 3 << 1 << "ZEB-05RTVQ" << "01.00.03";
}

// Replayed, a log is taken for the sensor its header names: the window's model and version
// and the status bar's product name and firmware version are that sensor's, not a pair
// guessed from the project the log carries.
void TestReplayDetections::replayNamesTheSensorOfTheLog()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, product);
    QFETCH(QString, firmware);
    const QString path = fixtureWithHeader(
        QStringLiteral("named.dsx"),
        { { "[model]", QByteArray::number(model) },
          { "[modelName]", product.toLatin1() },
          { "[versionType]", QByteArray::number(version) },
          { "[versionTypeName]", firmware.toLatin1() } });
    QVERIFY(!path.isEmpty());

    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    window.openCommandLineFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(statusOf(window)->identityText().contains(firmware), SensorWaitMs);
    QCOMPARE(statusOf(window)->identityText(),
             QStringLiteral("Product name: %1, Firmware version: %2, Serial number: SIM00000001")
                 .arg(product, firmware));
    QCOMPARE(PluginsManager::instance()->currentModel(), model);
    QCOMPARE(PluginsManager::instance()->currentVersion(), version);
    QVERIFY2(prompter.asked().isEmpty(), qPrintable(prompter.askedTexts().join('\n')));
}

// A log of an RTVQ whose header names no product, firmware or serial number, opened after one
// that names them all: the status bar shows none of the first log's names for it.
void TestReplayDetections::logThatNamesNoSensorShowsNoName()
{
    const QString named = fixtureWithHeader(
        QStringLiteral("first.dsx"),
        { { "[model]", "3" },
          { "[modelName]", "ZEB-05RTVQ" },
          { "[versionType]", "1" },
          { "[versionTypeName]", "01.00.03" } });
    const QString unnamed = fixtureWithHeader(
        QStringLiteral("unnamed.dsx"),
        { { "[model]", "3" },
          { "[modelName]", "" },
          { "[versionType]", "1" },
          { "[versionTypeName]", "" },
          { "[serialNumber]", "" } });
    QVERIFY(!named.isEmpty() && !unnamed.isEmpty());

    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    window.openCommandLineFile(named);
    QTRY_VERIFY_WITH_TIMEOUT(statusOf(window)->identityText().contains("ZEB-05RTVQ"),
                             SensorWaitMs);
    SensorMonitorWidget *monitor = pagesOf(window)->madeMonitor();
    QVERIFY(monitor);
    QSignalSpy opened(monitor->toolBox()->player(), &LogPlayerWidget::sensorSettingsReady);
    window.openCommandLineFile(unnamed);
    QVERIFY(waitUntil([&] { return !opened.isEmpty(); }, SensorWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(
        statusOf(window)->identityText(),
        QStringLiteral("Product name: --, Firmware version: --, Serial number: --"), 5000);
    QVERIFY2(prompter.asked().isEmpty(), qPrintable(prompter.askedTexts().join('\n')));
}

// A VN's log opened from the command line in the 1280 x 900 window, in each interface language,
// and replayed to its end: the Function, Plot panel and Detection table docks are at their
// minimum heights around the log dock, which shows the player with the replay's time above its
// slider; the Controls row under them stays whole, without scrolling (8 px to spare in each
// language).
void TestReplayDetections::replayedLogKeepsThePlayersControlsWhole_data()
{
    // The German texts are the longest, the Japanese and Chinese ones drawn in taller fonts.
    QTest::addColumn<QString>("language");
    for (const char *code : { "en", "ja", "zh", "de" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestReplayDetections::replayedLogKeepsThePlayersControlsWhole()
{
    QFETCH(QString, language);
    const TranslatedInterface translated(language);
    QVERIFY(translated.isLoaded());
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openCommandLineFile(QStringLiteral(VAROLAN_FIXTURES_DIR "/logs/replay.dsx"));
    SensorMonitorWidget *monitor = pagesOf(window)->madeMonitor();
    QVERIFY(monitor);
    QSignalSpy ended(monitor->toolBox(), &MonitorToolBox::measurementStopped);
    QVERIFY(waitUntil([&] { return !ended.isEmpty(); }, SensorWaitMs));
    LogPlayerWidget *player = monitor->toolBox()->player();
    QCOMPARE(monitor->toolBox()->currentIndex(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(
        !player->findChild<QLabel *>(QStringLiteral("logTime"))->text().isEmpty(), SensorWaitMs);
    // The layout requests and the fitting of the log dock that follow them.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.height(), 900);
    const auto *controls = player->findChild<QWidget *>(QStringLiteral("groupBox_3"));
    QVERIFY(controls);
    QCOMPARE(controls->visibleRegion().boundingRect(), controls->rect());
    for (const char *name : { "startButton", "endButton" }) {
        const auto *button = player->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button->visibleRegion().boundingRect() == button->rect(), name);
    }
}

VAROLAN_TEST(TestReplayDetections)
#include "tst_replaydetections.moc"
