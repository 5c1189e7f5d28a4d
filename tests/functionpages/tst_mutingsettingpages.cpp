/*
 * Tests muting settings at two levels: the widget for one function, and the page that creates
 * several of them and forwards their values with a function index. A function's definition is
 * merged from shared defaults and an optional object of its own, whose usable members win.
 * Switching a function off returns its fields to their defaults before the change is announced.
 * The page adds the rules between functions, namely which are shown and that the last enabled one
 * cannot go without its partner coming back.
 */
#include "functionpages/mutingsettingoncewidget.h"
#include "functionpages/mutingsettingwidget.h"
#include "messagerecorder.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

namespace {
// Malformed JSON would turn into an empty object and look like a definition without fields, so a
// typing error in a fixture aborts the run with the parser's message.
QJsonObject mutingJson(const char *json)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(json), &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture: %s", qPrintable(error.errorString()));
    return object;
}

// Two functions, a signal-input field for the first only, no own definition for function 2.
const char mutingPageFixture[] = R"({
  "use_count": 2, "signal_input_use_count": 1,
  "widget_default_settings": {
    "signal_input": {"widget_type": "CheckBox", "title": "Use hardware IO", "label": "Signals",
                     "visible": true},
    "input_sequence": {"widget_type": "ComboBox", "title": {"en": "Sequence", "de": "Folge"},
                       "default_value": "0",
                       "values": [{"value": 0, "title": "M1 - M2"}, {"value": 1, "title": "M2 - M1"}]},
    "time_interval_between_inputs": {"widget_type": "ComboBox", "title": "Interval",
        "default_value": "1",
        "values": [{"value": 0, "title": "1 s"}, {"value": 1, "title": "3 s"}, {"value": 2, "title": "5 s"}]},
    "maximum_muting_period": {"widget_type": "ComboBox", "title": "Muting period",
        "default_value": "0",
        "values": [{"value": 0, "title": "1 min"}, {"value": 3, "title": "unlimited"}]},
    "maximum_override_period": {"widget_type": "ComboBox", "title": "Override period",
        "default_value": "2",
        "values": [{"value": 0, "title": "1 min"}, {"value": 2, "title": "12 min"}]}
  },
  "Muting1_setting": {
    "input_sequence": {"widget_type": "ComboBox", "title": "Own sequence", "default_value": "1",
                       "values": [{"value": 0, "title": "M1 - M2"}, {"value": 1, "title": "M2 - M1"}]},
    "maximum_muting_period": 7
  }
})";

// Joins the option texts with "|", so one comparison covers number, order and wording. A row
// without a combo box gives an empty string.
QString comboTexts(const QWidget *row)
{
    QStringList texts;
    const QComboBox *box = row->findChild<QComboBox *>();
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts.join(QLatin1Char('|'));
}

// Returns just the shared defaults. The tests of the single widget pass the function's own object
// separately, which is the merge the page otherwise does with both.
QJsonObject fixtureDefaults()
{
    return mutingJson(mutingPageFixture)
        .value(QStringLiteral("widget_default_settings"))
        .toObject();
}

// Delivers the event at once to this widget, with no translator involved. Set the default locale
// beforehand, since the captions are chosen during the call.
void sendLanguageChange(QWidget *widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestMutingSettingOnceWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void beforeAnyDefinition();
    void titleFollowsIndexAndState();
    void uncheckingResetsFieldsBeforeItSaysSo();
    void secondDefinitionKeepsValuesAndFirstCaptions();
    void languageChangeKeepsValuesSilently();
    void unusableFieldsLeaveTheirRowEmpty();
};

