/*
 * Builds zone requests from command letters, zone or type number, area, optional fields and the
 * encoded steps. zoneReadCommand and zoneWriteCommand check the zone number and pass the work to
 * the builder for the region's type. With asReadReplies set, a write builder takes the read
 * letters instead, so the same code also produces the record a sensor would answer with. The data
 * functions refuse a region of the wrong type, bring its steps to the resolution the record needs
 * and hand them to encodeZoneSteps.
 */
#include "safetycommandgenerator_t05.h"

#include "areas/regionmutingtype.h"
#include "areas/regionobject.h"

// Zone records: headers, read and write commands, and the encoded steps.

QByteArray SafetyCommandGenerator_t05::protectionCommandLetters(bool read) const
{
    return read ? QByteArrayLiteral("PR") : QByteArrayLiteral("PW");
}

QByteArray SafetyCommandGenerator_t05::warningCommandLetters(bool read) const
{
    return read ? QByteArrayLiteral("WR") : QByteArrayLiteral("WW");
}

QByteArray SafetyCommandGenerator_t05::mutingCommandLetters(bool read) const
{
    return read ? QByteArrayLiteral("MR") : QByteArrayLiteral("MW");
}

QByteArray SafetyCommandGenerator_t05::referenceCommandLetters(bool read) const
{
    return read ? QByteArrayLiteral("RR") : QByteArrayLiteral("RW");
}

QByteArray SafetyCommandGenerator_t05::referenceTypeField(const int &type) const
{
    return hexNumber(type, 2);
}

