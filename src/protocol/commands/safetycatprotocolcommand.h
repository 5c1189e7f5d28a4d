#ifndef SAFETYCATPROTOCOLCOMMAND_H
#define SAFETYCATPROTOCOLCOMMAND_H

#include "safetyprotocolcommand_t05_ver2_4_x.h"

// Judge of the RTV: setting groups of its own numbering (176 areas, 32 encoder patterns, zone
// counts, UDP output, slave address), zones addressed by running index with their totals and
// delays in the header, and a reference Center that carries tolerance and response time.
class SafetyCatProtocolCommand : public SafetyProtocolCommand_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyCatProtocolCommand(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();
    ReceivedEventArgs readBackRequest(const ReceivedEventArgs &request) const override;

    bool judgeReferenceAreaReadReply(const ReceivedEventArgs &reply) override;
    bool judgeReferenceAreaWriteReply(const ReceivedEventArgs &reply) override;

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYCATPROTOCOLCOMMAND_H
