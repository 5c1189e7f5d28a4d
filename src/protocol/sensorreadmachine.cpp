/*
 * Reads a sensor's configuration with a state machine that goes from start through settings and
 * areas to a finished or failed end. setProtocol has to come before the machine is started,
 * because it creates the settings container and the states. During a read, the protocol's signals
 * bring decoded parts to the setters, which store them in m_settings and, for many parts, copy the
 * read corrections of the matching command group. Finishing, failing and stopping all lead to
 * releaseProtocol, which cuts those links and resets the protocol.
 */
#include "sensorreadmachine.h"

#include "protocol/commands/safetycommandgenerator.h"

#include "safetyprotocol.h"

#include "areas/areatablemodel.h"
#include "link/kconnection.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <QFinalState>
#include <QState>

namespace {
// Part numbers at which a setting that comes in several parts is stored; other parts are passed
// over.
constexpr int LastAreaSequencePart = 96;
constexpr int LastExtendedEncoderPart = 33;
} // namespace

SensorReadMachine::SensorReadMachine(QObject *parent) : QStateMachine(parent)
{ }

SensorReadMachine::~SensorReadMachine() = default;

void SensorReadMachine::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    // Changes the pair that profile() and setAreaSequence go by, but not m_settings, which keeps
    // the model it was created with. A setProtocol call that binds overwrites both values.
    m_versionType = versionType;
    m_model = model;
}

int SensorReadMachine::readIntervalWaitTime() const
{
    return m_readInterval ? *m_readInterval : profile().etherConnectedReadIntervalWaitTime();
}

bool SensorReadMachine::isReCalculationConfigurationId() const
{
    // The override is tested for presence, not for its value: one set to false turns recalculation
    // off even where the profile asks for it. The read interval follows the same rule, so an
    // override of 0 counts.
    return m_recalculate ? *m_recalculate : profile().isReCalculationConfigurationId();
}

// A negative model means that no pair is known yet and gives a default profile.
FirmwareProfile SensorReadMachine::profile() const
{
    // The pair of the bound protocol, whatever pair the catalogue holds as current.
    return m_model < 0 ? FirmwareProfile() : FirmwareProfile::of(m_versionType, m_model);
}

void SensorReadMachine::setProtocol(SafetyProtocol *protocol)
{
    // The first protocol stays bound. Binding again would build a second set of states in the same
    // machine.
    if (m_protocol || !protocol)
        return;
    m_protocol = protocol;
    m_versionType = protocol->versionType();
    m_model = protocol->model();
    // Every read starts from the defaults of the bound protocol's model, not of the pair the
    // catalogue holds.
    m_settings = new SafetyData::SafetySensorSettings(this, m_model);
    // Comes last because the transitions name m_protocol as their sender.
    buildStates();
}

void SensorReadMachine::buildStates()
{
    auto *start = new QState(this);
    auto *readingSettings = new QState(this);
    auto *readingAreas = new QState(this);
    auto *finished = new QFinalState(this);
    auto *failed = new QFinalState(this);
    setInitialState(start);

    connect(start, &QState::entered, this, &SensorReadMachine::parameterInitialized);
    connect(readingSettings, &QState::entered, this, &SensorReadMachine::settingReadEntered);
    connect(readingAreas, &QState::entered, this, &SensorReadMachine::allAreasReadEntered);
    connect(finished, &QState::entered, this, &SensorReadMachine::sensorReadFinished);
    connect(failed, &QState::entered, this, &SensorReadMachine::sensorReadError);

    // The machine emits started after entering its initial state, so parameterInitialized has
    // already run and the links exist before any read command is built.
    start->addTransition(this, &QStateMachine::started, readingSettings);
    // The same signal drives both steps: its first arrival ends the settings, the next one ends
    // the areas.
    readingSettings->addTransition(m_protocol, &AbstractProtocol::allCommandsReceived,
                                   readingAreas);
    readingAreas->addTransition(m_protocol, &AbstractProtocol::allCommandsReceived, finished);
    // The start state is included, so a connection lost before the first command also ends in
    // failed.
    for (QState *working : { start, readingSettings, readingAreas }) {
        working->addTransition(m_protocol, &AbstractProtocol::retryCountError, failed);
        working->addTransition(m_protocol, &AbstractProtocol::behavingStrangeError, failed);
        working->addTransition(m_protocol, &AbstractProtocol::connectionLost, failed);
    }
    // A stop runs no entry action: the protocol is let go here.
    connect(this, &QStateMachine::stopped, this, &SensorReadMachine::releaseProtocol);
}

