#include "namedcorrections.h"

#include "simconfigurationdraw.h"
#include "simdrawnzones.h"
#include "simethercatconfiguration.h"
#include "simfieldlayout.h"
#include "simfullconfiguration.h"

#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/settingfieldranges.h"

#include "settings/fieldchoicetexts.h"
#include "settings/fieldunittexts.h"
#include "settings/interlocksetting.h"
#include "settings/referencemonitorsetting.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <limits>

namespace {
// The width of a sensor text (project texts, comments).
constexpr int DrawnTextWidth = 128;
// A zone's step: a vertex mark above the range.
constexpr int ZoneStepWidth = 4;
constexpr int ZoneVertexMark = 0x8000;
constexpr int ZoneRangeMask = 0x7FFF;

// A field of a stored record that a read's warning may name as brought into range: where it
// lies, and the words and number by which the warning names it ("Area 2 scan skip count").
// Its value is a hexadecimal number (two's complement where `isSigned`).
struct NamedField
{
    int offset;
    int width;
    QString words;
    int number;
    // A field of codes is named by a code's place among them (-1 for none).
    QVector<int> codes = {};
    bool isSigned = false;
    // Or, a field of an encoder record the sensor keeps, as the load names it whole ("Kept
    // encoder record SR08, field 81").
    QString heldName = {};
    // A field the walk did not draw is named only by its own words, whole ("Area 2 may follow
    // area 3"): nothing else explains a change of it.
    QString exactName = {};
    // The text by which the field holds no value (an empty cell of a table): a value named from
    // it is not one this field held.
    QByteArray empty = {};
};

QVector<NamedField> namedFieldsOf(const SensorPair &pair, const QByteArray &request)
{
    constexpr int EtherCatAreas = 176;
    QVector<NamedField> fields;
    // The EtherCAT area counts: protection and warning counts, then scan skip counts.
    if (isEtherCat(pair) && request == "SR01") {
        for (int area = 1; area <= EtherCatAreas; ++area) {
            fields.append({ 2 * (area - 1), 2, QStringLiteral("protection zone count"), area });
            fields.append(
                { 2 * (EtherCatAreas + area - 1), 2, QStringLiteral("warning zone count"), area });
            fields.append(
                { 2 * (2 * EtherCatAreas + area - 1), 2, QStringLiteral("scan skip"), area });
        }
    }
    // An interlock's manual start and manual restart flags are one mode: a pair no mode holds
    // may change the flag not drawn.
    if (isEtherCat(pair) && request == "SR04") {
        const int channels = pair.model == SensorTypeInformation::RTV ? 8 : 5;
        for (int channel = 1; channel <= channels; ++channel) {
            const int at = 8 * (channel - 1);
            fields.append({ at + 2, 2, QStringLiteral("manual start"), channel });
            fields.append({ at + 4, 2, QStringLiteral("manual restart"), channel });
        }
    }
    // The wired models' count of active areas, which a rule may bring down (dual protection
    // with muting leaves the inputs two areas to switch) and the load names.
    if (!isEtherCat(pair) && request == "SR00")
        fields.append({ 2, 2, QStringLiteral("Active areas"), -1 });
    // The static areas of the VN encoder records' patterns, which the load names by the
    // pattern (four patterns from 28 in SR08, eight from 46 in SR0B and SR15).
    if (pair.model == SensorTypeInformation::VN) {
        const int first = request == "SR08" ? 28 : request == "SR0B" || request == "SR15" ? 46 : -1;
        const int patterns = request == "SR08" ? 4 : 8;
        for (int pattern = 0; first >= 0 && pattern < patterns; ++pattern) {
            NamedField area { first + 2 * pattern, 2, QString(), -1 };
            area.exactName = QStringLiteral("Encoder pattern %1 static area").arg(pattern + 1);
            fields.append(area);
        }
    }
    // A VNQ protection or warning zone's header: its delays and rain filter flag, which a read
    // names by the zone ("Area 2 warning zone 1 on delay") where the zone cannot keep them.
    const bool zoneHeader = request.size() == 6 && request.endsWith('0')
        && (request.startsWith("PR") || request.startsWith("WR"));
    if (zoneHeader && pair.model == SensorTypeInformation::VNQ) {
        const bool warning = request.startsWith("WR");
        const QString zone
            = QStringLiteral("Area %1 %2 zone %3 ")
                  .arg(request.mid(3, 2).toInt(nullptr, 16) + 1)
                  .arg(warning ? QStringLiteral("warning") : QStringLiteral("protection"))
                  .arg(request.mid(2, 1).toInt() + (warning ? 0 : 1));
        const struct
        {
            int offset;
            int width;
            const char *words;
        } headerFields[]
            = { { 0, 2, "on delay" }, { 2, 2, "off delay" }, { 6, 1, "rain / dust filter" } };
        for (const auto &header : headerFields) {
            NamedField field { header.offset, header.width, QString(), -1 };
            field.exactName = zone + QLatin1String(header.words);
            fields.append(field);
        }
    }
    // The right side and the base line of encoders 3 and 4 in the general encoder record, named
    // without a number (-1).
    if (request == "SR1A" && pair.model == SensorTypeInformation::VNQ) {
        fields.append({ 3, 1, QStringLiteral("Right side encoders"), -1 });
        fields.append({ 6, 4, QStringLiteral("AGV width"), -1 });
    }
    if (request == "SR1A" && pair.model == SensorTypeInformation::RTVQ) {
        fields.append({ 6, 1, QStringLiteral("Right side encoders"), -1 });
        fields.append({ 7, 4, QStringLiteral("AGV width"), -1 });
    }
    return fields;
}

// How a read's warning names a field of the record layouts (SimFieldLayout), whole: the layout's
// words, and the program's with the layout's numbers put in, shifted where the program counts
// from 1 and the layout from 0.
struct LayoutWords
{
    const char *layout;
    const char *named;
    int shift;
};

const LayoutWords layoutWords[] = {
    { "^minimum detection width$", "Minimum detection width", 0 },
    { "^contamination warning level$", "Contamination warning", 0 },
    { "^area input delay$", "Area input delay", 0 },
    { "^dual protection$", "Dual protection enabled", 0 },
    { "^EDM (\\d+) enabled$", "EDM %1 enabled", 0 },
    { "^EDM (\\d+) on delay$", "EDM %1 on delay", 0 },
    { "^EDM (\\d+) off delay$", "EDM %1 off delay", 0 },
    { "^interlock (\\d+) enabled$", "Interlock %1 enabled", 0 },
    { "^interlock (\\d+) start manual$", "Interlock %1 manual start", 0 },
    { "^interlock (\\d+) restart manual$", "Interlock %1 manual restart", 0 },
    { "^interlock (\\d+) restart delay$", "Interlock %1 delay", 0 },
    { "^reference monitoring$", "Reference monitoring enabled", 0 },
    { "^reference response time$", "Reference response time", 0 },
    { "^muting (\\d+) enabled$", "Muting %1 enabled", 0 },
    { "^muting (\\d+) input sequence$", "Muting %1 input sequence", 0 },
    { "^muting (\\d+) input time difference$", "Muting %1 time interval between inputs", 0 },
    { "^muting (\\d+) maximum muting period$", "Muting %1 maximum muting period", 0 },
    { "^muting (\\d+) maximum override period$", "Muting %1 maximum override period", 0 },
    { "^display option$", "Upside down configuration enabled", 0 },
    { "^7-segment display$", "7 segment display enabled", 0 },
    { "^laser-off mode$", "Laser off mode enabled", 0 },
    { "^input mode$", "Fixed input mode enabled", 0 },
    { "^VN compatible mode$", "VN compatible mode enabled", 0 },
    { "^send slave OSSD$", "Slave OSSD sent to the master", 0 },
    { "^laser-off area$", "Laser off area", 0 },
    { "^scan skip count of area (\\d+)$", "Area %1 scan skip count", 0 },
    { "^area sequence check$", "Area sequence check enabled", 0 },
    { "^area (\\d+) may follow area (\\d+)$", "Area %1 may follow area %2", 1 },
    { "^auxiliary output (\\d+)$", "Auxiliary output %1", 0 },
    { "^encoder pattern count$", "Encoder pattern count", 0 },
    { "^encoder tolerance$", "Encoder 1/2 tolerance", 0 },
    { "^encoder pattern (\\d+) speed check$", "Encoder pattern %1 speed check", 1 },
    { "^protection zone count of area (\\d+)$", "Area %1 protection zone count", 0 },
    { "^warning zone count of area (\\d+)$", "Area %1 warning zone count", 0 },
    { "^encoder pattern (\\d+) type$", "Encoder pattern %1 use", 1 },
    { "^encoder pattern (\\d+) static area$", "Encoder pattern %1 static area", 1 },
    { "^area switching type$", "Encoder area switching type", 0 },
    { "^master/slave device$", "Master/slave device", 0 },
    { "^slave count$", "Slave count", 0 },
    { "^slave outputs used$", "Slave outputs used", 0 },
    { "^TCP retransmission time$", "TCP retransmission time", 0 },
    { "^UDP output$", "UDP output enabled", 0 },
    { "^UDP mode$", "UDP output mode", 0 },
    { "^UDP data$", "UDP data type", 0 },
    { "^UDP interval$", "UDP send interval", 0 },
    { "^UDP port$", "UDP port number", 0 },
    { "^FSoE slave address$", "FSoE address", 0 },
};

// The words by which a warning names a field of the layouts; empty for a field it never names
// by a number (texts, addresses, flags it switches by a rule of its own).
QString namedWordsOf(const QString &layout)
{
    static const QVector<QPair<QRegularExpression, const LayoutWords *>> rules = [] {
        QVector<QPair<QRegularExpression, const LayoutWords *>> made;
        for (const LayoutWords &words : layoutWords)
            made.append({ QRegularExpression(QLatin1String(words.layout)), &words });
        return made;
    }();
    for (const auto &rule : rules) {
        const QRegularExpressionMatch match = rule.first.match(layout);
        if (!match.hasMatch())
            continue;
        QString named = QLatin1String(rule.second->named);
        for (int number = 1; number <= match.lastCapturedIndex(); ++number)
            named = named.arg(match.captured(number).toInt() + rule.second->shift);
        return named;
    }
    return QString();
}

// Every field of the record a warning may name, drawn or not: the layouts' fields of all the
// model's areas, and every value of every pattern's encoder tables, each by its whole name.
// The fill of the text the record layouts place at this offset of the record.
char textFillOf(const SensorPair &pair, const QByteArray &request, int offset)
{
    const SimConfigurationDraw draw(pair.model, pair.version);
    const SimGeneration &generation = draw.generation();
    for (const SimFieldLayout &layout : SimFieldLayout::of(generation, generation.areas)
             + SimFieldLayout::furtherOf(generation, generation.areas)
             + SimFieldLayout::shapingOf(generation, generation.areas)) {
        if (layout.request == request && layout.offset == offset
            && layout.kind == SimFieldLayout::Text)
            return layout.fill;
    }
    return ' ';
}

QVector<NamedField> undrawnFieldsOf(const SensorPair &pair, const QByteArray &request);

// A rule of the load that switches a function off names it in a sentence of its own, not field
// by field: the flags it clears, where the record layouts hold them (request, offset, width).
struct RuleFlag
{
    const char *request;
    int offset;
    int width;
    // The model whose record holds it there (-1: every model with such a record).
    int model = -1;
};

struct RuleLine
{
    const char *line;
    QVector<RuleFlag> flags;
};

const RuleLine ruleLines[] = {
    { "Operation mode is modified to Protection1 + Warning1, 2 and master slave function is "
      "disabled.",
      { { "SR00", 6, 2 }, { "SR07", 0, 2 } } },
    { "Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is "
      "disabled.",
      { { "SR00", 6, 2 },
        { "SR1A", 0, 1 },
        { "SR08", 0, 2 },
        { "SR0B", 0, 2 },
        { "SR15", 0, 2 } } },
    { "Master-slave function is disabled.", { { "SR07", 0, 2 } } },
    { "Laser off mode is disabled.", { { "SR0A", 1, 1 }, { "SR14", 1, 1 } } },
    { "EDM is disabled.", { { "SR03", 0, 2 }, { "SR03", 6, 2 } } },
    { "Encoder input function is disabled.",
      { { "SR1A", 0, 1 }, { "SR08", 0, 2 }, { "SR0B", 0, 2 }, { "SR15", 0, 2 } } },
    { "Encoder Input 3,4 is disabled.", { { "SR1A", 1, 1 } } },
    { "Auxiliary output function is disabled.",
      { { "SR0C", 0, 2 },
        { "SR0C", 2, 2 },
        { "SR00", 10, 2, SensorTypeInformation::RTV },
        { "SR00", 12, 2, SensorTypeInformation::RTV },
        { "SR00", 5, 2, SensorTypeInformation::RTVQ },
        { "SR00", 7, 2, SensorTypeInformation::RTVQ } } },
    { "VN compatible mode is disabled.", { { "SR07", 8, 1 } } },
    { "Transmission of output state is disabled.", { { "SR07", 9, 1 } } },
};

// The flag at this place that a rule line among these names as switched off.
const RuleFlag *ruleFlagAt(const QStringList &lines, const SensorPair &pair,
                           const QByteArray &request, int at)
{
    for (const RuleLine &rule : ruleLines) {
        if (!lines.contains(QLatin1String(rule.line)))
            continue;
        for (const RuleFlag &flag : rule.flags) {
            if ((flag.model < 0 || flag.model == pair.model) && request == flag.request
                && at >= flag.offset && at < flag.offset + flag.width)
                return &flag;
        }
    }
    return nullptr;
}

// The fields of an encoder table record the sensor keeps, as a load counts them from 1 when it
// names one: runs of `count` fields `width` characters wide (a header counted as one field).
struct FieldRun
{
    int count;
    int width;
};

QVector<FieldRun> encoderTableRuns(const SensorPair &pair, const QByteArray &request)
{
    using S = SensorTypeInformation;
    const int sub = request.startsWith("SR") ? request.mid(2).toInt(nullptr, 16) : -1;
    switch (pair.model) {
    case S::VN:
        if (sub == 0x08) // four patterns: the header, flag, use and static area, the speeds
            return { { 1, 12 }, { 12, 2 }, { 256, 4 } };
        if (sub == 0x0B) // eight patterns
            return { { 1, 14 }, { 24, 2 }, { 512, 4 } };
        if (sub == 0x16 || sub == 0x17)
            return { { 1024, 4 } };
        break;
    case S::RTV:
        if (sub >= 0x1A && sub <= 0x29)
            return { { 704, 4 } };
        break;
    case S::VNQ:
        // The general record: the flags on and encoders 3/4, the count, the right side, the
        // terminals, the vehicle width, the pulses and tolerances, then the use and static area
        // of each pattern, its flags and its speeds.
        if (sub == 0x1A)
            return { { 2, 1 }, { 1, 1 }, { 1, 1 },  { 1, 2 },  { 1, 4 },  { 1, 20 },
                     { 8, 1 }, { 8, 2 }, { 24, 1 }, { 16, 4 }, { 16, 4 }, { 64, 4 } };
        if (sub >= 0x1B && sub <= 0x1E) // two patterns: speeds, then areas, each
            return { { 256, 4 }, { 128, 2 }, { 256, 4 }, { 128, 2 } };
        if (sub >= 0x1F && sub <= 0x22) // speeds, angular speeds, the area grid
            return { { 256, 4 }, { 30, 4 }, { 1920, 2 } };
        break;
    case S::RTVQ:
        // The general record: its header, then 32 pattern records of the use, the static area,
        // the flags, the static and angular speeds and the encoders' speeds.
        if (sub == 0x1A) {
            QVector<FieldRun> runs
                = { { 2, 1 }, { 1, 1 }, { 1, 1 }, { 1, 2 }, { 1, 1 }, { 1, 4 }, { 1, 24 } };
            for (int pattern = 0; pattern < 32; ++pattern)
                runs += QVector<FieldRun> { { 1, 1 }, { 1, 2 }, { 8, 1 },
                                            { 6, 4 }, { 6, 4 }, { 16, 4 } };
            return runs;
        }
        if (sub >= 0x1B && sub <= 0x23)
            return { { 1408, 4 } };
        if (sub >= 0x24)
            return { { 2816, 2 } };
        break;
    default:
        break;
    }
    return {};
}

// The number by which a load names the field of a kept encoder record at this place (0: none).
int heldFieldNumber(const SensorPair &pair, const QByteArray &request, int offset)
{
    int at = 0;
    int number = 0;
    for (const FieldRun &run : encoderTableRuns(pair, request)) {
        if (offset < at + run.count * run.width)
            return (offset - at) % run.width == 0 ? number + (offset - at) / run.width + 1 : 0;
        at += run.count * run.width;
        number += run.count;
    }
    return 0;
}

// A value of a drawn encoder band, named by its pattern ("Encoder pattern 3 speed"), or as a
// field of the record the sensor keeps.
NamedField bandFieldOf(const SensorPair &pair, const SimDrawnPlace &place)
{
    const QString words = place.kind == SimDrawnPlace::Speed
        ? QStringLiteral("Encoder pattern %1 speed")
        : place.kind == SimDrawnPlace::AngularSpeed
        ? QStringLiteral("Encoder pattern %1 angular speed")
        : QStringLiteral("Encoder pattern %1 area");
    const int held = heldFieldNumber(pair, place.request, place.offset);
    return { place.offset,
             place.width,
             words.arg(place.number),
             -1,
             {},
             place.kind != SimDrawnPlace::Area,
             held > 0 ? QStringLiteral("Kept encoder record %1, field %2")
                            .arg(QString::fromLatin1(place.request))
                            .arg(held)
                      : QString() };
}

const QRegularExpression &correctionLine()
{
    static const QRegularExpression correction(
        QStringLiteral("^(.*): (.+) is modified to (.+)\\.$"));
    return correction;
}

// A value of a warning's line as the number the configuration holds: the number itself, a
// number with a unit the pages show, an area by its name, a switch on or off; `fallback` where
// the text is none of these.
int shownNumber(const QString &shown, int fallback = std::numeric_limits<int>::min())
{
    bool number = false;
    const int plain = shown.toInt(&number);
    if (number)
        return plain;
    for (int flag = 0; flag <= 1; ++flag) {
        if (FieldChoiceTexts::switchText(flag) == shown)
            return flag;
    }
    static const QRegularExpression digits(QStringLiteral("-?\\d+"));
    const QRegularExpressionMatch found = digits.match(shown);
    if (!found.hasMatch())
        return fallback;
    const int value = found.captured().toInt();
    if (FieldChoiceTexts::areaText(value - 1) == shown)
        return value - 1;
    if (FieldUnitTexts::distanceText(value) == shown)
        return value;
    for (int field = 0; field < FieldBounds::FieldCount; ++field) {
        if (!FieldUnitTexts::unitOf(FieldBounds::Field(field)).isEmpty()
            && FieldUnitTexts::valueText(FieldBounds::Field(field), value) == shown)
            return value;
    }
    return fallback;
}

// A value of a warning's line as the code it stands for: the number itself, or the code whose
// text the page shows for the field the line names.
bool shownCode(const SettingFieldRanges &ranges, const QString &field, const QString &shown,
               int *code)
{
    constexpr int NotShown = std::numeric_limits<int>::min();
    // A wired interlock's start and restart are named as one choice: the pair found ("41/1"),
    // then the mode the page shows or the interlock off. The start field is the first of the
    // pair, and each mode starts by hand (1) or on its own (2).
    static const QRegularExpression startRestart(QStringLiteral("^Interlock \\d+ start/restart$"));
    if (startRestart.match(field).hasMatch()) {
        static const QRegularExpression pair(QStringLiteral("^(\\d+)/\\d+$"));
        const QRegularExpressionMatch found = pair.match(shown);
        if (found.hasMatch()) {
            *code = found.captured(1).toInt();
            return true;
        }
        if (FieldChoiceTexts::switchText(0) == shown) {
            *code = 0;
            return true;
        }
        for (const int mode :
             { InterlockSetting::StartManualRestartAuto, InterlockSetting::StartManualRestartManual,
               InterlockSetting::StartAutoRestartAuto }) {
            if (InterlockSetting::startRestartModeText(mode) == shown) {
                *code = mode == InterlockSetting::StartAutoRestartAuto ? 2 : 1;
                return true;
            }
        }
        return false;
    }
    // The read names the reference response time by the text the page lists for its kind,
    // which the wired records carry alone ("1 sec" is the kind 0, not a number 1).
    if (field == QLatin1String("Reference response time")) {
        for (const int kind :
             { ReferenceMonitorSetting::OneSecond, ReferenceMonitorSetting::ActiveResponseTime }) {
            if (ReferenceMonitorSetting::responseTimeText(kind, -1) == shown) {
                *code = kind;
                return true;
            }
        }
    }
    *code = shownNumber(shown, NotShown);
    if (*code != NotShown)
        return true;
    const auto listed = [&](const FieldValueTexts &texts, const FieldRange &range) {
        QVector<int> codes = range.codes;
        for (int value = range.minimum; codes.isEmpty() && value <= range.maximum; ++value) {
            if (texts.text(value) == shown)
                *code = value;
        }
        for (int value : codes) {
            if (texts.text(value) == shown)
                *code = value;
        }
        return texts.text(*code) == shown;
    };
    for (const SettingFieldRanges::NumberField &ranged : ranges.numberFields()) {
        if (ranged.title() == field && listed(ranged.texts, ranged.range))
            return true;
    }
    static const QRegularExpression pattern(QStringLiteral("^Encoder pattern (\\d+) "));
    const QRegularExpressionMatch patternNumber = pattern.match(field);
    for (const EncoderPatternRanges::PatternField &ranged : ranges.patternRanges().fields()) {
        if (patternNumber.hasMatch()
            && EncoderPatternRanges::tr(ranged.name).arg(patternNumber.captured(1)) == field
            && listed(ranged.texts, ranged.range))
            return true;
    }
    static const QRegularExpression zoneWidth(
        QStringLiteral("^Area \\d+ protection zone \\d+ minimum detection width$"));
    return zoneWidth.match(field).hasMatch()
        && listed(ranges.zoneWidthTexts(), ranges.zoneWidths());
}

// Whether a line of the warning ("<field>: <found> is modified to <now>.", the values as the
// page shows them) names the field brought from one value to the other. A drawn field has no
// words of its own: the values named must be its own.
bool correctionNamed(const QStringList &lines, const NamedField &field, int found, int now,
                     const SettingFieldRanges &ranges)
{
    static const QRegularExpression shownLine(
        QStringLiteral("^(.*): (.+) is modified to (.+)\\.$"));
    const QRegularExpression number(QStringLiteral("\\b%1\\b").arg(field.number));
    // The lines that name the field, each as the values it names.
    QVector<QPair<int, int>> changes;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = shownLine.match(line);
        const bool words = !field.exactName.isEmpty()
            ? match.captured(1).compare(field.exactName, Qt::CaseInsensitive) == 0
                || (!field.heldName.isEmpty() && match.captured(1) == field.heldName)
            : field.words.isEmpty()
                || (match.captured(1).contains(field.words, Qt::CaseInsensitive)
                    && (field.number < 0 || match.captured(1).contains(number)))
                || (!field.heldName.isEmpty() && match.captured(1) == field.heldName);
        int foundNamed = 0;
        int nowNamed = 0;
        if (match.hasMatch() && words
            && shownCode(ranges, match.captured(1), match.captured(2), &foundNamed)
            && shownCode(ranges, match.captured(1), match.captured(3), &nowNamed))
            changes.append({ foundNamed, nowNamed });
    }
    if (changes.contains({ found, now }))
        return true;
    // Or in steps, each named by a load that took the value on (the read bounds a count to
    // what the records hold, the page to what the model takes); no line is followed twice.
    int value = found;
    for (bool moved = true; moved && value != now;) {
        moved = false;
        for (int change = 0; change < changes.size(); ++change) {
            if (changes.at(change).first != value)
                continue;
            value = changes.takeAt(change).second;
            moved = true;
            break;
        }
    }
    return value == now && found != now;
}

