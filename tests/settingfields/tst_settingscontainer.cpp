/*
 * Feeds JSON models to a SettingsContainerWidget and checks the rows, groups and signals that
 * result. Hooks in the model are JavaScript functions run by the shared FunctionExecutionSupport,
 * and they record their runs in a script global named calls, which the tests read back as text.
 * setModel() already runs the change hooks once, so tests that look at a later change clear calls
 * first or allow for that run. Prompts are captured by a ScriptedPrompter, and parameter values
 * come from a fake provider where a test needs one.
 */
#include "scriptedprompter.h"
#include "settingfields/functionexecutionsupport.h"
#include "settingfields/parameterprovider.h"
#include "settingfields/settingfield.h"
#include "settingfields/settingscontainerwidget.h"
#include "settingfields/widgetmanager.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QGroupBox>
#include <QJsonDocument>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QJsonArray blockList(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Aborts at once, because a broken fixture would otherwise pass as an empty model and the test
    // would fail far from the cause.
    if (!document.isArray())
        qFatal("broken fixture: %s", json);
    return document.array();
}

// One spin box row per name, 0 to 100, default 0, with the given hooks.
QByteArray spinRow(const char *name, const char *hooks = "")
{
    // The hooks land between the "values" object and the closing brace, so a non-empty text has to
    // begin with a comma, as in spinRow("B", R"(, "default_value": 2)").
    return QByteArray(R"({"name": ")") + name
        + R"(", "widget_type": "spinbox", "values": {"min": 0, "max": 100})" + hooks + "}";
}

// The raw string needs the delimiter j: the combo box title contains a closing parenthesis
// followed by a quote, which would end a plain R"( literal early. The four rows differ in widget
// type, and the window row holds two numbers as its value.
const char *const GroupFixture = R"j([{"title": {"en": "Zone", "de": "Bereich"}, "items": [
    {"name": "zone", "widget_type": "combobox", "title": "Zone", "default_value": 13,
     "values": [{"items_count": 3, "index_offset": 1, "index_multiple": 2, "multiple": 3,
                 "value_offset": 4, "use": "value", "title": "Zone ${index} (${value})"}]},
    {"name": "speed", "widget_type": "spinbox", "default_value": 5,
     "values": {"min": 0, "max": 10}},
    {"name": "window", "widget_type": "minmaxspinbox", "default_value": [10, 50],
     "values": [{"min": 0, "max": 100}, {"min": 0, "max": 200}]},
    {"name": "enabled", "widget_type": "checkbox", "default_value": 1, "values": {}}]}])j";

// Reads the script global "calls" that hooks append to.
QString scriptCalls()
{
    // The hooks and this function run in the same script engine, so the global stays alive between
    // calls. init() must have created it, or join() would be called on an undefined name.
    return FunctionExecutionSupport::instance()
        ->execute(QStringLiteral("function(){ return calls.join(','); }"), 0, QString())
        .toString();
}

// Available parameters by name, with values; conditions by their "ok" member.
class FixedParameters : public ParameterProvider
{
public:
    // Public so that a test can change a parameter after the model is loaded, as writeHooks does
    // with B.
    QVariantMap values;
    bool isDependencyMet(const QJsonObject &dependency) override
    {
        // A condition without a boolean "ok" counts as not met.
        return dependency.value(QStringLiteral("ok")).toBool();
    }
    bool hasParameter(const QByteArray &name) override { return values.contains(name); }
    QVariant parameterValue(const QByteArray &name) override { return values.value(name); }
};

// Puts the rows into a page that is separate from the container. Members are destroyed in reverse
// order, so the container goes before the page, which owns the layout and the widgets in it.
struct ContainerHost
{
    QWidget page;
    QVBoxLayout *layout = new QVBoxLayout(&page);
    SettingsContainerWidget container;
    ContainerHost() { container.setFieldLayout(layout); }

