/*
 * Decodes status and parameter replies of the RTVQ model and supplies its codes, group lists and
 * settings image to the shared EtherCAT code. Each of the two status decoders copies its reply and
 * passes the copy by reference to small field functions, which read it from the front, so the
 * order of the calls is the layout of the reply. The monitor functions then derive display values
 * from a status that is already decoded. The sensing reply takes another path: its fields go into
 * the settings object the protocol holds, then into the area model, and signals announce the
 * result. Group lists and version codes come from GenerationRequests, looked up for this object.
 */
#include "safetyprotocol_rtvq_ver1_0_x.h"
#include "protocol/commands/generatorshortname.h"
#include "readflagfields.h"

#include "detectionsteps.h"
#include "ethercatimage.h"
#include "ethercatreplies.h"
#include "generationrequests.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "areas/areatablemodel.h"
#include "link/hexfields.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"

namespace {
using Status = SafetyData::SafetyOperatingStatus;
using C = SafetyProtocol_RTVQ_Ver1_0_X;
constexpr int RtvqChannels = 5; // interlock and muting channels
constexpr int RtvqZoneNumberAt = 0; // the zone number opens the header
// Both status decoders pass these counts to parseDetectionSteps. They equal the five OSSD flags
// and four warning flags the same replies carry.
constexpr int ProtectionSteps = 5;
constexpr int WarningSteps = 4;

// Whether the settings image leaves an encoder table out: all of them while the encoder input
// is off; otherwise the dynamic areas of the layout not in use, and the angular bands, which
// only encoders 3 and 4 switch by.
bool rtvqImageLeavesOut(G::SensorParamType group, const EncoderInputSetting *encoder)
{
    // Inclusive at both ends. It compares enumerator values, so the encoder groups depend on their
    // order in SensorParamType: a group inserted between two bounds is treated like its
    // neighbours.
    const auto within = [group](G::SensorParamType first, G::SensorParamType last) {
        return group >= first && group <= last;
    };
    // Groups that are not encoder tables stay in the image whatever the encoder setting says, so
    // they are let through before the setting is looked at.
    if (!within(G::RTVQ_Encoder1234MinVelocity1, G::RTVQ_4EncoderDynamicArea32))
        return false;
    // A missing encoder setting counts as an input that is off. The test also guards the
    // dereference below.
    if (!encoder || !encoder->enabled())
        return true;
    // With encoders 3 and 4 in use only the two-encoder areas 1 and 2 drop out, while the angular
    // bands and the four-encoder areas stay. Otherwise it is the reverse:
    // RTVQ_4EncoderDynamicArea1 is left out and RTVQ_2EncoderDynamicArea1 is kept.
    if (encoder->encoder34Use())
        return within(G::RTVQ_2EncoderDynamicArea1, G::RTVQ_2EncoderDynamicArea2);
    return group == G::RTVQ_EncoderAngularVelocity
        || within(G::RTVQ_4EncoderDynamicArea1, G::RTVQ_4EncoderDynamicArea32);
}
} // namespace

// The firmware pair is fixed here as version type 1 and the RTVQ model, so a caller gives only the
// parent. The braced values are matched by position, so their order matters as much as their
// content.
SafetyProtocol_RTVQ_Ver1_0_X::SafetyProtocol_RTVQ_Ver1_0_X(QObject *parent)
    : EtherCatProtocol(1, SensorTypeInformation::RTVQ,
                       { RtvqChannels, EtherCatReplies::FillPadded, false,
                         EtherCatReplies::RtvqDetections, EtherCatZones::OnOffDelaysWidth,
                         RtvqZoneNumberAt },
                       parent)
{ }

// The code is looked up for this object and not spelled out here. The file variant and the group
// lists below come from the same generation entry, so the entry is the one place to change them.
QByteArray SafetyProtocol_RTVQ_Ver1_0_X::versionCode() const
{
    return GenerationRequests::generationOf(*this).versionCode;
}

QByteArray SafetyProtocol_RTVQ_Ver1_0_X::versionCodeForFiles() const
{
    return GenerationRequests::generationOf(*this).versionCodeForFiles;
}

// The base class answers false without sending anything; this model does queue a reboot request
// and returns the result of queueing it.
bool SafetyProtocol_RTVQ_Ver1_0_X::sendRebootCommand()
{
    return queueRebootRequest();
}

QList<SafetyProtocol::ParamType> SafetyProtocol_RTVQ_Ver1_0_X::parameterGroups() const
{
    return GenerationRequests::generationOf(*this).parameterGroups;
}

