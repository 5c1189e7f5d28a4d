/*
 * Creates the generator that the protocol table names for a version and model and passes it to the
 * write guard codes; a pair without a row gives null.
 */
#include "safetycommandgeneratorfactory.h"

#include "writeguardcodes.h"

#include "protocol/protocolgeneration.h"

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent) : QObject(parent)
{ }

SafetyCommandGenerator *SafetyCommandGeneratorFactory::create(
    const int &versionType, const SensorTypeInformation::SensorModel &model, QObject *parent) const
{
    const ProtocolGeneration *row = ProtocolGeneration::find(versionType, model);
    SafetyCommandGenerator *builder = row ? row->makeBuilder(parent) : nullptr;
    WriteGuardCodes::handTo(builder, model);
    return builder;
}
