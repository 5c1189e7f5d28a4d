/*
 * Checks the encoder page of the settings window, from single panels up to the whole window. The
 * tests give a widget its JSON definition, load a SafetySensorSettings object, work the child
 * controls by object name, and look at the controls, the signals or the saved settings. That order
 * matters: the definition decides which controls exist, and load may itself change the settings it
 * is given. All tests share the PluginsManager singleton, so the second test class sets its model
 * again before each test.
 */
#include "catalogue/pluginsmanager.h"
#include "encoder/abstractencoderpatternsettingwidget.h"
#include "encoder/angularvelocitycalculator.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatterntable.h"
#include "functionwindow/encodercommonfsoesettingwidget.h"
#include "functionwindow/encodercommonsettingwidget.h"
#include "functionwindow/encodercommontabwidget.h"
#include "functionwindow/encodercommonzebsettingwidget.h"
#include "functionwindow/encoderpatternsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "settingfields/widgetmanager.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
using Table = EncoderPatternSetting::SpeedTable;

// Builds a speed table from rows of from, to and area. The area may be left out and is then 0; the
// first two numbers must be present, because at() needs a valid index.
Table encoderTabBands(const QVector<QVector<int>> &rows)
{
    Table table;
    for (const QVector<int> &row : rows)
        table.append(EncoderSpeedArgs(row.at(0), row.at(1), row.value(2, 0)));
    return table;
}

// Lays a table out as three numbers per band, so that one QCOMPARE checks the values, the order
// and the number of bands together.
QList<long> flatBands(const Table &table)
{
    QList<long> values;
    for (const EncoderSpeedArgs &band : table)
        values << band.fromSpeed() << band.toSpeed() << band.area();
    return values;
}

// The shipped tab definition of a model, or one with the area switching selector replaced.
QJsonObject settingModelWith(const char *encoderInput)
{
    // The object is wrapped because EncoderCommonTabWidget takes the whole model, while the tests
    // of EncoderCommonSettingWidget pull the inner object out again. Text that does not parse
    // gives an empty object and no error.
    QJsonObject model;
    model.insert(QStringLiteral("encoder_input"),
                 QJsonDocument::fromJson(QByteArray(encoderInput)).object());
    return model;
}

// Holds two lists of choices: the full one under id 0, and one without ZEB under id 1, which
// enableRules() expects while the interlock uses the hardware inputs. The tests look the choices
// up by value, not by title.
const char *const switchingDefinition = R"({
    "hwInputVisible": true, "use_encoder_input_34": true, "tolerance_max": 45,
    "areaSwitchingCombobox": { "widget_type": "ComboBox", "default_value": "0", "values": [
        { "id": 0, "model": [ { "value": 0, "title": "ZEB" }, { "value": 1, "title": "FSoE" },
                              { "value": 2, "title": "AGV" } ] },
        { "id": 1, "model": [ { "value": 1, "title": "FSoE" }, { "value": 2, "title": "AGV" } ] }
    ] }
})";
const char *const noSwitchingDefinition
    = R"({ "hwInputVisible": true, "use_encoder_input_34": true })";

// Searches the whole tree below parent for type and object name together. A mismatch in either
// gives null, and the callers use the result at once, so a renamed control must be renamed here
// too.
template<typename T> T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

QStringList shownInputHeaders(const QTableWidget *table)
{
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            headers << table->horizontalHeaderItem(column)->text();
    }
    return headers;
}
} // namespace

