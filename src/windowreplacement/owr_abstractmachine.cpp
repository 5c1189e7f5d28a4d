/*
 * Base for state machines that run a chain of steps: nextStateSignal leads to the following state,
 * errorSignal to the error state. It also holds one shared timer for delayed steps and gathers the
 * error text. Failures go through failWith, which logs, adds the message and then emits
 * errorSignal.
 */
#include "owr_abstractmachine.h"

#include "owr_logsmanager.h"
#include "owr_timing.h"

#include <QLocale>
#include <QMetaEnum>

OWR_AbstractMachine::OWR_AbstractMachine(QObject *parent) : QStateMachine(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        // The callback is taken out and cleared before it runs, so it may call waitThen itself
        // without losing the new callback.
        const std::function<void()> then = m_afterWait;
        m_afterWait = nullptr;
        if (then && isRunning())
            then();
    });
    // A pending wait ends with the run, so that it cannot fire into a later start.
    connect(this, &QStateMachine::stopped, &m_wait, &QTimer::stop);
    connect(this, &QStateMachine::finished, &m_wait, &QTimer::stop);
}

// There is one timer and one callback: a second call before the timeout replaces the first and
// starts the time afresh.
void OWR_AbstractMachine::waitThen(int ms, const std::function<void()> &then)
{
    m_afterWait = then;
    m_wait.start(ms);
}

void OWR_AbstractMachine::chainStates(const QList<QState *> &chain, QAbstractState *end,
                                      QAbstractState *error)
{
    if (chain.isEmpty())
        return;
    setInitialState(chain.first());
    QAbstractState *second = chain.size() > 1 ? chain.at(1) : end;
    // The first state leaves on started, not on nextStateSignal. For a chain A, B, C, started
    // leads from A to B, then nextStateSignal from B to C and from C to end. A chain of one goes
    // from started straight to end.
    chain.first()->addTransition(this, &QStateMachine::started, second);
    chain.first()->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    linkStates(chain.mid(1), end, error);
}

void OWR_AbstractMachine::linkStates(const QList<QState *> &chain, QAbstractState *end,
                                     QAbstractState *error)
{
    for (int i = 0; i < chain.size(); ++i) {
        QAbstractState *next = i + 1 < chain.size() ? chain.at(i + 1) : end;
        chain.at(i)->addTransition(this, &OWR_AbstractMachine::nextStateSignal, next);
        chain.at(i)->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    }
}

void OWR_AbstractMachine::settleThenNext(const QString &logLine)
{
    log(logLine);
    waitThen(OWR_Timing::settleWaitMs(), [this] { emit nextStateSignal(); });
}

QString OWR_AbstractMachine::calibrationFailedText()
{
    return tr("Calibration failed. Please try again.") + QLatin1Char('\n')
        + tr("If it fails repeatedly, contact the help desk.");
}

void OWR_AbstractMachine::appendErrorMessage(const QString &text)
{
    if (!m_errorMessage.isEmpty())
        m_errorMessage += QLatin1Char('\n');
    m_errorMessage += text;
}

void OWR_AbstractMachine::log(const QString &text)
{
    OWR_LogsManager::instance()->writeLog(text);
}

// The text is added before errorSignal, so it is complete when the error state is entered.
void OWR_AbstractMachine::failWith(const char *logLine, const QString &text)
{
    log(QString::fromLatin1(logLine));
    appendErrorMessage(text);
    emit errorSignal();
}

void OWR_AbstractMachine::commandRetryCountError()
{
    failWith("OWR_AbstractMachine::commandRetryCountError", tr("Failed to obtain parameters."));
}

// The user gets the same text as from commandRetryCountError; the log line tells the two apart.
void OWR_AbstractMachine::forceDisconnectedError()
{
    failWith("OWR_AbstractMachine::forceDisconnectedError", tr("Failed to obtain parameters."));
}

void OWR_AbstractMachine::configurationWriteFailed(const SharpGeneralData &data,
                                                   const QString &title, RunEndCause::Cause cause)
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeValue(QStringLiteral("configurationWriteFailed/") + data.name, data.value);
    logs->writeValue(QStringLiteral("cause"),
                     QMetaEnum::fromType<RunEndCause::Cause>().valueToKey(cause));
    // The value as a number, as the user reads numbers; it travels in hexadecimal.
    bool isNumber = false;
    // Read in base 16, "3E8" becomes 1000 and is shown in the locale's number format; text that
    // does not parse is shown as it came.
    const qlonglong number = data.value.toLongLong(&isNumber, 16);
    const QString value = isNumber ? QLocale().toString(number) : data.value;
    const QString what = title.isEmpty() ? data.name : title;
    switch (cause) {
    case RunEndCause::Refused:
        failWith("OWR_AbstractMachine::configurationWriteFailed",
                 tr("The sensor refused the value %1 for %2.").arg(value, what));
        break;
    case RunEndCause::Differs:
        failWith("OWR_AbstractMachine::configurationWriteFailed",
                 tr("The sensor did not keep the value %1 written for %2.").arg(value, what));
        break;
    // Any other cause gets the general text, and the value then appears only in the log.
    default:
        commandRetryCountError();
        break;
    }
}

void OWR_AbstractMachine::failedContamiAveSignal()
{
    failWith("OWR_AbstractMachine::failedContamiAveSignal",
             tr("The sensor is unpluged from the computer."));
}
