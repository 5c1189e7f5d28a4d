/*
 * Makes the builders, zones and areas that the request builder tests feed on. Zones are built from
 * a list of steps, areas from zones, and area lists from areas, so each helper rests on the one
 * before it. The ranges and delays follow from the step, row or area number, so a test can work
 * out the expected value, and a mixed-up zone is likely to show.
 */
#include "buildertesting.h"

#include "areas/regionparams.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"

namespace BuilderTesting {

namespace {
// Delay parameters a zone may hold: 0 to 255.
QJsonArray delayModel(int onDelay, int offDelay)
{
    QJsonArray values;
    for (int v = 0; v < 256; ++v)
        values.append(QJsonObject { { "value", v } });
    return {
        QJsonObject { { "name", "OnDelay" }, { "default_value", onDelay }, { "values", values } },
        QJsonObject { { "name", "OffDelay" }, { "default_value", offDelay }, { "values", values } }
    };
}
} // namespace

std::unique_ptr<SafetyCommandGenerator> makeBuilder(const SensorPair &pair)
{
    // The factory returns a plain pointer, which the caller owns from here on.
    return std::unique_ptr<SafetyCommandGenerator>(
        SafetyCommandGeneratorFactory().create(pair.version, pair.model));
}

std::unique_ptr<SafetyCommandGenerator> makeBuilder(const char *pairName)
{
    return makeBuilder(sensorPair(pairName));
}

RegionSteps emptySteps(int count)
{
    RegionSteps steps;
    steps.reserve(count);
    // The steps run from 135 down to -135 degrees: 1081 steps have 1080 gaps of 0.25 degrees. qMax
    // avoids dividing by zero for a single step, which then lies at 135.
    const double resolution = 270.0 / qMax(1, count - 1);
    for (int i = 0; i < count; ++i)
        steps.append(RegionPoint(false, 0, 135.0 - i * resolution));
    return steps;
}

RegionSteps patternSteps(int count, int base, int maxRange)
{
    RegionSteps steps = emptySteps(count);
    for (int i = 0; i < count; ++i) {
        // Ranges rise by 37 a step and wrap at 900: with base 100, step 24 gives 988 and step 25
        // gives 125. The angle is passed back in unchanged, and maxRange caps the result.
        steps[i].setPolar(qMin(maxRange, base + (i * 37) % 900), steps.at(i).angle);
        steps[i].isVertex = i == 0 || i == count - 1;
    }
    return steps;
}

QSharedPointer<RegionObject> makeZone(RegionType::RegionTypeEnum type, int id,
                                      const RegionSteps &steps, int maxRange, int onDelay,
                                      int offDelay)
{
    QSharedPointer<RegionObject> zone(new RegionObject);
    zone->installRegionType(type);
    zone->setId(id);
    zone->setMaxRange(maxRange);
    zone->setPoints(steps);
    zone->setEnabled(true);
    // One delay is enough to attach parameters; the one left at -1 then becomes 0. With neither
    // given, the zone has no parameters at all.
    if (onDelay >= 0 || offDelay >= 0) {
        zone->setParametersModel(delayModel(qMax(0, onDelay), qMax(0, offDelay)));
        zone->setParametersManager(new RegionParams);
    }
    return zone;
}

QSharedPointer<AreaObject> makeArea(int id, const QVector<QSharedPointer<RegionObject>> &zones,
                                    const QString &comment)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, nullptr));
    area->setId(id);
    for (const QSharedPointer<RegionObject> &zone : zones)
        area->append(zone);
    if (!comment.isEmpty())
        area->setComment(comment);
    return area;
}

QSharedPointer<AreaObject>
makeZonedArea(int row, const QList<QPair<RegionType::RegionTypeEnum, int>> &zones, bool enabled)
{
    QVector<QSharedPointer<RegionObject>> regions;
    // The base differs by row, kind and id, so zones of one area start at different ranges: row 2
    // and id 1 give 201 plus ten times the kind.
    for (const auto &zone : zones)
        regions << makeZone(zone.first, zone.second,
                            patternSteps(1081, 100 * row + 10 * zone.first + zone.second, 20000));
    auto area = makeArea(row, regions);
    if (row == 0)
        area->setAreaType(AreaObject::ReferenceArea);
    area->setMutingEnabled(true);
    area->setEnabled(enabled);
    return area;
}

SafetyCommandGenerator::AreaList userAreas(int count)
{
    SafetyCommandGenerator::AreaList areas = { makeArea(0, {}) };
    for (int n = 1; n <= count; ++n) {
        // The remainder keeps the delays within the 0 to 255 a zone may hold: area 199 gets 199
        // and 200, area 200 gets 0 and 1.
        const auto zone = makeZone(RegionType::ProtectionRegionType, 0, emptySteps(), 20000,
                                   n % 200, n % 200 + 1);
        areas.append(makeArea(n, { zone }));
    }
    return areas;
}

} // namespace BuilderTesting
