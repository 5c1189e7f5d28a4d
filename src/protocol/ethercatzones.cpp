/*
 * Lists zone requests and zone payloads, and puts zone replies back into the sensor-side areas.
 * Neither a request nor a reply names an area: only a running number per zone kind ties it to a
 * region, so every walk here must visit the rows and regions in the same order. A read first
 * settles the areas' counts, has keepNumberedZones cut them, builds its list with readRequests and
 * then hands each reply to place or placeReference. Whatever the read altered or found in
 * disagreement is added to the settings' read corrections under G::AreaCount.
 */
#include "ethercatzones.h"
#include "protocol/commands/generatorshortname.h"

#include "safetyprotocol_t05.h"
#include "stepword.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "protocol/commands/safetycommandgenerator_t05.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>

namespace {
using R = RegionType;
constexpr int ReferenceFields = 6; // tolerance (4) and response time (2)

// qobject_cast gives null both for a missing region and for one of another class, so callers have
// to test the result.
RegionObject *regionOf(const AreaObject &area, R::RegionTypeEnum type, int id)
{
    return qobject_cast<RegionObject *>(area.region(type, id));
}

int countOf(const SafetyProtocol::AreaList &areas, R::RegionTypeEnum type)
{
    // Row 0 is passed over, as in the other walks that count zones, and a null entry adds nothing:
    // rows holding (any), 2, null and 3 zones count 5.
    int count = 0;
    for (int row = 1; row < areas.size(); ++row)
        count += areas.at(row) ? areas.at(row)->regionCount(type) : 0;
    return count;
}
} // namespace

EtherCatZones::EtherCatZones(SafetyProtocol_t05 &protocol, ParameterLayout layout, int numberAt)
    : m_protocol(protocol), m_layout(layout), m_numberAt(numberAt)
{ }

QByteArrayList EtherCatZones::readRequests(int *zoneReads) const
{
    // Without a builder each request is still listed, but empty, so the list keeps the length the
    // areas call for.
    SafetyCommandGenerator *generator = m_protocol.commandGenerator();
    QByteArrayList requests;
    if (m_protocol.isReferenceMonitorEnabled()) {
        for (const int type : { G::Center, G::Min, G::Max })
            requests.append(generator ? generator->referenceZoneReadCommand(type) : QByteArray());
    }
    // Muting zones are read one per protection zone.
    const auto readKind = [&](R::RegionTypeEnum counted, R::RegionTypeEnum read) {
        // The index runs on from row to row and starts at 0 for each kind: areas with 2 and 3
        // protection zones are asked for as 0, 1 and then 2, 3, 4.
        int index = 0;
        for (int row = 1; row < m_protocol.areaCount(); ++row) {
            const QSharedPointer<AreaObject> area = m_protocol.areaAt(row);
            const int regions = area ? area->regionCount(counted) : 0;
            for (int i = 0; i < regions; ++i, ++index)
                requests.append(generator ? generator->zoneReadCommand(index, 0, read, 1)
                                          : QByteArray());
        }
    };
    // The kinds follow one another in the order writeCommands uses for its reply-form list.
    // Changing it in one place only would make a checksum over the two lists differ.
    readKind(R::ProtectionRegionType, R::ProtectionRegionType);
    readKind(R::WarningRegionType, R::WarningRegionType);
    if (m_protocol.isAnyMutingEnabled())
        readKind(R::ProtectionRegionType, R::MutingRegionType);
    // The three reference requests are taken off again: 3 reference, 5 protection and 2 warning
    // requests make a list of 10 and a count of 7.
    if (zoneReads)
        *zoneReads = requests.size() - (m_protocol.isReferenceMonitorEnabled() ? 3 : 0);
    return requests;
}

void EtherCatZones::setTotals(const SafetyProtocol::AreaList &areas) const
{
    // The totals stay in the builder after the call, so they have to be set before the payloads
    // they belong to are built.
    if (SafetyCommandGenerator *generator = m_protocol.commandGenerator()) {
        generator->setTotalProtectionCount(countOf(areas, R::ProtectionRegionType));
        generator->setTotalWarningCount(countOf(areas, R::WarningRegionType));
    }
}

