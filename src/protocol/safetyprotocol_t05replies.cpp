// Write acknowledgements, frame errors, the reference-monitoring and address decoders, scan
// status fields and the helpers the firmware classes share.
#include "safetyprotocol_t05.h"

#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <limits>

namespace {
// Highest error number that still fits two hexadecimal digits after sensorErrorCode adds its
// offset: 191 + 64 = 255, or FF.
constexpr int LastErrorNumberLimit = 191;
// Digits of one address field. An address reply begins with three of them, so takeAddress reads 36
// digits.
constexpr int AddressDigits = 12;

// A hexadecimal field, or -1 when it is not one or passes what an int holds (its value would
// turn negative and pass the callers' upper bounds).
int readHex(const QByteArray &field)
{
    bool ok = false;
    const uint value = field.toUInt(&ok, 16);
    // toUInt already fails on text that is not hexadecimal. The limit catches what parses but is
    // too large: FFFFFFFF would be -1 as an int by wrapping, and 80000000 a large negative number.
    // BF gives 191.
    return ok && !field.isEmpty() && value <= uint(std::numeric_limits<int>::max()) ? int(value)
                                                                                    : -1;
}

struct WrittenZone
{
    int number; // zone, warning or protection number
    int area;
};

// Splits the header of a zone write acknowledgement: the first character is the zone number, the
// next two are the area. Header 105 gives zone 1 of area 5. The callers pass the area on as the
// header gives it, with no offset.
WrittenZone writtenZone(const QByteArray &header)
{
    return { hexFieldToInt(header.left(1)), hexFieldToInt(header.mid(1, 2)) };
}
} // namespace

// Turns a frame error into the text errorDetected carries. The error's value is the index into the
// names, so the table must keep the order of the enum: 2 gives CRCError. Value 0 is no error and
// raises no signal; a value outside the table is still reported, with an empty name beside the
// received frame.
void SafetyProtocol_t05::onFormatErrorDetected(AbstractProtocolFormat::FormatErrorType error,
                                               const QByteArray &receiveData)
{
    static const char *const names[]
        = { nullptr, "STXLackError", "CRCError", "CommandSizeError", "CommandMinError" };
    const int index = int(error);
    if (index == 0)
        return;
    const bool named = index > 0 && index < int(sizeof(names) / sizeof(names[0]));
    emit errorDetected(named ? QString::fromLatin1(names[index]) : QString(),
                       ReceivedEventArgs(QByteArray(), receiveData), QByteArray());
}

// Announces which setting the sensor has acknowledged. The sub-header is the index into the table
// of signals, so the order of the entries is part of the protocol: 00 is sensing, 04 interlock, 08
// encoder input. A new entry may only go at the end, unless the sub-headers move with it.
void SafetyProtocol_t05::onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    // Kept before the signal goes out, so that a directly connected slot already finds the data of
    // this write. The acknowledgements below keep the same order.
    setWrittenData(data.data);
    using Written = void (SafetyProtocol::*)();
    static const Written written[] = {
        &SafetyProtocol::sensingSettingWrote,      &SafetyProtocol::generalSettingAndAreaInfoWrote,
        &SafetyProtocol::areaSequenceSettingWrote, &SafetyProtocol::edmSettingWrote,
        &SafetyProtocol::interlockSettingWrote,    &SafetyProtocol::referenceMonitorSettingWrote,
        &SafetyProtocol::mutingSettingWrote,       &SafetyProtocol::masterSlaveSettingWrote,
        &SafetyProtocol::encoderInputSettingWrote,
    };
    // Sub-headers are hexadecimal: the later groups 0A to 0F are no sensing write.
    const int subHeader = readHex(data.header);
    // The lower bound catches the -1 readHex gives for an unreadable header, the upper one a group
    // beyond the table: 0A is 10, and the table ends at index 8. Both end in the error below.
    if (subHeader >= 0 && subHeader < int(sizeof(written) / sizeof(written[0]))) {
        // Taken from the table before the call, as GCC 12's undefined-behaviour checks misread
        // an array element called as a member in place.
        const auto signal = written[subHeader];
        emit(this->*signal)();
        return;
    }
    emit errorDetected(QString(), ReceivedEventArgs(data.header, data.data),
                       QByteArrayLiteral("Unknown command"));
}

