/*
 * Builds the sensor object, wires it to the protocols and machines it drives, and keeps them in
 * step with the link. The constructor makes the protocols from the table, gives each one its
 * commands, the shared area table and a read and a write machine, and relays their signals.
 * setVersionType chooses the pair that the current lookups match. setConnection hands one link to
 * every protocol, and unsetUnsupportConnection later takes it from those of other pairs. The
 * machines share m_startPending: startMachine adds to it, their started signals remove from it and
 * isBusy reads it.
 */
#include "safetysensor.h"

#include "safetyprotocol_t05.h"
#include "sensorreadmachine.h"
#include "sensorwritemachine.h"
#include "singlecommandmachine.h"

#include "areas/areatablemodel.h"
#include "catalogue/abstracterrordetail.h"
#include "catalogue/errordetailfactory.h"
#include "link/kconnection.h"
#include "link/kserialconnection.h"
#include "link/sharpprotocol.h"
#include "link/sharpprotocolcommand.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "settings/safetysensorsettings.h"

namespace {
// Only a size to reserve for the machine lists; the number of protocols comes from the table.
constexpr int ProtocolCount = 16;

// Qt can deliver these types through a queued connection only once they are registered, so the
// constructor does this before it makes any connection.
void registerMetaTypes()
{
    qRegisterMetaType<SafetyLogData>("SafetyLogData");
    qRegisterMetaType<SensorInformationData>("SensorInformationData");
    qRegisterMetaType<SharpGeneralData>("SharpGeneralData");
    qRegisterMetaType<QVector<SharpGeneralData>>("QVector<SharpGeneralData>");
    qRegisterMetaType<SharpGTData>("SharpGTData");
    qRegisterMetaType<ErrorLogData>("ErrorLogData");
    qRegisterMetaType<QVector<DetectionLogData>>("QVector<DetectionLogData>");
    qRegisterMetaType<SafetyProtocolCommand::ConfirmStatus>("SafetyProtocolCommand::ConfirmStatus");
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetyData::SafetySensorSettings*");
    qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>("QVector<QSharedPointer<AreaObject> >");
}
} // namespace

SafetySensor::SafetySensor(KConnection *connection, QObject *parent,
                           const SensorProtocolTable &table)
    : KSensor(parent),
      m_areaModel(new AreaTableModel(this)),
      m_connection(connection),
      m_errorDetail(ErrorDetailFactory::create(SensorTypeInformation::VN, this))
{
    registerMetaTypes();
    // The table is laid out for the initial pair; setVersionType follows the sensor.
    m_areaModel->setVersionType(m_versionType, m_model);
    m_protocols.reserve(table.rows().size());
    for (const SensorProtocolTable::Row &row : table.rows()) {
        // A row without a maker, or whose maker returns null, is skipped. The list therefore holds
        // no null pointer, and the loops over it call the protocols without a test.
        if (SafetyProtocol *protocol = row.make ? row.make(this) : nullptr)
            m_protocols.append(protocol);
    }

    m_sharpProtocol = new SharpProtocol(this);
    m_sharpProtocol->setProtocolCommand(new SharpProtocolCommand(this));

    m_readMachines.reserve(ProtocolCount);
    m_writeMachines.reserve(ProtocolCount);
    // The protocols are complete in the list before any is wired, and each pass adds one read and
    // one write machine.
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        addProtocol(protocol);

    connectSharpProtocol();
    m_singleCommandMachine = new SingleCommandMachine(this);
    m_singleCommandMachine->setProtocol(m_sharpProtocol);
    connect(m_singleCommandMachine, &QStateMachine::started, this,
            [this] { m_startPending.remove(m_singleCommandMachine); });
    connect(m_singleCommandMachine, &SingleCommandMachine::jumpToErrorState, this,
            &SafetySensor::configurationWriteError);
    connect(m_singleCommandMachine, &QStateMachine::finished, this,
            &SafetySensor::configurationWriteSucceeded);
}

SafetySensor::~SafetySensor()
{
    // The link outlives the sensor in the application: it must not call into a dying one.
    // The protocols let go of it, and the sensor stops listening to it, before it is closed,
    // so that no reply or link signal reaches a protocol, or the settings and areas it reads
    // into, while the sensor and what it was handed go.
    const QPointer<KConnection> link = m_connection;
    // Every protocol is released, not just the active one, because setConnection gave the link to
    // all of them.
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->unsetConnection();
    m_sharpProtocol->unsetConnection();
    if (link)
        disconnect(link, nullptr, this, nullptr);
    // Cleared before the link is closed, so isConnected() already answers false to whatever the
    // closing sets off. The local pointer still reaches the link, and is null if the link was
    // destroyed earlier.
    m_connection = nullptr;
    if (link && link->isConnected()) {
        link->close();
        link->disconnectFromDevice();
    }
}

