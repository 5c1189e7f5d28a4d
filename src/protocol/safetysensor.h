#ifndef SAFETYSENSOR_H
#define SAFETYSENSOR_H

#include "configurationcrcmemo.h"
#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "kltinformation.h"
#include "ksensor.h"
#include "measurementresponse.h"
#include "safetylogdata.h"
#include "sensorinformationdata.h"
#include "sensorprotocoltable.h"

#include "link/kconnection.h"
#include "link/runendcause.h"
#include "link/sharpgeneraldata.h"
#include "link/sharpgtdata.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "settings/safetyoperatingstatus.h"

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <functional>

class AbstractErrorDetail;
class AreaTableModel;
class PluginsManager;
class QPainterPath;
class QStateMachine;
class SafetyProtocol;
class SensorReadMachine;
class SensorWriteMachine;
class SharpProtocol;
class SingleCommandMachine;

// The one object through which the application talks to a connected sensor. It owns one
// protocol of every supported firmware pair (with its judge, builder, read and write
// machine), the "#" protocol with its verified single-value writes, the sensor's area table
// and the error catalogue of the current model. Exactly one protocol is active: the one of
// the pair last given to setVersionType; every operation goes to it or to its machines, and
// does nothing (false, empty, null) when no protocol has that pair.
class SafetySensor : public KSensor
{
    Q_OBJECT
public:
    using SensorModel = SensorTypeInformation::SensorModel;
    // The same type as SafetyProtocol::RecordJoin.
    using RecordJoin = std::function<QByteArray(const QByteArrayList &records)>;

    // A connection given here is only stored, not wired: use setConnection.
    explicit SafetySensor(KConnection *connection = nullptr, QObject *parent = nullptr,
                          const SensorProtocolTable &table = SensorProtocolTable::standard());
    ~SafetySensor() override;

    // Link.
    QString errorString() const override;
    // Serial links only: the port is opened, then set to the requested rate.
    bool open(const char *device, long baudOrPort) override;
    void unsetConnection() override;
    KConnection *connection() const override { return m_connection; }
    void close() override;
    bool isConnected() const override;
    void clearProtocolQueues();

    // Active protocol.
    SafetyProtocol *currentProtocol() const;
    SensorReadMachine *currentReadMachine() const;
    SensorWriteMachine *currentWriteMachine() const;
    const QList<SafetyProtocol *> &protocols() const { return m_protocols; }
    SharpProtocol *sharpProtocol() const { return m_sharpProtocol; }
    int versionType() const { return m_versionType; }
    SensorModel model() const { return m_model; }
    AbstractErrorDetail *errorDetail() const { return m_errorDetail; }

    // Geometry and product facts.
    Converter converter() const override { return m_converter; }
    void updateConverter();
    KltInformation *information() override { return &m_information; }
    std::array<double, 4> scanTransform() const override { return {}; }
    // The field the sensor can supervise, in mm around the sensor: a sector of the field of
    // view up to the area range, less the circle of the minimum range.
    QPainterPath detectionRangePath() const;

    // Scan stream: each scan reply asks for the next one, so scans follow at the pace of the
    // link. Two independent brakes stop it: pauseMeasurement and setMeasurementPaused(true).
    void startMeasurement() override;
    void pauseMeasurement() override;
    void setMeasurementPaused(const bool &held);
    bool requestMeasurementData() override;
    bool isMeasurementRunning() const override { return !m_measurementPaused; }

    // Sensor-information stream, paced and braked the same way.
    void startSensorInformation();
    void pauseSensorInformation();
    void setSensorInformationPaused(const bool &held);
    bool isSensorInformationRunning() const { return !m_informationPaused; }

    // Modes and password.
    bool shiftToNormalMode() override;
    bool shiftToSettingMode(const QString &password) override;
    bool isSettingMode() const override { return m_settingMode; }
    bool isNormalMode() const override { return m_normalMode; }
    // Setting mode only; a running scan stream is paused first.
    bool changePassword(const QString &password) override;
    bool setDefaultParameters(const QByteArray &data) override;

