#include "owr_abstractmachine.h"

#include "owr_logsmanager.h"

OWR_AbstractMachine::OWR_AbstractMachine(QObject *parent) : QStateMachine(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        const std::function<void()> then = m_afterWait;
        m_afterWait = nullptr;
        if (then && isRunning())
            then();
    });
    connect(this, &QStateMachine::stopped, &m_wait, &QTimer::stop);
    connect(this, &QStateMachine::finished, &m_wait, &QTimer::stop);
}

void OWR_AbstractMachine::waitThen(int ms, const std::function<void()> &then)
{
    m_afterWait = then;
    m_wait.start(ms);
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

void OWR_AbstractMachine::forceDisconnectedError()
{
    failWith("OWR_AbstractMachine::forceDisconnectedError", tr("Failed to obtain parameters."));
}

void OWR_AbstractMachine::failedContamiAveSignal()
{
    failWith("OWR_AbstractMachine::failedContamiAveSignal",
             tr("The sensor is unpluged from the computer."));
}
