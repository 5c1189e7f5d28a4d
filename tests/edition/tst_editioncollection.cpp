/*
 * Puts sensor configurations and their areas into the configuration page's widgets, collects them
 * again and compares the result with what went in. Helpers fill settings with chosen values, draw
 * areas, and flatten both into texts or field maps, so that a failure names what differs. A page
 * follows the model and version held in the PluginsManager singleton, so the pair must be in force
 * before the page takes its profile. Two tests also read from a simulated sensor, with the login
 * answered in code, to cover the load order and the handling of values out of range.
 */
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "settings/sensortypeinformation.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/functionpagefields.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/generalsettingwidget.h"
#include "functionpages/interlocksettingwidget.h"
#include "protocol/sensorreadmachine.h"
#include "settingfields/settingvalueequal.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// The configuration page of one pair of the shipped catalogue, with an unconnected sensor
// object for the area page's geometry.
struct CollectionPage
{
    // The pair goes into the singleton first, because the profile is then read back from it; the
    // page gets sensor, profile and version before the editing model is chosen. Both members
    // already exist when this body runs, so the page itself is constructed under whatever pair was
    // in force before.
    CollectionPage(SensorTypeInformation::SensorModel model, int version)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
        page.setSensor(&sensor);
        page.setProfile(profile);
        page.setVersionType(version, model);
        page.updateSensorSettingsModel(profile.settingEditionModel());
    }
    // Declared before the page, so it is destroyed after it: the page has been given a pointer to
    // this sensor and must not outlive it.
    SafetySensor sensor;
    SensorEditionWidget page;
};

// The words used for flags in the group lines, so that a failure reads "on" or "off" at the
// differing field.
QString yesNo(bool value)
{
    return value ? QStringLiteral("on") : QStringLiteral("off");
}

// Keeps the list's order and length visible: true, false becomes "on,off", and an empty list
// becomes an empty text, so two lists of different length do not compare equal.
QString joined(const QList<bool> &values)
{
    QStringList texts;
    for (bool value : values)
        texts << yesNo(value);
    return texts.join(QLatin1Char(','));
}

// The groups the editing widgets own, each as one line of its fields, so that a comparison
// names the group and the field that differ.
QMap<QString, QString> editedGroups(const SafetySensorSettings &s, bool pagesForm)
{
    // The keys are the group names that compareGroups looks up and prints. The same pagesForm must
    // be used for the expected and the collected side, since it decides which groups and fields
    // exist.
    QMap<QString, QString> groups;
    // The four texts go in through one arg call, which substitutes them together; a percent marker
    // typed into a product ID or user name is therefore not taken for a placeholder.
    const GeneralSetting *general = s.generalSetting();
    groups[QStringLiteral("general")]
        = QStringLiteral("%1|%2|%3|%4")
              .arg(general->date(), general->productID(), general->userName(),
                   QString::number(general->slaveAddress()));
    const IPAddressSetting *ip = s.ipAddressSetting();
    groups[QStringLiteral("ip")] = QStringLiteral("%1|%2|%3|%4")
                                       .arg(ip->ipAddress(), ip->subnetMask(), ip->defaultGateway(),
                                            QString::number(ip->tcpReTransmissionTime()));
    // The chained calls fill the lowest remaining marker in turn, so the order of the arguments
    // must follow the numbers in the text. The last call supplies the two joined lists for markers
    // 8 and 9.
    const SensingSetting *sensing = s.sensingSetting();
    groups[QStringLiteral("sensing")] = QStringLiteral("width %1 areas %2 delay %3 aux %4/%5 "
                                                       "contamination %6 mode %7 hw %8 / %9")
                                            .arg(sensing->minimumDetectionWidth())
                                            .arg(sensing->activeAreas())
                                            .arg(sensing->areaInputDelay())
                                            .arg(sensing->auxOutput1())
                                            .arg(sensing->auxOutput2())
                                            .arg(sensing->contamiWarning())
                                            .arg(int(sensing->inputModeType()))
                                            .arg(joined(sensing->interlockHardwareInputUsed()),
                                                 joined(sensing->mutingHardwareInputUsed()));
    // The area number is the stored one, which laserOffAreaNumber shows to be one less than the
    // row on the area page.
    groups[QStringLiteral("laser off")] = QStringLiteral("%1 %2")
                                              .arg(yesNo(s.laserOffModeSetting()->enabled()))
                                              .arg(s.laserOffModeSetting()->areaNumber());
    const AuxiliarySetting *aux = s.auxiliarySetting();
    groups[QStringLiteral("auxiliary")]
        = QStringLiteral("dual %1").arg(yesNo(aux->dualProtectionEnabled()));
    // The pages derive the auxiliary outputs' use from their boxes.
    if (pagesForm)
        groups[QStringLiteral("auxiliary")]
            += QStringLiteral(" warnings %1/%2 muting %3")
                   .arg(yesNo(aux->warning1Enabled()), yesNo(aux->warning2Enabled()),
                        yesNo(aux->mutingEnabled()));
    groups[QStringLiteral("segment display")] = yesNo(s.nanoSegDisplaySetting()->enabled());
    // Gives the keys "interlock 0" to "interlock 4" and the same for muting. The index is part of
    // the key, so an entry that comes back on another output shows up as two differing groups.
    for (int i = 0; i < 5; ++i) {
        const InterlockSetting *interlock = s.interlockSetting(i);
        groups[QStringLiteral("interlock %1").arg(i)]
            = QStringLiteral("%1 mode %2 delay %3 error %4 restart %5")
                  .arg(yesNo(interlock->enabled()))
                  .arg(int(interlock->startRestartMode()))
                  .arg(interlock->delay())
                  .arg(yesNo(interlock->communicationError()))
                  .arg(interlock->commErrRestartMode());
        const MutingSetting *muting = s.mutingSetting(i);
        groups[QStringLiteral("muting %1").arg(i)]
            = QStringLiteral("%1 sequence %2 difference %3 periods %4/%5")
                  .arg(yesNo(muting->enabled()))
                  .arg(muting->inputSequence())
                  .arg(muting->inputTimeDifference())
                  .arg(muting->maximumMutingPeriod())
                  .arg(muting->maximumOverridePeriod());
    }
    const ReferenceMonitorSetting *reference = s.referenceMonitorSetting();
    groups[QStringLiteral("reference")] = QStringLiteral("%1 tolerance %2 response %3")
                                              .arg(yesNo(reference->enabled()))
                                              .arg(reference->tolerance())
                                              .arg(int(reference->responseTime()));
    // An enabled sequence adds the number of its destinations to the flag: three destinations give
    // "on3", a disabled sequence gives just "off". The destinations themselves are not part of the
    // text.
    const AreaSequenceSetting *sequence = s.areaSequenceSetting();
    groups[QStringLiteral("area sequence")] = yesNo(sequence->isEnabled());
    if (sequence->isEnabled())
        groups[QStringLiteral("area sequence")] += QString::number(sequence->destination().size());
    // The two tolerances are numbers and are filled in one by one; the three flags then go
    // together into markers 4 to 6.
    const EncoderInputSetting *encoder = s.encoderInputSetting();
    groups[QStringLiteral("encoder")]
        = QStringLiteral("%1 tolerance %2/%3 hw %4 E %5 34 %6")
              .arg(yesNo(encoder->enabled()))
              .arg(encoder->errorTolerance())
              .arg(encoder->errorTolerance34())
              .arg(yesNo(encoder->hardwareInputUsed()), yesNo(encoder->inputEEnabled()),
                   yesNo(encoder->encoder34Use()));
    // EDM and master/slave are compared for the pages' form alone. In the window form the keys are
    // absent from the expected map, so compareGroups does not look at them.
    if (pagesForm) {
        for (int i = 0; i < 2; ++i) {
            const EDMSetting *edm = s.edmSetting(i);
            groups[QStringLiteral("edm %1").arg(i)] = QStringLiteral("%1 on %2 off %3")
                                                          .arg(yesNo(edm->enabled()))
                                                          .arg(edm->onDelay())
                                                          .arg(edm->offDelay());
        }
        const MasterSlaveSetting *ms = s.masterSlaveSetting();
        groups[QStringLiteral("master/slave")]
            = QStringLiteral("%1 device %2 slaves %3 outputs %4 ossd %5 compatible %6")
                  .arg(yesNo(ms->enabled()))
                  .arg(ms->currentDevice())
                  .arg(ms->slaveCount())
                  .arg(yesNo(ms->slaveOutputsUsed()), yesNo(ms->sendSlaveOssd()),
                       yesNo(ms->vnCompatibleModeEnabled()));
    }
    return groups;
}

