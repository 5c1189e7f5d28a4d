/*
 * Puts the muting tab, the area sequence tab and the whole function window through load, edit and
 * save, and checks what they show and what they store. Where a value has to survive, it is loaded
 * from one settings object and saved into a second, fresh one, so it can only have arrived through
 * the widget. A small JSON catalogue defines the muting pages, the first auxiliary output and the
 * interlock for the muting and window tests. The last class works on the window itself, where one
 * click on the muting tab must change pages and buttons that belong to other functions.
 */
#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/pluginsmanager.h"
#include "functionpages/mutingsettingoncewidget.h"
#include "functionwindow/areasequencecommonsettingwidget.h"
#include "functionwindow/auxiliarysettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "functionwindow/mutingcommonsettingwidget.h"
#include "functionwindow/sensingcommontabwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Two muting functions, one field each, and auxiliary output 1 whose variant lists differ in
// length, so that a change of variant is a change of the choices.
const char functionTabsModel[] = R"({
  "functionSettingWindow": {"createTab": {"commonSensing": true, "auxiliaryOutputs": true}},
  "muting": {"use_count": 2, "signal_input_use_count": 0,
    "widget_default_settings": {
      "input_sequence": {"widget_type": "ComboBox", "title": "Sequence", "default_value": "0",
                         "values": [{"value": 0, "title": "M1 - M2"}, {"value": 1, "title": "M2 - M1"}]}}},
  "sensing": {"auxiliary_output1": {"widget_type": "ComboBox", "title": "Output 1", "default_value": "0",
      "values": [
        {"id": 0, "model": [{"value": 0, "title": "None"}, {"value": 1, "title": "Error"},
                            {"value": 4, "title": "Sync"}]},
        {"id": 1, "model": [{"value": 0, "title": "Reset Request1"}, {"value": 1, "title": "Error"}]},
        {"id": 2, "model": [{"value": 0, "title": "Muting Output1"}, {"value": 1, "title": "Error"}]}]}},
  "interlock": {"start_restart_use_count": 2}
})";

// Parses the shared catalogue and replaces only the muting use_count, so a test can ask for 1, 2
// or 9 muting pages while the rest stays the same.
QJsonObject functionTabsDefinition(int useCount = 2)
{
    QJsonObject model = QJsonDocument::fromJson(QByteArray(functionTabsModel)).object();
    QJsonObject muting = model.value(QStringLiteral("muting")).toObject();
    muting.insert(QStringLiteral("use_count"), useCount);
    // value() returned a copy, so the edited muting object has to be put back or the model would
    // keep a use_count of 2.
    model.insert(QStringLiteral("muting"), muting);
    return model;
}

// Folds order, title and enabled state into one list by adding "-" to the title of a disabled
// page. "Protection 2-" thus means that the second page exists but cannot be opened.
QStringList mutingPageTitles(const MutingCommonSettingWidget &tab)
{
    auto *tabs = tab.findChild<QTabWidget *>(QStringLiteral("mutingTabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i) + (tabs->isTabEnabled(i) ? QString() : QStringLiteral("-"));
    return titles;
}

// Searches by object name through all nested children, so a tab and a widget that wraps it can
// both be passed.
QCheckBox *mutingBox(const QWidget *tab)
{
    return tab->findChild<QCheckBox *>(QStringLiteral("mutingCheckBox"));
}
} // namespace

// The expected titles are English, so init sets an English default locale before each test and
// cleanup puts the C locale back for whatever runs next in the same process.
class TestMutingCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void pagesFollowCountsAndProtections();
    void lastEnabledFunctionBringsAnotherBack();
    void interlockOrEncoderLeaveNoMuting();
    void roundTripPadsTheHardwareList();
};