    SettingField *row(const char *name) const
    {
        // Searches the present records on each call. The pointer it returns is good only until
        // setModel() replaces the rows.
        for (const SettingsContainerWidget::ParameterRecord &record :
             container.parameterRecords()) {
            if (record.name == name)
                return record.field;
        }
        // qFatal() ends the program, so a misspelt name stops here and callers need no null check.
        qFatal("no row %s", name);
        return nullptr;
    }
};
} // namespace

class TestSettingsContainer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void buildsRowsInGroups();
    void badBlocksAreReportedAndSkipped();
    void refreshesWithoutRebuilding();
    void defaultValuesOfRecords_data();
    void defaultValuesOfRecords();
    void changeHooksGetTheirArguments();
    void messagesOfHooks();
    void setValueCascadesDepthFirst();
    void setValueCycleEnds();
    void endlessHookKeepsTheSetting();
    void writeHooks();
    void providerFiltersHidesAndReads();
    void groupTitlesFollowTheLanguage();
    void recordsTravelThroughQueuedSignals();

private:
    // A default-constructed QLocale copies the default locale of that moment. The member is built
    // with the test object, before initTestCase() changes the default.
    QLocale m_savedLocale;
};

void TestSettingsContainer::initTestCase()
{
    // Titles and the language handed to message hooks follow the default locale, so it is fixed to
    // get "en" on any machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TestSettingsContainer::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TestSettingsContainer::init()
{
    // Runs before every test function and every data row, so that no test sees the calls of
    // another. The global has to exist before setModel(), because the first refresh already runs
    // hooks that push to it.
    FunctionExecutionSupport::resetInstance();
    FunctionExecutionSupport::instance()->execute(QStringLiteral("function(){ calls = []; }"), 0,
                                                  QString());
}

void TestSettingsContainer::buildsRowsInGroups()
{
    ContainerHost host;
    QSignalSpy added(&host.container, &SettingsContainerWidget::settingFieldAdded);
    host.container.setModel(blockList(GroupFixture));
    // One signal for each of the four rows; the group itself is not announced.
    QCOMPARE(added.count(), 4);
    const auto records = host.container.parameterRecords();
    QCOMPARE(records.size(), 4);
    auto *box = host.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_0"));
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("Zone"));
    for (const auto &record : records) {
        QCOMPARE(record.groupBox, box);
        QCOMPARE(record.field->parentWidget(), box);
        QVERIFY(record.visible);
        QVERIFY(!record.field->isHidden());
    }
    QCOMPARE(host.row("zone")->localValue(), QVariant(13));
    QCOMPARE(host.row("window")->localValue(), QVariant(QVariantList { 10, 50 }));

    SettingField *speed = host.row("speed");
    QSignalSpy changed(&host.container, &SettingsContainerWidget::settingFieldChanged);
    speed->setRemoteValue(8);
    QCOMPARE(changed.count(), 1);
    // takeFirst() empties the spy, so the 2 expected at the end counts just the two button clicks,
    // 5 to 8 and 8 back to 5. The first signal came from the remote value alone, while the local
    // value was still 5.
    QCOMPARE(changed.takeFirst().first().value<SettingsContainerWidget::ParameterRecord>().name,
             QByteArray("speed"));
    QCOMPARE(speed->backgroundColor(), QColor(Qt::yellow));
    auto *reset = speed->findChild<QToolButton *>(QStringLiteral("reset_button"));
    QVERIFY(reset->isEnabled());
    reset->click();
    QCOMPARE(speed->localValue(), QVariant(8));
    QCOMPARE(speed->backgroundColor(), QColor(Qt::transparent));
    speed->findChild<QToolButton *>(QStringLiteral("default_button"))->click();
    QCOMPARE(speed->localValue(), QVariant(5));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().value<SettingsContainerWidget::ParameterRecord>().name,
             QByteArray("speed"));
}

