/*
 * Runs a whole configuration write as a state machine: flash start, the parameter sub-machine, the
 * area sub-machine, then two flash-end requests, complete and confirm, each waiting for the
 * protocol's answer. A failure or cancel on the way goes through the discard state, which halts
 * the sub-machines, while a lost link goes straight to the error state. The phase, the first cause
 * noted and the reported flag are shared by the steps and decide which failure signal the error
 * state gives. While a write runs, the protocol's settings and area table are swapped out, and
 * every way out of a run must put them back. The protocol is bound first, since the states and
 * relays are built on it.
 */
#include "sensorwritemachine.h"

#include "areascommandmachine_rtv.h"
#include "parameterscommandmachine.h"
#include "runendtransition.h"
#include "singlecommandmachine.h"

#include "areas/areatablemodel.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QFinalState>

// The settings pointer is initialised from the machine's own settings object, so that member must
// stay declared before it in the class. The areas machine made here is a placeholder that takes
// calls until a protocol is bound, when it is replaced.
SensorWriteMachine::SensorWriteMachine(QObject *parent)
    : QStateMachine(parent),
      m_parameters(new ParametersCommandMachine),
      m_areas(new AreasCommandMachine),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings.get()),
      m_readBacks(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel))
{
    // Qt emits stopped() for a call of stop() but finished() for a final state, so this clean-up
    // serves only runs halted from outside; the end and error states do their own.
    connect(this, &QStateMachine::stopped, this, &SensorWriteMachine::stopStateMachine);
}

// Defined here because the unique_ptr members hold types the header only forward-declares, and
// deleting them needs the complete types.
SensorWriteMachine::~SensorWriteMachine() = default;

void SensorWriteMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Null brings the machine's own object back. The pointer is handed to the parameter
    // sub-machine when the parameter phase begins, so a change made after that counts from the
    // next write.
    m_settings = settings ? settings : m_ownSettings.get();
}

void SensorWriteMachine::setAreas(const AreaList &areas)
{
    // Kept as well as passed on, because binding a protocol makes a new areas machine that has to
    // be given the same list.
    m_areaList = areas;
    m_parameters->setAreas(areas);
    m_areas->setAreas(areas);
}

int SensorWriteMachine::versionType() const
{
    return m_parameters ? m_parameters->versionType() : -1;
}

int SensorWriteMachine::model() const
{
    return m_parameters ? int(m_parameters->model()) : -1;
}

void SensorWriteMachine::setProtocol(SafetyProtocol *protocol)
{
    // Bound once: the graph and the relays are made for this protocol.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    // The read-backs are the sensor's records: they decode with the defaults of its model.
    m_readBacks->setModel(protocol->model());
    m_ownSettings->setModel(protocol->model());
    m_ownSettings->init();
    m_parameters->setProtocol(protocol);
    const bool etherCat = protocol->model() == SensorTypeInformation::RTV
        || protocol->model() == SensorTypeInformation::RTVQ;
    // The replacement must come before the connections, relays and states below: they use this
    // object's pointer, and resetting it later would delete the machine they are attached to.
    m_areas.reset(etherCat ? new AreasCommandMachine_RTV : new AreasCommandMachine);
    m_areas->setProtocol(protocol);
    m_areas->setAreas(m_areaList);
    // A group or zone whose write ends in failure ends the whole write: the sub-machine's own
    // write tells why (its link found down, its read-back differing), then the sub-machine.
    for (SingleCommandMachine *single :
         { m_parameters->singleCommandMachine(), m_areas->singleCommandMachine() }) {
        connect(single, &SingleCommandMachine::jumpToErrorState, this,
                [this, single] { noteSubMachineEnd(single); });
        connect(single, &SingleCommandMachine::singleCommandCancelled, this,
                [this, single] { noteSubMachineEnd(single); });
    }
    // These note a plain failure. A more exact cause noted earlier from the single command, such
    // as the lost link, stays, because the first cause is kept.
    for (auto failure :
         { &ParametersCommandMachine::failed, &ParametersCommandMachine::jumpToErrorState })
        connect(m_parameters.get(), failure, this, [this] { m_end.note(RunEndCause::Failure); });
    for (auto failure : { &AreasCommandMachine::failed, &AreasCommandMachine::jumpToErrorState })
        connect(m_areas.get(), failure, this, [this] { m_end.note(RunEndCause::Failure); });

    connect(protocol, &SafetyProtocol::flashWriteStarted, this,
            &SensorWriteMachine::flashWriteStarted);
    connect(protocol, &SafetyProtocol::flashWriteEnded, this,
            &SensorWriteMachine::flashWriteFinished);
    // Connected before the states are built, so the slot runs ahead of the transition that listens
    // to the same signal. A parameter run that finished without success can thus turn the machine
    // to discard before it would move on to the areas.
    connect(m_parameters.get(), &QStateMachine::finished, this,
            &SensorWriteMachine::finishParameterWrite);
    connect(m_parameters.get(), &ParametersCommandMachine::parameterCountUpdated, this,
            &SensorWriteMachine::parameterCountUpdated);
    relayAreaSignals();
    buildStates();
}

