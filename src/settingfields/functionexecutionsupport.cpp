#include "functionexecutionsupport.h"

#include "jsconsole.h"
#include "scriptwatchdog.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace {
FunctionExecutionSupport *s_programRunner = nullptr;

void dropProgramScriptRunner()
{
    delete s_programRunner;
    s_programRunner = nullptr;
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
    QJSValue result = function.call(arguments);
    if (--m_depth > 0 || !m_watchdog->disarm())
        return result;
    m_engine->setInterrupted(false);
    // A script that ended just as the limit passed keeps its answer; a stopped one answers
    // with the engine's error.
    if (!result.isError() && !function.isError())
        return result;
    m_interrupted = true;
    qWarning("A catalogue script ran longer than %d ms and was stopped: %s", m_timeLimitMs,
             qPrintable(script.simplified().left(120)));
    return QJSValue(QJSValue::UndefinedValue);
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
