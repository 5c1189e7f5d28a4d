/*
 * Turns a parameter group into a request: writeCommand and readCommand pick out the groups whose
 * layout differs here and leave the rest to the base class. For a group sent in parts, the part
 * number from partOf selects both the sub-header and the rows or tables that go out. The builders
 * put their fields together in fixed order and hand them to settingPayload, which also receives
 * asReadReplies. An empty result stands for a group or part that has no request.
 */
#include "safetycommandgenerator_t05_ver2_4_x.h"

#include "heldrecordwriter.h"

#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

#include <initializer_list>
#include <utility>

namespace {
// Sub-header of the part that starts at first, or of part 0 for an unknown first.
QByteArray partSubHeader(int first, std::initializer_list<std::pair<int, const char *>> parts)
{
    // With the project texts, 64 gives 0E, while 5 matches no entry and gives 01. The list must
    // not be empty, because the fallback reads its first entry.
    for (const auto &part : parts) {
        if (part.first == first)
            return QByteArray(part.second);
    }
    return QByteArray(parts.begin()->second);
}

} // namespace

SafetyCommandGenerator_t05_Ver2_4_X::SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_3_X(parent)
{ }

QByteArray
SafetyCommandGenerator_t05_Ver2_4_X::writeCommand(const SensorParamType &group,
                                                  SafetyData::SafetySensorSettings *settings,
                                                  const AreaList &areas, bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    switch (group) {
    // The undivided groups end here. Without these cases they would reach the base class through
    // default and go out in its layout.
    case AreaSequence:
    case EncoderInput:
    case ExtendedFunctions:
        return QByteArray();
    case ProjectInfo2:
    case ProjectInfo3:
    case ProjectInfo4:
        return projectInfoWriteCommand(settings, areas, partOf(group), asReadReplies);
    case AreaSequence1:
    case AreaSequence2:
    case AreaSequence3:
    case AreaSequence4:
        return areaSequenceWriteCommand(settings, partOf(group), asReadReplies);
    case ExtendedFunctions2:
        return extendedFunctionsWriteCommand(settings, areas, asReadReplies);
    case ExtendedEncoderInput1:
    case ExtendedEncoderInput2:
    case ExtendedEncoderInput3:
        return encoderInputWriteCommand(settings, partOf(group), asReadReplies);
    case AuxiliaryOutput:
        return auxiliaryOutputWriteCommand(settings, asReadReplies);
    case ConfigurationID:
        return configurationIdWriteCommand(settings, asReadReplies);
    default:
        // The qualified call bypasses virtual dispatch; an unqualified one would call this
        // function again without end.
        return SafetyCommandGenerator_t05_Ver2_3_X::writeCommand(group, settings, areas,
                                                                 asReadReplies);
    }
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readCommand(const SensorParamType &group)
{
    switch (group) {
    // Keep this list in step with writeCommand: a group that is not written in one piece is not
    // read in one piece either.
    case AreaSequence:
    case EncoderInput:
    case ExtendedFunctions:
        return QByteArray();
    case AuxiliaryOutput:
        return auxiliaryOutputReadCommand();
    case ConfigurationID:
        return configurationIdReadCommand();
    default:
        return SafetyCommandGenerator_t05_Ver2_3_X::readCommand(group);
    }
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::projectInfoSubHeader(int part) const
{
    return partSubHeader(part, { { 0, "01" }, { 32, "0D" }, { 64, "0E" }, { 96, "0F" } });
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::areaSequenceSubHeader(int part) const
{
    return partSubHeader(part, { { 0, "10" }, { 32, "11" }, { 64, "12" }, { 96, "13" } });
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderSubHeader(int part) const
{
    // 33 is not an area number like the other parts: 32 and 33 name the two speed tables.
    return partSubHeader(part, { { 0, "15" }, { 32, "16" }, { 33, "17" } });
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::scanSkipCode(int factor) const
{
    // Any factor but 2 and 4, 1 included, gives 0, so the code is always one character long.
    return factor == 2 ? QByteArrayLiteral("1")
        : factor == 4  ? QByteArrayLiteral("2")
                       : QByteArrayLiteral("0");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdReadCommand()
{
    return settingReadCommand("18");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::auxiliaryOutputReadCommand()
{
    return settingReadCommand("0C");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::extendedFunctionsTail(
    SafetyData::SafetySensorSettings *settings) const
{
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    // Two characters only: the 14 fill characters of the 2.1.x tail are not sent, so calling the
    // inherited version would lengthen the record.
    return hexNumber(reference ? reference->responseTime() : 0, 2);
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, int part, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    // Other part numbers must stop here, since partSubHeader would give them the sub-header of
    // part 0.
    if (!encoder || (part != 0 && part != 32 && part != 33))
        return QByteArray();
    QVector<bool> present;
    const QVector<EncoderPatternSetting> patterns = eightPatterns(encoder, &present);
    HeldRecordWriter record(encoder->heldRecord(encoderPartGroup(part)));
    if (part == 0) {
        addEightPatternHeader(record, encoder, patterns, present);
        // Only a static pattern uses its independent check, and only with it its encoder 2
        // speeds.
        for (const EncoderPatternSetting &pattern : patterns)
            record.add(pattern.type() == StaticInput, hexNumber(pattern.checkIndepend() ? 1 : 0, 2),
                       hexNumber(0, 2));
        // The From speeds of all patterns come first, then their To speeds, four digits each. With
        // eight patterns that makes 16 fields.
        for (const bool lower : { true, false }) {
            for (const EncoderPatternSetting &pattern : patterns) {
                const bool used = pattern.type() == StaticInput && pattern.checkIndepend();
                const long speed = lower ? pattern.independ2_FromSpeed_2Input()
                                         : pattern.independ2_ToSpeed_2Input();
                record.add(used, hexNumber(int(speed), 4), hexNumber(NoSpeed, 4));
            }
        }
    } else {
        // Part 32 asks for the table that the 2.3.x record puts first, part 33 for the second;
        // each is built for all user areas, not for 32 as there.
        addSpeedTables(record, patterns, userAreaCount(), part == 32);
    }
    return settingPayload(encoderSubHeader(part), record.data(), asReadReplies);
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::areaSequenceWriteCommand(
    SafetyData::SafetySensorSettings *settings, int part, bool asReadReplies)
{
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    // A part is the number of its first row. With 128 areas 0, 32, 64 and 96 pass, while 40 and
    // 128 give an empty result; the row index below relies on this.
    if (!sequence || part < 0 || part % 32 != 0 || part >= userAreaCount())
        return QByteArray();
    // A row holds the area itself and its destinations. While encoder switching is on, an area
    // no encoder pattern uses may be followed by any area: its row goes out open to every area,
    // whether the check is on or off.
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    const bool encoderOn = encoder && encoder->enabled();
    const QVector<int> encoderAreas = encoderAreaNumbers(encoder);
    const QVector<AreaSequenceDestination> records = sequence->destination();

    // Only part 0 can carry the on flag. The other parts send 00 in its place, which keeps the
    // parts equally long.
    QByteArray data = hexNumber(part == 0 && sequence->isEnabled() ? 1 : 0, 2);
    // For 128 areas this is 2 + 32 * 128 = 4098 characters.
    data.reserve(2 + 32 * userAreaCount());
    for (int row = part; row < part + 32; ++row) {
        const bool free = encoderOn && !encoderAreas.contains(row);
        QByteArray flags(userAreaCount(), free ? '1' : '0');
        flags[row] = '1';
        for (const AreaSequenceDestination &record : records) {
            if (record.areaId() != row)
                continue;
            for (const int target : record.destination()) {
                // A destination outside the columns is dropped, so that a row keeps exactly one
                // flag per area.
                if (target >= 0 && target < flags.size())
                    flags[target] = '1';
            }
            // The first record of an area counts; a later duplicate is ignored.
            break;
        }
        data += flags;
    }
    return settingPayload(areaSequenceSubHeader(part), data, asReadReplies);
}

void SafetyCommandGenerator_t05_Ver2_4_X::appendInterlockRecord(
    QByteArray &data, const InterlockSetting &interlock) const
{
    // Start and restart fields: mode 2 (automatic start and restart) with or without the
    // communication-error flag is "02" "02", which reads back as mode 2; mode 1 is "01" "01";
    // mode 0 and any unknown mode "01" "00". An interlock that is off has start field "00"
    // and keeps the restart field its mode gives, so that a write gives the record back.
    QByteArray fields;
    switch (interlock.startRestartMode()) {
    case InterlockSetting::StartAutoRestartAuto:
        fields = "0202";
        break;
    case InterlockSetting::StartManualRestartManual:
        fields = "0101";
        break;
    default:
        fields = "0100";
        break;
    }
    // Only the start field is cleared: automatic mode 0202 becomes 0002 when the interlock is off,
    // and the delay follows as two more digits.
    if (!interlock.enabled())
        fields.replace(0, 2, "00");
    data += fields + hexNumber(restartDelayCode(interlock.delay(), Application_To_Sensor), 2);
}

// Any restart mode but 0 goes out as 01: with the flag set, mode 1 gives 0101 and mode 0 gives
// 0100.
void SafetyCommandGenerator_t05_Ver2_4_X::appendInterlockCommErrorRecord(
    QByteArray &data, const InterlockSetting &interlock) const
{
    // The record has a flag of its own: it is written as held also while the interlock is off,
    // so that a sensor keeps it for when the interlock is switched on again.
    if (interlock.communicationError())
        data += "01" + hexNumber(interlock.commErrRestartMode() != 0 ? 1 : 0, 2);
    else
        appendEmptyInterlockCommErrorRecord(data);
}

void SafetyCommandGenerator_t05_Ver2_4_X::appendEmptyInterlockCommErrorRecord(
    QByteArray &data) const
{
    data += "0000";
}

void SafetyCommandGenerator_t05_Ver2_4_X::appendInterlockTail(
    QByteArray &data, SafetyData::SafetySensorSettings *settings) const
{
    // Two records go out in any case, eight characters in all. A missing interlock gets the empty
    // one, so that the second record keeps its place.
    for (int i = 0; i < 2; ++i) {
        if (const InterlockSetting *interlock = settings->interlockSetting(i))
            appendInterlockCommErrorRecord(data, *interlock);
        else
            appendEmptyInterlockCommErrorRecord(data);
    }
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::auxiliaryOutputWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return QByteArray();
    // Output 1 comes first: values 3 and 5 give 0305.
    const QByteArray data
        = hexNumber(sensing->auxOutput1(), 2) + hexNumber(sensing->auxOutput2(), 2);
    return settingPayload("0C", data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    // A null settings pointer is passed on to configurationIdData as it is; writeCommand has
    // already turned null away.
    return settingPayload("18", configurationIdData(settings), asReadReplies);
}
