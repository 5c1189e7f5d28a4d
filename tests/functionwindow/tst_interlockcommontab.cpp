/*
 * Checks how the interlock tab keeps its protections, its overall check box and the hardware
 * inputs in step, and what it writes back to the settings. Two counts shape the tab: the one in
 * the definition sets how many pages exist, the one given by setProtectionCount() how many of them
 * can be used. Tests set both, then load settings or work the boxes, and save into a fresh
 * settings object. Muting and encoder inputs compete with the interlock for the same inputs, and
 * several expectations follow from that.
 */
#include "functionwindow/interlockcommonsettingwidget.h"
#include "functionwindow/interlocksettingoncewidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QTabWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Builds a definition whose only variable parts are the number of pages and whether an
// input_combination entry exists. That entry is an empty object, so its mere presence is what the
// tab has to react to.
QJsonObject interlockModel(int count, bool inputCombination = false)
{
    QJsonObject interlock = QJsonDocument::fromJson(R"({
        "isHardwareInputVisible": true,
        "start_restart_model": {"widget_type": "ComboBox", "title": "Start/Restart", "default_value": "0",
            "values": [{"value": 0, "title": "Manual/Auto"}, {"value": 1, "title": "Manual/Manual"},
                       {"value": 2, "title": "Auto/Auto"}]}})")
                                .object();
    interlock.insert(QStringLiteral("start_restart_use_count"), count);
    QJsonObject model { { QStringLiteral("interlock"), interlock } };
    if (inputCombination) {
        model.insert(QStringLiteral("encoder_input"),
                     QJsonObject { { QStringLiteral("input_combination"), QJsonObject() } });
    }
    return model;
}

// A trailing "-" marks a disabled page, so one string comparison covers title, order and state:
// "Protection 3-" is a third page that exists but cannot be used.
QStringList interlockTabTitles(const InterlockCommonSettingWidget &tab)
{
    auto *tabs = tab.findChild<QTabWidget *>(QStringLiteral("interlockTabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i) + (tabs->isTabEnabled(i) ? QString() : QStringLiteral("-"));
    return titles;
}

// The result of protection() is used without a check, so the index must be below the page count of
// the applied definition.
QGroupBox *protectionGroup(const InterlockCommonSettingWidget &tab, int index)
{
    return tab.protection(index)->findChild<QGroupBox *>(
        QStringLiteral("interlockGroupBoxCheckBox"));
}

QCheckBox *interlockBox(const InterlockCommonSettingWidget &tab)
{
    return tab.findChild<QCheckBox *>(QStringLiteral("interlockCheckBox"));
}
} // namespace

class TestInterlockCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void protectionCountShapesTheGroups();
    void catalogueCountShapesTheTabs();
    void oneProtectionStaysChecked();
    void mutingLeavesNoInterlock();
    void encoderHardwareInputsTakeTheResetInput();
    void roundTripOfEveryField();
};

// A single protection cannot be switched off on its own: its group loses the check box and counts
// as interlocked. With more than one, each group gets its own check box.
void TestInterlockCommonTab::protectionCountShapesTheGroups()
{
    InterlockCommonSettingWidget tab;
    tab.applyDefinition(interlockModel(3));
    tab.setProtectionCount(1);
    QVERIFY(!protectionGroup(tab, 0)->isCheckable());
    QVERIFY(tab.protection(0)->isInterlockChecked());
    QCOMPARE(protectionGroup(tab, 0)->title(), QStringLiteral("Protection1 - (Enable)"));

    tab.setProtectionCount(3);
    for (int index = 0; index < 3; ++index) {
        QVERIFY(protectionGroup(tab, index)->isCheckable());
        QVERIFY(protectionGroup(tab, index)->isChecked());
    }
    // Going back from three to two unchecks and disables the third page but does not remove it, as
    // the definition still asks for three.
    tab.setProtectionCount(2);
    QVERIFY(!protectionGroup(tab, 2)->isChecked());
    QCOMPARE(protectionGroup(tab, 2)->title(), QStringLiteral("Protection3 - (Disable)"));
    QCOMPARE(interlockTabTitles(tab),
             QStringList({ "Protection 1", "Protection 2", "Protection 3-" }));
    // Protections beyond the second never offer the hardware input.
    QVERIFY(
        tab.protection(2)->findChild<QWidget *>(QStringLiteral("hardwareInputWidget"))->isHidden());
}

void TestInterlockCommonTab::catalogueCountShapesTheTabs()
{
    InterlockCommonSettingWidget tab;
    tab.setProtectionCount(2);
    tab.applyDefinition(interlockModel(8));
    // All eight pages are there although only two protections are in use.
    QCOMPARE(interlockTabTitles(tab).size(), 8);
    tab.applyDefinition(interlockModel(2));
    QCOMPARE(interlockTabTitles(tab), QStringList({ "Protection 1", "Protection 2" }));

    // A ninth entry is shown disabled and never reaches a configuration.
    tab.setProtectionCount(9);
    tab.applyDefinition(interlockModel(9));
    QCOMPARE(interlockTabTitles(tab).last(), QStringLiteral("Protection 9-"));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Index 7 is the eighth and last protection the settings hold. It must come through load and
    // save, while the ninth page must neither add an entry nor disturb this one.
    settings.interlockSetting(7)->setEnabled(true);
    tab.load(&settings);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.interlockSettingCount(), 8);
    QVERIFY(saved.interlockSetting(7)->enabled());
}

