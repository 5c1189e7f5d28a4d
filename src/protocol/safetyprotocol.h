#ifndef SAFETYPROTOCOL_H
#define SAFETYPROTOCOL_H

#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "measurementresponse.h"
#include "sdcardsettings.h"

#include "link/abstractprotocol.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/sensortypeinformation.h"

#include <QByteArrayList>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class AreaObject;
class AreaTableModel;
class AreaSequenceSetting;
class AuxiliarySetting;
class EDMSetting;
class EncoderInputSetting;
class GeneralSetting;
class IPAddressSetting;
class InterlockSetting;
class LaserOffModeSetting;
class MasterSlaveSetting;
class MutingSetting;
class PluginsManager;
class NanoSegDisplaySetting;
class SensingSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The framed safety protocol of one firmware pair: the configuration objects replies are
// decoded into, the link to the area model, the one-shot requests (modes, password, defaults,
// flash, scans), the judge's results turned into signals, the configuration checksum and the
// error and detection logs. The per-firmware classes supply the group lists and decoders.
class SafetyProtocol : public AbstractProtocol
{
    Q_OBJECT
public:
    using SensorModel = SensorTypeInformation::SensorModel;
    using ParamType = SafetyCommandGenerator::SensorParamType;
    using AreaList = QVector<QSharedPointer<AreaObject>>;
    // Turns a list of records into one byte array (frames joined, a CRC fed, ...).
    using RecordJoin = std::function<QByteArray(const QByteArrayList &records)>;

    // The protocol is made for one firmware pair and keeps it.
    SafetyProtocol(int versionType, SensorModel model, QObject *parent = nullptr);
    ~SafetyProtocol() override;

    void setConnection(KConnection *connection) override;
    void startStoringReplies() override;
    void stopStoringReplies() override;
    QString configurationCrc() override;
    QString configurationCrcWithoutInfo() override;