int fieldValue(const QByteArray &text, const NamedField &field, bool *ok)
{
    int value = text.toInt(ok, 16);
    if (field.isSigned && value >= 1 << (4 * field.width - 1))
        value -= 1 << (4 * field.width);
    if (!field.codes.isEmpty())
        value = field.codes.indexOf(value);
    return value;
}

QVector<int> zoneStepsOf(const QByteArray &record, const SimDrawnPlace &zone)
{
    QVector<int> steps;
    for (int at = zone.offset;
         at + ZoneStepWidth <= qMin(int(record.size()), zone.offset + zone.width);
         at += ZoneStepWidth)
        steps.append(record.mid(at, ZoneStepWidth).toInt(nullptr, 16));
    return steps;
}

QVector<NamedField> undrawnFieldsOf(const SensorPair &pair, const QByteArray &request)
{
    const SimConfigurationDraw draw(pair.model, pair.version);
    const SimGeneration &generation = draw.generation();
    QVector<NamedField> fields;
    for (const SimFieldLayout &layout : SimFieldLayout::of(generation, generation.areas)
             + SimFieldLayout::furtherOf(generation, generation.areas)
             + SimFieldLayout::shapingOf(generation, generation.areas)) {
        if (layout.request != request || layout.kind != SimFieldLayout::Number)
            continue;
        const QString named = namedWordsOf(layout.what);
        if (named.isEmpty())
            continue;
        NamedField field { layout.offset, layout.width, QString(), -1, layout.codes };
        field.exactName = named;
        fields.append(field);
    }
    // Each field of an encoder record the sensor keeps, by its number in the record.
    int at = 0;
    int number = 0;
    for (const FieldRun &run : encoderTableRuns(pair, request)) {
        for (int field = 0; field < run.count; ++field) {
            NamedField kept {
                at + field * run.width, run.width, QString(), -1, {}, run.width == 4
            };
            kept.exactName = QStringLiteral("Kept encoder record %1, field %2")
                                 .arg(QString::fromLatin1(request))
                                 .arg(number + field + 1);
            fields.append(kept);
        }
        at += run.count * run.width;
        number += run.count;
    }
    for (const SimDrawnPlace &place : draw.tablePlaces()) {
        if (place.request != request)
            continue;
        NamedField field = bandFieldOf(pair, place);
        field.exactName = field.words;
        field.empty = QByteArray(place.width, 'F').replace(0, 1, place.width == 4 ? "7" : "F");
        fields.append(field);
    }
    return fields;
}
SettingFieldRanges rangesOfPair(const SensorPair &pair)
{
    const AbstractCheckUnSupportSettings *checker
        = FirmwareProfile::of(pair.version, pair.model).unSupportChecker();
    return checker ? checker->fieldRanges() : SettingFieldRanges();
}
} // namespace

