/*
 * Checks the master-slave page on its own and together with the catalogue object that it informs.
 * Applying a definition builds the editors; from then on the chosen device, 0 for the master and 1
 * or 2 for a slave, decides which rows can be edited and which values are forced. Changes leave
 * the page as signals and, once setCatalogue() was called, also land in the catalogue's
 * master-slave state. That catalogue is a single instance shared by the tests, so a test that
 * depends on its state has to set it first.
 */
#include "catalogue/pluginsmanager.h"
#include "functionpages/masterslavesettingwidget.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

namespace {
// Titles come in both accepted forms, an object with one text per language and a plain string.
// Defaults are strings while the option values are numbers, so the page has to match "1" with 1.
// The three flags at the end decide whether their rows are shown.
const char masterSlaveFixture[] = R"({
  "enable": true, "title": {"en": "Master slave", "de": "Master-Slave"},
  "current_device": {"widget_type": "ComboBox", "title": {"en": "Device", "de": "Gerät"},
                     "default_value": "0",
                     "values": [{"value": 0, "title": "Master"}, {"value": 1, "title": "Slave 1"},
                                {"value": 2, "title": "Slave 2"}]},
  "slave_count": {"widget_type": "ComboBox", "title": "Slaves", "default_value": "1",
                  "values": [{"value": 1, "title": "1"}, {"value": 2, "title": "2"}]},
  "use_ossd_outputs": {"widget_type": "CheckBox", "title": "Own OSSD"},
  "send_slave_ossd": true, "vn_compatible_mode": true, "warningText": true
})";

QJsonObject masterSlaveDefinition()
{
    return QJsonDocument::fromJson(QByteArray(masterSlaveFixture)).object();
}

// The box is created inside its row when a definition is applied, so this may be called only after
// applySettingsModel(); before that the inner search finds nothing and returns null.
QComboBox *deviceBox(MasterSlaveSettingWidget &page)
{
    return page.findChild<QWidget *>(QStringLiteral("currentDeviceWidget"))
        ->findChild<QComboBox *>();
}
} // namespace

class TestMasterSlaveSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void roleDecidesWhatIsEditable();
    void compatibilityModeReachesTheCatalogue();
    void definitionBuildsRowsAndTitles();
    void againstDefinitionRestoresTheRoleQuietly();
};

