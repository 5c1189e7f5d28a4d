/*
 * Drives the group of two auxiliary output combo boxes through JSON sensing definitions, in both
 * the page host and the window host. A test builds a fresh form, applies a definition, sets the
 * starting values and then acts on the form. It reads the result back through the form's own
 * accessors, through child widgets found by object name, and through the change signals. Spies are
 * attached after the starting values are set, so they count what the tested call emits. One test
 * goes further and moves values between the form and SafetySensorSettings through a
 * PageFieldTable.
 */
#include "settingfields/auxiliaryoutputform.h"
#include "settingfields/pagefieldtable.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Output 1 with three variant lists of different lengths, titled per language; output 2 plain.
const char bothOutputs[] = R"({
  "auxiliary_output1": {"widget_type": "ComboBox", "title": {"en": "Output A", "de": "Ausgang A"},
    "default_value": "1",
    "values": [
      {"id": 0, "model": [{"value": 0, "title": {"en": "None", "de": "Keine"}},
                          {"value": 1, "title": "Error"}, {"value": 4, "title": "Sync"}]},
      {"id": 1, "model": [{"value": 0, "title": "Reset Request1"}, {"value": 1, "title": "Error"}]},
      {"id": 2, "model": [{"value": 0, "title": "Muting Output1"}, {"value": 4, "title": "Sync"}]}]},
  "auxiliary_output2": {"widget_type": "ComboBox", "title": "Output B", "default_value": "0",
    "values": [{"id": 0, "model": [{"value": 0, "title": "None"}, {"value": 2, "title": "Dirt"}]}]}})";

// Text that does not parse gives an empty object, which the form takes as a definition without
// outputs. A slip in the JSON therefore shows up as missing rows, not as a parse error.
QJsonObject sensingDefinition(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Lets the data tables carry a plain bool column, which QFETCH can read without Host being known
// to the meta-type system.
const AuxiliaryOutputForm::Host &hostOf(bool window)
{
    return window ? AuxiliaryOutputForm::SettingWindowHost : AuxiliaryOutputForm::FunctionPageHost;
}

// The row must exist, because the first lookup is dereferenced directly. The box may be missing:
// the result is then null, which boxTexts() accepts.
QComboBox *outputBox(const AuxiliaryOutputForm &form, const char *row)
{
    return form.findChild<QWidget *>(QLatin1String(row))->findChild<QComboBox *>();
}

// A null box gives an empty list, so a row without an editor compares as one without choices.
QStringList boxTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

// The auxiliary output group the function selector's sensing page and the function setting
// window both show: choices by variant, which rows show, disabling, the field table.
class TestAuxiliaryOutputForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected titles are the English ones, so the default locale is fixed before each test,
    // whatever the machine is set to.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // The default locale belongs to the whole process, so en_US must not stay behind for code that
    // runs later.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void choicesFollowTheVariant_data();
    void choicesFollowTheVariant();
    void definitionsShowRowsAndGroup_data();
    void definitionsShowRowsAndGroup();
    void disablingReportsOnlyARealReset_data();
    void disablingReportsOnlyARealReset();
    void fieldsRoundTrip();
    void languageByHost_data();
    void languageByHost();
};

void TestAuxiliaryOutputForm::choicesFollowTheVariant_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("resetRequest");
    QTest::addColumn<bool>("mutingOutput");
    QTest::addColumn<bool>("blockSignals");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("after");
    // A function the new list offers stays; one it lacks gives way to the list's default.
    QTest::newRow("page, plain keeps sync")
        << false << false << false << false << 4 << QStringList { "None", "Error", "Sync" } << 4;
    // List 1 offers only 0 and 1. Function 4 is therefore lost and the definition's default "1" is
    // selected.
    QTest::newRow("page, interlock drops sync")
        << false << true << false << false << 4 << QStringList { "Reset Request1", "Error" } << 1;
    QTest::newRow("window, muting keeps sync")
        << true << false << true << false << 4 << QStringList { "Muting Output1", "Sync" } << 4;
    // Function 0 is in both list 1 and list 2, so only the titles tell which list was used: with
    // both flags set it is list 1.
    QTest::newRow("window, reset request wins over muting")
        << true << true << true << false << 0 << QStringList { "Reset Request1", "Error" } << 0;
    // The same change from 4 to 1 as in the interlock row, but made with signals blocked.
    QTest::newRow("page, quiet rebuild")
        << false << true << false << true << 4 << QStringList { "Reset Request1", "Error" } << 1;
}

