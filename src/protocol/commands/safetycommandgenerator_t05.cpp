/*
 * Turns a settings object into the text payloads a sensor takes, and builds the matching read
 * requests. writeCommand and readCommand pick a builder by parameter group; a builder joins
 * fixed-width hex fields and mostly hands them to settingPayload, which adds command letters, sub
 * header and, for a simulated read reply, a status field. Fields carry no names or separators, so
 * their order and width alone give them meaning, and absent settings are filled with placeholders.
 * An empty result stands for a command that cannot be built. The encoder and response time
 * builders also start from the record the sensor last held, so that unused fields go back
 * unchanged.
 */
#include "safetycommandgenerator_t05.h"

#include "heldrecordwriter.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "settings/ipv4text.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>
#include <utility>

namespace {

using CodeTable = std::pair<int, int>;

// A sensor's code that no index has: the index read is none of the table's, so that loading it
// brings it into range and names it in the warning rather than taking index 0 unseen.
constexpr int UnknownCodeIndex = -1;

// Index to code (towards the sensor) or code to index; an unknown index gives the code of
// index 0, an unknown code UnknownCodeIndex.
template<size_t N> int lookup(const CodeTable (&table)[N], int value, int direction)
{
    // Matches are exact, with no rounding to a neighbour. With restartDelayCodes, index 2 is sent
    // as 100 and 100 is read as index 2, while a sensor value of 101 is read as UnknownCodeIndex.
    if (direction == SafetyCommandGenerator::Application_To_Sensor) {
        for (const CodeTable &entry : table) {
            if (entry.first == value)
                return entry.second;
        }
        // UnknownCodeIndex lands here too when it is written back: -1 in areaInputDelayCodes goes
        // out as 1, the code of index 0.
        return table[0].second;
    }
    if (direction == SafetyCommandGenerator::Sensor_To_Application) {
        for (const CodeTable &entry : table) {
            if (entry.second == value)
                return entry.first;
        }
        return UnknownCodeIndex;
    }
    return 0;
}

// Each pair is index first, sensor code second. The first row doubles as the fallback for an
// unknown index and as the content of empty records, so reordering rows changes what those send.
const CodeTable areaInputDelayCodes[] = { { 0, 1 }, { 1, 4 }, { 2, 9 }, { 3, 34 }, { 4, 67 } };
const CodeTable edmOnDelayCodes[] = { { 0, 3 }, { 1, 4 }, { 2, 10 } };
const CodeTable edmOffDelayCodes[] = { { 0, 10 }, { 1, 11 }, { 2, 12 } };
const CodeTable restartDelayCodes[]
    = { { 0, 34 }, { 1, 67 }, { 2, 100 }, { 3, 134 }, { 4, 167 }, { 5, 200 } };
const CodeTable inputTimeDifferenceCodes[] = { { 0, 34 }, { 1, 100 }, { 2, 167 }, { 3, 334 } };
// Code 0 is a valid entry here, at index 3. It stands last, so that an unknown index falls back to
// 2000 and not to 0.
const CodeTable maximumMutingPeriodCodes[] = { { 0, 2000 }, { 1, 12000 }, { 2, 24000 }, { 3, 0 } };
const CodeTable maximumOverridePeriodCodes[] = { { 0, 2000 }, { 1, 12000 }, { 2, 24000 } };

// i: i + shift for i = 0 to 19.
int shiftedLookup(int value, int direction, int shift)
{
    // With shift 9, indexes 0 to 19 become codes 9 to 28, and both -1 and 20 become 9. In the
    // other direction 28 gives 19, while 8 and 29 give 0: unlike lookup, an unknown code is not
    // told apart from the lowest one.
    if (direction == SafetyCommandGenerator::Application_To_Sensor)
        return value >= 0 && value < 20 ? value + shift : shift;
    if (direction == SafetyCommandGenerator::Sensor_To_Application)
        return value >= shift && value < 20 + shift ? value - shift : 0;
    return 0;
}

// These are sensor codes, not indexes. They equal what offDelayCode and onDelayCode give for index
// 0, whose shifts are 2 and 9, and have to stay in step with them.
const int DefaultOffDelay = 2;
const int DefaultOnDelay = 9;

QByteArray flag(bool value)
{
    // A flag takes two characters like any other small number; a single digit would shift all
    // fields behind it.
    return SafetyCommandGenerator::hexNumber(value ? 1 : 0, 2);
}

// The destinations of the first record of an area; none when no record names it.
QVector<int> destinationsOf(const QVector<AreaSequenceDestination> &records, int area)
{
    for (const AreaSequenceDestination &record : records) {
        if (record.areaId() == area)
            return record.destination();
    }
    return QVector<int>();
}

} // namespace