void SafetyProtocol_t05::onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    const WrittenZone zone = writtenZone(data.header);
    emit warningRegionWrote(zone.area, zone.number);
}

void SafetyProtocol_t05::onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    const WrittenZone zone = writtenZone(data.header);
    // The signal carries a flag instead of the number: zone 1 is true, any other number false. The
    // muting acknowledgement does the same, while the warning one passes the number itself.
    emit protectRegionWrote(zone.area, zone.number == 1);
}

void SafetyProtocol_t05::onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    const WrittenZone zone = writtenZone(data.header);
    emit mutingRegionWrote(zone.area, zone.number == 1);
}

// The reference zone is written in parts, whose type is in the first two header digits. Each part
// is announced by its type; the Max part also reports the whole zone as written, just as the Max
// reply completes a read of it.
void SafetyProtocol_t05::onRefAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    const int type = hexFieldToInt(data.header.left(2));
    emit referenceRegionWrote(type);
    if (type == SafetyCommandGenerator::Max)
        emit referenceAreaWrote();
}

void SafetyProtocol_t05::onRespTimeWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    emit responseTimeWrote();
}

void SafetyProtocol_t05::onRefMoniReadCommandReady(const QByteArray &data)
{
    decodeReferenceMonitor(data, false);
}

void SafetyProtocol_t05::onAddressReadCommandReady(const QByteArray &data)
{
    QByteArray rest;
    if (IPAddressSetting *setting = takeAddress(data, rest))
        emit addressReady(setting);
}

// Decodes the three addresses at the front of the reply and leaves in rest what follows them, for
// a caller whose record is longer. Returns null without an address setting; rest is then as the
// caller passed it, though the reply is already kept as read data.
IPAddressSetting *SafetyProtocol_t05::takeAddress(const QByteArray &data, QByteArray &rest)
{
    // The reader is bound to rest by pointer, so it reads what rest is given further down, not
    // what it holds here.
    ReplyFieldReader fields(&rest);
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    IPAddressSetting *setting = settings ? settings->ipAddressSetting() : nullptr;
    if (!setting)
        return nullptr;
    rest = data;
    setting->init();
    setting->setIpAddress(addressText(fields.take(AddressDigits)));
    setting->setSubnetMask(addressText(fields.take(AddressDigits)));
    setting->setDefaultGateway(addressText(fields.take(AddressDigits)));
    return setting;
}

void SafetyProtocol_t05::correctionDataWriteCommandDone(const QByteArray &receiveData)
{
    // Passed on as received: unlike the write acknowledgements above, this one leaves the kept
    // written data as it was.
    emit correctionDataWriteDone(receiveData);
}

// The status helpers from here to fetchEncoderSpeed each take their field off the front of the
// caller's buffer. They must therefore be called in the order of the fields in the record; one
// left out or swapped shifts all the fields after it.
void SafetyProtocol_t05::fetchOperationMode(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    status.setOperationMode(fields.take(1) == "1" ? 1 : 0);
}

void SafetyProtocol_t05::parseStatusFields(QByteArray &data,
                                           SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    const int area = readHex(fields.take(2));
    // A field that is not hexadecimal or lies beyond the limit leaves the area number as it was.
    // Its two digits are used up all the same, so the next field stays aligned.
    if (area >= 0 && area <= FirstSetRecords::Areas)
        status.setAreaNumber(area);
}

void SafetyProtocol_t05::fetchErrorStatus(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    status.setErrorStatus(fields.take(1) == "1");
}