QByteArray SafetyCommandGenerator_t05::scanSkipCode(int) const
{
    // The factor is ignored here and no code is sent; such records hold the steps at full
    // resolution.
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::zoneHeader(const QByteArray &letters, int zone,
                                                  int area) const
{
    // PR with zone 2 and area 16 gives PR210. The zone has a single digit, which is why callers
    // check it against zoneNumberLimit first.
    return letters + hexNumber(zone, 1) + hexNumber(area, 2);
}

QByteArray SafetyCommandGenerator_t05::zoneHeaderFields(RegionObject *) const
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::mutingZoneHeaderFields(RegionObject *) const
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::zoneReadCommand(int zone, int area, const int &type,
                                                       int factor)
{
    // For a reference zone the zone argument holds the reference type, so the zone limit does not
    // apply to it.
    if (type != RegionType::ReferenceRegionType && (zone < 0 || zone >= zoneNumberLimit()))
        return QByteArray();
    switch (type) {
    case RegionType::ReferenceRegionType:
        return referenceZoneReadCommand(zone);
    case RegionType::ProtectionRegionType:
        return protectionZoneReadCommand(zone, area, factor);
    case RegionType::WarningRegionType:
        return warningZoneReadCommand(zone, area, factor);
    case RegionType::MutingRegionType:
        return mutingZoneReadCommand(zone, area);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::protectionZoneReadCommand(int zone, int area, int factor)
{
    return zoneHeader(protectionCommandLetters(true), zone, area) + scanSkipCode(factor);
}

QByteArray SafetyCommandGenerator_t05::warningZoneReadCommand(int zone, int area, int factor)
{
    return zoneHeader(warningCommandLetters(true), zone, area) + scanSkipCode(factor);
}

QByteArray SafetyCommandGenerator_t05::mutingZoneReadCommand(int zone, int area)
{
    // Muting requests have no resolution code, hence no factor argument.
    return zoneHeader(mutingCommandLetters(true), zone, area);
}

QByteArray SafetyCommandGenerator_t05::zoneWriteCommand(int zone, int area, RegionObject *region,
                                                        bool asReadReplies)
{
    // A number the zone field cannot carry would name another zone.
    if (!region || zone < 0 || zone >= zoneNumberLimit())
        return QByteArray();
    // A reference region ends in default with an empty result: it is written through
    // referenceZoneWriteCommand, which needs a type instead of zone and area.
    switch (region->zoneType()) {
    case RegionType::ProtectionRegionType:
        return protectionZoneWriteCommand(zone, area, region, asReadReplies);
    case RegionType::WarningRegionType:
        return warningZoneWriteCommand(zone, area, region, asReadReplies);
    case RegionType::MutingRegionType:
        return mutingZoneWriteCommand(zone, area, region, asReadReplies);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::protectionZoneWriteCommand(int zone, int area,
                                                                  RegionObject *region,
                                                                  bool asReadReplies)
{
    if (!region)
        return QByteArray();
    // The order is fixed. The resolution code stands before the status field because it belongs to
    // the header: a read request ends with it, and the reply repeats it. A disabled region still
    // gives a header, but no steps.
    return zoneHeader(protectionCommandLetters(asReadReplies), zone, area)
        + scanSkipCode(region->stepsFactor()) + replyStatusField(asReadReplies)
        + zoneHeaderFields(region) + protectionZoneData(region);
}

QByteArray SafetyCommandGenerator_t05::warningZoneWriteCommand(int zone, int area,
                                                               RegionObject *region,
                                                               bool asReadReplies)
{
    if (!region)
        return QByteArray();
    return zoneHeader(warningCommandLetters(asReadReplies), zone, area)
        + scanSkipCode(region->stepsFactor()) + replyStatusField(asReadReplies)
        + zoneHeaderFields(region) + warningZoneData(region);
}

QByteArray SafetyCommandGenerator_t05::mutingZoneWriteCommand(int zone, int area,
                                                              RegionObject *region,
                                                              bool asReadReplies)
{
    if (!region)
        return QByteArray();
    // No resolution code goes between header and status here, in line with mutingZoneReadCommand.
    return zoneHeader(mutingCommandLetters(asReadReplies), zone, area)
        + replyStatusField(asReadReplies) + mutingZoneHeaderFields(region) + mutingZoneData(region);
}

QByteArray SafetyCommandGenerator_t05::referenceZoneWriteCommand(RegionObject *region,
                                                                 const int &type,
                                                                 bool asReadReplies)
{
    // The region may be null: referenceZoneData then returns nothing and the record ends after its
    // header fields.
    return referenceCommandLetters(asReadReplies) + referenceTypeField(type)
        + replyStatusField(asReadReplies) + referenceZoneData(region, type);
}

QByteArray SafetyCommandGenerator_t05::referenceZoneReadCommand(const int &type)
{
    return referenceCommandLetters(true) + referenceTypeField(type);
}

// Encodes each step as four hex digits, with the range in bits 0 to 14. Range 1000 with offset -50
// and limit 4000 becomes 950, sent as 03B6, or as 83B6 for a vertex.
QByteArray SafetyCommandGenerator_t05::encodeZoneSteps(const RegionSteps &steps, int limit,
                                                       int offset)
{
    // The vertex flag lives in bit 15: no range may reach it.
    const int ceiling = qMin(limit, 0x7FFF);
    static const char digits[] = "0123456789ABCDEF";
    // A zone is thousands of fields: written in place rather than through hexNumber.
    QByteArray data(steps.size() * 4, Qt::Uninitialized);
    // The buffer starts uninitialised, so the loop must write exactly four characters for each
    // step.
    char *out = data.data();
    for (const RegionPoint &step : steps) {
        // A range of 0 takes no offset; otherwise an empty step would turn into one as long as the
        // tolerance.
        int value = step.range != 0 ? step.range + offset : 0;
        // Range 30 with offset -50 would be -20, whose upper bits would set the vertex flag, so it
        // becomes 0.
        value = qMax(0, qMin(value, ceiling));
        if (step.isVertex)
            value |= 0x8000;
        // The highest digit goes first, with shifts 12, 8, 4 and 0.
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = digits[(value >> shift) & 0xF];
    }
    return data;
}

namespace {
bool isEnabledZone(RegionObject *region, RegionType::RegionTypeEnum type)
{
    return region && region->isEnabled() && region->zoneType() == type;
}

int rangeLimit(RegionObject *region)
{
    return int(region->maxRange());
}
} // namespace

RegionSteps SafetyCommandGenerator_t05::fullResolutionSteps(const RegionObject &region,
                                                            const RegionSteps &steps)
{
    // The steps between the held ones are filled in as the file export raises zones.
    const int factor = region.stepsFactor();
    // Five held steps enclose four intervals, so factor 4 asks for 4 * 4 = 16. With factor 1, or
    // fewer than two steps, there is nothing to fill in and the steps are returned as held.
    const int intervals = int(steps.size()) - 1;
    if (factor > 1 && intervals > 0)
        return region.upsamplePoints(intervals * factor, steps);
    return steps;
}

QByteArray SafetyCommandGenerator_t05::protectionZoneData(RegionObject *region) const
{
    if (!isEnabledZone(region, RegionType::ProtectionRegionType))
        return QByteArray();
    // Held steps may go out as they are only if the record names their resolution; otherwise the
    // gaps must be filled first.
    const RegionSteps steps = zoneRecordsCarryResolution()
        ? region->steps()
        : fullResolutionSteps(*region, region->steps());
    return encodeZoneSteps(steps, rangeLimit(region), 0);
}

QByteArray SafetyCommandGenerator_t05::warningZoneData(RegionObject *region) const
{
    if (!isEnabledZone(region, RegionType::WarningRegionType))
        return QByteArray();
    // This choice must agree with the code from scanSkipCode in the header, as for protection
    // zones.
    const RegionSteps steps = zoneRecordsCarryResolution()
        ? region->steps()
        : fullResolutionSteps(*region, region->steps());
    return encodeZoneSteps(steps, rangeLimit(region), 0);
}

QByteArray SafetyCommandGenerator_t05::mutingZoneData(RegionObject *region) const
{
    if (!isEnabledZone(region, RegionType::MutingRegionType))
        return QByteArray();
    // Without its protection zone a muting zone yields no data, since its empty steps could not be
    // filled. The filling works on the held steps of both zones, before they are raised to full
    // resolution.
    RegionObject *linked = regionOf(region->masterRegion().data());
    if (!linked)
        return QByteArray();
    // Steps the muting zone leaves empty follow the protection zone it belongs to.
    const RegionSteps steps = RegionMutingType::filledFrom(region->steps(), linked->steps());
    // Muting records carry no resolution: always every step.
    return encodeZoneSteps(fullResolutionSteps(*region, steps), rangeLimit(region), 0);
}

QByteArray SafetyCommandGenerator_t05::referenceZoneData(RegionObject *region,
                                                         const int &type) const
{
    if (!isEnabledZone(region, RegionType::ReferenceRegionType))
        return QByteArray();
    // With range 1000 and tolerance 50, Min sends 950, Max 1050 and any other type 1000. The
    // offset is applied after the steps are filled in.
    const int offset = type == Min ? -region->tolerance() : type == Max ? region->tolerance() : 0;
    return encodeZoneSteps(fullResolutionSteps(*region, region->steps()), rangeLimit(region),
                           offset);
}
