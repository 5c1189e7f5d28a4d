#include "safetyprotocolcommand_rtvq_ver1_0_x.h"

SafetyProtocolCommand_RTVQ_Ver1_0_X::SafetyProtocolCommand_RTVQ_Ver1_0_X(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{ }

const ReplyJudgeTable &SafetyProtocolCommand_RTVQ_Ver1_0_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05::generationTable();
        t.reads.clear();
        t.writes.clear();
        t.setRun(0x00, 1, T::GeneralSetting, 14);
        t.setRun(0x01, 1, T::AreaCount, 1056);
        t.setRun(0x02, 1, T::Udp, 33);
        t.setRun(0x03, 1, T::SlaveAddress, 4);
        t.setRun(0x04, 1, T::Interlock, 40);
        t.setRun(0x05, 1, T::ReferenceMonitor, 8);
        t.setRun(0x06, 1, T::Muting, 80);
        t.setRun(0x07, 1, T::ProjectInfo, 384);
        t.setRun(0x08, 6, T::Comment, 4096, 32);
        t.setRun(0x10, 1, T::AreaSequence, 3522);
        t.setRun(0x18, 1, T::ConfigurationId, 16);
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
        t.zoneRecord.used = true;
        t.zoneRecord.statusAt = 2;
        t.zoneRecord.numberAt = 0;
        // Totals of protection and warning zones; a muting zone reports none.
        t.zoneRecord.valueAt[0] = 4;
        t.zoneRecord.valueAt[1] = 6;
        t.zoneRecord.headerAt = 4;
        t.zoneRecord.headerLength = 10;
        t.zoneRecord.writeHeader = 12;
        t.zoneRecord.writeTail = 2;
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
