#include "heldrecordranges.h"

#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"
#include "settings/fieldbounds.h"
#include "settings/sensortypeinformation.h"

namespace {
using Held = HeldRecordRanges;
using Run = Held::Run;
using Layout = Held::Layout;

using HeldRecordGroups = HeldEncoderCells;

// The RTVQ's general record: its header (the input on, the signals on the hardware inputs, the
// area switching, encoders 3 and 4 used, the pattern count), then 32 pattern records of their
// use, static area, eight check flags and fourteen pairs of limits.
QVector<Run> rtvqGeneralRuns()
{
    QVector<Run> runs
        = { { 2, 1, Held::Flag },  { 1, 1, Held::Built },     { 1, 1, Held::Flag },
            { 1, 2, Held::Built }, { 1, 1, Held::RightSide }, { 1, 4, Held::VehicleWidth },
            { 1, 24, Held::Built } };
    for (int pattern = 0; pattern < 32; ++pattern)
        runs += QVector<Run> { { 1, 1, Held::UseType },     { 1, 2, Held::Area },
                               { 8, 1, Held::Flag },        { 6, 4, Held::Speed },
                               { 6, 4, Held::AngularSpeed }, { 16, 4, Held::Speed } };
    return runs;
}

const QVector<HeldRecordLayouts::ModelLayouts> &heldLayoutTable()
{
    using S = SensorTypeInformation;
    static const QVector<HeldRecordLayouts::ModelLayouts> table = {
        { S::VN,
          {
              // Flag, use and static area of 4 patterns, then 32 lower and 32 upper speeds each.
              { HeldRecordGroups::WiredEncoder,
                1,
                0x08,
                { { 1, 12, Held::Built },
                  { 4, 2, Held::Flag },
                  { 4, 2, Held::UseType },
                  { 4, 2, Held::Area },
                  { 256, 4, Held::Speed } } },
              // The same for 8 patterns.
              { HeldRecordGroups::WiredEncoder,
                1,
                0x0B,
                { { 1, 14, Held::Built },
                  { 8, 2, Held::Flag },
                  { 8, 2, Held::UseType },
                  { 8, 2, Held::Area },
                  { 512, 4, Held::Speed } } },
              { HeldRecordGroups::WiredEncoderHeader,
                1,
                0x15,
                { { 1, 14, Held::Built },
                  { 8, 2, Held::Flag },
                  { 8, 2, Held::UseType },
                  { 8, 2, Held::Area },
                  { 8, 2, Held::Flag },
                  { 16, 4, Held::Speed } } },
              // 128 speeds of 8 patterns.
              { HeldRecordGroups::WiredEncoderSpeeds, 2, 0x16, { { 1024, 4, Held::Speed } } },
          } },
        { S::VNQ,
          {
              // The input on, encoders 3 and 4 used, the pattern count, ...
              { HeldRecordGroups::GeneralEncoder,
                1,
                0x1A,
                { { 2, 1, Held::Flag },
                  { 1, 1, Held::Built },
                  { 1, 1, Held::RightSide },
                  { 1, 2, Held::Built },
                  { 1, 4, Held::VehicleWidth },
                  { 1, 20, Held::Built },
                  { 8, 1, Held::UseType },
                  { 8, 2, Held::Area },
                  { 24, 1, Held::Flag },
                  { 16, 4, Held::Speed },
                  { 16, 4, Held::AngularSpeed },
                  { 64, 4, Held::Speed } } },
              // Per pattern: 128 lower speeds, 128 upper speeds, 128 areas.
              { HeldRecordGroups::TwoInputTables,
                4,
                0x1B,
                { { 256, 4, Held::Speed },
                  { 128, 2, Held::Area },
                  { 256, 4, Held::Speed },
                  { 128, 2, Held::Area } } },
              // 128 upper and lower speeds, 15 lower and upper angular speeds, the area grid.
              { HeldRecordGroups::FourInputTables,
                4,
                0x1F,
                { { 256, 4, Held::Speed },
                  { 30, 4, Held::AngularSpeed },
                  { 1920, 2, Held::Area } } },
          } },
        { S::RTV,
          {
              { HeldRecordGroups::EncoderBasics, 1, 0x19, { { 1, 528, Held::Built } } },
              // 176 speeds of 4 patterns.
              { HeldRecordGroups::SpeedTables, 16, 0x1A, { { 704, 4, Held::Speed } } },
          } },
        { S::RTVQ,
          {
              { HeldRecordGroups::GeneralEncoder, 1, 0x1A, rtvqGeneralRuns() },
              // 176 band limits of 8 patterns.
              { HeldRecordGroups::VelocityTables, 8, 0x1B, { { 1408, 4, Held::Speed } } },
              // 15 lower, then 15 upper angular limits of 32 patterns.
              { HeldRecordGroups::AngularTables, 1, 0x23, { { 960, 4, Held::AngularSpeed } } },
              // 176 band areas of 16 patterns.
              { HeldRecordGroups::TwoInputAreas, 2, 0x24, { { 2816, 2, Held::Area } } },
              // 176 rows of 15 areas.
              { HeldRecordGroups::FourInputAreas, 32, 0x26, { { 2640, 2, Held::Area } } },
          } },
    };
    return table;
}

} // namespace

