/*
 * Finds the row of the version and model pair and lets it make the judge; without a row there is
 * none.
 */
#include "safetyprotocolcommandfactory.h"

#include "protocol/protocolgeneration.h"

SafetyProtocolCommand *
SafetyProtocolCommandFactory::create(int versionType, SensorTypeInformation::SensorModel model,
                                     QObject *parent)
{
    const ProtocolGeneration *row = ProtocolGeneration::find(versionType, model);
    return row ? row->makeJudge(parent) : nullptr;
}
