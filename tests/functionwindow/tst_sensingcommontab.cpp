/*
 * Checks the sensing tab and its panels, and then what the shipped catalogue lets the window
 * offer. The panels do not watch each other: functions switched on in a settings object reach them
 * through load, which recalculates the limit of the active areas and picks the list of choices for
 * the auxiliary output. Save writes the panels' state into a second object that is often preset to
 * the opposite value, so that an untouched field is noticed. The catalogue manager is a single
 * shared instance, and tests that depend on a model select it first.
 */
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "functionwindow/auxiliarysettingwidget.h"
#include "functionwindow/displaysettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "functionwindow/operationmodesettingwidget.h"
#include "functionwindow/sensingcommonsettingwidget.h"
#include "functionwindow/sensingcommontabwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Stops the run on malformed JSON. Several tests expect rows to be hidden or lists to be absent,
// and an empty object from a typing error could satisfy them for the wrong reason.
QJsonObject sensingModel(const char *json)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(json), &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture: %s", qPrintable(error.errorString()));
    return object;
}

// The width values are 0, 1 and 3, so value and list position part ways: value 3 sits at index 2.
// Code that mixed them up would fail the width test.
const char sensingDefinition[] = R"({"sensing": {
    "minimum_detection_width": {"widget_type": "ComboBox", "title": "Width", "default_value": "1",
        "values": [{"value": 0, "title": "30 mm"}, {"value": 1, "title": "50 mm"},
                   {"value": 3, "title": "150 mm"}]},
    "InputFixedModeVisible": true, "laserOffMode": true, "maxAreaEncoderEnableCheck": true}})";

// Auxiliary outputs whose variants differ in length, as the firmware lists do.
const char auxiliaryDefinition[] = R"({
  "functionSettingWindow": {"createTab": {"commonSensing": true}},
  "muting": {"signal_input_use_count": 0},
  "sensing": {"auxiliary_output1": {"widget_type": "ComboBox", "title": "Output 1", "default_value": "0",
      "values": [
        {"id": 0, "model": [{"value": 0, "title": "None"}, {"value": 1, "title": "Error"},
                            {"value": 4, "title": "Sync"}]},
        {"id": 1, "model": [{"value": 0, "title": "Reset Request1"}, {"value": 1, "title": "Error"}]},
        {"id": 2, "model": [{"value": 0, "title": "Muting Output1"}, {"value": 1, "title": "Error"}]}]}}})";

// The spin box is found by object name because the panel is passed in as a plain QWidget.
QSpinBox *activeAreaBox(QWidget *panel)
{
    return panel->findChild<QSpinBox *>(QStringLiteral("areaDefinedCountSpinBox"));
}

// Joins the choices with "|" so that a single comparison covers their number, order and text. A
// null box gives an empty string, which makes the comparison fail without a crash.
QString comboTitles(QComboBox *box)
{
    QStringList titles;
    for (int i = 0; box && i < box->count(); ++i)
        titles << box->itemText(i);
    return titles.join(QLatin1Char('|'));
}
} // namespace

class TestSensingCommonSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The manager is shared by the whole process, and one test of this class selects other models,
    // so each test starts by choosing model 0 again.
    void init() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void activeAreaMaximum_data();
    void activeAreaMaximum();
    void loadedCountIsClampedAndSaved();
    void fixedModeInputCounts();
    void widthRowFollowsTheDefinition();
    void etherCatModelsKeepTheirAreas();
};

