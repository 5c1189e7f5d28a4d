/*
 * Builds the setting payloads, read requests and zone header fields of the EtherCAT models as text
 * made of fixed-width fields. writeCommand and readCommand choose by group: the groups both models
 * share are handled here, and the rest go to modelWriteCommand and modelSubHeader. The single
 * builders join their fields in a set order and pass them with a sub-header to settingPayload. An
 * empty result means that there was nothing to build from or that a value could not be encoded, so
 * callers have to test for it.
 */
#include "ethercatcommandgenerator.h"
#include "protocol/commands/generatorshortname.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "settings/interlocksetting.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>

namespace {

const int TextSize = G::ConfigurationName_Size;
const int CommentsPerRequest = 32;
const int AreaCount = 176;
// Integer division rounds down to the start of the last request: 175 / 32 = 5, and 5 * 32 = 160,
// so that request begins with area 161.
const int LastCommentOffset = (AreaCount - 1) / CommentsPerRequest * CommentsPerRequest;

QByteArray hex(int value, int width)
{
    return G::hexNumber(value, width);
}

// The user area at list position n, or null for an absent one.
const AreaObject *areaAt(const G::AreaList &areas, int n)
{
    // Index 0, the reference area, gives null just like an index past the end, so callers can run
    // over all 176 numbers whatever the length of the list.
    return n >= 1 && n < areas.size() ? areas.at(n).data() : nullptr;
}

// The sub-header of a group both models number alike; empty for any other group.
QByteArray sharedSubHeader(G::SensorParamType group)
{
    // The comment groups are missing here because their sub-header is worked out from an offset;
    // other groups left out are put to the model.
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
        return QByteArray();
    }
}
} // namespace

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::writeCommand(const Group &group,
                                                        SafetySensorSettings *settings,
                                                        const AreaList &areas, bool asReadReplies)
{
    // Tested once for all groups, even those such as AreaCount that take their values from the
    // areas alone.
    if (!settings)
        return QByteArray();
    switch (group) {
    case G::AreaCount:
        return areaCountWriteCommand(areas, asReadReplies);
    case G::Udp:
        return udpWriteCommand(settings, asReadReplies);
    case G::SlaveAddress:
        return slaveAddressWriteCommand(settings, asReadReplies);
    case G::ProjectInfo:
        return projInfoWriteCommand(settings, asReadReplies);
    case G::AreaSequence:
        return areaSequenceWriteCommand(settings, 0, asReadReplies);
    case G::Interlock:
        return interlockWriteCommand(settings, asReadReplies);
    case G::Muting:
        return mutingWriteCommand(settings, asReadReplies);
    default:
        break;
    }
    // Relies on the comment groups having consecutive values. Two past G::Comment gives offset 64,
    // which stands for areas 65 to 96.
    if (group >= G::Comment && group <= G::Comment6)
        return commentWriteCommand(settings, areas, (group - G::Comment) * CommentsPerRequest,
                                   asReadReplies);
    return modelWriteCommand(group, settings, areas, asReadReplies);
}

template<typename Base> QByteArray EtherCatCommandGenerator<Base>::readCommand(const Group &group)
{
    // The offset is worked out as in writeCommand, so a comment group is read back under the
    // sub-header it was written with.
    QByteArray subHeader = group >= G::Comment && group <= G::Comment6
        ? commentSubHeader((group - G::Comment) * CommentsPerRequest)
        : sharedSubHeader(group);
    // The model is asked only for groups without a shared sub-header. If it has none either, the
    // empty result tells the caller that the group cannot be read.
    if (subHeader.isEmpty())
        subHeader = modelSubHeader(group);
    return subHeader.isEmpty() ? QByteArray() : this->settingReadCommand(subHeader);
}

// Texts.

