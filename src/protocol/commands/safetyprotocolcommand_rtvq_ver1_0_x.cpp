#include "safetyprotocolcommand_rtvq_ver1_0_x.h"

SafetyProtocolCommand_RTVQ_Ver1_0_X::SafetyProtocolCommand_RTVQ_Ver1_0_X(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{ }

const ReplyJudgeTable &SafetyProtocolCommand_RTVQ_Ver1_0_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05::generationTable();
        t.setEtherCatGroups(14, 33, 40, 80);
        t.setRun(0x05, 1, T::ReferenceMonitor, 8);
        t.setRun(0x19, 1, T::EncoderPatternComment, 4096);
        t.setRun(0x1A, 1, T::GeneralEncoderInput, 3971);
        t.setRun(0x1B, 8, T::Encoder1234Velocity, 5632, 1);
        t.setRun(0x23, 1, T::EncoderAngularVelocity, 3840);
        t.setRun(0x24, 2, T::TwoEncoderVelocity, 5632, 1);
        t.setRun(0x26, 32, T::FourEncoderVelocity, 5280, 1);
        t.scanData = 4443;
        t.pdData = 4538;
        t.measurementCommand = "PD00";
        t.contaminationVersionData = 4;
        t.reboot = true;
        t.collectionTables = { "14", "15" };
        t.detectionLogData = 1560;
        // Index at 0, status at 2; the header of totals, on and off delay and detection width
        // at 4. A muting zone reports no total. Writes echo index and header, their tail after
        // the index.
        t.zoneRecord = { true, 2, 0, { 4, 6, -1 }, 4, 10, 12, 2 };
        return t;
    }();
    return table;
}

ReceivedEventArgs
SafetyProtocolCommand_RTVQ_Ver1_0_X::readBackRequest(const ReceivedEventArgs &request) const
{
    // Every record's header is its two-character sub-header, type or zone index.
    static const QByteArrayList writes = { "SW", "PW", "WW", "RW", "MW" };
    if (writes.contains(request.command))
        return expectedReply(request.command, request.data, request.command.left(1) + "R", 2);
    return request;
}