// Each row combines an input mode with functions that compete for inputs and gives the largest
// number of areas still allowed.
void TestSensingCommonSetting::activeAreaMaximum_data()
{
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<bool>("edm");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("maximum");
    // In pair mode EDM cuts 32 areas to 16 and muting cuts them to 4. EDM takes nothing more once
    // muting is on, but dual protection halves the 4 to 2. The encoder raises the limit to 128.
    QTest::newRow("pair, none") << 0 << false << false << false << false << 32;
    QTest::newRow("pair, EDM") << 0 << true << false << false << false << 16;
    QTest::newRow("pair, muting") << 0 << false << true << false << false << 4;
    QTest::newRow("pair, muting + EDM") << 0 << true << true << false << false << 4;
    QTest::newRow("pair, muting + dual") << 0 << false << true << true << false << 2;
    QTest::newRow("pair, encoder") << 0 << false << false << false << true << 128;
    // In fixed mode the limits fall from 128 to 70 with EDM, 20 with muting, 6 with muting plus
    // either EDM or dual protection, and 2 with all three.
    QTest::newRow("fixed, none") << 1 << false << false << false << false << 128;
    QTest::newRow("fixed, EDM") << 1 << true << false << false << false << 70;
    QTest::newRow("fixed, muting") << 1 << false << true << false << false << 20;
    QTest::newRow("fixed, muting + EDM") << 1 << true << true << false << false << 6;
    QTest::newRow("fixed, muting + dual") << 1 << false << true << true << false << 6;
    QTest::newRow("fixed, muting + dual + EDM") << 1 << true << true << true << false << 2;
}

// Loads 128 areas, which no row's maximum exceeds, so the spin box has to end exactly at its
// maximum.
void TestSensingCommonSetting::activeAreaMaximum()
{
    QFETCH(int, inputMode);
    QFETCH(bool, edm);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(bool, encoder);
    QFETCH(int, maximum);
    SensingCommonSettingWidget panel;
    panel.applyDefinition(sensingModel(sensingDefinition));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.edmSetting(0)->setEnabled(edm);
    // Muting is enabled on entry 1 and not on the first, so a limit that looked at entry 0 alone
    // would miss it.
    settings.mutingSetting(1)->setEnabled(muting);
    settings.auxiliarySetting()->setDualProtectionEnabled(dual);
    settings.encoderInputSetting()->setEnabled(encoder);
    settings.sensingSetting()->setInputModeType(SensingSetting::InputModeType(inputMode));
    settings.sensingSetting()->setActiveAreas(128);
    panel.load(&settings);
    QCOMPARE(activeAreaBox(&panel)->maximum(), maximum);
    QCOMPARE(activeAreaBox(&panel)->value(), maximum);
    // The details about fixed inputs belong to mode 1 and stay hidden in mode 0.
    QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("InputFixedDetailWidget"))->isHidden(),
             inputMode == 0);
}

// Muting with dual protection allows 2 areas, so a stored 30 must be announced as 2 and saved as
// 2.
void TestSensingCommonSetting::loadedCountIsClampedAndSaved()
{
    SensingCommonSettingWidget panel;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.mutingSetting(0)->setEnabled(true);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.sensingSetting()->setActiveAreas(30);
    // Connected before the load, because the clamped count is announced while loading. Only the
    // last announcement matters, and its first argument is the count.
    QSignalSpy finished(&panel, &SensingCommonSettingWidget::activeAreaCountEditFinished);
    panel.load(&settings);
    QCOMPARE(finished.last().first().toInt(), 2);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    panel.save(&saved);
    QCOMPARE(saved.sensingSetting()->activeAreas(), 2);

    // The next configuration is clamped by its own maximum, not by the previous one's.
    SafetySensorSettings plain(nullptr, SensorTypeInformation::VN);
    // 30 fits under the limit of a plain configuration but not under the 2 left from the load
    // before. A spin box clamps setValue to its current range, so the new maximum must be in place
    // before the value or 2 would be saved.
    plain.sensingSetting()->setActiveAreas(30);
    panel.load(&plain);
    panel.save(&saved);
    QCOMPARE(saved.sensingSetting()->activeAreas(), 30);
}

// Shows how many fixed inputs, and how many of them high, a given number of areas needs.
void TestSensingCommonSetting::fixedModeInputCounts()
{
    SensingCommonSettingWidget panel;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
    panel.load(&settings);
    auto *inputs = panel.findChild<QLabel *>(QStringLiteral("InputFixed_InputCount"));
    // With half of the inputs high, 4 inputs give 6 combinations, 6 give 20 and 8 give 70. The
    // counts 7, 21 and 71 are therefore each one more than the smaller set can tell apart, and
    // move on to 6/3, 8/4 and 10/5. A single area needs no input, hence 0/0.
    auto *high = panel.findChild<QLabel *>(QStringLiteral("InputFixed_HighCount"));
    const QVector<QPair<int, QString>> rows
        = { { 1, "0/0" }, { 2, "2/1" }, { 7, "6/3" }, { 21, "8/4" }, { 71, "10/5" } };
    for (const auto &row : rows) {
        activeAreaBox(&panel)->setValue(row.first);
        QCOMPARE(inputs->text() + QLatin1Char('/') + high->text(), row.second);
    }
}