void compareGroups(const SafetySensorSettings &actual, const QMap<QString, QString> &want,
                   bool pagesForm)
{
    // The loop follows the expected groups, so a group found just in the collected settings is not
    // reported, while an expected one that is missing reads as an empty text and fails. On a
    // failure QVERIFY2 returns from this helper, not from the test that called it; that test goes
    // on with the failure recorded.
    const auto got = editedGroups(actual, pagesForm);
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: collected \"%2\", expected \"%3\"")
                                .arg(it.key(), got.value(it.key()), it.value())));
}

// The general page's fields, away from their defaults.
void fillGeneralPage(SafetySensorSettings &s)
{
    // Slave address and TCP retransmission time are not set here, so they take part in the
    // comparisons with the value the settings were constructed with.
    GeneralSetting *general = s.generalSetting();
    general->setDate(QStringLiteral("2026/11/02"));
    general->setProductID(QStringLiteral("P-42"));
    general->setUserName(QStringLiteral("Fixture"));
    IPAddressSetting *ip = s.ipAddressSetting();
    ip->setIpAddress(QStringLiteral("10.1.2.30"));
    ip->setSubnetMask(QStringLiteral("255.255.0.0"));
    ip->setDefaultGateway(QStringLiteral("10.1.0.1"));
}

// A configuration away from the defaults in every group the pages show: an interlock on the
// first output with EDM, or muting with the reference monitor.
void fillFixture(SafetySensorSettings &s, bool muting, bool windowForm)
{
    // The function setting window reads encoder speeds from the hardware inputs.
    s.encoderInputSetting()->setHardwareInputUsed(windowForm);
    fillGeneralPage(s);
    // The two active areas match the two that loadedConfigurationCollectsUnchanged draws with
    // fixtureAreas; change both together.
    SensingSetting *sensing = s.sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    sensing->setActiveAreas(2);
    sensing->setAreaInputDelay(1);
    s.nanoSegDisplaySetting()->setEnabled(true);
    s.auxiliarySetting()->setWarning1Enabled(true);
    s.auxiliarySetting()->setWarning2Enabled(true);
    // Interlock and muting exclude each other in the function setting window, so a fixture holds
    // one of them and never both.
    if (muting) {
        s.auxiliarySetting()->setMutingEnabled(true);
        // Only the first entry is filled. The other four keep their defaults and are compared too,
        // which catches values that spill over to another output.
        MutingSetting *entry = s.mutingSetting(0);
        entry->setEnabled(true);
        entry->setInputSequence(1);
        entry->setInputTimeDifference(1);
        // The two periods differ on purpose of the comparison: swapped, the group would read
        // "periods 1/2" instead of "periods 2/1".
        entry->setMaximumMutingPeriod(2);
        entry->setMaximumOverridePeriod(1);
        s.referenceMonitorSetting()->setEnabled(true);
        // The window form hands a changed tolerance on to the drawn zones only in part; the
        // pages' form carries it in the configuration.
        if (!windowForm)
            s.referenceMonitorSetting()->setTolerance(200);
    } else {
        // Interlock and EDM both sit on index 0, the first output. In the window form the EDM
        // values set here are not compared, because editedGroups leaves that group out.
        InterlockSetting *entry = s.interlockSetting(0);
        entry->setEnabled(true);
        entry->setStartRestartMode(InterlockSetting::StartManualRestartManual);
        entry->setDelay(1);
        s.edmSetting(0)->setEnabled(true);
        s.edmSetting(0)->setOnDelay(1);
        s.edmSetting(0)->setOffDelay(1);
    }
}

