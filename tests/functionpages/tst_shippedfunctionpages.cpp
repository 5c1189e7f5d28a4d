/*
 * Checks for each model and version in the table that the general, master/slave and muting pages
 * offer nothing the firmware rules object to. The pages are filled from the catalogue's edition
 * model, their visible controls are compared with the table, and their values are pushed far from
 * the defaults. Those values are then copied into a SafetySensorSettings object, which the
 * catalogue's checker must pass with no flag set. The catalogue is a shared instance whose
 * selected pair decides both the definition and the rules, so it has to be selected first.
 */
#include "areas/areaobject.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "functionpages/generalsettingwidget.h"
#include "functionpages/masterslavesettingwidget.h"
#include "functionpages/mutingsettingoncewidget.h"
#include "functionpages/mutingsettingwidget.h"
#include "messagerecorder.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QSpinBox>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Picks the last choice of every combo box below the widget: the offer furthest from the
// defaults.
void pickLastChoices(QWidget *widget)
{
    // Covers nested and hidden boxes too. An empty box gets index -1, which Qt takes as no
    // selection.
    for (QComboBox *box : widget->findChildren<QComboBox *>())
        box->setCurrentIndex(box->count() - 1);
}

// A missing widget counts as not shown. isVisibleTo also takes hidden parents below the page into
// account and works although the page itself is never on screen.
bool isShownIn(QWidget *page, const char *name)
{
    QWidget *widget = page->findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisibleTo(page);
}
} // namespace

class TestShippedFunctionPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // Runs once after the last row, so the pair selected there does not stay behind in the shared
    // catalogue.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void offersPassTheFirmwareRules_data();
    void offersPassTheFirmwareRules();
};

void TestShippedFunctionPages::offersPassTheFirmwareRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ethernet");
    QTest::addColumn<bool>("retransmission");
    QTest::addColumn<bool>("fsoe");
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<bool>("sendSlaveOssd");
    QTest::addColumn<bool>("compatibleMode");
    QTest::addColumn<bool>("signalInputs");
    // model, version: Ethernet, retransmission, FSoE, master/slave, OSSD transmission,
    // compatibility mode, signal inputs
    for (int version = 0; version <= 8; ++version) {
        const bool lowCost = version == 6 || version == 8;
        QTest::addRow("VN %d", version)
            << 0 << version << !lowCost << false << false << true << false << false << false;
    }
    for (int version = 1; version <= 5; ++version) {
        // The features arrive in steps: version 1 has neither retransmission nor compatibility
        // mode, version 2 has both, and OSSD transmission follows with version 3.
        QTest::addRow("VNQ %d", version) << 2 << version << true << (version >= 2) << false << true
                                         << (version >= 3) << (version >= 2) << false;
    }
    // The EtherCAT models keep no Ethernet settings in their configuration.
    QTest::newRow("RTV") << 1 << 1 << false << false << true << false << false << false << true;
    QTest::newRow("RTVQ") << 3 << 1 << false << false << true << false << false << false << true;
}

