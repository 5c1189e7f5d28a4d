/*
 * Turns fixed-width reply bodies into settings, area rows and log entries. Most decoders store the
 * raw body in the protocol, fetch the settings object, read the fields strictly in order and then
 * emit a ready signal or update the areas. Since position alone identifies a field, values that
 * are not wanted still have to be read. Flag values pass through ReadFlagFields, which fills a
 * corrections list that is stored in the settings under the group's key. The remaining functions
 * match write acknowledgements to groups and cut changeable records out of a stored dump.
 */
#include "ethercatreplies.h"
#include "protocol/commands/generatorshortname.h"

#include "readflagfields.h"
#include "replyfieldreader.h"
#include "replyrecordsizes.h"
#include "safetyprotocol_t05.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"
#include "settings/safetysensorsettings.h"

namespace {
// Each area row is 10 codes of 2 digits, 20 characters in all.
constexpr int Destinations = 10;
constexpr int AnyDestination = 0xFE;
constexpr int CommentsPerReply = 32;
constexpr int DetectionEntries = 30;

// The setting index of a code; 0 without a builder or for a code the table lacks.
int indexOf(const SafetyProtocol_t05 &protocol, int (G::*lookup)(int, int) const, int code)
{
    const G *generator = protocol.commandGenerator();
    return generator ? (generator->*lookup)(code, G::Sensor_To_Application) : 0;
}

// Four groups of three decimal digits.
QString takeAddress(ReplyFieldReader &rest)
{
    constexpr int AddressDigits = 12;
    return ReplyFieldReader::addressText(rest.take(AddressDigits));
}

// The body is stored before the settings are looked up, so it is kept even when the result is null
// and the decoder gives up.
SafetyData::SafetySensorSettings *settingsOf(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    return protocol.sensorSettings();
}
} // namespace