// Areas drawn on a page: area n has n protection zones and one warning zone.
QVector<QSharedPointer<AreaObject>> fixtureAreas(SensorEditionWidget &source, int count)
{
    // The areas must be active before they can be filled: the list read in the next line is the
    // one this count produces.
    source.areaPage()->setActiveArea(count, false);
    const QVector<QSharedPointer<AreaObject>> areas = source.allAreas();
    // Row 0 is the reference area, so drawing starts at row 1. With a count of 2, row 1 gets one
    // protection zone and row 2 gets two, and the comments "area 1" and "area 2" tell the rows
    // apart if their order changes.
    for (int row = 1; row < areas.size(); ++row) {
        areas.at(row)->setRegionsCount(RegionType::ProtectionRegionType, row);
        areas.at(row)->setRegionsCount(RegionType::WarningRegionType, 1);
        areas.at(row)->setComment(QStringLiteral("area %1").arg(row));
    }
    // The list holds shared pointers, so the caller gets the area objects changed above and not
    // copies of them.
    return areas;
}

// A configuration and its areas loaded in the order a read brings them for the model.
void loadInReadOrder(SensorEditionWidget &page, int model, SafetySensorSettings *settings,
                     const QVector<QSharedPointer<AreaObject>> &areas)
{
    // Same order as the one readConfigurationLoadsInModelOrder expects from the page's own
    // loading: areas before settings for RTV and RTVQ, settings before areas for the other models.
    if (model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ) {
        page.setAllAreas(areas);
        page.loadSettings(settings);
    } else {
        page.loadSettings(settings);
        page.setAllAreas(areas);
    }
}

QStringList contents(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // A null area adds an empty text instead of being skipped, so that an index in the result is
    // still the row of the area.
    QStringList texts;
    for (const auto &area : areas)
        texts << (area ? area->content() : QString());
    return texts;
}

// The first field in which two lists of area texts differ, for a readable failure.
QString firstAreaDifference(const QStringList &actual, const QStringList &expected)
{
    // Checked first, because the loop below uses the row of one list to index the other and at()
    // requires a valid index.
    if (actual.size() != expected.size())
        return QStringLiteral("%1 areas, expected %2").arg(actual.size()).arg(expected.size());
    // Area texts are cut at the bar, the line break and the colon. For "a|b" against "a|c" the
    // message names field 1, counted from 0, with "b" and "c".
    const QRegularExpression separators(QStringLiteral("[|\n:]"));
    for (int row = 0; row < actual.size(); ++row) {
        const QStringList a = actual.at(row).split(separators);
        const QStringList e = expected.at(row).split(separators);
        // Runs to the longer of the two lists; value() gives an empty text past the end of the
        // shorter one, so a surplus field with content is reported as differing from nothing.
        for (int k = 0; k < qMax(a.size(), e.size()); ++k) {
            if (a.value(k) != e.value(k))
                return QStringLiteral("area %1 field %2: \"%3\", expected \"%4\"")
                    .arg(row)
                    .arg(k)
                    .arg(a.value(k), e.value(k));
        }
    }
    // An empty text means that no difference was found; the callers test for exactly that.
    return QString();
}

// Every stored property of every part, named "part.property", for a field-by-field comparison.
QMap<QString, QVariant> storedFields(const SafetySensorSettings &s)
{
    // The pointers are borrowed from the settings and are used only within this function. The text
    // of each entry becomes the first half of the field name, for example "general" in
    // "general.userName" if the property has that name.
    QVector<QPair<QString, const QObject *>> parts = {
        { "general", s.generalSetting() },
        { "sensing", s.sensingSetting() },
        { "reference", s.referenceMonitorSetting() },
        { "auxiliary", s.auxiliarySetting() },
        { "encoder", s.encoderInputSetting() },
        { "area sequence", s.areaSequenceSetting() },
        { "ip", s.ipAddressSetting() },
        { "segment display", s.nanoSegDisplaySetting() },
        { "laser off", s.laserOffModeSetting() },
        { "master/slave", s.masterSlaveSetting() },
    };
    // Interlock, muting and EDM exist once per output, so the index goes into the part name and
    // keeps their fields from overwriting one another in the map.
    for (int i = 0; i < SafetySensorSettings::ProtectionCount; ++i) {
        parts.append({ QStringLiteral("interlock %1").arg(i), s.interlockSetting(i) });
        parts.append({ QStringLiteral("muting %1").arg(i), s.mutingSetting(i) });
    }
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i)
        parts.append({ QStringLiteral("edm %1").arg(i), s.edmSetting(i) });
    QMap<QString, QVariant> fields;
    for (const auto &part : parts) {
        const QMetaObject *meta = part.second->metaObject();
        // Starting after QObject's own properties leaves out objectName, which is no setting.
        // Properties declared by the setting classes are then picked up without being listed here.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Read-only properties and those declared as not stored are left out, so derived
            // values do not count as fields that a page has to gather.
            if (property.isWritable() && property.isStored())
                fields.insert(part.first + QLatin1Char('.') + property.name(),
                              property.read(part.second));
        }
    }
    // These values are read through their getters and entered under names made up here. The two
    // terminals share one text, such as "1/2", so a swap between them shows as a difference.
    const EncoderInputSetting *encoder = s.encoderInputSetting();
    fields.insert(QStringLiteral("encoder.inputs 3 and 4"), encoder->encoder34Use());
    fields.insert(QStringLiteral("encoder.right side"), encoder->rightSide());
    fields.insert(
        QStringLiteral("encoder.terminals"),
        QStringLiteral("%1/%2").arg(encoder->encoder3Tarminal()).arg(encoder->encoder4Tarminal()));
    fields.insert(QStringLiteral("encoder.base line"), encoder->baseLine());
    return fields;
}

// The combinations of functions the function page accepts together.
enum FixtureFunctions { InterlockFunctions, MutingFunctions, EncoderFunctions };