HeldRecordRanges HeldRecordRanges::bounded(int model)
{
    HeldRecordRanges ranges;
    ranges.m_layouts = HeldRecordLayouts(heldLayoutTable(), model);
    return ranges;
}

FieldRange HeldRecordRanges::rangeOf(Kind kind, int activeAreas)
{
    const auto speeds = [](FieldBounds::Field field) {
        const FieldBounds::Bounds bounds = FieldBounds::of(field);
        return FieldRange { bounds.minimum, bounds.maximum, {},
                            { EncoderInputSetting::DEFAULT_ENCODER_SPEED } };
    };
    switch (kind) {
    case Flag:
        return { 0, 1, {}, {} };
    case UseType:
        return { 0, 2, {}, {} };
    case Area:
        return { 0, qMax(1, activeAreas) - 1, {}, { EncoderPatternSetting::NoArea } };
    case Speed:
        return speeds(FieldBounds::EncoderSpeed);
    case AngularSpeed:
        return speeds(FieldBounds::EncoderAngularSpeed);
    case RightSide:
        return { EncoderInputSetting::ENCODER_34_NOT_USED, EncoderInputSetting::ENCODER_34_ARE_RIGHT,
                 {}, {} };
    case VehicleWidth: {
        const FieldBounds::Bounds bounds = FieldBounds::of(FieldBounds::AgvWidth);
        return { bounds.minimum, bounds.maximum, {}, { 0 } };
    }
    case Built:
        break;
    }
    return FieldRange::open();
}

// The encoder records' fields: their ranges with that many active areas, their names.
class HeldRecordRanges::EncoderFields : public HeldRecordLayouts::Fields
{
public:
    EncoderFields(const HeldRecordLayouts &layouts, int activeAreas,
                  const EncoderInputSetting *encoder = nullptr)
        : m_layouts(layouts), m_activeAreas(activeAreas), m_encoder(encoder)
    { }

    HeldRecordLayouts::FieldRule ruleOf(int kind) const override
    {
        if (kind == Built) {
            // Written from the configuration; the record keeps its digits all the same.
            HeldRecordLayouts::FieldRule rule;
            rule.check = HeldRecordLayouts::Characters;
            return rule;
        }
        HeldRecordLayouts::FieldRule rule;
        rule.check = HeldRecordLayouts::Value;
        rule.range = rangeOf(Kind(kind), m_activeAreas);
        rule.signedValue = kind == Speed || kind == AngularSpeed;
        // Not a number: the field holds none, or the least it may.
        rule.notANumber = rule.range.none.isEmpty() ? rule.range.minimum : rule.range.none.first();
        // A flag is on only as 1, as the configuration reads it: any other value is off, so
        // the value named is the one a write gives whichever copy it takes.
        if (kind == Flag)
            rule.outside = 0;
        return rule;
    }

    QString recordName(int group, int length) const override
    {
        // One group is kept in records of other layouts by generation (VN: four patterns in
        // SR08, eight in SR0B): the record's own layout names it, else the first of its group.
        const Layout *layout = m_layouts.layoutOf(group, length);
        if (!layout)
            layout = m_layouts.firstOfGroup(group);
        //: A kept encoder record of a request group the model does not have: its number.
        QString record = HeldRecordRanges::tr("of group %1").arg(group);
        if (layout)
            record = QStringLiteral("SR")
                + QString::number(layout->subHeader + group - layout->group, 16)
                      .toUpper()
                      .rightJustified(2, QLatin1Char('0'));
        //: The name of an encoder record a sensor held, kept with the configuration.
        return HeldRecordRanges::tr("Kept encoder record %1").arg(record);
    }

    QString fieldName(int group, int length, const Run &, int, int field) const override
    {
        //: A field of a kept encoder record: the record's name, the field's number.
        return HeldRecordRanges::tr("%1, field %2").arg(recordName(group, length)).arg(field);
    }

    // A cell a write takes from a pattern is the pattern's, named by its own range.
    QSet<int> takenElsewhere(int group, int length) const override
    {
        const Layout *layout = m_encoder ? m_layouts.layoutOf(group, length) : nullptr;
        return layout ? HeldEncoderCells::takenFromPatterns(
                   layout->subHeader + group - layout->group, *m_encoder)
                      : QSet<int>();
    }

private:
    const HeldRecordLayouts &m_layouts;
    const int m_activeAreas;
    const EncoderInputSetting *m_encoder;
};

QByteArray HeldRecordRanges::recordInRange(int group, const QByteArray &record, int activeAreas,
                                           QVector<FieldCorrection> *corrections) const
{
    return m_layouts.recordInRange(group, record, EncoderFields(m_layouts, activeAreas),
                                   corrections);
}

QVector<FieldCorrection> HeldRecordRanges::bringIntoRange(EncoderInputSetting *encoder,
                                                          int activeAreas) const
{
    QVector<FieldCorrection> corrections;
    if (!encoder || !m_layouts.isBounded())
        return corrections;
    const EncoderInputSetting::HeldRecords held = encoder->heldRecords();
    const EncoderInputSetting::HeldRecords kept
        = m_layouts.recordsInRange(held, EncoderFields(m_layouts, activeAreas, encoder),
                                   &corrections);
    if (kept != held)
        encoder->setHeldRecords(kept);
    return corrections;
}