template<typename Base> QByteArray EtherCatCommandGenerator<Base>::text(const QString &value) const
{
    // Padding keeps the texts that follow at their fixed places, as no separator or length travels
    // with them.
    return G::padText(toSensorText(value), TextSize, this->textFill());
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::projInfoWriteCommand(SafetySensorSettings *settings,
                                                                bool asReadReplies)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return QByteArray();
    // Product ID, date and user name are told apart by position alone, so their order must not
    // change.
    const QByteArray data
        = text(general->productID()) + text(general->date()) + text(general->userName());
    return this->settingPayload(projInfoSubHeader(), data, asReadReplies);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::commentSubHeader(int offset) const
{
    // Offset 0 gives 08, 32 gives 09 and 160 gives 8 + 5 = 13, hexadecimal 0D. An offset that is
    // negative, too large or not a multiple of 32 falls back to 08.
    const bool known
        = offset >= 0 && offset <= LastCommentOffset && offset % CommentsPerRequest == 0;
    return hex(0x08 + (known ? offset / CommentsPerRequest : 0), 2);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::commentWriteCommand(SafetySensorSettings *settings,
                                                               const AreaList &areas, int offset,
                                                               bool asReadReplies)
{
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    const GeneralSetting::AreaComments held
        = general ? general->heldAreaComments() : GeneralSetting::AreaComments();
    QByteArray data;
    data.reserve(CommentsPerRequest * TextSize);
    // The last request, at offset 160, stops at area 176 and so has 16 texts instead of 32.
    for (int n = offset + 1; n <= offset + CommentsPerRequest && n <= AreaCount; ++n) {
        const AreaObject *area = areaAt(areas, n);
        // A listed area's own comment wins, even when empty. For an area the list lacks, the
        // comment held under its number is sent, so writing the block does not lose it.
        data += text(area ? area->comment() : held.value(n));
    }
    // Fills the places after area 176 with zeros, so that the last request is as long as the
    // others.
    data = data.leftJustified(CommentsPerRequest * TextSize, '0');
    return this->settingPayload(commentSubHeader(offset), data, asReadReplies);
}

// Zone counts, slave address, area sequence.

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::areaCountWriteCommand(const AreaList &areas,
                                                                 bool asReadReplies)
{
    // Three tables one after another, not one record per area: all protection counts, then all
    // warning counts, then all scan skip counts. At two digits for each of 176 areas, a table
    // takes 352 digits.
    QByteArray blocks[3];
    for (int n = 1; n <= AreaCount; ++n) {
        const AreaObject *area = areaAt(areas, n);
        // An absent area still needs its place in the tables; it is entered with one protection
        // region, no warning region and a skip count of 0.
        blocks[0] += hex(area ? area->regionCount(RegionType::ProtectionRegionType) : 1, 2);
        blocks[1] += hex(area ? area->regionCount(RegionType::WarningRegionType) : 0, 2);
        blocks[2] += hex(area ? area->scanSkipCount() : 0, 2);
    }
    return this->settingPayload("01", blocks[0] + blocks[1] + blocks[2], asReadReplies);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::slaveAddressWriteCommand(SafetySensorSettings *settings,
                                                                    bool asReadReplies)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    // Without general settings there is no payload at all, rather than one carrying a made-up
    // address.
    if (!general)
        return QByteArray();
    return this->settingPayload(slaveAddressSubHeader(), hex(general->slaveAddress(), 4),
                                asReadReplies);
}

// The part number has no effect here: every part gets the same sub-header.
template<typename Base> QByteArray EtherCatCommandGenerator<Base>::areaSequenceSubHeader(int) const
{
    return QByteArrayLiteral("10");
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::areaSequenceWriteCommand(SafetySensorSettings *settings,
                                                                    int part, bool asReadReplies)
{
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return QByteArray();
    const QVector<AreaSequenceDestination> entries = sequence->destination();
    // The on/off flag stands before the table. The destinations are sent even when the sequence is
    // disabled, so switching it off does not drop them from the payload.
    QByteArray data = hex(sequence->isEnabled() ? 1 : 0, 2);
    data.reserve(2 + AreaCount * Destinations * 2);
    // Area ids count from 0 here, unlike the list positions used for comments and zone counts,
    // which start at 1.
    for (int a = 0; a < AreaCount; ++a) {
        // The first entry of an area id counts.
        const auto entry = std::find_if(
            entries.begin(), entries.end(),
            [a](const AreaSequenceDestination &candidate) { return candidate.areaId() == a; });
        const bool listed = entry != entries.end();
        const QVector<int> targets = listed ? entry->destination() : QVector<int>();
        for (int i = 0; i < Destinations; ++i) {
            // Every area fills all its places. Targets 4 and 7 give 04 and 07 followed by
            // NoDestination, while allAssigned puts AnyDestination in every place whatever targets
            // are listed.
            int value = NoDestination;
            if (listed && entry->allAssigned())
                value = AnyDestination;
            else if (i < targets.size())
                value = targets.at(i);
            data += hex(value, 2);
        }
    }
    return this->settingPayload(areaSequenceSubHeader(part), data, asReadReplies);
}

// Interlock, muting, UDP output.

template<typename Base>
void EtherCatCommandGenerator<Base>::appendInterlockRecord(QByteArray &data,
                                                           const InterlockSetting &interlock) const
{
    const InterlockSetting::SRMode mode = interlock.startRestartMode();
    // More than one pair of flags can stand for a mode, so the pair derived from the mode need not
    // be the one the sensor held.
    int manualStart = InterlockSetting::manualStartFlag(mode);
    int manualRestart = InterlockSetting::manualRestartFlag(mode);
    // Flags the sensor held for the same mode go back as held.
    const int heldStart = interlock.heldManualStart();
    const int heldRestart = interlock.heldManualRestart();
    // A negative flag means that none is held, and both are needed: 1 and -1 leave the derived
    // pair in place. Comparing the modes drops the held pair once the user has chosen another
    // mode.
    if (heldStart >= 0 && heldRestart >= 0
        && InterlockSetting::modeOfFlags(heldStart, heldRestart) == mode) {
        manualStart = heldStart;
        manualRestart = heldRestart;
    }
    // Four fields of two digits make a record. The delay goes out as the code restartDelayCode
    // gives for the direction to the sensor, not as the setting's own value.
    data += hex(interlock.enabled() ? 1 : 0, 2) + hex(manualStart, 2) + hex(manualRestart, 2)
        + hex(this->restartDelayCode(interlock.delay(), G::Application_To_Sensor), 2);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::interlockWriteCommand(SafetySensorSettings *settings,
                                                                 bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    // A channel the settings lack is written as a channel with its defaults.
    const InterlockSetting unused;
    QByteArray data;
    // A record does not name its channel; its position does. Leaving out a missing channel would
    // shift those behind it.
    for (int i = 0; i < channels(); ++i) {
        const InterlockSetting *interlock = settings->interlockSetting(i);
        appendInterlockRecord(data, interlock ? *interlock : unused);
    }
    return this->settingPayload(this->interlockSubHeader(), data, asReadReplies);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::mutingWriteCommand(SafetySensorSettings *settings,
                                                              bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    QByteArray data;
    // Records follow in channel order, one for each channel the model has.
    for (int i = 0; i < channels(); ++i)
        this->appendMutingRecord(data, settings, i);
    return this->settingPayload("06", data, asReadReplies);
}

template<typename Base> QByteArray EtherCatCommandGenerator<Base>::udpAddress(const QString &text)
{
    const QStringList parts = text.isEmpty() ? QStringList() : text.split(QLatin1Char('.'));
    QByteArray digits;
    for (int i = 0; i < 4; ++i) {
        // Parts missing at the end count as zero, so "10.1" gives 010001000000 and an empty text
        // gives twelve zeros. An empty part between dots is refused instead.
        if (i >= parts.size()) {
            digits += "000";
            continue;
        }
        const QString &part = parts.at(i);
        // Checked by hand because toInt alone would also take a sign, as in "+5". Text that is not
        // a number becomes -1 and fails the range test below.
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

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::udpWriteCommand(SafetySensorSettings *settings,
                                                           bool asReadReplies)
{
    UdpCommunicationSetting *output = settings ? settings->udpCommunicationSetting() : nullptr;
    if (!output)
        return QByteArray();
    // The fields differ in width: one digit each for the flag, mode and data choice, two for the
    // interval and four for the port. The addresses after them are decimal, twelve digits each.
    QByteArray data = hex(output->enabled() ? 1 : 0, 1) + hex(output->communicationMode(), 1)
        + hex(output->communicationData(), 1) + hex(output->interval(), 2)
        + hex(output->portNumber(), 4);
    QStringList addresses = { output->ipAddress(), output->subnetMask() };
    // The gateway comes last, so the places of the other two addresses are the same with and
    // without it.
    if (udpGateway())
        addresses.append(output->gateway());
    for (const QString &address : qAsConst(addresses)) {
        const QByteArray digits = udpAddress(address);
        // One bad address gives up the whole payload; leaving it out would move the digits behind
        // it to the wrong place.
        if (digits.isEmpty())
            return QByteArray();
        data += digits;
    }
    return this->settingPayload("02", data, asReadReplies);
}

// Zones.

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::zoneHeader(const QByteArray &letters, int zone,
                                                      int) const
{
    // The area number is not used: zones are numbered over the whole configuration, so the index
    // alone identifies one.
    return letters + zoneIndexField(zone);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::zoneFields(RegionObject *region, bool muting) const
{
    // A region is required for muting too, although none of its values are sent then.
    if (!region)
        return QByteArray();
    const ZoneFieldOrder order = zoneFieldOrder();
    // Every zone header repeats the totals for the whole configuration, so they have to be set on
    // the builder before the first zone is built.
    const QByteArray totals
        = hex(this->totalProtectionCount(), 2) + hex(this->totalWarningCount(), 2);
    // Zeros stand in for the region's values and keep the header length: four digits for two
    // delays, six where the minimum detection width follows them.
    if (muting)
        return totals + QByteArray(order == OffThenOn ? 4 : 6, '0');
    // With totals 3 and 1, off delay 2 and on delay 5, this gives 03010205. The other order with a
    // width of 40 gives 0301050228.
    if (order == OffThenOn)
        return totals + hex(region->offDelay(), 2) + hex(region->onDelay(), 2);
    return totals + hex(region->onDelay(), 2) + hex(region->offDelay(), 2)
        + hex(region->minDetectionWidth(), 2);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::zoneHeaderFields(RegionObject *region) const
{
    return zoneFields(region, false);
}

template<typename Base>
QByteArray EtherCatCommandGenerator<Base>::mutingZoneHeaderFields(RegionObject *region) const
{
    return zoneFields(region, true);
}

// The member bodies are in a source file, so other files can link only against the bases
// instantiated here; a further base needs its own line.
template class EtherCatCommandGenerator<SafetyCommandGenerator_t05>;
template class EtherCatCommandGenerator<SafetyCommandGenerator_t05_Ver2_4_X>;
