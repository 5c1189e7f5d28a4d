#include "safetycommandgeneratorfactory.h"

#include "protocol/protocolgeneration.h"

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent) : QObject(parent)
{ }

SafetyCommandGenerator *SafetyCommandGeneratorFactory::create(
    const int &versionType, const SensorTypeInformation::SensorModel &model, QObject *parent) const
{
    const ProtocolGeneration *row = ProtocolGeneration::find(versionType, model);
    return row ? row->makeBuilder(parent) : nullptr;
}