void SafetyProtocol_t05::parseLastErrorNumber(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    const int number = readHex(fields.take(2));
    // BF (191) is taken; C0 (192) is not, and the status then keeps its earlier number.
    if (number >= 0 && number <= LastErrorNumberLimit)
        status.setLastErrorNumber(number);
}

void SafetyProtocol_t05::fetchLockoutStatus(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    status.setLockoutStatus(fields.take(1) == "1");
}

void SafetyProtocol_t05::skipStatusFlags(QByteArray &data)
{
    ReplyFieldReader fields(&data);
    // The value is dropped on purpose: the call only moves the buffer past two characters the
    // status does not use.
    fields.take(2);
}

void SafetyProtocol_t05::fetchEncoderSpeed(QByteArray &data,
                                           SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderSpeed(fields.speed());
}

// Copies the pattern number the status holds at this moment, so it has to run after that number is
// set.
void SafetyProtocol_t05::updateMonitorPatternNumber(SafetyData::SafetyOperatingStatus &status)
{
    status.setMonitorEncoderPatternNumber(status.patternNumber());
}

void SafetyProtocol_t05::updateMonitorErrorNumber(SafetyData::SafetyOperatingStatus &status)
{
    // Must follow parseLastErrorNumber, as it derives the code from the stored number. If that
    // call refused its field, the code still belongs to the earlier number.
    status.setMonitorErrorNumber(sensorErrorCode(status.lastErrorNumber()));
}

QString SafetyProtocol_t05::addressText(const QByteArray &digits)
{
    return ReplyFieldReader::addressText(digits);
}

int SafetyProtocol_t05::sensorErrorCode(int value)
{
    // Number 5 becomes 0x45 (69).
    return value + 0x40;
}

int SafetyProtocol_t05::startRestartModeFromFlags(int a, int b)
{
    return InterlockSetting::modeOfFlags(a, b);
}

QByteArray SafetyProtocol_t05::cutAtChar(const QByteArray &text, char c)
{
    const int first = text.indexOf(c);
    if (first < 0)
        return text;
    QByteArray result = text;
    return result.remove(first, text.lastIndexOf(c) + 1);
}

// Resets the general setting and hands it out for filling, or returns null if there is none. Call
// it before the fields are set and only for the first block of a record: a reset on a later block
// would come after the first one's fields.
GeneralSetting *SafetyProtocol_t05::resetGeneralSetting()
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (general)
        general->init();
    return general;
}

// Shares out one block of area comments. An active area's text goes to its area object; a text
// beyond the active count is held in the general setting, and the object's comment is emptied.
// With 8 active areas, a text for area 9 is held. The active count comes from the sensing reply,
// so that has to be decoded first.
void SafetyProtocol_t05::takeAreaComments(int first, const QStringList &texts)
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    // Starts from what is already held, so that a second block adds to the first instead of
    // replacing it.
    GeneralSetting::AreaComments held
        = general ? general->heldAreaComments() : GeneralSetting::AreaComments();
    for (int i = 0; i < texts.size(); ++i) {
        // first counts from 0 and areas from 1, as row 0 is the reference row: entry 0 of a block
        // that starts at 32 is area 33.
        const int area = first + i + 1;
        const bool active = area <= m_activeAreaCount;
        // Removed before the test, so that an area that has become active, or whose text is now
        // empty, leaves no old entry behind.
        held.remove(area);
        if (!active && !texts.at(i).isEmpty())
            held.insert(area, texts.at(i));
        if (area < areaCount()) {
            if (const QSharedPointer<AreaObject> object = areaAt(area))
                object->setComment(active ? texts.at(i) : QString());
        }
    }
    if (general)
        general->setHeldAreaComments(held);
}

