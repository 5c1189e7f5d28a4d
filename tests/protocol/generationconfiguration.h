#ifndef GENERATIONCONFIGURATION_H
#define GENERATIONCONFIGURATION_H

#include "sensorpairs.h"

#include <QByteArrayList>
#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AreaObject;
class AreaTableModel;
class SafetyProtocol_t05;
class SafetyProtocolCommand;
namespace SafetyData {
class SafetySensorSettings;
}

// A configuration far from the defaults, in every group a generation exchanges, and the
// comparison of two configurations as a generation writes them.
namespace GenerationConfiguration {
constexpr int ActiveAreas = 3;

// Primes settings with values every group of the pair carries, and the project-side areas of
// the table (its rows 1 to ActiveAreas) with comments and scan skip counts.
void prime(const SensorPair &pair, SafetyData::SafetySensorSettings &settings,
           AreaTableModel &table);

// The groups whose reply-form records differ between the two configurations, by group
// number, each with both records' first characters where they part.
QStringList differences(SafetyProtocol_t05 &protocol, const QList<int> &groups,
                        SafetyData::SafetySensorSettings &expected,
                        const QVector<QSharedPointer<AreaObject>> &expectedAreas,
                        SafetyData::SafetySensorSettings &actual,
                        const QVector<QSharedPointer<AreaObject>> &actualAreas);

// Feeds the write requests of a settings image to the judge as the replies the sensor would
// give to their reads, as the dump reader does; the number of frames replayed.
int replayImage(const QByteArray &image, SafetyProtocol_t05 &protocol,
                SafetyProtocolCommand &judge);
} // namespace GenerationConfiguration

#endif // GENERATIONCONFIGURATION_H