// The catalogue's use_count fixes how many pages exist, while the protection count fixes how many
// of them are enabled. Two pages with one protection give "Protection 1" and "Protection 2-".
void TestMutingCommonTab::pagesFollowCountsAndProtections()
{
    MutingCommonSettingWidget tab;
    tab.applyDefinition(functionTabsDefinition());
    tab.setProtectionCount(1);
    QCOMPARE(mutingPageTitles(tab), QStringList({ "Protection 1", "Protection 2-" }));
    tab.setProtectionCount(2);
    QCOMPARE(mutingPageTitles(tab), QStringList({ "Protection 1", "Protection 2" }));
    QVERIFY(tab.function(1)->isChecked());
    // With two protections a function's group can be checked on and off. With one protection the
    // first function's group loses its check box, which leaves the tab's own box as the switch.
    QVERIFY(tab.function(1)->findChild<QGroupBox *>()->isCheckable());
    tab.setProtectionCount(1);
    QVERIFY(!tab.function(0)->findChild<QGroupBox *>()->isCheckable());

    // Applying a definition again rebuilds the pages: a use_count of 1 drops the second page, and
    // function(1) then returns null.
    tab.applyDefinition(functionTabsDefinition(1));
    QCOMPARE(mutingPageTitles(tab), QStringList({ "Protection 1" }));
    QVERIFY(!tab.function(1));

    // Panels past the configuration's eight entries are never loaded or saved.
    tab.setProtectionCount(9);
    // Nine protections meet nine pages, yet the ninth stays disabled because it has no entry to
    // hold its values.
    tab.applyDefinition(functionTabsDefinition(9));
    QCOMPARE(mutingPageTitles(tab).last(), QStringLiteral("Protection 9-"));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Index 7 is the last of the eight entries. Finding it enabled after the save shows that load
    // and save run to the end of the list, and the size of 8 shows that the ninth panel added
    // nothing.
    settings.mutingSetting(7)->setEnabled(true);
    tab.load(&settings);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.mutingSettings().size(), 8);
    QVERIFY(saved.mutingSetting(7)->enabled());
}

// Muting that is on must keep at least one function on. Switching off function 1 leaves function
// 0; switching off function 0 as well makes the tab check function 1 again.
void TestMutingCommonTab::lastEnabledFunctionBringsAnotherBack()
{
    MutingCommonSettingWidget tab;
    tab.applyDefinition(functionTabsDefinition());
    tab.setProtectionCount(2);
    mutingBox(&tab)->setChecked(true);
    tab.function(1)->setChecked(false);
    tab.function(0)->setChecked(false);
    QVERIFY(tab.function(1)->isChecked());
}

// Interlock and encoder input take the inputs muting would need: beside them muting cannot be
// switched on. Muting held on beside them is shown and given back as held.
void TestMutingCommonTab::interlockOrEncoderLeaveNoMuting()
{
    // The first pass blocks muting with an interlock and the second with the encoder input. The
    // interlock sits at index 1, so a look at entry 0 alone would not find it.
    for (int blocker = 0; blocker < 2; ++blocker) {
        MutingCommonSettingWidget tab;
        tab.applyDefinition(functionTabsDefinition());
        tab.setProtectionCount(2);
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        if (blocker == 0)
            settings.interlockSetting(1)->setEnabled(true);
        else
            settings.encoderInputSetting()->setEnabled(true);
        tab.load(&settings);
        QVERIFY(!mutingBox(&tab)->isEnabled());
        QVERIFY(!mutingBox(&tab)->isChecked());
        SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
        tab.save(&saved);
        // The blocked box has to reach the stored data too, so no function may come out enabled.
        for (const MutingSetting *muting : saved.mutingSettings())
            QVERIFY(!muting->enabled());

        // The blocker is still set in the same object, and only muting entry 0 is added. The box
        // must now be usable and checked, and the save must return entry 0 on and entry 1 off,
        // just as they were held.
        settings.mutingSetting(0)->setEnabled(true);
        tab.load(&settings);
        QVERIFY(mutingBox(&tab)->isEnabled());
        QVERIFY(mutingBox(&tab)->isChecked());
        SafetySensorSettings held(nullptr, SensorTypeInformation::VN);
        tab.save(&held);
        QVERIFY(held.mutingSetting(0)->enabled());
        QVERIFY(!held.mutingSetting(1)->enabled());
    }
}

// Two functions are stored in opposite states, so a save that wrote the tab's one check box into
// both entries would fail here.
void TestMutingCommonTab::roundTripPadsTheHardwareList()
{
    MutingCommonSettingWidget tab;
    tab.applyDefinition(functionTabsDefinition());
    tab.setProtectionCount(2);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.mutingSetting(0)->setEnabled(true);
    // Sequence 1 is not the catalogue's default of 0, so reading 1 back proves that the loaded
    // value was used.
    settings.mutingSetting(0)->setInputSequence(1);
    settings.mutingSetting(1)->setEnabled(false);
    tab.load(&settings);
    QVERIFY(mutingBox(&tab)->isChecked());
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // The target starts with a single true. The save has to replace it and write one entry for
    // each of the two functions, which gives { false, false }.
    saved.sensingSetting()->setMutingHardwareInputUsed({ true });
    tab.save(&saved);
    QVERIFY(saved.mutingSetting(0)->enabled());
    QVERIFY(!saved.mutingSetting(1)->enabled());
    QCOMPARE(saved.mutingSetting(0)->inputSequence(), 1);
    QCOMPARE(saved.sensingSetting()->mutingHardwareInputUsed(), QList<bool>({ false, false }));
}

class TestAreaSequenceCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneAreaLeavesNothingToSequence();
    void newAreaListMarksThePage();
};

// A sequence needs at least two areas. With one area, a sequence stored as enabled loads as a
// disabled, unchecked box with a disabled editor.
void TestAreaSequenceCommonTab::oneAreaLeavesNothingToSequence()
{
    AreaSequenceCommonSettingWidget tab;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(1);
    settings.areaSequenceSetting()->setEnabled(true);
    tab.load(&settings);
    auto *box = tab.findChild<QCheckBox *>(QStringLiteral("areaSequenceCheckBox"));
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->isChecked());
    QVERIFY(!tab.editor()->isEnabled());
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // The target starts enabled, so the save must write false and not merely leave the entry
    // alone.
    saved.areaSequenceSetting()->setEnabled(true);
    tab.save(&saved);
    QVERIFY(!saved.areaSequenceSetting()->isEnabled());
}

// The page is marked when the area list differs from the one shown: the first load with 2 areas
// counts 1, the same load again adds nothing, and 3 areas bring the count to 2.
void TestAreaSequenceCommonTab::newAreaListMarksThePage()
{
    AreaSequenceCommonSettingWidget tab;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(2);
    settings.areaSequenceSetting()->setEnabled(true);
    // The spy has to exist before the first load, because that load already emits the signal.
    QSignalSpy marks(&tab, &ISensorSettingWidget::forceChangeSettings);
    tab.load(&settings);
    QCOMPARE(marks.count(), 1);
    QVERIFY(tab.editor()->isEnabled());
    tab.load(&settings);
    QCOMPARE(marks.count(), 1);
    settings.sensingSetting()->setActiveAreas(3);
    tab.load(&settings);
    QCOMPARE(marks.count(), 2);
    QCOMPARE(tab.editor()->activeAreaCount(), 3);
}

// The tabs restrict each other through the window's save-and-reload cycle.
class TestFunctionTabsTogether : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // The manager is one shared instance, so the model is set before each test in case an
        // earlier test selected another.
        PluginsManager::instance()->setModelAndVersion(0, -1);
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void mutingReachesTheOtherTabs();
};

// One real click starts the chain: the muting state goes into the live settings, the other tabs
// reload from them, and their limits, lists and buttons follow.
void TestFunctionTabsTogether::mutingReachesTheOtherTabs()
{
    FunctionSettingWindow window;
    window.applyDefinition(functionTabsDefinition(), PluginsManager::instance()->currentProfile());
    window.setProtectionCount(1);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // 16 areas lie above the limit of 4 that muting brings, so the lowered maximum and the saved
    // count both show the cut.
    settings.sensingSetting()->setActiveAreas(16);
    window.setSensorSettings(&settings);
    // Loading may colour buttons, so they are reset here and a yellow one later can only come from
    // the click.
    window.resetFunctionButtonColors();
    window.openPage(MutingPage);
    QVERIFY(window.button(InterlockPage)->isEnabled());

    mutingBox(window.tab(MutingPage))->click();

    QVERIFY(!window.button(InterlockPage)->isEnabled());
    QVERIFY(!window.button(EncoderPage)->isEnabled());
    auto *sensing = static_cast<SensingCommonTabWidget *>(window.tab(SensingPage));
    QCOMPARE(sensing->findChild<QSpinBox *>(QStringLiteral("areaDefinedCountSpinBox"))->maximum(),
             4);
    // The combo box is looked up inside its named row, because other combo boxes live in the same
    // panel tree.
    auto *output1 = sensing->auxiliaryPanel()
                        ->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))
                        ->findChild<QComboBox *>();
    QCOMPARE(output1->itemText(0), QStringLiteral("Muting Output1"));
    // Yellow marks the page that changed as a consequence of the click. The page that was clicked
    // keeps its plain colour.
    QCOMPARE(window.button(SensingPage)->styleSheet(), QStringLiteral("background-color: yellow;"));
    QCOMPARE(window.button(MutingPage)->styleSheet(), QStringLiteral("background-color: none;"));

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    window.saveSettings(&saved);
    QVERIFY(saved.mutingSetting(0)->enabled());
    QCOMPARE(saved.sensingSetting()->activeAreas(), 4);
    for (const InterlockSetting *interlock : saved.interlockSettings())
        QVERIFY(!interlock->enabled());
    QVERIFY(settings.mutingSetting(0)->enabled()); // the live configuration took it too
}

VAROLAN_TEST(TestMutingCommonTab)
VAROLAN_TEST(TestAreaSequenceCommonTab)
VAROLAN_TEST(TestFunctionTabsTogether)
#include "tst_mutingareasequencetabs.moc"