NamedCorrections::NamedCorrections(const SensorPair &pair, const SimDrawnFields &drawn)
    : m_pair(pair),
      m_drawn(drawn),
      m_places(SimConfigurationDraw(pair.model, pair.version).places(drawn)),
      m_ranges(rangesOfPair(pair))
{ }

// The EtherCAT UDP record's addresses (twelve decimal digits each, from character 9): an address
// whose groups are no address parts comes back as the warning named it whole, from its text as
// found to the one written. The place of each address so changed.
static QVector<int> namedAddressChanges(const SensorPair &pair, const QByteArray &request,
                                        const QByteArray &read, const QByteArray &written,
                                        const QStringList &lines)
{
    if (!isEtherCat(pair) || request != "SR02")
        return {};
    const auto text = [](const QByteArray &digits) {
        QStringList parts;
        for (int part = 0; part < 4; ++part) {
            const QByteArray group = digits.mid(3 * part, 3);
            bool number = false;
            const int value = group.toInt(&number);
            parts << (number && value >= 0 ? QString::number(value) : QString::fromLatin1(group));
        }
        return parts.join(QLatin1Char('.'));
    };
    const char *names[] = { "UDP IP address", "UDP subnet mask", "UDP gateway" };
    QVector<int> changed;
    for (int address = 0; address < 3; ++address) {
        const int at = 9 + 12 * address;
        if (read.size() < at + 12 || read.mid(at, 12) == written.mid(at, 12))
            continue;
        const QString line = QStringLiteral("%1: %2 is modified to %3.")
                                 .arg(QLatin1String(names[address]), text(read.mid(at, 12)),
                                      text(written.mid(at, 12)));
        if (lines.contains(line))
            changed << at;
    }
    return changed;
}