// A configuration with the fields the pages show away from their defaults, for one
// combination of functions.
void fillEveryPageField(SafetySensorSettings &s, FixtureFunctions functions, bool inputE)
{
    // Each branch below fills one combination only, since the function page would not take them
    // all together. The lines before the branches apply to every combination.
    fillGeneralPage(s);
    SensingSetting *sensing = s.sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    sensing->setActiveAreas(3);
    sensing->setContamiWarningValue(1);
    s.nanoSegDisplaySetting()->setEnabled(true);
    s.laserOffModeSetting()->setEnabled(true);
    if (functions == MutingFunctions) {
        // The area input delay is set for this combination alone; with the other two it stays at
        // its default, and everyShownFieldIsCollected then passes over it.
        sensing->setAreaInputDelay(1);
        s.auxiliarySetting()->setMutingEnabled(true);
        // Fills just the first muting entry, index 0.
        for (int i = 0; i < 1; ++i) {
            MutingSetting *entry = s.mutingSetting(i);
            entry->setEnabled(true);
            entry->setInputSequence(1);
            entry->setInputTimeDifference(1);
            entry->setMaximumMutingPeriod(2);
            entry->setMaximumOverridePeriod(1);
        }
        ReferenceMonitorSetting *reference = s.referenceMonitorSetting();
        reference->setEnabled(true);
        reference->setTolerance(200);
    } else if (functions == EncoderFunctions) {
        EncoderInputSetting *encoder = s.encoderInputSetting();
        encoder->setEnabled(true);
        encoder->setErrorTolerance(3);
        // The caller passes true for the VN only. For the VNQ the flag is written as false.
        encoder->setInputEEnabled(inputE);
    } else {
        // Dual protection goes with entries on two outputs: the loop below gives interlock and EDM
        // to indexes 0 and 1, with both auxiliary warnings switched off.
        s.auxiliarySetting()->setDualProtectionEnabled(true);
        s.auxiliarySetting()->setWarning1Enabled(false);
        s.auxiliarySetting()->setWarning2Enabled(false);
        for (int i = 0; i < 2; ++i) {
            InterlockSetting *entry = s.interlockSetting(i);
            entry->setEnabled(true);
            entry->setStartRestartMode(InterlockSetting::StartManualRestartManual);
            entry->setDelay(1);
            s.edmSetting(i)->setEnabled(true);
            s.edmSetting(i)->setOnDelay(1);
            s.edmSetting(i)->setOffDelay(1);
        }
        MasterSlaveSetting *masterSlave = s.masterSlaveSetting();
        masterSlave->setEnabled(true);
        // Device 1 of a group with two slaves, so neither number equals the other and a mix-up of
        // the two fields would show.
        masterSlave->setSlaveCount(2);
        masterSlave->setCurrentDevice(1);
        masterSlave->setSlaveOutputsUsed(true);
    }
}

// Records the order in which the page's loading operations are called.
class OrderRecordingPage : public SensorEditionWidget
{
public:
    // The call is noted before the base class does the work, so a setAllAreas made from within a
    // load would be listed after "settings". The base call must stay, because the page has to
    // finish its loading for the read to end.
    void loadSettings(SafetySensorSettings *settings) override
    {
        order << QStringLiteral("settings");
        SensorEditionWidget::loadSettings(settings);
    }
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) override
    {
        order << QStringLiteral("areas");
        SensorEditionWidget::setAllAreas(areas);
    }
    // Grows with each call and is never cleared, so the comparison in the test also fails if an
    // operation runs twice.
    QStringList order;
};
} // namespace

// Collection and loading of the configuration page: a configuration and its areas put into the
// editing widgets come back unchanged when collected, in both editing forms.
class TestEditionCollection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The catalogue's choice lists are filled in the language in use.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Runs after every test function and data row, as init runs before each, so the English locale
    // does not reach code outside these tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // Runs once after the last test. Each CollectionPage leaves its pair in force in the
    // singleton, and without this call the last one would stay for whatever runs later in the same
    // process.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void loadedConfigurationCollectsUnchanged_data();
    void loadedConfigurationCollectsUnchanged();
    void laserOffAreaNumber_data();
    void laserOffAreaNumber();
    void edmAndMasterSlaveCollectedExceptForRtv_data();
    void edmAndMasterSlaveCollectedExceptForRtv();
    void rtvProtectionCountFollowsEnabledEntries_data();
    void rtvProtectionCountFollowsEnabledEntries();
    void windowKeepsTheEntriesOfEveryOutput_data();
    void windowKeepsTheEntriesOfEveryOutput();
    void areaStepHandsOnTheFunctionLimits_data();
    void areaStepHandsOnTheFunctionLimits();
    void emptyAreaListChangesNothing();
    void readConfigurationLoadsInModelOrder_data();
    void readConfigurationLoadsInModelOrder();
    void everyShownFieldIsCollected_data();
    void everyShownFieldIsCollected();
    void reloadHandsTheToleranceToTheAreas();
    void loadHandsTheCouplingToTheAreas();
    void readValuesComeIntoRangeWithAWarning();
    void defaultsFollowThePairInForce();
};

// Two rows for each editing form, one with interlock and one with muting, over four models. The
// pagesForm column has to agree with the form the pair's profile selects, because it also decides
// which groups are compared.
void TestEditionCollection::loadedConfigurationCollectsUnchanged_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("pagesForm");
    using S = SensorTypeInformation;
    QTest::newRow("VN pages, interlock and EDM") << int(S::VN) << 7 << false << true;
    QTest::newRow("VNQ pages, muting and reference") << int(S::VNQ) << 5 << true << true;
    QTest::newRow("RTVQ window, interlock") << int(S::RTVQ) << 1 << false << false;
    QTest::newRow("RTV window, muting and reference") << int(S::RTV) << 1 << true << false;
}

// Two pages take part: the source brings fixture and areas into the state a file or sensor would
// hold, and the target loads that state and is collected. Comparing against the source's areas
// lets loading write limits or functions into them without being taken for a change.
void TestEditionCollection::loadedConfigurationCollectsUnchanged()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, muting);
    QFETCH(bool, pagesForm);
    // Allocated by hand rather than on the stack, because the test destroys it halfway to show
    // that the page does not depend on it.
    auto *fixture = new SafetySensorSettings(nullptr, FirmwareProfile::of(version, model));
    fillFixture(*fixture, muting, !pagesForm);
    // Taken before the fixture meets a page, so a load that altered the configuration it was given
    // would show up as well.
    const QMap<QString, QString> expected = editedGroups(*fixture, pagesForm);
    // Areas drawn on a page and loaded there with the fixture, as a file or a sensor holds
    // them.
    CollectionPage source(SensorTypeInformation::SensorModel(model), version);
    loadInReadOrder(source.page, model, fixture, fixtureAreas(source.page, 2));
    // Kept as text and taken after the source has loaded the fixture. The areas are shared objects
    // that the target is about to receive, so later changes to them would otherwise alter the
    // expectation too.
    const QStringList areaTexts = contents(source.page.allAreas());

    CollectionPage target(SensorTypeInformation::SensorModel(model), version);
    loadInReadOrder(target.page, model, fixture, source.page.allAreas());
    const std::unique_ptr<SafetySensorSettings> collected = target.page.collectSettings();
    // Collecting has to return a new object; handing back the loaded one would make the comparison
    // below pass without any widget having been read.
    QVERIFY(collected.get() != fixture);
    compareGroups(*collected, expected, pagesForm);
    QString difference = firstAreaDifference(contents(target.page.allAreas()), areaTexts);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The application version is not part of the general group in editedGroups, so it is checked
    // separately here.
    QCOMPARE(collected->generalSetting()->appVersion(), QStringLiteral("Ver_4.2.0:Rev_3787"));

    // The page keeps no hold on the configuration it loaded: with the fixture gone, a second
    // collection (starting from the page's own copy of it) gathers the same.
    delete fixture;
    // The collected settings are a temporary that lives until the end of this statement, which is
    // long enough for the comparison.
    compareGroups(*target.page.collectSettings(), expected, pagesForm);
    difference = firstAreaDifference(contents(target.page.allAreas()), areaTexts);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The area page counts rows from 1 and the configuration from 0: row 1 is stored as 0, row 3 as 2.
