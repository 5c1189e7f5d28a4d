/*
 * Judges replies by their two command letters against the lengths and options of a
 * ReplyJudgeTable. judgeReply picks the judge; the judge tests length, status and, where it
 * matters, sub-header, then cuts out the payload and emits a done signal. Sizes and optional
 * commands come from the virtual table(), so a derived generation such as RTVQ copies this class's
 * table, changes entries and reuses the judges. Write replies carry their status at the end, read
 * replies near the front, which is why the two have separate checking helpers.
 */
#include "safetyprotocolcommand_t05.h"

#include "areas/regiontype.h"
#include "link/hexfields.h"

namespace {
// 4324 characters. Read replies differ only in what precedes them: 4 characters for a reference
// area, 5 for an area record and 14 for a zone, giving totals of 4328, 4329 and 4338.
constexpr int StepData = 1081 * 4;
// EtherCAT zone replies: a header of 14 characters with the status, then the steps.
constexpr int ZoneStepsAt = 14;
// Indexed by the kind that the read judges pass: 0 protection, 1 warning, 2 muting.
// ZoneRecord::valueAt uses the same index, so both orders must change together.
const int ZoneKinds[] = { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
                          RegionType::MutingRegionType };
// Each value takes four characters, so the payload is 4096 long and the whole reply data 4100.
constexpr int CollectionValues = 1024;
// A list, although it has one entry, because checkDataReply also serves collection replies, where
// RTVQ accepts both "14" and "15".
const QByteArrayList SubHeader00 = { "00" };
} // namespace

SafetyProtocolCommand_t05::SafetyProtocolCommand_t05(QObject *parent)
    : SafetyProtocolCommand(parent)
{ }

// Static, so that a derived generation can copy this table by naming the class and then change
// entries in its copy.
const ReplyJudgeTable &SafetyProtocolCommand_t05::generationTable()
{
    // Built on the first call and kept until the program ends. The returned reference, and
    // iterators into its maps, therefore stay valid for the callers.
    static const ReplyJudgeTable table = [] {
        using T = ReplyJudgeTable;
        // Whatever is not set below, such as scanData or responseTimeData, keeps the default of
        // the table type.
        T t;
        // Read lengths count the whole reply data: two characters of sub-header, two of status,
        // then the payload. The 12 for "00" thus leaves 8 characters for the signal.
        t.setRead("00", T::GeneralSetting, 12);
        t.setRead("01", T::ProjectInfo, 4484, 0);
        t.setRead("02", T::AreaSequence, 2054);
        t.setRead("03", T::Edm, 16);
        t.setRead("04", T::Interlock, 16);
        t.setRead("05", T::ReferenceMonitor, 10);
        t.setRead("06", T::Muting, 36);
        t.setRead("07", T::MasterSlave, 12);
        t.setRead("08", T::EncoderInput, 1064);
        t.setRead("09", T::Address, 40);
        const QList<QPair<QByteArray, int>> writes = {
            { "00", 8 }, { "01", 4480 }, { "02", 2050 }, { "03", 12 },   { "04", 12 },
            { "05", 6 }, { "06", 32 },   { "07", 8 },    { "08", 1060 }, { "09", 36 },
        };
        // Write lengths count the payload alone, since judgeWriteReply adds header and status
        // itself. Each is therefore 4 less than the read length of the same sub-header: "03" reads
        // 16 and writes 12.
        for (const auto &write : writes)
            t.setWrite(write.first, write.second);
        return t;
    }();
    return table;
}

// Judges must take their lengths from here, not from generationTable(): that one is static and
// would give this class's values even inside a derived generation.
const ReplyJudgeTable &SafetyProtocolCommand_t05::table() const
{
    return generationTable();
}

// RTVQ sets "PD00", whose letters lead to judgePdReply, where "AR" leads to judgeMeasurementReply.
QByteArray SafetyProtocolCommand_t05::measurementCommand() const
{
    return table().measurementCommand;
}

