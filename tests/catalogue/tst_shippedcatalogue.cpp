/*
 * Loads the default catalogue through the PluginsManager singleton and checks what the pages read
 * from it. A data-driven test sets one model and version pair after another and looks at the
 * product name, the report entries, the images and tables, and the setting edition model. A second
 * test reads the sensor list and the version settings that lead to a pair, without choosing one
 * first. The singleton is shared state, so init() and cleanup() drop it around each test and data
 * row.
 */
#include "catalogue/pluginsmanager.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// The catalogue that ships beside the program: every supported (version, model) pair loads.
class TestShippedCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Dropped before as well as after, so that an instance left by another test class is not
    // reused here.
    void init() { PluginsManager::deleteInstance(); }
    void cleanup() { PluginsManager::deleteInstance(); }
    void everyPairLoads_data();
    void everyPairLoads();
    void versionReadKeys();
};

void TestShippedCatalogue::everyPairLoads_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    // The first number of each pair is the model, the list after it that model's versions; the
    // loop below makes one row of each combination, 16 in all.
    const QVector<QPair<int, QVector<int>>> pairs {
        { 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } }, { 1, { 1 } }, { 2, { 1, 2, 3, 4, 5 } }, { 3, { 1 } }
    };
    for (const auto &entry : pairs) {
        for (int version : entry.second)
            QTest::addRow("model %d version %d", entry.first, version) << entry.first << version;
    }
}

void TestShippedCatalogue::everyPairLoads()
{
    QFETCH(int, model);
    QFETCH(int, version);
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(model, version);
    // The catalogue may settle on a fallback version when the one asked for is not listed, so
    // reading both numbers back is what proves the pair itself loaded.
    QCOMPARE(catalogue->currentModel(), model);
    QCOMPARE(catalogue->currentVersion(), version);
    QVERIFY(!catalogue->productName().isEmpty());
    QVERIFY(catalogue->reportModel().size() > 0);
    // The report page reads both log entries' clear flags as JSON bools.
    QStringList logEntries;
    for (const QJsonValue &entry : catalogue->reportModel()) {
        const QJsonObject object = entry.toObject();
        const QString name = object.value(QStringLiteral("widget_name")).toString().toLower();
        if (name == QLatin1String("errorlog") || name == QLatin1String("detectionlog")) {
            QVERIFY(object.value(QStringLiteral("isClearEnableByEtherConnected")).isBool());
            logEntries << name;
        }
    }
    // Sorted, the names compare whatever their order in the report; comparing the whole list also
    // fails when an entry is absent or comes twice.
    logEntries.sort();
    QCOMPARE(logEntries,
             QStringList({ QStringLiteral("detectionlog"), QStringLiteral("errorlog") }));
    QVERIFY(catalogue->sensorImagePath() != QLatin1String(":/sensors/unknown"));
    QVERIFY(!catalogue->wireConnection(model).isEmpty());
    QVERIFY(catalogue->responseTimeData(0).size() >= 2);
    QVERIFY(catalogue->detectedSteps(0, 500) != 18);
    QVERIFY(catalogue->detectedSteps(2, 500) != 18);
    // The setting edition model names every object the configuration page hands on, and the
    // form it edits in: only the EtherCAT models use the function setting window.
    const QJsonObject edition = catalogue->settingEditionModel();
    for (const char *key : { "sensing", "reference_monitor", "encoder_input", "master_slave",
                             "interlock", "general", "muting", "area_edition", "function_selector",
                             "transmit", "arrow_process", "edm", "area_sequence" })
        QVERIFY2(edition.value(QLatin1String(key)).isObject(), key);
    const QJsonValue window = edition.value(QStringLiteral("m_isUseFunctionSettingWindow"));
    // Checked before the value is used: toBool() gives false for a missing key, which would pass
    // unnoticed for models 0 and 2.
    QVERIFY(window.isBool());
    QCOMPARE(window.toBool(), model == 1 || model == 3);
}

void TestShippedCatalogue::versionReadKeys()
{
    PluginsManager *catalogue = PluginsManager::instance();
    QCOMPARE(catalogue->productName(0), QStringLiteral("ZEB-05VN"));
    const QJsonArray models = catalogue->sensorList().value("sensor_models").toArray();
    // A fixed size keeps the loop below from passing on an empty list.
    QCOMPARE(models.size(), 4);
    for (const QJsonValue &value : models) {
        const QJsonObject entry = value.toObject();
        QVERIFY(!entry.value("connection_product").toString().isEmpty());
        QVERIFY(entry.value("sensor_type").isDouble());
        const QJsonObject settings = catalogue->versionSettings(entry.value("value").toInt());
        const QJsonArray order = settings.value("checkConnectionOrderIndex").toArray();
        // The connection order holds one index for each listed version, so the two arrays must
        // stay equal in length.
        QCOMPARE(order.size(), settings.value("versions").toArray().size());
        for (const QJsonValue &version : settings.value("versions").toArray())
            QVERIFY(version.toObject().value("checkConnectionVersion").toString().count('.') == 2);
    }
}

VAROLAN_TEST(TestShippedCatalogue)
#include "tst_shippedcatalogue.moc"
