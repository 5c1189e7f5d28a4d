/*
 * Copies the inherited table once and changes the length and the command for scans.
 */
#include "safetyvexprotocolcommand_t05_ver1_3_x.h"

SafetyVexProtocolCommand_t05_Ver1_3_X::SafetyVexProtocolCommand_t05_Ver1_3_X(QObject *parent)
    : SafetyVexProtocolCommand_t05_Ver1_2_X(parent)
{ }

const ReplyJudgeTable &SafetyVexProtocolCommand_t05_Ver1_3_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        // 1.2 declares no table of its own, so this name resolves to the one of 1.1.
        T t = SafetyVexProtocolCommand_t05_Ver1_2_X::generationTable();
        t.pdData = 4456;
        t.measurementCommand = "PD00";
        return t;
    }();
    return table;
}
