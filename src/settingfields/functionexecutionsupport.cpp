#include "functionexecutionsupport.h"

#include "jsconsole.h"
#include "scriptwatchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
FunctionExecutionSupport *s_programRunner = nullptr;

void dropProgramScriptRunner()
{
    delete s_programRunner;
    s_programRunner = nullptr;
}

// Turns an answer that is an object into JSON text of plain values, in the script's own engine:
// an array item by item, another object as the language converts it to a primitive (valueOf,
// else its text), a thrown error as its name and message. Whatever script code that runs
// (valueOf, getters, toString) runs here, under the stop's watch.
const char PlainAnswerScript[] = R"((function (answer) {
    var plain = function (x) {
        if (x === null || (typeof x !== 'object' && typeof x !== 'function'))
            return x;
        if (Array.isArray(x))
            return x.map(plain);
        var p = x.valueOf();
        if (p === null || (typeof p !== 'object' && typeof p !== 'function'))
            return p;
        return String(x);
    };
    if (answer instanceof Error)
        return JSON.stringify({ error: String(answer.name), message: String(answer.message) });
    return JSON.stringify({ value: plain(answer) });
}))";

QJSValue::ErrorType scriptErrorType(const QString &name)
{
    static const struct
    {
        const char *name;
        QJSValue::ErrorType type;
    } types[] = {
        { "EvalError", QJSValue::EvalError },           { "RangeError", QJSValue::RangeError },
        { "ReferenceError", QJSValue::ReferenceError }, { "SyntaxError", QJSValue::SyntaxError },
        { "TypeError", QJSValue::TypeError },           { "URIError", QJSValue::URIError },
    };
    for (const auto &entry : types) {
        if (name == QLatin1String(entry.name))
            return entry.type;
    }
    return QJSValue::GenericError;
}
} // namespace

FunctionExecutionSupport::FunctionExecutionSupport(QObject *parent)
    : m_engine(new QJSEngine(parent)), m_console(new JSConsole(parent))
{
    m_engine->globalObject().setProperty(QStringLiteral("console"),
                                         m_engine->newQObject(m_console));
    // Interrupting is the one engine call that is safe from another thread.
    QJSEngine *engine = m_engine;
    m_watchdog = std::make_unique<ScriptWatchdog>([engine] { engine->setInterrupted(true); });
}

FunctionExecutionSupport::~FunctionExecutionSupport()
{
    m_watchdog.reset();
    m_plainConverter = QJSValue();
    delete m_plainEngine;
    // Objects without a parent are ours and go at once: nothing else would delete them, and
    // once the application object is gone no deferred deletion runs. The engine may take the
    // console with it, which the guarded pointer then tells.
    if (m_engine && m_engine->parent())
        m_engine->deleteLater();
    else
        delete m_engine;
    if (m_console && m_console->parent())
        m_console->deleteLater();
    else
        delete m_console;
}

FunctionExecutionSupport *FunctionExecutionSupport::instance()
{
    if (!s_programRunner) {
        s_programRunner = new FunctionExecutionSupport(nullptr);
        static const bool routineAdded = [] {
            qAddPostRoutine(dropProgramScriptRunner);
            return true;
        }();
        Q_UNUSED(routineAdded)
    }
    return s_programRunner;
}

void FunctionExecutionSupport::resetInstance()
{
    dropProgramScriptRunner();
}

QJSValue FunctionExecutionSupport::execute(const QString &script, const QVariant &value,
                                           const QString &extra)
{
    return execute(script, value, QVariantList(), extra);
}

QJSValue FunctionExecutionSupport::execute(const QString &script, const QVariant &value,
                                           const QVariantList &args, const QString &extra)
{
    m_interrupted = false;
    if (!m_engine)
        return QJSValue(QJSValue::UndefinedValue);
    // A script runs to its end before the next starts; the watch covers the outermost call.
    if (m_depth++ == 0)
        m_watchdog->arm(m_timeLimitMs);
    QJSValue function
        = m_engine->evaluate(QLatin1Char('(') + script + QLatin1Char(')'), QString(), 1);
    QJSValueList arguments;
    appendArgument(arguments, value);
    for (const QVariant &argument : args)
        appendArgument(arguments, argument);
    if (!extra.isEmpty())
        arguments.append(QJSValue(extra));
    // A text that is no function (a syntax error included) is not callable: "undefined".
    const QJSValue result = function.call(arguments);
    // Converting an object runs script code of its own: the caller gets a plain value, made
    // while the watch still runs.
    bool converted = true;
    const QJSValue answer = plainAnswer(result, &converted);
    if (--m_depth > 0 || !m_watchdog->disarm())
        return converted ? answer : QJSValue(QJSValue::UndefinedValue);
    m_engine->setInterrupted(false);
    // A script that ended just as the limit passed keeps its answer; a stopped one answers
    // with the engine's error, and one whose answer could not be converted in time has none.
    if (converted && !result.isError() && !function.isError())
        return answer;
    m_interrupted = true;
    qWarning("A catalogue script ran longer than %d ms and was stopped: %s", m_timeLimitMs,
             qPrintable(script.simplified().left(120)));
    return QJSValue(QJSValue::UndefinedValue);
}

QJSValue FunctionExecutionSupport::plainAnswer(const QJSValue &result, bool *converted)
{
    *converted = true;
    // A primitive is copied out of the engine: nothing the scripts change reaches it.
    if (result.isUndefined())
        return QJSValue(QJSValue::UndefinedValue);
    if (result.isNull())
        return QJSValue(QJSValue::NullValue);
    if (result.isBool())
        return QJSValue(result.toBool());
    if (result.isNumber())
        return QJSValue(result.toNumber());
    if (result.isString())
        return QJSValue(result.toString());

    if (m_plainConverter.isUndefined())
        m_plainConverter = m_engine->evaluate(QString::fromLatin1(PlainAnswerScript));
    const QJSValue text = m_plainConverter.call({ result });
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(
        text.isString() ? text.toString().toUtf8() : QByteArray(), &error);
    if (text.isError() || error.error != QJsonParseError::NoError || !document.isObject()) {
        *converted = false;
        return QJSValue(QJSValue::UndefinedValue);
    }
    // Lists and errors live in an engine of their own, which no catalogue script ever changes.
    if (!m_plainEngine)
        m_plainEngine = new QJSEngine;
    const QJsonObject object = document.object();
    if (object.contains(QLatin1String("error")))
        return m_plainEngine->newErrorObject(
            scriptErrorType(object.value(QLatin1String("error")).toString()),
            object.value(QLatin1String("message")).toString());
    const QJsonValue value = object.value(QLatin1String("value"));
    switch (value.type()) {
    case QJsonValue::Null:
        return QJSValue(QJSValue::NullValue);
    case QJsonValue::Bool:
        return QJSValue(value.toBool());
    case QJsonValue::Double:
        return QJSValue(value.toDouble());
    case QJsonValue::String:
        return QJSValue(value.toString());
    case QJsonValue::Array:
        return m_plainEngine->toScriptValue(value.toArray().toVariantList());
    default:
        return QJSValue(QJSValue::UndefinedValue);
    }
}

void FunctionExecutionSupport::appendArgument(QJSValueList &arguments, const QVariant &value)
{
    if (value.userType() == QMetaType::Double) {
        arguments.append(QJSValue(value.toDouble()));
        return;
    }
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("0x"))) {
            bool ok = false;
            const int number = text.toInt(&ok, 0);
            if (ok) {
                arguments.append(QJSValue(number));
                return;
            }
        }
        arguments.append(QJSValue(text));
        return;
    }
    arguments.append(QJSValue(value.toInt()));
}
