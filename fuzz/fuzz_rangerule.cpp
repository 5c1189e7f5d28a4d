// A project file opened for one of the sixteen pairs as the project managers open it, then the
// pair's firmware rules and field ranges over what it holds (any number a file gives), then
// every setting group and zone its request builder writes of the result. The first byte
// chooses the pair (bits 0-3) and scrambling (bit 4); the rest is the file.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "files/safetyprojectfile05.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"

#include <memory>

namespace {
struct FuzzedPair
{
    int model;
    int version;
};

// The sixteen (model, version) pairs.
constexpr FuzzedPair RangeRulePairs[] = {
    { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 0, 7 },
    { 0, 8 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 1 },
};

// Every request the builder makes of the settings and areas, zone by zone included.
void buildEveryRequest(const FuzzedPair &pair, SafetyData::SafetySensorSettings *settings,
                       const QVector<QSharedPointer<AreaObject>> &areas)
{
    const std::unique_ptr<SafetyCommandGenerator> builder(SafetyCommandGeneratorFactory().create(
        pair.version, SensorTypeInformation::SensorModel(pair.model)));
    if (!builder)
        return;
    for (int group = 0; group < SafetyCommandGenerator::TotalCount; ++group)
        builder->writeCommand(SafetyCommandGenerator::SensorParamType(group), settings, areas,
                              false);
    for (int number = 0; number < areas.size(); ++number) {
        const QSharedPointer<AreaObject> &area = areas.at(number);
        for (int index = 0; area && index < area->regionCount(); ++index) {
            if (auto *zone = qobject_cast<RegionObject *>(area->regionAt(index)))
                builder->zoneWriteCommand(index, number, zone, false);
        }
    }
}
} // namespace

VAROLAN_FUZZ_TARGET(rangerule)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const FuzzedPair &pair = RangeRulePairs[setup & 0x0F];
    const QString name = FuzzApplication::writeInput(QStringLiteral("input.kzx"),
                                                     FuzzApplication::bytes(data + 1, size - 1));
    if (name.isEmpty())
        return 0;

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, pair.model, false, pair.version);
    SafetyProjectFile05 project(SafetyProjectFile05::ReadMode, nullptr, table.profile());
    if (!project.open(name, setup & 0x10))
        return 0;
    SafetyData::SafetySensorSettings *settings = project.readSettings();
    project.setAreaTableModel(&table);
    UnSupportAreaList areas = project.readAreas();
    project.close();
    AbstractCheckUnSupportSettings *checker = table.profile().unSupportChecker();
    if (!settings || !checker)
        return 0;
    checker->messages(checker->check(settings, areas));
    buildEveryRequest(pair, settings, areas);
    return 0;
}