// With laser-off mode unused the stored number is 0 as well, so only the enabled flag tells that
// case from the first area.
void TestEditionCollection::laserOffAreaNumber_data()
{
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("stored");
    QTest::newRow("first area") << true << 1 << 0;
    QTest::newRow("third area") << true << 3 << 2;
    QTest::newRow("not used") << false << 3 << 0;
}

void TestEditionCollection::laserOffAreaNumber()
{
    QFETCH(bool, laserOff);
    QFETCH(int, row);
    QFETCH(int, stored);
    CollectionPage target(SensorTypeInformation::VN, 7);
    // Four active areas, so that row 3 of the data exists before it is marked.
    target.page.areaPage()->setActiveArea(4, false);
    target.page.functionSelector()->setLaserOffMode(laserOff);
    if (laserOff)
        target.page.areaPage()->setLaserOffArea(true, row);
    const std::unique_ptr<SafetySensorSettings> collected = target.page.collectSettings();
    QCOMPARE(collected->laserOffModeSetting()->enabled(), laserOff);
    QCOMPARE(collected->laserOffModeSetting()->areaNumber(), stored);
}

void TestEditionCollection::edmAndMasterSlaveCollectedExceptForRtv_data()
{
    // The same steps run for both models; the last column says whether the values set on the pages
    // are expected in the collected configuration.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("collected");
    QTest::newRow("VN") << int(SensorTypeInformation::VN) << 7 << true;
    QTest::newRow("RTV") << int(SensorTypeInformation::RTV) << 1 << false;
}

// The RTV has neither EDM nor master/slave: whatever the pages hold, its configuration keeps
// both groups at their defaults.
void TestEditionCollection::edmAndMasterSlaveCollectedExceptForRtv()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, collected);
    CollectionPage target(SensorTypeInformation::SensorModel(model), version);
    // Replaces the editing model that CollectionPage took from the profile, so that the RTV row
    // has the same pages to fill in as the VN row.
    target.page.updateSensorSettingsModel({}); // the general and function pages
    FunctionSelector *selector = target.page.functionSelector();
    // EDM is switched on before its delay is set. The 1 in the second call to take a value is the
    // delay that the test looks for later, on index 0.
    selector->setEDMChecked(true, false);
    selector->changeEDM1Enabled(true);
    selector->setEDMOnDelay(0, 1);
    selector->setMasterSlaveChecked(true);
    const std::unique_ptr<SafetySensorSettings> settings = target.page.collectSettings();
    // The RTV row compares its on-delay with the default of a VN configuration, so the test relies
    // on that default being the same for both models.
    const SafetySensorSettings defaults(nullptr, SensorTypeInformation::VN);
    QCOMPARE(settings->edmSetting(0)->enabled(), collected);
    QCOMPARE(settings->edmSetting(0)->onDelay(), collected ? 1 : defaults.edmSetting(0)->onDelay());
    QCOMPARE(settings->masterSlaveSetting()->enabled(), collected);
}

void TestEditionCollection::rtvProtectionCountFollowsEnabledEntries_data()
{
    // The expected count is the largest of the drawn zones and the highest enabled index plus one.
    // Interlock index 3 with one drawn zone gives 4; muting index 4 with two drawn zones and
    // interlock index 0 gives 5; with nothing enabled the drawn zones decide.
    QTest::addColumn<int>("drawnProtections");
    QTest::addColumn<int>("interlockEntry"); // -1: none enabled
    QTest::addColumn<int>("mutingEntry");
    QTest::addColumn<int>("count");
    QTest::newRow("nothing enabled, nothing drawn") << 1 << -1 << -1 << 1;
    QTest::newRow("areas draw three") << 3 << -1 << -1 << 3;
    QTest::newRow("interlock on the fourth output") << 1 << 3 << -1 << 4;
    QTest::newRow("muting on the fifth output") << 2 << 0 << 4 << 5;
}

// An RTV configuration shown on the pages: the interlock and muting entries of every output
// in use stay reachable, and a list without an enabled entry adds none.
void TestEditionCollection::rtvProtectionCountFollowsEnabledEntries()
{
    QFETCH(int, drawnProtections);
    QFETCH(int, interlockEntry);
    QFETCH(int, mutingEntry);
    QFETCH(int, count);
    CollectionPage target(SensorTypeInformation::RTV, 1);
    target.page.updateSensorSettingsModel({});
    // One active area is enough, and its row 1 carries the number of protection zones under test.
    // Row 0 is the reference area.
    target.page.areaPage()->setActiveArea(1, false);
    target.page.allAreas().at(1)->setRegionsCount(RegionType::ProtectionRegionType,
                                                  drawnProtections);
    target.page.areaPage()->updateRestRegions();
    SafetySensorSettings configuration(nullptr, FirmwareProfile::of(1, SensorTypeInformation::RTV));
    // An index of -1 stands for no enabled entry and must not reach interlockSetting or
    // mutingSetting.
    if (interlockEntry >= 0)
        configuration.interlockSetting(interlockEntry)->setEnabled(true);
    if (mutingEntry >= 0)
        configuration.mutingSetting(mutingEntry)->setEnabled(true);
    target.page.loadSettings(&configuration);
    QCOMPARE(target.page.functionSelector()->interlockPage()->protectionCount(), count);
}