// Runs at the start of each read; dropping the old links first keeps a repeated read from
// delivering every part twice.
void SensorReadMachine::connectProtocol()
{
    using P = SafetyProtocol;
    using M = SensorReadMachine;
    SafetyProtocol *p = m_protocol;
    // Only while reading: a verified write decodes its read-backs through the same protocol,
    // and this machine's container may be the very configuration being written.
    disconnectProtocol();
    // This local name hides QObject::connect, so each link below is also recorded in
    // m_protocolLinks. A link made any other way would survive disconnectProtocol.
    const auto connect = [this](auto &&...args) {
        m_protocolLinks.append(QObject::connect(std::forward<decltype(args)>(args)...));
    };
    connect(p, &P::generalSettingReady, this, &M::setGeneral);
    connect(p, &P::sensingSettingReady, this, &M::setSensing);
    connect(p, &P::auxiliarySettingReady, this, &M::setAuxiliarySettings);
    connect(p, qOverload<AreaSequenceSetting *, FromAreaType>(&P::areaSequenceReady), this,
            qOverload<AreaSequenceSetting *, FromAreaType>(&M::setAreaSequence));
    connect(p, &P::edmReady, this, &M::setEdm);
    connect(p, &P::interlockReady, this, &M::setInterlock);
    connect(p, &P::UdpCommunicationReady, this, &M::setUdpComm);
    connect(p, &P::referenceMonitorReady, this, &M::setReferenceMonitor);
    connect(p, &P::mutingReady, this, &M::setMuting);
    connect(p, &P::masterSlaveReady, this, &M::setMasterSlave);
    connect(p, &P::encoderInputReady, this, &M::setEncoderInput);
    connect(p, &P::extendedEncoderInputReady, this, &M::setExtendedEncoderInput);
    connect(p, &P::configurationIdReady, this, &M::setConfigrationId);
    connect(p, &P::addressReady, this, &M::setAddress);
    connect(p, &P::nanoSegDisplayReady, this, &M::set7SegDisplay);
    connect(p, &P::laserOffModeReady, this, &M::setLaserOffMode);
    connect(p, &P::auxiliaryOutputReady, this, &M::setAuxiliaryOutput);
    connect(p, &P::referenceResponseTimeReady, this, &M::setReferenceResponseTime);
    connect(p, &P::zoneReadReady, this, &M::zoneReadUpdate);
    connect(p, &P::zoneReadsQueued, this, &M::zoneReadsQueued);
}

// Goes by the recorded handles, so connections made elsewhere between the two objects stay. With
// the list emptied, a repeated call does nothing.
void SensorReadMachine::disconnectProtocol()
{
    for (const QMetaObject::Connection &link : qAsConst(m_protocolLinks))
        QObject::disconnect(link);
    m_protocolLinks.clear();
}

// Resets the container and the success flag before the links are made, so no part of the new read
// can be overwritten by the reset.
void SensorReadMachine::parameterInitialized()
{
    if (AreaTableModel *model = m_protocol->areaModel())
        model->updateRegionFactory();
    const KConnection *link = m_protocol->connection();
    const bool tcp = link && link->connectionType() == KEthernetConnectionType;
    // Only an Ethernet link gets a pause between commands; with another link type, or none, the
    // interval is 0.
    m_protocol->setCommandInterval(tcp ? readIntervalWaitTime() : 0);
    m_settings->init();
    m_succeeded = false;
    connectProtocol();
}

void SensorReadMachine::settingReadEntered()
{
    // Storing is switched on before the commands are built, so that the first reply is kept as
    // well.
    m_protocol->startStoringReplies();
    m_protocol->buildReadCommands();
}

void SensorReadMachine::allAreasReadEntered()
{
    // The clearing comes first; done after applyLaserOffMode, it would also drop anything that
    // call had queued.
    m_protocol->clearBuffer();
    m_protocol->clearQueue();
    m_protocol->applyLaserOffMode();
}