// A panel without any definition shows the width row, and an empty definition hides it together
// with the distance label. Saving then stores -1 as the width.
void TestSensingCommonSetting::widthRowFollowsTheDefinition()
{
    SensingCommonSettingWidget panel;
    // isVisible() is true only when the parents are shown as well, so the panel must be shown
    // first. isHidden() below looks at the widget's own flag.
    panel.show();
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))->isVisible());
    panel.applyDefinition(QJsonObject());
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))->isHidden());
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("maxProtectDistLabel"))->isHidden());
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    panel.save(&saved);
    QCOMPARE(saved.sensingSetting()->minimumDetectionWidth(), -1);

    SensingCommonSettingWidget defined;
    defined.applyDefinition(sensingModel(sensingDefinition));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Differs from the catalogue's default of 1, so the label and the saved value must both come
    // from the load.
    settings.sensingSetting()->setMinimumDetectionWidth(3);
    // Other pages depend on the width, and a load must tell them once, not once for every field it
    // sets.
    QSignalSpy areaNotices(&defined, &ISensorSettingWidget::changeDependenceAreaSettings);
    defined.load(&settings);
    QCOMPARE(areaNotices.count(), 1);
    QCOMPARE(defined.findChild<QLabel *>(QStringLiteral("maxProtectDistLabel"))->text(),
             SensingSetting::maxProtectionDistanceText(3));
    defined.save(&saved);
    QCOMPARE(saved.sensingSetting()->minimumDetectionWidth(), 3);
}

// For models 1 and 3 the panel does not own the number of areas, so its save must leave the
// target's count as it is.
void TestSensingCommonSetting::etherCatModelsKeepTheirAreas()
{
    for (int model : { 1, 3 }) {
        // The model is selected before the panel asks for the current profile, since the profile
        // follows the selection.
        PluginsManager::instance()->setModelAndVersion(model, -1);
        SensingCommonSettingWidget panel;
        panel.setFirmwareProfile(PluginsManager::instance()->currentProfile());
        SafetySensorSettings settings(nullptr, model);
        settings.sensingSetting()->setActiveAreas(5);
        panel.load(&settings);
        // The three counts differ on purpose: 5 is loaded, 9 is typed and 17 is already in the
        // target. Only 17 coming back shows that the save wrote neither of the others.
        activeAreaBox(&panel)->setValue(9);
        SafetySensorSettings saved(nullptr, model);
        saved.sensingSetting()->setActiveAreas(17);
        panel.save(&saved);
        QCOMPARE(saved.sensingSetting()->activeAreas(), 17);
    }
}

// Titles are compared as English text, so the default locale is switched for each test and set
// back to C afterwards.
class TestSensingCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void parkedPanelsStillSave();
    void auxiliaryOutputFollowsTheFunctions();
    void auxiliaryHardwareInputsGateTheVariant_data();
    void auxiliaryHardwareInputsGateTheVariant();
    void operationModeRoundTrip();
    void displayFollowsTheModel();
};

// The empty definition leaves no page, and the second one brings the Sensing page back in the same
// widget. The loaded contamination value must then pass through load and save while that is the
// only page in the bar.
void TestSensingCommonTab::parkedPanelsStillSave()
{
    SensingCommonTabWidget tab;
    tab.applyDefinition(QJsonObject());
    QCOMPARE(tab.tabWidget()->count(), 0);
    tab.applyDefinition(sensingModel(auxiliaryDefinition));
    QCOMPARE(tab.tabWidget()->count(), 1);
    QCOMPARE(tab.tabWidget()->tabText(0), QStringLiteral("Sensing"));

    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setContamiWarningValue(2);
    settings.nanoSegDisplaySetting()->setEnabled(true);
    tab.load(&settings);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.sensingSetting()->contamiWarning(), 2);
}

