#ifndef GENERATIONPROTOCOLS_H
#define GENERATIONPROTOCOLS_H

#include "sensorpairs.h"

#include "protocol/safetyprotocol_t05.h"

#include <memory>

// The protocol class of a pair, with its builder made unless told otherwise, and the
// reply judge the sensor object gives it.
namespace GenerationProtocols {
std::unique_ptr<SafetyProtocol_t05> make(const SensorPair &pair, bool withBuilder = true);
SafetyProtocolCommand *makeJudge(const SensorPair &pair, QObject *parent);
} // namespace GenerationProtocols

#endif // GENERATIONPROTOCOLS_H
