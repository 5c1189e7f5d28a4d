#ifndef ETHERCATLAYOUTS_H
#define ETHERCATLAYOUTS_H

#include "safetycommandgenerator_t05.h"

class UdpCommunicationSetting;

// What the two EtherCAT models write alike: 176 areas with their zone counts and comments, the
// FSoE slave address, an area sequence of ten destinations per area, interlock records of eight
// characters, UDP addresses of twelve digits, and the header of totals and delays that leads
// every zone. Both builders call these from their own operations.
class EtherCatLayouts
{
public:
    enum {
        AreaCount = 176,
        PatternCount = 32,
        CommentsPerRequest = 32,
        Destinations = 10, // area sequence entries per area
        NoDestination = 0xFF,
        AnyDestination = 0xFE
    };
    // The delays of a zone header: the RTV writes off then on delay, the RTVQ on delay, off
    // delay and the minimum detection width.
    enum ZoneFieldOrder { OffThenOn, OnOffWidth };

    using AreaList = SafetyCommandGenerator::AreaList;
    using SafetySensorSettings = SafetyData::SafetySensorSettings;
    using Group = SafetyCommandGenerator::SensorParamType;

    // The sub-header of a group both models number alike; empty for any other group.
    static QByteArray sharedSubHeader(Group group);
    // The payload of a group both models write alike, through the builder's operations;
    // handled is false for any other group.
    static QByteArray writeSharedGroup(SafetyCommandGenerator_t05 &builder, Group group,
                                       SafetySensorSettings *settings, const AreaList &areas,
                                       bool asReadReplies, bool *handled);
    // "08" to "0D" for the comment offsets 0, 32, ... 160; "08" for any other.
    static QByteArray commentSubHeader(int offset);

    // Per area 1 to 176: enabled protection zones (1 for an absent area), then enabled warning
    // zones (0), then scan skip counts (0), two digits each.
    static QByteArray zoneCounts(const AreaList &areas);
    static QByteArray slaveAddress(SafetySensorSettings *settings);
    // Enabled flag, then for every area number ten destinations: the entry of that area id,
    // FE ten times when it allows every area, FF for a missing destination or entry.
    static QByteArray areaSequence(SafetySensorSettings *settings);
    // Enabled, start manual (not Auto/Auto), restart manual (Manual/Manual), restart delay code.
    static void appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock,
                                      int restartDelayCode);
    // The first channels interlock and muting records; a missing channel is a default one.
    static QByteArray interlocks(const SafetyCommandGenerator_t05 &builder,
                                 SafetySensorSettings *settings, int channels);
    static QByteArray mutings(const SafetyCommandGenerator_t05 &builder,
                              SafetySensorSettings *settings, int channels);
    // Product ID, date and user name, 128 characters each.
    static QByteArray projectTexts(SafetySensorSettings *settings, char fill);
    // Comments of the areas offset + 1 to offset + 32 (none beyond 176), filled with "0" to the
    // length of a full request.
    static QByteArray comments(const AreaList &areas, int offset, char fill);
    // Enabled, mode, data, interval, port, then address, mask and (when asked) gateway; empty
    // when an address is not a valid one.
    static QByteArray udp(SafetySensorSettings *settings, bool withGateway);
    // Twelve digits, three per part; a missing part is 000. Empty when a part is not a
    // decimal number of 0 to 255, which would shift every later field.
    static QByteArray udpAddress(const QString &text);
    // Totals of protection and warning zones, then the zone's delays in the given order; a
    // muting zone has zeros in place of its delays.
    static QByteArray zoneFields(const SafetyCommandGenerator_t05 &builder, RegionObject *region,
                                 ZoneFieldOrder order, bool muting);

private:
    static QByteArray text(const QString &text, char fill);
};

#endif // ETHERCATLAYOUTS_H
