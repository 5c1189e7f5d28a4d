#ifndef SAFETYVEXPROTOCOLCOMMAND_T05_VER1_1_X_H
#define SAFETYVEXPROTOCOLCOMMAND_T05_VER1_1_X_H

#include "safetyvexprotocolcommand_t05_ver1_0_x.h"

// Judge of VNQ 1.1: the IP address record gains the TCP retransmission time.
class SafetyVexProtocolCommand_t05_Ver1_1_X : public SafetyVexProtocolCommand_t05_Ver1_0_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocolCommand_t05_Ver1_1_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYVEXPROTOCOLCOMMAND_T05_VER1_1_X_H
