#ifndef SAFETYPROTOCOLCOMMAND_RTVQ_VER1_0_X_H
#define SAFETYPROTOCOLCOMMAND_RTVQ_VER1_0_X_H

#include "safetyprotocolcommand_t05.h"

// Judge of the RTVQ: the RTV numbering of setting groups with five interlock and muting
// channels, reference monitoring, the four-encoder velocity and area tables, zones addressed by
// running index with totals, delays and detection width in the header, "PD" scans, contamination
// version and reboot.
class SafetyProtocolCommand_RTVQ_Ver1_0_X : public SafetyProtocolCommand_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_RTVQ_Ver1_0_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();
    ReceivedEventArgs readBackRequest(const ReceivedEventArgs &request) const override;

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYPROTOCOLCOMMAND_RTVQ_VER1_0_X_H
