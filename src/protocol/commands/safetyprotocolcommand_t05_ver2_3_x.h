/*
 * Declares a judge that differs from its parent by its reply table alone.
 */
#ifndef SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H
#define SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H

#include "safetyprotocolcommand_t05_ver2_1_x.h"

// Judge of VN 2.1 to 2.3: adds the eight-pattern encoder record.
class SafetyProtocolCommand_t05_Ver2_3_X : public SafetyProtocolCommand_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();

protected:
    // A static function cannot be virtual, so this override is what makes the shared judge use the
    // table above.
    const ReplyJudgeTable &table() const override { return generationTable(); }
};

#endif // SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H
