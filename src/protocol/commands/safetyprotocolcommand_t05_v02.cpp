/*
 * Adds the 0A and 14 records to the t05 reply table and marks the later sub-headers as unanswered;
 * table() hands the result to the shared judge.
 */
#include "safetyprotocolcommand_t05_v02.h"

SafetyProtocolCommand_t05_v02::SafetyProtocolCommand_t05_v02(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{ }

const ReplyJudgeTable &SafetyProtocolCommand_t05_v02::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        // A copy, built once at the first call, so the t05 table itself stays unchanged.
        T t = SafetyProtocolCommand_t05::generationTable();
        t.setRead("0A", T::NanoSegLaserOff, 88);
        t.setRead("14", T::NanoSegLaserOff, 88);
        t.setWrite("0A", 84);
        t.setWrite("14", 84);
        const QByteArrayList later
            = { "0B", "0C", "0D", "0E", "0F", "10", "11", "12", "13", "15", "16", "17", "18" };
        for (const QByteArray &subHeader : later) {
            t.setRead(subHeader, T::Unanswered, 0);
            t.setWrite(subHeader, T::UnansweredWrite);
        }
        return t;
    }();
    return table;
}
