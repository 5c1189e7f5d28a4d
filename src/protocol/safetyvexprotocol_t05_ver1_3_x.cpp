#include "safetyvexprotocol_t05_ver1_3_x.h"

#include "detectionsteps.h"
#include "vnstatusfields.h"

#include "link/hexfields.h"

namespace {
constexpr int Outputs = 6;
constexpr int Inputs = 12;
constexpr int Encoders = 4;
constexpr int ContaminationChannels = 8;

QList<bool> takeBits(QByteArray &rest, int count)
{
    const int word = hexFieldToInt(takeLeft(4, rest));
    QList<bool> bits;
    for (int bit = 0; bit < count; ++bit)
        bits.append((word >> bit) & 1);
    return bits;
}
} // namespace

void SafetyVexProtocol_t05_Ver1_3_X::parseOutputSignalStates(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    status.setOutputSignalStateAsSeenFromUser(takeBits(rest, Outputs));
}

void SafetyVexProtocol_t05_Ver1_3_X::parseInputSignalStates(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    status.setInputSignalStateAsSeenFromUser(takeBits(rest, Inputs));
}

void SafetyVexProtocol_t05_Ver1_3_X::parseInputSignalStability(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    status.setInputSignalStability(takeBits(rest, Inputs));
}

SafetyData::SafetyOperatingStatus
SafetyVexProtocol_t05_Ver1_3_X::parseStatusMap(const QByteArray &data)
{
    using namespace VnStatusFields;
    QByteArray rest = data;
    SafetyData::SafetyOperatingStatus status;
    fetchOperationMode(rest, status);
    parseStatusFields(rest, status);
    fetchErrorStatus(rest, status);
    parseLastErrorNumber(rest, status);
    fetchLockoutStatus(rest, status);
    parseLaserOffStatus(rest, status);
    parseContaminationWarning(rest, status);
    fetchOssdStatus(rest, status);
    fetchWarningStatus(rest, status);
    appendOssdStatus(rest, status);
    fetchResetRequest(rest, status);
    fetchMutingStateOssd(rest, status);
    parseOutputSignalStates(rest, status);
    parseInputSignalStates(rest, status);
    parseInputSignalStability(rest, status);
    parsePatternNumber(rest, status);
    int directions[Encoders];
    for (int &direction : directions)
        direction = hexFieldToInt(takeLeft(1, rest));
    status.setEncoder1DirectionHardwareInput(directions[0]);
    status.setEncoder2DirectionHardwareInput(directions[1]);
    status.setEncoder3DirectionHardwareInput(directions[2]);
    status.setEncoder4DirectionHardwareInput(directions[3]);
    int pulses[Encoders];
    for (int &pulse : pulses)
        pulse = hexFieldToInt(takeLeft(4, rest));
    status.setEncoder1PulseCountHardwareInput(pulses[0]);
    status.setEncoder2PulseCountHardwareInput(pulses[1]);
    status.setEncoder3PulseCountHardwareInput(pulses[2]);
    status.setEncoder4PulseCountHardwareInput(pulses[3]);
    int velocities[Encoders];
    for (int &velocity : velocities)
        velocity = hexToInt16(takeLeft(4, rest));
    status.setEncoder1VelocityHardwareInput(velocities[0]);
    status.setEncoder2VelocityHardwareInput(velocities[1]);
    status.setEncoder3VelocityHardwareInput(velocities[2]);
    status.setEncoder4VelocityHardwareInput(velocities[3]);
    fetchEncoderSpeed(rest, status);
    status.setEncoderAngularSpeed(hexToInt16(takeLeft(4, rest)));
    QList<int> levels;
    for (int channel = 0; channel < ContaminationChannels; ++channel)
        levels.append(hexFieldToInt(takeLeft(2, rest)));
    status.setContaminationLevelStatus(levels);
    parseDetectionSteps(rest, status, 2, 2);
    status.setTimestamp(takeTimestamp(rest));
    return status;
}
