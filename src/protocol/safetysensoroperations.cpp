/*
 * Sends a sensor's requests through its current protocol and turns the replies into signals. Many
 * requests are thin: without a protocol they return false or do nothing, and the getters then give
 * null, zero or an empty value. The measurement and information streams run reply by reply, each
 * reply asking for the next until a pause or a hold is set. Configuration transfers go through a
 * write machine and a read machine, which take their settings and areas before they start. Mode
 * flags change in their own handlers, not in the calls that ask for a mode.
 */
#include "safetysensor.h"

#include "safetyprotocol.h"
#include "sensorreadmachine.h"
#include "sensorwritemachine.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/pathsampling.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QPainterPath>

namespace {
// Upper bound of the muting indexes that readConfiguration() resets, 0 to 7.
constexpr int MutingCount = 8;
// The kind passed to allAreas() both for a read and for allAreas() here, so the two ask the
// protocol for the same list.
constexpr int RemoteAreaKind = 2;
constexpr int DiscardCode = SafetyProtocolCommand::Discard;

// The outline through the points at every thousandth of the path's length.
QPainterPath flattened(const QPainterPath &path)
{
    return PathSampling::flattened(path, 1000);
}

// A pie slice around the origin, in Qt's angles: degrees, zero at three o'clock, positive
// counter-clockwise. A negative sweep runs clockwise, so start 90 with sweep -180 ends at -90.
QPainterPath sector(double radius, double startAngle, double sweep)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0, 0);
    // arcTo() first draws a line from the current point, the origin, to the start of the arc. That
    // line is one straight edge of the slice, and closing the subpath gives the other.
    path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle, sweep);
    path.closeSubpath();
    return path;
}
} // namespace

// Scan stream.

void SafetySensor::startMeasurement()
{
    if (!isConnected())
        return;
    // Only the pause is lifted here. A hold stays in force, and the reply to the request below
    // then ends the stream again in measurmentAvailable().
    m_measurementPaused = false;
    requestMeasurementData();
    emit measurementStarted();
}

// Sends nothing to the sensor. The flag takes effect when the next reply reaches
// measurmentAvailable(), which then asks for no further data.
void SafetySensor::pauseMeasurement()
{
    if (!isConnected())
        return;
    m_measurementPaused = true;
    emit measurementPaused();
}

// The hold is kept apart from the pause, so releasing it does not undo a pause made through
// pauseMeasurement(). Without a connection the call is ignored and the hold keeps its former
// value.
void SafetySensor::setMeasurementPaused(const bool &held)
{
    if (!isConnected())
        return;
    // Stored before the running check, so that a hold set while no measurement runs still counts
    // for a later reply.
    m_measurementHeld = held;
    if (!isMeasurementRunning())
        return;
    if (held)
        emit measurementPaused();
    else
        startMeasurement();
}

bool SafetySensor::requestMeasurementData()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->getMeasurementdata();
}

// Keeps the stream going: each reply is handed on and followed by the next request, so there is no
// timer here. Either flag, pause or hold, is enough to break the chain.
void SafetySensor::measurmentAvailable(const MeasurementResponse &response,
                                       const SafetyData::SafetyOperatingStatus &status)
{
    SafetyLogData log { response, status };
    // The converter must be set before the log is emitted, since receivers get the log as it is at
    // that moment.
    log.response.setConverter(converter());
    if (m_measurementPaused || m_measurementHeld) {
        // The reply to a request sent before the pause: delivered once, and no more asked.
        emit measurmentSingleShotReady(log);
        emit measurementStopped();
        return;
    }
    // A slot called directly from this signal may pause the stream, but the request below still
    // goes out. Its reply then takes the paused branch above and is delivered as the single shot.
    emit measurmentContinuousReady(log);
    requestMeasurementData();
    emit measurementStarted();
}

// Sensor-information stream.

void SafetySensor::startSensorInformation()
{
    if (!isConnected())
        return;
    m_informationPaused = false;
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->requestSensorInformation();
    emit sensorInformationStarted();
}

void SafetySensor::pauseSensorInformation()
{
    if (!isConnected())
        return;
    m_informationPaused = true;
    emit sensorInformationPaused();
}

// Works as setMeasurementPaused() does, with flags of its own: holding one stream leaves the other
// alone.
void SafetySensor::setSensorInformationPaused(const bool &held)
{
    if (!isConnected())
        return;
    m_informationHeld = held;
    if (!isSensorInformationRunning())
        return;
    if (held)
        emit sensorInformationPaused();
    else
        startSensorInformation();
}

// Unlike a measurement, a reply that arrives during a pause or hold is dropped; only the stop is
// signalled.
void SafetySensor::sensorInformationAvailable(const SensorInformationData &data)
{
    if (m_informationPaused || m_informationHeld) {
        emit sensorInformationStopped();
        return;
    }
    emit sensorInformationReady(data);
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->requestSensorInformation();
    emit sensorInformationStarted();
}

