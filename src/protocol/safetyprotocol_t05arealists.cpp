// The request lists that cover every area of a configuration: the read list of a configuration
// read and the write list of settings images and of the configuration checksum.
#include "protocol/commands/generatorshortname.h"
#include "safetyprotocol_t05.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>

namespace {
constexpr int Warnings = 2; // warning zones per area without dual protection

// Gives null when the area lacks the region or it is of another class; the callers turn that into
// an empty payload, which is reported.
RegionObject *listedRegionOf(AreaObject &area, RegionType::RegionTypeEnum type, int id)
{
    return qobject_cast<RegionObject *>(area.region(type, id));
}
} // namespace

// Steps with the number of active areas: 32 gives 1, 33 to 64 give 2, and 65 upwards gives 4.
int SafetyProtocol_t05::areaReadFactor() const
{
    return m_activeAreaCount <= 32 ? 1 : m_activeAreaCount <= 64 ? 2 : 4;
}

// Appends one request per active area. Without a generator the entries are empty, which
// sendReadBatch takes as a batch that cannot be built.
void SafetyProtocol_t05::queueZoneReads(int zone, int regionType, int factor)
{
    SafetyCommandGenerator *generator = commandGenerator();
    for (int area = 0; area < m_activeAreaCount; ++area)
        m_areaReads.append(generator ? generator->zoneReadCommand(zone, area, regionType, factor)
                                     : QByteArray());
}

void SafetyProtocol_t05::queueReferenceAreaReads()
{
    if (!isReferenceMonitorEnabled())
        return;
    SafetyCommandGenerator *generator = commandGenerator();
    for (const int type : { G::Center, G::Min, G::Max })
        m_areaReads.append(generator ? generator->referenceZoneReadCommand(type) : QByteArray());
}

// n counts from 1 but protection zones are numbered from 0, so n = 1 reads zone 0.
void SafetyProtocol_t05::queueProtectionAreaReads(int n)
{
    queueZoneReads(n - 1, RegionType::ProtectionRegionType, areaReadFactor());
}

// Warning zones are numbered from 1, so n goes through unchanged; the write side matches this with
// second + 1.
void SafetyProtocol_t05::queueWarningAreaReads(int n)
{
    queueZoneReads(n, RegionType::WarningRegionType, areaReadFactor());
}

// Muting zones are numbered from 0 and are read with factor 1, however many areas are active.
void SafetyProtocol_t05::queueMutingAreaReads(int n)
{
    queueZoneReads(n - 1, RegionType::MutingRegionType, 1);
}

void SafetyProtocol_t05::sendAreaReads()
{
    // The member list is emptied before sending, because sending can emit signals: requests queued
    // by a handler then start a new list and are not wiped afterwards.
    const QList<QByteArray> requests = m_areaReads;
    m_areaReads.clear();
    sendReadBatch(requests, QStringLiteral("area"));
}

// Returns the result of sending the first request. False is also the answer for an empty batch, so
// it does not by itself mean an error.
bool SafetyProtocol_t05::sendReadBatch(const QList<QByteArray> &requests, const QString &what)
{
    // A single empty request rejects the whole batch before anything is sent, so no partial
    // configuration is read.
    if (requests.contains(QByteArray())) {
        reportError(
            QStringLiteral("Configuration read"),
            QStringLiteral("The %1 read requests of this sensor cannot be built.").arg(what));
        emit retryCountError();
        emit exchangeEnded(RunEndCause::Failure);
        return false;
    }
    if (requests.isEmpty()) {
        appendCommands(requests); // nothing to read: the batch completes at once
        return false;
    }
    // Only the first request can find the queue empty; its send decides the result.
    const bool result = appendCommand(requests.first());
    appendCommands(requests.mid(1));
    return result;
}

// Builds the complete area read list and sends it. The active area count, dual protection and
// muting settings must be in place by then, as they decide its length: 32 areas with the reference
// monitor, no dual protection and the first muting give 3 + 32 + 64 + 32 = 131 requests.
void SafetyProtocol_t05::applyLaserOffMode()
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    const LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    if (laserOff && laserOff->enabled() && areaModel())
        areaModel()->setNoLaserAreaNumber(laserOff->areaNumber() + 1);
    // A list shorter than two counts the missing mutings as disabled.
    const auto mutingEnabled = [this](int index) {
        const MutingSetting *muting = m_mutingSettings.value(index);
        return muting && muting->enabled();
    };
    // Entries left from an earlier build would otherwise go out ahead of this list.
    m_areaReads.clear();
    queueReferenceAreaReads();
    queueProtectionAreaReads(1);
    // The second protection zone takes the place of both warning zones, so an area has one or the
    // other read.
    if (m_dualProtection) {
        queueProtectionAreaReads(2);
    } else {
        for (int n = 1; n <= Warnings; ++n)
            queueWarningAreaReads(n);
    }
    if (isAnyMutingEnabled()) {
        if (mutingEnabled(0))
            queueMutingAreaReads(1);
        // The second muting zone needs dual protection as well as its own setting.
        if (m_dualProtection && mutingEnabled(1))
            queueMutingAreaReads(2);
    }
    sendAreaReads();
}

// Asks for the records in reply form, which also sorts them into read order, so the joined bytes
// can be compared with those of a read.
QByteArray SafetyProtocol_t05::buildAreaCommands(const RecordJoin &join,
                                                 SafetyData::SafetySensorSettings *settings,
                                                 const AreaList &areas)
{
    return join(buildAreaWriteCommands(settings, areas, true));
}

