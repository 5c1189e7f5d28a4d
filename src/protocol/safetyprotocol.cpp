/*
 * Turns calls of the application into queued requests, and the signals of the command object into
 * signals and decoded logs of its own. A request is built as a payload and appended to the queue;
 * its answer comes back through the command object that setProtocolCommand connects. Replies
 * stored between startStoringReplies and stopStoringReplies are the input of the configuration
 * checksums, so a read with storing on has to come before a checksum is asked for. The sensor
 * settings and the area model are shared by the methods here and may be absent, which the
 * accessors and the checksum code allow for.
 */
#include "safetyprotocol.h"

#include "configurationchecksum.h"
#include "parameterscommandmachine.h"
#include "safetylogdata.h"
#include "safetylogdecoder.h"
#include "sensorinformationdata.h"

#include "areas/areatablemodel.h"
#include "link/protocolmanager.h"
#include "link/safetyprotocolformat.h"
#include "protocol/commands/safetyrequests.h"
#include "settings/safetysensorsettings.h"

namespace {
const QByteArrayList ConfigurationExcluded = { "NM00", "SR18" };
// The partial checksum leaves out SR09 in addition to the two requests of the full one.
const QByteArrayList PartialExcluded = { "NM00", "SR18", "SR09" };
// The kind that makes allAreas return the remote areas; any other value returns the local ones.
constexpr int RemoteAreas = 2;

// Queued connections need their argument types registered by name. The constructor calls this for
// each protocol object, and registering a type again under the same name just gives the same id.
void registerSafetyProtocolMetaTypes()
{
    qRegisterMetaType<MeasurementResponse>("MeasurementResponse");
    qRegisterMetaType<Converter>("Converter");
    qRegisterMetaType<SafetyLogData>("SafetyLogData");
    qRegisterMetaType<ErrorLogData>("ErrorLogData");
    qRegisterMetaType<DetectionLogData>("DetectionLogData");
    qRegisterMetaType<QVector<DetectionLogData>>("QVector<DetectionLogData>");
    SensorInformationData::registerMetaType();
    SDCardSettings::registerMetaType();
}
} // namespace

SafetyProtocol::SafetyProtocol(int versionType, SensorModel model, QObject *parent)
    : AbstractProtocol(parent),
      m_versionType(versionType),
      m_model(model),
      // The protocol serves one pair: its settings follow that model, whatever pair the
      // catalogue holds while the sensor object is made.
      m_settings(new SafetyData::SafetySensorSettings(this, int(model)))
{
    registerSafetyProtocolMetaTypes();
    // The format keeps to this object's m_crc16 by pointer, so it is tied to the lifetime of the
    // protocol.
    setFormat(new SafetyProtocolFormat(&m_crc16));
}

SafetyProtocol::~SafetyProtocol() = default;

void SafetyProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    // A null connection goes no further than the base class. Qt::UniqueConnection keeps repeated
    // calls on the same manager from delivering the same data several times.
    if (connection)
        connect(protocolManager(), &ProtocolManager::onSafetyDataReceived, this,
                &AbstractProtocol::ondataRecived, Qt::UniqueConnection);
}

void SafetyProtocol::startStoringReplies()
{
    m_storeReplies = true;
    m_storedReplies.clear();
}

void SafetyProtocol::stopStoringReplies()
{
    // The replies are kept, so the checksums can still be worked out after storing has stopped;
    // only the next start clears them.
    m_storeReplies = false;
}

// Groups that the current settings make unused are left out along with the fixed list, so the
// result depends on the settings at the time of the call as well as on the stored replies.
QString SafetyProtocol::configurationCrc()
{
    return checksumOf(ConfigurationExcluded + unusedGroupRequests(sensorSettings()), false);
}

// Differs from configurationCrc in two ways: it uses the longer exclusion list, and the
// information records are stripped from the dump before the sum is taken.
QString SafetyProtocol::configurationCrcWithoutInfo()
{
    return checksumOf(PartialExcluded + unusedGroupRequests(sensorSettings()), true);
}

// Gives the fixed lists alone; the groups left out because of the settings are added only in the
// two checksum methods.
QByteArrayList SafetyProtocol::checksumExclusions(bool partial)
{
    return partial ? PartialExcluded : ConfigurationExcluded;
}

QByteArrayList SafetyProtocol::unusedGroupRequests(SafetyData::SafetySensorSettings *settings) const
{
    QByteArrayList requests;
    SafetyCommandGenerator *generator = commandGenerator();
    // Without a generator or settings no group can be judged unused, so the fixed exclusions alone
    // apply.
    if (!generator || !settings)
        return requests;
    for (const ParamType group : parameterGroups()) {
        // A group is named by its read request, the same form as the entries of the fixed lists it
        // is added to.
        if (ParametersCommandMachine::isSkipped(model(), group, settings))
            requests.append(generator->readCommand(group));
    }
    return requests;
}

