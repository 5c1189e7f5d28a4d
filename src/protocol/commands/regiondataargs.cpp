/*
 * Fills and compares the record of one area reply.
 */
#include "regiondataargs.h"

// secondZone is not a parameter: it stays false until set on the finished record.
RegionDataArgs::RegionDataArgs(int areaNumber, int warningIndex, const QByteArray &data,
                               const QByteArray &spareData, int resolutionType, int onDelay,
                               int offDelay, bool headerFlag, int headerValue,
                               const QByteArray &rawData)
    : areaNumber(areaNumber),
      warningIndex(warningIndex),
      data(data),
      spareData(spareData),
      resolutionType(resolutionType),
      onDelay(onDelay),
      offDelay(offDelay),
      headerFlag(headerFlag),
      headerValue(headerValue),
      rawData(rawData)
{ }

bool RegionDataArgs::operator==(const RegionDataArgs &other) const
{
    // Includes rawData, so replies with equal fields but different raw text are unequal. A new
    // field has to be added here too, as operator!= relies on this result.
    return areaNumber == other.areaNumber && warningIndex == other.warningIndex
        && data == other.data && spareData == other.spareData
        && resolutionType == other.resolutionType && secondZone == other.secondZone
        && onDelay == other.onDelay && offDelay == other.offDelay && headerFlag == other.headerFlag
        && headerValue == other.headerValue && rawData == other.rawData;
}