    // Flash write and configuration transfer.
    bool startFlashWrite() override;
    bool completeFlashWrite() override;
    bool confirmFlashWrite() override;
    // Exactly one discard request: a running write machine's own, or else this one's.
    bool discardFlashWrite() override;
    bool abortFlashWrite();
    void cancelWriting();
    void stopMachines();
    bool writeConfiguration(const AreaList &areas,
                            SafetyData::SafetySensorSettings *settings) override;
    // The last configuration write of the active protocol ended because the link went down
    // (not because the sensor refused or left unanswered what was written).
    bool isWriteEndedByLinkLoss() const;
    void readConfiguration() override;
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings);

    // Logs, checksum and service requests.
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool calculateCrc() override;
    bool clearDetectionLog() override;
    // The sensor's log is read from its first entry whatever the index.
    bool readDetectionLog(int index) override;
    bool readContaminationVersion();
    bool writeCorrectionData(const QByteArray &data, const QVector<int> &values);
    bool sendRebootCommand();
    bool readCollectionData(const QByteArray &request);

    // Settings image and configuration checksum, from the active protocol's requests.
    // Each record followed by its CRC-16 text.
    static RecordJoin joinWithRecordCrc();
    // Each record framed by the protocol active when the joiner runs.
    RecordJoin joinAsFrames() const;
    static RecordJoin joinAsFramesOf(SafetyProtocol *protocol);
    // The image of the configuration last handed over (setSdCardInfo, setSensorSettings,
    // setAreaModel); empty without an active protocol. The flag goes to the protocol, which
    // takes the transmission page's check box for its own choice of records.
    QByteArray buildSettingsImage(quint8 confirmCode);
    // The image replaces the file only once it is wholly written; false, with an existing file
    // left as it was, when there is no image or the file cannot be written. An image saved
    // without the write guard its model needs is announced (settingsImageWithoutWriteGuard).
    bool saveSettingsImage(const QString &path, bool confirm);
    // Whether the active pair's images need a write-guard code that is not configured.
    bool isWriteGuardMissing() const;
    // (full, without information records), each "0x" and 8 hexadecimal digits: the IDs a read
    // of this configuration gives once it is written, taken over the replies of the groups a
    // read gets (less those a write leaves alone) and of the zones, in the read's order.
    // Empty without an active protocol.
    QPair<QString, QString> calculateConfigurationCrc(SafetyData::SafetySensorSettings *settings,
                                                      const AreaList &areas);

    // The active protocol's data.
    SafetyData::SafetySensorSettings *sensorSettings() const;
    AreaTableModel *areaModel() const;
    int areaCount() const;
    QSharedPointer<AreaObject> areaAt(int row) const;
    AreaList allAreas() const;
    // The most protection regions of one area, the reference area left out; at least 1.
    int maxProtectionRegionCount() const;
    QHash<int, QString> errorDetails() const;

    // "#" requests.
    bool readDeviceInformation();
    bool readConfigurationValue(const SharpGeneralData &data);
    bool listConfigurationValues();
    bool readSharpMeasurementData();
    bool shiftSharpSettingMode();
    bool shiftSharpNormalMode();
    // Written, read back and compared; one at a time.
    void writeConfigurationValue(const SharpGeneralData &data);
    SingleCommandMachine *singleCommandMachine() const { return m_singleCommandMachine; }

public Q_SLOTS:
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setConnection(KConnection *con) override;
    void unsetUnsupportConnection();
    void setMeasurmentType(KSensor::MeasurementType type) override { Q_UNUSED(type) }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setSdCardInfo(const QByteArrayList &info);
    void setAreaModel(AreaTableModel *model);
    // The catalogue every protocol tells of the master/slave state it reads.
    void setCatalogue(PluginsManager *catalogue);
    void setErrDistThreshold(int threshold);
    void setErrDistLimit(long value);
    void setMaxRetryCount(int maxCount);
    void setTimestampMultiple(int value);