// Before a definition there are no editors: setters do nothing, getters answer 0 or false, and the
// form's own captions show. The function still counts as enabled.
void TestMutingSettingOnceWidget::beforeAnyDefinition()
{
    MutingSettingOnceWidget widget;
    widget.setInputSequence(1);
    widget.setOverridePeriod(2);
    widget.setHWInputCheck(true);
    QVERIFY(widget.isChecked());
    // One check for four getters: had the setters above been kept, the sum would be 1 + 2 = 3.
    QCOMPARE(widget.inputSequence() + widget.inputInterval() + widget.mutingPeriod()
                 + widget.overridePeriod(),
             0);
    QVERIFY(!widget.isHWInputChecked());
    QCOMPARE(widget.findChild<QGroupBox *>(QStringLiteral("groupMuting"))->title(),
             QStringLiteral("Protection N - Muting Settings(Enabled)"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("TimeIntervalLabel"))->text(),
             QStringLiteral("Time interval between inputs"));
}

void TestMutingSettingOnceWidget::titleFollowsIndexAndState()
{
    MutingSettingOnceWidget widget;
    auto *group = widget.findChild<QGroupBox *>(QStringLiteral("groupMuting"));
    widget.applyDefinition(0, fixtureDefaults(), QJsonObject(), false);
    // The index counts from 0 and the title from 1, so index 0 gives "Protection1" and index 2
    // below gives "Protection3".
    QCOMPARE(group->title(), QStringLiteral("Protection1 - Muting settings  (Enabled)"));
    widget.applyDefinition(2, fixtureDefaults(), QJsonObject(), false);
    widget.setChecked(false);
    QCOMPARE(group->title(), QStringLiteral("Protection3 - Muting settings  (Disabled)"));
    QVERIFY(!widget.isChecked());

    // A function that cannot be switched off counts as enabled, and says nothing.
    widget.setChecked(true);
    QSignalSpy enabled(&widget, &MutingSettingOnceWidget::mutingEnabled);
    widget.setCheckable(false);
    QVERIFY(widget.isChecked());
    QCOMPARE(enabled.count(), 0);
}

void TestMutingSettingOnceWidget::uncheckingResetsFieldsBeforeItSaysSo()
{
    MutingSettingOnceWidget widget;
    widget.applyDefinition(0, fixtureDefaults(), QJsonObject(), true);
    // Each value differs from its default, which is 0 for the sequence, 1 for the interval, 0 for
    // the muting period and 2 for the override period, so every reset causes a signal. The numbers
    // are option values, not positions: muting period 3 is the second entry.
    widget.setInputSequence(1);
    widget.setInputInterval(2);
    widget.setMutingPeriod(3);
    widget.setOverridePeriod(0);
    widget.setHWInputCheck(true);

    // One list for all the signals, since the order between different signals is the point and
    // separate spies would not show it.
    QStringList order;
    connect(&widget, &MutingSettingOnceWidget::inputSequenceChanged, this,
            [&order](int v) { order << QStringLiteral("sequence %1").arg(v); });
    connect(&widget, &MutingSettingOnceWidget::inputIntervalChanged, this,
            [&order](int v) { order << QStringLiteral("interval %1").arg(v); });
    connect(&widget, &MutingSettingOnceWidget::mutingPeriodChanged, this,
            [&order](int v) { order << QStringLiteral("muting %1").arg(v); });
    connect(&widget, &MutingSettingOnceWidget::overridePeriodChanged, this,
            [&order](int v) { order << QStringLiteral("override %1").arg(v); });
    connect(&widget, &MutingSettingOnceWidget::hardwareInputChanged, this,
            [&order](bool v) { order << QStringLiteral("hardware %1").arg(v); });
    connect(&widget, &MutingSettingOnceWidget::mutingEnabled, this,
            [&order](bool v) { order << QStringLiteral("enabled %1").arg(v); });
    widget.setChecked(false);
    // Keeps the first occurrence of each entry, so the order of the rest is unchanged.
    order.removeDuplicates(); // the check-box editor announces its change twice
    // "enabled 0" has to come last: whoever reacts to it by reading the fields already finds the
    // defaults.
    QCOMPARE(order,
             QStringList({ "sequence 0", "interval 1", "muting 0", "override 2", "hardware 0",
                           "enabled 0" }));
    order.clear();
    widget.setChecked(true);
    // Switching on again announces nothing but itself. The old values do not return; the fields
    // stay at the defaults 1 and 2 checked below.
    QCOMPARE(order, QStringList({ "enabled 1" }));
    QCOMPARE(widget.inputInterval(), 1);
    QCOMPARE(widget.overridePeriod(), 2);
}

