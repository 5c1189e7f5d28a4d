#ifndef ETHERCATZONES_H
#define ETHERCATZONES_H

#include "safetyprotocol.h"

#include "areas/regiontype.h"
#include "protocol/commands/senddata.h"
#include "protocol/commands/zonedataargs.h"

#include <QByteArray>
#include <QCoreApplication>

class RegionObject;
class SafetyProtocol_t05;

// The zones of the EtherCAT models travel one at a time, numbered by a running index per zone
// kind over all areas, not per area. This is the one body both models use for it: the read
// requests, the write list, the placement of replies (in order of arrival) into the
// sensor-side areas and the write confirmations.
class EtherCatZones
{
    Q_DECLARE_TR_FUNCTIONS(EtherCatZones)

public:
    // Where the delays and the detection width stand at the end of a zone's parameter text.
    enum ParameterLayout {
        OffOnDelays, // off delay, on delay
        OnOffDelaysWidth // on delay, off delay, minimum detection width
    };

    // numberAt: where a zone write's header holds the zone index.
    EtherCatZones(SafetyProtocol_t05 &protocol, ParameterLayout layout, int numberAt);

    // Reference zones while monitored, then the protection, the warning and, with any muting
    // enabled, the muting zones of every sensor-side area, each kind from index 0.
    // zoneReads, when given, takes the count of the requests that are not reference reads.
    QByteArrayList readRequests(int *zoneReads = nullptr) const;
    // The zone payloads of an area list, each kind numbered from 0 over the enabled ordinary
    // areas; the builder is first told the zone totals. Processes no events: nothing else may
    // change the areas while they are listed.
    QByteArrayList writeCommands(SafetyData::SafetySensorSettings *settings,
                                 const SafetyProtocol::AreaList &areas, bool asReadReplies) const;
    // The builder's zone totals: the protection and warning zones of every area but the first.
    void setTotals(const SafetyProtocol::AreaList &areas) const;
    // Cuts the areas' counts of a kind where the zone numbers the requests can carry end, and
    // names the cut in the read's warning: the zones numbered beyond can be neither read nor
    // written back. Run on the counts a read found, before its zone requests are built.
    void keepNumberedZones() const;

    // A reply of a protection, warning or muting zone goes to the next region of its kind; a
    // reply with index 0 starts the kind afresh. Replies past the last region are dropped.
    void place(const ZoneDataArgs &args, RegionType::RegionTypeEnum type);
    // Center fills the reference region, Max ends the reference read; Min changes nothing.
    void placeReference(const ZoneDataArgs &args);
    void confirmWrite(const SendData &data);

    int placed(RegionType::RegionTypeEnum type) const;

private:
    // Where the next reply of a kind goes: its running index, and the row (with the zones of
    // the rows before it) that held the last one, so that a read of many areas does not count
    // the rows from the first again for every reply. Likewise the zone totals of the last
    // header that were held against the areas' zones: the zones' points arrive, the zones held
    // stay, so a header that repeats them needs no new count over every area.
    struct Cursor
    {
        int next = 0;
        int row = 1;
        int before = 0;
        QByteArray totalsCounted;
    };
    Cursor &cursor(RegionType::RegionTypeEnum type);
    const Cursor &cursor(RegionType::RegionTypeEnum type) const;
    // Whether the zone took the reply (none for a zone the areas lack).
    bool apply(RegionObject *region, const ZoneDataArgs &args) const;
    // Names a total of the reply's zone header that disagrees with the zones the areas hold
    // (a write gives the totals of the zones it writes), once for each total.
    void nameDisagreeingTotals(const ZoneDataArgs &args) const;
    // Names the delays of a zone's header the zone could not keep as read.
    void nameDelaysNotKept(const RegionObject &region, int row, int id,
                           const QByteArray &header) const;

    SafetyProtocol_t05 &m_protocol;
    const ParameterLayout m_layout;
    const int m_numberAt;
    Cursor m_protections;
    Cursor m_warnings;
    Cursor m_mutings;
};

#endif // ETHERCATZONES_H
