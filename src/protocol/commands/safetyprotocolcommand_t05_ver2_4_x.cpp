/*
 * Judges replies whose zone records vary in length with a resolution digit in their header. The
 * table is the parent's copy with entries replaced or added, while the area hooks derive the
 * expected length from resolutionSteps(), so reading, writing and reading back agree on the same
 * four-character header.
 */
#include "safetyprotocolcommand_t05_ver2_4_x.h"

#include "link/hexfields.h"

SafetyProtocolCommand_t05_Ver2_4_X::SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_3_X(parent)
{ }

const ReplyJudgeTable &SafetyProtocolCommand_t05_Ver2_4_X::generationTable()
{
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        T t = SafetyProtocolCommand_t05_Ver2_3_X::generationTable();
        t.setRead("02", T::Unanswered, 0);
        t.setWrite("02", T::UnansweredWrite);
        t.setRead("04", T::Interlock, 24);
        t.setWrite("04", 20);
        // Both entries exist already with the shorter v02 lengths; setting them again replaces
        // those. 0B is not touched and keeps the parent's rule.
        for (const QByteArray subHeader : { "0A", "14" }) {
            t.setRead(subHeader, T::NanoSegLaserOff, 266);
            t.setWrite(subHeader, 262);
        }
        t.setRead("0C", T::AuxiliaryOutput, 8);
        t.setWrite("0C", 4);
        const QByteArrayList texts = { "0D", "0E", "0F" };
        for (int i = 0; i < texts.size(); ++i) {
            t.setRead(texts.at(i), T::ProjectInfo, 4100, 32 * (i + 1));
            t.setWrite(texts.at(i), 4096);
        }
        const QByteArrayList sequences = { "10", "11", "12", "13" };
        // The last argument runs 0, 32, 64, 96 here, but 32, 64, 96 for the three texts above.
        for (int i = 0; i < sequences.size(); ++i) {
            t.setRead(sequences.at(i), T::AreaSequenceBlock, 4102, 32 * i);
            t.setWrite(sequences.at(i), 4098);
        }
        t.setRead("15", T::ExtendedEncoder1, 146, 0);
        t.setWrite("15", 142);
        t.setRead("16", T::ExtendedEncoder1, 4100, 32);
        t.setRead("17", T::ExtendedEncoder1, 4100, 33);
        t.setWrite("16", 4096);
        t.setWrite("17", 4096);
        t.setRead("18", T::ConfigurationId, 20);
        t.setWrite("18", 16);
        t.responseTimeData = 1024;
        return t;
    }();
    return table;
}

int SafetyProtocolCommand_t05_Ver2_4_X::resolutionSteps(char digit)
{
    // Each digit halves the 1080 intervals and keeps both end steps: 1080 / 2 + 1 = 541, 540 / 2 +
    // 1 = 271.
    switch (digit) {
    case '0':
        return 1081;
    case '1':
        return 541;
    case '2':
        return 271;
    default:
        return 0;
    }
}

ReceivedEventArgs
SafetyProtocolCommand_t05_Ver2_4_X::readBackRequest(const ReceivedEventArgs &request) const
{
    // PW is read back with PR and WW with WR.
    if (request.command == "PW" || request.command == "WW")
        return expectedReply(request.command, request.data, request.command.left(1) + "R",
                             ZoneHeader);
    return SafetyProtocolCommand_t05_Ver2_3_X::readBackRequest(request);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::parseZoneRecord(const ReceivedEventArgs &reply,
                                                         RegionDataArgs &record)
{
    // An unknown resolution has no record length: no reply of it is taken, not even one
    // that carries only its header.
    const int steps = reply.data.size() > 3 ? resolutionSteps(reply.data.at(3)) : 0;
    // Header, two status characters and four per step: digit '2' needs 4 + 2 + 271 * 4 = 1090
    // characters. Later accesses rely on this check.
    if (steps == 0 || reply.data.size() != ZoneHeader + 2 + steps * 4)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(4, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    record.areaNumber = hexFieldToInt(reply.data.mid(1, 2));
    record.data = reply.data.mid(ZoneHeader + 2);
    record.resolutionType = reply.data.at(3) - '0';
    record.rawData = record.data;
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::zoneWriteLayout(const ReceivedEventArgs &reply,
                                                         int &headerLength, int &dataLength) const
{
    const int steps = reply.data.size() > 3 ? resolutionSteps(reply.data.at(3)) : 0;
    // Both lengths are filled even when the result is false; the data length is then 0.
    headerLength = ZoneHeader;
    dataLength = steps * 4;
    return steps > 0;
}