// Walks one page through master, slave 1, master, slave 2 and master again. Each step builds on
// the state left by the one before, so the order of the blocks matters.
void TestMasterSlaveSettingWidget::roleDecidesWhatIsEditable()
{
    MasterSlaveSettingWidget page;
    page.setCatalogue(PluginsManager::instance());
    // isVisible() is true only if the whole chain of parents is shown, and the delay label is
    // checked that way below.
    page.show();
    page.applySettingsModel(masterSlaveDefinition());
    auto *slaveCountRow = page.findChild<QWidget *>(QStringLiteral("slaveCountWidget"));
    auto *ossdRow = page.findChild<QWidget *>(QStringLiteral("slaveOssdWidget"));
    auto *send = page.findChild<QCheckBox *>(QStringLiteral("SendSlaveOssdCheckBox"));
    auto *delayLabel = page.findChild<QLabel *>(QStringLiteral("TranmitOSSDWarnLabel"));
    // Attached after the definition, so that building the editors does not count as a change of
    // role.
    QSignalSpy devices(&page, &MasterSlaveSettingWidget::actualCurrentDeviceChanged);
    QSignalSpy ossd(&page, &MasterSlaveSettingWidget::actualUseOssdOutputChanged);

    deviceBox(page)->setCurrentIndex(1); // the user picks slave 1
    QCOMPARE(devices.count(), 1);
    QCOMPARE(devices.last().first().toInt(), 1);
    QCOMPARE(PluginsManager::instance()->masterSlave().currentDevice, 1);
    // The number of slaves is the master's business, while using its own outputs is a slave's
    // choice; the two rows are enabled in opposition.
    QVERIFY(!slaveCountRow->isEnabled());
    QVERIFY(ossdRow->isEnabled());
    QVERIFY(!send->isEnabled()); // own outputs not used yet

    page.setUseOssdOutputs(true);
    QVERIFY(PluginsManager::instance()->masterSlave().slaveOutputsUsed);
    QVERIFY(send->isEnabled());
    QVERIFY(!send->isChecked()); // enabled, not checked
    // Ticking the box is what brings up the delay notice.
    send->setChecked(true);
    QVERIFY(delayLabel->isVisible());
    QCOMPARE(delayLabel->text(),
             QStringLiteral("The master's response is delayed by 60ms of the configured response "
                            "time on slave units. "));

    page.setUseOssdOutputs(false); // a slave without own outputs transmits nothing
    QVERIFY(!send->isEnabled());
    QVERIFY(!send->isChecked());
    QVERIFY(!delayLabel->isVisible());
    // Sets the transmitting state up again, so that the return to master has something to clear.
    page.setUseOssdOutputs(true);
    send->setChecked(true);
    QSignalSpy transmit(&page, &MasterSlaveSettingWidget::actualTransmitSlaveOSSDChanged);
    deviceBox(page)->setCurrentIndex(0); // back to master
    // The master keeps its outputs in use but has nothing to transmit, so the send box is cleared
    // and locked, and that change is reported exactly once.
    QVERIFY(page.isUseOssdOutputs());
    QVERIFY(!send->isEnabled());
    QVERIFY(!send->isChecked());
    QVERIFY(!delayLabel->isVisible());
    QCOMPARE(transmit.count(), 1);
    QVERIFY(slaveCountRow->isEnabled());
    QVERIFY(!ossdRow->isEnabled());
    QCOMPARE(PluginsManager::instance()->masterSlave().currentDevice, 0);

    // A master forces its own outputs on.
    page.setCurrentDevice(2);
    // The outputs must be off before the role changes; they were on in the earlier switch to
    // master, which therefore could not show the forcing. Clearing the spy drops the emissions of
    // this setup.
    page.setUseOssdOutputs(false);
    ossd.clear();
    page.setCurrentDevice(0);
    QVERIFY(ossd.contains(QVariantList({ true })));
    QVERIFY(page.isUseOssdOutputs());
}

void TestMasterSlaveSettingWidget::compatibilityModeReachesTheCatalogue()
{
    // A page tells only the catalogue it was given.
    PluginsManager::instance()->setVNCompatibleModeEnabled(false);
    MasterSlaveSettingWidget unbound;
    unbound.setVNCompatibleModeChecked(true);
    QVERIFY(!PluginsManager::instance()->masterSlave().vnCompatibleMode);

    MasterSlaveSettingWidget page;
    page.setCatalogue(PluginsManager::instance());
    QSignalSpy modes(&page, &MasterSlaveSettingWidget::actualVNCompatibleModeChanged);
    page.setVNCompatibleModeChecked(true);
    QVERIFY(PluginsManager::instance()->masterSlave().vnCompatibleMode);
    // Disabling the mode also unticks it. Together with the tick above that makes two signals,
    // true and then false, and the catalogue follows both.
    page.setVNCompatibleModeEnabled(false);
    QVERIFY(!page.isVNCompatibleModeChecked());
    QVERIFY(!PluginsManager::instance()->masterSlave().vnCompatibleMode);
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.last().first().toBool(), false);
    // Without editors the getters answer 0 and false and the setters do nothing.
    page.setCurrentDevice(1);
    page.setSlaveCount(2);
    QCOMPARE(page.currentDevice(), 0);
    QCOMPARE(page.slaveCount(), 0);
    QVERIFY(!page.isUseOssdOutputs());
}

