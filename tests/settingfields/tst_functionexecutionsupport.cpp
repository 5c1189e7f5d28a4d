/*
 * Checks the shared runner that executes JavaScript functions handed over as text. execute()
 * converts the first argument, passes on the optional further arguments and language, and returns
 * the answer as a plain value. Scripts share one engine, so what one stores globally the next can
 * see, and each test therefore starts with resetInstance(). A time limit covers both the call and
 * the conversion of its answer, and wasInterrupted() tells whether the latest call was stopped.
 */
#include "settingfields/functionexecutionsupport.h"
#include "testregistry.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// In JavaScript + adds numbers but joins text, so the answer shows how the argument arrived: 16
// gives 17, while the text "10" gives "101".
const QString PlusOne = QStringLiteral("function(v){return v+1;}");
}

class TestFunctionExecutionSupport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Globals and altered built-ins outlive a script, and a later test replaces Array.prototype
    // functions, so each test needs a new instance.
    void init() { FunctionExecutionSupport::resetInstance(); }
    void argumentConversion_data();
    void argumentConversion();
    void failuresReadAsTheLanguageConvertsThem();
    void argumentsAndGlobals();
    void endlessScriptIsStopped();
    void answersArePlainValues();
    void answerThatCannotBeConvertedCountsAsStopped_data();
    void answerThatCannotBeConvertedCountsAsStopped();
};

void TestFunctionExecutionSupport::argumentConversion_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    // "0x10" arrives as the number 16. Only this lower-case, well-formed kind of text is
    // converted, as the next three rows show.
    QTest::newRow("hexadecimal text") << QVariant("0x10") << QVariant(17);
    QTest::newRow("decimal text stays text") << QVariant("10") << QVariant("101");
    QTest::newRow("upper-case prefix stays text") << QVariant("0X10") << QVariant("0X101");
    QTest::newRow("broken hexadecimal stays text") << QVariant("0xZZ") << QVariant("0xZZ1");
    QTest::newRow("boolean as 1") << QVariant(true) << QVariant(2);
    QTest::newRow("double") << QVariant(1.5) << QVariant(2.5);
    QTest::newRow("long long truncated") << QVariant(qlonglong(7)) << QVariant(8);
    // An invalid variant has to arrive as 0. As undefined it would make the sum NaN.
    QTest::newRow("invalid as 0") << QVariant() << QVariant(1);
}

void TestFunctionExecutionSupport::argumentConversion()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    const QJSValue result
        = FunctionExecutionSupport::instance()->execute(PlusOne, value, QString());
    // The type of the expected value picks the comparison: text as text, all else as double, the
    // number type of JavaScript.
    if (expected.userType() == QMetaType::QString)
        QCOMPARE(result.toString(), expected.toString());
    else
        QCOMPARE(result.toNumber(), expected.toDouble());
}

void TestFunctionExecutionSupport::failuresReadAsTheLanguageConvertsThem()
{
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    // A script that does not parse gives undefined, which converts to false and 0.
    const QJSValue broken
        = runner->execute(QStringLiteral("function(v){return v+;}"), 1, QString());
    QVERIFY(broken.isUndefined());
    QCOMPARE(broken.toBool(), false);
    QCOMPARE(broken.toInt(), 0);
    // This text evaluates without an error but is not a function, so there is nothing to call.
    QVERIFY(runner->execute(QStringLiteral("42"), 1, QString()).isUndefined());

    // A thrown error comes back as the error object. Being an object it converts to true, unlike
    // undefined, so a caller has to ask isError() before it reads the answer as a yes.
    const QJSValue thrown = runner->execute(
        QStringLiteral("function(v){throw new Error('bad ' + v);}"), 3, QString());
    QVERIFY(thrown.isError());
    QCOMPARE(thrown.toBool(), true);
    QCOMPARE(thrown.property("message").toString(), QStringLiteral("bad 3"));

    // Scripts may write to the console. Without a console object this one would throw and not
    // return 8.
    const QJSValue logged = runner->execute(
        QStringLiteral("function(v){console.log('value', v); return v * 2;}"), 4, QString());
    QCOMPARE(logged.toInt(), 8);
}

void TestFunctionExecutionSupport::argumentsAndGlobals()
{
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    // Returns how many arguments arrived: the value and two extras make 3, and a language adds a
    // fourth. An empty language is not passed at all. Without extras, the value and the language
    // make 2.
    const QString count = QStringLiteral("function(){return arguments.length;}");
    QCOMPARE(runner->execute(count, 0, QVariantList { 1, 2 }, QString()).toInt(), 3);
    QCOMPARE(runner->execute(count, 0, QVariantList { 1, 2 }, QStringLiteral("de")).toInt(), 4);
    QCOMPARE(runner->execute(count, 0, QStringLiteral("de")).toInt(), 2);
    // Shows the order: the converted value first, then the extras, then the language.
    const QJSValue joined = runner->execute(
        QStringLiteral("function(v, a, b, lang){return [v, a, b, lang].join('|');}"), "0x0A",
        QVariantList { 2.5, "x" }, QStringLiteral("ja"));
    QCOMPARE(joined.toString(), QStringLiteral("10|2.5|x|ja"));

    // Assigning without a declaration creates a global, which the next script reads: 5 * 2 = 10.
    runner->execute(QStringLiteral("function(v){ counter = v; }"), 5, QString());
    QCOMPARE(
        runner->execute(QStringLiteral("function(){ return counter * 2; }"), 0, QString()).toInt(),
        10);
    // A fresh engine knows nothing of the earlier scripts.
    FunctionExecutionSupport::resetInstance();
    QVERIFY(FunctionExecutionSupport::instance()
                ->execute(QStringLiteral("function(){ return typeof counter; }"), 0, QString())
                .toString()
            == QLatin1String("undefined"));
}