// A later definition replaces the options but neither the caption nor a value that is still on
// offer.
void TestMutingSettingOnceWidget::secondDefinitionKeepsValuesAndFirstCaptions()
{
    MutingSettingOnceWidget widget;
    widget.applyDefinition(0, fixtureDefaults(), QJsonObject(), false);
    widget.setInputInterval(2);
    widget.setMutingPeriod(3);
    // Interval 2 stays available but moves from the third to the second position, so it has to be
    // restored by value and not by index. Muting period 3 disappears. Both titles change to show
    // that the first captions are kept.
    const QJsonObject narrower = mutingJson(R"({
        "time_interval_between_inputs": {"widget_type": "ComboBox", "title": "Renamed",
            "default_value": "0", "values": [{"value": 0, "title": "1 s"}, {"value": 2, "title": "5 s"}]},
        "maximum_muting_period": {"widget_type": "ComboBox", "title": "Renamed",
            "default_value": "0", "values": [{"value": 0, "title": "1 min"}]}})");
    widget.applyDefinition(0, fixtureDefaults(), narrower, false);
    // The new default 0 does not displace a value that is still valid.
    QCOMPARE(widget.inputInterval(), 2); // still offered
    // 3 has no option any more, so the field takes the default 0.
    QCOMPARE(widget.mutingPeriod(), 0); // no longer offered
    QCOMPARE(comboTexts(widget.findChild<QWidget *>(QStringLiteral("TimeIntervalWidget"))),
             QStringLiteral("1 s|5 s"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("TimeIntervalLabel"))->text(),
             QStringLiteral("Interval"));
}

void TestMutingSettingOnceWidget::languageChangeKeepsValuesSilently()
{
    MutingSettingOnceWidget widget;
    widget.applyDefinition(0, fixtureDefaults(), QJsonObject(), true);
    widget.setInputSequence(1);
    widget.setInputInterval(2);
    widget.setMutingPeriod(3);
    widget.setOverridePeriod(0);
    widget.setHWInputCheck(true);
    widget.setChecked(true);

    // Set before the event, because the widget reads its texts for the current locale while
    // handling it.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    SignalCounter counter(&widget);
    QSignalSpy languages(&widget, &MutingSettingOnceWidget::languageChanged);
    sendLanguageChange(&widget);
    // The counter watches the widget's signals together: rebuilding the options in the new
    // language must not leak value changes, or listeners would take a relabelling for an edit.
    QCOMPARE(counter.count, 1); // languageChanged alone
    QCOMPARE(languages.count(), 1);
    QCOMPARE(widget.inputSequence(), 1);
    QCOMPARE(widget.inputInterval(), 2);
    widget.setMutingPeriod(3);
    QCOMPARE(widget.mutingPeriod(), 3);
    QCOMPARE(widget.overridePeriod(), 0);
    QVERIFY(widget.isHWInputChecked());
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("InputSequenceLabel"))->text(),
             QStringLiteral("Folge"));
    // A plain-text title is the same in every language.
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("TimeIntervalLabel"))->text(),
             QStringLiteral("Interval"));
}