namespace EtherCatReplies {

// The width is 4 header characters, 8 for each pair and 8 for the age: 4 + 8 * 8 + 8 = 76.
const DetectionLayout RtvDetections = { 76, 1, 7, 8 };
// By the same sum, 4 + 5 * 8 + 8 = 52.
const DetectionLayout RtvqDetections = { 52, 0, 4, 5 };

QString takeText(ReplyFieldReader &rest, TextLayout layout)
{
    return rest.text(EtherCatRecords::TextWidth,
                     layout == BlankPadded ? ' ' : WiredRecords::TextFill);
}

void decodeAreaCounts(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    // The zone replies that follow name the zone headers' totals against these counts.
    if (SafetyData::SafetySensorSettings *settings = protocol.sensorSettings())
        settings->setReadCorrections(SafetyCommandGenerator::AreaCount, {});
    ReplyFieldReader rest(data);
    using Setter = void (AreaObject::*)(int);
    // The body holds three blocks one after the other, not three values per area: with 176 areas
    // of 2 digits, the warning counts start at character 352.
    for (const Setter setter : { &AreaObject::setProtectionCount, &AreaObject::setWarningCount,
                                 &AreaObject::setScanSkipCount }) {
        for (int area = 1; area <= EtherCatRecords::Areas; ++area) {
            // Read for areas the model lacks too, otherwise the next block would start too early.
            const int count = rest.value(2);
            if (area < protocol.areaCount()) {
                if (const QSharedPointer<AreaObject> object = protocol.areaAt(area))
                    (object.data()->*setter)(count);
            }
        }
    }
}

void decodeAreaSequence(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return;
    ReplyFieldReader rest(data);
    sequence->init();
    ReadFlagFields::Corrections corrections;
    sequence->setEnabled(ReadFlagFields::areaSequenceChecked(corrections, rest.value(2)));
    struct Row
    {
        int area;
        bool all;
        QVector<int> targets;
    };
    // Rows are collected first, because an "all" row may need the complete list of recorded areas,
    // including those behind it.
    QVector<Row> rows;
    QVector<int> recorded;
    for (int area = 0; area < EtherCatRecords::Areas; ++area) {
        Row row { area, false, {} };
        for (int i = 0; i < Destinations; ++i) {
            // Codes count areas from 0. FE is special only in the first place; further back it is
            // dropped like other codes from 176 up.
            const int code = rest.value(2);
            if (i == 0 && code == AnyDestination)
                row.all = true;
            else if (code < EtherCatRecords::Areas)
                row.targets.append(code);
        }
        if (row.all || !row.targets.isEmpty()) {
            rows.append(row);
            recorded.append(area);
        }
    }
    // A row "all assigned" lets any area in use follow (the page shows each of them ticked);
    // without an area table, any area the sequence lists.
    const int activeAreas = protocol.areaCount() - 1;
    QVector<AreaSequenceDestination> destinations;
    for (const Row &row : qAsConst(rows)) {
        QVector<int> targets = row.targets;
        // Destinations listed beside the FE win over the expansion. With areaCount() 4 there are 3
        // areas in use, so row 1 expands to 0, 1, 2 and ends as 0, 2.
        if (row.all && targets.isEmpty()) {
            for (int area = 0; area < activeAreas; ++area)
                targets.append(area);
            if (activeAreas <= 0)
                targets = recorded;
            // An area is not its own successor.
            targets.removeOne(row.area);
        }
        destinations.append(AreaSequenceDestination(nullptr, row.area, targets, row.all));
    }
    sequence->setDestination(destinations);
    settings->setReadCorrections(G::AreaSequence, corrections);
    emit protocol.areaSequenceReady(sequence, 0);
}

void decodeSlaveAddress(SafetyProtocol_t05 &protocol, const QByteArray &data)
{
    protocol.setReadData(data);
    if (GeneralSetting *general = protocol.resetGeneralSetting())
        general->setSlaveAddress(hexFieldToInt(data.left(4)));
}

void decodeInterlocks(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    if (!settings)
        return;
    ReplyFieldReader rest(data);
    ReadFlagFields::Corrections corrections;
    for (int i = 0; i < channels; ++i) {
        // All four fields are taken before the null check, so a channel without a setting does not
        // shift the records of the next ones.
        const int enabled = rest.value(2);
        const int a = rest.value(2);
        const int b = rest.value(2);
        const int delay = rest.value(2);
        InterlockSetting *interlock = settings->interlockSetting(i);
        if (!interlock)
            continue;
        interlock->init();
        // Corrections number the channels from 1, the settings from 0.
        interlock->setEnabled(ReadFlagFields::interlockEnabled(corrections, i + 1, enabled));
        interlock->setStartRestartMode(
            InterlockSetting::SRMode(SafetyProtocol_t05::startRestartModeFromFlags(a, b)));
        ReadFlagFields::interlockStartRestart(corrections, i + 1, a, b, interlock);
        // The sensor sends a code, while the setting holds the index of that code in the
        // generator's table.
        interlock->setDelay(indexOf(protocol, &G::restartDelayCode, delay));
        settings->setInterlockSetting(i, interlock);
    }
    settings->setReadCorrections(G::Interlock, corrections);
    emit protocol.interlockReady(settings->interlockSettings());
}

void decodeMutings(SafetyProtocol_t05 &protocol, const QByteArray &data, int channels)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    if (!settings)
        return;
    ReplyFieldReader rest(data);
    ReadFlagFields::Corrections corrections;
    for (int i = 0; i < channels; ++i) {
        // The fields add up to 2 + 2 + 4 + 4 + 4 = 16 characters, and are again read in full
        // before the null check.
        const bool enabled = ReadFlagFields::mutingEnabled(corrections, i + 1, rest.value(2));
        const int sequence = rest.value(2);
        const int difference = rest.value(4);
        const int mutingPeriod = rest.value(4);
        const int overridePeriod = rest.value(4);
        MutingSetting *muting = settings->mutingSetting(i);
        if (!muting)
            continue;
        muting->init();
        muting->setEnabled(enabled);
        muting->setInputSequence(sequence);
        muting->setInputTimeDifference(indexOf(protocol, &G::inputTimeDifferenceCode, difference));
        muting->setMaximumMutingPeriod(
            indexOf(protocol, &G::maximumMutingPeriodCode, mutingPeriod));
        muting->setMaximumOverridePeriod(
            indexOf(protocol, &G::maximumOverridePeriodCode, overridePeriod));
        settings->setMutingSetting(i, muting);
    }
    settings->setReadCorrections(G::Muting, corrections);
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    // Set before the signal, so that its receivers already find the new list in the protocol.
    protocol.setMutingSettings(mutings);
    emit protocol.mutingReady(mutings);
}