QString SafetyProtocol::checksumOf(const QByteArrayList &excluded, bool strip)
{
    // The dump is framed through this protocol's own makeFrame, passed in as a callback.
    QByteArray dump
        = ConfigurationChecksum::dump(storedReplies(), excluded, [this](const QByteArray &payload) {
              return makeFrame(payload);
          });
    if (strip)
        dump = stripInformationRecords(dump);
    return ConfigurationChecksum::crcText(m_crc32, dump);
}

SDCardSettings SafetyProtocol::applySdCardSettings(const QByteArray &dump)
{
    Q_UNUSED(dump)
    return SDCardSettings();
}

QByteArray SafetyProtocol::stripInformationRecords(const QByteArray &dump)
{
    return ConfigurationChecksum::stripInformationRecords(dump);
}

// Some signals of the command are passed straight on as signals of this object. Others go to a
// method first, as error01ReadCommandDone does, whose text is decoded before errorLogReady goes
// out. With a null command nothing is connected.
void SafetyProtocol::setProtocolCommand(SafetyProtocolCommand *command)
{
    setCommand(command);
    if (!command)
        return;
    using C = SafetyProtocolCommand;
    connect(command, &C::error, this, &SafetyProtocol::error);
    connect(command, &C::normalModeCommandDone, this, &SafetyProtocol::normalModeShifted);
    connect(command, &C::settingModeCommandDone, this, &SafetyProtocol::settingModeShifted);
    connect(command, &C::settingModeCommandFailed, this, &SafetyProtocol::settingModeFailed);
    connect(command, &C::passwordChangeCommandDone, this,
            &SafetyProtocol::onPasswordChangeCommandDone);
    connect(command, &C::defaultSensorCommandDone, this,
            &SafetyProtocol::onDefaultSensorCommandDone);
    connect(command, &C::versionReadCommandDone, this, &SafetyProtocol::versionReadDone);
    connect(command, &C::versionTypeInvalid, this, &SafetyProtocol::versionTypeInvalid);
    connect(command, &C::flashStartCommandDone, this, &SafetyProtocol::onFlashStartCommandDone);
    connect(command, &C::flashEndCommandDone, this, &SafetyProtocol::onFlashEndCommandDone);
    connect(command, &C::errorClearCommandDone, this, &SafetyProtocol::errorLogClearDone);
    connect(command, &C::error01ReadCommandDone, this, &SafetyProtocol::onError01ReadCommandDone);
    connect(command, &C::detectionLogClearCommandDone, this,
            &SafetyProtocol::detectionLogClearDone);
    connect(command, &C::detectionLogReadCommandDone, this, &SafetyProtocol::fetchDetectionLogData);
    connect(command, &C::sensorDataReadCommandDone, this, &SafetyProtocol::fetchSensorReadData);
    connect(command, &C::PDCommandDone, this, &SafetyProtocol::fetchPDData);
    connect(command, &C::sensorInformationDataReadCommandDone, this,
            &SafetyProtocol::fetchSensorInformationReadData);
    connect(command, &C::rebootCommandDone, this, &SafetyProtocol::onRebootCommandDone);
    connect(command, &C::flashUpdateIncompleted, this, &SafetyProtocol::flashUpdateIncompleted);
    connect(command, &C::passwordCorruptionError, this, &SafetyProtocol::passwordCorruptionError);
    connect(command, &C::crcCalculationCommandDone, this, &SafetyProtocol::crcClaculated);
    connect(command, &C::contamiVersionDataReadCommandDone, this,
            &SafetyProtocol::contamiVersionReady);
    connect(command, &C::collectionDataReadCommandDone, this, &SafetyProtocol::collectionDataReady);
}

void SafetyProtocol::onBehavingStrangely()
{
    // Cleared before the signals go out: a request that a listener queues directly in answer to
    // them would otherwise be thrown away with the old ones.
    clearQueue();
    emit behavingStrangeError();
    // Comes after behavingStrangeError, so a RunEndCause watching this protocol has been told of
    // the failure before the transitions on exchangeEnded are triggered.
    emit exchangeEnded(RunEndCause::Failure);
}

bool SafetyProtocol::queueRequest(const QByteArray &payload)
{
    return appendCommand(payload);
}

bool SafetyProtocol::queuePeriodicRequest(const QByteArray &payload)
{
    // A periodic request that is still waiting is not queued twice and counts as success;
    // otherwise polls faster than the replies would pile up in the queue. An empty payload skips
    // the search, and appendCommand decides the result.
    if (!payload.isEmpty() && sendQueue().contains(payload))
        return true;
    return appendCommand(payload);
}

