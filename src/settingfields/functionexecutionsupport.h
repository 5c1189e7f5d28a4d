#ifndef FUNCTIONEXECUTIONSUPPORT_H
#define FUNCTIONEXECUTIONSUPPORT_H

#include <QJSValue>
#include <QJSValueList>
#include <QPointer>
#include <QVariant>

#include <memory>

class JSConsole;
class QJSEngine;
class ScriptWatchdog;

// Runs the small script functions of the catalogue's descriptions in one JavaScript engine. A
// script is the text of a function expression; it is evaluated anew on every call (nothing is
// cached) and called with the value, the extra arguments and, when not empty, the extra text.
// What a script stores in the global object stays for later calls.
//
// A script that runs longer than the time limit (processor time of the calling thread) is
// interrupted and logged; the call then answers "undefined" and wasInterrupted() tells it, so
// that a hook's setting keeps its value.
//
// The answer is a plain value, converted while the limit still applies: a caller's toInt(),
// toString() or toVariant() runs no script code. A primitive stays as it is, an array becomes a
// list of plain values, another object the primitive the language converts it to, a thrown
// error an error of the same name and message. An answer that cannot be converted within the
// limit counts as a stopped script.
class FunctionExecutionSupport
{
public:
    explicit FunctionExecutionSupport(QObject *parent = nullptr);
    virtual ~FunctionExecutionSupport();

    // The program-wide runner, made on first use and destroyed with the application object.
    static FunctionExecutionSupport *instance();
    // Drops the program-wide runner, so that the next instance() starts from a fresh engine
    // (tests).
    static void resetInstance();

    static constexpr int DefaultTimeLimitMs = 1000;

    // "undefined" when the text is no function or ran out of time; the thrown value (as a plain
    // value) when the function throws.
    QJSValue execute(const QString &script, const QVariant &value, const QString &extra);
    QJSValue execute(const QString &script, const QVariant &value, const QVariantList &args,
                     const QString &extra);
    // Whether the last execute was stopped at the time limit.
    bool wasInterrupted() const { return m_interrupted; }
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }
    int timeLimit() const { return m_timeLimitMs; }

    // Doubles stay numbers; a text starting with "0x" that reads as a whole number becomes that
    // integer, other texts stay texts; anything else is passed as its integer conversion.
    static void appendArgument(QJSValueList &arguments, const QVariant &value);

private:
    // The answer as a plain value; `converted` false when its conversion failed or was stopped.
    QJSValue plainAnswer(const QJSValue &result, bool *converted);

    QPointer<QJSEngine> m_engine;
    QJSEngine *m_plainEngine = nullptr;
    QJSValue m_plainConverter;
    QPointer<JSConsole> m_console;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
    int m_timeLimitMs = DefaultTimeLimitMs;
    int m_depth = 0;
    bool m_interrupted = false;
};

#endif // FUNCTIONEXECUTIONSUPPORT_H