// The ZEB and FSoE panels of the encoder input sub-tab.
class TestEncoderInputPanels : public QObject
{
    Q_OBJECT
private slots:
    // The expected limits follow 100000 / pulses in whole numbers: 1000 pulses give 100, 300 give
    // 333 and 50 give 2000. A pair takes the lower of its two limits, which is why raising encoder
    // 2 alone brings the shared limit of encoders 1 and 2 down to 100.
    void pulsesSetTheVelocityLimits()
    {
        EncoderCommonZEBSettingWidget panel;
        QSignalSpy limits(&panel, &EncoderCommonZEBSettingWidget::encoderLimitAbsoluteSpeedChanged);
        child<QSpinBox>(&panel, "encoder2PulseSpinBox")->setValue(1000);
        QCOMPARE(child<QLabel>(&panel, "encoder12MinVelocityLabel")->text(),
                 QStringLiteral("-100"));
        QCOMPARE(child<QLabel>(&panel, "encoder12MaxVelocityLabel")->text(), QStringLiteral("100"));
        QCOMPARE(limits.count(), 1);
        child<QSpinBox>(&panel, "encoder3PulseSpinBox")->setValue(300);
        child<QSpinBox>(&panel, "encoder4PulseSpinBox")->setValue(300);
        QCOMPARE(panel.encoder34SpeedLimit(), 333);

        limits.clear();
        // Only two numbers are passed, so encoders 3 and 4 fall from the 300 set above to 50, and
        // the limit of their pair rises from 333 to 2000.
        panel.setEncoderPulses({ 50, 1000 });
        QCOMPARE(panel.encoderPulses(), QList<int>({ 50, 1000, 50, 50 }));
        QCOMPARE(panel.encoder34SpeedLimit(), 2000);
        QCOMPARE(limits.count(), 3); // encoders 3 and 4 moved, then the closing announcement
        limits.clear();
        panel.setEncoderPulses({ 50, 1000 });
        QCOMPARE(limits.count(), 1);
    }

    void catalogueBoundsOnlyTheFirstPairTolerance()
    {
        EncoderCommonZEBSettingWidget panel;
        // The maximum is set first, so 60 is held to 45 when it arrives. The 80 passes, since this
        // maximum does not reach the range of encoders 3 and 4.
        panel.setMaxTolerance(45);
        panel.setTolerance12(60);
        panel.setTolerance34(80);
        QCOMPARE(panel.tolerance12(), 45);
        QCOMPARE(panel.tolerance34(), 80);
        // sendEvent() delivers the event before it returns, so the labels can be read at once.
        // Each must be rebuilt from its own pair's range after a language change.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(child<QLabel>(&panel, "encoder12ToleranceUnit")->text(),
                 QStringLiteral("0 - 45 [%]"));
        QCOMPARE(child<QLabel>(&panel, "encoder34ToleranceUnit")->text(),
                 QStringLiteral("0 - 80 [%]"));
        EncoderCommonFSoESettingWidget fsoe;
        fsoe.setTolerance34(80);
        QCOMPARE(fsoe.tolerance34(), 80);
    }
};