void SensorWriteMachine::relayAreaSignals()
{
    using A = AreasCommandMachine;
    using W = SensorWriteMachine;
    // The four failure signals can also come from reportPhaseFailure(), which stays silent once
    // the areas machine has reported a failure, so listeners do not get the same failure twice.
    const std::pair<void (A::*)(), void (W::*)()> relays[] = {
        { &A::referenceAreaWriteSucceeded, &W::referenceAreaWriteSucceeded },
        { &A::protectAreaWriteSucceeded, &W::protectAreaWriteSucceeded },
        { &A::warningAreaWriteSucceeded, &W::warningAreaWriteSucceeded },
        { &A::mutingAreaWriteSucceeded, &W::mutingAreaWriteSucceeded },
        { &A::referenceAreaWriteFailed, &W::referenceAreaWriteFailed },
        { &A::protectAreaWriteFailed, &W::protectAreaWriteFailed },
        { &A::warningAreaWriteFailed, &W::warningAreaWriteFailed },
        { &A::mutingAreaWriteFailed, &W::mutingAreaWriteFailed },
    };
    for (const auto &relay : relays)
        connect(m_areas.get(), relay.first, this, relay.second);
    // The areas machine names the kind that failed before it reports the failure.
    connect(m_areas.get(), &A::failed, this, [this] { m_phaseFailureReported = true; });
    const std::pair<void (A::*)(int), void (W::*)(int)> counts[] = {
        { &A::referenceAreaCountUpdated, &W::referenceAreaCountUpdated },
        { &A::protectionAreaCountUpdated, &W::protectionAreaCountUpdated },
        { &A::warningAreaCountUpdated, &W::warningAreaCountUpdated },
        { &A::mutingAreaCountUpdated, &W::mutingAreaCountUpdated },
    };
    for (const auto &relay : counts)
        connect(m_areas.get(), relay.first, this, relay.second);
}

// Both final states are at the top level, so entering either one makes the machine emit
// finished(). Listeners tell them apart by isSucceeded().
void SensorWriteMachine::buildStates()
{
    auto *start = new QState(this);
    auto *parameters = new QState(this);
    auto *areas = new QState(this);
    auto *complete = new QState(this);
    auto *confirm = new QState(this);
    auto *discard = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    setInitialState(start);

    connect(start, &QState::entered, this, &SensorWriteMachine::enterStartState);
    connect(parameters, &QState::entered, this, &SensorWriteMachine::enterParametersWrite);
    connect(areas, &QState::entered, this, &SensorWriteMachine::enterAreasWrite);
    connect(complete, &QState::entered, this, &SensorWriteMachine::completeWriteProcess);
    connect(confirm, &QState::entered, this, &SensorWriteMachine::confirmWriteProcess);
    connect(discard, &QState::entered, this, &SensorWriteMachine::discardWriteProcess);
    connect(end, &QState::entered, this, &SensorWriteMachine::enterEndState);
    connect(error, &QState::entered, this, &SensorWriteMachine::enterErrorState);

    SafetyProtocol *protocol = m_protocol.data();
    ParametersCommandMachine *parametersMachine = m_parameters.get();
    AreasCommandMachine *areasMachine = m_areas.get();
    start->addTransition(protocol, &SafetyProtocol::flashWriteStarted, parameters);
    // A refused zone goes straight to error without a discard, since no flash write has been
    // requested yet.
    start->addTransition(this, &SensorWriteMachine::zonesRefused, error);
    parameters->addTransition(parametersMachine, &QStateMachine::finished, areas);
    parameters->addTransition(parametersMachine, &ParametersCommandMachine::cancelled, discard);
    parameters->addTransition(parametersMachine, &ParametersCommandMachine::failed, discard);
    parameters->addTransition(parametersMachine, &ParametersCommandMachine::jumpToErrorState,
                              discard);
    areas->addTransition(areasMachine, &QStateMachine::finished, complete);
    areas->addTransition(areasMachine, &AreasCommandMachine::machineCancelled, discard);
    areas->addTransition(areasMachine, &AreasCommandMachine::failed, discard);
    areas->addTransition(areasMachine, &AreasCommandMachine::jumpToErrorState, discard);
    // The same signal serves twice: the answer to complete leads to confirm, and the answer to
    // confirm leads to the end. The success state is therefore reached only after two answers.
    complete->addTransition(protocol, &SafetyProtocol::flashWriteEnded, confirm);
    confirm->addTransition(protocol, &SafetyProtocol::flashWriteEnded, end);
    discard->addTransition(protocol, &SafetyProtocol::flashWriteEnded, error);
    const auto linkLost = [](RunEndCause::Cause cause) { return cause == RunEndCause::LinkLost; };
    const auto otherEnd = [](RunEndCause::Cause cause) { return cause != RunEndCause::LinkLost; };
    for (QState *state : { start, parameters, areas, complete, confirm, discard }) {
        // From discard the target is the error state, as discard cannot lead to itself. A cancel
        // during the areas goes to discard; a second cancel while the discard waits for its answer
        // ends the run in error at once.
        QAbstractState *target = state == discard ? static_cast<QAbstractState *>(error) : discard;
        state->addTransition(this, &SensorWriteMachine::errorStateCleared, target);
        state->addTransition(this, &SensorWriteMachine::jumpToErrorState, target);
        new RunEndTransition(protocol, &m_end, state, target, otherEnd);
        // A link that is down takes no discard either: the sensor drops an unfinished flash
        // write by itself.
        new RunEndTransition(protocol, &m_end, state, error, linkLost);
    }
}

