// Area read replies of the first message set: each reply fills one region of the sensor-side
// area of its row, step by step.
#include "safetyprotocol_t05.h"

#include "stepword.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/fieldunittexts.h"
#include "settings/safetysensorsettings.h"

namespace {
// Total steps per turn and steps factor of an area reply's resolution type.
double totalStepsOf(int resolutionType)
{
    return resolutionType > 1 ? 360.0 : resolutionType > 0 ? 720.0 : 1440.0;
}

int stepsFactorOf(int resolutionType)
{
    return resolutionType == 1 ? 2 : resolutionType == 2 ? 4 : 1;
}

RegionObject *repliedRegionOf(const QSharedPointer<AreaObject> &area, int regionType, int id)
{
    return area
        ? qobject_cast<RegionObject *>(area->region(RegionType::RegionTypeEnum(regionType), id))
        : nullptr;
}
} // namespace

void SafetyProtocol_t05::onProtAreaReadCommandDone(const RegionDataArgs &args)
{
    RegionDataArgs record = args;
    record.warningIndex = args.secondZone ? 1 : 0;
    fetchRegionData(RegionType::ProtectionRegionType, record);
}

void SafetyProtocol_t05::onWarnAreaReadCommandDone(const RegionDataArgs &args)
{
    fetchRegionData(RegionType::WarningRegionType, args);
}

void SafetyProtocol_t05::onMutAreaReadCommandDone(const RegionDataArgs &args)
{
    RegionDataArgs record;
    record.areaNumber = args.areaNumber;
    record.warningIndex = args.secondZone ? 1 : 0;
    record.data = args.data;
    record.rawData = args.rawData;
    fetchRegionData(RegionType::MutingRegionType, record);
    reduceMutingRegion(record.areaNumber + 1, record.warningIndex);
}

void SafetyProtocol_t05::onRefAreaReadCommandDone(int dataType, const QByteArray &data)
{
    RegionDataArgs record;
    record.areaNumber = -1; // the reference row
    record.warningIndex = dataType;
    record.data = data;
    record.rawData = data;
    setReadData(data);
    if (dataType == SafetyCommandGenerator::Center)
        fetchRegionData(RegionType::ReferenceRegionType, record);
    else if (dataType == SafetyCommandGenerator::Max)
        emit referenceAreaReadCompleted();
}

void SafetyProtocol_t05::fetchRegionData(int regionType, const RegionDataArgs &args)
{
    // Kept even for a record no area takes: a verified write compares it with what it sent.
    setReadData(args.rawData);
    if (args.areaNumber >= areaCount())
        return;
    const QSharedPointer<AreaObject> area = areaAt(args.areaNumber + 1);
    if (!area)
        return;
    area->setEnabled(true);
    area->setTotalSteps(totalStepsOf(args.resolutionType));
    area->setStepsFactor(stepsFactorOf(args.resolutionType));
    RegionObject *region = repliedRegionOf(area, regionType, args.warningIndex);
    if (!region)
        return;
    // A reply always carries a full turn of words; a coarser region takes as many as it has.
    const int steps = qMin(int(args.data.size() / StepWordDigits), region->pointCount());
    const char *words = args.data.constData();
    for (int step = 0; step < steps; ++step)
        applyStepWord(region->pointRef(step), hexWordAt(words + step * StepWordDigits));
    region->updateVertexIndexes();
    region->setEnabled(true);
    nameMarksOnEmptySteps(args.areaNumber + 1, regionType, args.warningIndex,
                          args.data.left(steps * StepWordDigits));
}

void SafetyProtocol_t05::nameMarksOnEmptySteps(int row, int regionType, int id,
                                               const QByteArray &words)
{
    int first = -1;
    int last = -1;
    for (int step = 0; step < words.size() / StepWordDigits; ++step) {
        if (isMarkOnEmptyStep(hexWordAt(words.constData() + step * StepWordDigits))) {
            first = first < 0 ? step : first;
            last = step;
        }
    }
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (first < 0 || !settings)
        return;
    QString field;
    switch (regionType) {
    case RegionType::ReferenceRegionType:
        field = tr("Area %1 reference zone vertex mark on an empty step (steps %2 to %3)")
                    .arg(row)
                    .arg(first)
                    .arg(last);
        break;
    case RegionType::ProtectionRegionType:
        field = tr("Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)")
                    .arg(row)
                    .arg(id + 1)
                    .arg(first)
                    .arg(last);
        break;
    case RegionType::WarningRegionType:
        field = tr("Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)")
                    .arg(row)
                    .arg(id + 1)
                    .arg(first)
                    .arg(last);
        break;
    case RegionType::MutingRegionType:
        field = tr("Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)")
                    .arg(row)
                    .arg(id + 1)
                    .arg(first)
                    .arg(last);
        break;
    default:
        return;
    }
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(SafetyCommandGenerator::AreaCount);
    corrections.append({ field, QStringLiteral("1"), QStringLiteral("0") });
    settings->setReadCorrections(SafetyCommandGenerator::AreaCount, corrections);
}

void SafetyProtocol_t05::reduceMutingRegion(int row, int id)
{
    // The sensor stores a muting region whole; where it runs along its protection region the
    // area model keeps range 0, which stands for the protection range and is written back
    // without a vertex mark. A step at that range with a mark of its own ends a run of the
    // zone: it stays as held, or the write would drop the mark.
    RegionObject *muting = repliedRegionOf(row < areaCount() ? areaAt(row) : nullptr,
                                           RegionType::MutingRegionType, id);
    const auto *master
        = muting ? qobject_cast<const RegionObject *>(muting->masterRegion().data()) : nullptr;
    if (!master)
        return;
    // An empty step where the protection region has a range cannot be held as read: the model's
    // empty step stands for that range, and the write gives it. The read names it.
    int first = -1;
    int last = -1;
    for (int step = 0; step < muting->pointCount(); ++step) {
        RegionPoint &point = muting->pointRef(step);
        const int shared = step < master->pointCount() ? master->pointAt(step).range : 0;
        if (point.range <= 0 && shared > 0) {
            first = first < 0 ? step : first;
            last = step;
        }
        if (point.range == shared && !point.isVertex)
            point.clear();
    }
    muting->updateVertexIndexes();
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (first < 0 || !settings)
        return;
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(SafetyCommandGenerator::AreaCount);
    corrections.append({ tr("Area %1 muting zone %2 empty where its protection zone reaches "
                            "(steps %3 to %4)")
                             .arg(row)
                             .arg(id + 1)
                             .arg(first)
                             .arg(last),
                         FieldUnitTexts::distanceText(0),
                         FieldUnitTexts::distanceText(master->pointAt(first).range) });
    settings->setReadCorrections(SafetyCommandGenerator::AreaCount, corrections);
}