// The command set is chosen by the pair the protocol itself reports, not by the sensor's current
// pair, so a later setVersionType needs no new set. The machines come last and receive a protocol
// that already has its area table, commands and generator.
void SafetySensor::addProtocol(SafetyProtocol *protocol)
{
    protocol->setAreaModel(m_areaModel);
    protocol->setProtocolCommand(
        SafetyProtocolCommandFactory::create(protocol->versionType(), protocol->model(), this));
    protocol->createCommandGenerator();
    connectProtocol(protocol);
    addReadMachine(protocol);
    addWriteMachine(protocol);
}

// Every protocol is wired once, whether its pair is active or not, so a pair change needs no
// rewiring. Nothing here filters by pair: a signal from an inactive protocol is passed on just the
// same.
void SafetySensor::connectProtocol(SafetyProtocol *protocol)
{
    using P = SafetyProtocol;
    using S = SafetySensor;
    connect(protocol, &P::info, this, &S::info);
    connect(protocol, &P::warning, this, &S::warning);
    connect(protocol, &P::error, this, &S::error);
    connect(protocol, &P::retryCountError, this, &S::retryCountError);
    connect(protocol, &P::behavingStrangeError, this, &S::behavingStrangeError);
    connect(protocol, &P::crcClaculated, this, &S::crcCalculationDone);
    connect(protocol, &P::sensingSettingWrote, this, &S::sensingWriteDone);
    connect(protocol, &P::passwordChangeDone, this, &S::passwordChangeCompleted);
    connect(protocol, &P::defaultParamSetDone, this, &S::defaultSettingDone);
    connect(protocol, &P::errorLogClearDone, this, &S::errorLogCleared);
    connect(protocol, &P::errorLogReady, this, &S::errorLogReady);
    connect(protocol, &P::detectionLogClearDone, this, &S::detectionLogCleared);
    connect(protocol, &P::detectionLogReady, this, &S::detectionLogReady);
    connect(protocol, &P::contamiVersionReady, this, &S::contamiVersionReady);
    connect(protocol, &P::collectionDataReady, this, &S::collectionDataReady);
    connect(protocol, &P::correctionDataWriteDone, this, &S::correctionDataWriteDone);
    connect(protocol, &P::flashWriteStarted, this, &S::flashWriteStarted);
    connect(protocol, &P::flashWriteEnded, this, &S::flashWriteEnded);
    connect(protocol, &P::rebootCommandDone, this, &S::rebootCommandDone);
    connect(protocol, &P::rebootCommandFailed, this, &S::rebootCommandFailed);

    // From here on the signals end in slots of the sensor instead of going straight out, apart
    // from the last one they can therefore change its state first.
    connect(protocol, &P::normalModeShifted, this, &S::shift2normalMode);
    connect(protocol, &P::settingModeShifted, this, &S::shift2settingMode);
    connect(protocol, &P::settingModeFailed, this, &S::failSettingMode);
    connect(protocol, &P::sensorDataReady, this, &S::measurmentAvailable);
    connect(protocol, &P::parametersWriteFailed, this, &S::failParameterWrite);
    connect(protocol, &P::areasWriteFailed, this, &S::failAreaWrite);
    // The cast gives null for a protocol of another class, which then has no sensor-information
    // signal to connect.
    if (auto *t05 = qobject_cast<SafetyProtocol_t05 *>(protocol))
        connect(t05, &SafetyProtocol_t05::sensorInformationDataReady, this,
                &S::sensorInformationAvailable);
}

void SafetySensor::addReadMachine(SafetyProtocol *protocol)
{
    auto *machine = new SensorReadMachine(this);
    machine->setProtocol(protocol);
    connect(machine, &QStateMachine::started, this, &SafetySensor::readingStarted);
    // Once the machine has started, isRunning() reports it as busy and the pending mark is no
    // longer needed.
    connect(machine, &QStateMachine::started, this,
            [this, machine] { m_startPending.remove(machine); });
    connect(machine, &SensorReadMachine::zoneReadUpdate, this, &SafetySensor::zoneReadReady);
    connect(machine, &SensorReadMachine::zoneReadsQueued, this, &SafetySensor::zoneReadsQueued);
    // The end of a read goes to a slot, not straight out as a signal, so the sensor decides what
    // to announce.
    connect(machine, &QStateMachine::finished, this, &SafetySensor::finishReadMachine);
    m_readMachines.append(machine);
}