void TestEditionCollection::windowKeepsTheEntriesOfEveryOutput_data()
{
    // The lists name the indexes of the enabled entries. The last column chooses whether the areas
    // or the settings arrive first; the entries have to survive either order.
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("interlocks");
    QTest::addColumn<QList<int>>("mutings");
    QTest::addColumn<bool>("areasFirst");
    using S = SensorTypeInformation;
    // The areas draw one protection zone each: the second output is in use only through its
    // entries. Interlock and muting exclude each other in the window, so each row has one.
    QTest::newRow("RTV, interlock on both outputs")
        << int(S::RTV) << QList<int> { 0, 1 } << QList<int>() << true;
    QTest::newRow("RTV, muting on the second output")
        << int(S::RTV) << QList<int>() << QList<int> { 1 } << true;
    QTest::newRow("RTVQ, interlock on the second output")
        << int(S::RTVQ) << QList<int> { 1 } << QList<int>() << true;
    QTest::newRow("RTVQ, muting on both outputs, areas after")
        << int(S::RTVQ) << QList<int>() << QList<int> { 0, 1 } << false;
}

// A configuration shown in the function setting window comes back with its interlock and
// muting entries where they were, also on an output that no drawn zone uses yet.
void TestEditionCollection::windowKeepsTheEntriesOfEveryOutput()
{
    QFETCH(int, model);
    QFETCH(QList<int>, interlocks);
    QFETCH(QList<int>, mutings);
    QFETCH(bool, areasFirst);
    SafetySensorSettings fixture(nullptr, FirmwareProfile::of(1, model));
    // The function setting window takes encoder speeds from the hardware inputs, so the flag is
    // set beforehand; otherwise the encoder group could differ for a reason this test is not
    // about.
    fixture.encoderInputSetting()->setHardwareInputUsed(true);
    fixture.sensingSetting()->setActiveAreas(2);
    for (int entry : interlocks) {
        fixture.interlockSetting(entry)->setEnabled(true);
        // The value depends on the index, 2 for entry 0 and 3 for entry 1, so entries that change
        // places are noticed even when both are enabled.
        fixture.interlockSetting(entry)->setDelay(entry + 2);
    }
    for (int entry : mutings) {
        fixture.mutingSetting(entry)->setEnabled(true);
        // As with the delays, entry 0 gets 1 and entry 1 gets 2, which makes a swap visible.
        fixture.mutingSetting(entry)->setMaximumMutingPeriod(entry + 1);
    }
    const QMap<QString, QString> expected = editedGroups(fixture, false);
    CollectionPage source(SensorTypeInformation::SensorModel(model), 1);
    source.page.areaPage()->setActiveArea(2, false);
    const QVector<QSharedPointer<AreaObject>> areas = source.page.allAreas();
    // One zone in every area, row 0 excepted, leaves the second output without any drawn zone;
    // that is the condition the test depends on.
    for (int row = 1; row < areas.size(); ++row)
        areas.at(row)->setRegionsCount(RegionType::ProtectionRegionType, 1);

    CollectionPage target(SensorTypeInformation::SensorModel(model), 1);
    if (areasFirst)
        target.page.setAllAreas(areas);
    target.page.loadSettings(&fixture);
    if (!areasFirst)
        target.page.setAllAreas(areas);
    // Confirms that condition after loading: the areas still draw one protection zone, so an entry
    // kept on index 1 was not kept because a zone uses it.
    QCOMPARE(target.page.areaPage()->protectionCount(), 1);
    compareGroups(*target.page.collectSettings(), expected, false);
}

void TestEditionCollection::areaStepHandsOnTheFunctionLimits_data()
{
    // The range is what the area table must report for the detection width of 4 that the test
    // loads, with muting enabled.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<double>("range");
    using S = SensorTypeInformation;
    // Each takes its protection range from the detection width being edited: the VN with the
    // functions' limits, the others because their catalogue offers the width.
    QTest::newRow("VN") << int(S::VN) << 7 << 2800.0;
    QTest::newRow("VNQ") << int(S::VNQ) << 5 << 2800.0;
    // In the function window's form the width comes from the window's configuration.
    QTest::newRow("RTVQ window") << int(S::RTVQ) << 1 << 2800.0;
}

// Entering the Area step gives the area table the limits the functions set: the protection
// range of the detection width and muting.
void TestEditionCollection::areaStepHandsOnTheFunctionLimits()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(double, range);
    CollectionPage target(SensorTypeInformation::SensorModel(model), version);
    SafetySensorSettings configuration(nullptr, FirmwareProfile::of(version, model));
    configuration.sensingSetting()->setMinimumDetectionWidth(4);
    // Needed for the second check at the end, which expects the area table to have muting enabled
    // after the step.
    configuration.mutingSetting(0)->setEnabled(true);
    target.page.loadSettings(&configuration);
    // Whatever the loading left, the step hands on the functions' limits.
    target.page.areaPage()->setMutingEnabled(false);
    // A value other than the expected 2800, just as muting was switched off in the line before.
    // The final checks can then pass only if entering the Area step writes both.
    target.page.areaPage()->setProtectionRange(5300);
    // Goes to the Function step first, so that the next line is a real change from there into the
    // Area step.
    target.page.stepBar()->setFunctionChecked(true, false);
    target.page.stepBar()->setAreaChecked(true, false);
    QVERIFY(target.page.isAreaEditionPage());
    QCOMPARE(target.page.areaTableModel()->protectionRange(), range);
    QVERIFY(target.page.areaTableModel()->isMutingEnabled());
}

void TestEditionCollection::emptyAreaListChangesNothing()
{
    CollectionPage target(SensorTypeInformation::VNQ, 5);
    const auto areas = fixtureAreas(target.page, 3);
    // Texts rather than the pointers, since a pointer comparison would not notice areas that were
    // altered in place.
    const QStringList before = contents(areas);
    target.page.setAllAreas({});
    // An empty list must neither remove the three areas nor alter their content; the two checks
    // cover one each.
    QCOMPARE(target.page.areaPage()->areaCount(), 3);
    QCOMPARE(contents(target.page.allAreas()), before);
}

