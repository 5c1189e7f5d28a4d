/*
 * Checks how a settings container builds, hands out, replaces and resets its parts. A container
 * owns the parts it creates, as QObject children, but only borrows those passed to its setters,
 * and several tests follow from that split: replacing a part deletes nothing, copies share parts,
 * and a part deleted by its owner reads as null elsewhere. Part and list setters signal a change
 * of pointers, whereas entry setters stay silent. The plugins manager is a process-wide instance,
 * so it is deleted after each test.
 */
#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QtTest>

using SafetyData::SafetySensorSettings;

class TestSafetySensorSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this after each test function and each data row, so a model chosen in one test
    // cannot carry over to the next. Containers local to the test are already gone by then.
    void cleanup() { PluginsManager::deleteInstance(); }
    void newContainerHoldsDefaults();
    void patternCountFollowsModel_data();
    void patternCountFollowsModel();
    void givenModelWinsOverThePairInForce();
    void partSettersComparePointers();
    void listSetters();
    void entrySetters();
    void copiesShareParts();
    void initResetsBorrowedParts();
    void deletedPartsReadAsNull();
};

void TestSafetySensorSettings::newContainerHoldsDefaults()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QCOMPARE(settings.generalSetting()->sensorModel(), QStringLiteral("--"));
    QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), 2);
    QCOMPARE(settings.interlockSettings().size(), 8);
    QCOMPARE(settings.mutingSettings().size(), 8);
    QCOMPARE(settings.edmSettings().size(), 2);
    QCOMPARE(settings.interlockSettingCount(), 8);
    QCOMPARE(settings.edmSettingCount(), 2);
    QCOMPARE(settings.edmSetting(1)->onDelay(), 2);
    // A row of the area sequence for each area of the model: 128 on the wired models.
    for (const auto &rows : { std::make_pair(SensorTypeInformation::VN, 128),
                              { SensorTypeInformation::VNQ, 128 },
                              { SensorTypeInformation::RTV, 176 },
                              { SensorTypeInformation::RTVQ, 176 } })
        QCOMPARE(SafetySensorSettings(nullptr, rows.first).areaSequenceSetting()->destination().size(),
                 rows.second);
    QCOMPARE(settings.ipAddressSetting()->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(settings.udpCommunicationSetting()->portNumber(), 10940);
    QCOMPARE(settings.laserOffModeSetting()->areaNumber(), 0);
    QCOMPARE(settings.encoderInputSetting()->encoderPulse(), (QList<int> { 50, 50, 50, 50 }));
    QVERIFY(settings.referenceMonitorSetting() && settings.auxiliarySetting()
            && settings.nanoSegDisplaySetting() && settings.masterSlaveSetting());

    // Every part is a child, so it goes with the container.
    QSet<QObject *> parts;
    for (QObject *part : settings.children())
        parts.insert(part);
    // Eight interlock, eight muting and two EDM parts plus eleven single ones make 29. The set
    // counts distinct objects, so the parts are not shared between slots.
    QCOMPARE(parts.size(), 8 + 8 + 2 + 11);
    QVERIFY(parts.contains(settings.encoderInputSetting()));
    QVERIFY(parts.contains(settings.interlockSetting(7)));

    // An index outside the list answers null, so callers must check before using the result.
    QVERIFY(!settings.interlockSetting(8));
    QVERIFY(!settings.interlockSetting(-1));
    QVERIFY(!settings.edmSetting(2));
}

void TestSafetySensorSettings::patternCountFollowsModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("patterns");
    QTest::newRow("VN") << int(SensorTypeInformation::VN) << 4;
    QTest::newRow("RTV") << int(SensorTypeInformation::RTV) << 32;
    QTest::newRow("VNQ") << int(SensorTypeInformation::VNQ) << 4;
    QTest::newRow("RTVQ") << int(SensorTypeInformation::RTVQ) << 1;
}

void TestSafetySensorSettings::patternCountFollowsModel()
{
    QFETCH(int, model);
    QFETCH(int, patterns);
    // The model is the only input here; the pattern list and the separate count must both follow
    // it.
    SafetySensorSettings settings(nullptr, model);
    QCOMPARE(settings.encoderInputSetting()->patterns().size(), patterns);
    QCOMPARE(settings.encoderInputSetting()->patternCount(), patterns);
}

void TestSafetySensorSettings::givenModelWinsOverThePairInForce()
{
    PluginsManager *catalogue = PluginsManager::instance();
    // Puts a different model in force first: VN would give 4 patterns, so the 32 and 1 found below
    // can come only from the model or profile passed in.
    catalogue->setModelAndVersion(SensorTypeInformation::VN, -1);
    const SafetySensorSettings byModel(nullptr, SensorTypeInformation::RTV);
    QCOMPARE(byModel.encoderInputSetting()->model(), int(SensorTypeInformation::RTV));
    QCOMPARE(byModel.encoderInputSetting()->patterns().size(), 32);
    const SafetySensorSettings byProfile(nullptr,
                                         catalogue->profile(-1, SensorTypeInformation::RTVQ));
    QCOMPARE(byProfile.encoderInputSetting()->model(), int(SensorTypeInformation::RTVQ));
    QCOMPARE(byProfile.encoderInputSetting()->patterns().size(), 1);
}