bool SafetyProtocolCommand_t05::judgeReply(const ReceivedEventArgs &reply)
{
    using Judge = bool (SafetyProtocolCommand_t05::*)(const ReceivedEventArgs &);
    // The map is shared by all generations. A command that only some of them know still has its
    // entry here, and its judge refuses it when the table holds zero or false for it.
    static const QHash<QByteArray, Judge> judges = {
        { "NM", &SafetyProtocolCommand_t05::judgeNormalModeReply },
        { "SM", &SafetyProtocolCommand_t05::judgeSettingModeReply },
        { "UW", &SafetyProtocolCommand_t05::judgePasswordChangeReply },
        { "DS", &SafetyProtocolCommand_t05::judgeDefaultParameterReply },
        { "VR", &SafetyProtocolCommand_t05::handleVersionReply },
        { "FS", &SafetyProtocolCommand_t05::judgeFlashStartReply },
        { "FE", &SafetyProtocolCommand_t05::judgeFlashEndReply },
        { "WW", &SafetyProtocolCommand_t05::judgeWarningAreaWriteReply },
        { "PW", &SafetyProtocolCommand_t05::judgeProtectionAreaWriteReply },
        { "MW", &SafetyProtocolCommand_t05::judgeMutingAreaWriteReply },
        { "RW", &SafetyProtocolCommand_t05::judgeReferenceAreaWriteReply },
        { "OW", &SafetyProtocolCommand_t05::judgeResponseTimeWriteReply },
        { "WR", &SafetyProtocolCommand_t05::judgeWarningAreaReadReply },
        { "PR", &SafetyProtocolCommand_t05::judgeProtectionAreaReadReply },
        { "MR", &SafetyProtocolCommand_t05::judgeMutingAreaReadReply },
        { "RR", &SafetyProtocolCommand_t05::judgeReferenceAreaReadReply },
        { "OR", &SafetyProtocolCommand_t05::judgeResponseTimeReadReply },
        { "SR", &SafetyProtocolCommand_t05::judgeSettingReadReply },
        { "SW", &SafetyProtocolCommand_t05::judgeSettingWriteReply },
        { "AR", &SafetyProtocolCommand_t05::judgeMeasurementReply },
        { "EC", &SafetyProtocolCommand_t05::judgeErrorClearReply },
        { "ER", &SafetyProtocolCommand_t05::judgeErrorLogReply },
        { "DC", &SafetyProtocolCommand_t05::judgeDetectionLogClearReply },
        { "DL", &SafetyProtocolCommand_t05::judgeDetectionLogReply },
        { "CC", &SafetyProtocolCommand_t05::judgeCrcCalculationReply },
        { "SI", &SafetyProtocolCommand_t05::judgeSensorInformationReply },
        { "CV", &SafetyProtocolCommand_t05::judgeContaminationVersionReply },
        { "CR", &SafetyProtocolCommand_t05::judgeCollectionDataReply },
        { "CW", &SafetyProtocolCommand_t05::judgeCorrectionDataWriteReply },
        { "SB", &SafetyProtocolCommand_t05::judgeRebootReply },
        { "PD", &SafetyProtocolCommand_t05::judgePdReply },
    };
    // value() gives a null member pointer for letters that are not in the map, which the next line
    // turns into a command fault.
    const Judge judge = judges.value(reply.command);
    return judge ? (this->*judge)(reply) : commandFault(reply);
}