bool NamedCorrections::add(const QString &line)
{
    if (m_lines.contains(line))
        return false;
    m_lines << line;
    return true;
}

bool NamedCorrections::inDrawnText(const QByteArray &request, int at) const
{
    return std::any_of(m_drawn.cbegin(), m_drawn.cend(), [&](const SimDrawnField &drawn) {
        return drawn.request == request && drawn.text.size() == DrawnTextWidth && at >= drawn.offset
            && at < drawn.offset + DrawnTextWidth;
    });
}

bool NamedCorrections::textChangeNamed(const SimDrawnField &drawn, const QByteArray &written) const
{
    // '<what>: "<start>..." (<n> characters) is modified to "<start>..." (<m> characters).'
    static const QRegularExpression change(QStringLiteral(
        "^.*: \".*\" \\((\\d+) characters\\) is modified to \"(.*)\" \\((\\d+) characters\\)\\.$"));
    // The fill is the model's, as the record layouts give it: a text of the whole width holds
    // no fill, and its first character is its own.
    const char fill = textFillOf(m_pair, drawn.request, drawn.offset);
    const auto length = [fill](const QByteArray &text) {
        int start = 0;
        while (start < text.size() && text.at(start) == fill)
            ++start;
        return int(text.size()) - start;
    };
    const int found = length(drawn.text);
    const int now = length(written);
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) {
        const QRegularExpressionMatch match = change.match(line);
        if (!match.hasMatch() || match.captured(1).toInt() != found)
            return false;
        // A text the field holds behind its fill cannot keep fill characters of its own in
        // front: those the named text starts with read as fill once written.
        const QString named = match.captured(2);
        int leading = 0;
        while (leading < named.size() && named.at(leading) == QLatin1Char(fill))
            ++leading;
        return match.captured(3).toInt() - leading == now;
    });
}

