#ifndef ZONEDATAARGS_H
#define ZONEDATAARGS_H

#include <QByteArray>
#include <QMetaType>

// One zone reply of the EtherCAT sensors.
struct ZoneDataArgs
{
    bool operator==(const ZoneDataArgs &other) const
    {
        return number == other.number && header == other.header && steps == other.steps
            && content == other.content && regionType == other.regionType && value == other.value;
    }
    bool operator!=(const ZoneDataArgs &other) const { return !(*this == other); }

    quint32 number = 0; // zone or area number, or the reference data type
    QByteArray header; // the zone header characters
    QByteArray steps; // 4 hexadecimal digits per step
    QByteArray content; // header and steps as received
    int regionType = 0; // RegionType::RegionTypeEnum of the zone, set before parsing
    quint32 value = 0; // the header value the region type selects
};

Q_DECLARE_METATYPE(ZoneDataArgs)

#endif // ZONEDATAARGS_H