void SensorReadMachine::sensorReadFinished()
{
    // The zone headers' totals, named as the zone replies came.
    takeReadCorrections(SafetyCommandGenerator::AreaCount);
    // The bound is inclusive: row 0 and row MostZoneCorrectionRows are both taken, one group more
    // than the constant says.
    for (int row = 0; row <= SafetyData::SafetySensorSettings::MostZoneCorrectionRows; ++row)
        takeReadCorrections(SafetyData::SafetySensorSettings::zoneCorrectionGroup(row));
    // Replaces the IDs stored by setConfigrationId with the protocol's own checksums. This has to
    // happen before releaseProtocol, which clears the received data.
    if (isReCalculationConfigurationId()) {
        if (GeneralSetting *general = m_settings->generalSetting()) {
            general->setConfigurationID(m_protocol->configurationCrc());
            general->setConfigurationIDNotFull(m_protocol->configurationCrcWithoutInfo());
        }
    }
    releaseProtocol();
    // Set while the final state is being entered, so a handler of the machine's finished signal
    // already sees it.
    m_succeeded = true;
}

void SensorReadMachine::sensorReadError()
{
    // Reports a lost connection only when a connection object exists and its link is down; running
    // out of retries on a live link ends the read without that report.
    if (m_protocol && m_protocol->connection() && !m_protocol->isLinkUp())
        m_protocol->reportConnectionLost();
    releaseProtocol();
    m_succeeded = false;
}

// Undoes what the start and settings states set on the protocol. The links are dropped before the
// null check, so the list is emptied even without a protocol. The protocol stays bound, and the
// machine can be started again.
void SensorReadMachine::releaseProtocol()
{
    disconnectProtocol();
    if (!m_protocol)
        return;
    m_protocol->setCommandInterval(0);
    m_protocol->stopStoringReplies();
    m_protocol->clearReceivedData();
}

void SensorReadMachine::setGeneral(GeneralSetting *data)
{
    m_settings->setGeneralSetting(data);
}

// What the protocol's decode of a reply found that the configuration cannot hold goes with
// the parts it decoded.
void SensorReadMachine::takeReadCorrections(int group)
{
    const SafetyData::SafetySensorSettings *decoded
        = m_protocol ? m_protocol->sensorSettings() : nullptr;
    // When the protocol decodes straight into this container, the corrections are already in place
    // and there is nothing to copy.
    if (decoded && decoded != m_settings)
        m_settings->setReadCorrections(group, decoded->readCorrections(group));
}

void SensorReadMachine::setSensing(SensingSetting *data)
{
    m_settings->setSensingSetting(data);
    takeReadCorrections(SafetyCommandGenerator::Sensing);
}

void SensorReadMachine::setAuxiliarySettings(AuxiliarySetting *data)
{
    m_settings->setAuxiliarySetting(data);
}

void SensorReadMachine::setAreaSequence(AreaSequenceSetting *data, FromAreaType type)
{
    // The 2.4.x low-cost line reads only the part from 0: for it that part is the whole.
    const bool whole = m_model == SensorTypeInformation::RTV
        || m_model == SensorTypeInformation::RTVQ
        || (m_model == SensorTypeInformation::VN && (m_versionType < 7 || m_versionType == 8));
    // Where one part is the whole, it is stored whatever its number; otherwise only the setting
    // that comes with part 96 is kept. For VN, version type 6 stores part 0 at once, while type 7
    // passes it over and waits for 96.
    if (whole || type == LastAreaSequencePart) {
        m_settings->setAreaSequenceSetting(data);
        takeReadCorrections(SafetyCommandGenerator::AreaSequence);
    }
}

void SensorReadMachine::setEdm(const QList<EDMSetting *> &data)
{
    // The position in the list is the setting's index; an empty list leaves the stored settings
    // alone, but the corrections are still copied.
    for (int i = 0; i < data.size(); ++i)
        m_settings->setEdmSetting(i, data.at(i));
    takeReadCorrections(SafetyCommandGenerator::EDM);
}

void SensorReadMachine::setInterlock(const QList<InterlockSetting *> &data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setInterlockSetting(i, data.at(i));
    takeReadCorrections(SafetyCommandGenerator::Interlock);
}

