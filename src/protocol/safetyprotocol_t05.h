#ifndef SAFETYPROTOCOL_T05_H
#define SAFETYPROTOCOL_T05_H

#include "replyrecordsizes.h"
#include "safetyprotocol.h"
#include "sensorinformationdata.h"

#include "link/abstractprotocolformat.h"
#include "protocol/commands/regiondataargs.h"
#include "protocol/commands/zonedataargs.h"

class SafetyCommandGeneratorFactory;

// The protocol of the first VN message set and the base of every later one: it owns the
// request builder (made through the factory for its pair), queues the one-request operations,
// wires the judge's typed results to its decoders, turns write acknowledgements into the
// written-signals and decodes reference monitoring, addresses and scan status fields. The
// per-firmware classes supply the group lists, the settings image and the scan status layout.
class SafetyProtocol_t05 : public SafetyProtocol
{
    Q_OBJECT
public:
    SafetyProtocol_t05(int versionType, SensorModel model, QObject *parent = nullptr);
    ~SafetyProtocol_t05() override;

    // A new builder for the pair, replacing an earlier one; none for an unsupported pair, and
    // then every operation that needs one returns false or nothing.
    void createCommandGenerator() override;
    SafetyCommandGenerator *commandGenerator() const override;
    void setProtocolCommand(SafetyProtocolCommand *command) override;