void EtherCatZones::keepNumberedZones() const
{
    // The limit comes from this generator class alone; with another builder or none the cast gives
    // null and the counts stay as they are.
    const auto *generator
        = qobject_cast<const SafetyCommandGenerator_t05 *>(m_protocol.commandGenerator());
    SafetyData::SafetySensorSettings *settings = m_protocol.sensorSettings();
    if (!generator || !settings)
        return;
    // Zone n of a kind is read with the number n: the first `most` zones over the areas in
    // order are those the requests reach, each kept as held; the areas after the last of them
    // keep none of the kind.
    const int most = generator->zoneNumberLimit();
    // Each kind is paired with the setter of its own count, so that one loop can cut both. The
    // names are only marked for translation here and translated when they are reported.
    const struct
    {
        R::RegionTypeEnum type;
        void (AreaObject::*setCount)(int);
        const char *name;
    } kinds[] = {
        { R::ProtectionRegionType, &AreaObject::setProtectionCount,
          QT_TR_NOOP("Protection zones of all areas") },
        { R::WarningRegionType, &AreaObject::setWarningCount,
          QT_TR_NOOP("Warning zones of all areas") },
    };
    // The list is fetched, extended and set back as a whole, so corrections named earlier in the
    // read survive.
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(G::AreaCount);
    bool named = false;
    for (const auto &kind : kinds) {
        int found = 0;
        for (int row = 1; row < m_protocol.areaCount(); ++row) {
            const QSharedPointer<AreaObject> area = m_protocol.areaAt(row);
            if (!area)
                continue;
            const int held = area->regionCount(kind.type);
            // With a limit of 5 and areas holding 3, 4 and 2 zones, the areas keep 3, 2 and 0: the
            // room left is 5, then 2, then -2, which the lower bound turns into 0.
            const int kept = qBound(0, most - found, held);
            // Adds what the area held, not what it kept: the total reported is then the one the
            // read found (9 in that example), and once the limit is passed no later area gets room
            // again.
            found += held;
            if (kept == held)
                continue;
            (area.data()->*kind.setCount)(kept);
            // A muting zone belongs to the protection zone of its number.
            if (area->regionCount(R::MutingRegionType) > area->regionCount(R::ProtectionRegionType))
                area->setRegionsCount(R::MutingRegionType,
                                      area->regionCount(R::ProtectionRegionType));
        }
        if (found <= most)
            continue;
        corrections.append({ tr(kind.name), QString::number(found), QString::number(most) });
        named = true;
    }
    if (named)
        settings->setReadCorrections(G::AreaCount, corrections);
}

