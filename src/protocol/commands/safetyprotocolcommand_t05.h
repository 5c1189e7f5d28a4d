#ifndef SAFETYPROTOCOLCOMMAND_T05_H
#define SAFETYPROTOCOLCOMMAND_T05_H

#include "replyjudgetable.h"
#include "safetyprotocolcommand.h"

// The judge layer every generation shares: dispatch by command letters, the setting replies
// by the generation's table, and the area, scan, log and collection-data replies. The area
// records are t05 here; a generation whose area layout differs overrides the zone hooks.
class SafetyProtocolCommand_t05 : public SafetyProtocolCommand
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_t05(QObject *parent = nullptr);

    bool judgeReply(const ReceivedEventArgs &reply) override;
    QByteArray measurementCommand() const override;

    // The first VN generation's replies.
    static const ReplyJudgeTable &generationTable();

    bool judgeSettingReadReply(const ReceivedEventArgs &reply);
    bool judgeSettingWriteReply(const ReceivedEventArgs &reply);
    bool judgeProtectionAreaReadReply(const ReceivedEventArgs &reply);
    bool judgeProtectionAreaWriteReply(const ReceivedEventArgs &reply);
    bool judgeWarningAreaReadReply(const ReceivedEventArgs &reply);
    bool judgeWarningAreaWriteReply(const ReceivedEventArgs &reply);
    bool judgeMutingAreaReadReply(const ReceivedEventArgs &reply);
    bool judgeMutingAreaWriteReply(const ReceivedEventArgs &reply);
    virtual bool judgeReferenceAreaReadReply(const ReceivedEventArgs &reply);
    virtual bool judgeReferenceAreaWriteReply(const ReceivedEventArgs &reply);
    bool judgeResponseTimeWriteReply(const ReceivedEventArgs &reply);
    bool judgeResponseTimeReadReply(const ReceivedEventArgs &reply);
    bool judgeMeasurementReply(const ReceivedEventArgs &reply);
    bool judgePdReply(const ReceivedEventArgs &reply);
    bool judgeSensorInformationReply(const ReceivedEventArgs &reply);
    bool judgeContaminationVersionReply(const ReceivedEventArgs &reply);
    bool judgeCollectionDataReply(const ReceivedEventArgs &reply);
    bool judgeCorrectionDataWriteReply(const ReceivedEventArgs &reply);
    bool judgeRebootReply(const ReceivedEventArgs &reply);
    bool judgeDetectionLogReply(const ReceivedEventArgs &reply);

    // A write reply echoes header and data followed by its status: true with `out` filled
    // when its length and status are right.
    bool judgeWriteReply(const ReceivedEventArgs &reply, SendData &out, int headerLength,
                         int dataLength);
    // The same for the zone writes of the EtherCAT sensors, which also echo a tail: the body
    // without its status from tailOffset on.
    bool judgeZoneWriteReply(const ReceivedEventArgs &reply, SendData &out, int headerLength,
                             int dataLength, int tailOffset);

protected:
    virtual const ReplyJudgeTable &table() const;

    // "PR" and "WR": header, status and step data of this generation's zone record, without
    // the zone digit at position 0, which the caller reads.
    virtual bool parseZoneRecord(const ReceivedEventArgs &reply, RegionDataArgs &record);
    // "PW" and "WW": the header and data lengths of this generation's zone write.
    virtual bool zoneWriteLayout(const ReceivedEventArgs &reply, int &headerLength,
                                 int &dataLength) const;

    // The t05 area record: zone (1), area (2), status (2), 1081 steps.
    bool parseT05AreaRecord(const ReceivedEventArgs &reply, RegionDataArgs &record);
    // Length, status at positions 2 and 3 and sub-header of a read reply with data.
    bool checkDataReply(const ReceivedEventArgs &reply, int length,
                        const QByteArrayList &subHeaders);

private:
    bool judgeAreaWrite(const ReceivedEventArgs &reply, int headerLength, int dataLength,
                        void (SafetyProtocolCommand::*done)(SendData));
    bool judgeZoneWrite(const ReceivedEventArgs &reply,
                        void (SafetyProtocolCommand::*done)(SendData));
    void emitSettingRead(const ReplyJudgeTable::SettingRead &rule, const QByteArray &data);
    // A zone reply of the EtherCAT sensors; kind is the position of the region type in the
    // table's zone values (0 protection, 1 warning, 2 muting).
    bool judgeZoneRead(const ReceivedEventArgs &reply, int kind,
                       void (SafetyProtocolCommand::*done)(ZoneDataArgs));
    bool judgeEtherCatZoneWrite(const ReceivedEventArgs &reply,
                                void (SafetyProtocolCommand::*done)(SendData));
};

#endif // SAFETYPROTOCOLCOMMAND_T05_H
