#include "safetycatprotocolcommand.h"

#include "areas/regiontype.h"
#include "link/hexfields.h"

namespace {
constexpr int RtvStepData = 1081 * 4;
// The Center copy of the reference zone: tolerance (4) and response time (2) before the steps.
constexpr int CenterFields = 6;
// Zone header: "0", running index (2), "0".
} // namespace

SafetyCatProtocolCommand::SafetyCatProtocolCommand(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_4_X(parent)
{ }

const ReplyJudgeTable &SafetyCatProtocolCommand::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05_Ver2_4_X::generationTable();
        t.setEtherCatGroups(22, 45, 64, 128);
        // Encoder basics (table 0), then the lower and upper speed limits of four patterns
        // each (tables 1 to 16).
        t.setRun(0x19, 17, T::CatEncoder, 2816, 1);
        t.setRun(0x19, 1, T::CatEncoder, 528);
        t.scanData = 4383;
        t.detectionLogData = 2280;
        // Status at 4, index at 1; the header of totals, off and on delay at 6. A muting zone
        // reports the protection total. Writes echo index and header, their tail after the
        // index.
        t.zoneRecord = { true, 4, 1, { 6, 8, 6 }, 6, 8, 12, ZoneHeader };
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
    if (reply.data.size() != 4 + fields + RtvStepData)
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
    const int data = reply.data.startsWith("00") ? CenterFields + RtvStepData : RtvStepData;
    SendData out;
    if (!judgeZoneWriteReply(reply, out, 2, data, 2)) {
        emit areaWriteCommanderrorDetected();
        return false;
    }
    emit refAreaWriteCommandDone(out);
    return true;
}