SafetyCommandGenerator_t05::SafetyCommandGenerator_t05(QObject *parent)
    : SafetyCommandGenerator(parent)
{ }

// Groups.

QByteArray SafetyCommandGenerator_t05::writeCommand(const SensorParamType &group,
                                                    SafetyData::SafetySensorSettings *settings,
                                                    const AreaList &areas, bool asReadReplies)
{
    // Builders that work in parts are called with part 0 here. A caller that needs a later part
    // has to call the builder itself.
    if (!settings)
        return QByteArray();
    switch (group) {
    case Sensing:
        return sensingWriteCommand(settings, asReadReplies);
    case ProjectInfo:
        return projectInfoWriteCommand(settings, areas, 0, asReadReplies);
    case AreaSequence:
        return areaSequenceWriteCommand(settings, 0, asReadReplies);
    case EDM:
        return edmWriteCommand(settings, asReadReplies);
    case Interlock:
        return interlockWriteCommand(settings, asReadReplies);
    case ReferenceMonitor:
        return referenceMonitorWriteCommand(settings, asReadReplies);
    case Muting:
        return mutingWriteCommand(settings, asReadReplies);
    case MasterSlave:
        return masterSlaveWriteCommand(settings, asReadReplies);
    case EncoderInput:
        return encoderInputWriteCommand(settings, 0, asReadReplies);
    case IPAddress:
        return ipAddressWriteCommand(settings, asReadReplies);
    case ResponseTime:
        return responseTimeWriteCommand(settings, areas, asReadReplies);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::readCommand(const SensorParamType &group)
{
    // The sub header has to be the one the matching write builder uses. For groups such as EDM the
    // literal stands in both places, so a change to "03" here also needs one in edmWriteCommand.
    switch (group) {
    case Sensing:
        return settingReadCommand(sensingSubHeader());
    case ProjectInfo:
        return projectInfoReadCommand(0);
    case AreaSequence:
        return areaSequenceReadCommand(0);
    case EDM:
        return settingReadCommand("03");
    case Interlock:
        return interlockReadCommand();
    case ReferenceMonitor:
        return settingReadCommand("05");
    case Muting:
        return settingReadCommand("06");
    case MasterSlave:
        return settingReadCommand("07");
    case EncoderInput:
        return settingReadCommand(encoderSubHeader(0));
    case IPAddress:
        return settingReadCommand("09");
    case ResponseTime:
        return responseTimeReadCommand();
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::settingReadCommand(const QByteArray &subHeader) const
{
    return settingCommandLetters(true) + subHeader;
}

QByteArray SafetyCommandGenerator_t05::settingPayload(const QByteArray &subHeader,
                                                      const QByteArray &data,
                                                      bool asReadReplies) const
{
    // Without data no bare header is sent. With sub header "05" and data "010064", a write is
    // "SW05010064" and the simulated reply is "SR0500010064", where the extra "00" is the status
    // field.
    if (data.isEmpty())
        return QByteArray();
    return settingCommandLetters(asReadReplies) + subHeader + replyStatusField(asReadReplies)
        + data;
}

QByteArray SafetyCommandGenerator_t05::settingCommandLetters(bool read) const
{
    return read ? QByteArrayLiteral("SR") : QByteArrayLiteral("SW");
}

QByteArray SafetyCommandGenerator_t05::responseTimeCommandLetters(bool read) const
{
    // Response time has its own letters, so its builder puts its payload together itself instead
    // of going through settingPayload.
    return read ? QByteArrayLiteral("OR") : QByteArrayLiteral("OW");
}

QByteArray SafetyCommandGenerator_t05::replyStatusField(bool read) const
{
    return read ? QByteArrayLiteral("00") : QByteArray();
}

QByteArray SafetyCommandGenerator_t05::sensingSubHeader() const
{
    return QByteArrayLiteral("00");
}

QByteArray
SafetyCommandGenerator_t05::sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                bool asReadReplies)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    // The record mixes fields of both settings, and a record with only some of them would have the
    // wrong length, so nothing is built unless both exist.
    if (!sensing || !auxiliary)
        return QByteArray();
    // The active area count goes out as a number, the input delay as a code: 10 areas with delay
    // index 3 give 0x0A and then 34, which is 0x22.
    const QByteArray data = sensingLead(settings) + hexNumber(sensing->activeAreas(), 2)
        + hexNumber(areaInputDelayCode(sensing->areaInputDelay(), Application_To_Sensor), 2)
        + flag(auxiliary->dualProtectionEnabled());
    return settingPayload(sensingSubHeader(), data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05::sensingLead(SafetyData::SafetySensorSettings *settings) const
{
    // Dereferences the sensing setting without a check, so a caller has to make sure it exists
    // first, as sensingWriteCommand does.
    return hexNumber(settings->sensingSetting()->minimumDetectionWidth(), 2);
}

// Project texts.

QByteArray SafetyCommandGenerator_t05::textField(const QString &text, int width) const
{
    // The text is converted before it is padded, so that the width counts the bytes sent and not
    // the characters of the QString. The fill byte comes from textFill, which a derived generator
    // can change.
    return padText(toSensorText(text), width, textFill());
}

AreaObject *SafetyCommandGenerator_t05::activeArea(SafetyData::SafetySensorSettings *settings,
                                                   const AreaList &areas, int n)
{
    // Areas are counted from 1 and n is used directly as the list index, so entry 0 is never
    // returned. With 8 active areas the list needs at least 9 entries for area 8 to be found.
    // Callers take a null result as "not in use".
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing || n < 1 || n > sensing->activeAreas() || n >= areas.size())
        return nullptr;
    return areas.at(n).data();
}

RegionObject *SafetyCommandGenerator_t05::regionOf(AbstractRegionObject *region)
{
    // The cast gives null both for a null region and for a region of another class, so callers
    // need just one check.
    return qobject_cast<RegionObject *>(region);
}

QByteArray SafetyCommandGenerator_t05::projectInfoSubHeader(int) const
{
    return QByteArrayLiteral("01");
}

QByteArray SafetyCommandGenerator_t05::projectInfoWriteCommand(
    SafetyData::SafetySensorSettings *settings, const AreaList &areas, int part, bool asReadReplies)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return QByteArray();
    QByteArray data;
    // Only part 0 starts with the product, date and user texts; other parts hold area comments
    // alone.
    if (part == 0) {
        data += textField(general->productID(), ConfigurationName_Size);
        data += textField(general->date(), ConfigurationDate_Size);
        data += textField(general->userName(), ConfigurationBy_Size);
    }
    // An area the configuration does not use has the comment the sensor held for it.
    const GeneralSetting::AreaComments held = general->heldAreaComments();
    // The part is the number of areas that come before this block, not a block counter: 0 covers
    // areas 1 to 32, and 32 would cover 33 to 64. All 32 fields are written, so an area without
    // any comment still takes its full width.
    for (int n = part + 1; n <= part + 32; ++n) {
        AreaObject *area = activeArea(settings, areas, n);
        data += textField(area ? area->comment() : held.value(n), AreaInformation_Size);
    }
    return settingPayload(projectInfoSubHeader(part), data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05::projectInfoReadCommand(int part)
{
    return settingReadCommand(projectInfoSubHeader(part));
}

// Area sequence.

QByteArray SafetyCommandGenerator_t05::areaSequenceSubHeader(int) const
{
    return QByteArrayLiteral("02");
}

QByteArray
SafetyCommandGenerator_t05::areaSequenceWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                     int, bool asReadReplies)
{
    AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return QByteArray();
    // The payload is one enable flag and a 32 by 32 matrix of flags, row by source and column by
    // destination, which makes 2 + 32 x 32 x 2 = 2050 characters. Areas count from 0 here, unlike
    // in the project texts.
    const QVector<AreaSequenceDestination> records = sequence->destination();
    QByteArray data = flag(sequence->isEnabled());
    for (int i = 0; i < 32; ++i) {
        // A record names its source area: a read leaves out the areas without destinations,
        // so the records' positions are no area numbers. The rows are written whether the
        // check is on or off: a sensor whose check is off keeps them, as the flag alone says.
        const QVector<int> destinations = destinationsOf(records, i);
        // An area always counts as its own destination, even when no record says so. If area 3 has
        // the one destination 5, row 3 has "01" in columns 3 and 5 and "00" elsewhere.
        for (int j = 0; j < 32; ++j)
            data += flag(j == i || destinations.contains(j));
    }
    return settingPayload(areaSequenceSubHeader(0), data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05::areaSequenceReadCommand(int part)
{
    return settingReadCommand(areaSequenceSubHeader(part));
}

// EDM, interlock, reference monitoring, muting, master/slave.

void SafetyCommandGenerator_t05::appendEdmRecord(QByteArray &data, int enabled, int onDelay,
                                                 int offDelay) const
{
    // The enabled value is written as passed, whereas both delays are indexes that go through
    // their code tables. A record is six characters long.
    data += hexNumber(enabled, 2);
    data += hexNumber(edmOnDelayCode(onDelay, Application_To_Sensor), 2);
    data += hexNumber(edmOffDelayCode(offDelay, Application_To_Sensor), 2);
}

void SafetyCommandGenerator_t05::appendEmptyEdmRecord(QByteArray &data) const
{
    // The delays are index 0 and so go out as codes 3 and 10, not as zeros. A code of 0 is in
    // neither table and would be read back as UnknownCodeIndex.
    appendEdmRecord(data, 0, 0, 0);
}

QByteArray SafetyCommandGenerator_t05::edmWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                       bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    QByteArray data;
    // Both records are written even if a setting does not exist, because the second one is found
    // by its position alone.
    for (int i = 0; i < 2; ++i) {
        if (const EDMSetting *edm = settings->edmSetting(i))
            appendEdmRecord(data, edm->enabled() ? 1 : 0, edm->onDelay(), edm->offDelay());
        else
            appendEmptyEdmRecord(data);
    }
    return settingPayload("03", data, asReadReplies);
}

void SafetyCommandGenerator_t05::appendInterlockRecord(QByteArray &data,
                                                       const InterlockSetting &interlock) const
{
    // One record is three fields of two digits: enabled, restart and delay. Any start/restart mode
    // other than 0 becomes "01", so the exact mode is not carried by this record.
    data += flag(interlock.enabled());
    // The restart flag of an interlock that is off is written as held, not cleared.
    data += flag(interlock.startRestartMode() != 0);
    data += hexNumber(restartDelayCode(interlock.delay(), Application_To_Sensor), 2);
}

void SafetyCommandGenerator_t05::appendEmptyInterlockRecord(QByteArray &data) const
{
    // The four zeros are the enabled and restart flags. The delay is the code of index 0, 34,
    // since 0 is not in the restart table; the length matches that of a filled record.
    data += "0000" + hexNumber(restartDelayCode(0, Application_To_Sensor), 2);
}

// Adds nothing here. interlockWriteCommand calls it after the channel records, so whatever it
// appends lies behind them and leaves their positions alone.
void SafetyCommandGenerator_t05::appendInterlockTail(QByteArray &,
                                                     SafetyData::SafetySensorSettings *) const
{ }

QByteArray
SafetyCommandGenerator_t05::interlockWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                  bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    QByteArray data;
    for (int i = 0; i < 2; ++i) {
        if (const InterlockSetting *interlock = settings->interlockSetting(i))
            appendInterlockRecord(data, *interlock);
        else
            appendEmptyInterlockRecord(data);
    }
    appendInterlockTail(data, settings);
    return settingPayload(interlockSubHeader(), data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05::interlockReadCommand()
{
    return settingReadCommand(interlockSubHeader());
}

QByteArray
SafetyCommandGenerator_t05::referenceMonitorTail(SafetyData::SafetySensorSettings *) const
{
    // Empty here; SafetyCommandGenerator_RTVQ_Ver1_0_X overrides it to supply what follows the
    // tolerance.
    return QByteArray();
}

QByteArray
SafetyCommandGenerator_t05::referenceMonitorWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                         bool asReadReplies)
{
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!reference)
        return QByteArray();
    const QByteArray data = flag(reference->enabled()) + hexNumber(reference->tolerance(), 4)
        + referenceMonitorTail(settings);
    return settingPayload("05", data, asReadReplies);
}

void SafetyCommandGenerator_t05::appendMutingRecord(QByteArray &data,
                                                    SafetyData::SafetySensorSettings *settings,
                                                    int index, bool inUse) const
{
    const MutingSetting *muting = settings ? settings->mutingSetting(index) : nullptr;
    if (!muting) {
        appendEmptyMutingRecord(data);
        return;
    }
    // The general muting switch masks only this flag. The remaining fields are written from the
    // setting either way, so switching muting off does not lose them.
    data += flag(inUse && muting->enabled());
    data += hexNumber(muting->inputSequence(), 2);
    // The times need four digits: code 334 is 0x14E and code 24000 is 0x5DC0. With the flag and
    // the sequence a record has 2 + 2 + 3 x 4 = 16 characters.
    data += hexNumber(inputTimeDifferenceCode(muting->inputTimeDifference(), Application_To_Sensor),
                      4);
    data += hexNumber(maximumMutingPeriodCode(muting->maximumMutingPeriod(), Application_To_Sensor),
                      4);
    data += hexNumber(
        maximumOverridePeriodCode(muting->maximumOverridePeriod(), Application_To_Sensor), 4);
}

void SafetyCommandGenerator_t05::appendEmptyMutingRecord(QByteArray &data) const
{
    // Stands for the enabled flag and the input sequence. The three times follow as the codes of
    // index 0, which are 34, 2000 and 2000, so this record also has 16 characters.
    data += "0000";
    data += hexNumber(inputTimeDifferenceCode(0, Application_To_Sensor), 4);
    data += hexNumber(maximumMutingPeriodCode(0, Application_To_Sensor), 4);
    data += hexNumber(maximumOverridePeriodCode(0, Application_To_Sensor), 4);
}

QByteArray
SafetyCommandGenerator_t05::mutingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               bool asReadReplies)
{
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!auxiliary)
        return QByteArray();
    // With muting off both records are written off with the fields they hold, so that a
    // sensor keeps what it had. The second record serves the second protection zone only, but
    // a sensor without dual protection keeps its flag all the same: it goes back as held.
    const bool inUse = auxiliary->mutingEnabled();
    QByteArray data;
    for (int i = 0; i < 2; ++i)
        appendMutingRecord(data, settings, i, inUse);
    return settingPayload("06", data, asReadReplies);
}

QByteArray SafetyCommandGenerator_t05::masterSlaveTail(SafetyData::SafetySensorSettings *) const
{
    return QByteArray();
}

QByteArray
SafetyCommandGenerator_t05::masterSlaveWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                    bool asReadReplies)
{
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!masterSlave)
        return QByteArray();
    const QByteArray data = flag(masterSlave->enabled())
        + hexNumber(masterSlave->currentDevice(), 2) + hexNumber(masterSlave->slaveCount(), 2)
        + flag(masterSlave->slaveOutputsUsed()) + masterSlaveTail(settings);
    return settingPayload("07", data, asReadReplies);
}