void TestSettingsContainer::badBlocksAreReportedAndSkipped()
{
    // Must exist before setModel(), because the messages are raised while the rows are being
    // built.
    ScriptedPrompter prompter;
    ContainerHost host;
    host.container.setModel(blockList(R"([5, {"widget_type": "spinbox"},
        {"name": "ok", "widget_type": "spinbox", "values": {"max": 3}},
        {"name": "hidden", "widget_type": "checkbox", "visible": "no"},
        {"name": "typeless"},
        {"name": "odd", "widget_type": "textfield"},
        {"items": {"name": "single", "widget_type": "checkbox", "items": []}},
        {"items": [{"items": [{"name": "inner", "widget_type": "checkbox"}]}]}])"));
    // Four blocks are bad but there are three messages: the number 5 and the block without a name
    // lead to one general text between them. The other two texts name the setting concerned.
    QCOMPARE(
        prompter.askedTexts(),
        (QStringList { "Invalid setting block found.", R"(Invalid setting block name["typeless"])",
                       R"(Unsupported widget_type["textfield"] for setting["odd"])" }));
    QCOMPARE(prompter.asked().first().kind, IPrompter::Critical);
    QStringList names;
    for (const auto &record : host.container.parameterRecords())
        names << QString::fromLatin1(record.name);
    // A hidden row still gets a record, and bad blocks leave none. "items" may be a single object
    // instead of a list, and the block "single" is a row although it carries an "items" key of its
    // own.
    QCOMPARE(names, (QStringList { "ok", "hidden", "single", "inner" }));
    QVERIFY(host.row("hidden")->isHidden());
    QVERIFY(!host.container.parameterRecords().at(1).visible);
    // Groups are named by the number of items of the layout they go into.
    QCOMPARE(host.row("single")->parentWidget()->objectName(), QStringLiteral("GroupBox_2"));
    // The page layout already held "ok" and "hidden" when the first group came, which makes it
    // number 2, and the next group number 3. The inner group goes into an empty layout and starts
    // again at 0.
    QCOMPARE(host.row("inner")->parentWidget()->objectName(), QStringLiteral("GroupBox_0"));
    QCOMPARE(host.row("inner")->parentWidget()->parentWidget()->objectName(),
             QStringLiteral("GroupBox_3"));
}

void TestSettingsContainer::refreshesWithoutRebuilding()
{
    ContainerHost host;
    QSignalSpy added(&host.container, &SettingsContainerWidget::settingFieldAdded);
    QSignalSpy changed(&host.container, &SettingsContainerWidget::settingFieldChanged);
    host.container.setModel(QJsonArray());
    QCOMPARE(added.count() + changed.count(), 0);

    const QJsonArray model = blockList(GroupFixture);
    host.container.setModel(model);
    // A QPointer turns null when its object is deleted, so it tells a kept row from a new one that
    // happens to lie at the same address.
    QPointer<SettingField> first = host.container.parameterRecords().first().field;
    host.container.setModel(model);
    QCOMPARE(added.count(), 4);
    // 8 is four rows times two setModel() calls: the same model again announces every row but adds
    // none.
    QCOMPARE(changed.count(), 8);
    QVERIFY(first);

    // Another model replaces the rows at once.
    host.container.setModel(blockList(("[" + spinRow("a") + "]").constData()));
    QVERIFY(!first);
    // The old group box has left the layout too, without the event loop having run in between.
    QCOMPARE(host.layout->count(), 1);
    QCOMPARE(host.container.parameterRecords().size(), 1);
}

void TestSettingsContainer::defaultValuesOfRecords_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    // Only text with a lower-case 0x that fits into an int becomes a number: 0x1F is 31, while
    // 0x80000000 is 2147483648, one more than the largest int, and stays text. Numbers in JSON
    // arrive as double, so a plain 4 is expected as 4.0.
    QTest::newRow("hexadecimal") << QByteArray(R"("0x1F")") << QVariant(31);
    QTest::newRow("upper-case prefix") << QByteArray(R"("0X1F")") << QVariant("0X1F");
    QTest::newRow("beyond int") << QByteArray(R"("0x80000000")") << QVariant("0x80000000");
    QTest::newRow("decimal text") << QByteArray(R"("12")") << QVariant("12");
    QTest::newRow("list") << QByteArray(R"([1, "0x10"])") << QVariant(QVariantList { 1.0, 16 });
    QTest::newRow("number") << QByteArray("4") << QVariant(4.0);
}