void SensorReadMachine::setUdpComm(UdpCommunicationSetting *data)
{
    m_settings->setUdpCommunicationSetting(data);
    takeReadCorrections(SafetyCommandGenerator::Udp);
}

void SensorReadMachine::setReferenceMonitor(ReferenceMonitorSetting *data)
{
    m_settings->setReferenceMonitorSetting(data);
    takeReadCorrections(SafetyCommandGenerator::ReferenceMonitor);
}

void SensorReadMachine::setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    // The response time comes apart from the rest of the reference monitor setting, so it is
    // written into the stored one. Without a stored setting the value is dropped.
    if (ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting())
        reference->setResponseTime(type);
    takeReadCorrections(SafetyCommandGenerator::ExtendedFunctions2);
}

void SensorReadMachine::setMuting(const QList<MutingSetting *> &data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setMutingSetting(i, data.at(i));
    takeReadCorrections(SafetyCommandGenerator::Muting);
}

void SensorReadMachine::setMasterSlave(MasterSlaveSetting *data)
{
    m_settings->setMasterSlaveSetting(data);
    takeReadCorrections(SafetyCommandGenerator::MasterSlave);
}

void SensorReadMachine::setEncoderInput(EncoderInputSetting *data)
{
    m_settings->setEncoderInputSetting(data);
    // The signal does not say which encoder command was answered, so the corrections of all three
    // groups are copied.
    takeReadCorrections(SafetyCommandGenerator::EncoderBasic);
    takeReadCorrections(SafetyCommandGenerator::EncoderInput);
    takeReadCorrections(SafetyCommandGenerator::GeneralVexEncoderInput);
}

void SensorReadMachine::setExtendedEncoderInput(EncoderInputSetting *data,
                                                EncoderParameterType type)
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    // Parts other than 33 are ignored, and so is part 33 when there is no data or no stored
    // encoder setting to write into.
    if (type != LastExtendedEncoderPart || !data || !encoder)
        return;
    // Copies value by value instead of replacing the setting, so whatever is not listed here keeps
    // what setEncoderInput stored.
    encoder->setEnabled(data->enabled());
    encoder->setInputEEnabled(data->inputEEnabled());
    encoder->setInputPattern(data->patternCount());
    encoder->setEncoderPulse(data->encoderPulse());
    encoder->setErrorTolerance(data->errorTolerance());
    encoder->setPatterns(data->patterns());
    encoder->setHeldRecords(data->heldRecords());
    m_settings->setEncoderInputSetting(encoder);
    takeReadCorrections(SafetyCommandGenerator::ExtendedEncoderInput1);
}

void SensorReadMachine::setConfigrationId(GeneralSetting *data)
{
    GeneralSetting *general = m_settings->generalSetting();
    // The IDs are written into the stored general setting; if there is none yet, they are dropped.
    if (!data || !general)
        return;
    general->setConfigurationID(withHexPrefix(data->configurationID()));
    general->setConfigurationIDNotFull(withHexPrefix(data->configurationIDNotFull()));
    m_settings->setGeneralSetting(general);
}

void SensorReadMachine::setAddress(IPAddressSetting *data)
{
    m_settings->setIpAddressSetting(data);
}

void SensorReadMachine::set7SegDisplay(NanoSegDisplaySetting *data)
{
    m_settings->setNanoSegDisplaySetting(data);
}

void SensorReadMachine::setLaserOffMode(LaserOffModeSetting *data)
{
    m_settings->setLaserOffModeSetting(data);
    // Uses the same correction group as setReferenceResponseTime, so either signal brings it over.
    takeReadCorrections(SafetyCommandGenerator::ExtendedFunctions2);
}

void SensorReadMachine::setAuxiliaryOutput(SensingSetting *data)
{
    SensingSetting *sensing = m_settings->sensingSetting();
    if (!data || !sensing)
        return;
    // The data comes as a whole SensingSetting, but only its two auxiliary outputs are taken;
    // storing all of it would overwrite the values from setSensing.
    sensing->setAuxOutput1(data->auxOutput1());
    sensing->setAuxOutput2(data->auxOutput2());
    m_settings->setSensingSetting(sensing);
}