bool SafetyProtocol_RTVQ_Ver1_0_X::buildReadCommands()
{
    return sendReadBatch(GenerationRequests::readRequests(*this), QStringLiteral("setting"));
}

// Works on the settings and areas the caller passes in, which need not be the ones this protocol
// holds. buildSettingsImage, by contrast, takes the held configuration.
QByteArray SafetyProtocol_RTVQ_Ver1_0_X::buildWriteCommands(
    const RecordJoin &join, SafetyData::SafetySensorSettings *settings, const AreaList &areas)
{
    return GenerationRequests::writeRecords(*this, join, settings, areas);
}

// The unnamed last parameter is the request to exclude the IP address. It has no influence here:
// the image is the same for true and false.
QByteArray SafetyProtocol_RTVQ_Ver1_0_X::buildSettingsImage(const RecordJoin &infoJoin,
                                                            const RecordJoin &requestJoin, bool)
{
    // The image holds the encoder tables the configuration uses, and none while the encoder
    // input is off: a sensor taking it keeps what it holds in the others.
    const EncoderInputSetting *encoder = encoderSetting();
    // Filtering keeps the order of imageList, so the remaining groups follow one another in the
    // image as they do in the full list.
    ProtocolGeneration::Groups groups;
    for (const G::SensorParamType group : GenerationRequests::generationOf(*this).imageList) {
        if (!rtvqImageLeavesOut(group, encoder))
            groups.append(group);
    }
    return EtherCatImage::build(*this, zones(), infoJoin, requestJoin, groups);
}

// Status.

void SafetyProtocol_RTVQ_Ver1_0_X::parseStatusFields(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    const int area = fields.value(2);
    // A number above the highest area is not stored, and the status keeps the area number it had.
    // The field has been read by then, so the fields after it still line up.
    if (area <= EtherCatRecords::Areas)
        status.setAreaNumber(area);
}

// Shared by both status decoders, though the number sits elsewhere in each reply: right after the
// error flag in the sensor data, after the contamination warning in the status map.
void SafetyProtocol_RTVQ_Ver1_0_X::parseLastErrorNumber(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setLastErrorNumber(fields.value(2));
}

// Decodes the status that comes with sensor data. Its fields stand in another order than in
// parseStatusMap, so a change to one decoder cannot simply be copied to the other.
SafetyData::SafetyOperatingStatus
SafetyProtocol_RTVQ_Ver1_0_X::parseSensorData(const QByteArray &data)
{
    Status status;
    QByteArray rest = data;
    // The reader works on rest through a pointer, and the helpers get the same array by reference.
    // Reads through either therefore continue where the last one stopped, which is what allows
    // them to be mixed below.
    ReplyFieldReader fields(&rest);
    status.setOperationMode(fields.flag(1) ? 1 : 0);
    parseStatusFields(rest, status);
    status.setErrorStatus(fields.flag(1));
    parseLastErrorNumber(rest, status);
    status.setLockoutStatus(fields.flag(1));
    // The four lists differ in length: five OSSD, four warning, five muting and five reset
    // entries. A wrong count would shift every field after it.
    status.setOssdStatus(parseFlagList(rest, 5));
    status.setWarningStatus(parseFlagList(rest, 4));
    status.setMutingStatus(parseFlagList(rest, 5));
    status.setResetRequest(parseFlagList(rest, 5));
    status.setPatternNumber(fields.value(2));
    status.setEncoderSpeed(fields.speed());
    status.setEncoderAngularSpeed(fields.speed());
    status.setLaserOffStatus(fields.flag(1));
    status.setContaminationWarningStatus(fields.flag(1));
    parseDetectionSteps(rest, status, ProtectionSteps, WarningSteps);
    // Eight hex digits reach FFFFFFFF, which is 4294967295 and too large for a signed 32-bit
    // integer, hence the long long conversion.
    status.setTimestamp(hexToLongLong(fields.take(8)));
    return status;
}