// The functions that are on select the variant list: id 0 with none, id 1 with interlock, id 2
// with muting. The same combo box is refilled at each step, so one pointer serves the whole test.
void TestSensingCommonTab::auxiliaryOutputFollowsTheFunctions()
{
    SensingCommonTabWidget tab;
    tab.show();
    tab.applyDefinition(sensingModel(auxiliaryDefinition));
    AuxiliarySettingWidget *auxiliary = tab.auxiliaryPanel();
    // Only output 1 is defined: its row and the group show, output 2's row does not.
    QVERIFY(auxiliary->findChild<QGroupBox *>(QStringLiteral("auxOutputGroupBox"))
                ->isVisibleTo(auxiliary));
    QVERIFY(auxiliary->findChild<QWidget *>(QStringLiteral("auxOutput2Widget"))->isHidden());
    auto *box = auxiliary->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))
                    ->findChild<QComboBox *>();
    QCOMPARE(comboTitles(box), QStringLiteral("None|Error|Sync"));

    // Connected after the definition is applied, so that marks made while the lists are built do
    // not count.
    QSignalSpy marks(&tab, &ISensorSettingWidget::forceChangeSettings);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Value 4 is the third choice of the first list and exists in neither of the others, so it is
    // lost once interlock is on.
    settings.sensingSetting()->setAuxOutput1(4);
    tab.load(&settings);
    QCOMPARE(auxiliary->auxOutput(0), 4);
    settings.interlockSetting(0)->setEnabled(true);
    tab.load(&settings);
    QCOMPARE(comboTitles(box), QStringLiteral("Reset Request1|Error"));
    QCOMPARE(marks.count(), 2); // the first load chose 4, the second shortened the list
    // Loading the same settings again changes neither list nor choice, so the count of marks stays
    // at 2.
    tab.load(&settings);
    QCOMPARE(marks.count(), 2);
    // Interlock has to go off before muting is tested, because with both on the reset request list
    // wins.
    settings.interlockSetting(0)->setEnabled(false);
    settings.mutingSetting(0)->setEnabled(true);
    tab.load(&settings);
    QCOMPARE(comboTitles(box), QStringLiteral("Muting Output1|Error"));
}

// Each row says whether a function could take a hardware input and whether its first input is
// wired, and names the first choice expected in the output's list.
void TestSensingCommonTab::auxiliaryHardwareInputsGateTheVariant_data()
{
    QTest::addColumn<bool>("hardwareOffered");
    QTest::addColumn<int>("signalInputs");
    QTest::addColumn<bool>("interlockOn");
    QTest::addColumn<bool>("mutingOn");
    // Only the first entry decides here: { false, true } still counts as not wired for function 0,
    // while { true, false } counts as wired.
    QTest::addColumn<QList<bool>>("wired");
    QTest::addColumn<QString>("first");
    // Where the catalogue lets a function take a hardware input, its variant needs the wire.
    QTest::newRow("interlock, no hardware input offered")
        << false << 0 << true << false << QList<bool> {} << "Reset Request1";
    QTest::newRow("interlock, input offered, not wired")
        << true << 0 << true << false << QList<bool> { false, true } << "None";
    QTest::newRow("interlock, input offered and wired")
        << true << 0 << true << false << QList<bool> { true } << "Reset Request1";
    QTest::newRow("muting, signal inputs used, not wired")
        << false << 1 << false << true << QList<bool> {} << "None";
    QTest::newRow("muting, signal inputs used, wired")
        << false << 1 << false << true << QList<bool> { true, false } << "Muting Output1";
    QTest::newRow("both on, reset request first")
        << false << 0 << true << true << QList<bool> {} << "Reset Request1";
}