    virtual int versionType() const { return m_versionType; }
    virtual SensorModel model() const { return m_model; }
    virtual void createCommandGenerator() = 0;
    virtual bool shiftToNormalMode() = 0;
    // Takes the judge (not owned) and wires its results to this object's signals and slots;
    // a second call with the same judge adds no connection.
    virtual void setProtocolCommand(SafetyProtocolCommand *command);
    virtual void setMutingSettings(const QList<MutingSetting *> &settings) = 0;
    virtual bool readContaminationVersion() = 0;
    virtual bool readCollectionData(const QByteArray &argument) = 0;
    virtual bool sendRebootCommand() { return false; }
    virtual void applyLaserOffMode() = 0;
    // Queues the read request of every group the firmware reads; false when nothing could be
    // queued or the first send failed.
    virtual bool buildReadCommands() = 0;
    // The groups the firmware exchanges, in writing order.
    virtual QList<ParamType> parameterGroups() const = 0;
    // The read requests of the groups these settings do not use (the encoder tables of an
    // input or a layout not in use), which a write leaves to the sensor as it holds them. The
    // configuration IDs leave them out on both sides, so that a configuration and the sensor it
    // was written to give equal IDs whatever those tables hold.
    QByteArrayList unusedGroupRequests(SafetyData::SafetySensorSettings *settings) const;
    // The replies the configuration ID leaves out: normal mode and the ID itself, and for the
    // partial ID the address group as well.
    static QByteArrayList checksumExclusions(bool partial);
    virtual QByteArray buildAreaCommands(const RecordJoin &join,
                                         SafetyData::SafetySensorSettings *settings,
                                         const AreaList &areas)
        = 0;
    // The records of every group in read-reply form, joined.
    virtual QByteArray buildWriteCommands(const RecordJoin &join,
                                          SafetyData::SafetySensorSettings *settings,
                                          const AreaList &areas)
        = 0;
    // The settings image of the held configuration: device records joined by infoJoin, the
    // write sequence by requestJoin, scrambled and closed by its CRC-16 text.
    virtual QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                          bool excludeIpAddress)
        = 0;
    virtual SafetyCommandGenerator *commandGenerator() const { return nullptr; }
    virtual bool clearErrorLog() = 0;
    virtual bool readErrorLog() = 0;
    virtual bool calculateCrc() = 0;
    virtual bool clearDetectionLog() = 0;
    virtual bool readDetectionLog() = 0;
    virtual bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) = 0;
    virtual bool writeCorrectionData(const QByteArray &data, const QVector<int> &values) = 0;
    // Replies no longer match requests: everything queued or awaited is dropped.
    virtual void onBehavingStrangely();
    virtual QByteArray stripInformationRecords(const QByteArray &dump);

    // One-shot requests. On an empty queue each is sent at once and returns what the send
    // gives; behind queued requests it waits its turn and returns true. The scan and
    // sensor-information requests replace a queued request of their own kind.
    bool shiftToSettingMode(const QString &password);
    bool changePassword(const QString &newPassword);
    bool setDefaultParameters(const QByteArray &data);
    bool startFlashWrite();
    bool endFlashWrite(int confirmCode);
    bool getMeasurementdata();
    bool requestSensorInformation();

    bool isReferenceMonitorEnabled() const { return m_referenceMonitorEnabled; }
    void setReferenceMonitorEnabled(bool enabled) { m_referenceMonitorEnabled = enabled; }
    int timestampMultiple() const { return m_timestampMultiple; }
    void setTimestampMultiple(int multiple) { m_timestampMultiple = multiple; }
    SafetyData::SafetySensorSettings *sensorSettings() const;
    // Not owned; the protocol's own object stays alive with the protocol.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    AreaTableModel *areaModel() const;
    int errDistThreshold() const { return m_errDistThreshold; }
    void setErrDistThreshold(int threshold) { m_errDistThreshold = threshold; }
    long errDistLimit() const { return m_errDistLimit; }
    void setErrDistLimit(long limit) { m_errDistLimit = limit; }
    MeasurementResponse &measurementResponse() { return m_response; }
    QByteArrayList sdCardInfo() const { return m_sdCardInfo; }
    void setSdCardInfo(const QByteArrayList &info) { m_sdCardInfo = info; }

    // Rows of the area model (row 0 the reference area); without a model 0, null, empty.
    int areaCount() const;
    QSharedPointer<AreaObject> areaAt(int row) const;
    // kind 2: the sensor's version of every row; otherwise the project's.
    AreaList allAreas(int kind) const;

public Q_SLOTS:
    virtual void fetchSensorReadData(const QByteArray &data) = 0;
    virtual void fetchPDData(const QByteArray &data) = 0;
    virtual void fetchSensorInformationReadData(const QByteArray &data) = 0;
    void onPasswordChangeCommandDone();
    void onDefaultSensorCommandDone();
    void onFlashStartCommandDone();
    void onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void onError01ReadCommandDone(const QByteArray &data);
    virtual void onError02ReadCommandDone(const QByteArray &data);
    virtual void fetchDetectionLogData(const QByteArray &receiveData);
    void setAreaModel(AreaTableModel *model);
    // The catalogue told of the master/slave state each reply of it carries (it picks its
    // response-time tables by it); none: nobody is told.
    void setCatalogue(PluginsManager *catalogue) { m_catalogue = catalogue; }
    PluginsManager *catalogue() const { return m_catalogue; }
    virtual void onRebootCommandDone(const QByteArray &status);
    // The identification records and request frames of a settings dump; invalid and empty
    // here, as only the framed message sets can read one.
    virtual SDCardSettings applySdCardSettings(const QByteArray &dump);

protected Q_SLOTS:
    void onTimeout() override;

