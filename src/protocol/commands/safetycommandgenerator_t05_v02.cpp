/*
 * Builds the extended functions payload and its read request, and turns group numbers into the
 * part argument of the inherited request builders. Reads and writes enter through readCommand and
 * writeCommand, which pick out the groups handled here and leave the rest to the base class.
 * Sub-headers and the tail come from virtual methods, so a subclass can change these without
 * touching the assembly. No state is kept between calls.
 */
#include "safetycommandgenerator_t05_v02.h"

#include "heldrecordwriter.h"

#include "areas/areaobject.h"
#include "settings/safetysensorsettings.h"

SafetyCommandGenerator_t05_v02::SafetyCommandGenerator_t05_v02(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{ }

// The number depends on the group's family: 32 stands for both ProjectInfo2 and
// ExtendedEncoderInput2, so it cannot be mapped back without knowing the family.
int SafetyCommandGenerator_t05_v02::partOf(SensorParamType group)
{
    switch (group) {
    case ProjectInfo:
    case AreaSequence1:
    case ExtendedEncoderInput1:
        return 0;
    case ProjectInfo2:
    case AreaSequence2:
        return 32;
    case ProjectInfo3:
    case AreaSequence3:
        return 64;
    case ProjectInfo4:
    case AreaSequence4:
        return 96;
    case ExtendedEncoderInput2:
        return 32;
    case ExtendedEncoderInput3:
        return 33;
    default:
        return -1;
    }
}

SafetyCommandGenerator::SensorParamType SafetyCommandGenerator_t05_v02::encoderPartGroup(int part)
{
    // Only encoder groups are searched, because the project and area groups also use 32. Part 33
    // gives ExtendedEncoderInput3; part 0 matches neither and falls through.
    for (const SensorParamType group : { ExtendedEncoderInput2, ExtendedEncoderInput3 }) {
        if (partOf(group) == part)
            return group;
    }
    return ExtendedEncoderInput1;
}

QByteArray SafetyCommandGenerator_t05_v02::writeCommand(const SensorParamType &group,
                                                        SafetyData::SafetySensorSettings *settings,
                                                        const AreaList &areas, bool asReadReplies)
{
    if (group == ExtendedFunctions)
        return settings ? extendedFunctionsWriteCommand(settings, areas, asReadReplies)
                        : QByteArray();
    return SafetyCommandGenerator_t05::writeCommand(group, settings, areas, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05_v02::readCommand(const SensorParamType &group)
{
    switch (group) {
    case ExtendedFunctions:
    case ExtendedFunctions2:
        return extendedFunctionsReadCommand();
    case ProjectInfo2:
    case ProjectInfo3:
    case ProjectInfo4:
        return projectInfoReadCommand(partOf(group));
    case AreaSequence1:
    case AreaSequence2:
    case AreaSequence3:
    case AreaSequence4:
        return areaSequenceReadCommand(partOf(group));
    case EncoderInput:
    case ExtendedEncoderInput1:
    case ExtendedEncoderInput2:
    case ExtendedEncoderInput3:
        // EncoderInput has no case in partOf and yields -1, which qMax raises to part 0, the same
        // request as ExtendedEncoderInput1.
        return encoderInputReadCommand(qMax(0, partOf(group)));
    default:
        return SafetyCommandGenerator_t05::readCommand(group);
    }
}

QByteArray SafetyCommandGenerator_t05_v02::encoderInputReadCommand(int part)
{
    return settingReadCommand(encoderSubHeader(part));
}

QByteArray SafetyCommandGenerator_t05_v02::extendedFunctionsReadCommand()
{
    return settingReadCommand(extendedFunctionsSubHeader());
}

QByteArray
SafetyCommandGenerator_t05_v02::extendedFunctionsTail(SafetyData::SafetySensorSettings *) const
{
    return QByteArray(16, '0');
}

QByteArray SafetyCommandGenerator_t05_v02::extendedFunctionsWriteCommand(
    SafetyData::SafetySensorSettings *settings, const AreaList &areas, bool asReadReplies)
{
    NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    // Null settings leave both pointers null, so this return also guards the settings access
    // below.
    if (!display || !laserOff)
        return QByteArray();
    // An area beyond the active count keeps the scan skip count the sensor held.
    const GeneralSetting *general = settings->generalSetting();
    HeldRecordWriter record(general ? general->heldAreaRecord(ExtendedFunctions) : QByteArray());
    // A negative area number is written as 0. Display on, laser-off mode off and area 18 give 1, 0
    // and hexadecimal 12.
    record.add(hexNumber(display->enabled() ? 1 : 0, 1) + hexNumber(laserOff->enabled() ? 1 : 0, 1)
               + hexNumber(qMax(0, laserOff->areaNumber()), 2));
    // Inactive areas get an entry too, which keeps the tail at a fixed position whatever the
    // active count.
    for (int n = 1; n <= userAreaCount(); ++n) {
        const AreaObject *area = activeArea(settings, areas, n);
        record.add(area != nullptr, hexNumber(area ? area->scanSkipCount() : 0, 2),
                   hexNumber(0, 2));
    }
    record.add(extendedFunctionsTail(settings));
    return settingPayload(extendedFunctionsSubHeader(), record.data(), asReadReplies);
}
