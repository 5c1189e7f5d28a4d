#ifndef SAFETYCOMMANDGENERATOR_T05_H
#define SAFETYCOMMANDGENERATOR_T05_H

#include "safetycommandgenerator.h"

#include "areas/regionpoint.h"
#include "protocol/replyrecordsizes.h"

class EncoderInputSetting;
class EncoderPatternSetting;
class HeldRecordWriter;
class InterlockSetting;
class AbstractRegionObject;

// The payloads of the first VN generation and the layouts every later builder reuses. Each
// payload exists in request form (write letters + sub-header + data) and in reply form (read
// letters + sub-header + status "00" + data), the text the sensor answers a read with.
class SafetyCommandGenerator_t05 : public SafetyCommandGenerator
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05(QObject *parent = nullptr);

    // The areas the firmware's records number (area-indexed payloads hold this many).
    virtual int userAreaCount() const { return FirstSetRecords::Areas; }

    QByteArray writeCommand(const SensorParamType &group,
                            SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            bool asReadReplies) override;
    QByteArray readCommand(const SensorParamType &group) override;
    QByteArray zoneWriteCommand(int zone, int area, RegionObject *region,
                                bool asReadReplies) override;
    QByteArray zoneReadCommand(int zone, int area, const int &type, int factor) override;
    QByteArray referenceZoneWriteCommand(RegionObject *region, const int &type,
                                         bool asReadReplies) override;
    QByteArray referenceZoneReadCommand(const int &type) override;
    QByteArray detectionLogClearCommand() override;
    QByteArray detectionLogReadCommand(const int &index) override;
    QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                   bool asReadReplies) override;

    int areaInputDelayCode(int value, int direction) const override;
    int edmOnDelayCode(int value, int direction) const override;
    int edmOffDelayCode(int value, int direction) const override;
    int onDelayCode(int value, int direction) const override;
    int offDelayCode(int value, int direction) const override;
    int restartDelayCode(int value, int direction) const override;
    int inputTimeDifferenceCode(int value, int direction) const override;
    int maximumMutingPeriodCode(int value, int direction) const override;
    int maximumOverridePeriodCode(int value, int direction) const override;

    QByteArray correctionDataWriteCommand(const QByteArray &header,
                                          const QVector<int> &values) override;

    virtual QByteArray protectionZoneReadCommand(int zone, int area, int factor);
    virtual QByteArray warningZoneReadCommand(int zone, int area, int factor);
    virtual QByteArray mutingZoneReadCommand(int zone, int area);
    virtual QByteArray protectionZoneWriteCommand(int zone, int area, RegionObject *region,
                                                  bool asReadReplies);
    virtual QByteArray warningZoneWriteCommand(int zone, int area, RegionObject *region,
                                               bool asReadReplies);
    virtual QByteArray mutingZoneWriteCommand(int zone, int area, RegionObject *region,
                                              bool asReadReplies);
    virtual QByteArray protectionCommandLetters(bool read) const;
    virtual QByteArray warningCommandLetters(bool read) const;
    virtual QByteArray mutingCommandLetters(bool read) const;
    virtual QByteArray referenceCommandLetters(bool read) const;
    // How many zone numbers the zone requests can carry; a zone numbered beyond gets no
    // request. One hexadecimal digit here.
    virtual int zoneNumberLimit() const { return 16; }
    virtual QByteArray referenceTypeField(const int &type) const;
    virtual QByteArray protectionZoneData(RegionObject *region) const;
    virtual QByteArray warningZoneData(RegionObject *region) const;
    virtual QByteArray mutingZoneData(RegionObject *region) const;
    virtual QByteArray referenceZoneData(RegionObject *region, const int &type) const;
    virtual QByteArray sensingSubHeader() const;
    virtual QByteArray encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                int part, bool asReadReplies);
    // The resolution code after the area number of protection and warning zones.
    virtual QByteArray scanSkipCode(int factor) const;

    virtual QByteArray projectInfoWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               const AreaList &areas, int part, bool asReadReplies);
    virtual QByteArray projectInfoReadCommand(int part);
    virtual QByteArray areaSequenceWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                int part, bool asReadReplies);
    virtual QByteArray areaSequenceReadCommand(int part);
    virtual QByteArray interlockWriteCommand(SafetyData::SafetySensorSettings *settings,
                                             bool asReadReplies);
    virtual QByteArray interlockReadCommand();
    virtual QByteArray responseTimeWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                const AreaList &areas, bool asReadReplies);
    virtual QByteArray responseTimeReadCommand();
    virtual QByteArray configurationIdReadCommand();
    virtual QByteArray mutingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                          bool asReadReplies);
    virtual QByteArray masterSlaveWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               bool asReadReplies);
    virtual void appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock) const;
    virtual void appendEmptyInterlockRecord(QByteArray &data) const;
    virtual QByteArray settingCommandLetters(bool read) const;
    virtual QByteArray responseTimeCommandLetters(bool read) const;
    virtual QByteArray replyStatusField(bool read) const;
    int totalProtectionCount() const { return m_totalProtectionCount; }
    int totalWarningCount() const { return m_totalWarningCount; }
    virtual QByteArray ipAddressWriteCommand(SafetyData::SafetySensorSettings *settings,
                                             bool asReadReplies);
    virtual QByteArray referenceMonitorWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                    bool asReadReplies);
    // Distinct area numbers the encoder patterns switch to, ascending; none while encoder
    // input is off.
    virtual QVector<int> encoderAreaNumbers(EncoderInputSetting *encoder) const;

    // Groups of the EtherCAT models: empty payloads here.
    virtual QByteArray projInfoWriteCommand(SafetyData::SafetySensorSettings *settings,
                                            bool asReadReplies);
    virtual QByteArray slaveAddressWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                bool asReadReplies);
    virtual QByteArray commentWriteCommand(SafetyData::SafetySensorSettings *settings,
                                           const AreaList &areas, int offset, bool asReadReplies);
    virtual QByteArray areaCountWriteCommand(const AreaList &areas, bool asReadReplies);
    virtual QByteArray udpWriteCommand(SafetyData::SafetySensorSettings *settings,
                                       bool asReadReplies);

    QByteArray settingReadCommand(const QByteArray &subHeader) const;
    QByteArray interlockSubHeader() const { return QByteArrayLiteral("04"); }
    QByteArray edmWriteCommand(SafetyData::SafetySensorSettings *settings, bool asReadReplies);
    void appendEdmRecord(QByteArray &data, int enabled, int onDelay, int offDelay) const;
    void appendEmptyEdmRecord(QByteArray &data) const;
    // The entry's fields; its enabled flag only where the entry is in use.
    void appendMutingRecord(QByteArray &data, SafetyData::SafetySensorSettings *settings, int index,
                            bool inUse = true) const;
    void appendEmptyMutingRecord(QByteArray &data) const;
    // One 4-digit field per step: range + offset (a zero range stays 0) within [0, limit],
    // bit 15 for a vertex.
    static QByteArray encodeZoneSteps(const RegionSteps &steps, int limit, int offset);
    // Twelve digits, three per part; empty for a text that is not four parts of 0 to 255.
    static QByteArray addressDigits(const QString &address);