// Builds a catalogue for the row, loads one configuration and reads the variant from the first
// title in the list. Then it makes a choice by hand to check the order of the announcements.
void TestSensingCommonTab::auxiliaryHardwareInputsGateTheVariant()
{
    QFETCH(bool, hardwareOffered);
    QFETCH(int, signalInputs);
    QFETCH(bool, interlockOn);
    QFETCH(bool, mutingOn);
    QFETCH(QList<bool>, wired);
    QFETCH(QString, first);
    QJsonObject model = sensingModel(auxiliaryDefinition);
    // insert() replaces a whole object, so the muting entry set just below holds nothing but its
    // signal input count.
    model.insert(QStringLiteral("interlock"),
                 QJsonObject { { QStringLiteral("isHardwareInputVisible"), hardwareOffered } });
    model.insert(QStringLiteral("muting"),
                 QJsonObject { { QStringLiteral("signal_input_use_count"), signalInputs } });
    SensingCommonTabWidget tab;
    tab.applyDefinition(model);
    AuxiliarySettingWidget *auxiliary = tab.auxiliaryPanel();
    auto *box = auxiliary->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))
                    ->findChild<QComboBox *>();

    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.interlockSetting(0)->setEnabled(interlockOn);
    settings.mutingSetting(0)->setEnabled(mutingOn);
    // Both functions get the same list. The row's function flags decide which of the two matters.
    settings.sensingSetting()->setInterlockHardwareInputUsed(wired);
    settings.sensingSetting()->setMutingHardwareInputUsed(wired);
    tab.load(&settings);
    QCOMPARE(box->itemText(0), first);

    // A choice is announced as the output's change, then as a change of the pins.
    QStringList announced;
    // Both signals write into one list, so their order can be compared, which two separate spies
    // could not show.
    connect(auxiliary, &AuxiliarySettingWidget::auxOutput1Changed, this,
            [&announced](int code) { announced << QString::number(code); });
    connect(auxiliary, &ISensorSettingWidget::updatePinAssign, this,
            [&announced] { announced << QStringLiteral("pins"); });
    // Index 1 holds value 1 in all three variants, so the expected announcement is the same for
    // every row.
    box->setCurrentIndex(1);
    QCOMPARE(announced, QStringList({ "1", "pins" }));
}

// The loaded mode shows; a click is announced once, for the pins too, and is what the tab saves.
void TestSensingCommonTab::operationModeRoundTrip()
{
    SensingCommonTabWidget tab;
    OperationModeSettingWidget *panel = tab.operationModePanel();
    // The two radio buttons stand for the two values of a single flag: dual protection on, or the
    // warning output.
    auto *dual = panel->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"));
    auto *warning = panel->findChild<QRadioButton *>(QStringLiteral("warning_output"));
    QVERIFY(dual && warning);

    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    tab.load(&settings);
    QVERIFY(dual->isChecked());
    QVERIFY(panel->isDualProtection());

    // The spies start after the load, so they count the click alone. Checking one radio button
    // unchecks the other, which makes two toggles, yet one announcement is expected.
    QSignalSpy selected(panel, &OperationModeSettingWidget::actualDualProtectSelected);
    QSignalSpy pins(panel, &ISensorSettingWidget::updatePinAssign);
    warning->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toBool(), false);
    QCOMPARE(pins.count(), 1);

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // Preset to the opposite of what the panel shows, so the save has to write false.
    saved.auxiliarySetting()->setDualProtectionEnabled(true);
    tab.save(&saved);
    QVERIFY(!saved.auxiliarySetting()->dualProtectionEnabled());
}

// The display group takes the model's title and the loaded orientation, saves what it shows,
// and a model without the display clears it.
void TestSensingCommonTab::displayFollowsTheModel()
{
    SensingCommonTabWidget tab;
    DisplaySettingWidget *panel = tab.displayPanel();
    tab.applyDefinition(sensingModel(R"({"sensing": {"nano_segment_display":
        {"visible": true, "title": {"en": "Segment display"}}}})"));
    auto *group = panel->findChild<QGroupBox *>(QStringLiteral("nanoSegGroupBox"));
    auto *box = panel->findChild<QCheckBox *>(QStringLiteral("upsideDownCheckBox"));
    QVERIFY(group && box);
    QCOMPARE(group->title(), QStringLiteral("Segment display"));

    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The display setting's enabled flag is the orientation: true loads as a ticked upside-down
    // box.
    settings.nanoSegDisplaySetting()->setEnabled(true);
    tab.load(&settings);
    QVERIFY(box->isChecked());
    QVERIFY(box->text().startsWith(QStringLiteral("Upside down configuration ")));
    box->click();
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // The box was just unticked, and the target starts as true, so a save that skipped the field
    // would be noticed.
    saved.nanoSegDisplaySetting()->setEnabled(true);
    tab.save(&saved);
    QVERIFY(!saved.nanoSegDisplaySetting()->enabled());

    // Ticked again, because only a ticked box can show that the model without a display clears it
    // as well as hiding it.
    box->click();
    tab.applyDefinition(sensingModel(R"({"sensing": {}})"));
    QVERIFY(group->isHidden());
    QVERIFY(!box->isChecked());
}

