/*
 * Turns the settings and the area list into the character payloads both EtherCAT builders send.
 * sharedSubHeader and writeSharedGroup choose by group, and the latter calls back into the
 * builder's operations; the other functions lay out the fields. Nothing is stored here, so each
 * result depends only on the arguments. Fields sit at fixed positions: a missing settings object
 * gives an empty payload, but a missing area, channel or destination gets a default so that what
 * follows does not move.
 */
#include "ethercatlayouts.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

namespace {
using G = SafetyCommandGenerator;

// 128 characters: three texts fill the 384 of the project group, and 32 fill the 4096 of a comment
// request, the lengths the reply table expects.
const int TextSize = G::ConfigurationName_Size;
const int CommentRequestSize = EtherCatLayouts::CommentsPerRequest * TextSize;

QByteArray hex(int value, int width)
{
    return G::hexNumber(value, width);
}

// The user area at list position n, or null for an absent one.
const AreaObject *areaAt(const EtherCatLayouts::AreaList &areas, int n)
{
    // Position 0 is not a user area, and a list may end before area 176.
    return n >= 1 && n < areas.size() ? areas.at(n).data() : nullptr;
}
} // namespace

QByteArray EtherCatLayouts::sharedSubHeader(Group group)
{
    switch (group) {
    case G::Sensing:
        return "00";
    case G::AreaCount:
        return "01";
    case G::Udp:
        return "02";
    case G::SlaveAddress:
        return "03";
    case G::Interlock:
        return "04";
    case G::Muting:
        return "06";
    case G::ProjectInfo:
        return "07";
    case G::AreaSequence:
        return "10";
    case G::ConfigurationID:
        return "18";
    default:
        break;
    }
    // The arithmetic needs Comment to Comment6 to be consecutive: the third of them gives offset
    // 64 and so "0A".
    if (group >= G::Comment && group <= G::Comment6)
        return commentSubHeader((group - G::Comment) * CommentsPerRequest);
    return QByteArray();
}

QByteArray EtherCatLayouts::writeSharedGroup(SafetyCommandGenerator_t05 &builder, Group group,
                                             SafetySensorSettings *settings, const AreaList &areas,
                                             bool asReadReplies, bool *handled)
{
    *handled = true;
    // The calls go through the builder's virtual operations, so a model's override takes effect.
    switch (group) {
    case G::AreaCount:
        return builder.areaCountWriteCommand(areas, asReadReplies);
    case G::Udp:
        return builder.udpWriteCommand(settings, asReadReplies);
    case G::SlaveAddress:
        return builder.slaveAddressWriteCommand(settings, asReadReplies);
    case G::ProjectInfo:
        return builder.projInfoWriteCommand(settings, asReadReplies);
    case G::AreaSequence:
        // The part is 0 because the whole sequence fits one payload.
        return builder.areaSequenceWriteCommand(settings, 0, asReadReplies);
    case G::Interlock:
        return builder.interlockWriteCommand(settings, asReadReplies);
    case G::Muting:
        return builder.mutingWriteCommand(settings, asReadReplies);
    default:
        break;
    }
    if (group >= G::Comment && group <= G::Comment6)
        return builder.commentWriteCommand(areas, (group - G::Comment) * CommentsPerRequest,
                                           asReadReplies);
    *handled = false;
    // An empty payload can also come from a shared group without settings; only handled tells the
    // two cases apart.
    return QByteArray();
}

QByteArray EtherCatLayouts::commentSubHeader(int offset)
{
    // Integer division rounds down to a block start: 175 / 32 * 32 = 160. Offset 96 then gives 8 +
    // 3, "0B", while 40 is no block start and falls back to "08".
    const int lastOffset = (AreaCount - 1) / CommentsPerRequest * CommentsPerRequest;
    const bool known = offset >= 0 && offset <= lastOffset && offset % CommentsPerRequest == 0;
    return hex(0x08 + (known ? offset / CommentsPerRequest : 0), 2);
}