void TestSettingsContainer::defaultValuesOfRecords()
{
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    ContainerHost host;
    // The value is pasted in as raw JSON, which is why the text rows in the data carry their own
    // quotes.
    host.container.setModel(
        QJsonDocument::fromJson(R"([{"name": "a", "widget_type": "checkbox", "default_value": )"
                                + value + "}]")
            .array());
    const QVariant actual = host.container.parameterRecords().first().defaultValue;
    // Types are compared first because comparing two QVariants may convert, and the text "12"
    // could then equal the number 12. For the list the same is checked on its elements: 1 stays a
    // double and "0x10" becomes the int 16.
    QCOMPARE(actual.userType(), expected.userType());
    if (expected.userType() == QMetaType::QVariantList) {
        QCOMPARE(actual.toList().first().userType(), int(QMetaType::Double));
        QCOMPARE(actual.toList().last().userType(), int(QMetaType::Int));
    }
    QCOMPARE(actual, expected);
}

void TestSettingsContainer::changeHooksGetTheirArguments()
{
    ContainerHost host;
    // A hook gets the row's own value first, then those of its sources in the order listed.
    // "missing" names no row and is left out, not passed as undefined, so the second hook sees
    // three arguments and c is really the value of C.
    const QByteArray model = "[" + spinRow("A") + "," + spinRow("C") + ","
        + spinRow("B", R"(, "default_value": 2, "onValueChanged": [
              {"dependsOn": "A", "setEnabled": "function(b, a){ calls.push(b + ':' + a); return a < 50; }"},
              {"dependsOn": ["A", "missing", "C"], "setVisible": "function(b, a, c){ calls.push('v' + arguments.length); return c == 0; }"}])")
        + "]";
    host.container.setModel(blockList(model.constData()));
    FunctionExecutionSupport::instance()->execute(QStringLiteral("function(){ calls = []; }"), 0,
                                                  QString());
    SettingField *b = host.row("B");

    host.row("A")->setLocalValue(60);
    // B holds 2 and A is 60. The first hook returns 60 < 50, which is false, and disables B. The
    // second also depends on A and runs too, but C is still 0 and B stays visible.
    QCOMPARE(scriptCalls(), QStringLiteral("2:60,v3"));
    QVERIFY(!b->isEnabled());
    // B's hooks listen to A and C, so a change of B itself adds nothing to the log.
    host.row("B")->setLocalValue(3);
    QCOMPARE(scriptCalls(), QStringLiteral("2:60,v3"));
    host.row("C")->setLocalValue(1);
    QCOMPARE(scriptCalls(), QStringLiteral("2:60,v3,v3"));
    QVERIFY(b->isHidden());
    QVERIFY(!host.container.parameterRecords().at(2).visible);

    // updateDependencies re-runs every entry from the rows' present values.
    host.container.updateDependencies();
    // The new part is "3:60,v3,v3". The first entry sees B's present 3, and the second runs twice
    // because it has two existing sources, A and C.
    QCOMPARE(scriptCalls(), QStringLiteral("2:60,v3,v3,3:60,v3,v3"));
    host.row("C")->setLocalValue(0);
    QVERIFY(!b->isHidden());
    QVERIFY(host.container.parameterRecords().at(2).visible);
}