// Decodes the longer status layout, which adds the raw inputs, the outputs and the separate
// encoder channels to what parseSensorData reads. No field carries a tag, so adding, dropping or
// moving a call changes the meaning of everything read after it.
SafetyData::SafetyOperatingStatus
SafetyProtocol_RTVQ_Ver1_0_X::parseStatusMap(const QByteArray &data)
{
    Status status;
    QByteArray rest = data;
    ReplyFieldReader fields(&rest);
    fetchInputSignalStateAsSeenFromUser(rest, status);
    // Direction and pulse count alternate encoder by encoder: direction 1, count 1, direction 2,
    // count 2 and so on. The pairs of member pointers keep that order; reading all the directions
    // first would take count characters for directions.
    for (const auto &[direction, pulses] :
         { std::pair { &C::fetchEncoder1DirectionHardwareInput,
                       &C::fetchEncoder1PulsecountHardwareInput },
           std::pair { &C::fetchEncoder2DirectionHardwareInput,
                       &C::fetchEncoder2PulsecountHardwareInput },
           std::pair { &C::fetchEncoder3DirectionHardwareInput,
                       &C::fetchEncoder3PulsecountHardwareInput },
           std::pair { &C::fetchEncoder4DirectionHardwareInput,
                       &C::fetchEncoder4PulsecountHardwareInput } }) {
        (this->*direction)(rest, status);
        (this->*pulses)(rest, status);
    }
    fetchOutputSignalStateAsSeenFromUser(rest, status);
    fetchAreaEncoderPatternInput(rest, status);
    fetchResetInput(rest, status);
    fetchMutingInput(rest, status);
    fetchOtherInput(rest, status);
    // Four channel velocities come first, then the linear and the angular one. The hardware input
    // velocities further down follow the same pattern.
    fetchEncoder1FSoEchannelVelocity(rest, status);
    fetchEncoder2FSoEchannelVelocity(rest, status);
    fetchEncoder3FSoEchannelVelocity(rest, status);
    fetchEncoder4FSoEchannelVelocity(rest, status);
    fetchEncoderFSoElinearvelocity(rest, status);
    fetchEncoderFSoEangularvelocity(rest, status);
    fetchOssdStatus(rest, status);
    fetchWarningStatus(rest, status);
    fetchMutingStateOssd(rest, status);
    fetchResetRequest(rest, status);
    parseStatusFields(rest, status);
    status.setOperationMode(fields.flag(1) ? 1 : 0);
    status.setLaserOffStatus(fields.flag(1));
    status.setLockoutStatus(fields.flag(1));
    status.setErrorStatus(fields.flag(1));
    // Three one-character flags in a row: reference error, contamination error, contamination
    // warning. The error and the warning are separate fields and may differ.
    fetchReferenceErrorStatus(rest, status);
    fetchContaminationError(rest, status);
    status.setContaminationWarningStatus(fields.flag(1));
    parseLastErrorNumber(rest, status);
    status.setPatternNumber(fields.value(2));
    fetchEncoder1VelocityHardwareInput(rest, status);
    fetchEncoder2VelocityHardwareInput(rest, status);
    fetchEncoder3VelocityHardwareInput(rest, status);
    fetchEncoder4VelocityHardwareInput(rest, status);
    fetchEncoderHWLinearVelocity(rest, status);
    fetchEncoderHWAngularVelocity(rest, status);
    fetchEncoderFSoEChannelLinearVelocity(rest, status);
    fetchEncoderFSoEChannelAngularVelocity(rest, status);
    // These two speeds fill the same status members as in parseSensorData, so code that uses only
    // them need not know which reply the status came from. The hardware and FSoE speeds above have
    // members of their own.
    status.setEncoderSpeed(fields.speed());
    status.setEncoderAngularSpeed(fields.speed());
    fetchContaminationLevel(rest, status);
    parseDetectionSteps(rest, status, ProtectionSteps, WarningSteps);
    status.setTimestamp(hexToLongLong(fields.take(8)));
    return status;
}

// The fields of the "PD" layout.

void SafetyProtocol_RTVQ_Ver1_0_X::fetchInputSignalStateAsSeenFromUser(QByteArray &data,
                                                                       Status &status)
{
    ReplyFieldReader fields(&data);
    // Eight flags packed into two characters, four to a hex digit.
    status.setInputSignalStateAsSeenFromUser(fields.bits(2, 8));
}