// Starting from both checked, unchecking the second leaves the first. Unchecking the first as well
// would leave none, so the second is checked again, and the saved result is off, on.
void TestInterlockCommonTab::oneProtectionStaysChecked()
{
    InterlockCommonSettingWidget tab;
    tab.applyDefinition(interlockModel(2));
    tab.setProtectionCount(2);
    interlockBox(tab)->setChecked(true);
    protectionGroup(tab, 1)->setChecked(false);
    QVERIFY(protectionGroup(tab, 0)->isChecked());
    protectionGroup(tab, 0)->setChecked(false); // the last checked one
    QVERIFY(protectionGroup(tab, 1)->isChecked());

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QVERIFY(!saved.interlockSetting(0)->enabled());
    QVERIFY(saved.interlockSetting(1)->enabled());
}

// Muting takes the inputs the interlock would need: beside it the interlock cannot be switched
// on. An interlock held on beside muting is shown and given back as held.
void TestInterlockCommonTab::mutingLeavesNoInterlock()
{
    InterlockCommonSettingWidget tab;
    tab.applyDefinition(interlockModel(2));
    tab.setProtectionCount(2);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setInterlockHardwareInputUsed({ true, true });
    settings.mutingSetting(0)->setEnabled(true);
    tab.load(&settings);
    QVERIFY(!interlockBox(tab)->isEnabled());
    QVERIFY(!interlockBox(tab)->isChecked());
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // Preset to true for both, so the two false values expected below can only come from save
    // clearing them.
    saved.sensingSetting()->setInterlockHardwareInputUsed({ true, true });
    tab.save(&saved);
    for (const InterlockSetting *interlock : saved.interlockSettings())
        QVERIFY(!interlock->enabled());
    QCOMPARE(saved.sensingSetting()->interlockHardwareInputUsed(), QList<bool>({ false, false }));

    // The same settings are loaded again with muting still on; only the first protection's
    // interlock has changed. That is enough to enable and check the box.
    settings.interlockSetting(0)->setEnabled(true);
    tab.load(&settings);
    QVERIFY(interlockBox(tab)->isEnabled());
    QVERIFY(interlockBox(tab)->isChecked());
    SafetySensorSettings held(nullptr, SensorTypeInformation::VN);
    tab.save(&held);
    QVERIFY(held.interlockSetting(0)->enabled());
    QVERIFY(!held.interlockSetting(1)->enabled());
    // The hardware input goes with its protection: both were loaded as true, but the second
    // protection is not interlocked and loses its input.
    QCOMPARE(held.sensingSetting()->interlockHardwareInputUsed(), QList<bool>({ true, false }));
}

void TestInterlockCommonTab::encoderHardwareInputsTakeTheResetInput()
{
    InterlockCommonSettingWidget tab;
    tab.applyDefinition(interlockModel(2, true));
    tab.setProtectionCount(2);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.interlockSetting(0)->setEnabled(true);
    settings.sensingSetting()->setInterlockHardwareInputUsed({ true, false });
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(true);
    encoder->setHardwareInputUsed(true);
    // In this first case neither encoder sits on the reset input. The interlock stays on, but the
    // hardware input box of the first protection is disabled and cleared, even though it was
    // loaded as true.
    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_E);
    encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
    tab.load(&settings);
    QVERIFY(interlockBox(tab)->isChecked());
    auto *hardware
        = tab.protection(0)->findChild<QCheckBox *>(QStringLiteral("hardwareInputCheckBox"));
    QVERIFY(!hardware->isEnabled());
    QVERIFY(!hardware->isChecked());

    // Encoder 4 on the reset input: with input combinations the interlock cannot be switched
    // on; held on, it is shown as held.
    encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_RESET);
    tab.load(&settings);
    QVERIFY(interlockBox(tab)->isChecked());
    // With the held interlock gone and the encoder still on the reset input, the box can no longer
    // be switched on.
    settings.interlockSetting(0)->setEnabled(false);
    tab.load(&settings);
    QVERIFY(!interlockBox(tab)->isEnabled());
}

// The two protections get different values throughout, delays of 4 and 2 and hardware inputs of
// false and true, so a mix-up between them would show.
void TestInterlockCommonTab::roundTripOfEveryField()
{
    InterlockCommonSettingWidget tab;
    tab.applyDefinition(interlockModel(2));
    tab.setProtectionCount(2);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.interlockSetting(0)->setEnabled(true);
    settings.interlockSetting(0)->setStartRestartMode(InterlockSetting::StartAutoRestartAuto);
    settings.interlockSetting(0)->setDelay(4);
    settings.interlockSetting(1)->setEnabled(true);
    settings.interlockSetting(1)->setDelay(2);
    settings.sensingSetting()->setInterlockHardwareInputUsed({ false, true });
    tab.load(&settings);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // The target starts with a list of one entry, so save has to extend it to one per protection
    // and not just overwrite what is there.
    saved.sensingSetting()->setInterlockHardwareInputUsed({ false });
    tab.save(&saved);
    QCOMPARE(saved.interlockSetting(0)->startRestartMode(), InterlockSetting::StartAutoRestartAuto);
    QCOMPARE(saved.interlockSetting(0)->delay(), 4);
    QCOMPARE(saved.interlockSetting(1)->delay(), 2);
    QVERIFY(saved.interlockSetting(1)->enabled());
    QCOMPARE(saved.sensingSetting()->interlockHardwareInputUsed(), QList<bool>({ false, true }));
}

// As the class with Q_OBJECT is defined in this source file, its moc output must be included after
// it.
VAROLAN_TEST(TestInterlockCommonTab)
#include "tst_interlockcommontab.moc"