Q_SIGNALS:
    // Scan and sensor-information streams.
    void measurmentContinuousReady(SafetyLogData log);
    void measurmentSingleShotReady(SafetyLogData log);
    void measurementStarted();
    void measurementStopped();
    void measurementPaused();
    void sensorInformationReady(SensorInformationData data);
    void sensorInformationStarted();
    void sensorInformationStopped();
    void sensorInformationPaused();
    // Modes.
    void modeChanged(KSensor::ActionMode mode, bool flashIncomplted);
    void settingModeChangeFailed();
    void passwordChangeCompleted();
    void defaultSettingDone();
    // Configuration read.
    void readingStarted();
    void readingEnded();
    // Before readingEnded, instead of the two signals above, when the read did not complete.
    void readingFailed();
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void zoneReadReady(ZoneDataArgs args);
    // How many zoneReadReady of protection, warning and muting zones the running read brings.
    void zoneReadsQueued(int count);
    // Configuration write.
    void writingStarted();
    void writingEnded(SafetyProtocolCommand::ConfirmStatus status);
    void writingStartFailed();
    void writingEndFailed();
    void flashWriteStarted();
    void flashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    void sensingWriteDone();
    void parameterCountUpdated(int max, int value);
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void parameterWriteSucceeded();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void parameterWriteFailed();
    void areaWriteFailed();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    // Logs, checksum, service data.
    void crcCalculationDone();
    void errorLogCleared();
    void errorLogReady(ErrorLogData data);
    void detectionLogCleared();
    void detectionLogReady(QVector<DetectionLogData> data);
    void contamiVersionReady(QByteArray data);
    void collectionDataReady(QVector<int> datas);
    void correctionDataWriteDone(QByteArray receiveData);
    void rebootCommandDone();
    void rebootCommandFailed();
    // "#" results.
    void infoReadDone(QVector<SharpGeneralData> sharpINDatas);
    void configurationReadDone(SharpGeneralData sharpCRData);
    void configurationListDone(QVector<SharpGeneralData> sharpCLDatas);
    void measurementDataReady(SharpGTData sharpGTData);
    void settingModeReady();
    void normalModeReady();
    void configurationWriteDone();
    // A "#" value write that did not succeed, with what ended it (after its error report).
    void configurationWriteFailed(SharpGeneralData data, RunEndCause::Cause cause);
    // Reports and link failures.
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);
    void retryCountError();
    void behavingStrangeError();
    // Declared for the pages that listen to them; this object emits none.
    void sensorDataReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void versionReadDone(QByteArrayList version);
    void versionReadFailed();
    void versionTypeFailed();
    void versionChanged();
    void flashUpdateIncompleted();
    // A settings image was saved at path, but its sensor will not take it: no write guard.
    void settingsImageWithoutWriteGuard(QString path);

private Q_SLOTS:
    void shift2normalMode();
    void shift2settingMode(bool flashIncompleted);
    void failSettingMode();
    void measurmentAvailable(const MeasurementResponse &response,
                             const SafetyData::SafetyOperatingStatus &status);
    void sensorInformationAvailable(const SensorInformationData &data);
    void failParameterWrite();
    void failAreaWrite();
    void finishReadMachine();
    void configurationRead(const SharpGeneralData &sharpCRData);
    void configurationWriteError();
    void configurationWriteSucceeded();

private:
    void addProtocol(SafetyProtocol *protocol);
    void connectProtocol(SafetyProtocol *protocol);
    void addReadMachine(SafetyProtocol *protocol);
    void addWriteMachine(SafetyProtocol *protocol);
    void connectSharpProtocol();
    void endSingleCommandRun();
    // The error of a "#" write that did not succeed: the loss text when the link's loss ended
    // it, the write error for every other end.
    void reportConfigurationWriteFailure();
    // A machine counts as busy from its start() on, before the event loop has started it.
    void startMachine(QStateMachine *machine);
    bool isBusy(const QStateMachine *machine) const;
    template<typename Machine> Machine *currentMachine(const QList<Machine *> &machines) const;

    QList<SafetyProtocol *> m_protocols;
    SharpProtocol *m_sharpProtocol = nullptr;
    QList<SensorReadMachine *> m_readMachines;
    QList<SensorWriteMachine *> m_writeMachines;
    QPointer<AreaTableModel> m_areaModel;
    QPointer<KConnection> m_connection;
    bool m_settingMode = false;
    bool m_normalMode = false;
    bool m_measurementPaused = true;
    bool m_measurementHeld = false;
    bool m_informationPaused = true;
    bool m_informationHeld = false;
    int m_versionType = 1;
    SensorModel m_model = SensorTypeInformation::VN;
    Converter m_converter;
    KltInformation m_information;
    AbstractErrorDetail *m_errorDetail = nullptr;
    SingleCommandMachine *m_singleCommandMachine = nullptr;
    SharpGeneralData m_valueWritten;
    QSet<const QStateMachine *> m_startPending;
    ConfigurationCrcMemo m_crcMemo;
};

#endif // SAFETYSENSOR_H
