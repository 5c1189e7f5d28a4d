#ifndef SAFETYVEXPROTOCOLCOMMAND_T05_VER1_3_X_H
#define SAFETYVEXPROTOCOLCOMMAND_T05_VER1_3_X_H

#include "safetyvexprotocolcommand_t05_ver1_2_x.h"

// Judge of VNQ 1.3: scans are asked for and answered with "PD".
class SafetyVexProtocolCommand_t05_Ver1_3_X : public SafetyVexProtocolCommand_t05_Ver1_2_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocolCommand_t05_Ver1_3_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYVEXPROTOCOLCOMMAND_T05_VER1_3_X_H
