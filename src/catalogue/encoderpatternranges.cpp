#include "encoderpatternranges.h"

#include "sensortextrule.h"

#include "settings/encoderinputsetting.h"
#include "settings/fieldbounds.h"
#include "settings/sensortypeinformation.h"

namespace {
using Pattern = EncoderPatternSetting;
using PatternField = EncoderPatternRanges::PatternField;

// The bands of the angular speeds a pattern of four encoders holds, which are the rows of its
// area grid.
constexpr int PatternAngularBandRows = 15;
// A speed that is not set: the sensors' own marker.
constexpr int PatternNoSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;

// The patterns a model's records hold, the bands of a pattern's velocity tables (one for each
// area the model holds), and whether a static pattern's limits lie in its area's speed cells.
struct ModelPatternRows
{
    SensorTypeInformation::SensorModel model;
    int patterns;
    int bands;
    bool staticLimitsInAreaCells;
};
constexpr ModelPatternRows PatternRowsOfModels[] = {
    { SensorTypeInformation::VN, 8, 128, true },
    { SensorTypeInformation::VNQ, 8, 128, false },
    { SensorTypeInformation::RTV, 32, 176, true },
    { SensorTypeInformation::RTVQ, 32, 176, false },
};
// No model in particular: the largest tables the editors make.
constexpr ModelPatternRows AnyModelPatternRows
    = { SensorTypeInformation::UnknownModel, EncoderInputSetting::MaximumPatternIndexes,
        EncoderInputSetting::MaximumBandIndexes, false };

ModelPatternRows patternRowsOf(int model)
{
    for (const ModelPatternRows &rows : PatternRowsOfModels) {
        if (rows.model == model)
            return rows;
    }
    return AnyModelPatternRows;
}

FieldRange patternSpeedRange(FieldBounds::Field field)
{
    const FieldBounds::Bounds bounds = FieldBounds::of(field);
    return { bounds.minimum, bounds.maximum, {}, { PatternNoSpeed } };
}

template<typename Value>
PatternField patternSpeedField(const char *name, PatternMemberOf<Value> member,
                               FieldBounds::Field bounds, HeldEncoderCells::PatternLimits limits)
{
    return { name, member, patternSpeedRange(bounds), false, FieldValueTexts::ofUnit(bounds),
             limits };
}

QString patternValueText(qint64 value)
{
    return QString::number(value);
}

// The areas the patterns switch to, as the area selectors of the pages name them.
FieldValueTexts patternAreaTexts()
{
    return FieldValueTexts::ofArea(Pattern::NoArea);
}
} // namespace

qint64 EncoderPatternRanges::PatternField::read(const Pattern &pattern) const
{
    return PatternMembers::read(member, pattern);
}

void EncoderPatternRanges::PatternField::write(Pattern &pattern, int value) const
{
    PatternMembers::write(member, pattern, value);
}

EncoderPatternRanges EncoderPatternRanges::bounded(int model)
{
    EncoderPatternRanges ranges;
    const ModelPatternRows rows = patternRowsOf(model);
    ranges.m_patternRows = rows.patterns;
    ranges.m_bandRows = rows.bands;
    ranges.m_staticLimitsInAreaCells = rows.staticLimitsInAreaCells;
    ranges.addFields();
    return ranges;
}

void EncoderPatternRanges::addFields()
{

    m_fields.append({ QT_TR_NOOP("Encoder pattern %1 use"),
                      PatternMembers::use,
                      { NotUsed, EncoderInput, { NotUsed, StaticInput, EncoderInput }, {} },
                      false,
                      FieldValueTexts::ofChoice(FieldBounds::EncoderPatternUse) });
    m_fields.append({ QT_TR_NOOP("Encoder pattern %1 static area"), PatternMembers::staticArea,
                      areas(1), true, patternAreaTexts() });

    using F = FieldBounds::Field;
    const char *speed = QT_TR_NOOP("Encoder pattern %1 speed");
    const char *angular = QT_TR_NOOP("Encoder pattern %1 angular speed");
    const F linear = FieldBounds::EncoderSpeed;
    const F turning = FieldBounds::EncoderAngularSpeed;
    using H = HeldEncoderCells;
    // Each limit with the pair it belongs to, which decides whether a write takes it.
    const auto limit = [this](const char *name, auto member, F bounds, H::PatternLimits pair) {
        m_fields << patternSpeedField(name, member, bounds, pair);
    };
    limit(speed, PatternMembers::independ1_or_Static12_FromSpeed_2Input, linear, H::StaticLimits12);
    limit(speed, PatternMembers::independ1_or_Static12_ToSpeed_2Input, linear, H::StaticLimits12);
    limit(speed, PatternMembers::independ2_FromSpeed_2Input, linear, H::Encoder2Limits12);
    limit(speed, PatternMembers::independ2_ToSpeed_2Input, linear, H::Encoder2Limits12);
    limit(speed, PatternMembers::static1234_FromSpeed_4Input, linear, H::StaticLimits1234);
    limit(speed, PatternMembers::static1234_ToSpeed_4Input, linear, H::StaticLimits1234);
    limit(speed, PatternMembers::independ1_FromSpeed_4Input, linear, H::Encoder1Limits);
    limit(speed, PatternMembers::independ1_ToSpeed_4Input, linear, H::Encoder1Limits);
    limit(speed, PatternMembers::independ2_FromSpeed_4Input, linear, H::Encoder2Limits);
    limit(speed, PatternMembers::independ2_ToSpeed_4Input, linear, H::Encoder2Limits);
    limit(speed, PatternMembers::independ3_FromSpeed_4Input, linear, H::Encoder3Limits);
    limit(speed, PatternMembers::independ3_ToSpeed_4Input, linear, H::Encoder3Limits);
    limit(speed, PatternMembers::independ4_FromSpeed_4Input, linear, H::Encoder4Limits);
    limit(speed, PatternMembers::independ4_ToSpeed_4Input, linear, H::Encoder4Limits);
    limit(angular, PatternMembers::staticAngularFromSpeed_4Input, turning, H::StaticAngularLimits);
    limit(angular, PatternMembers::staticAngularToSpeed_4Input, turning, H::StaticAngularLimits);
    limit(speed, PatternMembers::fsoeVelocityMonitoring_Encoder_From, linear,
          H::FsoeVelocityEncoderLimits);
    limit(speed, PatternMembers::fsoeVelocityMonitoring_Encoder_To, linear,
          H::FsoeVelocityEncoderLimits);
    limit(speed, PatternMembers::fsoeVelocityMonitoring_MainDevice_From, linear,
          H::FsoeVelocityMainDeviceLimits);
    limit(speed, PatternMembers::fsoeVelocityMonitoring_MainDevice_To, linear,
          H::FsoeVelocityMainDeviceLimits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder1_From, linear, H::FsoeEncoder1Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder1_To, linear, H::FsoeEncoder1Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder2_From, linear, H::FsoeEncoder2Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder2_To, linear, H::FsoeEncoder2Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder3_From, linear, H::FsoeEncoder3Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder3_To, linear, H::FsoeEncoder3Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder4_From, linear, H::FsoeEncoder4Limits);
    limit(speed, PatternMembers::fsoeIndepend_Encoder4_To, linear, H::FsoeEncoder4Limits);
    limit(angular, PatternMembers::fsoeAngularVelocityMonitoring_Encoder_From, turning,
          H::FsoeAngularEncoderLimits);
    limit(angular, PatternMembers::fsoeAngularVelocityMonitoring_Encoder_To, turning,
          H::FsoeAngularEncoderLimits);
    limit(angular, PatternMembers::fsoeAngularVelocityMonitoring_MainDevice_From, turning,
          H::FsoeAngularMainDeviceLimits);
    limit(angular, PatternMembers::fsoeAngularVelocityMonitoring_MainDevice_To, turning,
          H::FsoeAngularMainDeviceLimits);

    const int bands = m_bandRows;
    m_tables = {
        { speed, &Pattern::speeds, &Pattern::setSpeeds, bands, patternSpeedRange(linear),
          HeldEncoderCells::TwoInputBands, FieldValueTexts::ofUnit(linear) },
        { speed, &Pattern::speeds4Input, &Pattern::setSpeeds4Input, bands,
          patternSpeedRange(linear), HeldEncoderCells::FourInputBands,
          FieldValueTexts::ofUnit(linear) },
        { angular, &Pattern::angularSpeeds4Input, &Pattern::setAngularSpeeds4Input,
          PatternAngularBandRows, patternSpeedRange(turning), HeldEncoderCells::AngularBands,
          FieldValueTexts::ofUnit(turning) },
    };
}

FieldRange EncoderPatternRanges::areas(int activeAreas)
{
    return { 0, qMax(1, activeAreas) - 1, {}, { Pattern::NoArea } };
}

int EncoderPatternRanges::gridRows()
{
    return PatternAngularBandRows;
}

QVector<FieldCorrection> EncoderPatternRanges::cutRows(EncoderInputSetting *encoder) const
{
    QVector<FieldCorrection> cuts;
    if (!encoder || m_fields.isEmpty())
        return cuts;
    QVector<Pattern> patterns = encoder->patterns();
    if (patterns.size() > patternRows()) {
        cuts.append({ tr("Encoder patterns"), patternValueText(patterns.size()),
                      patternValueText(patternRows()) });
        patterns.resize(patternRows());
    }
    const bool listCut = !cuts.isEmpty();
    for (int index = 0; index < patterns.size(); ++index)
        cutPatternRows(patterns[index], index + 1, &cuts);
    if (listCut || !cuts.isEmpty())
        encoder->setPatterns(patterns);
    return cuts;
}

