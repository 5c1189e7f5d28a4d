/*
 * Sets up a protocol with its settings and area table, and puts the pair's model and version into
 * the shared PluginsManager.
 */
#include "generationrig.h"

#include "catalogue/pluginsmanager.h"
#include "protocol/commands/protocolmetatypes.h"

GenerationRig::GenerationRig(const char *pairName, int rows)
    : pair(sensorPair(pairName)), protocol(GenerationProtocols::make(pair))
{
    registerProtocolMetaTypes();
    PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
    table.setVersionType(pair.version, pair.model);
    table.setItemCount(rows);
    protocol->setSensorSettings(&settings);
    protocol->setAreaModel(&table);
    // Made last, so signals from the setup above are not recorded.
    recorder = std::make_unique<SignalRecorder>(protocol.get());
}
