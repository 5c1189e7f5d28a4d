#ifndef SAFETYVEXPROTOCOLCOMMAND_T05_VER1_0_X_H
#define SAFETYVEXPROTOCOLCOMMAND_T05_VER1_0_X_H

#include "safetyprotocolcommand_t05_ver2_4_x.h"

// Judge of VNQ 1.0: the VN 2.4 replies without the old encoder and area-sequence records,
// with the four-encoder records, sensor information, contamination version, reboot, and
// protection and warning records that carry their zone's delays and filters in the header.
class SafetyVexProtocolCommand_t05_Ver1_0_X : public SafetyProtocolCommand_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocolCommand_t05_Ver1_0_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
    bool parseZoneRecord(const ReceivedEventArgs &reply, RegionDataArgs &record) override;
    bool zoneWriteLayout(const ReceivedEventArgs &reply, int &headerLength,
                         int &dataLength) const override;
};

#endif // SAFETYVEXPROTOCOLCOMMAND_T05_VER1_0_X_H