bool NamedCorrections::zoneCutNamed(const SimDrawnPlace &zone, const QByteArray &read,
                                    const QByteArray &written, const QByteArray &protectionRead,
                                    const QByteArray &protectionWritten) const
{
    const bool muting = zone.kind == SimDrawnPlace::MutingZone;
    const QString kind = zone.kind == SimDrawnPlace::ProtectionZone ? QStringLiteral("protection")
        : zone.kind == SimDrawnPlace::WarningZone                   ? QStringLiteral("warning")
                                                                    : QStringLiteral("muting");
    const QString name
        = QStringLiteral("Area %1 %2 zone %3 range").arg(zone.area).arg(kind).arg(zone.number);
    // A muting zone's steps are written from its protection zone's: a cut named for the
    // protection zone reaches the muting zone's steps beyond it too.
    const QString protection
        = QStringLiteral("Area %1 protection zone %2 ").arg(zone.area).arg(zone.number);
    const QVector<int> found = zoneStepsOf(read, zone);
    const QVector<int> now = zoneStepsOf(written, zone);
    // The protection zone's steps, step for step.
    SimDrawnPlace protectionPlace = zone;
    protectionPlace.offset = 0;
    const QVector<int> masterFound = zoneStepsOf(protectionRead, protectionPlace);
    const QVector<int> masterNow = zoneStepsOf(protectionWritten, protectionPlace);
    // A protection zone read at a coarser resolution holds every second or fourth step: a
    // step between two it holds lies between their ranges.
    const int masterFactor = masterNow.size() > 1 && masterFound.size() == masterNow.size()
        ? qMax(1, qRound(double(found.size() - 1) / (masterNow.size() - 1)))
        : 0;
    const bool masterKnown
        = muting && masterFactor > 0 && (masterNow.size() - 1) * masterFactor == found.size() - 1;
    const auto atMaster = [masterFactor](const QVector<int> &master, int step, int range) {
        const int before = master.at(step / masterFactor) & ZoneRangeMask;
        const int after
            = master.at(qMin(int(master.size()) - 1, (step + masterFactor - 1) / masterFactor))
            & ZoneRangeMask;
        return range >= qMin(before, after) && range <= qMax(before, after);
    };
    // The lines name steps of the zone as the areas hold it, at full resolution; a record read
    // at a coarser resolution holds every second or fourth of them.
    const int factor = found.size() > 1 ? qMax(1, qRound(1080.0 / (found.size() - 1))) : 1;
    const auto within = [factor](const QVector<QPair<int, int>> &stretches, int step) {
        return std::any_of(stretches.cbegin(), stretches.cend(), [&](const auto &stretch) {
            return step * factor >= stretch.first && step * factor <= stretch.second;
        });
    };
    // Steps outside a zone's first and last vertex mark, emptied as the read names them: "Area A
    // <kind> zone N outside its vertex marks (steps a to b)". The zone's reach is named from the
    // farthest of its other steps.
    static const QRegularExpression outside(
        QStringLiteral("^Area (\\d+) (\\w+) zone (\\d+) outside its vertex marks "
                       "\\(steps (\\d+) to (\\d+)\\)$"));
    QVector<QPair<int, int>> emptied;
    for (const QString &line : m_lines) {
        const QRegularExpressionMatch match = correctionLine().match(line);
        const QRegularExpressionMatch outsideMatch
            = match.hasMatch() ? outside.match(match.captured(1)) : QRegularExpressionMatch();
        if (outsideMatch.hasMatch() && outsideMatch.captured(1).toInt() == zone.area
            && outsideMatch.captured(2) == kind && outsideMatch.captured(3).toInt() == zone.number
            && shownNumber(match.captured(3)) == 0)
            emptied.append({ outsideMatch.captured(4).toInt(), outsideMatch.captured(5).toInt() });
    }
    int farthest = 0;
    for (int step = 0; step < found.size(); ++step) {
        if (!within(emptied, step))
            farthest = qMax(farthest, found.at(step) & ZoneRangeMask);
    }
    // The reaches the lines name for this zone: each step changed was beyond one of them and is
    // at it now, its vertex mark kept.
    QVector<int> reaches;
    // Steps a line names by their places: "... (steps a to b)".
    const auto stretchOf = [](const QRegularExpressionMatch &match, int first) {
        return QPair<int, int>(match.captured(first).toInt(), match.captured(first + 1).toInt());
    };
    // Empty muting steps the write gives their protection zone's range, as the read names
    // them: "... muting zone N empty where its protection zone reaches (steps a to b)".
    static const QRegularExpression empty(
        QStringLiteral("^Area (\\d+) muting zone (\\d+) empty where its protection zone reaches "
                       "\\(steps (\\d+) to (\\d+)\\)$"));
    // Muting steps beyond the protection zone, brought to its range each keeping its own mark
    // (none at range 0): "Area A muting zone N beyond its protection zone (steps a to b)".
    static const QRegularExpression beyond(
        QStringLiteral("^Area (\\d+) muting zone (\\d+) beyond its protection zone "
                       "\\(steps (\\d+) to (\\d+)\\)$"));
    QVector<QPair<int, int>> filled;
    QVector<QPair<int, int>> broughtIn;
    bool anyNamed = !emptied.isEmpty();
    for (const QString &line : m_lines) {
        const QRegularExpressionMatch match = correctionLine().match(line);
        if (!match.hasMatch())
            continue;
        const QString field = match.captured(1);
        const QRegularExpressionMatch emptyMatch = empty.match(field);
        if (muting && emptyMatch.hasMatch() && emptyMatch.captured(1).toInt() == zone.area
            && emptyMatch.captured(2).toInt() == zone.number) {
            filled.append(stretchOf(emptyMatch, 3));
            anyNamed = true;
            continue;
        }
        // Counted above.
        if (outside.match(field).hasMatch())
            continue;
        const QRegularExpressionMatch beyondMatch = beyond.match(field);
        if (muting && beyondMatch.hasMatch() && beyondMatch.captured(1).toInt() == zone.area
            && beyondMatch.captured(2).toInt() == zone.number) {
            broughtIn.append(stretchOf(beyondMatch, 3));
            anyNamed = true;
            continue;
        }
        // A line of the protection zone a muting zone follows.
        const bool followed = muting && field.startsWith(protection, Qt::CaseInsensitive);
        if (followed)
            anyNamed = true;
        if (followed ? !field.endsWith(QLatin1String(" range"))
                     : field.compare(name, Qt::CaseInsensitive) != 0
                    || shownNumber(match.captured(2)) != farthest)
            continue;
        reaches.append(shownNumber(match.captured(3)));
        anyNamed = true;
    }
    if (!anyNamed)
        return false;
    for (int step = 0; step < found.size(); ++step) {
        if (found.at(step) == now.value(step))
            continue;
        const int was = found.at(step) & ZoneRangeMask;
        const int is = now.value(step) & ZoneRangeMask;
        const bool wasMarked = found.at(step) & ZoneVertexMark;
        const bool isMarked = now.value(step) & ZoneVertexMark;
        if (within(emptied, step) && now.value(step) == 0)
            continue;
        if (masterKnown) {
            // Brought to the protection zone's range as named, its own mark kept.
            if (within(broughtIn, step) && atMaster(masterNow, step, is)
                && isMarked == (wasMarked && is > 0))
                continue;
            // An unmarked step at the protection zone's range follows it.
            if (!wasMarked && !isMarked && atMaster(masterFound, step, was)
                && atMaster(masterNow, step, is))
                continue;
        }
        if (wasMarked != isMarked)
            return false;
        const bool cut = std::any_of(reaches.cbegin(), reaches.cend(),
                                     [&](int reach) { return was > reach && is == reach; });
        if (!cut && !(was == 0 && within(filled, step)))
            return false;
    }
    return true;
}