void decodeUdp(SafetyProtocol_t05 &protocol, const QByteArray &data, bool rtvLayout)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    UdpCommunicationSetting *output = settings ? settings->udpCommunicationSetting() : nullptr;
    if (!output)
        return;
    ReplyFieldReader rest(data);
    if (!rtvLayout)
        output->init();
    ReadFlagFields::Corrections corrections;
    output->setEnabled(ReadFlagFields::udpOutputEnabled(corrections, rest.value(1)));
    output->setCommunicationMode(UdpCommunicationSetting::CommunicationModeType(rest.value(1)));
    output->setCommunicationData(UdpCommunicationSetting::CommunicationDataType(rest.value(1)));
    output->setInterval(rest.value(2));
    output->setPortNumber(rest.value(4));
    output->setIpAddress(takeAddress(rest));
    output->setSubnetMask(takeAddress(rest));
    // The gateway is the last field, so the layout without it needs no other offsets.
    if (rtvLayout)
        output->setGateway(takeAddress(rest));
    settings->setReadCorrections(G::Udp, corrections);
    emit protocol.UdpCommunicationReady(output);
}

void decodeProjectInfo(SafetyProtocol_t05 &protocol, const QByteArray &data, TextLayout layout)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return;
    ReplyFieldReader rest(data);
    general->setProductID(takeText(rest, layout));
    general->setDate(takeText(rest, layout));
    general->setUserName(takeText(rest, layout));
    emit protocol.generalSettingReady(general);
}

// The comments of the areas in use go to their areas; the sensor keeps those of the others
// too, and so does the configuration, to write them back as held.
void decodeComments(SafetyProtocol_t05 &protocol, const QByteArray &data, int start,
                    TextLayout layout)
{
    SafetyData::SafetySensorSettings *settings = settingsOf(protocol, data);
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    // Works on a copy of the held comments, as one reply covers only part of the areas and the
    // others must survive.
    GeneralSetting::AreaComments held
        = general ? general->heldAreaComments() : GeneralSetting::AreaComments();
    ReplyFieldReader rest(data);
    // The last block is cut at the area limit: start 160 gives areas 161 to 176, not 192.
    for (int area = start + 1; area <= start + CommentsPerReply && area <= EtherCatRecords::Areas;
         ++area) {
        const QString comment = takeText(rest, layout);
        // Removed first, so a comment that is now empty, or whose area has come into use, does not
        // linger among the held ones.
        held.remove(area);
        if (area < protocol.areaCount()) {
            if (const QSharedPointer<AreaObject> object = protocol.areaAt(area))
                object->setComment(comment);
        } else if (!comment.isEmpty()) {
            held.insert(area, comment);
        }
    }
    if (general)
        general->setHeldAreaComments(held);
}

bool acknowledgeGroupWrite(SafetyProtocol_t05 &protocol, const QByteArray &subHeader,
                           const QByteArray &data)
{
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return false;
    for (const SafetyCommandGenerator::SensorParamType group : protocol.parameterGroups()) {
        // The read command without its first two characters is what the acknowledgement's
        // sub-header is compared with.
        if (generator->readCommand(group).mid(2) == subHeader) {
            protocol.setWrittenData(data);
            return true;
        }
    }
    // No match leaves the written data untouched, and the caller passes the acknowledgement on to
    // its base class.
    return false;
}

