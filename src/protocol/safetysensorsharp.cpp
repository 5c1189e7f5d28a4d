#include "safetysensor.h"

#include "singlecommandmachine.h"

#include "link/sharpprotocol.h"

// "#" requests: each is queued on the "#" protocol and answered by its own signal.

bool SafetySensor::readDeviceInformation()
{
    return m_sharpProtocol->appendCommand(SharpProtocol::makeINCommand());
}

bool SafetySensor::readConfigurationValue(const SharpGeneralData &data)
{
    return m_sharpProtocol->readValue(data.name);
}

bool SafetySensor::listConfigurationValues()
{
    return m_sharpProtocol->appendCommand(SharpProtocol::makeCLCommand());
}

bool SafetySensor::readSharpMeasurementData()
{
    return m_sharpProtocol->appendCommand(SharpProtocol::makeGTCommand());
}

bool SafetySensor::shiftSharpSettingMode()
{
    return m_sharpProtocol->appendCommand(SharpProtocol::makePDCommand());
}

bool SafetySensor::shiftSharpNormalMode()
{
    return m_sharpProtocol->appendCommand(SharpProtocol::makePECommand());
}

void SafetySensor::writeConfigurationValue(const SharpGeneralData &data)
{
    if (!m_singleCommandMachine || isBusy(m_singleCommandMachine)) {
        emit error(data.name + data.value, QStringLiteral("isRunning"));
        return;
    }
    m_valueWritten = data;
    // A name or value the "#" frame cannot carry gives empty requests: the run fails at once.
    m_singleCommandMachine->setWriteRequest(SharpProtocol::makeCWCommand(data.name, data.value));
    m_singleCommandMachine->setReadRequest(SharpProtocol::makeCRCommand(data.name));
    m_singleCommandMachine->setVerifyEnabled(true);
    m_startPending.insert(m_singleCommandMachine);
    m_singleCommandMachine->run();
}

void SafetySensor::configurationRead(const SharpGeneralData &sharpCRData)
{
    // While a write is verified, the read-back is the machine's.
    if (isBusy(m_singleCommandMachine))
        return;
    emit configurationReadDone(sharpCRData);
}

void SafetySensor::endSingleCommandRun()
{
    m_singleCommandMachine->setVerifyEnabled(false);
    m_startPending.remove(m_singleCommandMachine);
    if (m_singleCommandMachine->isRunning())
        m_singleCommandMachine->haltAndStop();
}

void SafetySensor::configurationWriteError()
{
    // The machine is stopped before it reaches its error state: reported here once.
    endSingleCommandRun();
    reportConfigurationWriteFailure();
}

void SafetySensor::configurationWriteSucceeded()
{
    const bool succeeded = m_singleCommandMachine->isSucceeded();
    endSingleCommandRun();
    if (succeeded)
        emit configurationWriteDone();
    else
        reportConfigurationWriteFailure();
}

void SafetySensor::reportConfigurationWriteFailure()
{
    // Told by what ended the write, not by the link's state now: a write the link's loss cut
    // short says so, the value itself not being at fault.
    RunEndCause::Cause cause = m_singleCommandMachine->endCause();
    if (cause == RunEndCause::None)
        cause = RunEndCause::Failure;
    if (cause == RunEndCause::LinkLost)
        emit error(AbstractProtocol::connectionLostHeader(),
                   AbstractProtocol::connectionLostText());
    else
        emit error(QStringLiteral("configuration"), QStringLiteral("WriteError"));
    emit configurationWriteFailed(m_valueWritten, cause);
}