    bool shiftToNormalMode() override;
    bool readContaminationVersion() override;
    bool readCollectionData(const QByteArray &argument) override;
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool calculateCrc() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) override;
    bool writeCorrectionData(const QByteArray &data, const QVector<int> &values) override;

    // Only the enabled flags are read: entries 0 and 1 select the muting zone reads, any
    // enabled entry turns muting on in the area model and in every sensor-side area.
    void setMutingSettings(const QList<MutingSetting *> &settings) override;
    // Reads every area: reference copies while monitored, both protection zones or the
    // protection zone and both warning zones, the muting zones in use; sends them at once
    // when nothing else is queued.
    void applyLaserOffMode() override;
    // The area records of buildAreaWriteCommands in read-reply form, joined.
    QByteArray buildAreaCommands(const RecordJoin &join, SafetyData::SafetySensorSettings *settings,
                                 const AreaList &areas) override;
    // Area payloads of every enabled area: reference copies and protection zones first, then
    // the first warning and muting zone of each area, then the second ones. A zone whose
    // payload cannot be built is reported through error() and left out.
    virtual QByteArrayList buildAreaWriteCommands(SafetyData::SafetySensorSettings *settings,
                                                  const AreaList &areas, bool asReadReplies);
    // Area reads for the batch that sendAreaReads hands to the engine; n counts from 1.
    void queueReferenceAreaReads();
    void queueProtectionAreaReads(int n);
    void queueWarningAreaReads(int n);
    void queueMutingAreaReads(int n);
    // Resolution factor of protection and warning reads for the active area count.
    int areaReadFactor() const;
    bool isAnyMutingEnabled() const;
    void setDualProtection(bool enabled);
    bool isDualProtection() const { return m_dualProtection; }
    int activeAreaCount() const { return m_activeAreaCount; }
    // The areas a read takes: as many as the sensing reply counts, never more than a sensor of
    // the model holds (a count past them is the sensing record's, which the load's range rule
    // names as it brings it into range).
    void setActiveAreaCount(int count) { m_activeAreaCount = qBound(0, count, modelAreas()); }
    // The user areas a sensor of this message set holds at most.
    virtual int modelAreas() const { return WiredRecords::Areas; }
    // The areas the firmware's records number (32 in the first message set): a read takes no
    // more.
    int firmwareAreas() const;

    // The operating status of a scan reply's status part, by firmware.
    virtual SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) = 0;
    // The operating status of a "PD" scan reply; none in this message set.
    virtual SafetyData::SafetyOperatingStatus parseStatusMap(const QByteArray &data);
    virtual void parseNanoSegLaserOff(const QByteArray &data) = 0;
    virtual QByteArray versionCode() const { return QByteArray(); }
    // The sensor information of a reply; this message set has none and gives the defaults.
    virtual SensorInformationData defaultSensorInformation(const QByteArray &data);
    // Fills the region of an area reply step by step into the sensor-side area of its row:
    // the area is enabled and takes the reply's resolution; a reply for a row or region the
    // table lacks changes nothing, and words beyond the region's steps are dropped.
    virtual void fetchRegionData(int regionType, const RegionDataArgs &args);
    // The vertex marks a zone reply holds on empty steps: the areas keep no mark on a step
    // without range, so the write leaves them out, and the read names them (area row, the
    // zone's id of its kind, its steps as replied).
    void nameMarksOnEmptySteps(int row, int regionType, int id, const QByteArray &words);
    // The scan of a scan reply: its last 1081 four-digit distances; none in a reply too short
    // for them. Invalid when errDistThreshold distances reach errDistLimit.
    MeasurementResponse parseMeasurementResponse(const QByteArray &data) const;

    // Status fields of a scan reply: each takes its characters off the front of `data`.
    static void fetchOperationMode(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // The active area, kept only when it is 0 to 32.
    virtual void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void fetchErrorStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // The last error number, kept only when it is 0 to 191.
    virtual void parseLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void fetchLockoutStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // Two one-character fields this message set does not use.
    static void skipStatusFlags(QByteArray &data);
    // A signed 16-bit speed: FFFF is -1.
    static void fetchEncoderSpeed(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // Pairs of one-character flags, "1" true, first flag first.
    static void fetchWarningStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    virtual void fetchMutingStateOssd(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    virtual void fetchResetRequest(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // One OSSD entry, on when either channel is on: the first, or one more.
    static void fetchOssdStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void appendOssdStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    virtual void updateMonitorLamps(SafetyData::SafetyOperatingStatus &status);
    virtual void updateMonitorAreaNumber(SafetyData::SafetyOperatingStatus &status);
    virtual void updateMonitorPatternNumber(SafetyData::SafetyOperatingStatus &status);
    virtual void updateMonitorErrorNumber(SafetyData::SafetyOperatingStatus &status);

    // Groups of three decimal digits joined by dots; a remainder is ignored.
    static QString addressText(const QByteArray &digits);
    // The address, mask and gateway at the front of an address reply, taken from rest into
    // the settings' address part (reset first); null when the settings have none.
    IPAddressSetting *takeAddress(const QByteArray &data, QByteArray &rest);
    // The code shown for one of the sensor's error numbers.
    static int sensorErrorCode(int value);
    static int startRestartModeFromFlags(int a, int b);
    // Cuts a fill of c off the end of a text: from the first c, as many characters as the
    // last c's position plus one.
    static QByteArray cutAtChar(const QByteArray &text, char c);
    // Scrambles or unscrambles settings-image bytes with the image key.
    QByteArray xorImageBytes(const QByteArray &bytes) const;
    quint8 imageKey() const { return m_imageKey; }
    void setImageKey(quint8 key) { m_imageKey = key; }
    // The framed flash-start request, which opens the frames of a settings image.
    QByteArray flashStartFrame();
    // The general setting reset to its defaults; null without a settings object.
    GeneralSetting *resetGeneralSetting();
    // The comments of one block of areas, the first numbered first + 1: an area in use takes
    // its own; the sensor keeps those of the others too, and so does the general setting, for
    // a write to give them back as held.
    void takeAreaComments(int first, const QStringList &texts);

public Q_SLOTS:
    void fetchSensorReadData(const QByteArray &data) override;
    void fetchPDData(const QByteArray &data) override;
    void fetchSensorInformationReadData(const QByteArray &data) override;
    // Checks the dump's CRC trailer, unscrambles it and splits it at the framed flash start:
    // header records (short or long, each with its CRC; damaged ones skipped), then the frames.
    // A tail that starts a frame but never ends it is dropped.
    SDCardSettings applySdCardSettings(const QByteArray &dump) override;
    virtual void onSlaveAddressCommandReady(const QByteArray &data);
    virtual void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type);
    virtual void onCommentReadCommandReady(const QByteArray &data, FromAreaType type);
    virtual void onAreaSeq2ReadCommandReady(const QByteArray &data, FromAreaType type);
    virtual void onInterlockReadCommandReady(const QByteArray &data);
    virtual void onExtendedEncoder1ReadCommandReady(const QByteArray &data,
                                                    EncoderParameterType type);
    virtual void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type);
    virtual void onConfigurationIdReadCommandReady(const QByteArray &data);
    virtual void onRespTimeReadCommandDone(const QByteArray &data);
    virtual void onAuxiliaryOutputReadCommandReady(const QByteArray &data);
    virtual void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onSensingReadCommandReady(const QByteArray &data);
    virtual void onAreaSeqReadCommandReady(const QByteArray &data);
    virtual void onMutingReadCommandReady(const QByteArray &data);
    virtual void onAreaCountReadCommandReady(const QByteArray &data);
    virtual void onUdpReadCommandReady(const QByteArray &data);
    virtual void onEncoderPatternCommentReadDone(const QByteArray &data);
    virtual void onGeneralEncoderInputSettingReadDone(const QByteArray &data);
    virtual void onEncoder2InputSettingReadDone(const QByteArray &data, EncoderParameterType type);
    virtual void onEncoder4InputSettingReadDone(const QByteArray &data, EncoderParameterType type);
    virtual void onEncoder1234VelocityReadDone(const QByteArray &data, EncoderParameterType type);
    virtual void onEncoderAngularVelocityReadDone(const QByteArray &data);
    virtual void on2EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type);
    virtual void on4EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type);
    virtual void correctionDataWriteCommandDone(const QByteArray &receiveData);
    virtual void onProtectionZoneReadDone(const ZoneDataArgs &args);
    virtual void onWarningZoneReadDone(const ZoneDataArgs &args);
    virtual void onMutingZoneReadDone(const ZoneDataArgs &args);
    virtual void onReferenceZoneReadDone(const ZoneDataArgs &args);
    virtual void onMasSlaReadCommandReady(const QByteArray &data);
    virtual void onRefMoniReadCommandReady(const QByteArray &data);
    virtual void onAddressReadCommandReady(const QByteArray &data);