void TestSafetySensorSettings::partSettersComparePointers()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Declared after settings, so it is destroyed first and settings briefly holds pointers to
    // deleted parts, the case deletedPartsReadAsNull covers.
    SafetySensorSettings other(nullptr, SensorTypeInformation::VN);
    QSignalSpy sensingSpy(&settings, &SafetySensorSettings::sensingSettingChanged);
    SensingSetting *own = settings.sensingSetting();
    own->setActiveAreas(5);
    // The content has changed but the pointer has not, so no signal is due.
    settings.setSensingSetting(own);
    QCOMPARE(sensingSpy.count(), 0);

    settings.setSensingSetting(other.sensingSetting());
    QCOMPARE(sensingSpy.count(), 1);
    QCOMPARE(sensingSpy.first().first().value<SensingSetting *>(), other.sensingSetting());
    QCOMPARE(settings.sensingSetting(), other.sensingSetting());
    // The replaced part stays alive with its owner.
    QCOMPARE(own->parent(), &settings);
    QCOMPARE(own->activeAreas(), 5);

    settings.setMasterSlaveSetting(nullptr);
    QVERIFY(!settings.masterSlaveSetting());

    // One signal per part setter, each named after its part.
    SignalCounter counter(&settings);
    settings.setGeneralSetting(other.generalSetting());
    settings.setReferenceMonitorSetting(other.referenceMonitorSetting());
    settings.setAuxiliarySetting(other.auxiliarySetting());
    settings.setEncoderInputSetting(other.encoderInputSetting());
    settings.setAreaSequenceSetting(other.areaSequenceSetting());
    settings.setIpAddressSetting(other.ipAddressSetting());
    settings.setNanoSegDisplaySetting(other.nanoSegDisplaySetting());
    settings.setLaserOffModeSetting(other.laserOffModeSetting());
    settings.setUdpCommunicationSetting(other.udpCommunicationSetting());
    settings.setMasterSlaveSetting(other.masterSlaveSetting());
    // Ten setters, ten signals; the sensing part was tested above. The master-slave part counts
    // because it was null before.
    QCOMPARE(counter.count, 10);
    settings.setUdpCommunicationSetting(other.udpCommunicationSetting());
    QCOMPARE(counter.count, 10);
}

void TestSafetySensorSettings::listSetters()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QSignalSpy mutingSpy(&settings, &SafetySensorSettings::mutingSettingsChanged);
    QList<MutingSetting *> mutings = settings.mutingSettings();
    // Builds a separate list with the same pointers, so staying silent requires comparing the
    // entries.
    settings.setMutingSettings(QList<MutingSetting *>(mutings.begin(), mutings.end()));
    QCOMPARE(mutingSpy.count(), 0);

    // The returned list is a copy.
    mutings.removeLast();
    QCOMPARE(settings.mutingSettings().size(), 8);

    MutingSetting a, b, c;
    settings.setMutingSettings({ &a, &b, &c });
    QCOMPARE(mutingSpy.count(), 1);
    QCOMPARE(settings.mutingSetting(2), &c);
    QVERIFY(!settings.mutingSetting(5));
    // The same three parts in another order count as a change.
    settings.setMutingSettings({ &a, &c, &b });
    QCOMPARE(mutingSpy.count(), 2);

    QSignalSpy edmSpy(&settings, &SafetySensorSettings::edmSettingsChanged);
    QSignalSpy interlockSpy(&settings, &SafetySensorSettings::interlockSettingsChanged);
    settings.setEdmSettings({});
    settings.setInterlockSettings({});
    settings.setInterlockSettings({});
    QCOMPARE(edmSpy.count(), 1);
    QCOMPARE(interlockSpy.count(), 1);
    QCOMPARE(settings.edmSettingCount(), 0);
}

void TestSafetySensorSettings::entrySetters()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    SignalCounter counter(&settings);
    EDMSetting edm;
    settings.setEdmSettings({});
    // Setting entry 1 of an empty list fills the gap with null, giving null and the new part. The
    // EDM list is limited to two entries, so indexes 2 and -1 below are ignored.
    settings.setEdmSetting(1, &edm);
    QCOMPARE(settings.edmSettings(), (QList<EDMSetting *> { nullptr, &edm }));
    settings.setEdmSetting(2, &edm);
    settings.setEdmSetting(-1, &edm);
    QCOMPARE(settings.edmSettings(), (QList<EDMSetting *> { nullptr, &edm }));

    // A shorter list keeps its entries when an entry past its end is set.
    MutingSetting a, b, x;
    settings.setMutingSettings({ &a, &b });
    // Two entries grow to five: the old ones stay at 0 and 1, 2 and 3 become null, and x lands at
    // 4. Index 8 lies past the limit for muting entries and changes nothing.
    settings.setMutingSetting(4, &x);
    QCOMPARE(settings.mutingSettings(), (QList<MutingSetting *> { &a, &b, nullptr, nullptr, &x }));
    settings.setMutingSetting(0, &x);
    QCOMPARE(settings.mutingSetting(0), &x);
    settings.setMutingSetting(8, &a);
    QCOMPARE(settings.mutingSettings().size(), 5);

    InterlockSetting interlock;
    InterlockSetting *previous = settings.interlockSetting(3);
    settings.setInterlockSetting(3, &interlock);
    QCOMPARE(settings.interlockSetting(3), &interlock);
    // The replaced entry is not deleted; it remains a child and goes with the container.
    QCOMPARE(previous->parent(), &settings);
    QCOMPARE(counter.count, 2); // the two list setters only
}