void TestSettingsContainer::messagesOfHooks()
{
    ScriptedPrompter prompter;
    ContainerHost host;
    // The language comes as the last argument, after the sources. Only the first hook returns text
    // to show: undefined, null, an empty string and a missing return must each stay silent.
    const QByteArray model = "[" + spinRow("A") + "," + spinRow("B", R"(, "onValueChanged": [
              {"dependsOn": "A", "showMessage": "function(b, a, lang){ return lang + '/' + a; }"},
              {"dependsOn": "A", "showMessage": "function(){ return undefined; }"},
              {"dependsOn": "A", "showMessage": "function(){ return null; }"},
              {"dependsOn": "A", "showMessage": "function(){ return ''; }"},
              {"dependsOn": "A", "showMessage": "function(){ }"}])")
        + "]";
    host.container.setModel(blockList(model.constData()));
    // The refresh has already asked once, with A at its default 0.
    QCOMPARE(prompter.askedTexts(), QStringList { "en/0" });
    host.row("A")->setLocalValue(7);
    QCOMPARE(prompter.askedTexts(), (QStringList { "en/0", "en/7" }));
    QCOMPARE(prompter.asked().last().kind, IPrompter::Information);
}

void TestSettingsContainer::setValueCascadesDepthFirst()
{
    ContainerHost host;
    const QByteArray model = "[" + spinRow("A") + ","
        + spinRow("B", R"(, "onValueChanged": [{"dependsOn": "A",
              "setValue": "function(b, a){ calls.push('B'); return a + 1; }"}])")
        + "," + spinRow("D", R"(, "onValueChanged": [{"dependsOn": "A",
              "setValue": "function(d, a){ calls.push('D'); return a + 2; }"}])")
        + "," + spinRow("C", R"(, "onValueChanged": [{"dependsOn": "B",
              "setValue": "function(c, b){ calls.push('C'); return b * 2; }"}])")
        + "]";
    host.container.setModel(blockList(model.constData()));
    FunctionExecutionSupport::instance()->execute(QStringLiteral("function(){ calls = []; }"), 0,
                                                  QString());
    QSignalSpy changed(&host.container, &SettingsContainerWidget::settingFieldChanged);
    host.row("A")->setLocalValue(10);
    // Setting A to 10 makes B 11, and C, which depends on B, is computed as 22 before D gets its
    // turn. A breadth-first order would give B,D,C.
    QCOMPARE(scriptCalls(), QStringLiteral("B,C,D"));
    QCOMPARE(host.row("B")->localValue(), QVariant(11));
    QCOMPARE(host.row("C")->localValue(), QVariant(22));
    QCOMPARE(host.row("D")->localValue(), QVariant(12));
    QStringList order;
    for (const QList<QVariant> &emitted : qAsConst(changed))
        order << emitted.first().value<SettingsContainerWidget::ParameterRecord>().name;
    // A row is announced after the hooks that depend on it have finished, so the innermost change
    // comes first and A, which started it all, comes last. A listener told about A therefore finds
    // the dependent rows already up to date.
    QCOMPARE(order, (QStringList { "C", "B", "D", "A" }));
}

void TestSettingsContainer::setValueCycleEnds()
{
    ContainerHost host;
    const QByteArray model = "[" + spinRow("A", R"(, "onValueChanged": [{"dependsOn": "B",
              "setValue": "function(a, b){ calls.push('A'); return b + 1; }"}])")
        + "," + spinRow("B", R"(, "onValueChanged": [{"dependsOn": "A",
              "setValue": "function(b, a){ calls.push('B'); return a + 1; }"}])")
        + "]";
    // The refresh runs the cycle too; each cascade logs once.
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting hooks nest deeper than there are settings; stopped at \"A\"");
    host.container.setModel(blockList(model.constData()));
    FunctionExecutionSupport::instance()->execute(QStringLiteral("function(){ calls = []; }"), 0,
                                                  QString());
    // ignoreMessage() covers one message and fails the test if that message never comes, so each
    // cascade needs a call of its own.
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting hooks nest deeper than there are settings; stopped at \"A\"");
    host.row("A")->setLocalValue(1);
    // B follows A, A follows B once; B, still running, is not entered again.
    QCOMPARE(scriptCalls(), QStringLiteral("B,A"));
    // Trace: A is 1, B becomes 2, A becomes 3. Then the cascade stops, so B keeps 2 although its
    // hook would give 4 for the new A.
    QCOMPARE(host.row("B")->localValue(), QVariant(2));
    QCOMPARE(host.row("A")->localValue(), QVariant(3));
}