public slots:
    void setTotalProtectionCount(int count) override { m_totalProtectionCount = count; }
    void setTotalWarningCount(int count) override { m_totalWarningCount = count; }

protected:
    // Settings payload: letters + sub-header + status in reply form + data; empty data gives
    // an empty payload.
    QByteArray settingPayload(const QByteArray &subHeader, const QByteArray &data,
                              bool asReadReplies) const;
    // Header of a protection, warning or muting zone request.
    virtual QByteArray zoneHeader(const QByteArray &letters, int zone, int area) const;
    // Fields a generation puts between status and step data of protection and warning zones.
    virtual QByteArray zoneHeaderFields(RegionObject *region) const;
    // Fields between status and step data of muting zones.
    virtual QByteArray mutingZoneHeaderFields(RegionObject *region) const;
    // Whether protection and warning zone records carry the zone's resolution; records that do
    // not always hold every step of the field of view.
    virtual bool zoneRecordsCarryResolution() const { return false; }
    // The steps a zone record holds: the zone's own, or, for a record of fixed step count, the
    // zone raised to full resolution when it is held at a coarser one.
    static RegionSteps fullResolutionSteps(const RegionObject &region, const RegionSteps &steps);
    // The last eight characters of the configuration ID and of its partial form.
    static QByteArray configurationIdData(SafetyData::SafetySensorSettings *settings);
    // A text field of the project and pattern texts: sensor text, filled, cut to width.
    QByteArray textField(const QString &text, int width) const;
    virtual char textFill() const { return ' '; }
    // The sensing fields before the active area count.
    virtual QByteArray sensingLead(SafetyData::SafetySensorSettings *settings) const;
    virtual QByteArray projectInfoSubHeader(int part) const;
    virtual QByteArray areaSequenceSubHeader(int part) const;
    virtual QByteArray encoderSubHeader(int part) const;
    virtual QByteArray responseTimeSubHeader() const { return QByteArrayLiteral("00"); }
    // Data behind the four master/slave fields, the IP fields and the reference fields.
    virtual QByteArray masterSlaveTail(SafetyData::SafetySensorSettings *settings) const;
    virtual QByteArray ipAddressTail(SafetyData::SafetySensorSettings *settings) const;
    virtual QByteArray referenceMonitorTail(SafetyData::SafetySensorSettings *settings) const;
    // Records behind the two interlock records.
    virtual void appendInterlockTail(QByteArray &data,
                                     SafetyData::SafetySensorSettings *settings) const;

    // The user area at list position n when n is an active area, else null.
    static AreaObject *activeArea(SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                                  int n);
    static RegionObject *regionOf(AbstractRegionObject *region);

    // Encoder layouts: header blocks and per-area speed tables of the patterns in use. A slot
    // beyond usedCount or the list holds an unused pattern; present tells which slots do not.
    static QVector<EncoderPatternSetting> patternsInUse(EncoderInputSetting *encoder, int slotCount,
                                                        int usedCount,
                                                        QVector<bool> *present = nullptr);
    static void addPatternBlocks(HeldRecordWriter &record,
                                 const QVector<EncoderPatternSetting> &patterns,
                                 const QVector<bool> &present);
    static void addSpeedTables(HeldRecordWriter &record,
                               const QVector<EncoderPatternSetting> &patterns, int areaCount,
                               bool lower);
    // Areas of the first count patterns: a static pattern's area, every band area of others.
    static QVector<int> patternAreaNumbers(EncoderInputSetting *encoder, int count);
    // Whether the sensor switches areas by the speed tables of pattern p: the encoder input
    // on, the pattern in the count and switching by speed. A table it does not use is written
    // as the sensor holds it.
    static bool switchesBySpeed(const EncoderInputSetting &encoder, int p);
    static void appendEncoderPulses(QByteArray &data, EncoderInputSetting *encoder, int count);
    // Sub-header 19: the comments of the first count patterns, 128 characters each.
    QByteArray patternCommentPayload(SafetyData::SafetySensorSettings *settings, int count,
                                     bool asReadReplies) const;

private:
    int m_totalProtectionCount = 0;
    int m_totalWarningCount = 0;
};

#endif // SAFETYCOMMANDGENERATOR_T05_H