QByteArrayList EtherCatZones::writeCommands(SafetyData::SafetySensorSettings *settings,
                                            const SafetyProtocol::AreaList &areas,
                                            bool asReadReplies) const
{
    QByteArrayList records;
    SafetyCommandGenerator *generator = m_protocol.commandGenerator();
    if (!generator)
        return records;
    // Has to come before the first payload is built, as the builder takes the totals from here and
    // not with each zone.
    setTotals(areas);
    const ReferenceMonitorSetting *reference
        = settings ? settings->referenceMonitorSetting() : nullptr;
    // A zone the builder cannot write is reported: the list without it would be wrong.
    // Replies are listed as a read visits them, kind by kind (reference, protection, warning,
    // muting), so that a configuration checksum over them equals the one of a read.
    QByteArrayList replies[4];
    // A refused zone is reported and left out of both lists, while the listing goes on, so the
    // caller still gets the remaining zones.
    const auto append = [&](const QByteArray &payload, const char *zone, int row, int kind) {
        if (!payload.isEmpty()) {
            records.append(payload);
            replies[kind].append(payload);
            return;
        }
        m_protocol.reportError(QStringLiteral("Area write"),
                               QStringLiteral("The %1 of area %2 cannot be written.")
                                   .arg(QString::fromLatin1(zone))
                                   .arg(row));
    };
    // One running number for each of protection, warning and muting, kept outside the row loop so
    // that numbering continues across areas. Kind 0, the reference zones, has no number, hence the
    // index of kind - 1.
    int index[3] = {};
    const auto appendKind = [&](const AreaObject &area, int row, R::RegionTypeEnum type, int kind) {
        const char *zone = type == R::WarningRegionType ? "warning zone"
            : type == R::MutingRegionType               ? "muting zone"
                                                        : "protection zone";
        int &next = index[kind - 1];
        for (int id = 0; id < area.regionCount(type); ++id) {
            RegionObject *region = regionOf(area, type, id);
            // A muting zone without a master gets the protection zone of the same id before its
            // payload is built, so listing can change the regions it visits.
            if (type == R::MutingRegionType && region && !region->masterRegion())
                region->setMasterRegion(area.sharedRegion(R::ProtectionRegionType, id));
            append(region ? generator->zoneWriteCommand(next, 0, region, asReadReplies)
                          : QByteArray(),
                   zone, row, kind);
            // Counts on even when the zone could not be written, so the zones after it keep the
            // numbers their position gives them.
            ++next;
        }
    };
    // Starts at row 0, unlike the counting walks, because the reference area is listed here too.
    // Disabled areas are skipped and use up no numbers.
    for (int row = 0; row < areas.size(); ++row) {
        const QSharedPointer<AreaObject> &area = areas.at(row);
        if (!area || !area->isEnabled())
            continue;
        if (area->isReferenceArea() && reference && reference->enabled()) {
            RegionObject *region = regionOf(*area, R::ReferenceRegionType, 0);
            for (const int type : { G::Center, G::Min, G::Max })
                append(region ? generator->referenceZoneWriteCommand(region, type, asReadReplies)
                              : QByteArray(),
                       "reference zone", row, 0);
        } else if (area->areaType() == AreaObject::SafetyArea) {
            // The plain list goes area by area: two areas with one protection and one warning zone
            // each give P0, W0, P1, W1, where the reply-form list gives P0, P1, W0, W1.
            appendKind(*area, row, R::ProtectionRegionType, 1);
            appendKind(*area, row, R::WarningRegionType, 2);
            if (area->isMutingEnabled())
                appendKind(*area, row, R::MutingRegionType, 3);
        }
    }
    if (asReadReplies)
        return replies[0] + replies[1] + replies[2] + replies[3];
    return records;
}

// A type other than warning or muting lands on the protection cursor, so passing the reference
// type would move the protection zones' place.
EtherCatZones::Cursor &EtherCatZones::cursor(R::RegionTypeEnum type)
{
    return type == R::WarningRegionType ? m_warnings
        : type == R::MutingRegionType   ? m_mutings
                                        : m_protections;
}

const EtherCatZones::Cursor &EtherCatZones::cursor(R::RegionTypeEnum type) const
{
    return type == R::WarningRegionType ? m_warnings
        : type == R::MutingRegionType   ? m_mutings
                                        : m_protections;
}

// Counts the replies since the last index 0 that found a region in the rows, including those apply
// refused; dropped replies do not count.
int EtherCatZones::placed(R::RegionTypeEnum type) const
{
    return cursor(type).next;
}

void EtherCatZones::place(const ZoneDataArgs &args, R::RegionTypeEnum type)
{
    m_protocol.setReadData(args.content);
    Cursor &at = cursor(type);
    // Number 0 is the only one looked at; later replies are placed by arrival. The reset also
    // forgets the totals last compared, so a new read checks them afresh.
    if (args.number == 0)
        at = Cursor();
    // The search goes on from the row of the last reply; the rows before it hold `before`
    // zones of the kind.
    if (at.row < 1 || at.before > at.next) {
        at.row = 1;
        at.before = 0;
    }
    for (int row = at.row, before = at.before; row < m_protocol.areaCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_protocol.areaAt(row);
        const int regions = area ? area->regionCount(type) : 0;
        // With rows holding 2, 0 and 3 zones, the reply for index 2 passes row 1 (2 > 2 fails) and
        // row 2, and becomes id 0 of row 3. As `before` never exceeds `next` here, a null area,
        // counted as 0 zones, cannot pass the test, so area is set below.
        if (before + regions > at.next) {
            const int id = at.next - before;
            RegionObject *region = regionOf(*area, type, id);
            // True only for a region that exists, which is what allows *region below. The delays
            // are compared after apply because the check reads back what the region kept.
            if (apply(region, args)) {
                m_protocol.nameMarksOnEmptySteps(row, type, id, args.steps);
                nameDelaysNotKept(*region, row, id, args.header);
            }
            at.row = row;
            at.before = before;
            // Moves on even when apply refused the zone; otherwise each later reply would land one
            // region too early.
            ++at.next;
            break;
        }
        before += regions;
    }
    // The muting zones' headers are not read for their totals.
    if (type != R::MutingRegionType && args.header.left(4) != at.totalsCounted) {
        nameDisagreeingTotals(args);
        at.totalsCounted = args.header.left(4);
    }
    // Sent for a dropped reply as well, so whoever waits for the replies can count them all.
    emit m_protocol.zoneReadReady(args);
}

