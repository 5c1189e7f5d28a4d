/*
 * Checks what the PluginsManager singleton answers for its current pair, for models asked for by
 * number and for pairs the fixture catalogue does not list, and also covers the JSON readers and
 * the website addresses. A new instance starts at model 0, version 0; tests needing another pair
 * call setModelAndVersion first. The plugins folder and the exempted pair are static and outlive
 * the instance, so cleanup restores them besides deleting it.
 */
#include "catalogue/companywebsiteurls.h"
#include "catalogue/jsonvalues.h"
#include "catalogue/pluginsmanager.h"
#include "testregistry.h"

#include <QtTest>

// The catalogue against the small fixture catalogue of the tests.
class TestPluginsManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loadsModelAndVersionFiles();
    void versionFallsBackToDefault();
    void versionDefaultsWhenKeysAreMissing();
    void modelListedTwice();
    void unknownModel();
    void referenceFlagFollowsReportEntries();
    void crcExemption_data();
    void crcExemption();
    void jsonReaders();
    void websiteUrls();

private:
    PluginsManager *catalogue() { return PluginsManager::instance(); }
};

void TestPluginsManager::init()
{
    PluginsManager::setDefaultPluginsFolder(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue"));
    PluginsManager::deleteInstance();
}

void TestPluginsManager::cleanup()
{
    PluginsManager::deleteInstance();
    PluginsManager::setDefaultPluginsFolder(QString());
    // crcExemption replaces this pair at its end. Without the reset, its later rows would run
    // against the pair X and Y, and other tests would inherit it.
    PluginsManager::setCrcExemption(QStringLiteral("ZEB-05VN"), QStringLiteral("02.04.01r"));
}

void TestPluginsManager::loadsModelAndVersionFiles()
{
    // A new catalogue reads model 0 with version 0.
    QCOMPARE(catalogue()->currentModel(), 0);
    QCOMPARE(catalogue()->currentVersion(), 0);
    QCOMPARE(catalogue()->productName(), QStringLiteral("ProdA"));
    QCOMPARE(catalogue()->settingEditionModel().value("pages").toArray().size(), 1);
    QCOMPARE(catalogue()->monitorModel().value("panels").toArray().size(), 2);
    QCOMPARE(catalogue()->mainWindowModel().size(), 2);
    QCOMPARE(catalogue()->fileTransmitModel().value("sdCard").toBool(), true);
    QCOMPARE(catalogue()->etherConnectedReadIntervalWaitTime(), 70);
    QVERIFY(catalogue()->isReCalculationConfigurationId());
    // Worth checking with version 0, because a version without this key answers true.
    QVERIFY(!catalogue()->isSettingWriteEtherConnectionEnable());
    QCOMPARE(catalogue()->extendComment(), 1);
    QCOMPARE(catalogue()->templateProjects().size(), 1);
    QCOMPARE(catalogue()->productInformation().size(), 1);
    QCOMPARE(catalogue()->sensorImagePath(), QStringLiteral(":/sensors/unknown"));
    QCOMPARE(catalogue()->versionSettings().value("default_version").toInt(), 3);
    // With an argument the settings of that model are returned, while model 0 stays current.
    QCOMPARE(catalogue()->versionSettings(1).value("default_version").toInt(), 1);
    QCOMPARE(catalogue()->detectedSteps(2, 999), 6);
    QCOMPARE(catalogue()->responseTimeData(0).size(), 1);
}

void TestPluginsManager::versionFallsBackToDefault()
{
    // Model 0 does not list version 7, so its default_version, 3, becomes current. An explicit -1
    // below takes the same way.
    catalogue()->setModelAndVersion(0, 7);
    QCOMPARE(catalogue()->currentVersion(), 3);
    QCOMPARE(catalogue()->extendComment(), 0);
    catalogue()->setModelAndVersion(0, 0);
    QCOMPARE(catalogue()->currentVersion(), 0);
    catalogue()->setModelAndVersion(0, -1);
    QCOMPARE(catalogue()->currentVersion(), 3);

    // Without a default version every description is empty.
    catalogue()->setModelAndVersion(1, 5); // ProdC lists version 1 only, default 1
    QCOMPARE(catalogue()->currentVersion(), 1);
    QVERIFY(catalogue()->monitorModel().isEmpty());
    catalogue()->setModelAndVersion(7, 1);
    // An unlisted model number is kept as given, and only the version becomes -1. Callers can
    // recognise the state by that -1 and by the empty descriptions.
    QCOMPARE(catalogue()->currentModel(), 7);
    QCOMPARE(catalogue()->currentVersion(), -1);
    QVERIFY(catalogue()->reportModel().isEmpty());
    int model = 0, version = 0;
    catalogue()->defaultModelAndVersion(model, version);
    QCOMPARE(model, 0);
    // The default version is reported as -1, not as a resolved number. Passed on to
    // setModelAndVersion with model 0, it would select version 3, as shown above.
    QCOMPARE(version, -1);
}

void TestPluginsManager::versionDefaultsWhenKeysAreMissing()
{
    catalogue()->setModelAndVersion(0, 3);
    // Version 0 answers 70 here, so a value left over from the pair loaded first would be noticed.
    // The same holds for the three answers that follow.
    QCOMPARE(catalogue()->etherConnectedReadIntervalWaitTime(), 0);
    QVERIFY(!catalogue()->isReCalculationConfigurationId());
    QVERIFY(catalogue()->isSettingWriteEtherConnectionEnable());
    QCOMPARE(catalogue()->extendComment(), 0);
    // No table for this version: 18 steps; the response tables keep the previous version's.
    QCOMPARE(catalogue()->detectedSteps(2, 999), 18);
    QCOMPARE(catalogue()->responseTimeData(0).size(), 1);
}

void TestPluginsManager::modelListedTwice()
{
    // These calls take a model number, so model 1 can be queried while model 0 is current.
    QCOMPARE(catalogue()->productName(1), QStringLiteral("ProdC"));
    QCOMPARE(catalogue()->wireConnection(1).value("wiring").toString(), QStringLiteral("B"));
    QVERIFY(catalogue()->wireConnection(5).isEmpty());
}

void TestPluginsManager::unknownModel()
{
    int model = 9;
    // The argument is changed in place, and the result tells whether that happened: 9 is unlisted
    // and becomes 0, while 1 is listed and stays.
    QVERIFY(catalogue()->replaceUnknownModel(model));
    QCOMPARE(model, 0);
    model = 1;
    QVERIFY(!catalogue()->replaceUnknownModel(model));
    QCOMPARE(model, 1);
    QCOMPARE(catalogue()->productName(9), QString());
}

void TestPluginsManager::referenceFlagFollowsReportEntries()
{
    // The last entry naming the area model, in any case and with blanks, decides.
    QVERIFY(catalogue()->isReferenceSettingToArea());
    catalogue()->setModelAndVersion(0, 3); // its flag is not a bool
    // A flag of another JSON type counts as false and is not converted.
    QVERIFY(!catalogue()->isReferenceSettingToArea());
}

void TestPluginsManager::crcExemption_data()
{
    // In these rows connection 2 stands for ethernet and 1 for serial.
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("ethernet, exempt pair") << 2 << "ZEB-05VN" << "02.04.01r" << false;
    QTest::newRow("serial, exempt pair") << 1 << "ZEB-05VN" << "02.04.01r" << true;
    // Each row from here changes one part of the exempt pair, and the exemption no longer applies.
    // The comparison is exact: it respects case, and a longer product name with the same beginning
    // does not match.
    QTest::newRow("ethernet, other firmware") << 2 << "ZEB-05VN" << "02.04.02r" << true;
    QTest::newRow("ethernet, case differs") << 2 << "zeb-05vn" << "02.04.01r" << true;
    QTest::newRow("ethernet, other product") << 2 << "ZEB-05VNQ" << "02.04.01r" << true;
}

void TestPluginsManager::crcExemption()
{
    QFETCH(int, connection);
    QFETCH(QString, product);
    QFETCH(QString, firmware);
    QFETCH(bool, compatible);
    // Before any product, firmware or connection is set, the firmware counts as compatible.
    QVERIFY(catalogue()->isFirmwareCompatible());
    catalogue()->setProductName(product);
    catalogue()->setFirmwareVersion(firmware);
    // The connection type is set after product and firmware, and once more after the exemption
    // changes below. Keep this order: the test does not show that the answer follows a change
    // without that call.
    catalogue()->setConnectionType(connection);
    QCOMPARE(catalogue()->isFirmwareCompatible(), compatible);

    // The exempted pair is a setting.
    PluginsManager::setCrcExemption(QStringLiteral("X"), QStringLiteral("Y"));
    catalogue()->setConnectionType(connection);
    // No row uses the pair X and Y, so even the row refused above is compatible now.
    QVERIFY(catalogue()->isFirmwareCompatible());
}

void TestPluginsManager::jsonReaders()
{
    const QJsonObject object{{"b", true}, {"i", 4.7}, {"s", "t"}, {"o", QJsonObject{{"k", 1}}},
                             {"a", QJsonArray{1}}};
    QCOMPARE(jsonBoolValue(object, "b", false), true);
    // A value of the wrong type gives the caller's default, just as a missing key does.
    QCOMPARE(jsonBoolValue(object, "i", false), false);
    QCOMPARE(jsonIntValue(object, "i", -1), 0); // a number that is not whole reads as 0
    QCOMPARE(jsonIntValue(QJsonObject{{"n", 4}}, "n", -1), 4);
    // A string is no number, so the default -1 is used. The 4.7 above is a number, so its default
    // is passed over and the conversion to int gives 0.
    QCOMPARE(jsonIntValue(object, "s", -1), -1);
    QCOMPARE(jsonStringValue(object, "s", "d"), QStringLiteral("t"));
    QCOMPARE(jsonStringValue(object, "missing", "d"), QStringLiteral("d"));
    QCOMPARE(jsonObjectValue(object, "o", {}).value("k").toInt(), 1);
    // An array does not pass for an object, so the fallback object with its key d is returned.
    QCOMPARE(jsonObjectValue(object, "a", QJsonObject{{"d", 1}}).value("d").toInt(), 1);
    QCOMPARE(jsonArrayValue(object, "a", {}).size(), 1);
    QCOMPARE(jsonIntValue(QJsonObject(), "i", 3), 3);
}

void TestPluginsManager::websiteUrls()
{
    CompanyWebsiteUrls urls;
    // An empty language gives an empty address and does not fall back to English.
    QVERIFY(urls.url(QString()).isEmpty());
    QVERIFY(urls.url("ja").isValid());
    QVERIFY(urls.url("ja") != urls.url("en"));
    // A language without its own address gets the English one.
    QCOMPARE(urls.url("de"), urls.url("en"));
}

VAROLAN_TEST(TestPluginsManager)
#include "tst_pluginsmanager.moc"