void TestAuxiliaryOutputForm::choicesFollowTheVariant()
{
    QFETCH(bool, window);
    QFETCH(bool, resetRequest);
    QFETCH(bool, mutingOutput);
    QFETCH(bool, blockSignals);
    QFETCH(int, before);
    QFETCH(QStringList, texts);
    QFETCH(int, after);
    AuxiliaryOutputForm form(hostOf(window));
    form.applyDefinition(sensingDefinition(bothOutputs), false);
    QCOMPARE(form.value(0), 1); // the definition's default
    form.setValue(0, before);
    // Attached after setValue(), so that the starting value is not counted as a change made by the
    // rebuild.
    QSignalSpy changed(&form, &AuxiliaryOutputForm::auxOutput1Changed);
    QSignalSpy otherChanged(&form, &AuxiliaryOutputForm::auxOutput2Changed);

    form.updateChoices(0, AuxiliaryOutputForm::variant(resetRequest, mutingOutput), blockSignals);
    QCOMPARE(boxTexts(outputBox(form, "auxOutput1Widget")), texts);
    QCOMPARE(form.itemCount(0), texts.size());
    QCOMPARE(form.value(0), after);
    // Only output 1 is rebuilt. Output 2 has to stay at its own default 0 and send nothing.
    QCOMPARE(form.value(1), 0);
    QVERIFY(otherChanged.isEmpty());
    // A blocked rebuild moves the value silently. Otherwise only the last signal is compared,
    // which leaves room for intermediate ones while the list is refilled. When the value stays the
    // same, the signals of output 1 are not checked.
    if (blockSignals)
        QVERIFY(changed.isEmpty());
    else if (after != before)
        QCOMPARE(changed.last().first().toInt(), after);
}

void TestAuxiliaryOutputForm::definitionsShowRowsAndGroup_data()
{
    QTest::addColumn<QStringList>("defined");
    QTest::addColumn<bool>("group");
    QTest::newRow("both") << QStringList { "auxiliary_output1", "auxiliary_output2" } << true;
    QTest::newRow("output 1 alone") << QStringList { "auxiliary_output1" } << true;
    QTest::newRow("output 2 alone") << QStringList { "auxiliary_output2" } << true;
    // With neither output defined the whole group has to hide, not just its rows.
    QTest::newRow("none") << QStringList {} << false;
}

void TestAuxiliaryOutputForm::definitionsShowRowsAndGroup()
{
    QFETCH(QStringList, defined);
    QFETCH(bool, group);
    for (bool window : { false, true }) {
        AuxiliaryOutputForm form(hostOf(window));
        // A model with both outputs first: the next one must hide what it lacks.
        form.applyDefinition(sensingDefinition(bothOutputs), true);
        // 2 differs from output 2's default 0, so the check at the end can tell a kept function
        // from a default that was selected again.
        form.setValue(1, 2);
        QJsonObject sensing = sensingDefinition(bothOutputs);
        for (const char *key : { "auxiliary_output1", "auxiliary_output2" }) {
            if (!defined.contains(QLatin1String(key)))
                sensing.remove(QLatin1String(key));
        }
        form.applyDefinition(sensing, true);
        QCOMPARE(!form.isHidden(), group);
        for (int output = 0; output < AuxiliaryOutputForm::OutputCount; ++output) {
            // Outputs are numbered from 0 in the form but from 1 in the JSON keys and object
            // names: output 0 is auxiliary_output1 and auxOutput1Widget.
            const bool shown
                = defined.contains(QStringLiteral("auxiliary_output%1").arg(output + 1));
            QCOMPARE(form.isDefined(output), shown);
            const auto *row
                = form.findChild<QWidget *>(QStringLiteral("auxOutput%1Widget").arg(output + 1));
            // isHidden() tells the row's own state, where isVisible() would also depend on the
            // group around it.
            QCOMPARE(!row->isHidden(), shown);
        }
        // The rows get back the definitions' choices; output 2 keeps its function.
        form.applyDefinition(sensingDefinition(bothOutputs), true);
        QCOMPARE(form.value(1), 2);
        QCOMPARE(form.valueText(1), QStringLiteral("Dirt"));
    }
}

void TestAuxiliaryOutputForm::disablingReportsOnlyARealReset_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("output1");
    QTest::addColumn<int>("output2");
    QTest::addColumn<int>("changes");
    // Output 1 defaults to 1, so "unused" has to be set explicitly as 0 before the outputs are
    // disabled.
    QTest::newRow("page, both unused") << false << 0 << 0 << 0;
    QTest::newRow("page, output 1 in use") << false << 4 << 0 << 1;
    // Both outputs go back to 0, from 1 and from 2, which makes two signals.
    QTest::newRow("window, both in use") << true << 1 << 2 << 2;
}