// Discard only halts the sub-machines, as the run still waits for its flash-end answer; the two
// final states also stop them, so they can be run again for the next write.
void SensorWriteMachine::haltSubMachines(bool stopThem)
{
    for (CommandStateMachine *machine : { static_cast<CommandStateMachine *>(m_parameters.get()),
                                          static_cast<CommandStateMachine *>(m_areas.get()) }) {
        if (stopThem)
            machine->haltAndStop();
        else
            machine->halt();
    }
}

bool SensorWriteMachine::isLinkLost() const
{
    // A protocol without a connection object does not count as lost, so its discard is still
    // requested.
    return m_protocol && m_protocol->connection() && !m_protocol->isLinkUp();
}

void SensorWriteMachine::noteSubMachineEnd(const SingleCommandMachine *single)
{
    const RunEndCause::Cause cause = single->endCause();
    // A sub-machine that ended without a cause of its own counts as a failure here, so the write
    // does not look like one that was merely cancelled.
    m_end.note(cause == RunEndCause::None ? RunEndCause::Failure : cause);
}

void SensorWriteMachine::enterStartState()
{
    // Cleared on each start, so one machine can run several writes. With the phase back at
    // FlashStart, an end before the parameters is reported as flashWriteStartFailed, a refused
    // zone included.
    m_succeeded = false;
    m_phaseFailureReported = false;
    m_phase = FlashStart;
    m_end.begin();
    // A zone no request can number fails the write before anything is sent, so the sensor
    // keeps what it holds.
    const QString zone = m_areas->unaddressableZone();
    if (!zone.isEmpty()) {
        m_protocol->reportError(QStringLiteral("Write error:"),
                                QStringLiteral("%1 cannot be written to this sensor: it has more "
                                               "zones of this kind than the sensor can number.")
                                    .arg(zone));
        m_end.note(RunEndCause::Failure);
        emit zonesRefused();
        return;
    }
    m_protocol->startFlashWrite();
}

void SensorWriteMachine::enterParametersWrite()
{
    m_phase = Parameters;
    // A sub-machine still busy from before cannot take this run, so the write ends as a failure
    // instead of waiting for a finish that belongs to other work.
    if (m_parameters->isRunning()) {
        m_end.note(RunEndCause::Failure);
        emit jumpToErrorState();
        return;
    }
    m_parameters->setSensorSettings(m_settings);
    // Must precede run(), or the first replies would be decoded into the protocol's own settings.
    divertReadBacks();
    m_parameters->run();
}

void SensorWriteMachine::divertReadBacks()
{
    // A second call while diverted would save the read-back container as the protocol's settings,
    // and the real ones could no longer be put back.
    if (m_diverted || !m_protocol)
        return;
    m_protocolSettings = m_protocol->sensorSettings();
    m_readBacks->init();
    m_protocol->setSensorSettings(m_readBacks.get());
    m_diverted = true;
    // Zone read-backs would be decoded into the area table, whose areas may be the very ones
    // being written (and a muting zone would put its area back to full resolution): the
    // protocol has no table until the write ends.
    if (!m_areasDiverted) {
        // The table has a flag of its own because it stays away longer: the settings return when
        // the parameter phase finishes, the table only when the whole write ends.
        m_protocolAreas = m_protocol->areaModel();
        m_protocol->setAreaModel(nullptr);
        m_areasDiverted = true;
    }
}

void SensorWriteMachine::restoreAreaModel()
{
    if (!m_areasDiverted)
        return;
    m_areasDiverted = false;
    // A table given to the protocol during the write is kept; the saved one goes back only where
    // there is still none.
    if (m_protocol && !m_protocol->areaModel())
        m_protocol->setAreaModel(m_protocolAreas);
}

