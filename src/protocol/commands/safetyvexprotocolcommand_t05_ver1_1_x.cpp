/*
 * Copies the 1.0 table once and replaces the lengths of the address record, so the table of 1.0
 * itself stays unchanged.
 */
#include "safetyvexprotocolcommand_t05_ver1_1_x.h"

SafetyVexProtocolCommand_t05_Ver1_1_X::SafetyVexProtocolCommand_t05_Ver1_1_X(QObject *parent)
    : SafetyVexProtocolCommand_t05_Ver1_0_X(parent)
{ }

const ReplyJudgeTable &SafetyVexProtocolCommand_t05_Ver1_1_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyVexProtocolCommand_t05_Ver1_0_X::generationTable();
        // Both lengths must change together; the read is 4 longer.
        t.setRead("09", T::Address, 42);
        t.setWrite("09", 38);
        return t;
    }();
    return table;
}
