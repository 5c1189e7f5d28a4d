#include "safetycatprotocolcommand.h"

#include "areas/regiontype.h"
#include "link/hexfields.h"

namespace {
constexpr int StepData = 1081 * 4;
// The Center copy of the reference zone: tolerance (4) and response time (2) before the steps.
constexpr int CenterFields = 6;
// Zone header: "0", running index (2), "0".
constexpr int ZoneHeader = 4;
} // namespace

SafetyCatProtocolCommand::SafetyCatProtocolCommand(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_4_X(parent)
{ }

const ReplyJudgeTable &SafetyCatProtocolCommand::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05_Ver2_4_X::generationTable();
        t.reads.clear();
        t.writes.clear();
        t.setRun(0x00, 1, T::GeneralSetting, 22);
        t.setRun(0x01, 1, T::AreaCount, 1056);
        t.setRun(0x02, 1, T::Udp, 45);
        t.setRun(0x03, 1, T::SlaveAddress, 4);
        t.setRun(0x04, 1, T::Interlock, 64);
        t.setRun(0x06, 1, T::Muting, 128);
        t.setRun(0x07, 1, T::ProjectInfo, 384);
        // Area comments in blocks of 32 areas, the last one of 16.
        t.setRun(0x08, 6, T::Comment, 4096, 32);
        t.setRun(0x10, 1, T::AreaSequence, 3522);
        t.setRun(0x18, 1, T::ConfigurationId, 16);
        // Encoder basics (table 0), then the lower and upper speed limits of four patterns
        // each (tables 1 to 16).
        t.setRun(0x19, 17, T::CatEncoder, 2816, 1);
        t.setRun(0x19, 1, T::CatEncoder, 528);
        t.scanData = 4383;
        t.detectionLogData = 2280;
        t.zoneRecord.used = true;
        t.zoneRecord.statusAt = 4;
        t.zoneRecord.numberAt = 1;
        // Totals of protection and warning zones; a muting zone reports the protection total.
        t.zoneRecord.valueAt[0] = 6;
        t.zoneRecord.valueAt[1] = 8;
        t.zoneRecord.valueAt[2] = 6;
        t.zoneRecord.headerAt = 6;
        t.zoneRecord.headerLength = 8;
        t.zoneRecord.writeHeader = 12;
        t.zoneRecord.writeTail = ZoneHeader;
        return t;
    }();
    return table;
}

ReceivedEventArgs SafetyCatProtocolCommand::readBackRequest(const ReceivedEventArgs &request) const
{
    if (request.command == "MW")
        return expectedReply(request.command, request.data, "MR", ZoneHeader);
    return SafetyProtocolCommand_t05_Ver2_4_X::readBackRequest(request);
}

bool SafetyCatProtocolCommand::judgeReferenceAreaReadReply(const ReceivedEventArgs &reply)
{
    ZoneDataArgs record;
    record.regionType = RegionType::ReferenceRegionType;
    record.value = 3;
    const int dataType = hexFieldToInt(reply.data.left(2));
    const int fields = dataType == 0 ? CenterFields : 0;
    if (reply.data.size() != 4 + fields + StepData)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    record.number = quint32(dataType);
    // Min and Max have no fields: their header is the first steps.
    record.header = reply.data.mid(4, CenterFields);
    record.steps = reply.data.mid(4 + fields);
    record.content = reply.data.mid(4);
    emit referenceZoneReadDone(record);
    return true;
}

bool SafetyCatProtocolCommand::judgeReferenceAreaWriteReply(const ReceivedEventArgs &reply)
{
    const int data = reply.data.startsWith("00") ? CenterFields + StepData : StepData;
    SendData out;
    if (!judgeZoneWriteReply(reply, out, 2, data, 2)) {
        emit areaWriteCommanderrorDetected();
        return false;
    }
    emit refAreaWriteCommandDone(out);
    return true;
}