bool SafetyProtocol::shiftToSettingMode(const QString &password)
{
    return queueRequest(makeSettingModeCommand(password));
}

bool SafetyProtocol::changePassword(const QString &newPassword)
{
    return queueRequest(makePasswordChangeCommand(newPassword));
}

bool SafetyProtocol::setDefaultParameters(const QByteArray &data)
{
    return queueRequest(makeDefaultParameterCommand(data));
}

bool SafetyProtocol::startFlashWrite()
{
    return queueRequest(makeFlashStartCommand());
}

bool SafetyProtocol::endFlashWrite(int confirmCode)
{
    // The code is cast without a range check, so the caller has to pass a value of ConfirmStatus.
    return queueRequest(makeFlashEndCommand(SafetyProtocolCommand::ConfirmStatus(confirmCode)));
}

bool SafetyProtocol::getMeasurementdata()
{
    trace("SafetyProtocol::getMeasurementdata");
    // Without a command object the payload is empty.
    return queuePeriodicRequest(command() ? command()->measurementCommand() : QByteArray());
}

bool SafetyProtocol::requestSensorInformation()
{
    return queuePeriodicRequest(makeSensorInformationCommand());
}

SafetyData::SafetySensorSettings *SafetyProtocol::sensorSettings() const
{
    // The cast is not checked at run time: it relies on m_settings holding a SafetySensorSettings,
    // which is what the constructor and setSensorSettings store.
    return static_cast<SafetyData::SafetySensorSettings *>(m_settings.data());
}

void SafetyProtocol::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

AreaTableModel *SafetyProtocol::areaModel() const
{
    return static_cast<AreaTableModel *>(m_areaModel.data());
}

int SafetyProtocol::areaCount() const
{
    return m_areaModel ? areaModel()->rowCount() : 0;
}

QSharedPointer<AreaObject> SafetyProtocol::areaAt(int row) const
{
    // The row addresses the remote areas, not the local ones. Without a model the result is a null
    // pointer, so callers have to test it.
    return m_areaModel ? areaModel()->remoteArea(row) : QSharedPointer<AreaObject>();
}

SafetyProtocol::AreaList SafetyProtocol::allAreas(int kind) const
{
    AreaList areas;
    const int rows = areaCount();
    areas.reserve(rows);
    AreaTableModel *model = areaModel();
    // Without a model the row count is 0, so the loop does not run and the null model is not
    // touched.
    for (int row = 0; row < rows; ++row)
        areas.append(kind == RemoteAreas ? model->remoteArea(row) : model->localArea(row));
    return areas;
}

void SafetyProtocol::setAreaModel(AreaTableModel *model)
{
    if (areaModel() != model)
        m_areaModel = model;
}

void SafetyProtocol::onPasswordChangeCommandDone()
{
    emit passwordChangeDone();
}

void SafetyProtocol::onDefaultSensorCommandDone()
{
    emit defaultParamSetDone();
}

void SafetyProtocol::onFlashStartCommandDone()
{
    emit flashWriteStarted();
}

void SafetyProtocol::onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status)
{
    emit flashWriteEnded(status);
}

void SafetyProtocol::onError01ReadCommandDone(const QByteArray &data)
{
    // This reply carries no ages, so the timestamp factor is not needed, unlike in the two
    // decoders below.
    emit errorLogReady(SafetyLogDecoder::decodeErrorLog01(data, QDateTime::currentDateTime()));
}

void SafetyProtocol::onError02ReadCommandDone(const QByteArray &data)
{
    // The factor scales the ages sent by the sensor: with a multiple of 2, an age of 0000000A
    // becomes 20 seconds. SafetyCatProtocol overrides this method because its log has no ages.
    emit errorLogReady(SafetyLogDecoder::decodeErrorLog02(data, m_timestampMultiple,
                                                          QDateTime::currentDateTime()));
}

void SafetyProtocol::fetchDetectionLogData(const QByteArray &receiveData)
{
    emit detectionLogReady(SafetyLogDecoder::decodeDetectionLog(receiveData, m_timestampMultiple,
                                                                QDateTime::currentDateTime()));
}

void SafetyProtocol::onRebootCommandDone(const QByteArray &status)
{
    // The status is compared as text, so an empty one or a single "0" is reported as failed.
    if (status == "00" || status == "01")
        emit rebootCommandDone();
    else
        emit rebootCommandFailed();
}

void SafetyProtocol::onTimeout()
{
    // Only the trace is added here; the timeout itself is handled by the base class.
    trace("SafetyProtocol::onTimeOut");
    AbstractProtocol::onTimeout();
}