// The direction is kept as the number the sensor sent and not turned into a flag. The functions
// for encoders 2 to 4 differ only in the member they set.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder1DirectionHardwareInput(QByteArray &data,
                                                                       Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder1DirectionHardwareInput(fields.value(1));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder2DirectionHardwareInput(QByteArray &data,
                                                                       Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder2DirectionHardwareInput(fields.value(1));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder3DirectionHardwareInput(QByteArray &data,
                                                                       Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder3DirectionHardwareInput(fields.value(1));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder4DirectionHardwareInput(QByteArray &data,
                                                                       Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder4DirectionHardwareInput(fields.value(1));
}

// Four characters per count, read straight after the direction of the same encoder.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder1PulsecountHardwareInput(QByteArray &data,
                                                                        Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder1PulseCountHardwareInput(fields.value(4));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder2PulsecountHardwareInput(QByteArray &data,
                                                                        Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder2PulseCountHardwareInput(fields.value(4));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder3PulsecountHardwareInput(QByteArray &data,
                                                                        Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder3PulseCountHardwareInput(fields.value(4));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder4PulsecountHardwareInput(QByteArray &data,
                                                                        Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder4PulseCountHardwareInput(fields.value(4));
}

// One character holds both output states; its other two bits are not used.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchOutputSignalStateAsSeenFromUser(QByteArray &data,
                                                                        Status &status)
{
    ReplyFieldReader fields(&data);
    status.setOutputSignalStateAsSeenFromUser(fields.bits(1, 2));
}

// Unlike the packed inputs around it, this field is one number over two characters.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchAreaEncoderPatternInput(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setAreaEncoderPatternInput(fields.value(2));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchResetInput(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setResetInput(fields.bits(2, 5));
}

// Fifteen flags need four hex digits: three would hold only twelve, and four leave one bit over.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchMutingInput(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setMutingInput(fields.bits(4, 15));
}

// Two flags would fit one character, but the field is two wide. The width has to stay as it is, or
// the encoder velocities behind it would be read one character off.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchOtherInput(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setOtherInput(fields.bits(2, 2));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder1FSoEchannelVelocity(QByteArray &data,
                                                                    Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder1FSoEChannelVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder2FSoEchannelVelocity(QByteArray &data,
                                                                    Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder2FSoEChannelVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder3FSoEchannelVelocity(QByteArray &data,
                                                                    Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder3FSoEChannelVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder4FSoEchannelVelocity(QByteArray &data,
                                                                    Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder4FSoEChannelVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderFSoElinearvelocity(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderFSoELinearVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderFSoEangularvelocity(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderFSoEAngularVelocity(fields.speed());
}

// Five flags do not fit one hex digit, so the field takes two. parseSensorData fills the same list
// through parseFlagList, as its reply carries the flags in another form; both give five entries.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchOssdStatus(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setOssdStatus(fields.bits(2, 5));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchWarningStatus(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setWarningStatus(fields.bits(2, 4));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchMutingStateOssd(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setMutingStatus(fields.bits(2, 5));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchResetRequest(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setResetRequest(fields.bits(2, 5));
}

// Reads sixteen characters, two for each of eight channels. The list keeps the order of the reply,
// so index 0 is the first channel sent.
void SafetyProtocol_RTVQ_Ver1_0_X::fetchContaminationLevel(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    QList<int> levels;
    for (int channel = 0; channel < 8; ++channel)
        levels.append(fields.value(2));
    status.setContaminationLevelStatus(levels);
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder1VelocityHardwareInput(QByteArray &data,
                                                                      Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder1VelocityHardwareInput(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder2VelocityHardwareInput(QByteArray &data,
                                                                      Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder2VelocityHardwareInput(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder3VelocityHardwareInput(QByteArray &data,
                                                                      Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder3VelocityHardwareInput(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoder4VelocityHardwareInput(QByteArray &data,
                                                                      Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoder4VelocityHardwareInput(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderHWLinearVelocity(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderHWLinearVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderHWAngularVelocity(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderHWAngularVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderFSoEChannelLinearVelocity(QByteArray &data,
                                                                         Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderFSoEChannelLinearVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchEncoderFSoEChannelAngularVelocity(QByteArray &data,
                                                                          Status &status)
{
    ReplyFieldReader fields(&data);
    status.setEncoderFSoEChannelAngularVelocity(fields.speed());
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchReferenceErrorStatus(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setReferenceErrorStatus(fields.flag(1));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchContaminationError(QByteArray &data, Status &status)
{
    ReplyFieldReader fields(&data);
    status.setContaminationErrorStatus(fields.flag(1));
}

// Works from the OSSD and warning flags already in the status, so it has to run after a decoder
// has filled them.
void SafetyProtocol_RTVQ_Ver1_0_X::updateMonitorLamps(Status &status)
{
    const auto lamps = [](const QList<bool> &flags) {
        QList<int> numbers;
        // The lamp number is the inverse of the flag: on gives 0, off gives 1. Flags of true,
        // false, true become 0, 1, 0, with one lamp per flag in the same order.
        for (const bool flag : flags)
            numbers.append(flag ? 0 : 1);
        return numbers;
    };
    status.setMonitorProtectionLamp(lamps(status.ossdStatus()));
    status.setMonitorWarningLamp(lamps(status.warningStatus()));
}

void SafetyProtocol_RTVQ_Ver1_0_X::updateMonitorAreaNumber(Status &status)
{
    status.setMonitorAreaNumber(status.areaNumber());
}

// The monitor counts patterns from 0 while the status counts from 1: pattern 1 becomes 0, pattern
// 32 becomes 31, and a status value of 0 gives -1. The area and error numbers are copied without
// such a shift.
void SafetyProtocol_RTVQ_Ver1_0_X::updateMonitorPatternNumber(Status &status)
{
    status.setMonitorEncoderPatternNumber(status.patternNumber() - 1);
}

void SafetyProtocol_RTVQ_Ver1_0_X::updateMonitorErrorNumber(Status &status)
{
    status.setMonitorErrorNumber(status.lastErrorNumber());
}

// Parameter replies.

void SafetyProtocol_RTVQ_Ver1_0_X::onSensingReadCommandReady(const QByteArray &data)
{
    // The reply is recorded before the settings are looked up, so this happens even when there is
    // no sensing setting to decode into.
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return;
    ReplyFieldReader rest(data);
    // Collects what the helpers report while they interpret the fields. It is stored with the
    // settings under the Sensing group once everything has been read.
    ReadFlagFields::Corrections corrections;
    // From here to the contamination flag the reads follow the reply: delay 2 characters, display
    // 1, active areas 2, two auxiliary outputs of 2 each, two muting and two interlock inputs of 1
    // each, contamination 1, which makes 14 in all.
    const int delay = rest.value(2);
    const bool display = ReadFlagFields::upsideDownEnabled(corrections, rest.value(1));
    const int activeAreas = ReadFlagFields::activeAreas(corrections, rest.value(2), modelAreas());
    const int aux1 = rest.value(2);
    const int aux2 = rest.value(2);
    QList<bool> mutingInputs;
    QList<bool> interlockInputs;
    // Both muting inputs come before both interlock inputs. The bool tells the helper which kind
    // it is reading, and inputs are numbered from 1.
    for (int input = 1; input <= 2; ++input)
        mutingInputs << ReadFlagFields::wiredInput(corrections, false, input, rest.value(1));
    for (int input = 1; input <= 2; ++input)
        interlockInputs << ReadFlagFields::wiredInput(corrections, true, input, rest.value(1));
    const int contamination = rest.value(1);
    // init comes before the setters, so that nothing it sets can replace a value taken from the
    // reply.
    sensing->init();
    // The detection width and the input mode are not in this reply; both are set to fixed values
    // here.
    sensing->setMinimumDetectionWidth(WiredRecords::ZoneDetectionWidth);
    sensing->setInputModeType(SensingSetting::InputModeType(0));
    sensing->setContamiWarningValue(contamination);
    sensing->setActiveAreas(activeAreas);
    // The reply carries the delay as a code, while the setting holds an index. settingIndex
    // converts by way of the generator's own code function, so reading and writing share one
    // table.
    sensing->setAreaInputDelay(settingIndex(&G::areaInputDelayCode, delay));
    sensing->setAuxOutput1(aux1);
    sensing->setAuxOutput2(aux2);
    sensing->setInterlockHardwareInputUsed(interlockInputs);
    sensing->setMutingHardwareInputUsed(mutingInputs);
    settings->setReadCorrections(G::Sensing, corrections);
    // Has to precede the model update below, which takes its row count from activeAreaCount().
    setActiveAreaCount(activeAreas);
    if (AreaTableModel *model = areaModel()) {
        model->updateRegionFactory();
        // One row more than there are active areas, because row 0 is the reference area: 8 active
        // areas give 9 rows.
        model->setItemCount(activeAreaCount() + 1);
        model->loadMinDetectionWidth(sensing->minimumDetectionWidth());
        model->setMutingEnabled(false);
    }
    emit sensingSettingReady(sensing);
    // The display flag arrives in the sensing reply but belongs to a settings object of its own.
    // Without that object the flag is dropped and only the first signal goes out.
    if (NanoSegDisplaySetting *segments = settings->nanoSegDisplaySetting()) {
        segments->init();
        segments->setEnabled(display);
        // Sent a second time now that the display setting is filled, so a connected slot runs
        // twice for one reply.
        emit sensingSettingReady(sensing);
        emit nanoSegDisplayReady(segments);
    }
}

void SafetyProtocol_RTVQ_Ver1_0_X::onRefMoniReadCommandReady(const QByteArray &data)
{
    decodeReferenceMonitor(data, true);
}

void SafetyProtocol_RTVQ_Ver1_0_X::onConfigurationIdReadCommandReady(const QByteArray &data)
{
    decodeConfigurationId(data);
}

// Null when the protocol holds no settings, or when the settings have no encoder part.
// buildSettingsImage passes the pointer on unchecked, as rtvqImageLeavesOut accepts null.
EncoderInputSetting *SafetyProtocol_RTVQ_Ver1_0_X::encoderSetting() const
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    return settings ? settings->encoderInputSetting() : nullptr;
}