// Encoder input.

QByteArray SafetyCommandGenerator_t05::encoderSubHeader(int) const
{
    return QByteArrayLiteral("08");
}

QVector<EncoderPatternSetting>
SafetyCommandGenerator_t05::patternsInUse(EncoderInputSetting *encoder, int slotCount,
                                          int usedCount, QVector<bool> *present)
{
    // The result has slotCount entries whatever the list holds. With 8 slots, 4 used and a list of
    // 6, entries 0 to 3 come from the list and 4 to 7 are NotUsed placeholders. The encoder must
    // not be null.
    const QVector<EncoderPatternSetting> list = encoder->patterns();
    QVector<EncoderPatternSetting> result;
    result.reserve(slotCount);
    for (int p = 0; p < slotCount; ++p) {
        const bool inUse = p < usedCount && p < list.size();
        result.append(inUse ? list.at(p) : EncoderPatternSetting(nullptr, NotUsed));
        // Entries are appended and older ones are not cleared, so the caller has to pass an empty
        // vector for its indexes to match those of the result.
        if (present)
            present->append(inUse);
    }
    return result;
}

void SafetyCommandGenerator_t05::appendEncoderPulses(QByteArray &data, EncoderInputSetting *encoder,
                                                     int count)
{
    // A pulse value that the list does not have is sent as 0, which keeps the field count fixed.
    const QList<int> pulses = encoder->encoderPulse();
    for (int i = 0; i < count; ++i)
        data += hexNumber(pulses.value(i, 0), 4);
}