void EncoderPatternRanges::cutPatternRows(Pattern &pattern, int number,
                                          QVector<FieldCorrection> *cuts) const
{
    const QString rowsName = tr("Encoder pattern %1 speed table rows").arg(number);
    for (const PatternTable &table : m_tables) {
        SpeedTable rows = (pattern.*table.get)();
        if (rows.size() <= table.rows)
            continue;
        cuts->append({ rowsName, patternValueText(rows.size()), patternValueText(table.rows) });
        rows.resize(table.rows);
        (pattern.*table.set)(rows);
    }
    Pattern::AreaGrid grid = pattern.selectAreas4Input();
    bool gridCut = false;
    if (grid.size() > gridRows()) {
        cuts->append({ rowsName, patternValueText(grid.size()), patternValueText(gridRows()) });
        grid.resize(gridRows());
        gridCut = true;
    }
    for (QVector<EncoderSpeedArgs> &cells : grid) {
        if (cells.size() <= gridCells())
            continue;
        cuts->append({ rowsName, patternValueText(cells.size()), patternValueText(gridCells()) });
        cells.resize(gridCells());
        gridCut = true;
    }
    if (gridCut)
        pattern.setSelectAreas4InputList(grid);
}

QVector<FieldCorrection> EncoderPatternRanges::bringIntoRange(EncoderInputSetting *encoder,
                                                              int activeAreas) const
{
    QVector<FieldCorrection> corrections;
    if (!encoder || m_fields.isEmpty())
        return corrections;
    QVector<Pattern> patterns = encoder->patterns();
    const FieldRange switched = areas(activeAreas);
    bool changed = false;
    for (int index = 0; index < patterns.size(); ++index) {
        if (bringPatternIntoRange(patterns[index], index, *encoder, switched, &corrections))
            changed = true;
    }
    if (!changed)
        return corrections;
    encoder->setPatterns(patterns);
    // An area brought into range may be one the pattern selects already, which no write
    // takes: the warning says what is left to assign, in the words of the refusal to come.
    int area = -1;
    const int pattern = encoder->patternSelectingAreaTwice(&area);
    if (pattern >= 0)
        corrections.append({ tr("Encoder pattern %1 selects area %2 more than once: assign its "
                                "areas again before writing.")
                                 .arg(pattern + 1)
                                 .arg(area + 1),
                             QString(), QString() });
    return corrections;
}