// Modes and password.

bool SafetySensor::shiftToNormalMode()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->shiftToNormalMode();
}

// Passes the request on and leaves the mode flags alone. They change in shift2settingMode() or
// failSettingMode().
bool SafetySensor::shiftToSettingMode(const QString &password)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->shiftToSettingMode(password);
}

void SafetySensor::shift2normalMode()
{
    m_settingMode = false;
    m_normalMode = true;
    emit modeChanged(NormalMode, false);
}

void SafetySensor::shift2settingMode(bool flashIncompleted)
{
    m_settingMode = true;
    m_normalMode = false;
    emit modeChanged(SettingMode, flashIncompleted);
}

// m_normalMode is left as it was: when the shift was tried from normal mode, the sensor still
// counts as being in it. No modeChanged is emitted.
void SafetySensor::failSettingMode()
{
    m_settingMode = false;
    emit settingModeChangeFailed();
}

bool SafetySensor::changePassword(const QString &password)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!isSettingMode() || !protocol)
        return false;
    // The measurement is paused before the password request goes out, and it is not resumed here,
    // whatever the result.
    if (isMeasurementRunning())
        pauseMeasurement();
    return protocol->changePassword(password);
}

bool SafetySensor::setDefaultParameters(const QByteArray &data)
{
    SafetyProtocol *protocol = currentProtocol();
    return isSettingMode() && protocol && protocol->setDefaultParameters(data);
}

// Flash write and configuration transfer.

bool SafetySensor::startFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->startFlashWrite();
}

bool SafetySensor::completeFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->endFlashWrite(SafetyProtocolCommand::Complete);
}

bool SafetySensor::confirmFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->endFlashWrite(SafetyProtocolCommand::Confirm);
}

// With no write in progress the discard request is sent directly. With one in progress the machine
// is told first, and its phase decides whether a request from here is still needed.
bool SafetySensor::discardFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol)
        return false;
    SensorWriteMachine *machine = currentWriteMachine();
    if (isBusy(machine)) {
        // Read before the signal below, because the machine's reaction to that signal may move it
        // to another phase.
        const bool flashEndSent = machine->phase() == SensorWriteMachine::FlashEnd;
        emit machine->errorStateCleared();
        // Before the flash end the machine sends the one discard request (or has sent it).
        if (!flashEndSent)
            return true;
    }
    return protocol->endFlashWrite(DiscardCode);
}

bool SafetySensor::abortFlashWrite()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->endFlashWrite(SafetyProtocolCommand::Abort);
}

// Gives a busy write machine the same signal as discardFlashWrite() but sends no flash end from
// here, even when the machine has reached that phase.
void SafetySensor::cancelWriting()
{
    SensorWriteMachine *machine = currentWriteMachine();
    if (isBusy(machine))
        emit machine->errorStateCleared();
}

void SafetySensor::stopMachines()
{
    SensorWriteMachine *writer = currentWriteMachine();
    if (writer && writer->isRunning())
        writer->stop();
    SensorReadMachine *reader = currentReadMachine();
    if (reader && reader->isRunning())
        reader->stop();
}

// Returns true once the machine is started, which says nothing yet about the outcome of the write.
// A busy machine is refused, so the settings and areas of a write in progress are not replaced
// under it.
bool SafetySensor::writeConfiguration(const AreaList &areas,
                                      SafetyData::SafetySensorSettings *settings)
{
    SensorWriteMachine *machine = currentWriteMachine();
    if (!isConnected() || !machine || isBusy(machine))
        return false;
    machine->setSensorSettings(settings);
    machine->setAreas(areas);
    startMachine(machine);
    return true;
}

// False also when there is no write machine, so a false result does not mean that a write
// succeeded.
bool SafetySensor::isWriteEndedByLinkLoss() const
{
    const SensorWriteMachine *machine = currentWriteMachine();
    return machine && machine->endCause() == RunEndCause::LinkLost;
}

void SafetySensor::readConfiguration()
{
    SensorReadMachine *machine = currentReadMachine();
    SafetyProtocol *protocol = currentProtocol();
    if (!machine || !protocol)
        return;
    // A second call restarts the read, where writeConfiguration() would refuse. The old run has to
    // end before the mutings and areas below are prepared for the new one.
    if (machine->isRunning())
        machine->stop();
    // The read starts from mutings off; its muting reply hands the protocol the ones read.
    // The areas held so far are not told: the read starts the table afresh, and a view may
    // still show one of them as long as the read gives what it holds.
    if (SafetyData::SafetySensorSettings *settings = protocol->sensorSettings()) {
        for (int i = 0; i < MutingCount; ++i) {
            MutingSetting *muting = settings->mutingSetting(i);
            if (!muting)
                continue;
            muting->init();
            settings->setMutingSetting(i, muting);
        }
    }
    machine->setAreas(protocol->allAreas(RemoteAreaKind));
    startMachine(machine);
}