// An empty payload is reported and left out while the list goes on, so the caller gets a shorter
// list and no failure value.
void SafetyProtocol_t05::appendZonePayload(QByteArrayList &records, const QByteArray &payload,
                                           int row, const char *zone)
{
    if (!payload.isEmpty()) {
        records.append(payload);
        return;
    }
    reportError(QStringLiteral("Area write"),
                QStringLiteral("The %1 of area %2 cannot be written.")
                    .arg(QString::fromLatin1(zone))
                    .arg(row));
}

// Collects the records in two passes: reference and protection zones first, then warning and
// muting zones. It also changes the areas passed in, by enabling the laser-off row and by giving
// muting zones a master region.
QByteArrayList
SafetyProtocol_t05::buildAreaWriteCommands(SafetyData::SafetySensorSettings *settings,
                                           const AreaList &areas, bool asReadReplies)
{
    QByteArrayList records;
    SafetyCommandGenerator *generator = commandGenerator();
    const LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    const ReferenceMonitorSetting *reference
        = settings ? settings->referenceMonitorSetting() : nullptr;
    // The laser-off area goes out with its zones, in the row the configuration names (the
    // page disables that row; a new laser-off area is area 1).
    const int laserOffRow = laserOff && laserOff->enabled() ? laserOff->areaNumber() + 1 : -1;
    // -1 stands for no laser-off area and fails the first test. The area must be enabled before
    // the loops below, which skip disabled ones.
    if (laserOffRow >= 1 && laserOffRow < areas.size() && areas.at(laserOffRow)
        && !areas.at(laserOffRow)->isEnabled())
        areas.at(laserOffRow)->setEnabled(true);
    // Rows are one higher than the area index sent: row 5 goes out as area 4.
    const auto zone = [&](int number, int row, RegionObject *region) {
        return generator && region
            ? generator->zoneWriteCommand(number, row - 1, region, asReadReplies)
            : QByteArray();
    };

    // Reference copies and protection zones.
    for (int row = 0; row < areas.size(); ++row) {
        AreaObject *area = areas.at(row).data();
        if (!area || !area->isEnabled())
            continue;
        if (area->isReferenceArea()) {
            if (!reference || !reference->enabled())
                continue;
            RegionObject *region = listedRegionOf(*area, RegionType::ReferenceRegionType, 0);
            // The same region is written three times, once per type, in the order the reads are
            // queued.
            for (const int type : { G::Center, G::Min, G::Max })
                appendZonePayload(records,
                                  generator && region ? generator->referenceZoneWriteCommand(
                                      region, type, asReadReplies)
                                                      : QByteArray(),
                                  row, "reference zone");
        } else if (area->areaType() == AreaObject::SafetyArea) {
            for (int id = 0; id < area->regionCount(RegionType::ProtectionRegionType); ++id)
                appendZonePayload(
                    records,
                    zone(id, row, listedRegionOf(*area, RegionType::ProtectionRegionType, id)), row,
                    "protection zone");
        }
    }
    // The first, then the second warning and muting zone of every area.
    for (int second = 0; second < 2; ++second) {
        // Within a pass the kinds alternate by area: warning and muting of row 1, then of row 2.
        for (int row = 0; row < areas.size(); ++row) {
            AreaObject *area = areas.at(row).data();
            if (!area || !area->isEnabled() || area->areaType() != AreaObject::SafetyArea)
                continue;
            if (area->regionCount(RegionType::WarningRegionType) > second)
                appendZonePayload(
                    records,
                    zone(second + 1, row,
                         listedRegionOf(*area, RegionType::WarningRegionType, second)),
                    row, "warning zone");
            // Comes after the warning zone, so an area without muting still has that one written.
            if (!area->isMutingEnabled()
                || area->regionCount(RegionType::MutingRegionType) <= second)
                continue;
            RegionObject *muting = listedRegionOf(*area, RegionType::MutingRegionType, second);
            // A muting zone without a master gets the protection zone of the same index, before
            // its payload is built; a master already set is kept.
            if (muting && !muting->masterRegion())
                muting->setMasterRegion(
                    area->sharedRegion(RegionType::ProtectionRegionType, second));
            appendZonePayload(records, zone(second, row, muting), row, "muting zone");
        }
    }
    if (asReadReplies)
        orderAsReadVisitsZones(records);
    return records;
}

void SafetyProtocol_t05::orderAsReadVisitsZones(QByteArrayList &replies)
{
    // The read takes the reference copies, then each zone number of a kind over all areas:
    // protection, warning, muting. A checksum over the replies must see them in that order.
    static const QByteArrayList kinds = { "RR", "PR", "WR", "MR" };
    // The prefix weighs 16 and the hex digit after it at most 15, so kinds cannot overlap: "PR1"
    // ranks 17, "WR2" 34 and "MR0" 48.
    const auto rank = [](const QByteArray &reply) {
        return kinds.indexOf(reply.left(2)) * 16 + hexFieldToInt(reply.mid(2, 1));
    };
    // The sort must be stable: replies of equal rank keep the ascending row order in which they
    // were appended.
    std::stable_sort(
        replies.begin(), replies.end(),
        [&rank](const QByteArray &a, const QByteArray &b) { return rank(a) < rank(b); });
}