void SensorWriteMachine::restoreReadBacks()
{
    if (!m_diverted)
        return;
    m_diverted = false;
    // Settings someone else gave the protocol meanwhile are left alone; only the machine's own
    // container is replaced.
    if (m_protocol && m_protocol->sensorSettings() == m_readBacks.get())
        m_protocol->setSensorSettings(m_protocolSettings);
}

void SensorWriteMachine::enterAreasWrite()
{
    m_phase = Areas;
    if (m_areas->isRunning()) {
        m_end.note(RunEndCause::Failure);
        emit jumpToErrorState();
        return;
    }
    m_areas->run();
}

void SensorWriteMachine::completeWriteProcess()
{
    // From here on the discard state sends no discard code, because a flash-end request has
    // already gone out.
    m_phase = FlashEnd;
    m_protocol->endFlashWrite(SafetyProtocolCommand::Complete);
}

void SensorWriteMachine::confirmWriteProcess()
{
    m_phase = FlashEnd;
    m_protocol->endFlashWrite(SafetyProtocolCommand::Confirm);
}

void SensorWriteMachine::discardWriteProcess()
{
    // A sub-machine still running would go on writing behind the discard request.
    haltSubMachines(false);
    // The link found down when the discard is due (a cancel after it went down without a
    // word): the loss ends the write, unless something ended it before.
    if (isLinkLost()) {
        m_end.note(RunEndCause::LinkLost);
        emit jumpToErrorState();
        return;
    }
    // In the earlier phases the discard is requested and its flashWriteEnded leads to error. For
    // example, a zone refused in phase Areas (2) sends Discard, while a failure in FlashEnd (3)
    // sends nothing more.
    if (m_phase != FlashEnd) {
        m_protocol->endFlashWrite(SafetyProtocolCommand::Discard);
        return;
    }
    // A flash-end request went out. Its acknowledgement may still come; with nothing left
    // outstanding none will.
    if (m_protocol->isIdle())
        emit jumpToErrorState();
}

void SensorWriteMachine::enterEndState()
{
    restoreReadBacks();
    restoreAreaModel();
    m_end.end();
    m_succeeded = true;
    haltSubMachines(true);
}

void SensorWriteMachine::enterErrorState()
{
    restoreReadBacks();
    restoreAreaModel();
    m_succeeded = false;
    haltSubMachines(true);
    m_end.end();
    // By what ended the write, not by the link's state now: a refused group stays a refusal
    // when the link was closed on it meanwhile.
    const bool linkLost = m_end.isLinkLost();
    if (linkLost)
        m_protocol->reportConnectionLost();
    // In the parameter and area phases only a lost link needs a signal from here; other failures
    // there were reported where they arose, and a cancel on a live link gives none. For example, a
    // link lost while warning zones are written reports the lost connection and then
    // warningAreaWriteFailed.
    if (m_phase == FlashStart)
        emit flashWriteStartFailed();
    else if (m_phase == FlashEnd)
        emit flashWriteEndFailed();
    else if (linkLost)
        reportPhaseFailure();
}

void SensorWriteMachine::reportPhaseFailure()
{
    // The sub-machine was stopped before it could report its own failure.
    if (m_phaseFailureReported)
        return;
    m_phaseFailureReported = true;
    if (m_phase == Parameters) {
        emit parameterWriteFailed();
        return;
    }
    // Read after the areas machine was halted and stopped, so that machine has to keep its current
    // kind past a stop. A kind outside these four gives no signal.
    switch (m_areas->currentRegionType()) {
    case RegionType::ReferenceRegionType:
        emit referenceAreaWriteFailed();
        break;
    case RegionType::ProtectionRegionType:
        emit protectAreaWriteFailed();
        break;
    case RegionType::WarningRegionType:
        emit warningAreaWriteFailed();
        break;
    case RegionType::MutingRegionType:
        emit mutingAreaWriteFailed();
        break;
    default:
        break;
    }
}

void SensorWriteMachine::finishParameterWrite()
{
    restoreReadBacks();
    if (m_parameters->isSucceeded()) {
        emit parameterWriteSucceeded();
        return;
    }
    // The flag and the cause are set before the jump is emitted, because Qt may run the discard
    // and even the error state inside that emit, and both rely on them.
    m_phaseFailureReported = true;
    m_end.note(RunEndCause::Failure);
    emit jumpToErrorState();
    emit parameterWriteFailed();
}

void SensorWriteMachine::stopStateMachine()
{
    // Sends nothing to the sensor; a caller who wants the flash write discarded emits
    // errorStateCleared instead of stopping the machine. The restore calls do nothing when their
    // part was already put back.
    m_end.end();
    restoreReadBacks();
    restoreAreaModel();
    if (m_parameters->isRunning())
        m_parameters->stop();
    if (m_areas->isRunning())
        m_areas->stop();
}