void SafetySensor::addWriteMachine(SafetyProtocol *protocol)
{
    using W = SensorWriteMachine;
    using S = SafetySensor;
    auto *machine = new SensorWriteMachine(this);
    machine->setProtocol(protocol);
    connect(machine, &QStateMachine::started, this,
            [this, machine] { m_startPending.remove(machine); });
    // The machine's flash signals leave as writing signals, while the protocol's signals of the
    // same name leave as flashWriteStarted and flashWriteEnded. Listeners can thus tell the run of
    // a write machine from the protocol's own report.
    connect(machine, &W::flashWriteStarted, this, &S::writingStarted);
    connect(machine, &W::flashWriteFinished, this, &S::writingEnded);
    connect(machine, &W::flashWriteStartFailed, this, &S::writingStartFailed);
    connect(machine, &W::flashWriteEndFailed, this, &S::writingEndFailed);
    connect(machine, &W::parameterCountUpdated, this, &S::parameterCountUpdated);
    connect(machine, &W::referenceAreaCountUpdated, this, &S::referenceAreaCountUpdated);
    connect(machine, &W::protectionAreaCountUpdated, this, &S::protectionAreaCountUpdated);
    connect(machine, &W::warningAreaCountUpdated, this, &S::warningAreaCountUpdated);
    connect(machine, &W::mutingAreaCountUpdated, this, &S::mutingAreaCountUpdated);
    // One table can hold these signals because none of them has an argument. A signal with
    // arguments does not fit the pair type and needs a connect of its own, like the counts above.
    const std::pair<void (W::*)(), void (S::*)()> relays[] = {
        { &W::parameterWriteSucceeded, &S::parameterWriteSucceeded },
        { &W::referenceAreaWriteSucceeded, &S::referenceAreaWriteSucceeded },
        { &W::protectAreaWriteSucceeded, &S::protectAreaWriteSucceeded },
        { &W::warningAreaWriteSucceeded, &S::warningAreaWriteSucceeded },
        { &W::mutingAreaWriteSucceeded, &S::mutingAreaWriteSucceeded },
        { &W::parameterWriteFailed, &S::parameterWriteFailed },
        { &W::referenceAreaWriteFailed, &S::referenceAreaWriteFailed },
        { &W::protectAreaWriteFailed, &S::protectAreaWriteFailed },
        { &W::warningAreaWriteFailed, &S::warningAreaWriteFailed },
        { &W::mutingAreaWriteFailed, &S::mutingAreaWriteFailed },
    };
    for (const auto &relay : relays)
        connect(machine, relay.first, this, relay.second);
    m_writeMachines.append(machine);
}

// Replies are relayed directly, except for the read of a single value: it goes to the slot
// configurationRead.
void SafetySensor::connectSharpProtocol()
{
    using H = SharpProtocol;
    using S = SafetySensor;
    connect(m_sharpProtocol, &H::retryCountError, this, &S::retryCountError);
    connect(m_sharpProtocol, &H::onSharpINCommandDone, this, &S::infoReadDone);
    connect(m_sharpProtocol, &H::onSharpCLReadCommandDone, this, &S::configurationListDone);
    connect(m_sharpProtocol, &H::onSharpGTReadCommandDone, this, &S::measurementDataReady);
    connect(m_sharpProtocol, &H::onSharpPDReadCommandDone, this, &S::settingModeReady);
    connect(m_sharpProtocol, &H::onSharpPEReadCommandDone, this, &S::normalModeReady);
    connect(m_sharpProtocol, &H::onSharpCRCommandDone, this, &S::configurationRead);
}

// Finds the entry for the pair last given to setVersionType; both the version and the model must
// match. Nothing is cached, so a new pair takes effect at the next call. If two entries had the
// same pair, the first in table order would win. Callers must expect null when no entry matches.
template<typename Machine>
Machine *SafetySensor::currentMachine(const QList<Machine *> &machines) const
{
    for (Machine *machine : machines) {
        if (machine->versionType() == m_versionType && int(machine->model()) == int(m_model))
            return machine;
    }
    return nullptr;
}

SafetyProtocol *SafetySensor::currentProtocol() const
{
    // The template needs only versionType() and model() from an entry, so it serves the protocols
    // as well as the machines.
    return currentMachine(m_protocols);
}

SensorReadMachine *SafetySensor::currentReadMachine() const
{
    return currentMachine(m_readMachines);
}

SensorWriteMachine *SafetySensor::currentWriteMachine() const
{
    return currentMachine(m_writeMachines);
}

// Changes which protocol the lookups find and lays out the area table for the new pair. The link
// is not touched: a protocol that lost it in unsetUnsupportConnection does not get it back here.
void SafetySensor::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    if (m_areaModel)
        m_areaModel->setVersionType(type, model);
    // The catalogue is kept while the model stays the same, even if the version changes. For
    // another model it is deleted and made anew, so a pointer taken from errorDetail() must not be
    // kept across a model change.
    if (m_errorDetail && m_errorDetail->model() == model)
        return;
    delete m_errorDetail;
    m_errorDetail = ErrorDetailFactory::create(model, this);
}

