// old_SafetyProjectFile05: the legacy area sequence and encoder input sections.
#include "old_safetyprojectfile05.h"

#include "projectencodersection.h"
#include "projectfileparsing.h"

#include "settings/safetysensorsettings.h"

#include <algorithm>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

namespace {

// The legacy encoder section always describes eight patterns; 7FFF marks "no speed".
constexpr int LegacyPatternCount = 8;
constexpr long NoOldFileSpeed = 32767;
// The high speed a row starts with; it stays when the SpeedHigh line gives that row none.
constexpr long OpenHighSpeed = 2000;

// Empty items are dropped, so a position counts only the non-empty items before it: "1,,3" yields
// "1" at 0 and "3" at 1.
QStringList items(const QString &value, QChar separator)
{
    return value.split(separator, Qt::SkipEmptyParts);
}

QList<int> oldFileNumbers(const QString &value)
{
    QList<int> result;
    for (const QString &item : items(value, QLatin1Char(',')))
        result.append(Parsing::toInt(item));
    return result;
}

// Rows of the switching table: source areas below both the active count and the row length.
QVector<AreaSequenceDestination> sequenceTable(const QString &value, int activeAreas)
{
    // The cells are one flat list, row after row, so the row length has to be told from the total:
    // 1024 cells are 32 rows of 32, and anything longer is read in rows of 128.
    const QStringList cells = items(value, QLatin1Char('|'));
    const int width = cells.size() > 1024 ? 128 : 32;
    const int sources = qMin(activeAreas, width);
    QVector<AreaSequenceDestination> table;
    for (int v = 0; v < sources; ++v) {
        QVector<int> destinations;
        for (int i = 0; i < sources; ++i) {
            // With rows of 32, source 1 and destination 3 meet in cell 1 * 32 + 3 = 35. An area is
            // never its own destination, and cells past the end of a short list count as not set.
            const int cell = v * width + i;
            if (i == v || cell >= cells.size())
                continue;
            // Only the first flag of a cell decides whether the switch is allowed; further
            // comma-separated values are ignored.
            const QStringList flags = items(cells.at(cell), QLatin1Char(','));
            if (!flags.isEmpty() && Parsing::toBool(flags.first()))
                destinations.append(i);
        }
        // A source without destinations still gets its row, so row v stays the row of area v.
        table.append(AreaSequenceDestination(nullptr, v, destinations));
    }
    return table;
}

// Speed lines of one pattern: a static pattern takes the first speed given, an encoder pattern
// one row per area with a speed.
void applyLowSpeeds(EncoderPatternSetting &pattern, const QList<int> &speeds,
                    QVector<EncoderSpeedArgs> &pending)
{
    // The index in the list is the area number: 32767,32767,150 sets static area 2 with a low
    // speed of 150, and later speeds are not looked at.
    if (pattern.type() == StaticInput) {
        for (int area = 0; area < speeds.size(); ++area) {
            if (speeds.at(area) == NoOldFileSpeed)
                continue;
            pattern.setStaticArea(area);
            pattern.setIndepend1_or_Static12_FromSpeed_2Input(speeds.at(area));
            break;
        }
    } else if (pattern.type() == EncoderInput) {
        // Areas marked as having no speed get no row: 32767,100,32767,300 leaves two rows, area 1
        // from 100 and area 3 from 300, both open up to OpenHighSpeed until the high speeds
        // arrive.
        pending.clear();
        for (int area = 0; area < speeds.size(); ++area) {
            if (speeds.at(area) != NoOldFileSpeed)
                pending.append(EncoderSpeedArgs(speeds.at(area), OpenHighSpeed, area));
        }
    }
}

void applyHighSpeeds(EncoderPatternSetting &pattern, const QList<int> &speeds,
                     QVector<EncoderSpeedArgs> &pending)
{
    // Markers are removed here as in the low list, so the n-th speed given belongs to the n-th
    // pending row: 32767,200,32767,400 closes the rows of areas 1 and 3 at 200 and 400.
    QList<int> given;
    for (const int speed : speeds) {
        if (speed != NoOldFileSpeed)
            given.append(speed);
    }
    if (pattern.type() == StaticInput) {
        if (!given.isEmpty())
            pattern.setIndepend1_or_Static12_ToSpeed_2Input(given.first());
    } else if (pattern.type() == EncoderInput) {
        // Surplus high speeds are dropped, and rows beyond the given ones keep OpenHighSpeed.
        for (int row = 0; row < given.size() && row < pending.size(); ++row)
            pending[row].setToSpeed(given.at(row));
    }
}

// One value per pattern, for the first eight patterns.
template<class Apply>
void perPattern(const QStringList &values, QVector<EncoderPatternSetting> &patterns, Apply apply)
{
    // Missing values leave the remaining patterns untouched. The bound also keeps k valid for the
    // pending rows, which are as many as the patterns.
    for (int k = 0; k < values.size() && k < patterns.size(); ++k)
        apply(patterns[k], k, values.at(k));
}

} // namespace

void old_SafetyProjectFile05::parseAreaSequence(SafetySensorSettings *target)
{
    AreaSequenceSetting *sequence = settings()->areaSequenceSetting();
    if (!target || !sequence)
        return;
    // Without a sensing setting no area counts as active, which makes the table empty.
    const int activeAreas = target->sensingSetting() ? target->sensingSetting()->activeAreas() : 0;
    QVector<AreaSequenceDestination> table;
    QStringList body;
    if (projectLines().readSection(ProjectFileKeys::sectionHeader(QStringLiteral("areaSequence")),
                                   &body)) {
        for (const QString &line : qAsConst(body)) {
            QString key, value;
            if (!Parsing::splitKeyValue(line, &key, &value))
                continue;
            if (key == ProjectFileKeys::keyText(QStringLiteral("areaSequence")))
                sequence->setEnabled(Parsing::toBool(value));
            else if (key == ProjectFileKeys::keyText(QStringLiteral("sequenceTable")))
                table = sequenceTable(value, activeAreas);
        }
    }
    // Set even when the section or its table line is missing, so the destinations of an earlier
    // file do not remain; the enabled flag is left alone in that case.
    sequence->setDestination(table);
    target->setAreaSequenceSetting(sequence);
}