// Expects header, data and a two-character status, in that order. An area write with a header of 3
// must be 3 + 4324 + 2 = 4329 long. out is filled only after both checks pass, so callers must not
// use it after false.
bool SafetyProtocolCommand_t05::judgeWriteReply(const ReceivedEventArgs &reply, SendData &out,
                                                int headerLength, int dataLength)
{
    // The exact length comes first, because the cuts below rely on it to separate data from
    // status.
    if (reply.data.size() != headerLength + dataLength + 2)
        return lengthFault(reply);
    const QByteArray status = reply.data.right(2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    out.header = reply.data.left(headerLength);
    // Cleared explicitly, so that a reused out cannot carry an older spare part.
    out.spare = QByteArray();
    out.data = reply.data.mid(headerLength, dataLength);
    return true;
}

// Adds the tail to an ordinary write result. With RTVQ's header of 12 and tail offset of 2, the
// reply is 4338 long and the tail 4334: the rest of the header and the steps, without index and
// status. That is the same span as the content of a zone read.
bool SafetyProtocolCommand_t05::judgeZoneWriteReply(const ReceivedEventArgs &reply, SendData &out,
                                                    int headerLength, int dataLength,
                                                    int tailOffset)
{
    if (!judgeWriteReply(reply, out, headerLength, dataLength))
        return false;
    // The status is cut off before the offset is applied; otherwise it would end up as the last
    // two characters of the tail.
    out.tail = reply.data.left(reply.data.size() - 2).mid(tailOffset);
    return true;
}

// Checks replies laid out as sub-header, status, payload. The length includes the first four
// characters, so callers add 4 to the payload size from the table.
bool SafetyProtocolCommand_t05::checkDataReply(const ReceivedEventArgs &reply, int length,
                                               const QByteArrayList &subHeaders)
{
    if (reply.data.size() != length)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    // Tested after the status, so that a refused reply is reported by its status even if its
    // sub-header is unexpected too.
    if (!subHeaders.contains(reply.data.left(2)))
        return subHeaderFault(reply, status);
    return true;
}

// Unlike checkDataReply, this tests the status before the length. The right length is known only
// once the sub-header is found, and a refusal shorter than a full reply is still reported by its
// status. Data too short to hold a status fails here as well, because an empty status does not
// pass.
bool SafetyProtocolCommand_t05::judgeSettingReadReply(const ReceivedEventArgs &reply)
{
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    // The comparison with constEnd() on the next line works only because table() returns a
    // reference to the same table on each call; a copy would make the iterators unrelated.
    const auto rule = table().reads.constFind(reply.data.left(2));
    if (rule == table().reads.constEnd())
        return subHeaderFault(reply, status);
    // A known sub-header with this mark ends without success and without a fault signal. It is
    // tested before the length, which has no meaning for such an entry.
    if (rule->signal == ReplyJudgeTable::Unanswered)
        return false;
    if (reply.data.size() != rule->length)
        return lengthFault(reply);
    // Skips sub-header and status; receivers get the payload only, and the rule tells which signal
    // to use.
    emitSettingRead(*rule, reply.data.mid(4));
    return true;
}

// Maps a table entry to its signal. There is no default branch, so a compiler can warn when a new
// value in the table type has no case here. Signals that serve several sub-headers also get
// rule.block.
void SafetyProtocolCommand_t05::emitSettingRead(const ReplyJudgeTable::SettingRead &rule,
                                                const QByteArray &data)
{
    using T = ReplyJudgeTable;
    switch (rule.signal) {
    // judgeSettingReadReply returns before it gets here with this value; the case keeps the switch
    // complete.
    case T::Unanswered:
        break;
    case T::GeneralSetting:
        emit geneSettingReadCommandDone(data);
        break;
    case T::ProjectInfo:
        emit projInfoReadCommandDone(data, rule.block);
        break;
    case T::AreaSequence:
        emit areaSeqReadCommandDone(data);
        break;
    case T::AreaSequenceBlock:
        emit areaSeq2ReadCommandDone(data, rule.block);
        break;
    case T::Edm:
        emit edmReadCommandDone(data);
        break;
    case T::Interlock:
        emit interlockReadCommandDone(data);
        break;
    case T::ReferenceMonitor:
        emit refMoniReadCommandDone(data);
        break;
    case T::Muting:
        emit mutingReadCommandDone(data);
        break;
    case T::MasterSlave:
        emit masSlaReadCommandDone(data);
        break;
    case T::EncoderInput:
        emit encInputReadCommandDone(data);
        break;
    case T::Address:
        emit addressReadCommandDone(data);
        break;
    case T::NanoSegLaserOff:
        emit nanoSegLaserOffReadCommandDone(data);
        break;
    case T::ExtendedEncoder:
        emit extendedEncoderReadCommandDone(data);
        break;
    case T::ExtendedEncoder1:
        emit extendedEncoder1ReadCommandDone(data, rule.block);
        break;
    case T::AuxiliaryOutput:
        emit auxOutputReadCommandDone(data);
        break;
    case T::ConfigurationId:
        emit configIdReadCommandDone(data);
        break;
    case T::EncoderPatternComment:
        emit encoderPatternCommentCommandDone(data);
        break;
    case T::GeneralEncoderInput:
        emit generalEncoderInputCommandDone(data);
        break;
    case T::Encoder2Input:
        emit encoder2InputSettingCommandDone(data, rule.block);
        break;
    case T::Encoder4Input:
        emit encoder4InputSettingCommandDone(data, rule.block);
        break;
    case T::AreaCount:
        emit areaCountReadCommandDone(data);
        break;
    case T::Udp:
        emit udpReadCommandDone(data);
        break;
    case T::SlaveAddress:
        emit slaveAddressCommandDone(data);
        break;
    case T::Comment:
        emit commentReadCommandDone(data, rule.block);
        break;
    case T::CatEncoder:
        emit encoderReadCommandDone(data, rule.block);
        break;
    // In RTVQ eight consecutive sub-headers, hex 1B to 22, lead to this one signal, so the block
    // is the receiver's only means of telling them apart.
    case T::Encoder1234Velocity:
        emit encoder1234VelocityCommandDone(data, rule.block);
        break;
    case T::EncoderAngularVelocity:
        emit encoderAngularVelocityCommandDone(data);
        break;
    case T::TwoEncoderVelocity:
        emit _2encoderVelocityCommandDone(data, rule.block);
        break;
    // RTVQ has 32 sub-headers for this signal, hex 26 to 45, again told apart by the block alone.
    case T::FourEncoderVelocity:
        emit _4encoderVelocityCommandDone(data, rule.block);
        break;
    }
}

// The sub-header picks the expected data length, so it has to be looked up before anything else
// can be checked. For "05" with 6 characters of data the whole reply is 2 + 6 + 2 = 10.
bool SafetyProtocolCommand_t05::judgeSettingWriteReply(const ReceivedEventArgs &reply)
{
    const auto rule = table().writes.constFind(reply.data.left(2));
    if (rule == table().writes.constEnd())
        return subHeaderFault(reply, reply.data.right(2));
    // UnansweredWrite stands in the map in place of a length. It must be caught here, or
    // judgeWriteReply would take it for a real size and announce a length fault.
    if (*rule == ReplyJudgeTable::UnansweredWrite)
        return false;
    SendData out;
    if (!judgeWriteReply(reply, out, 2, *rule)) {
        // judgeWriteReply has already announced the cause; this tells listeners that a setting
        // write is what failed.
        emit settingWriteCommanderrorDetected();
        return false;
    }
    emit settingWriteCommandDone(out);
    return true;
}

// done is the signal to emit on success, which lets one body serve all four area kinds.
bool SafetyProtocolCommand_t05::judgeAreaWrite(const ReceivedEventArgs &reply, int headerLength,
                                               int dataLength,
                                               void (SafetyProtocolCommand::*done)(SendData))
{
    SendData out;
    if (!judgeWriteReply(reply, out, headerLength, dataLength)) {
        emit areaWriteCommanderrorDetected();
        return false;
    }
    // emit expands to nothing, so this is an ordinary call through the member pointer.
    emit(this->*done)(out);
    return true;
}

// Takes header length and tail offset from the table's zone layout and, unlike judgeAreaWrite,
// also fills out.tail.
bool SafetyProtocolCommand_t05::judgeEtherCatZoneWrite(
    const ReceivedEventArgs &reply, void (SafetyProtocolCommand::*done)(SendData))
{
    const ReplyJudgeTable::ZoneRecord &layout = table().zoneRecord;
    SendData out;
    if (!judgeZoneWriteReply(reply, out, layout.writeHeader, StepData, layout.writeTail)) {
        emit areaWriteCommanderrorDetected();
        return false;
    }
    emit(this->*done)(out);
    return true;
}

// Reads a zone record at the offsets of the table's layout; kind selects the region type and the
// place of the total. Only the header's length of 14 and the step data are fixed, so a layout has
// to fit its fields into those 14 characters.
bool SafetyProtocolCommand_t05::judgeZoneRead(const ReceivedEventArgs &reply, int kind,
                                              void (SafetyProtocolCommand::*done)(ZoneDataArgs))
{
    const ReplyJudgeTable::ZoneRecord &layout = table().zoneRecord;
    if (reply.data.size() != ZoneStepsAt + StepData)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(layout.statusAt, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    ZoneDataArgs record;
    record.regionType = ZoneKinds[kind];
    record.number = quint32(hexFieldToInt(reply.data.mid(layout.numberAt, 2)));
    // A negative offset means that this kind reports no total, and value keeps its default. RTVQ
    // reads it at 4 for protection and at 6 for warning, and has none for muting.
    if (layout.valueAt[kind] >= 0)
        record.value = quint32(hexFieldToInt(reply.data.mid(layout.valueAt[kind], 2)));
    // In RTVQ this is 10 characters from offset 4, which ends exactly where the steps begin at 14.
    record.header = reply.data.mid(layout.headerAt, layout.headerLength);
    record.steps = reply.data.mid(ZoneStepsAt);
    // Header and steps in one piece, running to the end of the reply.
    record.content = reply.data.mid(layout.headerAt);
    emit(this->*done)(record);
    return true;
}

bool SafetyProtocolCommand_t05::judgeZoneWrite(const ReceivedEventArgs &reply,
                                               void (SafetyProtocolCommand::*done)(SendData))
{
    // Zone layouts and area layouts exclude each other within a generation, so this one flag
    // decides for the whole reply.
    if (table().zoneRecord.used)
        return judgeEtherCatZoneWrite(reply, done);
    int headerLength = 0;
    int dataLength = 0;
    if (!zoneWriteLayout(reply, headerLength, dataLength)) {
        // The result is dropped on purpose: the area write signal still has to follow the length
        // fault.
        lengthFault(reply);
        emit areaWriteCommanderrorDetected();
        return false;
    }
    return judgeAreaWrite(reply, headerLength, dataLength, done);
}

// One layout fits all replies here, so the reply is ignored and the result is true. A false result
// makes judgeZoneWrite announce a length fault.
bool SafetyProtocolCommand_t05::zoneWriteLayout(const ReceivedEventArgs &, int &headerLength,
                                                int &dataLength) const
{
    headerLength = 3;
    dataLength = StepData;
    return true;
}

bool SafetyProtocolCommand_t05::judgeProtectionAreaWriteReply(const ReceivedEventArgs &reply)
{
    return judgeZoneWrite(reply, &SafetyProtocolCommand::protAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::judgeWarningAreaWriteReply(const ReceivedEventArgs &reply)
{
    return judgeZoneWrite(reply, &SafetyProtocolCommand::warnAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::judgeMutingAreaWriteReply(const ReceivedEventArgs &reply)
{
    if (table().zoneRecord.used)
        return judgeEtherCatZoneWrite(reply, &SafetyProtocolCommand::mutAreaWriteCommandDone);
    // Uses the fixed header of 3 and does not ask zoneWriteLayout, so a change to that layout does
    // not reach muting writes.
    return judgeAreaWrite(reply, 3, StepData, &SafetyProtocolCommand::mutAreaWriteCommandDone);
}

// Has no zone variant: the header stays at 2 characters, for a total of 4328, whether or not the
// table uses zone records.
bool SafetyProtocolCommand_t05::judgeReferenceAreaWriteReply(const ReceivedEventArgs &reply)
{
    return judgeAreaWrite(reply, 2, StepData, &SafetyProtocolCommand::refAreaWriteCommandDone);
}

// Layout: one index character, two hex digits of area number, two of status, then the steps. Data
// that starts "10A00" is index 1, area 10, status "00". The index is left to the caller, because
// its meaning differs between area kinds.
bool SafetyProtocolCommand_t05::parseT05AreaRecord(const ReceivedEventArgs &reply,
                                                   RegionDataArgs &record)
{
    if (reply.data.size() != 3 + 2 + StepData)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(3, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    record.areaNumber = hexFieldToInt(reply.data.mid(1, 2));
    record.data = reply.data.mid(5);
    record.rawData = record.data;
    return true;
}

// Used by protection and warning reads only; muting reads call parseT05AreaRecord directly, so a
// change here leaves them as they are.
bool SafetyProtocolCommand_t05::parseZoneRecord(const ReceivedEventArgs &reply,
                                                RegionDataArgs &record)
{
    return parseT05AreaRecord(reply, record);
}

bool SafetyProtocolCommand_t05::judgeProtectionAreaReadReply(const ReceivedEventArgs &reply)
{
    if (table().zoneRecord.used)
        return judgeZoneRead(reply, 0, &SafetyProtocolCommand::protectionZoneReadDone);
    RegionDataArgs record;
    if (!parseZoneRecord(reply, record))
        return false;
    // Any character other than '0' counts as the second zone. Reading position 0 is valid because
    // the parser has already checked the length.
    record.secondZone = reply.data.at(0) != '0';
    emit protAreaReadCommandDone(record);
    return true;
}

bool SafetyProtocolCommand_t05::judgeWarningAreaReadReply(const ReceivedEventArgs &reply)
{
    if (table().zoneRecord.used)
        return judgeZoneRead(reply, 1, &SafetyProtocolCommand::warningZoneReadDone);
    RegionDataArgs record;
    if (!parseZoneRecord(reply, record))
        return false;
    // The reply counts warnings from 1 and the record from 0, so '1' becomes 0. '0' or a character
    // that is not a digit gives -1.
    record.warningIndex = reply.data.left(1).toInt() - 1;
    emit warnAreaReadCommandDone(record);
    return true;
}

bool SafetyProtocolCommand_t05::judgeMutingAreaReadReply(const ReceivedEventArgs &reply)
{
    if (table().zoneRecord.used)
        return judgeZoneRead(reply, 2, &SafetyProtocolCommand::mutingZoneReadDone);
    RegionDataArgs record;
    if (!parseT05AreaRecord(reply, record))
        return false;
    record.secondZone = reply.data.at(0) != '0';
    emit mutAreaReadCommandDone(record);
    return true;
}

// The two leading characters are a data type, not index and area number, so the status sits at 2
// instead of 3 and the area record parser does not fit.
bool SafetyProtocolCommand_t05::judgeReferenceAreaReadReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != 2 + 2 + StepData)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    emit refAreaReadCommandDone(hexFieldToInt(reply.data.left(2)), reply.data.mid(4));
    return true;
}

// Failure is reported through the setting write signal, as response times have no failure signal
// of their own.
bool SafetyProtocolCommand_t05::judgeResponseTimeWriteReply(const ReceivedEventArgs &reply)
{
    SendData out;
    if (!judgeWriteReply(reply, out, 2, table().responseTimeData)) {
        emit settingWriteCommanderrorDetected();
        return false;
    }
    emit respTimeWriteCommandDone(out);
    return true;
}

bool SafetyProtocolCommand_t05::judgeResponseTimeReadReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != table().responseTimeData + 4)
        return lengthFault(reply);
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkStatus(status, true))
        return statusFault(reply, status);
    emit respTimeReadCommandDone(reply.data.mid(4));
    return true;
}

// RTVQ sets 4443 characters of scan data, so its reply must be 4447 long.
bool SafetyProtocolCommand_t05::judgeMeasurementReply(const ReceivedEventArgs &reply)
{
    if (!checkDataReply(reply, table().scanData + 4, SubHeader00))
        return false;
    emit sensorDataReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::judgePdReply(const ReceivedEventArgs &reply)
{
    // Zero means that this generation lacks the command. Without this test a four-character reply
    // with a good status would pass as an empty scan.
    if (table().pdData == 0)
        return commandFault(reply);
    if (!checkDataReply(reply, table().pdData + 4, SubHeader00))
        return false;
    emit PDCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::judgeSensorInformationReply(const ReceivedEventArgs &reply)
{
    // Zero switches the command off here too, before any length is compared.
    if (table().sensorInformationData == 0)
        return commandFault(reply);
    if (!checkDataReply(reply, table().sensorInformationData + 4, SubHeader00))
        return false;
    emit sensorInformationDataReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::judgeContaminationVersionReply(const ReceivedEventArgs &reply)
{
    if (table().contaminationVersionData == 0) {
        // Not repeated: a sensor without a contamination version will not grow one.
        commandFault(reply);
        // True here does not mean that a version was read: the fault has been announced and no
        // data signal follows.
        return true;
    }
    if (!checkDataReply(reply, table().contaminationVersionData + 4, SubHeader00))
        return false;
    emit contamiVersionDataReadCommandDone(reply.data.mid(4));
    return true;
}

// The sub-header must be one of the generation's collection tables. Which one it was is not passed
// on, so a receiver that needs to know has to remember its request.
bool SafetyProtocolCommand_t05::judgeCollectionDataReply(const ReceivedEventArgs &reply)
{
    if (!checkDataReply(reply, 4 + CollectionValues * 4, table().collectionTables))
        return false;
    QVector<int> values;
    values.reserve(CollectionValues);
    // Value i sits at 4 + 4 * i: the second at 8 to 11, the last at 4096 to 4099, which is the end
    // of the reply.
    for (int i = 0; i < CollectionValues; ++i)
        values.append(hexFieldToInt(reply.data.mid(4 + i * 4, 4)));
    emit collectionDataReadCommandDone(values);
    return true;
}

// As long as a collection reply, 4100 characters, but with the status at the end, hence the short
// reply check.
bool SafetyProtocolCommand_t05::judgeCorrectionDataWriteReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply, 4 + CollectionValues * 4))
        return false;
    emit correctionDataWriteCommandDone(reply.data);
    return true;
}

// True means only that the reply had the right form; a refused reboot also ends in
// rebootCommandDone, with its status as the argument.
bool SafetyProtocolCommand_t05::judgeRebootReply(const ReceivedEventArgs &reply)
{
    if (!table().reboot)
        return commandFault(reply);
    if (reply.data.size() != 4)
        return lengthFault(reply);
    // The protocol decides which statuses mean a reboot.
    emit rebootCommandDone(reply.data.mid(2, 2));
    return true;
}

// The payload length comes from the table: RTVQ's 1560 characters make a reply of 1564.
bool SafetyProtocolCommand_t05::judgeDetectionLogReply(const ReceivedEventArgs &reply)
{
    if (!checkDataReply(reply, table().detectionLogData + 4, SubHeader00))
        return false;
    emit detectionLogReadCommandDone(reply.data.mid(4));
    return true;
}