// The first page has each optional part and changes language; the second lacks the flags and has a
// plain-text group title. Both are shown, since the warning is tested for real visibility.
void TestMasterSlaveSettingWidget::definitionBuildsRowsAndTitles()
{
    MasterSlaveSettingWidget page;
    page.show();
    page.applySettingsModel(masterSlaveDefinition());
    auto *group = page.findChild<QGroupBox *>(QStringLiteral("MasterSlaveSettingGroup"));
    QCOMPARE(group->title(), QStringLiteral("Master slave"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("currentDeviceLabel"))->text(),
             QStringLiteral("Device"));
    // The definition's default, the string "1", selected the option with the number 1.
    QCOMPARE(page.slaveCount(), 1);
    auto *warning = page.findChild<QLabel *>(QStringLiteral("MasterSlaveWarningLabel"));
    QVERIFY(warning->isVisible());
    QVERIFY(warning->text().contains(QLatin1String("4")));

    // The locale comes first, because the page picks its texts while handling the event. Sending
    // the event directly makes that happen before the next check, without a translator.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(group->title(), QStringLiteral("Master-Slave"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("currentDeviceLabel"))->text(),
             QStringLiteral("Gerät"));
    // A title given as a plain string has no translation and stays as it is.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("slaveCountLabel"))->text(),
             QStringLiteral("Slaves"));

    // Without the flags the rows hide; a plain-text title leaves the form's own.
    MasterSlaveSettingWidget plain;
    plain.show();
    QJsonObject definition = masterSlaveDefinition();
    // The flags are taken out, not set to false: an absent flag must hide its row too.
    for (const char *key : { "send_slave_ossd", "vn_compatible_mode", "warningText" })
        definition.remove(QLatin1String(key));
    definition.insert(QStringLiteral("title"), QStringLiteral("Plain"));
    plain.applySettingsModel(definition);
    for (const char *row :
         { "SendSlaveOssdWidget", "VNCompatibleModeWidget", "MasterSlaveWarningWidget" })
        QVERIFY2(plain.findChild<QWidget *>(QLatin1String(row))->isHidden(), row);
    QCOMPARE(plain.findChild<QGroupBox *>()->title(),
             QStringLiteral("Master slave settings (Enabled)"));
}

// Applying a definition again rebuilds the choices, which must not make the page pass through the
// default role. Listeners may hear role 2 again, but not 0 or 1. A value that is no longer offered
// gives way to the default and is announced.
void TestMasterSlaveSettingWidget::againstDefinitionRestoresTheRoleQuietly()
{
    MasterSlaveSettingWidget page;
    page.applySettingsModel(masterSlaveDefinition());
    page.setCurrentDevice(2);
    page.setSlaveCount(2);
    QSignalSpy devices(&page, &MasterSlaveSettingWidget::actualCurrentDeviceChanged);
    QSignalSpy counts(&page, &MasterSlaveSettingWidget::actualSlaveCountChanged);
    QJsonObject narrower = masterSlaveDefinition();
    QJsonObject slaveCount = narrower.value(QStringLiteral("slave_count")).toObject();
    slaveCount.insert(QStringLiteral("values"),
                      QJsonDocument::fromJson(R"([{"value": 1, "title": "1"}])").array());
    // value() returned a copy, so the edited object has to be put back to take effect.
    narrower.insert(QStringLiteral("slave_count"), slaveCount);
    page.applySettingsModel(narrower);
    QCOMPARE(page.currentDevice(), 2);
    for (const QVariantList &emitted : qAsConst(devices))
        QCOMPARE(emitted.first().toInt(), 2); // never another role on the way
    // The count was 2 and the narrower definition offers just 1, so the page falls back to 1 and
    // says so.
    QCOMPARE(page.slaveCount(), 1);
    QVERIFY(counts.contains(QVariantList({ 1 })));
}

VAROLAN_TEST(TestMasterSlaveSettingWidget)
#include "tst_masterslavesetting.moc"