const SimDrawnPlace *NamedCorrections::cellMoveNamed(const SimDrawnPlaces &cells,
                                                     const QByteArray &request, int at,
                                                     const QByteArray &read,
                                                     const QByteArray &written) const
{
    constexpr char NoSpeed[] = "7FFF";
    const auto cell = std::find_if(cells.cbegin(), cells.cend(), [&](const SimDrawnPlace &place) {
        return place.request == request && place.area > 0 && at >= place.offset
            && at < place.offset + place.width;
    });
    if (cell == cells.cend())
        return nullptr;
    const int area = cell->area - 1;
    const QByteArray now = written.mid(cell->offset, cell->width);
    static const QRegularExpression move(
        QStringLiteral("^Encoder pattern (\\d+) (static )?area: (.+) is modified to (.+)\\.$"));
    for (const QString &line : m_lines) {
        const QRegularExpressionMatch match = move.match(line);
        if (!match.hasMatch() || match.captured(1).toInt() != cell->number)
            continue;
        const int from = shownNumber(match.captured(3));
        const int to = shownNumber(match.captured(4));
        // A band moved away leaves its cell empty; the static area's band stays where it was.
        if (from == area && match.captured(2).isEmpty() && now == NoSpeed)
            return &*cell;
        // The cell moved to holds what the cell moved from held (the same column, a cell an
        // area), or that speed as a later rule named it changed (a project opened from the
        // read fits the band's outer ends to what the pulse counts measure).
        const int source = cell->offset + (from - area) * cell->width;
        if (to == area && from >= 0 && source >= 0 && source + cell->width <= read.size()
            && (read.mid(source, cell->width) == now
                || (cell->kind == SimDrawnPlace::Speed
                    && speedChangeNamed(cell->number, read.mid(source, cell->width), now))))
            return &*cell;
    }
    return nullptr;
}