Q_SIGNALS:
    void sensorInformationDataReady(SensorInformationData status);

protected Q_SLOTS:
    // A group's write acknowledged: its written-signal by sub-header, an error for a group this
    // message set does not know.
    virtual void onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data);

protected:
    // The setting index of a code of the builder's table; 0 without a builder.
    int settingIndex(int (SafetyCommandGenerator::*lookup)(int, int) const, int code) const;
    void decodeEncoderInput(const QByteArray &data, int patternCount, bool withInputE);
    // Enabled flag, tolerance and, where the record has it, response time code, kept whether
    // the monitoring is on or off (a field the reply lacks keeps its default); the flag
    // decides whether reference zones are read.
    void decodeReferenceMonitor(const QByteArray &data, bool withResponseTime);
    // Two texts of 8 characters, each given the "0x" prefix.
    void decodeConfigurationId(const QByteArray &data);
    // Queues the builder's reboot request; false when it has none.
    bool queueRebootRequest();
    // What a sensing reply says of the areas: the active count, the rows of the area model,
    // and one or two protection regions per area with the auxiliary flags that go with them.
    void applySensing(SensingSetting *sensing, AuxiliarySetting *auxiliary, bool dualProtection);
    // The fields behind the four master/slave fields that every generation has.
    enum MasterSlaveTail {
        NoTail, // none, or reserved characters (VNQ 1.0)
        CompatibleTail, // VN-compatible mode, one reserved character
        SendOssdTail // VN-compatible mode, send slave OSSD
    };
    // Enabled flag, device, slave count, outputs flag and the generation's tail, kept whether
    // the coupling is on or off (without fields the defaults stand); then handed on.
    void decodeMasterSlave(const QByteArray &data, MasterSlaveTail tail);
    // Hands a decoded master/slave function to the catalogue and the area model.
    void publishMasterSlave(MasterSlaveSetting *masterSlave);
    // Off and on delays of both protection regions, areas values each, into the sensor-side
    // areas; values of inactive areas give way to the defaults.
    void decodeResponseTimes(const QByteArray &data, int areas);
    // Hands the queued area reads to the engine as one batch (an empty batch completes at
    // once). A read the builder cannot make fails the whole batch with error() and
    // retryCountError(), as nothing would fill that area.
    void sendAreaReads();
    // Appends the reads behind what is queued. On an empty queue it starts sending and returns
    // what the send gives; behind queued requests it returns true; a batch that cannot be
    // built, or an empty one, gives false.
    bool sendReadBatch(const QList<QByteArray> &requests, const QString &what);

private Q_SLOTS:
    void onFormatErrorDetected(AbstractProtocolFormat::FormatErrorType error,
                               const QByteArray &receiveData);
    void onRefAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    void onRespTimeWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    void onEdmReadCommandReady(const QByteArray &data);
    void onEncInputReadCommandReady(const QByteArray &data);
    void onExtendedEncoderReadCommandReady(const QByteArray &data);
    void onProtAreaReadCommandDone(const RegionDataArgs &args);
    void onWarnAreaReadCommandDone(const RegionDataArgs &args);
    void onMutAreaReadCommandDone(const RegionDataArgs &args);
    void onRefAreaReadCommandDone(int dataType, const QByteArray &data);

private:
    // Queues a builder request; false without a builder.
    bool queueBuilt(const std::function<QByteArray(SafetyCommandGenerator &)> &build);
    void connectFormat();
    void connectJudge(SafetyProtocolCommand *command);
    void queueZoneReads(int zone, int regionType, int factor);
    void reduceMutingRegion(int row, int id);
    // The monitor values of a decoded status, then the scan with its status.
    void emitScan(SafetyData::SafetyOperatingStatus status, const QByteArray &data);
    // Zone replies in the order a configuration read visits them.
    static void orderAsReadVisitsZones(QByteArrayList &replies);
    void appendZonePayload(QByteArrayList &records, const QByteArray &payload, int row,
                           const char *zone);

    bool m_dualProtection = false;
    QList<QPointer<MutingSetting>> m_mutingSettings;
    int m_activeAreaCount = 32;
    QPointer<SafetyCommandGenerator> m_generator;
    QPointer<SafetyCommandGeneratorFactory> m_factory;
    quint8 m_imageKey;
    QList<QByteArray> m_areaReads;
};

#endif // SAFETYPROTOCOL_T05_H