// What the shipped catalogue lets the window offer the EtherCAT models passes their firmware
// rules unchanged.
class TestShippedFunctionTabs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The shipped lists carry their titles by language.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // The rows leave model 1 or 3 selected in the shared manager, so model 0 is put back for the
    // test classes that follow.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void offersPassTheFirmwareRules_data();
    void offersPassTheFirmwareRules();
};

// Interlock and muting cannot be on together, so each of the two models needs one row for either
// function.
void TestShippedFunctionTabs::offersPassTheFirmwareRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("interlock"); // else muting, which excludes it
    QTest::newRow("RTV, interlock") << 1 << true;
    QTest::newRow("RTV, muting") << 1 << false;
    QTest::newRow("RTVQ, interlock") << 3 << true;
    QTest::newRow("RTVQ, muting") << 3 << false;
}

// Fills the window with the furthest choices it offers, saves them and hands the result to the
// model's own rule check. A flag other than 0 means that the window offered something the firmware
// rules reject.
void TestShippedFunctionTabs::offersPassTheFirmwareRules()
{
    QFETCH(int, model);
    QFETCH(bool, interlock);
    PluginsManager *catalogue = PluginsManager::instance();
    // Comes first, because the definition, the profile and later the rule checker are all taken
    // from the manager's current model.
    catalogue->setModelAndVersion(model, -1);
    FunctionSettingWindow window;
    window.applyDefinition(catalogue->settingEditionModel(), catalogue->currentProfile());
    window.setProtectionCount(2);
    SafetySensorSettings settings(nullptr, model);
    if (interlock)
        settings.interlockSetting(0)->setEnabled(true);
    else
        settings.mutingSetting(0)->setEnabled(true);
    // Both lists are wired, so an output variant that needs a hardware input is not held back,
    // whichever function the row enables.
    settings.sensingSetting()->setInterlockHardwareInputUsed({ true, true });
    settings.sensingSetting()->setMutingHardwareInputUsed({ true, true });
    window.setSensorSettings(&settings);

    // Every offer furthest from the defaults: the last choice of every list, every box ticked.
    for (FunctionSettingWindowPageEnum page : { SensingPage, InterlockPage, MutingPage }) {
        // Index count - 1 is the last choice. An empty list gives -1, which a combo box takes as
        // no selection.
        for (QComboBox *box : window.tab(page)->findChildren<QComboBox *>())
            box->setCurrentIndex(box->count() - 1);
        for (QCheckBox *box : window.tab(page)->findChildren<QCheckBox *>()) {
            // Boxes that are hidden or disabled are not on offer and stay as they are. Names
            // ending in "CheckBox", such as mutingCheckBox, are left out too: ticking that one
            // would switch muting on beside interlock and change what the row is about.
            if (box->isVisibleTo(window.tab(page)) && box->isEnabled()
                && !box->objectName().endsWith(QLatin1String("CheckBox")))
                box->setChecked(true);
        }
    }
    SafetySensorSettings saved(nullptr, model);
    window.saveSettings(&saved);
    // Shows that the furthest choice really reached the saved settings, 4 on model 1 and 5 on
    // model 3. Without this, settings still at their defaults could pass the rule check and prove
    // nothing.
    QCOMPARE(saved.sensingSetting()->auxOutput1(), model == 1 ? 4 : 5);
    UnSupportAreaList areas;
    const int flags = catalogue->unSupportChecker()->check(&saved, areas);
    QVERIFY2(flags == 0, qPrintable(catalogue->unSupportChecker()->messages(flags).join('\n')));
}

// The classes declare Q_OBJECT inside a source file, so moc's output is included at the end, where
// their declarations are already known.
VAROLAN_TEST(TestSensingCommonSetting)
VAROLAN_TEST(TestSensingCommonTab)
VAROLAN_TEST(TestShippedFunctionTabs)
#include "tst_sensingcommontab.moc"