// One definition with four irregular fields: a hardware field without "visible", an unknown editor
// type, a "values" member that is no array, and an option list without a default.
void TestMutingSettingOnceWidget::unusableFieldsLeaveTheirRowEmpty()
{
    const QJsonObject defaults = mutingJson(R"({
        "signal_input": {"widget_type": "CheckBox", "title": "HW", "label": "Signals"},
        "input_sequence": {"widget_type": "Dial", "values": [{"value": 0, "title": "x"}]},
        "time_interval_between_inputs": {"widget_type": "ComboBox", "values": 3},
        "maximum_muting_period": {"widget_type": "ComboBox", "title": "Period",
                                  "values": [{"value": 3, "title": "unlimited"}]}})");
    MutingSettingOnceWidget widget;
    widget.show();
    // Must exist before the definition is applied, as the message is written during that call. One
    // message is expected, naming the field with the unknown type.
    MessageRecorder recorder;
    widget.applyDefinition(0, defaults, QJsonObject(), true);
    QCOMPARE(recorder.texts().filter(QStringLiteral("input_sequence")).size(), 1);
    QVERIFY(!widget.findChild<QWidget *>(QStringLiteral("InputSequenceWidget"))
                 ->findChild<QComboBox *>());
    // The definition gives this field no title, so the form's own caption stays.
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("TimeIntervalLabel"))->text(),
             QStringLiteral("Time interval between inputs"));
    // Without a usable option list there is nothing to select, and the field keeps answering 0.
    widget.setInputInterval(2);
    QCOMPARE(widget.inputInterval(), 0);
    // A missing default does not make the field unusable: its one option can still be chosen.
    widget.setMutingPeriod(3);
    QCOMPARE(widget.mutingPeriod(), 3);
    // A signal-input field without "visible" exists but its row is hidden.
    QVERIFY(widget.findChild<QWidget *>(QStringLiteral("SignalWidget"))->isHidden());
    // A hidden row still has a working editor; hiding concerns display, not the stored value.
    widget.setHWInputCheck(true);
    QVERIFY(widget.isHWInputChecked());
}

class TestMutingSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void functionsFollowTheirDefinitions();
    void singleProtectionHidesTheSecondFunction();
    void lastEnabledFunctionBringsTheOtherBack();
    void beforeAnyDefinitionNothingAnswers();
};

// Function 1 has its own object "Muting1_setting" and function 2 has none, so one page shows both
// the merge and the plain defaults. Function indexes count from 0, the names in the definition
// from 1.
void TestMutingSettingWidget::functionsFollowTheirDefinitions()
{
    MutingSettingWidget page;
    page.show();
    page.applyDefinition(mutingJson(mutingPageFixture));
    // The widgets are created by applyDefinition(), so they can be looked up only after it. The
    // list is read in the order of the functions.
    const QList<MutingSettingOnceWidget *> functions
        = page.findChildren<MutingSettingOnceWidget *>();
    QCOMPARE(functions.size(), 2);
    auto label = [&](int i, const char *name) {
        return functions[i]->findChild<QLabel *>(QLatin1String(name))->text();
    };
    QCOMPARE(label(0, "InputSequenceLabel"), QStringLiteral("Own sequence"));
    // The function's own default 1 beats the shared default 0.
    QCOMPARE(page.inputSequence(0), 1);
    // Function 2 has no own definition: the defaults hold, also over function 1's odd member.
    QCOMPARE(label(1, "InputSequenceLabel"), QStringLiteral("Sequence"));
    QCOMPARE(page.inputSequence(1), 0);
    // The function's own member is the number 7, not an object, so it is passed over and the
    // shared definition still supplies the field.
    QCOMPARE(label(0, "MaximumMutingPeriodLabel"), QStringLiteral("Muting period"));
    // The definition grants the signal input to one function, so function 1 shows the row and
    // function 2 hides it.
    QVERIFY(functions[0]->findChild<QWidget *>(QStringLiteral("SignalWidget"))->isVisible());
    QVERIFY(functions[1]->findChild<QWidget *>(QStringLiteral("SignalWidget"))->isHidden());

    // A second definition adds no widgets and switches every function on again.
    page.setProtectionCount(2);
    // Switched off so that the second definition has something to turn back on.
    page.setChecked(1, false);
    page.applyDefinition(mutingJson(mutingPageFixture));
    QCOMPARE(page.findChildren<MutingSettingOnceWidget *>().size(), 2);
    QVERIFY(page.isChecked(1));
}