void TestShippedFunctionPages::offersPassTheFirmwareRules()
{
    QFETCH(int, model);
    QFETCH(int, version);
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(model, version);
    // Makes sure the catalogue took the pair. Otherwise the checks below would run against the
    // definition and rules of another one.
    QCOMPARE(catalogue->currentModel(), model);
    QCOMPARE(catalogue->currentVersion(), version);
    const QJsonObject edition = catalogue->settingEditionModel();

    // Created before the pages, so that messages sent while they are built and filled are recorded
    // too. The list must still be empty after that.
    MessageRecorder recorder;
    QWidget host;
    auto *general = new GeneralSettingWidget(&host);
    auto *masterSlave = new MasterSlaveSettingWidget(&host);
    auto *muting = new MutingSettingWidget(&host);
    general->applySettingsModel(edition.value(QStringLiteral("general")).toObject());
    const QJsonObject masterSlaveJson = edition.value(QStringLiteral("master_slave")).toObject();
    // Without the enable flag the page never gets a definition, so what it shows means nothing.
    // The checks below therefore join this flag to its visibility.
    const bool masterSlaveOffered = masterSlaveJson.value(QStringLiteral("enable")).toBool();
    if (masterSlaveOffered)
        masterSlave->applySettingsModel(masterSlaveJson);
    muting->applyDefinition(edition.value(QStringLiteral("muting")).toObject());
    muting->setProtectionCount(2);
    QCOMPARE(recorder.texts(), QStringList());

    QTEST(isShownIn(general, "addressGroupBox"), "ethernet");
    QTEST(isShownIn(general, "tcpReTransmitTimeParent"), "retransmission");
    QTEST(isShownIn(general, "fsoeWidget"), "fsoe");
    QTEST(masterSlaveOffered, "masterSlave");
    QTEST(masterSlaveOffered && isShownIn(masterSlave, "SendSlaveOssdWidget"), "sendSlaveOssd");
    QTEST(masterSlaveOffered && isShownIn(masterSlave, "VNCompatibleModeWidget"), "compatibleMode");
    const QList<MutingSettingOnceWidget *> functions
        = muting->findChildren<MutingSettingOnceWidget *>();
    // The wired sensors have two muting functions; the EtherCAT ones one per channel they hold.
    QCOMPARE(functions.size(), model == 1 ? 8 : model == 3 ? 5 : 2);
    QTEST(isShownIn(functions.first(), "SignalWidget"), "signalInputs");

    // Everything the pages offer, as far from the defaults as they go.
    pickLastChoices(&host);
    // Ticks only what a user could reach, that is, boxes that are shown and enabled.
    for (QCheckBox *box : host.findChildren<QCheckBox *>()) {
        if (box->isVisibleTo(&host) && box->isEnabled())
            box->setChecked(true);
    }
    masterSlave->setCurrentDevice(1);
    masterSlave->setUseOssdOutputs(true);
    // Ticked only where the page offers it. Older models would otherwise carry a setting that
    // their page does not allow.
    masterSlave->setSendSlaveOssdChecked(isShownIn(masterSlave, "SendSlaveOssdWidget"));
    if (isShownIn(general, "addressGroupBox")) {
        general->setIpAddress(QStringLiteral("10.1.2.3"));
        general->setSubnetMask(QStringLiteral("255.0.0.0"));
        // The mask leaves the first byte to the network. Device and gateway share that byte, so
        // the validation has to accept them.
        general->setDefaultGateway(QStringLiteral("10.0.0.1"));
        QVERIFY(general->validateAddresses());
    }
    // Comes after the other choices, so spin boxes that those have revealed are included and the
    // maxima are the ones then in force.
    for (QSpinBox *spinBox : host.findChildren<QSpinBox *>()) {
        if (spinBox->isVisibleTo(&host))
            spinBox->setValue(spinBox->maximum());
    }

    SafetySensorSettings settings(nullptr, model);
    // Where master/slave is not offered, its settings keep the values they were constructed with.
    if (masterSlaveOffered) {
        MasterSlaveSetting *ms = settings.masterSlaveSetting();
        ms->setEnabled(true);
        ms->setCurrentDevice(masterSlave->currentDevice());
        ms->setSlaveCount(masterSlave->slaveCount());
        ms->setSlaveOutputsUsed(masterSlave->isUseOssdOutputs());
        ms->setSendSlaveOssd(masterSlave->isSendSlaveOssdChecked());
        ms->setVNCompatibleModeEnabled(masterSlave->isVNCompatibleModeChecked());
    }
    IPAddressSetting *address = settings.ipAddressSetting();
    address->setIpAddress(general->ipAddress());
    address->setSubnetMask(general->subnetMask());
    address->setDefaultGateway(general->defaultGateway());
    address->setTCPReTransmissonTime(general->tcpReTransmitTime());
    settings.generalSetting()->setSlaveAddress(general->fsoeAddress());
    // The hardware inputs are stored as one list in the sensing setting, not in the single muting
    // settings. The position is the muting type, so the loop must add one entry per type, in
    // order.
    QList<bool> hardwareInputs;
    for (int type = 0; type < functions.size(); ++type) {
        MutingSetting *setting = settings.mutingSetting(type);
        setting->setEnabled(muting->isChecked(type));
        setting->setInputSequence(muting->inputSequence(type));
        setting->setInputTimeDifference(muting->inputInterval(type));
        setting->setMaximumMutingPeriod(muting->mutingPeriod(type));
        setting->setMaximumOverridePeriod(muting->overridePeriod(type));
        hardwareInputs << muting->isHWInputChecked(type);
    }
    settings.sensingSetting()->setMutingHardwareInputUsed(hardwareInputs);

    UnSupportAreaList areas;
    const int flags = catalogue->unSupportChecker()->check(&settings, areas);
    // Zero means that no rule objected. On failure the messages for the flags that are set name
    // the rules.
    QVERIFY2(flags == 0, qPrintable(catalogue->unSupportChecker()->messages(flags).join('\n')));
}

VAROLAN_TEST(TestShippedFunctionPages)
#include "tst_shippedfunctionpages.moc"
