#include "buildertesting.h"

#include "areas/regionparams.h"
#include "protocol/commands/safetycommandgenerator_t05_v01.h"
#include "protocol/commands/safetycommandgenerator_t05_v02.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_1_x.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_3_x.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_4_x.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_0_x.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_1_x.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_2_x.h"

#include <cstring>

namespace BuilderTesting {

namespace {
template<typename T> std::function<SafetyCommandGenerator *()> maker()
{
    return [] { return new T; };
}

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

const QVector<Generation> &generations()
{
    static const QVector<Generation> table = {
        { "VN v01", 0, 0, maker<SafetyCommandGenerator_t05_v01>() },
        { "VN 1.0", 1, 0, maker<SafetyCommandGenerator_t05_v02>() },
        { "VN v02", 2, 0, maker<SafetyCommandGenerator_t05_v02>() },
        { "VN 2.1", 3, 0, maker<SafetyCommandGenerator_t05_Ver2_1_X>() },
        { "VN 2.2", 4, 0, maker<SafetyCommandGenerator_t05_Ver2_1_X>() },
        { "VN 2.3", 5, 0, maker<SafetyCommandGenerator_t05_Ver2_3_X>() },
        { "VN 2.3 low-cost", 6, 0, maker<SafetyCommandGenerator_t05_Ver2_3_X_Lowcost>() },
        { "VN 2.4", 7, 0, maker<SafetyCommandGenerator_t05_Ver2_4_X>() },
        { "VN 2.4 low-cost", 8, 0, maker<SafetyCommandGenerator_t05_Ver2_4_X_Lowcost>() },
        { "VNQ 1.0", 1, 2, maker<SafetyVexCommandGenerator_t05_Ver1_0_X>() },
        { "VNQ 1.1", 2, 2, maker<SafetyVexCommandGenerator_t05_Ver1_1_X>() },
        { "VNQ 1.2", 3, 2, maker<SafetyVexCommandGenerator_t05_Ver1_2_X>() },
        { "VNQ 1.3", 4, 2, maker<SafetyVexCommandGenerator_t05_Ver1_2_X>() },
        { "VNQ 1.4", 5, 2, maker<SafetyVexCommandGenerator_t05_Ver1_2_X>() },
    };
    return table;
}

const Generation *generation(const char *name)
{
    for (const Generation &entry : generations()) {
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

std::unique_ptr<SafetyCommandGenerator> makeBuilder(const char *name)
{
    const Generation *entry = generation(name);
    return std::unique_ptr<SafetyCommandGenerator>(entry ? entry->make() : nullptr);
}

RegionSteps emptySteps(int count)
{
    RegionSteps steps;
    steps.reserve(count);
    const double resolution = 270.0 / qMax(1, count - 1);
    for (int i = 0; i < count; ++i)
        steps.append(RegionPoint(false, 0, 135.0 - i * resolution));
    return steps;
}

RegionSteps patternSteps(int count, int base, int maxRange)
{
    RegionSteps steps = emptySteps(count);
    for (int i = 0; i < count; ++i) {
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
    if (onDelay >= 0 || offDelay >= 0) {
        zone->setParametersModel(delayModel(qMax(0, onDelay), qMax(0, offDelay)));
        zone->setParametersManager(new RegionParams);
    }
    return zone;
}

QSharedPointer<AreaObject> makeArea(int id, const QVector<QSharedPointer<RegionObject>> &zones,
                                    const QString &label)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, nullptr));
    area->setId(id);
    for (const QSharedPointer<RegionObject> &zone : zones)
        area->append(zone);
    if (!label.isEmpty())
        area->setLabel(label);
    return area;
}

SafetyCommandGenerator::AreaList userAreas(int count)
{
    SafetyCommandGenerator::AreaList areas = { makeArea(0, {}) };
    for (int n = 1; n <= count; ++n) {
        const auto zone = makeZone(RegionType::ProtectionRegionType, 0, emptySteps(), 20000,
                                   n % 200, n % 200 + 1);
        areas.append(makeArea(n, { zone }));
    }
    return areas;
}

} // namespace BuilderTesting
