/*
 * Replaces the unanswered 0B entry inherited from v02 with the encoder record, in a copy of the
 * parent's table that is built once at the first call.
 */
#include "safetyprotocolcommand_t05_ver2_3_x.h"

SafetyProtocolCommand_t05_Ver2_3_X::SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_1_X(parent)
{ }

const ReplyJudgeTable &SafetyProtocolCommand_t05_Ver2_3_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05_Ver2_1_X::generationTable();
        t.setRead("0B", T::ExtendedEncoder, 2114);
        t.setWrite("0B", 2110);
        return t;
    }();
    return table;
}