bool NamedCorrections::speedChangeNamed(int pattern, const QByteArray &found,
                                        const QByteArray &now) const
{
    const auto speedOf = [](const QByteArray &text, bool *ok) {
        const int value = text.toInt(ok, 16);
        return value >= 0x8000 ? value - 0x10000 : value;
    };
    bool foundRead = false;
    bool nowRead = false;
    int value = speedOf(found, &foundRead);
    const int target = speedOf(now, &nowRead);
    if (!foundRead || !nowRead || found.size() != 4 || now.size() != 4)
        return false;
    const QString words = QStringLiteral("Encoder pattern %1 speed").arg(pattern);
    // Each change named takes the value on; no line is followed twice.
    QStringList unused = m_lines;
    for (bool moved = true; moved && value != target;) {
        moved = false;
        for (int line = 0; line < unused.size(); ++line) {
            const QRegularExpressionMatch match = correctionLine().match(unused.at(line));
            if (!match.hasMatch() || match.captured(1) != words
                || shownNumber(match.captured(2)) != value)
                continue;
            value = shownNumber(match.captured(3));
            unused.removeAt(line);
            moved = true;
            break;
        }
    }
    return value == target;
}

bool NamedCorrections::explain(const QByteArray &request, const QByteArray &read,
                               const QByteArray &written,
                               const QMap<QByteArray, QByteArray> &readRecords,
                               const QMap<QByteArray, QByteArray> &writtenRecords) const
{
    if (read.size() != written.size())
        return false;
    QVector<NamedField> fields = namedFieldsOf(m_pair, request);
    // A drawn field outside the sensor's values is brought into range and named by the values;
    // a drawn text by its lengths.
    for (const SimDrawnField &drawn : m_drawn) {
        if (drawn.request != request)
            continue;
        if (drawn.text.size() == DrawnTextWidth) {
            const QByteArray now = written.mid(drawn.offset, DrawnTextWidth);
            if (now != read.mid(drawn.offset, DrawnTextWidth) && !textChangeNamed(drawn, now))
                return false;
            continue;
        }
        fields.append({ drawn.offset, int(drawn.text.size()), QString(), 0, drawn.codes });
    }
    // A zone cut to its reach as named (drawn or not); a value of a drawn band as named.
    QVector<const SimDrawnPlace *> cutZones;
    // A wired sensor answers for every area it numbers, past those the draw placed zones in
    // (with what its memory gives): a zone of any of them is cut as named.
    const bool zoneRecord
        = request.startsWith("PR") || request.startsWith("WR") || request.startsWith("MR");
    const SimConfigurationDraw draw(m_pair.model, m_pair.version);
    const SimDrawnPlaces zones = !zoneRecord ? SimDrawnPlaces()
        : isEtherCat(m_pair)                 ? draw.zonePlaces(m_drawn)
                                             : SimDrawnZones(draw.generation())
                                   .allPlaces(SimDrawnZones::Counts(draw.generation().areas));
    // A zone read at a coarser resolution: its request's last digit says which.
    const auto readsZone = [&request](const SimDrawnPlace &zone) {
        return zone.request == request
            || (zone.request.size() == 6 && request.size() == 6 && !request.startsWith("MR")
                && zone.request.left(5) == request.left(5));
    };
    for (const SimDrawnPlace &zone : zones) {
        if (!readsZone(zone))
            continue;
        // A muting zone follows the protection zone of its area and number.
        const auto master = std::find_if(zones.cbegin(), zones.cend(), [&](const SimDrawnPlace &p) {
            return zone.kind == SimDrawnPlace::MutingZone && p.kind == SimDrawnPlace::ProtectionZone
                && p.area == zone.area && p.number == zone.number;
        });
        // Read at the resolution of its area, whichever the request's last digit says.
        const auto stepsOf = [&](const QMap<QByteArray, QByteArray> &records) {
            if (master == zones.cend())
                return QByteArray();
            for (auto it = records.cbegin(); it != records.cend(); ++it) {
                if (it.key() == master->request
                    || (it.key().size() == 6 && master->request.size() == 6
                        && it.key().left(5) == master->request.left(5)))
                    return it.value().mid(master->offset, master->width);
            }
            return QByteArray();
        };
        if (zoneCutNamed(zone, read, written, stepsOf(readRecords), stepsOf(writtenRecords)))
            cutZones.append(&zone);
    }
    for (const SimDrawnPlace &place : m_places) {
        if (place.request != request)
            continue;
        if (place.kind == SimDrawnPlace::Speed || place.kind == SimDrawnPlace::AngularSpeed
            || place.kind == SimDrawnPlace::Area)
            fields.append(bandFieldOf(m_pair, place));
        else if (zoneCutNamed(place, read, written))
            cutZones.append(&place);
    }
    // The fields named by their own words, found once a change needs them.
    QVector<NamedField> undrawn;
    SimDrawnPlaces cells;
    const QVector<int> addresses = namedAddressChanges(m_pair, request, read, written, m_lines);
    for (int at = 0; at < read.size(); ++at) {
        if (read.at(at) == written.at(at) || inDrawnText(request, at))
            continue;
        // A hex digit read in lower case is written in the upper case the program sends: the
        // same digit, so the same value.
        if (isxdigit(uchar(read.at(at))) && !isdigit(uchar(read.at(at)))
            && toupper(uchar(read.at(at))) == uchar(written.at(at)))
            continue;
        if (std::any_of(addresses.cbegin(), addresses.cend(),
                        [at](int address) { return at >= address && at < address + 12; }))
            continue;
        if (std::any_of(cutZones.cbegin(), cutZones.cend(), [at](const SimDrawnPlace *zone) {
                return at >= zone->offset && at < zone->offset + zone->width;
            }))
            continue;
        // A drawn field as named, else a field as named by its own words (the first that
        // explains the change).
        const auto named = [&](const NamedField &field) {
            if (at < field.offset || at >= field.offset + field.width
                || (!field.empty.isEmpty() && read.mid(field.offset, field.width) == field.empty))
                return false;
            bool foundRead = false;
            bool nowRead = false;
            const int found = fieldValue(read.mid(field.offset, field.width), field, &foundRead);
            const int now = fieldValue(written.mid(field.offset, field.width), field, &nowRead);
            return foundRead && nowRead && correctionNamed(m_lines, field, found, now, m_ranges);
        };
        auto field = std::find_if(fields.cbegin(), fields.cend(), named);
        if (field == fields.cend()) {
            if (undrawn.isEmpty()) {
                undrawn = undrawnFieldsOf(m_pair, request);
                cells = SimConfigurationDraw(m_pair.model, m_pair.version).tablePlaces();
            }
            field = std::find_if(undrawn.cbegin(), undrawn.cend(), named);
            if (field == undrawn.cend()) {
                // A flag a rule switched off, as its sentence named.
                const RuleFlag *flag = ruleFlagAt(m_lines, m_pair, request, at);
                if (flag && written.mid(flag->offset, flag->width).toInt(nullptr, 16) == 0) {
                    at = flag->offset + flag->width - 1;
                    continue;
                }
                const SimDrawnPlace *moved = cellMoveNamed(cells, request, at, read, written);
                if (!moved)
                    return false;
                at = moved->offset + moved->width - 1;
                continue;
            }
        }
        at = field->offset + field->width - 1;
    }
    return true;
}