QByteArray EtherCatLayouts::zoneCounts(const AreaList &areas)
{
    // The payload holds three whole columns, not one record per area, so each column is gathered
    // separately and joined at the end: 3 * 176 * 2 = 1056 characters.
    QByteArray blocks[3];
    for (int n = 1; n <= AreaCount; ++n) {
        const AreaObject *area = areaAt(areas, n);
        blocks[0] += hex(area ? area->regionCount(RegionType::ProtectionRegionType) : 1, 2);
        blocks[1] += hex(area ? area->regionCount(RegionType::WarningRegionType) : 0, 2);
        blocks[2] += hex(area ? area->scanSkipCount() : 0, 2);
    }
    return blocks[0] + blocks[1] + blocks[2];
}

QByteArray EtherCatLayouts::slaveAddress(SafetySensorSettings *settings)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    return general ? hex(general->slaveAddress(), 4) : QByteArray();
}

QByteArray EtherCatLayouts::areaSequence(SafetySensorSettings *settings)
{
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return QByteArray();
    const QVector<AreaSequenceDestination> entries = sequence->destination();
    QByteArray data = hex(sequence->isEnabled() ? 1 : 0, 2);
    // 2 + 176 * 10 * 2 = 3522 characters, the length the reply table has for this group.
    data.reserve(2 + AreaCount * Destinations * 2);
    // Area ids count from 0 here, whereas positions in the area list count from 1.
    for (int a = 0; a < AreaCount; ++a) {
        // The first entry of an area id counts.
        const AreaSequenceDestination *entry = nullptr;
        for (const AreaSequenceDestination &candidate : entries) {
            if (candidate.areaId() == a) {
                entry = &candidate;
                break;
            }
        }
        const QVector<int> targets = entry ? entry->destination() : QVector<int>();
        for (int i = 0; i < Destinations; ++i) {
            // The all-areas flag wins over listed targets. An entry with targets 3 and 7 gives
            // "0307" and eight times "FF"; targets after the tenth are not written.
            int value = NoDestination;
            if (entry && entry->allAssigned())
                value = AnyDestination;
            else if (i < targets.size())
                value = targets.at(i);
            data += hex(value, 2);
        }
    }
    return data;
}

void EtherCatLayouts::appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock,
                                            int restartDelayCode)
{
    // Auto/Auto writes 0 and 0, manual start with automatic restart 1 and 0, and any other mode 1
    // and 1. An enabled Manual/Manual interlock with delay code 2 becomes "01010102".
    const int mode = interlock.startRestartMode();
    data += hex(interlock.enabled() ? 1 : 0, 2);
    data += hex(mode != InterlockSetting::StartAutoRestartAuto ? 1 : 0, 2);
    data += hex(mode != InterlockSetting::StartManualRestartAuto
                        && mode != InterlockSetting::StartAutoRestartAuto
                    ? 1
                    : 0,
                2);
    data += hex(restartDelayCode, 2);
}

QByteArray EtherCatLayouts::interlocks(const SafetyCommandGenerator_t05 &builder,
                                       SafetySensorSettings *settings, int channels)
{
    if (!settings)
        return QByteArray();
    // Stands in for a channel without a setting, so that the records of later channels keep their
    // positions.
    const InterlockSetting unused;
    QByteArray data;
    for (int i = 0; i < channels; ++i) {
        const InterlockSetting *interlock = settings->interlockSetting(i);
        builder.appendInterlockRecord(data, interlock ? *interlock : unused);
    }
    return data;
}

QByteArray EtherCatLayouts::mutings(const SafetyCommandGenerator_t05 &builder,
                                    SafetySensorSettings *settings, int channels)
{
    if (!settings)
        return QByteArray();
    QByteArray data;
    // The builder owns the record's layout; this loop fixes only the number and order of the
    // records.
    for (int i = 0; i < channels; ++i)
        builder.appendMutingRecord(data, settings, i);
    return data;
}

