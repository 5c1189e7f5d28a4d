#include "safetyprotocol_rtvq_ver1_0_x.h"

#include "detectionsteps.h"
#include "ethercatimage.h"
#include "ethercatreplies.h"
#include "generationrequests.h"

#include "areas/areatablemodel.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

namespace {
using G = SafetyCommandGenerator;
using Status = SafetyData::SafetyOperatingStatus;
constexpr int Channels = 5; // interlock and muting channels
constexpr int ZoneNumberAt = 0; // the zone number opens the header
constexpr int SensingDetectionWidth = 2; // the width travels with each zone
constexpr int AreaNumberLimit = 176;
constexpr int ProtectionSteps = 5;
constexpr int WarningSteps = 4;

int takeHex(QByteArray &rest, int width)
{
    return hexFieldToInt(takeLeft(width, rest));
}

bool takeOne(QByteArray &rest, int width)
{
    return takeHex(rest, width) == 1;
}

bool takeChar(QByteArray &rest)
{
    return takeLeft(1, rest) == "1";
}

int takeSpeed(QByteArray &rest)
{
    return hexToInt16(takeLeft(4, rest));
}

// k flags from the bits of a hexadecimal field, bit 0 first.
QList<bool> takeBits(QByteArray &rest, int width, int k)
{
    const int value = takeHex(rest, width);
    QList<bool> flags;
    for (int bit = 0; bit < k; ++bit)
        flags.append((value >> bit) & 1);
    return flags;
}

bool inEncoderGroups(G::SensorParamType group, G::SensorParamType first, G::SensorParamType last)
{
    return group >= first && group <= last;
}
} // namespace

SafetyProtocol_RTVQ_Ver1_0_X::SafetyProtocol_RTVQ_Ver1_0_X(QObject *parent)
    : EtherCatProtocol(1, SensorTypeInformation::RTVQ,
                       { Channels, EtherCatReplies::FillPadded, false,
                         EtherCatReplies::RtvqDetections, EtherCatZones::OnOffDelaysWidth,
                         ZoneNumberAt },
                       parent)
{ }

QByteArray SafetyProtocol_RTVQ_Ver1_0_X::versionCode() const
{
    return GenerationRequests::generationOf(*this).versionCode;
}

QByteArray SafetyProtocol_RTVQ_Ver1_0_X::versionCodeForFiles() const
{
    return GenerationRequests::generationOf(*this).versionCodeForFiles;
}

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

QByteArray SafetyProtocol_RTVQ_Ver1_0_X::buildWriteCommands(
    const RecordJoin &join, SafetyData::SafetySensorSettings *settings, const AreaList &areas)
{
    return GenerationRequests::writeRecords(*this, join, settings, areas);
}

QByteArray SafetyProtocol_RTVQ_Ver1_0_X::buildSettingsImage(const RecordJoin &infoJoin,
                                                            const RecordJoin &requestJoin, bool)
{
    const EncoderInputSetting *encoder = encoderSetting();
    const bool enabled = encoder && encoder->enabled();
    const bool fourEncoders = enabled && encoder->encoder34Use();
    ProtocolGeneration::Groups groups;
    for (const G::SensorParamType group : GenerationRequests::generationOf(*this).imageList) {
        const bool velocity = inEncoderGroups(group, G::RTVQ_Encoder1234MinVelocity1,
                                              G::RTVQ_4EncoderDynamicArea32);
        const bool twoEncoderAreas
            = inEncoderGroups(group, G::RTVQ_2EncoderDynamicArea1, G::RTVQ_2EncoderDynamicArea2);
        const bool fourEncoderOnly = group == G::RTVQ_EncoderAngularVelocity
            || inEncoderGroups(group, G::RTVQ_4EncoderDynamicArea1, G::RTVQ_4EncoderDynamicArea32);
        if (velocity
            && (!enabled || (twoEncoderAreas && fourEncoders)
                || (fourEncoderOnly && !fourEncoders)))
            continue;
        groups.append(group);
    }
    return EtherCatImage::build(*this, zones(), infoJoin, requestJoin, groups);
}