void TestSafetySensorSettings::copiesShareParts()
{
    auto *source = new SafetySensorSettings(nullptr, SensorTypeInformation::VN);
    // Copying takes over the pointers and not the ownership, so the copy has no children and the
    // source must outlive any use of the shared parts.
    auto *copy = new SafetySensorSettings(*source);
    QVERIFY(!copy->parent());
    QVERIFY(copy->children().isEmpty());
    QCOMPARE(copy->masterSlaveSetting(), source->masterSlaveSetting());
    QCOMPARE(copy->interlockSettings(), source->interlockSettings());
    source->masterSlaveSetting()->setSlaveCount(3);
    QCOMPARE(copy->masterSlaveSetting()->slaveCount(), 3);

    SignalCounter counter(copy);
    MutingSetting muting;
    GeneralSetting general;
    MutingSetting *sharedMuting = source->mutingSetting(0);
    // The list of pointers is separate in each container. Replacing an entry in the source leaves
    // the copy with the old part, whereas changing a shared part shows in both.
    source->setMutingSetting(0, &muting);
    source->setGeneralSetting(&general);
    QCOMPARE(copy->mutingSetting(0), sharedMuting);
    QVERIFY(copy->generalSetting() != &general);
    QCOMPARE(counter.count, 0);

    // Deleting the copy deletes nothing.
    QPointer<EncoderInputSetting> encoder = source->encoderInputSetting();
    delete copy;
    QVERIFY(encoder);
    QCOMPARE(source->mutingSetting(1)->parent(), source);
    delete source;
    QVERIFY(!encoder);
}

void TestSafetySensorSettings::initResetsBorrowedParts()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    SafetySensorSettings owner(nullptr, SensorTypeInformation::VN);
    owner.sensingSetting()->setMinimumDetectionWidth(4);
    owner.masterSlaveSetting()->setEnabled(true);
    // The owner's sensing part is now the one settings will reset, so its width goes from 4 back
    // to 2. The owner's master-slave part is not in settings and must stay enabled.
    settings.setSensingSetting(owner.sensingSetting());
    settings.masterSlaveSetting()->setEnabled(true);
    settings.interlockSetting(7)->setEnabled(true);
    settings.edmSetting(0)->setOnDelay(0);
    // Moves the changed EDM part from entry 0 to entry 1. The reset must skip the null and still
    // bring the delay from 0 back to 2, so it has to follow the current list. The empty muting
    // list and the null laser-off part must be tolerated too.
    settings.setEdmSettings({ nullptr, settings.edmSetting(0) });
    settings.setMutingSettings({});
    settings.setLaserOffModeSetting(nullptr);

    SignalCounter counter(&settings);
    settings.init();
    // The parts are reset in place and no pointer changes, so the container has nothing to signal.
    QCOMPARE(counter.count, 0);
    QCOMPARE(owner.sensingSetting()->minimumDetectionWidth(), 2);
    QVERIFY(owner.masterSlaveSetting()->enabled());
    QVERIFY(!settings.masterSlaveSetting()->enabled());
    QVERIFY(!settings.interlockSetting(7)->enabled());
    QCOMPARE(settings.edmSetting(1)->onDelay(), 2);
}

void TestSafetySensorSettings::deletedPartsReadAsNull()
{
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    auto *owner = new SafetySensorSettings(nullptr, SensorTypeInformation::VN);
    settings.setEncoderInputSetting(owner->encoderInputSetting());
    settings.setInterlockSettings(owner->interlockSettings());
    settings.setEdmSetting(1, owner->edmSetting(0));
    delete owner;

    QVERIFY(!settings.encoderInputSetting());
    // Deleted entries turn null but keep their places, so the size is no proof of usable parts.
    // Entry 0 of the EDM list was never replaced and stays valid.
    QCOMPARE(settings.interlockSettings().size(), 8);
    QVERIFY(!settings.interlockSetting(0));
    QVERIFY(!settings.edmSetting(1));
    QVERIFY(settings.edmSetting(0));
    // Must pass over the nulls left in the single part, the interlock list and EDM entry 1.
    settings.init();
}

VAROLAN_TEST(TestSafetySensorSettings)
#include "tst_safetysensorsettings.moc"
