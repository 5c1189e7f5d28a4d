/*
 * Derives the reply lengths of VNQ 1.0 from the VN 2.4 table and takes its longer zone records
 * apart. The table is a changed copy, built on the first call and shared afterwards; later
 * versions copy it in turn. Zone replies are checked for length, then status, and only then read
 * by fixed character offsets.
 */
#include "safetyvexprotocolcommand_t05_ver1_0_x.h"

#include "link/hexfields.h"

namespace {
// Zone header: zone (1), area (2), resolution digit (1); after the status on delay (2),
// off delay (2), a third value (2) and a flag (1), then 1081 steps.
constexpr int ZoneHeader = 4;
constexpr int ZoneValues = 7;
// 7 + 1081 * 4 = 4331 characters: the zone's values and then four characters per step.
constexpr int ZoneData = ZoneValues + 1081 * 4;
} // namespace

SafetyVexProtocolCommand_t05_Ver1_0_X::SafetyVexProtocolCommand_t05_Ver1_0_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_4_X(parent)
{ }

const ReplyJudgeTable &SafetyVexProtocolCommand_t05_Ver1_0_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05_Ver2_4_X::generationTable();
        // This drops read entries only; the write entry of "0A" is set anew below.
        for (const QByteArray subHeader : { "02", "08", "0A", "0B", "15", "16", "17" })
            t.reads.remove(subHeader);
        // In each read and write pair set here the read length is 4 more than the write length, as
        // in 12 and 8; keep both in step.
        t.setRead("05", T::ReferenceMonitor, 12);
        t.setWrite("05", 8);
        t.setRead("07", T::MasterSlave, 14);
        t.setWrite("07", 10);
        t.setRead("14", T::NanoSegLaserOff, 264);
        t.setWrite("0A", 260);
        t.setWrite("14", 260);
        t.setRead("19", T::EncoderPatternComment, 1028);
        t.setWrite("19", 1024);
        t.setRead("1A", T::GeneralEncoderInput, 466);
        t.setWrite("1A", 462);
        const QByteArrayList twoInputs = { "1B", "1C", "1D", "1E" };
        const QByteArrayList fourInputs = { "1F", "20", "21", "22" };
        for (int i = 0; i < 4; ++i) {
            // The last argument is the first pattern of the pair, so "1B" to "1E" give 0, 2, 4 and
            // 6; the four-input records below count 0 to 3.
            t.setRead(twoInputs.at(i), T::Encoder2Input, 2564, 2 * i);
            t.setWrite(twoInputs.at(i), 2560);
            t.setRead(fourInputs.at(i), T::Encoder4Input, 4988, i);
            t.setWrite(fourInputs.at(i), 4984);
        }
        t.scanData = 4395;
        t.sensorInformationData = 91;
        t.contaminationVersionData = 4;
        t.reboot = true;
        t.collectionTables = { "14", "15" };
        return t;
    }();
    return table;
}

bool SafetyVexProtocolCommand_t05_Ver1_0_X::parseZoneRecord(const ReceivedEventArgs &reply,
                                                            RegionDataArgs &record)
{
    // The full length is 4 + 2 + 4331 = 4337. Past this check the fixed offsets below stay inside
    // the reply.
    if (reply.data.size() != ZoneHeader + 2 + ZoneData)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(4, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    const QByteArray &body = reply.data;
    record.areaNumber = hexFieldToInt(body.mid(1, 2));
    record.onDelay = hexFieldToInt(body.mid(6, 2));
    record.offDelay = hexFieldToInt(body.mid(8, 2));
    record.headerValue = hexFieldToInt(body.mid(10, 2));
    record.headerFlag = hexFieldToInt(body.mid(12, 1)) != 0;
    // The steps start at 4 + 2 + 7 = 13, while rawData starts at 6 and so keeps the values in
    // front of the steps.
    record.data = body.mid(ZoneHeader + 2 + ZoneValues);
    record.resolutionType = 0;
    record.rawData = body.mid(ZoneHeader + 2);
    return true;
}

bool SafetyVexProtocolCommand_t05_Ver1_0_X::zoneWriteLayout(const ReceivedEventArgs &,
                                                            int &headerLength,
                                                            int &dataLength) const
{
    // The status is not counted in either length: the 4 header characters and the 4331 that follow
    // are given apart.
    headerLength = ZoneHeader;
    dataLength = ZoneData;
    return true;
}