void TestAuxiliaryOutputForm::disablingReportsOnlyARealReset()
{
    QFETCH(bool, window);
    QFETCH(int, output1);
    QFETCH(int, output2);
    QFETCH(int, changes);
    AuxiliaryOutputForm form(hostOf(window));
    form.applyDefinition(sensingDefinition(bothOutputs), false);
    form.setValue(0, output1);
    form.setValue(1, output2);
    QSignalSpy changed1(&form, &AuxiliaryOutputForm::auxOutput1Changed);
    QSignalSpy changed2(&form, &AuxiliaryOutputForm::auxOutput2Changed);

    // The return value tells whether an output was really reset, so it has to agree with the
    // signals counted below. With 4 and 0 set, one output changes and the call returns true; with
    // 0 and 0 it returns false.
    QCOMPARE(form.setOutputsEnabled(false), changes > 0);
    QCOMPARE(form.value(0), 0);
    QCOMPARE(form.value(1), 0);
    QCOMPARE(changed1.count() + changed2.count(), changes);
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))->isEnabled());
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("auxOutput2Widget"))->isEnabled());
    // Disabled again with nothing left to reset: no second report.
    QVERIFY(!form.setOutputsEnabled(false));
    // Enabling resets nothing, so it reports false as well.
    QVERIFY(!form.setOutputsEnabled(true));
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("auxOutput2Widget"))->isEnabled());
    form.setValue(1, 2);
    QCOMPARE(form.value(1), 2);
}

// An output the model does not define has no editor and saves 0, not the value last loaded.
void TestAuxiliaryOutputForm::fieldsRoundTrip()
{
    AuxiliaryOutputForm form(AuxiliaryOutputForm::SettingWindowHost);
    PageFieldTable table;
    // The fields are registered before the definition is applied, so which outputs have an editor
    // is settled only afterwards.
    form.addFields(table);
    QJsonObject sensing = sensingDefinition(bothOutputs);
    sensing.remove(QStringLiteral("auxiliary_output2"));
    form.applyDefinition(sensing, false);

    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    loaded.sensingSetting()->setAuxOutput1(4);
    loaded.sensingSetting()->setAuxOutput2(2);
    table.load(loaded);
    QCOMPARE(form.value(0), 4);
    // Loading sets the state that changes are measured against. The table counts as unchanged even
    // though output 2 has no editor to show the loaded 2.
    QVERIFY(!table.isChanged());
    // Changes the box directly, as a user would. Row 1 of the plain list is Error, so the function
    // goes from 4 to 1.
    outputBox(form, "auxOutput1Widget")->setCurrentIndex(1);
    QCOMPARE(table.changedFields(), QStringList { "auxOutput1" });

    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    // 5 is neither the loaded 2 nor the expected 0, so finding 0 afterwards proves that collect()
    // wrote the field.
    saved.sensingSetting()->setAuxOutput2(5);
    table.collect(saved);
    QCOMPARE(saved.sensingSetting()->auxOutput1(), 1);
    QCOMPARE(saved.sensingSetting()->auxOutput2(), 0);
}

void TestAuxiliaryOutputForm::languageByHost_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("itemAfterRebuild");
    // The window's rebuilt list speaks the user's language; the page's keeps the one it was told.
    QTest::newRow("page") << false << QStringLiteral("Keine");
    QTest::newRow("window") << true << QStringLiteral("None");
}

void TestAuxiliaryOutputForm::languageByHost()
{
    QFETCH(bool, window);
    QFETCH(QString, itemAfterRebuild);
    AuxiliaryOutputForm form(hostOf(window));
    auto *label1 = form.findChild<QLabel *>(QStringLiteral("auxOutput1Label"));
    auto *label2 = form.findChild<QLabel *>(QStringLiteral("auxOutput2Label"));
    // Before a definition is applied the label shows the form's own caption.
    QCOMPARE(label1->text(), QStringLiteral("Auxiliary Output1"));
    QJsonObject sensing = sensingDefinition(bothOutputs);
    sensing.remove(QStringLiteral("auxiliary_output2"));
    form.applyDefinition(sensing, false);
    QCOMPARE(label1->text(), QStringLiteral("Output A"));

    form.setLanguage(QStringLiteral("de"));
    QCOMPARE(label1->text(), QStringLiteral("Ausgang A"));
    QCOMPARE(label2->text(), QStringLiteral("Auxiliary Output2")); // no editor: its own caption
    // The pointer is used again after the rebuild and after the language event, so the form has to
    // refill this box and not replace it.
    QComboBox *box = outputBox(form, "auxOutput1Widget");
    QCOMPARE(box->itemText(0), QStringLiteral("Keine"));
    // Rebuilding with the same variant changes no choice, only the language of the titles: the
    // page stays with "de", while the window returns to the en_US default locale.
    form.updateChoices(0, AuxiliaryOutputForm::PlainVariant, false);
    QCOMPARE(box->itemText(0), itemAfterRebuild);

    // A language change of the application titles the rows again.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the checks can follow without an event loop. Both hosts are
    // expected in English here, so the page too drops the "de" it was given.
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(label1->text(), QStringLiteral("Output A"));
    QCOMPARE(label2->text(), QStringLiteral("Auxiliary Output2"));
    QCOMPARE(box->itemText(0), QStringLiteral("None"));
}

VAROLAN_TEST(TestAuxiliaryOutputForm)
#include "tst_auxiliaryoutputform.moc"
