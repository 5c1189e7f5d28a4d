#ifndef SAFETYPROTOCOLCOMMAND_T05_V02_H
#define SAFETYPROTOCOLCOMMAND_T05_V02_H

#include "safetyprotocolcommand_t05.h"

// Judge of VN firmware v02: adds the extended-functions record and names the later groups
// without judging them, so that a v02 sensor answering one of them is asked again.
class SafetyProtocolCommand_t05_v02 : public SafetyProtocolCommand_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_t05_v02(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();

protected:
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYPROTOCOLCOMMAND_T05_V02_H