// Only a static pattern uses its check and area; a slot not present keeps its type as well.
void SafetyCommandGenerator_t05::addPatternBlocks(HeldRecordWriter &record,
                                                  const QVector<EncoderPatternSetting> &patterns,
                                                  const QVector<bool> &present)
{
    // The blocks run by field and not by pattern: first all speed checks, then all types, then all
    // static areas. For four patterns that is 3 x 4 fields of two digits, or 24 characters.
    const auto fixed = [](const EncoderPatternSetting &p) { return p.type() == StaticInput; };
    for (const EncoderPatternSetting &pattern : patterns)
        record.add(fixed(pattern), flag(pattern.checkSpeed()), flag(false));
    // The type depends on whether the slot is present, not on whether it is static: a present
    // pattern of any type has its type sent, NotUsed included.
    for (int p = 0; p < patterns.size(); ++p)
        record.add(present.value(p), hexNumber(patterns.at(p).type(), 2), hexNumber(NotUsed, 2));
    for (const EncoderPatternSetting &pattern : patterns)
        record.add(fixed(pattern), hexNumber(pattern.staticArea(), 2), hexNumber(NoArea, 2));
}

void SafetyCommandGenerator_t05::addSpeedTables(HeldRecordWriter &record,
                                                const QVector<EncoderPatternSetting> &patterns,
                                                int areaCount, bool lower)
{
    // Each pattern takes areaCount cells of four digits, so four patterns with 32 areas make 4 x
    // 32 x 4 = 512 characters. One call writes either the lower or the upper limits of all
    // patterns.
    for (const EncoderPatternSetting &pattern : patterns) {
        if (pattern.type() == StaticInput) {
            // A static pattern uses the cell of its static area alone; the others go back as
            // the sensor held them, and so does its own where it holds no limit.
            const int area = pattern.staticArea();
            const long speed = lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                                     : pattern.independ1_or_Static12_ToSpeed_2Input();
            // For static area 5 with a limit of 300, cell 5 is sent as 0x012C and the other 31
            // cells are kept. The work is done cell by cell because the two kinds alternate within
            // one table.
            for (int cell = 0; cell < areaCount; ++cell) {
                if (cell == area && speed != NoSpeed)
                    record.add(hexNumber(int(speed), 4));
                else
                    record.keep(hexNumber(NoSpeed, 4));
            }
            continue;
        }
        // Unlike a static pattern, a pattern with speed bands owns its whole table: an area
        // without a band is sent as NoSpeed, so a limit the sensor held there does not survive.
        QVector<int> speeds(areaCount, NoSpeed);
        // The qualified name is needed because plain EncoderInput is the parameter group, as used
        // in encoderInputWriteCommand for the held record.
        if (pattern.type() == UseType::EncoderInput) {
            // The first band of an area counts; later bands of the same area are not sent.
            QVector<bool> taken(areaCount, false);
            for (const EncoderSpeedArgs &band : pattern.speeds()) {
                const int area = band.area();
                // Areas count from 0, so with an areaCount of 32 a band for area 32 is skipped.
                // The check also protects the two indexed writes below.
                if (area < 0 || area >= areaCount || taken.at(area))
                    continue;
                taken[area] = true;
                speeds[area] = int(lower ? band.fromSpeed() : band.toSpeed());
            }
        }
        // The pattern's cells are joined first, so that the table is added or kept as one piece,
        // 128 characters for 32 areas.
        QByteArray table;
        for (const int speed : qAsConst(speeds))
            table += hexNumber(speed, 4);
        // A pattern not in use sends no table of its own.
        pattern.type() == NotUsed ? record.keep(table) : record.add(table);
    }
}