QHash<int, QString> SafetySensor::errorDetails() const
{
    return m_errorDetail ? m_errorDetail->errorDetails() : QHash<int, QString>();
}

// Drops the present link first, which closes it and resets the modes and streams, even if con is
// that same link. Null is allowed and leaves the sensor without a link.
void SafetySensor::setConnection(KConnection *con)
{
    unsetConnection();
    // Every protocol gets the link, whatever the current pair; unsetUnsupportConnection narrows
    // this down to the matching one.
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setConnection(con);
    m_sharpProtocol->setConnection(con);
    if (!con)
        return;
    m_connection = con;
    connect(con, &KConnection::connected, this, &SafetySensor::connected, Qt::UniqueConnection);
    connect(con, &KConnection::disconnected, this, &SafetySensor::disconnected,
            Qt::UniqueConnection);
    connect(con, &KConnection::connectionFailed, this, &SafetySensor::connectionFailed,
            Qt::UniqueConnection);
    // A link that is already open sent its connected signal before the sensor was listening, so
    // the signal is given here on its behalf.
    if (con->isConnected())
        emit connected();
}

void SafetySensor::unsetConnection()
{
    // Closing comes first, while m_connection is set and its signals are still wired: close()
    // needs the pointer, and a disconnected signal sent during the closing still reaches the
    // sensor's listeners.
    close();
    m_settingMode = false;
    m_normalMode = false;
    // Both streams start the next link as after construction: a hold or a run of this link
    // (the hold of an open dialog, a stream the loss cut short) must not stop the next one's
    // scans after their first reply.
    m_measurementPaused = true;
    m_measurementHeld = false;
    m_informationPaused = true;
    m_informationHeld = false;
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->unsetConnection();
    if (m_sharpProtocol)
        m_sharpProtocol->unsetConnection();
    if (m_connection) {
        // Only the connections from the link to this sensor are cut; other listeners of the link
        // keep theirs.
        disconnect(m_connection, nullptr, this, nullptr);
        m_connection = nullptr;
    }
}

// Leaves the link to the protocol of the current pair, so setVersionType has to come before it.
// Without an open link nothing changes. The "#" protocol keeps its link, and a later setConnection
// hands the link to every protocol again.
void SafetySensor::unsetUnsupportConnection()
{
    if (!isConnected())
        return;
    for (SafetyProtocol *protocol : qAsConst(m_protocols)) {
        if (protocol->model() != m_model || protocol->versionType() != m_versionType)
            protocol->unsetConnection();
    }
}

// Empties the queues of the inactive protocols too, since they may have held the link before the
// pair was settled.
void SafetySensor::clearProtocolQueues()
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->clearQueue();
    m_sharpProtocol->clearQueue();
}

// Closes the link but keeps the pointer and the wiring, so open() can use the same connection
// again. unsetConnection is the call that lets go of it.
void SafetySensor::close()
{
    if (!isConnected())
        return;
    m_connection->close();
    m_connection->disconnectFromDevice();
}

bool SafetySensor::isConnected() const
{
    // The guarded pointer turns null when the connection object is destroyed, so a vanished link
    // counts as not connected.
    return m_connection && m_connection->isConnected();
}

QString SafetySensor::errorString() const
{
    return m_connection ? m_connection->errorString() : QString();
}

// The number is handed to the link's own open, and for a serial link it is also set as the baud
// rate. For a serial link true therefore means that the port opened and took the rate; for other
// links the opening alone decides.
bool SafetySensor::open(const char *device, long baudOrPort)
{
    if (!m_connection || !m_connection->open(QString::fromLocal8Bit(device), baudOrPort))
        return false;
    if (m_connection->connectionType() != KSerialConnectionType)
        return true;
    // Only the requested rate is set: the port keeps it.
    auto *serial = qobject_cast<KSerialConnection *>(m_connection.data());
    return serial && serial->setBaudRate(qint32(baudOrPort));
}

// The mark is set before start(), because QStateMachine starts only when the event loop gets to it
// and isRunning() is false until then. Only a machine whose started signal removes the mark may be
// passed in, as the constructor, addReadMachine and addWriteMachine arrange; any other would stay
// busy after its run.
void SafetySensor::startMachine(QStateMachine *machine)
{
    m_startPending.insert(machine);
    machine->start();
}

// Null counts as idle, so the result of currentReadMachine() or currentWriteMachine() can be
// passed without a test.
bool SafetySensor::isBusy(const QStateMachine *machine) const
{
    return machine && (machine->isRunning() || m_startPending.contains(machine));
}

// The converter is built from the values m_information holds at this moment. It does not follow
// later changes made through information(), so this must be called again after them.
void SafetySensor::updateConverter()
{
    m_converter = Converter(m_information.frontStep(), m_information.totalSteps(),
                            m_information.firstStep(), m_information.lastStep());
}
