/*
 * Exercises a table that ties the editors of a page to the safety sensor settings. The sample page
 * adds its fields in its constructor, each with an editor, a getter and, unless the field is only
 * shown, a setter. Values go from the settings into the editors on load and back on collect. What
 * the editors show after a load is the baseline for change detection and reset. Ranges, checks,
 * defaults, hidden rows and a control that was never built are covered too.
 */
#include "settingfields/fieldpage.h"
#include "settingfields/pagefieldtable.h"
#include "settingfields/widgetmanager.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// A small page: a text, a number with a range, a flag shown by a catalogue item, an enumeration
// and a label that shows a value without writing it.
class SamplePage : public QWidget, public FieldPage
{
public:
    // The accessors are handed the editor pointers, so each editor is created before its field.
    // The page is the parent of the editors and deletes them.
    SamplePage()
    {
        userName = new QLineEdit(this);
        retransmit = new QSpinBox(this);
        // Adding the field below narrows this to 100 to 1000; a plain QSpinBox would stop at 99.
        retransmit->setRange(0, 100000);
        enabled = new QCheckBox(this);
        enabledRow = new QWidget(this);
        sensorType = new QComboBox(this);
        // The field stores the index itself, so the items must keep the order of the enumeration:
        // index 1 has to be SensingSetting::Small.
        sensorType->addItems({ QStringLiteral("Normal"), QStringLiteral("Small") });
        productId = new QLabel(this);

        using namespace PageFields;
        using S = SafetySensorSettings;
        m_table.add(
            { QStringLiteral("userName"), userName,
              setting(&S::generalSetting, &GeneralSetting::userName, &GeneralSetting::setUserName),
              lineEditOr(userName, QStringLiteral("Undefined")) });
        PageField time { QStringLiteral("retransmit"), retransmit,
                         setting(&S::ipAddressSetting, &IPAddressSetting::tcpReTransmissionTime,
                                 &IPAddressSetting::setTCPReTransmissonTime),
                         spinBox(retransmit) };
        time.range = { 100, 1000 };
        time.defaultValue = 200;
        // A check returns its complaint, or an empty string when the value passes: 149 gives
        // "short", 150 gives nothing. With the range starting at 100, it matters for 100 to 149.
        time.check = [](const QVariant &value) {
            return value.toInt() < 150 ? QStringLiteral("short") : QString();
        };
        m_table.add(time);
        PageField flag { QStringLiteral("enabled"), enabled,
                         setting(&S::referenceMonitorSetting, &ReferenceMonitorSetting::enabled,
                                 &ReferenceMonitorSetting::setEnabled),
                         checkBox(enabled) };
        flag.defaultValue = false;
        // The key looked up in the page definition. The row is a sibling of the check box, so
        // hiding it does not hide the check box itself.
        flag.catalogueItem = QStringLiteral("reference");
        flag.row = enabledRow;
        m_table.add(flag);
        m_table.add({ QStringLiteral("sensorType"), sensorType,
                      setting(&S::sensingSetting, &SensingSetting::sensorType,
                              &SensingSetting::setSensorType),
                      comboIndex(sensorType) });
        // Only a getter is given, so load can fill the label but collect has nothing to write the
        // product ID with.
        m_table.add({ QStringLiteral("productId"), productId,
                      shownSetting(&S::generalSetting, &GeneralSetting::productID),
                      label(productId) });
    }

    PageFieldTable &fieldTable() override { return m_table; }

    QLineEdit *userName;
    QSpinBox *retransmit;
    QCheckBox *enabled;
    QWidget *enabledRow;
    QComboBox *sensorType;
    QLabel *productId;

private:
    // Destroyed before the QWidget base deletes the child editors, so the table does not outlive
    // the widgets it refers to.
    PageFieldTable m_table;
};

// The values differ from the field defaults (400 against 200, true against false), so a test can
// tell a loaded value from a default one.
void fillSettings(SafetySensorSettings &settings)
{
    settings.generalSetting()->setUserName(QStringLiteral("Operator"));
    settings.generalSetting()->setProductID(QStringLiteral("Line 4"));
    settings.ipAddressSetting()->setTCPReTransmissonTime(400);
    settings.referenceMonitorSetting()->setEnabled(true);
    settings.sensingSetting()->setSensorType(SensingSetting::Small);
}
} // namespace

class TestPageFieldTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadShowsAndCollectWritesEveryWrittenField();
    void changedFieldsAndResetFollowTheLoadedValues();
    void definitionShowsRowsAndHiddenRowsHoldTheirDefault_data();
    void definitionShowsRowsAndHiddenRowsHoldTheirDefault();
    void rangesBoundEditorsAndChecksRunInTableOrder();
    void catalogueBuiltControlMayBeAbsent();
};

void TestPageFieldTable::loadShowsAndCollectWritesEveryWrittenField()
{
    SamplePage page;
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    fillSettings(source);
    page.loadSettings(source);
    QCOMPARE(page.userName->text(), QStringLiteral("Operator"));
    QCOMPARE(page.retransmit->value(), 400);
    QVERIFY(page.enabled->isChecked());
    QCOMPARE(page.sensorType->currentIndex(), 1);
    QCOMPARE(page.productId->text(), QStringLiteral("Line 4"));

    page.userName->clear(); // an empty name is saved as the placeholder
    page.productId->setText(QStringLiteral("edited")); // shown only: never written
    // A second object that never went through fillSettings(), so the values checked below must
    // have come through the editors.
    SafetySensorSettings target(nullptr, SensorTypeInformation::VN);
    target.generalSetting()->setProductID(QStringLiteral("kept"));
    page.collectSettings(target);
    QCOMPARE(target.generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(target.ipAddressSetting()->tcpReTransmissionTime(), 400);
    QVERIFY(target.referenceMonitorSetting()->enabled());
    QCOMPARE(target.sensingSetting()->sensorType(), SensingSetting::Small);
    QCOMPARE(target.generalSetting()->productID(), QStringLiteral("kept"));
}

void TestPageFieldTable::changedFieldsAndResetFollowTheLoadedValues()
{
    SamplePage page;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    fillSettings(settings);
    // A value the editor cannot hold shows clamped; that is not a change of the user's.
    settings.ipAddressSetting()->setTCPReTransmissonTime(5000);
    PageFieldTable &table = page.fieldTable();
    table.load(settings);
    // The baseline is taken from the editor after the load. Comparing 1000 with the stored 5000
    // would report a change at once.
    QCOMPARE(page.retransmit->value(), 1000);
    QVERIFY(!table.isChanged());

    page.retransmit->setValue(300);
    page.enabled->setChecked(false);
    page.productId->setText(QStringLiteral("other")); // shown fields change with the editor too
    // The names come in the order the fields were added, not the order of the edits. The user name
    // and sensor type were not touched and are left out.
    QCOMPARE(table.changedFields(),
             QStringList({ QStringLiteral("retransmit"), QStringLiteral("enabled"),
                           QStringLiteral("productId") }));

    table.reset();
    QVERIFY(!table.isChanged());
    // Reset returns to the value shown after the load, the clamped 1000, and not to the 5000 in
    // the settings.
    QCOMPARE(page.retransmit->value(), 1000);
    QVERIFY(page.enabled->isChecked());
    QCOMPARE(page.productId->text(), QStringLiteral("Line 4"));

    // Defaults are not the loaded values: after showing them the page is changed.
    table.showDefaults();
    // Only the two fields with a default move: 1000 becomes 200 and true becomes false. The others
    // keep their loaded values and so do not count as changed.
    QCOMPARE(page.retransmit->value(), 200);
    QCOMPARE(table.changedFields(),
             QStringList({ QStringLiteral("retransmit"), QStringLiteral("enabled") }));
}

// Only the JSON boolean true shows the row; false, a missing key and a text all hide it.
void TestPageFieldTable::definitionShowsRowsAndHiddenRowsHoldTheirDefault_data()
{
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<bool>("shown");
    QTest::newRow("item true") << QByteArray(R"({"reference": true})") << true;
    QTest::newRow("item false") << QByteArray(R"({"reference": false})") << false;
    QTest::newRow("item missing") << QByteArray("{}") << false;
    QTest::newRow("item not a boolean") << QByteArray(R"({"reference": "yes"})") << false;
}

void TestPageFieldTable::definitionShowsRowsAndHiddenRowsHoldTheirDefault()
{
    QFETCH(QByteArray, definition);
    QFETCH(bool, shown);
    SamplePage page;
    // isVisible() is true only while the parents are visible too, so without this the "item true"
    // case would fail.
    page.show();
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    fillSettings(settings);
    page.loadSettings(settings);

    page.fieldTable().applyDefinition(QJsonDocument::fromJson(definition).object());
    QCOMPARE(page.enabledRow->isVisible(), shown);
    // Rows without an item stay as they are.
    QVERIFY(page.userName->isVisible());
    SafetySensorSettings target(nullptr, SensorTypeInformation::VN);
    // Starts as the opposite of the expected result, so collect must write in both cases. If a
    // hidden field were skipped, the target would keep true instead of taking the default false.
    target.referenceMonitorSetting()->setEnabled(!shown);
    page.collectSettings(target);
    // A shown row keeps the loaded value; a hidden one saves its default.
    QCOMPARE(target.referenceMonitorSetting()->enabled(), shown);
}

void TestPageFieldTable::rangesBoundEditorsAndChecksRunInTableOrder()
{
    SamplePage page;
    // The bounds hold as soon as the page is built, with no load needed.
    QCOMPARE(page.retransmit->minimum(), 100);
    QCOMPARE(page.retransmit->maximum(), 1000);

    // An editor that takes no range is checked against it instead.
    QLineEdit count;
    PageFieldTable table;
    // The empty braces leave the field without a setting; ranges and checks need only the editor.
    PageField field { QStringLiteral("count"), &count, {}, PageFields::lineEdit(&count) };
    // An invalid QVariant leaves that end open: 0 is out of range, while 100000 passes.
    field.range = { 1, QVariant() };
    field.check = [](const QVariant &value) {
        return value.toString().isEmpty() ? QStringLiteral("empty") : QString();
    };
    table.add(field);
    // The copy shares the editor and the range, so one text puts both names in the out-of-range
    // list.
    PageField other = field;
    other.name = QStringLiteral("other");
    other.check = [](const QVariant &) { return QStringLiteral("always"); };
    table.add(other);

    count.setText(QStringLiteral("0"));
    QCOMPARE(table.outOfRangeFields(),
             QStringList({ QStringLiteral("count"), QStringLiteral("other") }));
    // A range failure is not a failed check: "0" is below 1 but not empty, so only the second
    // field complains.
    QCOMPARE(table.failedChecks(), QStringList({ QStringLiteral("always") }));
    count.setText(QStringLiteral("100000"));
    QVERIFY(table.outOfRangeFields().isEmpty());
    count.clear();
    QCOMPARE(table.failedChecks(),
             QStringList({ QStringLiteral("empty"), QStringLiteral("always") }));

    QCOMPARE(table.editor(QStringLiteral("count")), &count);
    QVERIFY(!table.field(QStringLiteral("missing")));
}

void TestPageFieldTable::catalogueBuiltControlMayBeAbsent()
{
    QPointer<WidgetManager> control;
    PageFieldTable table;
    // The accessor gets the address of the QPointer, not a widget, so the field can be set up
    // while no control exists. The 200 is the value it gives in that case.
    PageField field { QStringLiteral("retransmit"), nullptr,
                      PageFields::setting(&SafetySensorSettings::ipAddressSetting,
                                          &IPAddressSetting::tcpReTransmissionTime,
                                          &IPAddressSetting::setTCPReTransmissonTime),
                      PageFields::manager(&control, 200) };
    table.add(field);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.ipAddressSetting()->setTCPReTransmissonTime(700);
    table.load(settings); // nothing to show into
    table.collect(settings);
    // The loaded 700 is not kept: without a control, collect writes the fallback 200 over it.
    QCOMPARE(settings.ipAddressSetting()->tcpReTransmissionTime(), 200);
    QVERIFY(!table.isChanged());
}

VAROLAN_TEST(TestPageFieldTable)
#include "tst_pagefieldtable.moc"