QByteArray
SafetyCommandGenerator_t05::encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                     int, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    // Has to be empty at this point, since patternsInUse appends one entry per slot and
    // addPatternBlocks reads them by slot number.
    QVector<bool> present;
    const QVector<EncoderPatternSetting> patterns = patternsInUse(encoder, 4, 4, &present);
    // The calls on this writer pass no offsets, so their order and field widths alone decide where
    // each field lies. The full record has 12 characters of common fields, 24 of pattern blocks
    // and 2 x 512 of speed tables, 1060 in all.
    HeldRecordWriter record(encoder->heldRecord(EncoderInput));
    QByteArray common = flag(encoder->enabled());
    appendEncoderPulses(common, encoder, 2);
    record.add(common + hexNumber(encoder->errorTolerance(), 2));
    addPatternBlocks(record, patterns, present);
    addSpeedTables(record, patterns, 32, true);
    addSpeedTables(record, patterns, 32, false);
    return settingPayload(encoderSubHeader(0), record.data(), asReadReplies);
}

QByteArray
SafetyCommandGenerator_t05::patternCommentPayload(SafetyData::SafetySensorSettings *settings,
                                                  int count, bool asReadReplies) const
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QByteArray data;
    // Writes a field for each of the count patterns; one beyond the list gets an empty text, which
    // is padded to full width. A count of 0 leaves no data and so gives no payload.
    for (int p = 0; p < count; ++p) {
        const QString comment = p < patterns.size() ? patterns.at(p).patternComment() : QString();
        data += textField(comment, EncoderPatternComment_Size);
    }
    return settingPayload("19", data, asReadReplies);
}

