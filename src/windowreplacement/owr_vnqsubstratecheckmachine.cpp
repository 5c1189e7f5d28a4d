/*
 * Decides by the contamination versions of CPU and FPGA whether the sensor has the one substrate
 * this machine was constructed with. A start state resets the result, then a single check leads to
 * the end state with a substrate or to the error state without one. The versions are taken from
 * OWR_AdjustParameters as they stand, so they have to be there before the machine starts.
 */
#include "owr_vnqsubstratecheckmachine.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

OWR_VNQSubstrateCheckMachine::OWR_VNQSubstrateCheckMachine(QObject *parent, const QString &version,
                                                           SubstrateNumber number)
    : OWR_AbstractSubstrateCheckMachine(parent), m_version(version), m_versionSubstrate(number)
{
    createStates();
}

void OWR_VNQSubstrateCheckMachine::createStates()
{
    using M = OWR_VNQSubstrateCheckMachine;
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates({ addEntryState(&M::entryStartState), addEntryState(&M::entryCheckCVVersionState) },
                end, error);
}

OWR_AbstractSubstrateCheckMachine::SubstrateNumber
OWR_VNQSubstrateCheckMachine::substrateOfContamiVersion(const QString &cpu,
                                                        const QString &fpga) const
{
    // Both versions have to match; if only one does, the result is NoSelect and the run fails.
    return cpu == m_version && fpga == m_version ? m_versionSubstrate : NoSelect;
}

void OWR_VNQSubstrateCheckMachine::entryStartState()
{
    // className() comes from the virtual metaObject(), so a subclass with Q_OBJECT is logged under
    // its own name.
    log(QString::fromLatin1(metaObject()->className()) + QStringLiteral("::entryStartState"));
    // A result of an earlier run must not last into this one.
    m_substrateNumber = NoSelect;
}

void OWR_VNQSubstrateCheckMachine::entryCheckCVVersionState()
{
    log(QString::fromLatin1(metaObject()->className())
        + QStringLiteral("::entryCheckCVVersionState"));
    const OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    OWR_LogsManager::instance()->writeValue(QStringLiteral("cpuContamiVersion"),
                                            parameters->cpuContamiVersion());
    OWR_LogsManager::instance()->writeValue(QStringLiteral("fpgaContamiVersion"),
                                            parameters->fpgaContamiVersion());
    m_substrateNumber = substrateOfContamiVersion(parameters->cpuContamiVersion(),
                                                  parameters->fpgaContamiVersion());
    if (m_substrateNumber == NoSelect)
        emit errorSignal();
    else
        emit nextStateSignal();
}

void OWR_VNQSubstrateCheckMachine::entryEndState()
{
    // NoSelect does not get here, as entryCheckCVVersionState() sends it to the error state.
    endWithSubstrate(QString::fromLatin1(metaObject()->className()));
}

void OWR_VNQSubstrateCheckMachine::entryErrorState()
{
    log(QString::fromLatin1(metaObject()->className()) + QStringLiteral("::entryErrorState"));
    emit failureSignal();
}