// Status.

void SafetyProtocol_RTVQ_Ver1_0_X::parseStatusFields(QByteArray &data, Status &status)
{
    const int area = takeHex(data, 2);
    if (area <= AreaNumberLimit)
        status.setAreaNumber(area);
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchLastErrorNumber(QByteArray &data, Status &status)
{
    status.setLastErrorNumber(takeHex(data, 2));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchMutingStatus(QByteArray &data, Status &status)
{
    status.setMutingStatus(takeBits(data, 2, 5));
}

void SafetyProtocol_RTVQ_Ver1_0_X::fetchResetRequest(QByteArray &data, Status &status)
{
    status.setResetRequest(takeBits(data, 2, 5));
}

SafetyData::SafetyOperatingStatus
SafetyProtocol_RTVQ_Ver1_0_X::parseSensorData(const QByteArray &data)
{
    Status status;
    QByteArray rest = data;
    status.setOperationMode(takeChar(rest) ? 1 : 0);
    parseStatusFields(rest, status);
    status.setErrorStatus(takeChar(rest));
    fetchLastErrorNumber(rest, status);
    status.setLockoutStatus(takeChar(rest));
    status.setOssdStatus(parseFlagList(rest, 5));
    status.setWarningStatus(parseFlagList(rest, 4));
    status.setMutingStatus(parseFlagList(rest, 5));
    status.setResetRequest(parseFlagList(rest, 5));
    status.setPatternNumber(takeHex(rest, 2));
    status.setEncoderSpeed(takeSpeed(rest));
    status.setEncoderAngularSpeed(takeSpeed(rest));
    status.setLaserOffStatus(takeOne(rest, 1));
    status.setContaminationWarningStatus(takeOne(rest, 1));
    parseDetectionSteps(rest, status, ProtectionSteps, WarningSteps);
    status.setTimestamp(hexToLongLong(takeLeft(8, rest)));
    return status;
}

SafetyData::SafetyOperatingStatus
SafetyProtocol_RTVQ_Ver1_0_X::parseStatusMap(const QByteArray &data)
{
    Status status;
    QByteArray rest = data;
    status.setInputSignalStateAsSeenFromUser(takeBits(rest, 2, 8));
    using IntSetter = void (Status::*)(int);
    const IntSetter directions[]
        = { &Status::setEncoder1DirectionHardwareInput, &Status::setEncoder2DirectionHardwareInput,
            &Status::setEncoder3DirectionHardwareInput,
            &Status::setEncoder4DirectionHardwareInput };
    const IntSetter pulses[] = { &Status::setEncoder1PulseCountHardwareInput,
                                 &Status::setEncoder2PulseCountHardwareInput,
                                 &Status::setEncoder3PulseCountHardwareInput,
                                 &Status::setEncoder4PulseCountHardwareInput };
    for (int encoder = 0; encoder < 4; ++encoder) {
        (status.*directions[encoder])(takeHex(rest, 1));
        (status.*pulses[encoder])(takeHex(rest, 4));
    }
    status.setOutputSignalStateAsSeenFromUser(takeBits(rest, 1, 2));
    status.setAreaEncoderPatternInput(takeHex(rest, 2));
    status.setResetInput(takeBits(rest, 2, 5));
    status.setMutingInput(takeBits(rest, 4, 15));
    status.setOtherInput(takeBits(rest, 2, 2));
    const auto takeSpeeds = [&](std::initializer_list<IntSetter> setters) {
        for (const IntSetter setter : setters)
            (status.*setter)(takeSpeed(rest));
    };
    takeSpeeds({ &Status::setEncoder1FSoEChannelVelocity, &Status::setEncoder2FSoEChannelVelocity,
                 &Status::setEncoder3FSoEChannelVelocity, &Status::setEncoder4FSoEChannelVelocity,
                 &Status::setEncoderFSoELinearVelocity, &Status::setEncoderFSoEAngularVelocity });
    status.setOssdStatus(takeBits(rest, 2, 5));
    status.setWarningStatus(takeBits(rest, 2, 4));
    fetchMutingStatus(rest, status);
    fetchResetRequest(rest, status);
    parseStatusFields(rest, status);
    status.setOperationMode(takeChar(rest) ? 1 : 0);
    status.setLaserOffStatus(takeOne(rest, 1));
    status.setLockoutStatus(takeChar(rest));
    status.setErrorStatus(takeChar(rest));
    status.setReferenceErrorStatus(takeChar(rest));
    status.setContaminationErrorStatus(takeChar(rest));
    status.setContaminationWarningStatus(takeOne(rest, 1));
    fetchLastErrorNumber(rest, status);
    status.setPatternNumber(takeHex(rest, 2));
    takeSpeeds({ &Status::setEncoder1VelocityHardwareInput,
                 &Status::setEncoder2VelocityHardwareInput,
                 &Status::setEncoder3VelocityHardwareInput,
                 &Status::setEncoder4VelocityHardwareInput, &Status::setEncoderHWLinearVelocity,
                 &Status::setEncoderHWAngularVelocity, &Status::setEncoderFSoEChannelLinearVelocity,
                 &Status::setEncoderFSoEChannelAngularVelocity, &Status::setEncoderSpeed,
                 &Status::setEncoderAngularSpeed });
    QList<int> contamination;
    for (int channel = 0; channel < 8; ++channel)
        contamination.append(takeHex(rest, 2));
    status.setContaminationLevelStatus(contamination);
    parseDetectionSteps(rest, status, ProtectionSteps, WarningSteps);
    status.setTimestamp(hexToLongLong(takeLeft(8, rest)));
    return status;
}

void SafetyProtocol_RTVQ_Ver1_0_X::updateMonitorLamps(Status &status)
{
    const auto lamps = [](const QList<bool> &flags) {
        QList<int> numbers;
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
    setReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return;
    QByteArray rest = data;
    const int delay = takeHex(rest, 2);
    const bool display = takeOne(rest, 1);
    const int activeAreas = takeHex(rest, 2);
    const int aux1 = takeHex(rest, 2);
    const int aux2 = takeHex(rest, 2);
    const bool muting1 = takeOne(rest, 1);
    const QList<bool> mutingInputs = { muting1, takeOne(rest, 1) };
    const bool interlock1 = takeOne(rest, 1);
    const QList<bool> interlockInputs = { interlock1, takeOne(rest, 1) };
    const int contamination = takeHex(rest, 1);
    sensing->init();
    sensing->setMinimumDetectionWidth(SensingDetectionWidth);
    sensing->setInputModeType(SensingSetting::InputModeType(0));
    sensing->setContamiWarningValue(contamination);
    sensing->setActiveAreas(activeAreas);
    sensing->setAreaInputDelay(settingIndex(&G::areaInputDelayCode, delay));
    sensing->setAuxOutput1(aux1);
    sensing->setAuxOutput2(aux2);
    sensing->setInterlockHardwareInputUsed(interlockInputs);
    sensing->setMutingHardwareInputUsed(mutingInputs);
    setActiveAreaCount(activeAreas);
    if (AreaTableModel *model = areaModel()) {
        model->updateRegionFactory();
        model->setItemCount(activeAreas + 1);
        model->setMinDetectionWidth(sensing->minimumDetectionWidth());
        model->setMutingEnabled(false);
    }
    emit sensingSettingReady(sensing);
    if (NanoSegDisplaySetting *segments = settings->nanoSegDisplaySetting()) {
        segments->init();
        segments->setEnabled(display);
        emit sensingSettingReady(sensing);
        emit nanoSegDisplayReady(segments);
    }
}

void SafetyProtocol_RTVQ_Ver1_0_X::onRefMoniReadCommandReady(const QByteArray &data)
{
    decodeReferenceMonitor(data);
}

void SafetyProtocol_RTVQ_Ver1_0_X::onConfigurationIdReadCommandReady(const QByteArray &data)
{
    decodeConfigurationId(data);
}

EncoderInputSetting *SafetyProtocol_RTVQ_Ver1_0_X::encoderSetting() const
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    return settings ? settings->encoderInputSetting() : nullptr;
}
