/*
 * Checks that a FirmwareProfile is a value bound to one model and version pair, whatever pair the
 * PluginsManager has current. The tests take profiles from the manager, switch the pair with
 * setModelAndVersion and compare a kept profile's answers with the manager's own. They rely on a
 * newly built manager starting at model 0, version 0, so init and cleanup drop the singleton
 * around each test.
 */
#include "areas/abstractregionfactory.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/abstracterrordetail.h"
#include "catalogue/pluginsmanager.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

// Profiles of the fixture catalogue: one per pair, kept unchanged by whoever holds one.
class TestFirmwareProfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void onePerPairWithTheCatalogueFallback();
    void keptProfileAnswersForItsPair();
    void currentPairChangeIsAnnounced();
    void emptyProfileAnswersDefaults();
    void settingsFollowTheirProfile();

private:
    PluginsManager *catalogue() const { return PluginsManager::instance(); }
};

void TestFirmwareProfile::init()
{
    PluginsManager::setDefaultPluginsFolder(
        QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue"));
    // The next catalogue() call builds a new instance, which picks up the folder set above. An
    // instance left from another test would still hold that test's pair and folder.
    PluginsManager::deleteInstance();
}

void TestFirmwareProfile::cleanup()
{
    // The instance goes before the folder is reset, so tests in other classes find neither the
    // fixture catalogue nor its pair.
    PluginsManager::deleteInstance();
    PluginsManager::setDefaultPluginsFolder(QString());
}

void TestFirmwareProfile::onePerPairWithTheCatalogueFallback()
{
    const FirmwareProfile a0 = catalogue()->profile(0, 0);
    QCOMPARE(a0, catalogue()->currentProfile());
    QCOMPARE(a0.model(), 0);
    QCOMPARE(a0.version(), 0);
    QCOMPARE(a0.productName(), QStringLiteral("ProdA"));
    // Unlisted versions and -1 take the model's default version: the same profile.
    const FirmwareProfile a3 = catalogue()->profile(3, 0);
    QCOMPARE(catalogue()->profile(7, 0), a3);
    QCOMPARE(catalogue()->profile(-1, 0), a3);
    QCOMPARE(a3.version(), 3);
    QVERIFY(a3 != a0);
    // Each pair has its own rules and error catalogue.
    QCOMPARE(a0.unSupportChecker()->metaObject()->className(), "UnSupport_VN_100");
    QCOMPARE(a3.unSupportChecker()->metaObject()->className(), "UnSupport_VN_21X");
    const FirmwareProfile c1 = catalogue()->profile(1, 1);
    QCOMPARE(c1.unSupportChecker()->metaObject()->className(), "UnSupport_RTV_10X");
    // The caller owns what both create calls return. The scoped pointers also delete the objects
    // when a failing QCOMPARE leaves the test early.
    QScopedPointer<AbstractErrorDetail> errors(c1.createErrorDetail(nullptr));
    QCOMPARE(errors->model(), 1);
    QCOMPARE(c1.errorDetails(), errors->errorDetails());
    QScopedPointer<AbstractRegionFactory> factory(c1.createRegionFactory());
    QVERIFY(factory);
    QCOMPARE(factory->profile(), c1);
    // Asking for profiles does not change the current pair.
    QCOMPARE(catalogue()->currentModel(), 0);
    QCOMPARE(catalogue()->currentVersion(), 0);
}

void TestFirmwareProfile::keptProfileAnswersForItsPair()
{
    const FirmwareProfile kept = catalogue()->currentProfile();
    catalogue()->setModelAndVersion(0, 3);
    // Version 3 answers 0 and 18 where version 0 answers 1 and 6. A kept profile that looked up
    // the current pair would therefore fail the checks below.
    QCOMPARE(catalogue()->extendComment(), 0);
    QCOMPARE(catalogue()->detectedSteps(2, 999), 18);
    // The profile taken before the switch still gives the answers of version 0.
    QCOMPARE(kept.extendComment(), 1);
    QCOMPARE(kept.detectedSteps(2, 999), 6);
    QCOMPARE(kept.etherConnectedReadIntervalWaitTime(), 70);
    QVERIFY(kept.isReferenceSettingToArea());
    QVERIFY(!kept.isSettingWriteEtherConnectionEnable());
    QCOMPARE(kept.responseTimeData(0).size(), 1);
    QCOMPARE(kept.templateProjects().size(), 1);
    // The catalogue's answers are its current profile's.
    const FirmwareProfile now = catalogue()->currentProfile();
    QCOMPARE(now.monitorModel(), catalogue()->monitorModel());
    QCOMPARE(now.reportModel(), catalogue()->reportModel());
    QCOMPARE(now.versionSettings(), catalogue()->versionSettings());
}

void TestFirmwareProfile::currentPairChangeIsAnnounced()
{
    // The spy is bound to this one instance, so the singleton must not be deleted while the test
    // runs. The call creates it with pair (0, 0), which makes the first switch below a switch to
    // the same pair.
    QSignalSpy changed(catalogue(), &PluginsManager::currentProfileChanged);
    catalogue()->setModelAndVersion(0, 0);
    QCOMPARE(changed.count(), 0);
    catalogue()->setModelAndVersion(0, 7); // falls back to 3
    QCOMPARE(changed.count(), 1);
    // The signal carries the new profile as its first argument, already resolved: version 7 was
    // asked for, 3 is announced.
    QCOMPARE(changed.last().first().value<FirmwareProfile>().version(), 3);
    catalogue()->setModelAndVersion(0, 9); // falls back to 3 again: no change
    QCOMPARE(changed.count(), 1);
    catalogue()->setModelAndVersion(1, 1);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(catalogue()->currentProfile().model(), 1);
}

void TestFirmwareProfile::emptyProfileAnswersDefaults()
{
    const FirmwareProfile none;
    QVERIFY(none.isNull());
    QVERIFY(!catalogue()->currentProfile().isNull());
    QCOMPARE(none.model(), -1);
    // The same 18 that a listed version without a steps table gives.
    QCOMPARE(none.detectedSteps(2, 999), 18);
    QVERIFY(none.responseTimeData(0).isEmpty());
    QCOMPARE(none.extendComment(), 0);
    // This default is true, unlike the other flags' usual false; version 3, which has no such key,
    // answers the same.
    QVERIFY(none.isSettingWriteEtherConnectionEnable());
    QCOMPARE(none.sensorImagePath(), QStringLiteral(":/sensors/unknown"));
    // A null profile has no region factory, so callers must check the pointer. The rule checker
    // below does exist even here, with each of its rules lifted.
    QVERIFY(!none.createRegionFactory());
    AbstractCheckUnSupportSettings *rules = none.unSupportChecker();
    QVERIFY(rules);
    for (AbstractCheckUnSupportSettings::Variant variant : rules->rules())
        QCOMPARE(variant, AbstractCheckUnSupportSettings::Lifted);
}

void TestFirmwareProfile::settingsFollowTheirProfile()
{
    // Model 1 is current; a configuration made for model 0 keeps model 0's pattern count.
    catalogue()->setModelAndVersion(1, 1);
    // Given a sensor type, the settings follow the current pair, here (1, 1) with 32 patterns.
    // Given a profile, they follow that one, here (0, 0) with 4.
    SafetyData::SafetySensorSettings current(nullptr, SensorTypeInformation::RTV);
    SafetyData::SafetySensorSettings other(nullptr, catalogue()->profile(0, 0));
    QCOMPARE(current.encoderInputSetting()->patternCount(), 32);
    QCOMPARE(other.encoderInputSetting()->patternCount(), 4);
    // Resetting must take the count from the settings' own profile again; reading the current pair
    // here would turn the 4 into 32.
    other.encoderInputSetting()->init();
    QCOMPARE(other.encoderInputSetting()->patternCount(), 4);
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1, 3),
             QStringLiteral("Same as off-response time of Protection Zone1"));
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1, 2), QStringLiteral("Off response time"));
}

VAROLAN_TEST(TestFirmwareProfile)
#include "tst_firmwareprofile.moc"