QVector<int> SafetyCommandGenerator_t05::encoderAreaNumbers(EncoderInputSetting *encoder) const
{
    if (!encoder)
        return QVector<int>();
    // The fifth input doubles the patterns looked at from four to eight. Patterns stored beyond
    // that limit do not contribute areas.
    return patternAreaNumbers(encoder, encoder->inputEEnabled() ? 8 : 4);
}

bool SafetyCommandGenerator_t05::switchesBySpeed(const EncoderInputSetting &encoder, int p)
{
    const QVector<EncoderPatternSetting> patterns = encoder.patterns();
    // The index is checked against both the pattern count in use and the real list size, as either
    // can be the smaller one. The list is read last, once both checks have passed.
    return encoder.enabled() && p >= 0 && p < encoder.patternCount() && p < patterns.size()
        && patterns.at(p).type() == UseType::EncoderInput;
}

QVector<int> SafetyCommandGenerator_t05::patternAreaNumbers(EncoderInputSetting *encoder, int count)
{
    QVector<int> areas;
    // A switched-off encoder reports no areas, even if its patterns still hold some.
    if (!encoder || !encoder->enabled())
        return areas;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int p = 0; p < count && p < patterns.size(); ++p) {
        const EncoderPatternSetting &pattern = patterns.at(p);
        if (pattern.type() == StaticInput) {
            areas.append(pattern.staticArea());
        } else if (pattern.type() != NotUsed) {
            for (const EncoderSpeedArgs &band : pattern.speeds())
                areas.append(band.area());
        }
    }
    // std::unique removes equal neighbours only, so the sort has to come first. A static area 3
    // and bands for areas 5, 3 and 1 give 1, 3, 5.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