// The encoder tab: enable rules, saving, and the pattern sub-tab's load, table and pages.
class TestEncoderCommonTab : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The model lives in a singleton and
    // pageFollowsTypeAndModel() changes it to RTVQ, so without this the results would depend on
    // the order of the tests.
    void init() { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTV, 1); }

    void enableRules_data()
    {
        // The first six columns are the settings to load, the other seven the state expected
        // afterwards. Rows are streamed in this order, so a new column needs a value at the same
        // place in each row.
        QTest::addColumn<bool>("definition");
        QTest::addColumn<int>("selector");
        QTest::addColumn<bool>("fourEncoders");
        QTest::addColumn<bool>("interlockOnHardware");
        QTest::addColumn<bool>("staticFsoeMonitoring");
        QTest::addColumn<bool>("hardwareIn");
        QTest::addColumn<bool>("hardwareChecked");
        QTest::addColumn<bool>("hardwareEnabled");
        QTest::addColumn<bool>("vehicleEnabled");
        QTest::addColumn<int>("currentTab");
        QTest::addColumn<bool>("zebEnabled");
        QTest::addColumn<bool>("fsoeEnabled");
        QTest::addColumn<QList<QVariant>>("choices");
        const QList<QVariant> all { 0, 1, 2 };
        const QList<QVariant> fsoeOnly { 1, 2 };
        // A configuration is shown as read: the rule locks the box without changing it.
        QTest::newRow("ZEB velocity locks the hardware inputs as read")
            << true << 0 << false << false << false << false << false << false << false << 1
            << false << true << all;
        // In these rows the panel on show follows the hardware flag: ZEB, index 0, with it and
        // FSoE, index 1, without it. ZEB is enabled just when the flag is set, whereas FSoE stays
        // enabled either way as long as there is a selector.
        QTest::newRow("ZEB velocity on the hardware inputs")
            << true << 0 << false << false << false << true << true << false << false << 0 << true
            << true << all;
        QTest::newRow("FSoE velocity leaves them free")
            << true << 1 << false << false << false << false << false << true << false << 1 << false
            << true << all;
        // Here the interlock holds the hardware inputs, so the box is locked although the FSoE
        // choice would leave it free, and ZEB is missing from the choices.
        QTest::newRow("interlock on the hardware inputs locks them as read")
            << true << 1 << true << true << false << true << true << false << true << 0 << true
            << true << fsoeOnly;
        // The vehicle groups need encoders 3 and 4 in use and, with the AGV choice, a monitored
        // sensor velocity as well. This row and the next differ in that one setting, which turns
        // the groups from disabled to enabled.
        QTest::newRow("AGV velocity without a monitored sensor velocity")
            << true << 2 << true << false << false << false << false << true << false << 1 << false
            << true << all;
        QTest::newRow("AGV velocity with a monitored sensor velocity")
            << true << 2 << true << false << true << false << false << true << true << 1 << false
            << true << all;
        // Without a selector the two panels exclude each other: the hardware flag opens ZEB and
        // closes FSoE, and the next row shows the reverse.
        QTest::newRow("no definition, hardware inputs")
            << false << 0 << false << false << false << true << true << true << false << 0 << true
            << false << QList<QVariant>();
        QTest::newRow("no definition, FSoE")
            << false << 0 << true << false << false << false << false << true << true << 1 << false
            << true << QList<QVariant>();
    }

    void enableRules()
    {
        QFETCH(bool, definition);
        QFETCH(int, selector);
        QFETCH(bool, fourEncoders);
        QFETCH(bool, interlockOnHardware);
        QFETCH(bool, staticFsoeMonitoring);
        QFETCH(bool, hardwareIn);
        QFETCH(bool, hardwareChecked);
        QFETCH(bool, hardwareEnabled);
        QFETCH(bool, vehicleEnabled);
        QFETCH(int, currentTab);
        QFETCH(bool, zebEnabled);
        QFETCH(bool, fsoeEnabled);
        QFETCH(QList<QVariant>, choices);

        EncoderCommonSettingWidget tab;
        tab.applyDefinition(
            settingModelWith(definition ? switchingDefinition : noSwitchingDefinition)
                .value("encoder_input")
                .toObject());
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        EncoderInputSetting *input = settings.encoderInputSetting();
        // The number is cast straight to the enum, so the rows rely on its values agreeing with
        // the JSON definition: 0 for ZEB, 1 for FSoE and 2 for AGV.
        input->setAreaSwitchType(EncoderInputSetting::EncoderAreaSwitchingType(selector));
        input->setEncoder34Use(fourEncoders);
        input->setHardwareInputUsed(hardwareIn);
        if (interlockOnHardware) {
            settings.interlockSetting(0)->setEnabled(true);
            settings.sensingSetting()->setInterlockHardwareInputUsed({ true, false });
        }
        if (staticFsoeMonitoring) {
            QVector<EncoderPatternSetting> patterns(1);
            patterns[0].setType(StaticInput);
            patterns[0].setFSoEVelocityMonitoringEncoderCheck(true);
            input->setPatterns(patterns);
        }
        tab.load(&settings);

        auto *hardware = child<QCheckBox>(&tab, "hardwareinputCheckBox");
        QCOMPARE(hardware->isChecked(), hardwareChecked);
        QCOMPARE(hardware->isEnabled(), hardwareEnabled);
        QCOMPARE(child<QGroupBox>(&tab, "agvSettingGroupBox")->isEnabled(), vehicleEnabled);
        QCOMPARE(child<QGroupBox>(&tab, "rightSideSettingGroupBox")->isEnabled(), vehicleEnabled);
        auto *panels = child<QTabWidget>(&tab, "encoderSettingTabWidget");
        QCOMPARE(panels->currentIndex(), currentTab);
        QCOMPARE(panels->isTabEnabled(0), zebEnabled);
        QCOMPARE(panels->isTabEnabled(1), fsoeEnabled);
        QList<QVariant> offered;
        // With no selector the list stays empty, as those rows expect. Item data is compared and
        // not titles, so translated texts do not matter.
        if (WidgetManager *selectorControl = tab.areaSwitchingSelector()) {
            auto *combo = qobject_cast<QComboBox *>(selectorControl->widget());
            for (int item = 0; item < combo->count(); ++item)
                offered << combo->itemData(item, Qt::UserRole);
        }
        QCOMPARE(offered, choices);
    }

    // What was read is saved as read; the rule forces the box only when the user makes the
    // choice it depends on.
    void hardwareInputsStayAsReadUntilTheUserChooses()
    {
        EncoderCommonSettingWidget tab;
        tab.applyDefinition(
            settingModelWith(switchingDefinition).value("encoder_input").toObject());
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        EncoderInputSetting *input = settings.encoderInputSetting();
        input->setEnabled(false);
        input->setAreaSwitchType(EncoderInputSetting::ZebEncoderVelocity);
        input->setHardwareInputUsed(false);
        tab.load(&settings);
        tab.save(&settings);
        QVERIFY(!input->hardwareInputUsed());

        auto *combo = qobject_cast<QComboBox *>(tab.areaSwitchingSelector()->widget());
        // The selection has to leave ZEB and come back, because a combo box emits no change for an
        // index it already has.
        combo->setCurrentIndex(combo->findData(1));
        combo->setCurrentIndex(combo->findData(0));
        tab.save(&settings);
        QVERIFY(input->hardwareInputUsed());

        // Encoders 3 and 4 switched on while the interlock uses the hardware inputs frees them.
        settings.interlockSetting(0)->setEnabled(true);
        settings.sensingSetting()->setInterlockHardwareInputUsed({ true, false });
        input->setAreaSwitchType(EncoderInputSetting::FSoEEncoderVelocity);
        // The hardware flag is still true from the save above, so the box comes up checked and the
        // step after it has something to clear.
        tab.load(&settings);
        QVERIFY(child<QCheckBox>(&tab, "hardwareinputCheckBox")->isChecked());
        child<QGroupBox>(&tab, "use4InputCheckBox")->setChecked(true);
        tab.save(&settings);
        QVERIFY(!input->hardwareInputUsed());
    }

    // The tab builds no control for "Dial", so the area switch type reads 0. This reaches the
    // settings as well: a stored FSoEAgvVelocity is replaced by 0 on the next save.
    void unknownSelectorKindReadsZero()
    {
        EncoderCommonSettingWidget tab;
        tab.applyDefinition(settingModelWith(R"({ "areaSwitchingCombobox": {
            "widget_type": "Dial", "values": [] } })")
                                .value("encoder_input")
                                .toObject());
        QVERIFY(!tab.areaSwitchingSelector());
        QCOMPARE(tab.areaSwitchType(), 0);
        SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
        settings.encoderInputSetting()->setAreaSwitchType(EncoderInputSetting::FSoEAgvVelocity);
        tab.load(&settings);
        tab.save(&settings);
        QCOMPARE(int(settings.encoderInputSetting()->areaSwitchType()), 0);
    }

    // The hardware flag decides which pair of tolerances counts, and saving writes that pair to
    // both places. With the flag on, 30 and 31 replace the FSoE values 10 and 11; with it off, the
    // FSoE value 12 replaces the 30.
    void savingWritesTheFixedInputs()
    {
        EncoderCommonTabWidget tab;
        tab.applyDefinition(settingModelWith(noSwitchingDefinition));
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        EncoderInputSetting *input = settings.encoderInputSetting();
        input->setEnabled(true);
        input->setHardwareInputUsed(true);
        input->setErrorTolerance(30);
        input->setErrorTolerance34(31);
        input->setFSoEErrorTolerance12(10);
        input->setFSoEErrorTolerance34(11);
        input->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
        input->setInputEEnabled(true);
        tab.load(&settings);
        // The button is checked, but this test never switches encoders 3 and 4 on, so the right
        // side is still saved as ENCODER_34_NOT_USED and their terminals as -1. Input E, loaded as
        // true, is saved as false under this definition.
        child<QRadioButton>(&tab, "rightSideEnc34RadioButton")->setChecked(true);
        tab.save(&settings);
        QCOMPARE(input->errorTolerance(), 30);
        QCOMPARE(input->errorTolerance34(), 31);
        QCOMPARE(input->fsoeErrorTolerance12(), 30);
        QCOMPARE(input->fsoeErrorTolerance34(), 31);
        QCOMPARE(input->rightSide(), int(EncoderInputSetting::ENCODER_34_NOT_USED));
        QVERIFY(!input->inputEEnabled());
        QCOMPARE(input->encoder3Tarminal(), -1);
        QCOMPARE(input->encoder4Tarminal(), -1);
        QVERIFY(input->enabled());

        input->setHardwareInputUsed(false);
        input->setFSoEErrorTolerance12(12);
        input->setFSoEErrorTolerance34(13);
        // A muting entry that is on shuts out the encoder: its check box is locked, and saving
        // turns the enabled flag from true to false.
        settings.mutingSetting(1)->setEnabled(true);
        tab.load(&settings);
        QVERIFY(!child<QCheckBox>(&tab, "encoderCheckBox")->isEnabled());
        tab.save(&settings);
        QCOMPARE(input->errorTolerance(), 12);
        QCOMPARE(input->fsoeErrorTolerance34(), 13);
        QVERIFY(!input->enabled());
    }

    void checkBoxSwitchesTheSubTabs()
    {
        EncoderCommonTabWidget tab;
        QSignalSpy dependence(&tab, &ISensorSettingWidget::changeDependenceSettings);
        QSignalSpy pins(&tab, &ISensorSettingWidget::updatePinAssign);
        auto *box = child<QCheckBox>(&tab, "encoderCheckBox");
        box->setChecked(true);
        QVERIFY(child<QTabWidget>(&tab, "encoderTabWidget")->isEnabled());
        QVERIFY(box->text().endsWith(QStringLiteral("(Enable)")));
        QVERIFY(dependence.count() >= 1 && pins.count() >= 1);
        box->setChecked(false);
        QVERIFY(box->text().endsWith(QStringLiteral("(Disable)")));
    }

    // Three active areas allow the area numbers 0 to 2 and three bands. Static area 5 becomes 0.
    // Of the five bands the first three stay, so 501 to 900 is dropped although its area 2 is
    // valid; -2000 is pulled in to the limit of -1000, and areas 3 and 4 become 0.
    void loadCutsPatternsToTheActiveAreas()
    {
        EncoderCommonTabWidget tab;
        tab.applyDefinition(settingModelWith(noSwitchingDefinition));
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        settings.sensingSetting()->setActiveAreas(3);
        EncoderInputSetting *input = settings.encoderInputSetting();
        input->setEncoderPulse(QList<int> { 50, 100, 50, 50 }); // encoder 1/2 limit 1000
        QVector<EncoderPatternSetting> patterns(4);
        patterns[0].setType(StaticInput);
        patterns[0].setStaticArea(5);
        patterns[1].setType(EncoderInput);
        patterns[1].setSpeeds(encoderTabBands({ { -2000, -500, 3 },
                                                { -499, 0, 1 },
                                                { 1, 500, 4 },
                                                { 501, 900, 2 },
                                                { 901, 2000, 0 } }));
        patterns[1].setDivisorCount(5);
        patterns[2].setType(EncoderInput);
        // In this grid an area that is cut becomes 255, not 0 as in the speed bands.
        patterns[2].setSelectAreas4InputList(
            EncoderPatternSetting::AreaGrid { { EncoderSpeedArgs(2000, -2000, 4) } });
        patterns[3].setStaticArea(6);
        input->setPatterns(patterns);
        input->setInputPattern(4);
        tab.load(&settings);

        // Read before any save, so these checks show that load itself rewrites the settings it is
        // given. Callers must expect their object to change.
        const QVector<EncoderPatternSetting> stored = input->patterns();
        QCOMPARE(stored.at(0).staticArea(), 0);
        QCOMPARE(flatBands(stored.at(1).speeds()),
                 QList<long>({ -1000, -500, 0, -499, 0, 1, 1, 500, 0 }));
        QCOMPARE(stored.at(2).selectAreas4Input().at(0).at(0).area(), 255);
        QCOMPARE(stored.at(3).staticArea(), 6);
        EncoderPatternModel *model = tab.patternTab()->patternModel();
        QCOMPARE(model->patternAt(0)->staticArea(), 0);
        QCOMPARE(model->patternAt(1)->divisorCount(), 3);
        tab.save(&settings);
        QCOMPARE(input->patterns().size(), 4);
        QCOMPARE(input->patterns().at(1).speeds().size(), 3);
    }

    void inputTableFollowsThePatternCount()
    {
        EncoderPatternSettingWidget tab;
        tab.applyDefinition(QJsonObject());
        auto *count = child<QSpinBox>(&tab, "PatternCountSpinBox");
        auto *table = child<QTableWidget>(&tab, "inputTable");
        // One pattern needs no input to select it, so just the selection column shows. Two inputs
        // tell four patterns apart and three tell eight, each with an inverted twin: 2 x 2 + 1 = 5
        // columns for four patterns, and 3 x 2 + 1 = 7 for five to eight.
        count->setValue(1);
        QCOMPARE(shownInputHeaders(table), QStringList { "Pattern selection" });
        count->setValue(4);
        tab.patternList()->setCurrentSelectedIndex(2);
        QCOMPARE(shownInputHeaders(table),
                 QStringList({ "A", "B", "A(Inv)", "B(Inv)", "Pattern selection" }));
        QStringList levels;
        // Index 2 is binary 10, so A reads 1 and B reads 0, and the inverted columns, 3 and 4,
        // read 0 and 1.
        for (int column : { 0, 1, 3, 4 })
            levels << table->item(0, column)->text();
        QCOMPARE(levels, QStringList({ "1", "0", "0", "1" }));
        for (int patterns = 5; patterns <= 8; ++patterns) {
            count->setValue(patterns);
            QCOMPARE(shownInputHeaders(table).size(), 7);
        }
        // Fewer patterns than the selected row: the last one is selected, and editing goes on.
        tab.patternList()->setCurrentSelectedIndex(7);
        count->setValue(3);
        QCOMPARE(tab.selectedRow(), 2);
        child<QComboBox>(&tab, "useType")->setCurrentIndex(EncoderInput);
        QCOMPARE(tab.patternModel()->patternAt(2)->type(), EncoderInput);
    }

    void pageFollowsTypeAndModel()
    {
        EncoderPatternSettingWidget tab;
        auto *type = child<QComboBox>(&tab, "useType");
        type->setCurrentIndex(StaticInput);
        QCOMPARE(tab.currentPageIndex(), int(EncoderPatternSettingWidget::Static2InputPage));
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, 1);
        tab.setFirmwareProfile(PluginsManager::instance()->currentProfile());
        // The type goes to NotUsed and back because choosing the current index again emits
        // nothing, and the page has to be picked anew under the new profile.
        type->setCurrentIndex(NotUsed);
        type->setCurrentIndex(StaticInput);
        QCOMPARE(tab.currentPageIndex(), int(EncoderPatternSettingWidget::Static4InputFSoEPage));

        SafetySensorSettings settings(nullptr, SensorTypeInformation::RTVQ);
        settings.encoderInputSetting()->setEncoder34Use(true);
        tab.load(&settings);
        tab.show();
        type->setCurrentIndex(EncoderInput);
        QCOMPARE(tab.currentPageIndex(), int(EncoderPatternSettingWidget::Table4EncoderPage));
        auto *page = qobject_cast<EncoderPattern4EncoderTableWidget *>(
            tab.page(EncoderPatternSettingWidget::Table4EncoderPage));
        QVERIFY(page->calculator()->isVisible());
        // The tab itself stays shown, so it must be this call that hides the calculator and not
        // the closing of a parent.
        tab.windowCloseEvent();
        QVERIFY(!page->calculator()->isVisible());
    }

    void inputEDecidesThePatternCount()
    {
        EncoderPatternSettingWidget tab;
        // The tab must be shown first: inside a hidden tab isVisible() is false for the count
        // widget in any case, and the check would prove nothing.
        tab.show();
        tab.applyDefinition(QJsonDocument::fromJson(R"({ "use_encoder_input_34": true,
            "input_e_enable": { "visible": true } })")
                                .object());
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        settings.encoderInputSetting()->setInputEEnabled(true);
        tab.load(&settings);
        QVERIFY(!child<QWidget>(&tab, "patternCountWidget")->isVisible());
        QCOMPARE(tab.patternModel()->rowCount(), 8);
        settings.encoderInputSetting()->setInputEEnabled(false);
        tab.load(&settings);
        QCOMPARE(tab.patternModel()->rowCount(), 4);
    }

    void pageEditRunsTheCycleWithoutReloadingItsList()
    {
        FunctionSettingWindow window;
        window.applyDefinition(PluginsManager::instance()->settingEditionModel(),
                               PluginsManager::instance()->currentProfile());
        SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        settings.sensingSetting()->setActiveAreas(4);
        settings.encoderInputSetting()->setEnabled(true);
        QVector<EncoderPatternSetting> patterns(4);
        patterns[1].setType(StaticInput);
        settings.encoderInputSetting()->setPatterns(patterns);
        window.setSensorSettings(&settings);
        auto *tab = qobject_cast<EncoderCommonTabWidget *>(window.tab(EncoderPage));
        EncoderPatternSettingWidget *patternTab = tab->patternTab();
        patternTab->patternList()->setCurrentSelectedIndex(1);
        const QSharedPointer<EncoderPatternSetting> edited
            = patternTab->patternModel()->patternAt(1);
        edited->setStaticArea(3);
        QSignalSpy areaChanges(&window, &FunctionSettingWindow::changeDependenceAreaSettings);

        // Stands for an edit made on the page. The window saves its pages into the settings and
        // loads them again, and area 3 survives this because four areas are active.
        emit patternTab->page(EncoderPatternSettingWidget::Static2InputPage)->staticAreaChanged();
        QCOMPARE(patternTab->selectedRow(), 1);
        // Compares addresses, not contents: the reload must keep the same pattern object, or a
        // page still editing it would write to one the model has dropped.
        QCOMPARE(patternTab->patternModel()->patternAt(1), edited);
        QCOMPARE(patternTab->currentPageIndex(),
                 int(EncoderPatternSettingWidget::Static2InputPage));
        QCOMPARE(settings.encoderInputSetting()->patterns().at(1).staticArea(), 3);
    }
};

// The moc include at the end is needed because these Q_OBJECT classes are declared in a source
// file and not in a header.
VAROLAN_TEST(TestEncoderInputPanels)
VAROLAN_TEST(TestEncoderCommonTab)
#include "tst_encodercommontab.moc"