bool EncoderPatternRanges::bringPatternIntoRange(Pattern &pattern, int index,
                                                 const EncoderInputSetting &encoder,
                                                 const FieldRange &areas,
                                                 QVector<FieldCorrection> *corrections) const
{
    using Cells = HeldEncoderCells;
    const int number = index + 1;
    bool changed = false;
    // Each part is brought into range on a copy, once the pattern's use is in range, which
    // decides whether the write takes the part from the pattern. A part the write takes is
    // changed and named; a part it gives back from the record held stays as it was found
    // (the range of the kept record names what the write changes), so that nothing changes
    // without a word. An encoder that holds no record of the sensor's (a file of an earlier
    // version) has every record built from its patterns: each change to a part the model's
    // records carry is named. The VN and RTV records carry no table of four encoders.
    const bool builtFromPatterns = encoder.heldRecords().isEmpty();
    const bool fourEncoderRecords = encoder.model() == SensorTypeInformation::VNQ
        || encoder.model() == SensorTypeInformation::RTVQ;
    const auto taken = [&](const Pattern &now, Cells::PatternPart part) {
        const bool carried
            = fourEncoderRecords || part == Cells::PatternValues || part == Cells::TwoInputBands;
        return (builtFromPatterns && carried)
            || Cells::writtenFromPattern(encoder, index, now, part);
    };
    const auto settle
        = [&](const Pattern &trial, const QVector<FieldCorrection> &made, Cells::PatternPart part) {
              if (made.isEmpty() || !taken(pattern, part))
                  return;
              pattern = trial;
              changed = true;
              *corrections += made;
          };
    Pattern trial = pattern;
    QVector<FieldCorrection> values;
    for (const PatternField &field : m_fields) {
        // A limit the write gives back from the record held, where the pattern's checks do not
        // use it, stays as found: the kept record's range names what the write changes.
        if (!builtFromPatterns && Cells::limitsKeptAsHeld(encoder, index, trial, field.limits))
            continue;
        // So does the static area of a pattern that is not static, where the records carry a
        // static area only for a static pattern: the write gives the cell back as held.
        if (!builtFromPatterns && field.switchesArea && trial.type() != StaticInput
            && fourEncoderRecords)
            continue;
        // The static area is one of the areas the configuration switches between. "No area"
        // stands only where the pattern does not switch by it: a static pattern's area is one
        // the sensor selects, and the sensor takes one it does not hold for an area in range.
        FieldRange range = field.switchesArea ? areas : field.range;
        if (field.switchesArea && trial.type() == StaticInput)
            range.none.clear();
        const qint64 found = field.read(trial);
        if (range.contains(found))
            continue;
        const int now = range.nearest(found);
        field.write(trial, now);
        values.append({ tr(field.name).arg(number), field.texts.text(found),
                        field.texts.text(now) });
        // The limits a static pattern had in its area's cells are not those of the area it is
        // moved to: it holds none there, and the write gives that area's cells back as held.
        if (field.switchesArea && m_staticLimitsInAreaCells && trial.type() == StaticInput) {
            trial.setIndepend1_or_Static12_FromSpeed_2Input(PatternNoSpeed);
            trial.setIndepend1_or_Static12_ToSpeed_2Input(PatternNoSpeed);
        }
    }
    // Whether the write takes the values is decided by the use as it comes into range.
    if (!values.isEmpty() && taken(trial, Cells::PatternValues)) {
        pattern = trial;
        changed = true;
        *corrections += values;
    }
    for (const PatternTable &table : m_tables) {
        trial = pattern;
        QVector<FieldCorrection> rows;
        bringTableIntoRange(trial, table, number, areas, &rows);
        settle(trial, rows, table.part);
    }
    trial = pattern;
    QVector<FieldCorrection> grid;
    bringGridIntoRange(trial, number, areas, &grid);
    settle(trial, grid, Cells::AreaGrid);
    // Every pattern of the list, in the count or not, keeps its comment in the sensor.
    QString comment = pattern.patternComment();
    if (SensorTextRule::bringIntoRange(&comment, -1, tr("Encoder pattern %1 comment").arg(number),
                                       corrections)) {
        pattern.setPatternComment(comment);
        changed = true;
    }
    return changed;
}

void EncoderPatternRanges::bringTableIntoRange(Pattern &pattern, const PatternTable &table,
                                               int number, const FieldRange &areas,
                                               QVector<FieldCorrection> *corrections) const
{
    SpeedTable rows = (pattern.*table.get)();
    const int before = corrections->size();
    const QString speedName = tr(table.speedName).arg(number);
    for (int index = 0; index < rows.size(); ++index) {
        EncoderSpeedArgs &row = rows[index];
        const qint64 speeds[] = { row.fromSpeed(), row.toSpeed() };
        // The first lower and the last upper speed are the table's open ends: one out of range
        // goes to the bound on its own side, where the bands cover every speed measured (the
        // nearest bound could leave the last band empty, and an old firmware's rule on opening
        // a project would move that end again, to the fastest speed the pulses let measure).
        const bool openEnd[] = { index == 0, index == rows.size() - 1 };
        for (int end = 0; end < 2; ++end) {
            if (table.speeds.contains(speeds[end]))
                continue;
            const int now = !openEnd[end] ? table.speeds.nearest(speeds[end])
                : end == 0                ? int(table.speeds.minimum)
                                          : int(table.speeds.maximum);
            if (end == 0)
                row.setFromSpeed(now);
            else
                row.setToSpeed(now);
            corrections->append(
                { speedName, table.speedTexts.text(speeds[end]), table.speedTexts.text(now) });
        }
        if (!areas.contains(row.area())) {
            const int now = areas.nearest(row.area());
            corrections->append({ tr("Encoder pattern %1 area").arg(number),
                                  patternAreaTexts().text(row.area()),
                                  patternAreaTexts().text(now) });
            row.setArea(now);
        }
    }
    if (corrections->size() != before)
        (pattern.*table.set)(rows);
}

void EncoderPatternRanges::bringGridIntoRange(Pattern &pattern, int number, const FieldRange &areas,
                                              QVector<FieldCorrection> *corrections) const
{
    Pattern::AreaGrid grid = pattern.selectAreas4Input();
    const int before = corrections->size();
    for (QVector<EncoderSpeedArgs> &cells : grid) {
        for (EncoderSpeedArgs &cell : cells) {
            if (areas.contains(cell.area()))
                continue;
            const int now = areas.nearest(cell.area());
            corrections->append({ tr("Encoder pattern %1 area").arg(number),
                                  patternAreaTexts().text(cell.area()),
                                  patternAreaTexts().text(now) });
            cell.setArea(now);
        }
    }
    if (corrections->size() != before)
        pattern.setSelectAreas4InputList(grid);
}