QByteArray EtherCatLayouts::text(const QString &text, char fill)
{
    // Converted before padding, so that the size counts the characters sent and not those of the
    // QString.
    return G::padText(toSensorText(text), TextSize, fill);
}

QByteArray EtherCatLayouts::projectTexts(SafetySensorSettings *settings, char fill)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return QByteArray();
    return text(general->productID(), fill) + text(general->date(), fill)
        + text(general->userName(), fill);
}

QByteArray EtherCatLayouts::comments(const AreaList &areas, int offset, char fill)
{
    QByteArray data;
    data.reserve(CommentRequestSize);
    // Offset 160 covers areas 161 to 176, 2048 characters, and the filler adds another 2048. An
    // absent area still takes a full text's width.
    for (int n = offset + 1; n <= offset + CommentsPerRequest && n <= AreaCount; ++n) {
        const AreaObject *area = areaAt(areas, n);
        data += text(area ? area->comment() : QString(), fill);
    }
    // The last request holds 16 comments and a filler to the same length.
    return data.leftJustified(CommentRequestSize, '0');
}

QByteArray EtherCatLayouts::udpAddress(const QString &text)
{
    // Splitting an empty text would give one empty part, which is rejected below; without parts it
    // becomes twelve zeros instead.
    const QStringList parts = text.isEmpty() ? QStringList() : text.split(QLatin1Char('.'));
    QByteArray digits;
    for (int i = 0; i < 4; ++i) {
        if (i >= parts.size()) {
            digits += "000";
            continue;
        }
        const QString &part = parts.at(i);
        // Checked by hand because toInt alone would also accept a sign, as in "+5".
        bool digitsOnly = !part.isEmpty();
        for (const QChar c : part)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int value = digitsOnly ? part.toInt() : -1;
        if (value < 0 || value > 255)
            return QByteArray();
        digits += QByteArray::number(value).rightJustified(3, '0');
    }
    return digits;
}

QByteArray EtherCatLayouts::udp(SafetySensorSettings *settings, bool withGateway)
{
    UdpCommunicationSetting *output = settings ? settings->udpCommunicationSetting() : nullptr;
    if (!output)
        return QByteArray();
    // These fields take 1 + 1 + 1 + 2 + 4 = 9 characters; two addresses make the payload 33 long,
    // three make it 45.
    QByteArray data = hex(output->enabled() ? 1 : 0, 1) + hex(output->communicationMode(), 1)
        + hex(output->communicationData(), 1) + hex(output->interval(), 2)
        + hex(output->portNumber(), 4);
    QStringList addresses = { output->ipAddress(), output->subnetMask() };
    if (withGateway)
        addresses.append(output->gateway());
    for (const QString &address : qAsConst(addresses)) {
        const QByteArray digits = udpAddress(address);
        // An unset address yields zeros, so empty digits mean a malformed one. The whole payload
        // is dropped then, as a shorter one would misplace the remaining addresses.
        if (digits.isEmpty())
            return QByteArray();
        data += digits;
    }
    return data;
}

QByteArray EtherCatLayouts::zoneFields(const SafetyCommandGenerator_t05 &builder,
                                       RegionObject *region, ZoneFieldOrder order, bool muting)
{
    if (!region)
        return QByteArray();
    // The totals are the builder's, not this region's, and lead the header in either order and for
    // muting zones too.
    const QByteArray totals
        = hex(builder.totalProtectionCount(), 2) + hex(builder.totalWarningCount(), 2);
    // As many zeros as the two or three delay fields take, so the header keeps its length: 8
    // characters for OffThenOn, 10 for OnOffWidth.
    if (muting)
        return totals + QByteArray(order == OffThenOn ? 4 : 6, '0');
    if (order == OffThenOn)
        return totals + hex(region->offDelay(), 2) + hex(region->onDelay(), 2);
    return totals + hex(region->onDelay(), 2) + hex(region->offDelay(), 2)
        + hex(region->minDetectionWidth(), 2);
}