QMap<QByteArray, QByteArray>
NamedCorrections::withNamedZoneCuts(const QMap<QByteArray, QByteArray> &read,
                                    QMap<QByteArray, QByteArray> *movedFrom) const
{
    constexpr int EtherCatAreas = 176;
    // The zone numbers a request's two digits carry, 0 to 254 (a zone header counts the zones
    // of a kind in two digits too): the counts of the areas past the active ones (1 each) run
    // the numbers beyond them, where a request's digits would wrap onto the first zones.
    constexpr int ZoneNumbers = 0xFF;
    if (!isEtherCat(m_pair) || !read.contains("SR01"))
        return read;
    // The counts each area is left with, by kind (0 protection, 1 warning).
    static const QRegularExpression cut(QStringLiteral(
        "^Area (\\d+) (protection|warning) zone count: (\\d+) is modified to (\\d+)\\.$"));
    // The zones of a kind past the numbering, cut at the read over the active areas in order:
    // the areas after the last zone numbered keep none of the kind, the others as read. The
    // counts an area is named with are those it held after this cut.
    static const QRegularExpression numberedCut(QStringLiteral(
        "^(Protection|Warning) zones of all areas: (\\d+) is modified to (\\d+)\\.$"));
    QMap<int, int> kept[2];
    int cutTotals[2] = {};
    int numbered[2] = { -1, -1 };
    for (const QString &line : m_lines) {
        const QRegularExpressionMatch all = numberedCut.match(line);
        if (all.hasMatch()) {
            numbered[all.captured(1) == QLatin1String("Warning") ? 1 : 0] = all.captured(3).toInt();
            continue;
        }
        const QRegularExpressionMatch match = cut.match(line);
        if (!match.hasMatch())
            continue;
        const int kind = match.captured(2) == QLatin1String("warning") ? 1 : 0;
        kept[kind].insert(match.captured(1).toInt(), match.captured(4).toInt());
        cutTotals[kind] += match.captured(3).toInt() - match.captured(4).toInt();
    }
    if (kept[0].isEmpty() && kept[1].isEmpty() && numbered[0] < 0 && numbered[1] < 0)
        return read;
    const QByteArray counts = read.value("SR01");
    const bool rtv = m_pair.model == SensorTypeInformation::RTV;
    const auto hexOf = [](int value) {
        return QByteArray::number(qBound(0, value, 0xFF), 16).toUpper().rightJustified(2, '0');
    };
    QMap<QByteArray, QByteArray> expected = read;
    int activeAreas = SimFullConfiguration::EtherCatAreas;
    for (const SimDrawnField &field : m_drawn) {
        if (field.request == "base" && field.offset == 0)
            activeAreas = qBound(1, field.text.toInt(nullptr, 16), EtherCatAreas);
    }
    QByteArray cutCounts = counts;
    for (int kind = 0; kind < 2; ++kind) {
        for (int area = 1, left = numbered[kind]; left >= 0 && area <= activeAreas; ++area) {
            const int at = 2 * (kind * EtherCatAreas + area - 1);
            const int held = counts.mid(at, 2).toInt(nullptr, 16);
            if (held > left)
                cutCounts.replace(at, 2, hexOf(left));
            left -= qMin(held, left);
        }
    }
    expected.insert("SR01", cutCounts);
    using Sim = SimEtherCatConfiguration;
    for (const Sim::Kind kind : { Sim::Protection, Sim::Warning, Sim::Muting }) {
        // A muting zone belongs to the protection zone of its number.
        const int counted = kind == Sim::Warning ? 1 : 0;
        QVector<int> kepts;
        int number = 0;
        for (int area = 1; area <= EtherCatAreas; ++area) {
            const int held
                = counts.mid(2 * (counted * EtherCatAreas + area - 1), 2).toInt(nullptr, 16);
            const int left = kept[counted].value(area, held);
            for (int id = 0; id < held && number < ZoneNumbers; ++id, ++number) {
                if (id < left && read.contains(Sim::readRequest(rtv, kind, number)))
                    kepts.append(number);
            }
        }
        for (int written = 0; written < kepts.size(); ++written) {
            QByteArray record = read.value(Sim::readRequest(rtv, kind, kepts.at(written)));
            for (int total = 0; total < 2 && record.size() >= 4; ++total) {
                // A cut over all areas leaves the totals of the zones numbered.
                const int found = numbered[total] >= 0
                    ? numbered[total]
                    : record.mid(2 * total, 2).toInt(nullptr, 16);
                record.replace(2 * total, 2, hexOf(found - cutTotals[total]));
            }
            expected.insert(Sim::readRequest(rtv, kind, written), record);
            if (movedFrom && kepts.at(written) != written)
                movedFrom->insert(Sim::readRequest(rtv, kind, written),
                                  Sim::readRequest(rtv, kind, kepts.at(written)));
        }
    }
    return expected;
}