// Replies the first message set does not carry.
void SafetyProtocol_t05::onSlaveAddressCommandReady(const QByteArray &)
{ }
// Like the other empty handlers here, it does not call setReadData, so the last reply decoded
// stays the kept one.
void SafetyProtocol_t05::onCommentReadCommandReady(const QByteArray &, FromAreaType)
{ }
void SafetyProtocol_t05::onAreaSeq2ReadCommandReady(const QByteArray &, FromAreaType)
{ }
void SafetyProtocol_t05::onExtendedEncoder1ReadCommandReady(const QByteArray &,
                                                            EncoderParameterType)
{ }
void SafetyProtocol_t05::onEncoderReadCommandReady(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::onConfigurationIdReadCommandReady(const QByteArray &)
{ }
void SafetyProtocol_t05::onAuxiliaryOutputReadCommandReady(const QByteArray &)
{ }
void SafetyProtocol_t05::onAreaCountReadCommandReady(const QByteArray &)
{ }
void SafetyProtocol_t05::onUdpReadCommandReady(const QByteArray &)
{ }
void SafetyProtocol_t05::onEncoderPatternCommentReadDone(const QByteArray &)
{ }
void SafetyProtocol_t05::onGeneralEncoderInputSettingReadDone(const QByteArray &)
{ }
void SafetyProtocol_t05::onEncoder2InputSettingReadDone(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::onEncoder4InputSettingReadDone(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::onEncoder1234VelocityReadDone(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::onEncoderAngularVelocityReadDone(const QByteArray &)
{ }
void SafetyProtocol_t05::on2EncoderVelocityReadDone(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::on4EncoderVelocityReadDone(const QByteArray &, EncoderParameterType)
{ }
void SafetyProtocol_t05::onProtectionZoneReadDone(const ZoneDataArgs &)
{ }
void SafetyProtocol_t05::onWarningZoneReadDone(const ZoneDataArgs &)
{ }
void SafetyProtocol_t05::onMutingZoneReadDone(const ZoneDataArgs &)
{ }
void SafetyProtocol_t05::onReferenceZoneReadDone(const ZoneDataArgs &)
{ }

// Shared decoder of the reference-monitoring record: a flag of two digits, a tolerance of four
// and, if withResponseTime is set, a response time of two. A record that ends early leaves the
// remaining values as init() set them.
void SafetyProtocol_t05::decodeReferenceMonitor(const QByteArray &data, bool withResponseTime)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    ReplyFieldReader fields(data);
    ReadFlagFields::Corrections corrections;
    const bool enabled = ReadFlagFields::referenceMonitoringEnabled(corrections, fields.value(2));
    // Set even when the list is empty, which clears the corrections of an earlier read.
    if (settings)
        settings->setReadCorrections(SafetyCommandGenerator::ReferenceMonitor, corrections);
    if (reference) {
        reference->init();
        reference->setEnabled(enabled);
        // Kept whether the monitoring is on or off, so that a write gives the record back.
        if (!fields.atEnd())
            reference->setTolerance(fields.value(4));
        if (withResponseTime && !fields.atEnd())
            reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(fields.value(2)));
    }
    // The protocol's own flag follows the reply even without a setting object, and is set before
    // the signal, so that a receiver finds both in step.
    setReferenceMonitorEnabled(enabled);
    if (reference)
        emit referenceMonitorReady(reference);
}

// Returns false, with nothing queued, if there is no generator or it gives an empty reboot
// command; otherwise the result is that of queueRequest.
bool SafetyProtocol_t05::queueRebootRequest()
{
    SafetyCommandGenerator *generator = commandGenerator();
    const QByteArray request = generator ? generator->rebootCommand() : QByteArray();
    return !request.isEmpty() && queueRequest(request);
}

void SafetyProtocol_t05::decodeConfigurationId(const QByteArray &data)
{
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return;
    // The reader takes fields off its buffer, so it works on a copy: first the eight digits of the
    // configuration ID, then eight of the one that is not full.
    QByteArray rest = data;
    ReplyFieldReader fields(&rest);
    general->setConfigurationID(withHexPrefix(QString::fromLatin1(fields.take(8))));
    general->setConfigurationIDNotFull(withHexPrefix(QString::fromLatin1(fields.take(8))));
    emit configurationIdReady(general);
}