void TestMutingSettingWidget::singleProtectionHidesTheSecondFunction()
{
    MutingSettingWidget page;
    page.show();
    page.applyDefinition(mutingJson(mutingPageFixture));
    page.setProtectionCount(2);
    // A value other than the default 0, to show that hiding function 2 keeps its fields, unlike
    // switching it off.
    page.setInputSequence(1, 1);
    page.setProtectionCount(1);
    const QList<MutingSettingOnceWidget *> functions
        = page.findChildren<MutingSettingOnceWidget *>();
    QVERIFY(!functions[0]->findChild<QGroupBox *>()->isCheckable());
    QVERIFY(page.isChecked(0));
    QVERIFY(functions[1]->isHidden());
    // The widget and the page answer differently: the widget's own state stays on while hidden,
    // but the page reports a function beyond the protection count as off.
    QVERIFY(functions[1]->isChecked()); // enabled although hidden
    QVERIFY(!page.isChecked(1));
    QCOMPARE(page.inputSequence(1), 1);
    // Back to two: shown again, function 1 checkable, both on.
    page.setProtectionCount(2);
    QVERIFY(functions[1]->isVisible());
    QVERIFY(page.isChecked(0) && page.isChecked(1));
}

// With two protections one must remain enabled. Function 2 is already off, so switching function 1
// off brings function 2 back.
void TestMutingSettingWidget::lastEnabledFunctionBringsTheOtherBack()
{
    MutingSettingWidget page;
    page.applyDefinition(mutingJson(mutingPageFixture));
    page.setProtectionCount(2);
    // Moves the interval from its default 1 to 2, so that the reset on switching off shows up in
    // the recorded order.
    page.setInputInterval(0, 2);
    page.setChecked(1, false);

    QStringList order;
    connect(&page, &MutingSettingWidget::mutingEnabled, this, [&order](int type, bool checked) {
        order << QStringLiteral("enabled %1 %2").arg(type).arg(checked);
    });
    connect(&page, &MutingSettingWidget::inputIntervalChanged, this, [&order](int type, int value) {
        order << QStringLiteral("interval %1 %2").arg(type).arg(value);
    });
    // Toggles the group box as a click would, bypassing the page's own setter.
    page.findChildren<MutingSettingOnceWidget *>().at(0)->findChild<QGroupBox *>()->setChecked(
        false);
    // First the interval returns to 1, then function 2 reports on, and function 1 reports off
    // last. A listener following the signals therefore never sees both off. The partner's signal
    // arrives twice, so listeners have to tolerate a repeat.
    QCOMPARE(order, QStringList({ "interval 0 1", "enabled 1 1", "enabled 1 1", "enabled 0 0" }));
    QVERIFY(page.isChecked(1));
    QVERIFY(!page.isChecked(0));
}

// The protection count is stored even without functions, while settings for a function that does
// not exist are ignored and read as 0 or false.
void TestMutingSettingWidget::beforeAnyDefinitionNothingAnswers()
{
    MutingSettingWidget page;
    page.setChecked(0, false);
    page.setInputSequence(0, 1);
    page.setProtectionCount(2);
    QCOMPARE(page.protectionCount(), 2);
    QVERIFY(!page.isChecked(0));
    QCOMPARE(page.inputSequence(0), 0);
    QVERIFY(!page.isHWInputChecked(0));
    // Without "use_count" the definition asks for no functions, so none are created even though
    // the protection count is 2.
    page.applyDefinition(mutingJson(R"({"widget_default_settings": {}})"));
    QVERIFY(page.findChildren<MutingSettingOnceWidget *>().isEmpty());
}

// Both classes are registered separately; the one moc file below covers them both.
VAROLAN_TEST(TestMutingSettingOnceWidget)
VAROLAN_TEST(TestMutingSettingWidget)
#include "tst_mutingsettingpages.moc"