void TestSettingsContainer::endlessHookKeepsTheSetting()
{
    // A short limit keeps the test quick. It has to be set before setModel(), since the refresh
    // already enters the endless loop.
    FunctionExecutionSupport::instance()->setTimeLimit(50);
    // The warning quotes the script, so this text must match the hook in the model below character
    // for character.
    const char *const stopped = "A catalogue script ran longer than 50 ms and was stopped: "
                                "function(b, a){ while (a > 0 || true) {} }";
    ContainerHost host;
    const QByteArray model = "[" + spinRow("A") + ","
        + spinRow("B", R"(, "onValueChanged": [{"dependsOn": "A",
              "setValue": "function(b, a){ while (a > 0 || true) {} }"}])")
        + "]";
    // The refresh runs the hook too.
    QTest::ignoreMessage(QtWarningMsg, stopped);
    host.container.setModel(blockList(model.constData()));
    // Gives B a value other than its default 0, so that a stopped hook which still wrote something
    // would be noticed.
    host.row("B")->setLocalValue(7);
    QTest::ignoreMessage(QtWarningMsg, stopped);
    host.row("A")->setLocalValue(1);
    QCOMPARE(host.row("B")->localValue(), QVariant(7));
    QCOMPARE(host.row("A")->localValue(), QVariant(1));
}

void TestSettingsContainer::writeHooks()
{
    ScriptedPrompter prompter;
    FixedParameters provider;
    provider.values = { { "A", 1 }, { "B", 1 }, { "C", 1 } };
    ContainerHost host;
    host.container.setParameterProvider(&provider);
    // Unlike onValueChanged, onValueWritten is a single object, and its functions get the written
    // value in place of source values. The "readValue" list mixes a known row with an unknown name
    // and a number, which must not disturb the read of B.
    const QByteArray model = "[" + spinRow("A", R"(, "onValueWritten": {
              "showMessage": "function(v, lang){ return 'written ' + v + ' ' + lang; }",
              "setEnabled": "function(v){ return v > 5; }",
              "setValue": "function(v){ return v * 2; }",
              "readValue": ["B", "nobody", 4]}, "writeBefore": "B", "readBefore": ["C", 1])")
        + "," + spinRow("B") + "," + spinRow("C") + "]";
    host.container.setModel(blockList(model.constData()));
    // A copy, because it is used again after the model it came from has been replaced.
    const auto record = host.container.parameterRecords().first();
    // A single name becomes a list of one, and the number in "readBefore" is dropped.
    QCOMPARE(record.writeBefore, QStringList { "B" });
    QCOMPARE(record.readBefore, QStringList { "C" });
    SettingField *a = host.row("A");

    // Changed after the model was loaded, so a remote value of 42 in row B can only come from the
    // read that follows the write.
    provider.values["B"] = 42;
    host.container.onValueWritten(record, 3);
    QCOMPARE(prompter.askedTexts(), QStringList { "written 3 en" });
    QVERIFY(a->isEnabled());
    // The written 3 passes through setValue as 3 * 2, and the row's local value becomes 6.
    QCOMPARE(a->localValue(), QVariant(6));
    QCOMPARE(host.row("B")->manager()->remoteValue(), QVariant(42));

    // Disabling the row by hand shows what the hook does: a write of 2 leaves it disabled, a write
    // of 9 enables it.
    a->setEnabled(false);
    host.container.onValueWritten(record, 2);
    QVERIFY(!a->isEnabled());
    host.container.onValueWritten(record, 9);
    QVERIFY(a->isEnabled());

    // A record of a replaced model names a row that is gone: nothing happens.
    host.container.setModel(blockList(("[" + spinRow("A") + "]").constData()));
    host.container.onValueWritten(record, 9);
    // Three messages for the writes of 3, 2 and 9. The call with the old record adds none, even
    // though the new model has a row named A again.
    QCOMPARE(prompter.askedTexts().size(), 3);
}