void old_SafetyProjectFile05::parseEncoderInput(SafetySensorSettings *target)
{
    QStringList body;
    bool found = false;
    EncoderInputSetting *encoder
        = ProjectEncoderSection(projectLines(), settings()).startEncoderInput(&body, &found);
    // Without an encoder setting there is nothing to fill, and the target stays as it is.
    if (!encoder)
        return;
    QVector<EncoderPatternSetting> patterns;
    if (found) {
        patterns.resize(LegacyPatternCount);
        // Encoder rows are collected per pattern here because their low and high speeds come from
        // different lines; they reach the patterns only after the whole body is read.
        QVector<QVector<EncoderSpeedArgs>> pending(LegacyPatternCount);
        // Lines act in file order and build on each other: the speed lines branch on the type
        // UseType has set, and SpeedHigh completes the rows SpeedLow has made. A SpeedHigh line
        // read first would find no rows to close.
        for (const QString &line : qAsConst(body)) {
            QString key, value;
            if (!Parsing::splitKeyValue(line, &key, &value))
                continue;
            // The value is split both ways because the line decides the layout: single values per
            // pattern are separated by commas, while the speed lines separate patterns by bars and
            // the areas inside a pattern by commas.
            const QStringList list = items(value, QLatin1Char(','));
            const QStringList groups = items(value, QLatin1Char('|'));
            using P = EncoderPatternSetting;
            if (line.startsWith(QLatin1String("ENCODERINPUT"))) {
                encoder->setEnabled(Parsing::toBool(value));
            } else if (line.startsWith(QLatin1String("EncoderPulse"))) {
                encoder->setEncoderPulse(oldFileNumbers(value));
            } else if (line.startsWith(QLatin1String("ErrorTolerance"))) {
                encoder->setErrorTolerance(Parsing::toInt(value));
            } else if (line.startsWith(QLatin1String("InputEEnabled"))) {
                encoder->setInputEEnabled(Parsing::toBool(value));
            } else if (line.startsWith(QLatin1String("SpeedMonitorCheck"))) {
                perPattern(list, patterns, [](P &p, int, const QString &v) {
                    p.setCheckSpeed(Parsing::toBool(v));
                });
            } else if (line.startsWith(QLatin1String("UseType"))) {
                perPattern(list, patterns, [](P &p, int, const QString &v) {
                    p.setType(UseType(Parsing::toInt(v)));
                });
            } else if (line.startsWith(QLatin1String("StaticArea"))) {
                perPattern(list, patterns,
                           [](P &p, int, const QString &v) { p.setStaticArea(Parsing::toInt(v)); });
            } else if (line.startsWith(QLatin1String("SpeedLow"))) {
                perPattern(groups, patterns, [&pending](P &p, int k, const QString &v) {
                    applyLowSpeeds(p, oldFileNumbers(v), pending[k]);
                });
            } else if (line.startsWith(QLatin1String("SpeedHigh"))) {
                perPattern(groups, patterns, [&pending](P &p, int k, const QString &v) {
                    applyHighSpeeds(p, oldFileNumbers(v), pending[k]);
                });
            } else if (line.startsWith(QLatin1String("IndependentMonitoring"))) {
                perPattern(list, patterns, [](P &p, int, const QString &v) {
                    p.setCheckIndepend(Parsing::toBool(v));
                });
            } else if (line.startsWith(QLatin1String("Encoder2SpeedLow"))) {
                // The marker leaves the pattern's own second speed in place instead of storing
                // 32767 as a speed.
                perPattern(list, patterns, [](P &p, int, const QString &v) {
                    if (Parsing::toInt(v) != NoOldFileSpeed)
                        p.setIndepend2_FromSpeed_2Input(Parsing::toInt(v));
                });
            } else if (line.startsWith(QLatin1String("Encoder2SpeedHigh"))) {
                perPattern(list, patterns, [](P &p, int, const QString &v) {
                    if (Parsing::toInt(v) != NoOldFileSpeed)
                        p.setIndepend2_ToSpeed_2Input(Parsing::toInt(v));
                });
            }
        }
        // Sorting has to wait until here, since SpeedHigh matches rows by their order in the area
        // list. Afterwards rows ascend by high speed: area 0 up to 500 and area 2 up to 300 end
        // with area 2 first. The stable sort keeps equal high speeds in area order.
        for (int k = 0; k < patterns.size(); ++k) {
            if (patterns.at(k).type() != EncoderInput)
                continue;
            QVector<EncoderSpeedArgs> rows = pending.at(k);
            std::stable_sort(rows.begin(), rows.end(),
                             [](const EncoderSpeedArgs &a, const EncoderSpeedArgs &b) {
                                 return a.toSpeed() < b.toSpeed();
                             });
            if (rows != patterns.at(k).speeds())
                patterns[k].setSpeeds(rows);
        }
    }
    // The pattern count follows input E, although the list handed over below still holds all eight
    // patterns when the section was found, and none when it was not.
    encoder->setInputPattern(encoder->inputEEnabled() ? 8 : 4);
    encoder->setPatterns(patterns);
    if (target)
        target->setEncoderInputSetting(encoder);
}