QByteArray stripInformationRecords(const QByteArray &dump)
{
    QByteArray stripped = dump;
    // Takes the length from the 4 hexadecimal digits in front of the record name. The string is
    // captured by reference, so lengths are read from the text as already shortened.
    const auto frameLength
        = [&stripped](int at) { return at >= 4 ? hexFieldToInt(stripped.mid(at - 4, 4)) : 0; };
    // A frame whose length does not fit its position is left whole.
    const int udp = stripped.indexOf("SR02");
    // With the name at 4 and a length of 0060 (96), the cut starts at 4 + 96 - 50 = 50 and covers
    // characters 50 to 93.
    const int udpAt = udp >= 0 ? udp + frameLength(udp) - 50 : -1;
    if (udpAt >= 0)
        stripped.remove(udpAt, 44);
    const int project = stripped.indexOf("SR07");
    const int crcAt = project >= 0 ? project + frameLength(project) - 10 : -1;
    // A length of 10 or less, including the 0 of a missing length, fails this test and leaves the
    // project frame alone.
    if (crcAt > project) {
        // The CRC lies behind the date, so it goes first; removing the date before it would shift
        // crcAt.
        stripped.remove(crcAt, 4);
        // The date is the second text of the frame: 6 characters from the start of the name, then
        // the 128 of the product ID, make 134.
        stripped.remove(project + 134, 128);
    }
    return stripped;
}

QList<bool> parseFlagList(QByteArray &data, int n)
{
    // Reads from the caller's buffer, so the flags are gone from data afterwards.
    ReplyFieldReader fields(&data);
    return fields.digitFlags(n);
}

QVector<DetectionLogData> decodeDetectionLog(const QByteArray &data, const DetectionLayout &layout,
                                             int multiple, const QDateTime &now)
{
    // Splits the slots at the first empty one and swaps the halves: A, B, FFFF, C, D becomes C, D,
    // A, B. Without an empty slot the order stays as sent; later empty slots are just skipped.
    QVector<DetectionLogData> before;
    QVector<DetectionLogData> after;
    bool gap = false;
    ReplyFieldReader rest(data);
    for (int slot = 0; slot < DetectionEntries; ++slot) {
        // Each entry gets its own reader over its full width, so leaving an empty slot early does
        // not disturb the position of the next.
        ReplyFieldReader entry(rest.take(layout.entryWidth));
        const QByteArray header = entry.take(4);
        if (header == "FFFF") {
            gap = true;
            continue;
        }
        DetectionLogData log;
        ReplyFieldReader headerFields(header);
        // Header 0580 gives area 5 + 1 = 6 in the RTV layout and 80 as output bits, where bit 7
        // switches key 0 on.
        log.detail.areaNumber = headerFields.value(2) + layout.areaOffset;
        const int outputs = headerFields.value(2);
        // The five keys use bits 7 to 3 in the RTV layout and bits 4 to 0 in the RTVQ one, so the
        // shift does not go below 0.
        for (int key = 0; key < 5; ++key)
            log.detail.outputStates.insert(key, (outputs >> (layout.firstOutputBit - key)) & 1);
        for (int pair = 0; pair < layout.pairs; ++pair) {
            const qint32 distance = hexToLong(entry.take(4));
            // The lowest bit is not part of the step: 0007 gives 3.
            const int step = entry.value(4) >> 1;
            // Pairs 5 to 7 of the RTV are read but not kept, as the age follows them.
            if (pair < 5) {
                log.detail.minimumDistances.insert(pair, distance);
                log.detail.detectionSteps.insert(pair, step);
            }
        }
        // The raw count is scaled to seconds: 0000000A with a multiple of 4 is 40.
        log.age = hexToLongLong(entry.take(8)) * qint64(multiple);
        log.readTime = now;
        (gap ? after : before).append(log);
    }
    return after + before;
}

} // namespace EtherCatReplies