void TestSettingsContainer::providerFiltersHidesAndReads()
{
    FixedParameters provider;
    provider.values = { { "shown", 1 }, { "grouped", 1 } };
    ContainerHost host;
    host.container.setParameterProvider(&provider);
    host.container.setModel(blockList(R"([
        {"name": "shown", "widget_type": "checkbox"},
        {"name": "absent", "widget_type": "checkbox"},
        {"name": "rejected", "widget_type": "checkbox", "dependency": {"ok": false}},
        {"items": [{"name": "grouped", "widget_type": "checkbox", "dependency": [{"ok": true}]}]},
        {"items": [], "dependency": false}])"));
    QStringList names;
    for (const auto &record : host.container.parameterRecords())
        names << QString::fromLatin1(record.name);
    // The two kinds of refusal differ. A parameter the provider does not know keeps its row and
    // record, only hidden, while an unmet dependency removes the row completely. A dependency may
    // also be a list of conditions, as for "grouped".
    QCOMPARE(names, (QStringList { "shown", "absent", "grouped" }));
    QVERIFY(!host.row("shown")->isHidden());
    QVERIFY(host.row("absent")->isHidden());
    // The two single rows and the group of "grouped". The last group has false as its dependency
    // and is not built.
    QCOMPARE(host.layout->count(), 3);
}

void TestSettingsContainer::groupTitlesFollowTheLanguage()
{
    ContainerHost host;
    host.container.setModel(blockList(R"([{"title": {"en": "Zone", "de": "Feld"}, "items": []},
                                          {"title": "Plain", "items": []}])"));
    auto *translated = host.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_0"));
    auto *plain = host.page.findChild<QGroupBox *>(QStringLiteral("GroupBox_1"));
    const auto switchTo = [&host](const char *locale) {
        // Changing the default locale does not notify any widget, so the event is sent by hand.
        // sendEvent() returns after delivery, which allows the event to live on the stack.
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&host.container, &change);
    };
    switchTo("de_DE");
    QCOMPARE(host.container.language(), QStringLiteral("de"));
    QCOMPARE(translated->title(), QStringLiteral("Feld"));
    // No Japanese title: the English one rather than an empty frame.
    switchTo("ja_JP");
    QCOMPARE(translated->title(), QStringLiteral("Zone"));
    QCOMPARE(plain->title(), QStringLiteral("Plain"));
    // The locale is set just once for the whole class, so it goes back to the one the other tests
    // expect.
    switchTo("en_US");
}

void TestSettingsContainer::recordsTravelThroughQueuedSignals()
{
    ContainerHost host;
    host.container.setModel(blockList(("[" + spinRow("A") + "]").constData()));
    QByteArray received;
    // A queued connection copies the record into an event, for which Qt must know the type by the
    // name used in the signal. Without the registration the call is dropped with a warning and
    // received stays empty.
    connect(
        &host.container, &SettingsContainerWidget::settingFieldChanged, this,
        [&received](const SettingsContainerWidget::ParameterRecord &record) {
            received = record.name;
        },
        Qt::QueuedConnection);
    host.row("A")->setLocalValue(4);
    // Delivery needs the event loop, which this macro runs while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("A"), HangGuardMs);
    QVERIFY(QMetaType::type("SettingsContainerWidget::ParameterRecord") != QMetaType::UnknownType);
}

VAROLAN_TEST(TestSettingsContainer)
#include "tst_settingscontainer.moc"