// Areas are emitted before settings, and readingEnded comes last on both outcomes, so a receiver
// can use it to finish up. A missing machine counts as a failed read.
void SafetySensor::finishReadMachine()
{
    // A read that failed hands over nothing: its container holds defaults where the replies
    // stopped.
    SensorReadMachine *machine = currentReadMachine();
    if (machine && machine->isSucceeded()) {
        emit allAreasReady(machine->areas());
        emit sensorSettingsReady(machine->sensorSettings());
    } else {
        emit readingFailed();
    }
    emit readingEnded();
}

bool SafetySensor::writeSensingSetting(SafetyData::SafetySensorSettings *settings)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->writeSensingSetting(settings);
}

void SafetySensor::failParameterWrite()
{
    emit parameterWriteFailed();
}

void SafetySensor::failAreaWrite()
{
    emit areaWriteFailed();
}

// Logs, checksum and service requests.

bool SafetySensor::clearErrorLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->clearErrorLog();
}

bool SafetySensor::readErrorLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->readErrorLog();
}

bool SafetySensor::calculateCrc()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->calculateCrc();
}

bool SafetySensor::clearDetectionLog()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->clearDetectionLog();
}

bool SafetySensor::readDetectionLog(int index)
{
    Q_UNUSED(index)
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->readDetectionLog();
}

bool SafetySensor::readContaminationVersion()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->readContaminationVersion();
}

bool SafetySensor::writeCorrectionData(const QByteArray &data, const QVector<int> &values)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->writeCorrectionData(data, values);
}

bool SafetySensor::sendRebootCommand()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol && protocol->sendRebootCommand();
}

// Checks the connection here as well, which the neighbouring requests leave to the protocol.
bool SafetySensor::readCollectionData(const QByteArray &request)
{
    SafetyProtocol *protocol = currentProtocol();
    return isConnected() && protocol && protocol->readCollectionData(request);
}

// The active protocol's data.

SafetyData::SafetySensorSettings *SafetySensor::sensorSettings() const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->sensorSettings() : nullptr;
}

AreaTableModel *SafetySensor::areaModel() const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaModel() : nullptr;
}

int SafetySensor::areaCount() const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaCount() : 0;
}

QSharedPointer<AreaObject> SafetySensor::areaAt(int row) const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaAt(row) : QSharedPointer<AreaObject>();
}

KSensor::AreaList SafetySensor::allAreas() const
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->allAreas(RemoteAreaKind) : AreaList();
}

// The largest protection region count among the areas from row 1 on; row 0 is left out and null
// entries are skipped. Counts of 5, 2, null and 3 give 3. The result is at least 1, also for an
// empty list.
int SafetySensor::maxProtectionRegionCount() const
{
    int most = 1;
    const AreaList areas = allAreas();
    for (int row = 1; row < areas.size(); ++row) {
        if (areas.at(row))
            most = qMax(most, areas.at(row)->regionCount(RegionType::ProtectionRegionType));
    }
    return most;
}

// The slice between the minimum and maximum range, centred on angle zero. For a field of view of
// 270 the outer slice starts at 135.01 and sweeps -270.02, ending at -135.01. Both outlines are
// flattened before the subtraction, so it works on polygons instead of curves.
QPainterPath SafetySensor::detectionRangePath() const
{
    const double range = m_information.areaMaxRange();
    const double minRange = m_information.minRange();
    const double fieldOfView = m_information.fieldOfView();
    // A hair wider than the field of view, so that its edge rays lie inside.
    const QPainterPath outer
        = flattened(sector(range, fieldOfView / 2 + 0.01, -(fieldOfView + 0.02)));
    // Without a positive minimum range there is no inner circle to cut out.
    if (minRange <= 0)
        return outer;
    return outer.subtracted(flattened(sector(minRange, 0, 360)));
}

// Setters.

void SafetySensor::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setSensorSettings(settings);
}

void SafetySensor::setSdCardInfo(const QByteArrayList &info)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setSdCardInfo(info);
}

// Goes to each entry of m_protocols, not just the current one, as do the catalogue and the two
// error distance setters below. setSensorSettings(), by contrast, reaches the current protocol
// alone.
void SafetySensor::setAreaModel(AreaTableModel *model)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setAreaModel(model);
}

void SafetySensor::setCatalogue(PluginsManager *catalogue)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setCatalogue(catalogue);
}

void SafetySensor::setErrDistThreshold(int threshold)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistThreshold(threshold);
}

void SafetySensor::setErrDistLimit(long value)
{
    for (SafetyProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistLimit(value);
}

// Reaches only the protocol that is current at the time of the call; without one the value is
// dropped and not kept for later. setTimestampMultiple() behaves the same way.
void SafetySensor::setMaxRetryCount(int maxCount)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setMaxRetryCount(maxCount);
}

void SafetySensor::setTimestampMultiple(int value)
{
    if (SafetyProtocol *protocol = currentProtocol())
        protocol->setTimestampMultiple(value);
}