// IP address.

QByteArray SafetyCommandGenerator_t05::addressDigits(const QString &address)
{
    QVector<int> parts;
    if (!parseIpv4Text(address, &parts))
        return QByteArray();
    QByteArray digits;
    // These digits are decimal, unlike the hex fields of the other records. A part of 7 becomes
    // "007", so an address always takes the same width without dots.
    for (const int part : qAsConst(parts))
        digits += QByteArray::number(part).rightJustified(3, '0');
    return digits;
}

QByteArray SafetyCommandGenerator_t05::ipAddressTail(SafetyData::SafetySensorSettings *) const
{
    return QByteArray();
}

QByteArray
SafetyCommandGenerator_t05::ipAddressWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                  bool asReadReplies)
{
    IPAddressSetting *address = settings ? settings->ipAddressSetting() : nullptr;
    if (!address)
        return QByteArray();
    QByteArray data;
    for (const QString &text :
         { address->ipAddress(), address->subnetMask(), address->defaultGateway() }) {
        const QByteArray digits = addressDigits(text);
        // A field of another width would shift every later field: nothing is sent.
        if (digits.isEmpty())
            return QByteArray();
        data += digits;
    }
    // The tail follows the three addresses, which have been checked by now; if one of them failed,
    // the method has already returned and no tail is built.
    return settingPayload("09", data + ipAddressTail(settings), asReadReplies);
}

// Response time.

QByteArray
SafetyCommandGenerator_t05::responseTimeWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                     const AreaList &areas, bool asReadReplies)
{
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!auxiliary)
        return QByteArray();
    // Off and on delays of the first protection zone of every area, then of the second. An
    // area beyond the active count, and the second zone without dual protection, keep the
    // delays the sensor held; where it held none, the defaults.
    const GeneralSetting *general = settings->generalSetting();
    // Without a general setting there is no held record to start from, and the unused fields then
    // fall back to the defaults below.
    HeldRecordWriter record(general ? general->heldAreaRecord(ResponseTime) : QByteArray());
    const int count = userAreaCount();
    // Blocks 0 and 1 are the off and on delays of the first zone, 2 and 3 those of the second.
    // Area n of a block starts at character 2 x (block x count + n - 1): with a count of 32, the
    // second zone's on delay of area 5 is at 2 x (96 + 4) = 200.
    for (int block = 0; block < 4; ++block) {
        const int zone = block / 2;
        const bool offDelay = block % 2 == 0;
        const bool used = zone == 0 || auxiliary->dualProtectionEnabled();
        for (int n = 1; n <= count; ++n) {
            AreaObject *area = used ? activeArea(settings, areas, n) : nullptr;
            RegionObject *region
                = area ? regionOf(area->region(RegionType::ProtectionRegionType, zone)) : nullptr;
            // The 0 is only a filler, as the write below is told that there is no region. Real
            // delays go out as the region holds them, without onDelayCode or offDelayCode, so a
            // region has to hold sensor codes and not indexes.
            const int delay = !region ? 0 : offDelay ? region->offDelay() : region->onDelay();
            record.add(region != nullptr, hexNumber(delay, 2),
                       hexNumber(offDelay ? DefaultOffDelay : DefaultOnDelay, 2));
        }
    }
    return responseTimeCommandLetters(asReadReplies) + responseTimeSubHeader()
        + replyStatusField(asReadReplies) + record.data();
}