void TestEditionCollection::readConfigurationLoadsInModelOrder_data()
{
    // The pair is given as text, model and version, which sensorPair looks up. The order lists the
    // two recorded operations as they are expected.
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QStringList>("order");
    const QStringList areasFirst { QStringLiteral("areas"), QStringLiteral("settings") };
    const QStringList settingsFirst { QStringLiteral("settings"), QStringLiteral("areas") };
    QTest::newRow("RTV") << QStringLiteral("RTV 1") << areasFirst;
    QTest::newRow("RTVQ") << QStringLiteral("RTVQ 1") << areasFirst;
    QTest::newRow("VN") << QStringLiteral("VN 7") << settingsFirst;
    QTest::newRow("VNQ") << QStringLiteral("VNQ 5") << settingsFirst;
}

// After the edition machine brought a read configuration into setting mode, the page loads it
// in the order the model's area limits need.
void TestEditionCollection::readConfigurationLoadsInModelOrder()
{
    QFETCH(QString, pair);
    QFETCH(QStringList, order);
    const SensorPair &sensorPairInUse = sensorPair(pair.toLatin1().constData());
    // The session provides a simulated sensor over TCP. It is declared before the page and so
    // outlives it, together with the sensor object that the page uses.
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // The simulated sensor's own records hold values out of range: the read warns of them.
    ScriptedPrompter prompter;
    OrderRecordingPage page;
    page.setSensor(&sensor);
    page.setVersionType(sensorPairInUse.version, sensorPairInUse.model);
    // Stands in for the password dialog: when the page asks for a login, the simulator's own
    // password is sent and the sensor goes into setting mode. Without an answer the edition
    // machine would not get to the read.
    connect(&page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    // The spy has to exist before the machine starts, otherwise a signal sent early would be
    // missed and the wait would run into its time limit.
    QSignalSpy read(&page, &SensorEditionWidget::editionReadSettingFinished);
    // Only a starting configuration for the machine, handed over by address; it stays alive until
    // the read has ended because it lives in the same scope.
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    page.startEditionMachine(page.allAreas(), &settings, nullptr, true, false);
    QVERIFY(read.wait(HangGuardMs));
    // Compares the whole list, so each operation must have run exactly once and in this order.
    QCOMPARE(page.order, order);
}

// A load hands the configuration's tolerance to the reference area even where the function page
// already shows that tolerance: the areas may have taken another one since.
void TestEditionCollection::reloadHandsTheToleranceToTheAreas()
{
    CollectionPage target(SensorTypeInformation::VNQ, 5);
    SafetySensorSettings configuration(nullptr, FirmwareProfile::of(5, SensorTypeInformation::VNQ));
    configuration.referenceMonitorSetting()->setEnabled(true);
    configuration.referenceMonitorSetting()->setTolerance(200);
    target.page.loadSettings(&configuration);
    // Establishes the starting point: the first load reaches the reference area, row 0, and the
    // function page now holds 200.
    QCOMPARE(target.page.allAreas().at(0)->tolerance(), 200);
    // Changes the areas' tolerance to 300 through the area page. The second load brings 200 again,
    // which is no change for a function page that still shows it, so a hand-over that relies on a
    // change signal would leave 300 in the area.
    target.page.areaPage()->setRefMoniTolerance(300);
    target.page.loadSettings(&configuration);
    QCOMPARE(target.page.allAreas().at(0)->tolerance(), 200);
}

// The function page is filled quietly: the coupling a load brings reaches the areas from the
// load itself, one configuration after another.
void TestEditionCollection::loadHandsTheCouplingToTheAreas()
{
    CollectionPage target(SensorTypeInformation::VNQ, 5);
    const FirmwareProfile profile = FirmwareProfile::of(5, SensorTypeInformation::VNQ);
    struct Coupling
    {
        int device;
        bool ownOutputs;
        bool compatible;
    };
    // The second set reverses every value of the first: device 1 to 0, outputs off to on,
    // compatible mode on to off. Both go through the same page, so a value left over from the
    // first load cannot pass for the second.
    for (const Coupling &coupling : { Coupling { 1, false, true }, Coupling { 0, true, false } }) {
        SafetySensorSettings configuration(nullptr, profile);
        configuration.sensingSetting()->setActiveAreas(2);
        MasterSlaveSetting *masterSlave = configuration.masterSlaveSetting();
        masterSlave->setEnabled(true);
        masterSlave->setSlaveCount(2);
        masterSlave->setCurrentDevice(coupling.device);
        masterSlave->setSlaveOutputsUsed(coupling.ownOutputs);
        masterSlave->setVNCompatibleModeEnabled(coupling.compatible);
        target.page.loadSettings(&configuration);
        const QVector<QSharedPointer<AreaObject>> areas = target.page.allAreas();
        // Rows 1 and 2 are read below and row 0 is the reference area, so at least three entries
        // are needed; the configuration's two active areas should bring them.
        QVERIFY(areas.size() > 2);
        for (int row = 1; row <= 2; ++row) {
            const QSharedPointer<AreaObject> &area = areas.at(row);
            QVERIFY(area->isMasterSlaveEnabled());
            QCOMPARE(area->currentDevice(), coupling.device);
            QCOMPARE(area->isSlaveOutputsUsed(), coupling.ownOutputs);
            QCOMPARE(area->isVNCompatibleModeEnabled(), coupling.compatible);
        }
    }
}

// A sensor may hold values the catalogue offers no editor for (a tolerance its field can
// carry, an address of 0, a control character in a text): the read brings each to the nearest
// value in range, names it in the unsupported-settings warning, and the page collects it so.
void TestEditionCollection::readValuesComeIntoRangeWithAWarning()
{
    const SensorPair &pair = sensorPair("RTVQ 1");
    SimFixture fixture = SimEtherCatConfiguration::fixture(false);
    // The changed records must be in place before the session is built from the fixture. What the
    // read makes of them is spelled out in the expected prompt below.
    fixture.records["SR05"] = "01FFFF01";
    fixture.records["SR03"] = "0000";
    // A reference into the fixture's records, so the replacement below changes the fixture itself.
    QByteArray &project = fixture.records["SR07"];
    // Replacing a text that is not there does nothing. This check stops the test if the fixture's
    // user name changes, instead of letting it go on without a control character inside the name.
    QVERIFY(project.contains("\x08J\xF6rg"));
    // Both texts are five bytes long, so the record keeps its length. The control character now
    // stands inside the name, where trimming the ends would not remove it.
    project.replace("\x08J\xF6rg", "J\xF6\x07rg");
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // Read as the monitor mode reads it, then handed to the configuration page as the main
    // window hands it over on entering the configuration mode.
    AreaTableModel *sensorAreas = sensor.areaModel();
    sensorAreas->setMaxRange(20000.0);
    sensorAreas->setRegionCount(1);
    sensorAreas->updateAreaTypes(true);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));
    // Created after the first read, shortly before the page is started, because the list checked
    // below is meant for the page's own read.
    ScriptedPrompter prompter;
    CollectionPage target(pair.model, pair.version);
    // Takes the place of the unconnected sensor that CollectionPage supplied, so that login and
    // reading go to the simulated one.
    target.page.setSensor(&sensor);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    // Separate from the spy on the first read: this signal comes from the page and tells that its
    // own read has finished.
    QSignalSpy read(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(read.wait(HangGuardMs));
    // Exactly one prompt is expected, with all three corrections in it. The replacement character
    // shows where the control character was; taking that out turns five characters into four.
    QCOMPARE(prompter.askedTexts(),
             QStringList(QStringLiteral(
                 "The connected sensor does not support the current setting.\n"
                 "  - Reference monitor tolerance: 65535 [mm] is modified to 10000 [mm].\n"
                 "  - FSoE address: 0 is modified to 1.\n"
                 "  - User name: \"J\u00F6\uFFFDrg\" (5 characters) is modified to \"J\u00F6rg\" "
                 "(4 characters).")));
    // The page has to hand out the corrected values, 10000, 1 and the name of four characters, and
    // not those the sensor sent.
    const std::unique_ptr<SafetySensorSettings> collected = target.page.collectSettings();
    QCOMPARE(collected->referenceMonitorSetting()->tolerance(), 10000);
    QCOMPARE(collected->generalSetting()->slaveAddress(), 1);
    QCOMPARE(collected->generalSetting()->userName(), QStringLiteral("J\u00F6rg"));
}

