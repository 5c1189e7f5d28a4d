/*
 * Runs a configuration write as a chain of states, one per parameter group. Entering a state hands
 * its group to the single command machine, and that machine's signals choose the next state: the
 * following group, the end, cancel or error. Settings and areas must be in place before the start,
 * because each group's command is generated only when its state is entered. setProtocol() comes
 * first of all, since it creates both the single command machine and the states.
 */
#include "parameterscommandmachine.h"
#include "protocol/commands/generatorshortname.h"

#include "protocolgeneration.h"
#include "singlecommandmachine.h"

#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QFinalState>
#include <QMetaEnum>

namespace {

bool inRange(G::SensorParamType group, G::SensorParamType first, G::SensorParamType last)
{
    // Both ends are included. The test compares enum values, so it depends on the order in which
    // the groups are declared.
    return group >= first && group <= last;
}
} // namespace

ParametersCommandMachine::ParametersCommandMachine(QObject *parent)
    : CommandStateMachine(parent),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings.get())
{
    // Stopping this machine from outside does not by itself end the nested one, which would
    // otherwise go on with its current group.
    connect(this, &QStateMachine::stopped, this, [this] {
        if (m_single)
            m_single->stop();
    });
}

ParametersCommandMachine::~ParametersCommandMachine() = default;

void ParametersCommandMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Null goes back to the machine's own object, so a write after clearing the settings does not
    // use the previous caller's.
    m_settings = settings ? settings : m_ownSettings.get();
}

void ParametersCommandMachine::setProtocol(SafetyProtocol *protocol)
{
    if (!protocol)
        return;
    m_protocol = protocol;
    m_versionType = protocol->versionType();
    m_model = protocol->model();
    m_ownSettings->setModel(m_model);
    m_ownSettings->init();
    // The new machine must exist before buildStates(), which binds the transitions to this very
    // object. A second setProtocol() replaces it, and the states are then rebuilt to listen to the
    // new one.
    m_single.reset(new SingleCommandMachine);
    m_single->setProtocol(protocol);
    m_groups = protocol->parameterGroups();
    m_max = m_groups.size();
    m_count = 0;
    buildStates(m_groups);
}

void ParametersCommandMachine::buildStates(const QList<ParamType> &groups)
{
    removeStates();
    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);
    connect(end, &QState::entered, this, &ParametersCommandMachine::enterEndState);
    connect(cancel, &QState::entered, this, &ParametersCommandMachine::enterCancelState);
    connect(error, &QState::entered, this, &ParametersCommandMachine::enterErrorState);

    // A list without groups still has its first state, which then fails.
    QList<QState *> states;
    for (int i = 0; i < qMax(1, groups.size()); ++i)
        states.append(new QState(this));
    setInitialState(states.first());
    connect(states.first(), &QState::entered, this, &ParametersCommandMachine::enterSensingState);
    for (int i = 0; i < states.size(); ++i) {
        QState *state = states.at(i);
        // The first state is left out because enterSensingState() serves it: there is no earlier
        // group to check, and the result and the count have to be reset.
        if (i > 0) {
            const ParamType group = groups.at(i);
            connect(state, &QState::entered, this, [this, group] {
                if (isHalted())
                    return;
                // The finished signal tells only that the previous group's run ended, so its
                // result is looked at before the next group goes out.
                if (!m_single->isSucceeded())
                    emit jumpToErrorState();
                else
                    writeParameter(group);
            });
        }
        QAbstractState *next = end;
        if (i + 1 < states.size())
            next = states.at(i + 1);
        state->addTransition(m_single.get(), &QStateMachine::finished, next);
        state->addTransition(m_single.get(), &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(m_single.get(), &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(this, &ParametersCommandMachine::jumpToErrorState, error);
        // Whatever the engine gives up ends the run; the write machine above tells why.
        state->addTransition(m_protocol.data(), &AbstractProtocol::exchangeEnded, error);
    }
}

void ParametersCommandMachine::halt()
{
    CommandStateMachine::halt();
    // The exchange in progress belongs to the nested machine, so it has to be halted as well.
    if (m_single)
        m_single->halt();
}

bool ParametersCommandMachine::isSkipped(SafetyProtocol::SensorModel model, ParamType group,
                                         SafetyData::SafetySensorSettings *settings)
{
    // Without settings or an encoder object both flags are false: a VNQ then leaves out its four
    // Vex4 tables, and an RTVQ the whole encoder range.
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    const bool enabled = encoder && encoder->enabled();
    const bool encoders34 = encoder && encoder->encoder34Use();
    switch (model) {
    case SensorTypeInformation::VNQ:
        return encoders34
            ? inRange(group, G::Vex2EncoderInputSetting1, G::Vex2EncoderInputSetting4)
            : inRange(group, G::Vex4EncoderInputSetting1, G::Vex4EncoderInputSetting4);
    case SensorTypeInformation::RTVQ:
        if (!enabled)
            return inRange(group, G::RTVQ_Encoder1234MinVelocity1, G::RTVQ_4EncoderDynamicArea32);
        return encoders34
            ? inRange(group, G::RTVQ_2EncoderDynamicArea1, G::RTVQ_2EncoderDynamicArea2)
            : inRange(group, G::RTVQ_4EncoderDynamicArea1, G::RTVQ_4EncoderDynamicArea32);
    default:
        return false;
    }
}

bool ParametersCommandMachine::isNotExchanged(ParamType group) const
{
    const ProtocolGeneration *row = ProtocolGeneration::find(m_versionType, m_model);
    // For VN version 6 the IP address is in the parameter list but in neither the read nor the
    // write list, so the answer is true. A pair without a row gives false, and its groups are
    // written.
    return row && row->parameterGroups.contains(group) && !row->readList.contains(group)
        && !row->writeList.contains(group);
}

void ParametersCommandMachine::writeParameter(ParamType group)
{
    if (isHalted())
        return;
    SafetyCommandGenerator *generator = m_protocol ? m_protocol->commandGenerator() : nullptr;
    // A nested machine that is still running is an error here, since starting another command
    // would disturb the exchange under way.
    if (!generator || !m_single || m_single->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    if (isSkipped(m_model, group, m_settings) || isNotExchanged(group)) {
        // Nothing goes out: the run ends in success at once, the count moves on and the sensor
        // keeps its record as it holds it.
        m_single->setVerifyEnabled(false);
        // The finished signal of this empty run moves the chain on, so a group passed over takes
        // the same transition as a written one.
        m_single->run();
    } else {
        const char *name
            = QMetaEnum::fromType<SafetyCommandGenerator::SensorParamType>().valueToKey(group);
        m_single->runVerified(generator->writeCommand(group, m_settings, m_areas, false),
                              generator->readCommand(group),
                              QStringLiteral("The group %1").arg(QString::fromLatin1(name)));
    }
    // Counts groups begun, not groups confirmed: with 22 groups the first report is 1 of 22, sent
    // right after the first command is handed over.
    ++m_count;
    emit parameterCountUpdated(m_max, m_count);
}

void ParametersCommandMachine::enterSensingState()
{
    m_succeeded = false;
    m_count = 0;
    if (m_groups.isEmpty())
        emit jumpToErrorState();
    else
        writeParameter(m_groups.first());
}

void ParametersCommandMachine::enterEndState()
{
    // Set before the signal, so that a directly connected slot already finds the final result.
    m_succeeded = true;
    emit succeeded();
}

void ParametersCommandMachine::enterCancelState()
{
    m_succeeded = false;
    emit cancelled();
}

void ParametersCommandMachine::enterErrorState()
{
    m_succeeded = false;
    emit failed();
}
