/*
 * Turns the status text of a reply into a SafetyOperatingStatus by taking fields from the front of
 * one shared buffer. Each helper continues where the one before it stopped, so the order of calls
 * is the layout of the reply, and moving or dropping a call shifts every field after it.
 */
#include "safetyvexprotocol_t05_ver1_3_x.h"

#include "detectionsteps.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"
#include "vnstatusfields.h"

#include "link/hexfields.h"

namespace {
constexpr int Outputs = 6;
constexpr int Inputs = 12;
constexpr int ContaminationChannels = 8;
} // namespace

void SafetyVexProtocol_t05_Ver1_3_X::parseOutputSignalStates(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&rest);
    // Four digits carry 16 bits, of which the first six are used: 0x0005 marks the first and third
    // outputs.
    status.setOutputSignalStateAsSeenFromUser(fields.bits(4, Outputs));
}

void SafetyVexProtocol_t05_Ver1_3_X::parseInputSignalStates(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&rest);
    status.setInputSignalStateAsSeenFromUser(fields.bits(4, Inputs));
}

void SafetyVexProtocol_t05_Ver1_3_X::parseInputSignalStability(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&rest);
    status.setInputSignalStability(fields.bits(4, Inputs));
}

SafetyData::SafetyOperatingStatus
SafetyVexProtocol_t05_Ver1_3_X::parseStatusMap(const QByteArray &data)
{
    using namespace VnStatusFields;
    // The helpers cut from this copy, so the caller's data stays whole.
    QByteArray rest = data;
    // The reader works on rest through a pointer, so it can be made here and still go on from
    // where the helpers leave off.
    ReplyFieldReader fields(&rest);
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
    // Its characters follow the warning status, so it cannot move up beside fetchOssdStatus.
    appendOssdStatus(rest, status);
    fetchResetRequest(rest, status);
    fetchMutingStateOssd(rest, status);
    parseOutputSignalStates(rest, status);
    parseInputSignalStates(rest, status);
    parseInputSignalStability(rest, status);
    parsePatternNumber(rest, status);
    // Encoder values are grouped by quantity: first the one-character directions, then the
    // four-character pulse counts, then the speeds. One loop per encoder would read the wrong
    // characters.
    int directions[WiredRecords::VnqEncoders];
    for (int &direction : directions)
        direction = fields.value(1);
    status.setEncoder1DirectionHardwareInput(directions[0]);
    status.setEncoder2DirectionHardwareInput(directions[1]);
    status.setEncoder3DirectionHardwareInput(directions[2]);
    status.setEncoder4DirectionHardwareInput(directions[3]);
    int pulses[WiredRecords::VnqEncoders];
    for (int &pulse : pulses)
        pulse = fields.value(4);
    status.setEncoder1PulseCountHardwareInput(pulses[0]);
    status.setEncoder2PulseCountHardwareInput(pulses[1]);
    status.setEncoder3PulseCountHardwareInput(pulses[2]);
    status.setEncoder4PulseCountHardwareInput(pulses[3]);
    int velocities[WiredRecords::VnqEncoders];
    for (int &velocity : velocities)
        velocity = fields.speed();
    status.setEncoder1VelocityHardwareInput(velocities[0]);
    status.setEncoder2VelocityHardwareInput(velocities[1]);
    status.setEncoder3VelocityHardwareInput(velocities[2]);
    status.setEncoder4VelocityHardwareInput(velocities[3]);
    fetchEncoderSpeed(rest, status);
    status.setEncoderAngularSpeed(fields.speed());
    // Eight levels of two characters each, 16 in all, in channel order.
    QList<int> levels;
    for (int channel = 0; channel < ContaminationChannels; ++channel)
        levels.append(fields.value(2));
    status.setContaminationLevelStatus(levels);
    parseDetectionSteps(rest, status, 2, 2);
    status.setTimestamp(takeTimestamp(rest));
    return status;
}
