#ifndef BUILDERTESTING_H
#define BUILDERTESTING_H

#include "sensorpairs.h"

#include "protocol/commands/safetycommandgenerator.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

// Builders, settings and areas for the request builder tests.
namespace BuilderTesting {

// The builder the factory makes for a pair (sensorpairs.h), by the pair or its name.
std::unique_ptr<SafetyCommandGenerator> makeBuilder(const SensorPair &pair);
std::unique_ptr<SafetyCommandGenerator> makeBuilder(const char *pairName);

// Steps of a zone of the given count, every range 0.
RegionSteps emptySteps(int count = 1081);
// count steps with ranges that change from step to step, vertices at both ends.
RegionSteps patternSteps(int count, int base, int maxRange);

// An enabled zone of the type, with steps and, when delays are given, region parameters
// holding them.
QSharedPointer<RegionObject> makeZone(RegionType::RegionTypeEnum type, int id,
                                      const RegionSteps &steps, int maxRange = 20000,
                                      int onDelay = -1, int offDelay = -1);

// An area holding the given zones, with a comment.
QSharedPointer<AreaObject> makeArea(int id, const QVector<QSharedPointer<RegionObject>> &zones,
                                    const QString &comment = QString());

// An area of zones given by kind and id, each with steps of its own, muting on so that muting
// zones count; row 0 is the reference area.
QSharedPointer<AreaObject> makeZonedArea(int row,
                                         const QList<QPair<RegionType::RegionTypeEnum, int>> &zones,
                                         bool enabled = true);

// The area list of a protocol: element 0 the reference area, then count user areas with one
// protection zone each (on delay n, off delay n + 1 for area n).
SafetyCommandGenerator::AreaList userAreas(int count);

// Data of a payload: what follows letters, sub-header and (reply form) status.
inline QByteArray dataOf(const QByteArray &payload, bool replyForm = false)
{
    return payload.mid(replyForm ? 6 : 4);
}

} // namespace BuilderTesting

#endif // BUILDERTESTING_H
