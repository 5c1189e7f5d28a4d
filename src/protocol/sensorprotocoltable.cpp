/*
 * Finds the factory for a version code and model by searching the rows from the front; contains
 * and create share that search, and standard fills a table from ProtocolGeneration.
 */
#include "sensorprotocoltable.h"

#include "protocolgeneration.h"

SensorProtocolTable &SensorProtocolTable::add(int versionType, SensorModel model, const Maker &make)
{
    m_rows.append({ versionType, model, make });
    return *this;
}

// The result points into m_rows, so it must not be kept across an add.
const SensorProtocolTable::Row *SensorProtocolTable::find(int versionType, SensorModel model) const
{
    for (const Row &row : m_rows) {
        if (row.versionType == versionType && row.model == model)
            return &row;
    }
    return nullptr;
}

bool SensorProtocolTable::contains(int versionType, SensorModel model) const
{
    return find(versionType, model) != nullptr;
}

SafetyProtocol *SensorProtocolTable::create(int versionType, SensorModel model,
                                            QObject *parent) const
{
    const Row *row = find(versionType, model);
    // A row with an empty maker gives null too, although contains reports the pair.
    return row && row->make ? row->make(parent) : nullptr;
}

SensorProtocolTable SensorProtocolTable::standard()
{
    SensorProtocolTable table;
    for (const ProtocolGeneration &row : ProtocolGeneration::all())
        table.add(row.versionType, row.model, row.makeProtocol);
    return table;
}