void EtherCatZones::nameDisagreeingTotals(const ZoneDataArgs &args) const
{
    SafetyData::SafetySensorSettings *settings = m_protocol.sensorSettings();
    if (!settings || args.header.size() < 4)
        return;
    // The totals lead every zone header: protection zones, then warning zones, over all areas.
    const struct
    {
        int at;
        R::RegionTypeEnum type;
        const char *name;
    } totals[] = {
        { 0, R::ProtectionRegionType, QT_TR_NOOP("Total of protection zones in the zone headers") },
        { 2, R::WarningRegionType, QT_TR_NOOP("Total of warning zones in the zone headers") },
    };
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(G::AreaCount);
    bool named = false;
    for (const auto &total : totals) {
        const QString name = tr(total.name);
        // A total already named is passed over, so headers of later zones cannot list it twice.
        if (std::any_of(corrections.cbegin(), corrections.cend(),
                        [&name](const FieldCorrection &c) { return c.field == name; }))
            continue;
        int held = 0;
        for (int row = 1; row < m_protocol.areaCount(); ++row) {
            const QSharedPointer<AreaObject> area = m_protocol.areaAt(row);
            held += area ? area->regionCount(total.type) : 0;
        }
        // Each total is two hex digits: a header starting with 0A03 gives 10 protection zones and
        // 3 warning zones. The correction shows this figure as found and the areas' own count as
        // kept.
        const int found = hexFieldToInt(args.header.mid(total.at, 2));
        if (found == held)
            continue;
        corrections.append({ name, QString::number(found), QString::number(held) });
        named = true;
    }
    if (named)
        settings->setReadCorrections(G::AreaCount, corrections);
}

void EtherCatZones::nameDelaysNotKept(const RegionObject &region, int row, int id,
                                      const QByteArray &header) const
{
    // A delay the zone's parameters do not offer is rounded down to one they do (or left as it
    // was where none lies below): the write would change what the sensor holds, so the read
    // names it.
    const bool protection = region.zoneType() == R::ProtectionRegionType;
    SafetyData::SafetySensorSettings *settings = m_protocol.sensorSettings();
    // Only protection and warning zones carry delays in their header.
    if (!settings || (!protection && region.zoneType() != R::WarningRegionType))
        return;
    int onAt = -1;
    int offAt = -1;
    // The offsets count from the end and must match the fields apply reads. For a header of 20
    // digits the off delay is at 16 and the on delay at 18; with the width layout the on delay is
    // at 14, the off delay at 16 and the width, which is not compared, at 18.
    if (m_layout == OffOnDelays && header.size() >= 4) {
        offAt = header.size() - 4;
        onAt = header.size() - 2;
    } else if (m_layout == OnOffDelaysWidth && header.size() >= 6) {
        onAt = header.size() - 6;
        offAt = header.size() - 4;
    } else {
        return;
    }
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(G::AreaCount);
    const int corrected = corrections.size();
    const int onFound = hexFieldToInt(header.mid(onAt, 2));
    const int onKept = region.onDelay();
    // A negative delay in the region is not compared. A header value of 5 kept as 4 is named with
    // 5 as found and 4 as kept; the id is shown counting from 1.
    if (onKept >= 0 && onKept != onFound)
        corrections.append({ (protection ? tr("Area %1 protection zone %2 on delay")
                                         : tr("Area %1 warning zone %2 on delay"))
                                 .arg(row)
                                 .arg(id + 1),
                             QString::number(onFound), QString::number(onKept) });
    const int offFound = hexFieldToInt(header.mid(offAt, 2));
    const int offKept = region.offDelay();
    if (offKept >= 0 && offKept != offFound)
        corrections.append({ (protection ? tr("Area %1 protection zone %2 off delay")
                                         : tr("Area %1 warning zone %2 off delay"))
                                 .arg(row)
                                 .arg(id + 1),
                             QString::number(offFound), QString::number(offKept) });
    if (corrections.size() != corrected)
        settings->setReadCorrections(G::AreaCount, corrections);
}