void TestFunctionExecutionSupport::endlessScriptIsStopped()
{
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    // A short limit, so the endless loop holds up the test only briefly.
    runner->setTimeLimit(50);
    // Has to be announced before the script runs. QtTest fails the test if the message does not
    // come, so this also checks the wording and that the script is quoted.
    QTest::ignoreMessage(QtWarningMsg,
                         "A catalogue script ran longer than 50 ms and was stopped: "
                         "function(v){ counter = v; while (true) {} }");
    const QJSValue stopped = runner->execute(
        QStringLiteral("function(v){ counter = v; while (true) {} }"), 3, QString());
    QVERIFY(stopped.isUndefined());
    QVERIFY(runner->wasInterrupted());

    // The engine runs the next script, which sees what the stopped one stored.
    QCOMPARE(
        runner->execute(QStringLiteral("function(v){ return counter + v; }"), 1, QString()).toInt(),
        4);
    // The flag speaks for the latest call only, so a script that ends normally clears it.
    QVERIFY(!runner->wasInterrupted());
}

void TestFunctionExecutionSupport::answersArePlainValues()
{
    // Whatever a script changes of what the language does with objects, converting an answer
    // afterwards runs none of it.
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    // Makes the engine's own conversion of arrays to text endless. The script only installs the
    // functions and itself ends at once.
    runner->execute(
        QStringLiteral("function(){ Array.prototype.join = function(){ while (true) {} };"
                       " Array.prototype.toString = Array.prototype.join; }"),
        0, QString());
    const QJSValue list = runner->execute(
        QStringLiteral("function(){ return [1, 'two', [3, true], new Number(4)]; }"), 0, QString());
    QVERIFY(!runner->wasInterrupted());
    QVERIFY(list.isArray());
    // The nested list is flattened into the text and new Number(4) reads as 4, as JavaScript's own
    // join would give.
    QCOMPARE(list.toString(), QStringLiteral("1,two,3,true,4"));
    // The joined text is not a number, so the conversion ends at 0.
    QCOMPARE(list.toInt(), 0);
    const QVariantList items = list.toVariant().toList();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(1).toString(), QStringLiteral("two"));
    // As a variant the nested list keeps its structure, unlike in the text above.
    QCOMPARE(items.at(2).toList().value(1).toBool(), true);

    // Another object is the primitive the language converts it to.
    const QJSValue seven = runner->execute(
        QStringLiteral("function(){ return { valueOf: function(){ return 7; } }; }"), 0, QString());
    QVERIFY(seven.isNumber());
    QCOMPARE(seven.toInt(), 7);
    // The valueOf inherited from Object returns the object itself, which is no primitive, so the
    // conversion goes on to toString.
    const QJSValue text = runner->execute(
        QStringLiteral("function(){ return { toString: function(){ return 'x'; } }; }"), 0,
        QString());
    QCOMPARE(text.toString(), QStringLiteral("x"));
}

void TestFunctionExecutionSupport::answerThatCannotBeConvertedCountsAsStopped_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("valueOf never ends")
        << "function(v){return {valueOf:function(){while(true){}}}}";
    // Here valueOf returns an object, so the conversion moves on to toString and hangs there.
    QTest::newRow("text never ends") << "function(){return {valueOf:function(){return this;},"
                                        " toString:function(){while(true){}}}}";
    // The items of a list are converted one by one, so a single endless item has to stop the whole
    // answer.
    QTest::newRow("list item never ends")
        << "function(){return [1, {valueOf:function(){while(true){}}}]}";
    // The script ends by throwing, and it is reading the error's message that never returns.
    QTest::newRow("thrown error's message never ends")
        << "function(){ var e = new Error('x'); Object.defineProperty(e, 'message',"
           " { get: function(){ while(true){} } }); throw e; }";
}

void TestFunctionExecutionSupport::answerThatCannotBeConvertedCountsAsStopped()
{
    QFETCH(QString, script);
    FunctionExecutionSupport *runner = FunctionExecutionSupport::instance();
    runner->setTimeLimit(50);
    // The warning quotes the script, which differs from row to row, so only its beginning is
    // matched.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^A catalogue script ran longer than 50 ms and was "
                                          "stopped: ")));
    // In each row the function itself ends at once and the loop lies in the conversion of what it
    // leaves. The limit therefore has to hold until execute() has a plain value.
    const QJSValue answer = runner->execute(script, 1, QString());
    QVERIFY(runner->wasInterrupted());
    // The answer is a true undefined, with no partly converted value left in it: 0 as a number,
    // "undefined" as text and an invalid variant.
    QVERIFY(answer.isUndefined());
    QCOMPARE(answer.toInt(), 0);
    QCOMPARE(answer.toString(), QStringLiteral("undefined"));
    QVERIFY(!answer.toVariant().isValid());
    // The engine goes on with the next script.
    QCOMPARE(runner->execute(PlusOne, 1, QString()).toInt(), 2);
    QVERIFY(!runner->wasInterrupted());
}

VAROLAN_TEST(TestFunctionExecutionSupport)
#include "tst_functionexecutionsupport.moc"
