#ifndef REGIONDATAARGS_H
#define REGIONDATAARGS_H

#include <QByteArray>
#include <QMetaType>

// One area reply of the VN and VNQ sensors, cut into its fields. A field the reply does not
// carry keeps its initial value.
struct RegionDataArgs
{
    RegionDataArgs() = default;
    RegionDataArgs(int areaNumber, int warningIndex, const QByteArray &data,
                   const QByteArray &spareData, int resolutionType, int onDelay, int offDelay,
                   bool headerFlag, int headerValue, const QByteArray &rawData);

    bool operator==(const RegionDataArgs &other) const;
    bool operator!=(const RegionDataArgs &other) const { return !(*this == other); }

    int areaNumber = 0; // 0-based; the area's table row is areaNumber + 1
    int warningIndex = 0; // region id within its kind
    QByteArray data; // step words, 4 hexadecimal digits per step
    QByteArray spareData;
    int resolutionType = 0; // 0 full, 1 half, 2 quarter resolution
    bool secondZone = false;
    int onDelay = 0;
    int offDelay = 0;
    bool headerFlag = false;
    int headerValue = -1;
    QByteArray rawData; // what the engine keeps as the last read value
};

Q_DECLARE_METATYPE(RegionDataArgs)

#endif // REGIONDATAARGS_H