Q_SIGNALS:
    // Settings read.
    void UdpCommunicationReady(UdpCommunicationSetting *setting);
    void sensingSettingReady(SensingSetting *setting);
    void auxiliarySettingReady(AuxiliarySetting *setting);
    void generalSettingReady(GeneralSetting *setting);
    void areaInfoReady(QStringList comments, FromAreaType type);
    void areaSequenceReady(AreaSequenceSetting *setting, FromAreaType type);
    void areaSequenceReady(AreaSequenceSetting *setting);
    void edmReady(QList<EDMSetting *> settings);
    void interlockReady(QList<InterlockSetting *> settings);
    void referenceMonitorReady(ReferenceMonitorSetting *setting);
    void mutingReady(QList<MutingSetting *> settings);
    void masterSlaveReady(MasterSlaveSetting *setting);
    void encoderInputReady(EncoderInputSetting *setting);
    void extendedEncoderInputReady(EncoderInputSetting *setting, EncoderParameterType type);
    void configurationIdReady(GeneralSetting *setting);
    void addressReady(IPAddressSetting *setting);
    void responseTimeReady();
    void nanoSegDisplayReady(NanoSegDisplaySetting *setting);
    void laserOffModeReady(LaserOffModeSetting *setting);
    void referenceResponseTimeReady(ReferenceMonitorSetting::ResponseTimeType responseTime);
    void auxiliaryOutputReady(SensingSetting *setting);
    void zoneReadReady(ZoneDataArgs args);
    // The zone reads of a configuration read were queued (the models that read zone by zone):
    // as many zoneReadReady of protection, warning and muting zones follow when the read
    // completes (reference zones are not counted).
    void zoneReadsQueued(int count);
    // Settings written.
    void sensingSettingWrote();
    void generalSettingAndAreaInfoWrote();
    void areaSequenceSettingWrote();
    void edmSettingWrote();
    void interlockSettingWrote();
    void referenceMonitorSettingWrote();
    void mutingSettingWrote();
    void masterSlaveSettingWrote();
    void encoderInputSettingWrote();
    void warningRegionWrote(int areaId, int warningId);
    void protectRegionWrote(int areaId, bool isDual);
    void mutingRegionWrote(int areaId, bool isDual);
    void referenceRegionWrote(int typeId);
    void responseTimeWrote();
    // Modes.
    void normalModeShifted();
    void settingModeShifted(bool flashIncompleted);
    void settingModeFailed();
    void passwordChangeDone();
    void defaultParamSetDone();
    // Version.
    void versionReadDone(QByteArrayList version);
    void versionReadFailed();
    void versionTypeInvalid();
    // Flash.
    void flashWriteStarted();
    void flashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    // Logs.
    void errorLogClearDone();
    void errorLogReady(ErrorLogData data);
    void detectionLogClearDone();
    void detectionLogReady(QVector<DetectionLogData> data);
    // Measurement.
    void sensorDataReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    // Sensor state.
    void flashUpdateIncompleted();
    void passwordCorruptionError();
    void crcClaculated();
    // Areas.
    void referenceAreaReadCompleted();
    void referenceAreaWrote();
    void parametersWriteFailed();
    void areasWriteFailed();
    // Window replacement data.
    void contamiVersionReady(QByteArray data);
    void collectionDataReady(QVector<int> datas);
    void correctionDataWriteDone(QByteArray receiveData);
    // Reboot.
    void rebootCommandDone();
    void rebootCommandFailed();

protected:
    // Rule of every one-shot request: false for an empty payload (nothing to send).
    bool queueRequest(const QByteArray &payload);
    // A periodic request: while a copy of it is still queued, that copy stands for both.
    bool queuePeriodicRequest(const QByteArray &payload);
    const KCRC32Calculator &crc32() const { return m_crc32; }

private:
    QString checksumOf(const QByteArrayList &excluded, bool strip);

    const int m_versionType;
    const SensorModel m_model;
    bool m_referenceMonitorEnabled = false;
    int m_timestampMultiple = 1;
    // Held as QObject so that this header needs neither class.
    QPointer<QObject> m_settings;
    QPointer<QObject> m_areaModel;
    PluginsManager *m_catalogue = nullptr;
    int m_errDistThreshold = 10000;
    long m_errDistLimit = 1048575;
    MeasurementResponse m_response;
    QByteArrayList m_sdCardInfo;
};

#endif // SAFETYPROTOCOL_H
