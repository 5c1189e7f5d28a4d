#ifndef GENERATIONRIG_H
#define GENERATIONRIG_H

#include "generationprotocols.h"
#include "signalrecorder.h"

#include "areas/areatablemodel.h"
#include "settings/safetysensorsettings.h"

#include <memory>

// A protocol of one pair with its own settings and an area table of the given rows (the
// reference row included), and a record of the protocol's signals: the decoders' test bench.
struct GenerationRig
{
    explicit GenerationRig(const char *pairName, int rows = 5);

    SafetyProtocol_t05 &operator*() { return *protocol; }
    SafetyProtocol_t05 *operator->() { return protocol.get(); }
    QSharedPointer<AreaObject> area(int row) const { return table.remoteArea(row); }

    const SensorPair &pair;
    AreaTableModel table;
    SafetyData::SafetySensorSettings settings { nullptr, pair.model };
    std::unique_ptr<SafetyProtocol_t05> protocol;
    std::unique_ptr<SignalRecorder> recorder;
};

#endif // GENERATIONRIG_H
