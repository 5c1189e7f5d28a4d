#ifndef ETHERCATCOMMANDGENERATOR_H
#define ETHERCATCOMMANDGENERATOR_H

#include "safetycommandgenerator_t05.h"
#include "safetycommandgenerator_t05_ver2_4_x.h"

// What the two EtherCAT builders write alike, on top of the base each descends from (the RTV
// from the VN 2.4.x builder, the RTVQ from the t05 builder): 176 areas with their zone counts
// and comments, the FSoE slave address, project texts, an area sequence of ten destinations per
// area, interlock records of eight characters, UDP output with addresses of twelve digits, and
// zones addressed by a running index per kind with the zone totals and delays in their header.
// A model gives its channel count, UDP gateway, zone header and its own groups.
template<typename Base> class EtherCatCommandGenerator : public Base
{
public:
    using AreaList = SafetyCommandGenerator::AreaList;
    using Group = SafetyCommandGenerator::SensorParamType;
    using SafetySensorSettings = SafetyData::SafetySensorSettings;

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

    explicit EtherCatCommandGenerator(QObject *parent = nullptr) : Base(parent) { }

    QByteArray writeCommand(const Group &group, SafetySensorSettings *settings,
                            const AreaList &areas, bool asReadReplies) override;
    QByteArray readCommand(const Group &group) override;
    QByteArray projInfoWriteCommand(SafetySensorSettings *settings, bool asReadReplies) override;
    QByteArray slaveAddressWriteCommand(SafetySensorSettings *settings,
                                        bool asReadReplies) override;
    // Comments of the areas offset + 1 to offset + 32 (none beyond 176); an area the list does
    // not hold has the comment the sensor held for it. The last request holds 16 and a filler
    // of "0" to the same length.
    QByteArray commentWriteCommand(SafetySensorSettings *settings, const AreaList &areas,
                                   int offset, bool asReadReplies) override;
    // Per area 1 to 176: enabled protection zones (1 for an absent area), then enabled warning
    // zones (0), then scan skip counts (0).
    QByteArray areaCountWriteCommand(const AreaList &areas, bool asReadReplies) override;
    // Empty when an address is not a valid one.
    QByteArray udpWriteCommand(SafetySensorSettings *settings, bool asReadReplies) override;
    // Enabled flag, then for every area number ten destinations: those of the first entry of
    // that area id, FE ten times when it allows every area, FF for a missing one.
    QByteArray areaSequenceWriteCommand(SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray interlockWriteCommand(SafetySensorSettings *settings, bool asReadReplies) override;
    QByteArray mutingWriteCommand(SafetySensorSettings *settings, bool asReadReplies) override;
    // Enabled, start manual (not Auto/Auto), restart manual (Manual/Manual), delay code.
    void appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock) const override;
    // The zones of one kind are numbered over all areas, and every zone header counts them in
    // two hexadecimal digits: at most 255 of a kind.
    int zoneNumberLimit() const override { return 255; }

    virtual QByteArray slaveAddressSubHeader() const { return QByteArrayLiteral("03"); }
    virtual QByteArray projInfoSubHeader() const { return QByteArrayLiteral("07"); }
    // "08" to "0D" for the offsets 0, 32, ... 160; "08" for any other.
    virtual QByteArray commentSubHeader(int offset) const;

    // Twelve digits, three per part; a missing part is 000. Empty when a part is not a
    // decimal number of 0 to 255, which would shift every later field.
    static QByteArray udpAddress(const QString &text);

protected:
    // Interlock and muting channels the model writes.
    virtual int channels() const = 0;
    virtual bool udpGateway() const = 0;
    virtual ZoneFieldOrder zoneFieldOrder() const = 0;
    // The running index of a zone as its requests carry it.
    virtual QByteArray zoneIndexField(int zone) const = 0;
    // The model's other groups: their sub-header and payload, empty for a group it lacks.
    virtual QByteArray modelSubHeader(const Group &group) const = 0;
    virtual QByteArray modelWriteCommand(const Group &group, SafetySensorSettings *settings,
                                         const AreaList &areas, bool asReadReplies)
        = 0;

    QByteArray areaSequenceSubHeader(int part) const override;
    QByteArray zoneHeader(const QByteArray &letters, int zone, int area) const override;
    // Totals of protection and warning zones, then the zone's delays in the model's order; a
    // muting zone has zeros in place of its delays.
    QByteArray zoneHeaderFields(RegionObject *region) const override;
    QByteArray mutingZoneHeaderFields(RegionObject *region) const override;

private:
    QByteArray zoneFields(RegionObject *region, bool muting) const;
    QByteArray text(const QString &value) const;
};

// The two bases are instantiated once, in ethercatcommandgenerator.cpp. Declared here, before
// any source of a batch can meet the instantiations themselves.
extern template class EtherCatCommandGenerator<SafetyCommandGenerator_t05>;
extern template class EtherCatCommandGenerator<SafetyCommandGenerator_t05_Ver2_4_X>;

#endif // ETHERCATCOMMANDGENERATOR_H
