#ifndef SENSORTABLES_H
#define SENSORTABLES_H

#include "firstvnprotocol.h"
#include "sensorpairs.h"

#include "protocol/sensorprotocoltable.h"

// A protocol of the first message set made for any pair: it stands for a per-firmware class
// where a test needs that pair's judge and builder but no decoder of its own.
inline SensorProtocolTable::Maker standIn(int version, SensorTypeInformation::SensorModel model)
{
    return [version, model](QObject *parent) -> SafetyProtocol * {
        return new FirstVnProtocol(version, model, parent);
    };
}

// The application's rows, with the stand-in for the first VN generation while it has none.
inline SensorProtocolTable protocolTableForTests()
{
    SensorProtocolTable table = SensorProtocolTable::standard();
    if (!table.contains(0, SensorTypeInformation::VN))
        table.add(0, SensorTypeInformation::VN, standIn(0, SensorTypeInformation::VN));
    return table;
}

// The sixteen pairs in the sensor object's order.
inline QList<std::pair<int, SensorTypeInformation::SensorModel>> sixteenPairs()
{
    using S = SensorTypeInformation;
    return {
        { 0, S::VN },   { 1, S::VN },  { 2, S::VN },  { 3, S::VN },  { 4, S::VN },  { 5, S::VN },
        { 6, S::VN },   { 7, S::VN },  { 8, S::VN },  { 1, S::RTV }, { 1, S::VNQ }, { 2, S::VNQ },
        { 1, S::RTVQ }, { 3, S::VNQ }, { 4, S::VNQ }, { 5, S::VNQ },
    };
}

// A stand-in for every one of the sixteen pairs, in the sensor object's order.
inline SensorProtocolTable standInTable()
{
    SensorProtocolTable table;
    for (const auto &pair : sixteenPairs())
        table.add(pair.first, pair.second, standIn(pair.first, pair.second));
    return table;
}

// The application's class of every pair it has one for, a stand-in for the others, in the
// sensor object's order.
inline SensorProtocolTable standardTableWithStandIns()
{
    const SensorProtocolTable standard = SensorProtocolTable::standard();
    SensorProtocolTable table;
    for (const auto &pair : sixteenPairs()) {
        SensorProtocolTable::Maker make = standIn(pair.first, pair.second);
        for (const SensorProtocolTable::Row &row : standard.rows()) {
            if (row.versionType == pair.first && row.model == pair.second) {
                make = row.make;
                break;
            }
        }
        table.add(pair.first, pair.second, make);
    }
    return table;
}

#endif // SENSORTABLES_H