void EtherCatZones::placeReference(const ZoneDataArgs &args)
{
    m_protocol.setReadData(args.content);
    // The reference area is row 0, the row the zone walks leave out. One reply is enough to fill
    // its single region, so the other two types only pass through.
    if (args.number == G::Center) {
        const QSharedPointer<AreaObject> area = m_protocol.areaAt(0);
        if (area && apply(regionOf(*area, R::ReferenceRegionType, 0), args))
            m_protocol.nameMarksOnEmptySteps(0, R::ReferenceRegionType, 0, args.steps);
    } else if (args.number == G::Max) {
        // Sent on the Max reply whatever came before, so the requests must keep Max last. It goes
        // out ahead of this reply's own zoneReadReady.
        emit m_protocol.referenceAreaReadCompleted();
    }
    emit m_protocol.zoneReadReady(args);
}

bool EtherCatZones::apply(RegionObject *region, const ZoneDataArgs &args) const
{
    // A region refused here is left untouched, and place names no marks or delays for it.
    if (!region || !region->regionType())
        return false;
    const QByteArray &parameters = args.header;
    switch (region->regionType()->type()) {
    case R::ReferenceRegionType:
        // Only a header that carries them: the RTVQ keeps these in its reference group.
        if (parameters.size() >= ReferenceFields) {
            // Taken from the end, so whatever leads the header does not matter: a header ending in
            // 00640A gives a tolerance of 100 and a response time of 10.
            const QByteArray fields = parameters.right(ReferenceFields);
            const int tolerance = hexFieldToInt(fields.left(4));
            region->setTolerance(tolerance);
            region->setResponseTime(hexFieldToInt(fields.mid(4, 2)));
            // The settings show and hand on the sensor's tolerance too: the pages that copy
            // the reference setting's tolerance back into the area would put their default
            // in place of the one read.
            if (SafetyData::SafetySensorSettings *settings = m_protocol.sensorSettings())
                settings->referenceMonitorSetting()->setTolerance(tolerance);
        }
        break;
    case R::ProtectionRegionType:
    case R::WarningRegionType:
        // The layout decides which delay comes first: 0203 at the end means off 2 and on 3 here,
        // while 020314 in the width layout means on 2, off 3 and width 20. A shorter header leaves
        // the region's values alone.
        if (m_layout == OffOnDelays && parameters.size() >= 4) {
            const QByteArray fields = parameters.right(4);
            region->setOffDelay(hexFieldToInt(fields.left(2)));
            region->setOnDelay(hexFieldToInt(fields.mid(2, 2)));
        } else if (m_layout == OnOffDelaysWidth && parameters.size() >= 6) {
            const QByteArray fields = parameters.right(6);
            region->setOnDelay(hexFieldToInt(fields.left(2)));
            region->setOffDelay(hexFieldToInt(fields.mid(2, 2)));
            region->setMinDetectionWidth(hexFieldToInt(fields.mid(4, 2)));
        }
        break;
    default:
        break;
    }
    const QByteArray &steps = args.steps;
    // The shorter side decides: surplus words are ignored, points without a word keep their value,
    // and an incomplete last word is dropped by the division.
    const int count = qMin(steps.size() / StepWordDigits, region->pointCount());
    for (int step = 0; step < count; ++step)
        applyStepWord(region->pointRef(step), hexWordAt(steps.constData() + step * StepWordDigits));
    // Must follow the loop, since the step words have just changed the points.
    region->updateVertexIndexes();
    region->setEnabled(true);
    return true;
}

void EtherCatZones::confirmWrite(const SendData &data)
{
    // Stored before the signal, so a directly connected slot already finds the new data.
    m_protocol.setWrittenData(data.tail);
    // The zone index stands where the model's zone header has it.
    emit m_protocol.warningRegionWrote(-1, hexFieldToInt(data.header.mid(m_numberAt, 2)));
}
