/*
 * Carries the values of a sensing form through a PageFieldTable. load() fills the form from one
 * SafetySensorSettings and collect() writes it into a second, fresh one, so a field lost on the
 * way shows up as a wrong value in the second object. The definition, parsed from JSON text,
 * decides which rows are visible, and hiding a row changes what is collected. The host given to
 * the constructor decides how changes of a hidden area count are announced.
 */
#include "settingfields/pagefieldtable.h"
#include "settingfields/sensinggroupform.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QSpinBox>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
QJsonObject sensingDefinition(const char *json)
{
    // Text that does not parse gives a null document and so an empty object, which the form sees
    // as a definition with no keys.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Every row of the group shown, with a width editor offering three widths.
const char everyRow[] = R"({
    "minimum_detection_width": {"widget_type": "ComboBox", "title": "Width", "default_value": "1",
        "values": [{"value": 0, "title": "30 mm"}, {"value": 1, "title": "50 mm"},
                   {"value": 3, "title": "150 mm"}]},
    "InputFixedModeVisible": true, "laserOffMode": true, "activeAreaVisible": true})";
} // namespace

// The sensing group both the function selector and the function setting window show: its
// fields go to and from a configuration through a table, and a hidden row holds its default.
class TestSensingGroupForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fieldsRoundTrip_data();
    void fieldsRoundTrip();
    void hiddenRowsHoldTheirDefaults();
    void hiddenAreaRowAnnouncesByHost_data();
    void hiddenAreaRowAnnouncesByHost();
};

void TestSensingGroupForm::fieldsRoundTrip_data()
{
    QTest::addColumn<bool>("areasWritten");
    QTest::newRow("areas written") << true;
    QTest::newRow("areas chosen elsewhere") << false;
}

void TestSensingGroupForm::fieldsRoundTrip()
{
    QFETCH(bool, areasWritten);
    SensingGroupForm form(SensingGroupForm::SettingWindowHost);
    PageFieldTable table;
    // The predicate decides whether collect() writes the area count. When it returns false, the
    // target keeps the count it already had.
    form.addFields(table, [areasWritten] { return areasWritten; });
    form.applyDefinition(sensingDefinition(everyRow));

    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    SensingSetting *sensing = loaded.sensingSetting();
    // 3 is the value of the third entry, at index 2. Mixing up index and value would bring back a
    // different number.
    sensing->setMinimumDetectionWidth(3);
    sensing->setInputModeType(SensingSetting::FixedInputMode);
    sensing->setActiveAreas(57);
    sensing->setAreaInputDelay(4);
    loaded.laserOffModeSetting()->setEnabled(true);
    table.load(loaded);
    QVERIFY(!table.isChanged());

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // 9 differs from the loaded 57, so the count read below tells whether the table wrote it.
    saved.sensingSetting()->setActiveAreas(9);
    table.collect(saved);
    QCOMPARE(saved.sensingSetting()->minimumDetectionWidth(), 3);
    QCOMPARE(saved.sensingSetting()->inputModeType(), SensingSetting::FixedInputMode);
    // Fixed mode with every input free selects up to 128 areas: 57 is not clamped.
    QCOMPARE(saved.sensingSetting()->activeAreas(), areasWritten ? 57 : 9);
    QCOMPARE(saved.sensingSetting()->areaInputDelay(), 4);
    QCOMPARE(saved.laserOffModeSetting()->enabled(), true);

    // Loading set the baseline to true, so unchecking makes this the one changed field, reported
    // by its object name. reset() brings back the loaded state.
    form.setLaserOffMode(false);
    QCOMPARE(table.changedFields(), QStringList { QStringLiteral("laserOffCheckBox") });
    table.reset();
    QVERIFY(form.isLaserOffChecked());
}

void TestSensingGroupForm::hiddenRowsHoldTheirDefaults()
{
    SensingGroupForm form(SensingGroupForm::SettingWindowHost);
    PageFieldTable table;
    form.addFields(table, nullptr);
    form.applyDefinition(sensingDefinition(everyRow));
    table.applyDefinition(sensingDefinition(everyRow));
    // Moves mode, area count and laser-off away from the values expected at the end, so that those
    // can only come from hiding the rows.
    form.setInputModeType(SensingSetting::FixedInputMode);
    form.setDefinedArea(40);
    form.setLaserOffMode(true);

    // Three of the keys are absent and one is an explicit false: both ways take a row out of use.
    const QJsonObject bare = sensingDefinition(R"({"activeAreaVisible": false})");
    form.applyDefinition(bare);
    table.applyDefinition(bare);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    table.collect(saved);
    QCOMPARE(saved.sensingSetting()->minimumDetectionWidth(), 1); // the editor keeps its value
    QCOMPARE(saved.sensingSetting()->inputModeType(), SensingSetting::PairInputMode);
    QCOMPARE(saved.sensingSetting()->activeAreas(), 1);
    QCOMPARE(saved.laserOffModeSetting()->enabled(), false);
    // isHidden() reads the widget's own flag. isVisible() would be false for every row here,
    // because the form is never shown.
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))->isHidden());
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("activeAreaWidget"))->isHidden());
}

void TestSensingGroupForm::hiddenAreaRowAnnouncesByHost_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("countName");
    QTest::addColumn<int>("finished");
    QTest::newRow("function page") << false << "areaDefinedCount" << 1;
    QTest::newRow("setting window") << true << "areaDefinedCountSpinBox" << 0;
}

// The selector follows every finished count; the window only one the user can see.
void TestSensingGroupForm::hiddenAreaRowAnnouncesByHost()
{
    QFETCH(bool, window);
    QFETCH(QString, countName);
    QFETCH(int, finished);
    SensingGroupForm form(window ? SensingGroupForm::SettingWindowHost
                                 : SensingGroupForm::FunctionPageHost);
    form.applyDefinition(sensingDefinition(R"({"activeAreaVisible": false})"));
    auto *count = form.findChild<QSpinBox *>(countName);
    QVERIFY(count);
    // Set before the spies exist, so they record only what the change of input use causes.
    count->setValue(20);
    QSignalSpy editing(&form, &SensingGroupForm::activeAreaCountEditing);
    QSignalSpy finishedCounts(&form, &SensingGroupForm::activeAreaCountEditFinished);
    // Taking this input lowers the limit below 20, and the count drops to 16. The drop is
    // announced as editing under both hosts, but as finished only on the function page.
    form.setInputUsed(&ActiveAreaLimits::InputUse::edmUsed, true);
    QVERIFY(!editing.isEmpty());
    QCOMPARE(editing.last().first().toInt(), 16);
    QCOMPARE(finishedCounts.count(), finished);
}

VAROLAN_TEST(TestSensingGroupForm)
#include "tst_sensinggroupform.moc"