// A page made while one pair was in force and reset to the defaults of another (a New after a
// sensor or project of the other model): the defaults are the second model's.
void TestEditionCollection::defaultsFollowThePairInForce()
{
    using S = SensorTypeInformation;
    CollectionPage made(S::VN, 7);
    // Changes the pair while the page exists. The lines up to the editing model then repeat the
    // order used in CollectionPage, and the reset comes last, so that it finds the new pair and
    // profile.
    PluginsManager::instance()->setModelAndVersion(S::RTV, 1);
    const FirmwareProfile rtv = PluginsManager::instance()->currentProfile();
    made.page.setProfile(rtv);
    made.page.setVersionType(1, S::RTV);
    made.page.updateSensorSettingsModel(rtv.settingEditionModel());
    made.page.initSensorSettings();
    const std::unique_ptr<SafetySensorSettings> collected = made.page.collectSettings();
    const EncoderInputSetting *encoder = collected->encoderInputSetting();
    // The page was built for the VN, so encoder settings kept from that time would still name the
    // VN here. The next check does the same for the number of patterns, which depends on the
    // model.
    QCOMPARE(encoder->model(), int(S::RTV));
    QCOMPARE(encoder->patternCount(), EncoderInputSetting::initialPatternCount(S::RTV));
}

VAROLAN_TEST(TestEditionCollection)
void TestEditionCollection::everyShownFieldIsCollected_data()
{
    // The combination travels as an int and is cast back to FixtureFunctions in the test.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("functions");
    using S = SensorTypeInformation;
    const struct
    {
        const char *name;
        int model;
        int version;
    } pairs[] = { { "VN", S::VN, 7 }, { "VNQ", S::VNQ, 5 } };
    // Three rows for each pair, six in all. The pair's name opens the row title, as in "VN,
    // encoder".
    for (const auto &pair : pairs) {
        QTest::addRow("%s, interlock, EDM and master/slave", pair.name)
            << pair.model << pair.version << int(InterlockFunctions);
        QTest::addRow("%s, muting and reference", pair.name)
            << pair.model << pair.version << int(MutingFunctions);
        QTest::addRow("%s, encoder", pair.name)
            << pair.model << pair.version << int(EncoderFunctions);
    }
}

// The pages' rows gather, into a blank configuration, every field of a loaded one that is away
// from the blank default: a field without its row would keep the default.
void TestEditionCollection::everyShownFieldIsCollected()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, functions);
    SafetySensorSettings fixture(nullptr, FirmwareProfile::of(version, model));
    fillEveryPageField(fixture, FixtureFunctions(functions), model == SensorTypeInformation::VN);
    CollectionPage source(SensorTypeInformation::SensorModel(model), version);
    source.page.loadSettings(&fixture);

    // Two configurations built in the same way: one is filled by the pages, the other stays
    // untouched and shows which fields the fixture really moved from their defaults.
    SafetySensorSettings collected(nullptr, FirmwareProfile::of(version, model));
    const SafetySensorSettings blank(nullptr, FirmwareProfile::of(version, model));
    // The lookup goes by type and object name and gives null if either does not match, so the
    // pointer is checked before use.
    auto *general = source.page.findChild<GeneralSettingWidget *>(QStringLiteral("general"));
    QVERIFY(general);
    // Calls the field collection directly and not through collectSettings. That one starts from
    // the page's copy of the loaded configuration, where a field without a row would already hold
    // the right value and go unnoticed.
    FunctionPageFields::collect({ general, source.page.functionSelector(), source.page.areaPage() },
                                SensorTypeInformation::SensorModel(model), collected);
    const QMap<QString, QVariant> want = storedFields(fixture);
    const QMap<QString, QVariant> got = storedFields(collected);
    const QMap<QString, QVariant> untouched = storedFields(blank);
    // Differences are gathered over all fields and reported together, so one run shows every
    // missing row.
    QStringList differences;
    int changedByFixture = 0;
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        // A field the fixture left at its default proves nothing, as the blank configuration holds
        // the same value without any collecting. For a field with default 0 and a loaded 1, only a
        // collected 1 passes.
        if (sameSettingValue(it.value(), untouched.value(it.key())))
            continue;
        ++changedByFixture;
        if (!sameSettingValue(got.value(it.key()), it.value()))
            differences << QStringLiteral("%1: collected %2, loaded %3")
                               .arg(it.key(), got.value(it.key()).toString(),
                                    it.value().toString());
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    // Guards against an empty comparison: if the fixture stopped changing fields, there would be
    // no differences to report and the check before this one would pass for nothing.
    QVERIFY(changedByFixture >= 10);
}

#include "tst_editioncollection.moc"