QByteArray SafetyCommandGenerator_t05::responseTimeReadCommand()
{
    return responseTimeCommandLetters(true) + responseTimeSubHeader();
}

// An empty command means that there is no such request here, the same answer readCommand gives for
// an unknown group. The empty write methods further down follow the same rule.
QByteArray SafetyCommandGenerator_t05::configurationIdReadCommand()
{
    return QByteArray();
}

QByteArray
SafetyCommandGenerator_t05::configurationIdData(SafetyData::SafetySensorSettings *settings)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return QByteArray();
    QByteArray data;
    for (const QString &id : { general->configurationID(), general->configurationIDNotFull() }) {
        const QByteArray text = toSensorText(id);
        // Each ID takes exactly eight characters. A longer one keeps its last eight, so
        // "AB12345678" becomes "12345678". A shorter one is not padded but replaced as a whole:
        // "12345" becomes eight zeros.
        data += text.size() < 8 ? QByteArray(8, '0') : text.right(8);
    }
    return data;
}

QByteArray SafetyCommandGenerator_t05::projInfoWriteCommand(SafetyData::SafetySensorSettings *,
                                                            bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::slaveAddressWriteCommand(SafetyData::SafetySensorSettings *,
                                                                bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::commentWriteCommand(SafetyData::SafetySensorSettings *,
                                                         const AreaList &, int, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::areaCountWriteCommand(const AreaList &, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::udpWriteCommand(SafetyData::SafetySensorSettings *, bool)
{
    return QByteArray();
}

// Logs and correction data.

QByteArray SafetyCommandGenerator_t05::detectionLogClearCommand()
{
    return QByteArrayLiteral("DC00");
}

QByteArray SafetyCommandGenerator_t05::detectionLogReadCommand(const int &index)
{
    // Any other log index gives an empty command, so a caller has to check for that before
    // sending.
    return index == DetectionLog ? QByteArrayLiteral("DL00") : QByteArray();
}

QByteArray SafetyCommandGenerator_t05::correctionDataWriteCommand(const QByteArray &header,
                                                                  const QVector<int> &values)
{
    QByteArray data;
    for (const int value : values)
        data += hexNumber(value, 4);
    // 4096 characters are 1024 values of four digits. A shorter list is filled with zeros at the
    // end: 1000 values make 4000 characters, and the other 96 stand for 24 values of 0. A longer
    // list goes out at its full length.
    if (data.size() < 4096)
        data = data.leftJustified(4096, '0');
    return QByteArrayLiteral("CW") + header + data;
}

// Code lookups.

int SafetyCommandGenerator_t05::areaInputDelayCode(int value, int direction) const
{
    return lookup(areaInputDelayCodes, value, direction);
}

int SafetyCommandGenerator_t05::edmOnDelayCode(int value, int direction) const
{
    // On and off delays need their own tables, as they share a code: 10 is index 2 for the on
    // delay but index 0 for the off delay.
    return lookup(edmOnDelayCodes, value, direction);
}

int SafetyCommandGenerator_t05::edmOffDelayCode(int value, int direction) const
{
    return lookup(edmOffDelayCodes, value, direction);
}

int SafetyCommandGenerator_t05::onDelayCode(int value, int direction) const
{
    // Indexes 0 to 19 map to codes 9 to 28. A code outside that range is read as index 0, so it
    // does not show up as unknown the way it does with the table lookups.
    return shiftedLookup(value, direction, 9);
}

int SafetyCommandGenerator_t05::offDelayCode(int value, int direction) const
{
    // Indexes 0 to 19 map to codes 2 to 21, with the same fallback to index 0.
    return shiftedLookup(value, direction, 2);
}

int SafetyCommandGenerator_t05::restartDelayCode(int value, int direction) const
{
    return lookup(restartDelayCodes, value, direction);
}

int SafetyCommandGenerator_t05::inputTimeDifferenceCode(int value, int direction) const
{
    return lookup(inputTimeDifferenceCodes, value, direction);
}

int SafetyCommandGenerator_t05::maximumMutingPeriodCode(int value, int direction) const
{
    // A sensor code of 0 is read as index 3 here, since the muting table has an entry for it.
    return lookup(maximumMutingPeriodCodes, value, direction);
}

int SafetyCommandGenerator_t05::maximumOverridePeriodCode(int value, int direction) const
{
    // This table has no entry for code 0, so the value that is index 3 for muting is read as
    // UnknownCodeIndex for the override.
    return lookup(maximumOverridePeriodCodes, value, direction);
}
