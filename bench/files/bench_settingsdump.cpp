/*
 * Times loading a settings dump that the benchmark makes itself. A protocol object turns a filled
 * table and its settings into an image, the image goes to a temporary file, and a project manager
 * loads that file into a second table. Only the load is timed. The file suffix in the data row
 * picks the manager class.
 */
#include "files/foeprojectmanager.h"
#include "files/sdprojectmanager.h"
#include "filledareatable.h"
#include "protocol/safetyprotocol_t05.h"
#include "protocol/sensorprotocoltable.h"
#include "protocol/settingsimage.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <memory>
#include <QTemporaryDir>
#include <QtTest>

// Opening settings dumps whose every zone covers every scan step: analysis, then the replay
// of every stored request through the firmware's judge and decoders.
class BenchSettingsDump : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void open_data();
    void open();

private:
    QTemporaryDir m_dir;
};

using S = SensorTypeInformation;

void BenchSettingsDump::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void BenchSettingsDump::open_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("zeb, VNQ 1.4, 128 areas") << int(S::VNQ) << 5 << 128 << "zeb";
    QTest::newRow("foe, RTVQ, 176 areas") << int(S::RTVQ) << 1 << 176 << "foe";
}

void BenchSettingsDump::open()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    QFETCH(QString, suffix);
    std::unique_ptr<SafetyProtocol> made(
        SensorProtocolTable::standard().create(version, S::SensorModel(model), nullptr));
    // A second view of the object that `made` owns. It is also null when the table made no object
    // at all, so one test covers both cases and the row is skipped.
    auto *protocol = qobject_cast<SafetyProtocol_t05 *>(made.get());
    if (!protocol)
        QSKIP("this build has no protocol class of the pair");
    AreaTableModel source;
    fillAreaTable(source, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, source.profile());
    settings.sensingSetting()->setActiveAreas(areas);
    protocol->createCommandGenerator();
    protocol->setSensorSettings(&settings);
    protocol->setAreaModel(&source);
    protocol->setSdCardInfo({ "1234567"
                              "87654321" });
    const QByteArray image = protocol->buildSettingsImage(
        SettingsImage::recordCrcJoin(), SettingsImage::frameJoin(protocol), false);
    const QString path = m_dir.filePath(QStringLiteral("settings.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    // Closing flushes what QFile still buffers; without it the manager, which opens the path anew,
    // could read a cut-off file.
    file.close();

    // Gets its version and model but no areas, so the rows counted at the end come from the load.
    AreaTableModel target;
    target.setVersionType(version, S::SensorModel(model));
    // Both managers are held as SdProjectManager, from which FoEProjectManager derives; any suffix
    // but "foe" takes the base class.
    std::unique_ptr<SdProjectManager> manager(
        suffix == QLatin1String("foe") ? new FoEProjectManager : new SdProjectManager);
    manager->setAreaModel(&target);
    int flags = 0;
    QBENCHMARK
    {
        QCOMPARE(manager->load(path, &flags), int(ProjectManager::NoError));
    }
    // Every pass loads into the same table, so 128 areas must still give 129 rows: a load that
    // added to the rows of the one before would fail here.
    QCOMPARE(target.rowCount(), areas + 1);
}

VAROLAN_TEST(BenchSettingsDump)
#include "bench_settingsdump.moc"
