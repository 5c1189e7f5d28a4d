#include "heldrecordranges.h"

#include "heldencodercells.h"

#include "settings/encoderinputsetting.h"
#include "settings/fieldbounds.h"
#include "settings/sensortypeinformation.h"

namespace {
using Held = HeldRecordRanges;
using Run = Held::Run;
using Layout = Held::Layout;

// The request groups the protocols hold the encoder records under (the numbers of the
// builders' parameter groups).
enum HeldGroup {
    WiredEncoder = 11, // VN up to 2.3: one record
    WiredEncoderHeader = 31, // VN 2.4: the header, then the lower and the upper speeds
    WiredEncoderSpeeds = 32,
    GeneralEncoder = 35, // VNQ and RTVQ
    TwoInputTables = 36, // VNQ: two patterns a record
    FourInputTables = 40, // VNQ: one pattern a record
    VelocityTables = 44, // RTVQ: eight patterns a record, lower limits then upper
    AngularTables = 52,
    TwoInputAreas = 53, // RTVQ: sixteen patterns a record
    FourInputAreas = 55, // RTVQ: one pattern a record
    EncoderBasics = 87, // RTV
    SpeedTables = 88, // RTV: four patterns a record, lower speeds then upper
};

struct ModelLayouts
{
    int model;
    QVector<Layout> layouts;
};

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

const QVector<ModelLayouts> &heldLayoutTable()
{
    using S = SensorTypeInformation;
    static const QVector<ModelLayouts> table = {
        { S::VN,
          {
              // Flag, use and static area of 4 patterns, then 32 lower and 32 upper speeds each.
              { WiredEncoder,
                1,
                0x08,
                { { 1, 12, Held::Built },
                  { 4, 2, Held::Flag },
                  { 4, 2, Held::UseType },
                  { 4, 2, Held::Area },
                  { 256, 4, Held::Speed } } },
              // The same for 8 patterns.
              { WiredEncoder,
                1,
                0x0B,
                { { 1, 14, Held::Built },
                  { 8, 2, Held::Flag },
                  { 8, 2, Held::UseType },
                  { 8, 2, Held::Area },
                  { 512, 4, Held::Speed } } },
              { WiredEncoderHeader,
                1,
                0x15,
                { { 1, 14, Held::Built },
                  { 8, 2, Held::Flag },
                  { 8, 2, Held::UseType },
                  { 8, 2, Held::Area },
                  { 8, 2, Held::Flag },
                  { 16, 4, Held::Speed } } },
              // 128 speeds of 8 patterns.
              { WiredEncoderSpeeds, 2, 0x16, { { 1024, 4, Held::Speed } } },
          } },
        { S::VNQ,
          {
              // The input on, encoders 3 and 4 used, the pattern count, ...
              { GeneralEncoder,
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
              { TwoInputTables,
                4,
                0x1B,
                { { 256, 4, Held::Speed },
                  { 128, 2, Held::Area },
                  { 256, 4, Held::Speed },
                  { 128, 2, Held::Area } } },
              // 128 upper and lower speeds, 15 lower and upper angular speeds, the area grid.
              { FourInputTables,
                4,
                0x1F,
                { { 256, 4, Held::Speed },
                  { 30, 4, Held::AngularSpeed },
                  { 1920, 2, Held::Area } } },
          } },
        { S::RTV,
          {
              { EncoderBasics, 1, 0x19, { { 1, 528, Held::Built } } },
              // 176 speeds of 4 patterns.
              { SpeedTables, 16, 0x1A, { { 704, 4, Held::Speed } } },
          } },
        { S::RTVQ,
          {
              { GeneralEncoder, 1, 0x1A, rtvqGeneralRuns() },
              // 176 band limits of 8 patterns.
              { VelocityTables, 8, 0x1B, { { 1408, 4, Held::Speed } } },
              // 15 lower, then 15 upper angular limits of 32 patterns.
              { AngularTables, 1, 0x23, { { 960, 4, Held::AngularSpeed } } },
              // 176 band areas of 16 patterns.
              { TwoInputAreas, 2, 0x24, { { 2816, 2, Held::Area } } },
              // 176 rows of 15 areas.
              { FourInputAreas, 32, 0x26, { { 2640, 2, Held::Area } } },
          } },
    };
    return table;
}

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The value of a field of hexadecimal digits; speeds are signed 16-bit numbers.
qint64 heldFieldValue(const QByteArray &text, Held::Kind kind)
{
    bool ok = false;
    qint64 value = text.toLongLong(&ok, 16);
    const bool signedField
        = (kind == Held::Speed || kind == Held::AngularSpeed) && text.size() == 4;
    if (signedField && value >= 0x8000)
        value -= 0x10000;
    return value;
}

QByteArray heldFieldText(qint64 value, int width)
{
    const quint64 mask = width >= 16 ? ~quint64(0) : (quint64(1) << (4 * width)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QString heldValueText(const QByteArray &text, Held::Kind kind, bool digits)
{
    if (!digits || kind == Held::Built)
        return QStringLiteral("\"%1\"").arg(QString::fromLatin1(text));
    return QString::number(heldFieldValue(text, kind));
}
} // namespace

int HeldRecordRanges::Layout::length() const
{
    int characters = 0;
    for (const Run &run : runs)
        characters += run.count * run.width;
    return characters;
}

HeldRecordRanges HeldRecordRanges::bounded(int model)
{
    HeldRecordRanges ranges;
    ranges.m_bounded = true;
    for (const ModelLayouts &layouts : heldLayoutTable()) {
        if (model < 0 || layouts.model == model)
            ranges.m_layouts += layouts.layouts;
    }
    return ranges;
}

const HeldRecordRanges::Layout *HeldRecordRanges::layoutOf(int group, int length) const
{
    for (const Layout &layout : m_layouts) {
        if (group >= layout.group && group < layout.group + layout.groups
            && layout.length() == length)
            return &layout;
    }
    return nullptr;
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

QString HeldRecordRanges::recordName(int group, int length) const
{
    // One group is kept in records of other layouts by generation (VN: four patterns in SR08,
    // eight in SR0B): the record's own layout names it, else the first of its group.
    const Layout *layout = layoutOf(group, length);
    for (auto it = m_layouts.cbegin(); !layout && it != m_layouts.cend(); ++it) {
        if (group >= it->group && group < it->group + it->groups)
            layout = &*it;
    }
    if (layout)
        return QStringLiteral("SR")
            + QString::number(layout->subHeader + group - layout->group, 16)
                  .toUpper()
                  .rightJustified(2, QLatin1Char('0'));
    //: A kept encoder record of a request group the model does not have: its number.
    return tr("of group %1").arg(group);
}

QByteArray HeldRecordRanges::recordInRange(int group, const QByteArray &record, int activeAreas,
                                           QVector<FieldCorrection> *corrections,
                                           const QSet<int> &taken) const
{
    if (!m_bounded)
        return record;
    //: The name of an encoder record a sensor held, kept with the configuration.
    const QString name = tr("Kept encoder record %1").arg(recordName(group, record.size()));
    const Layout *layout = layoutOf(group, record.size());
    if (!layout) {
        //: A kept record that no write can use is dropped: its length as found, and none.
        corrections->append(
            { name, tr("%1 characters").arg(record.size()), tr("nothing") });
        return QByteArray();
    }
    QByteArray now = record;
    int at = 0;
    int field = 0;
    for (const Run &run : layout->runs) {
        const FieldRange range = rangeOf(run.kind, activeAreas);
        for (int i = 0; i < run.count; ++i, at += run.width) {
            ++field;
            if (taken.contains(at))
                continue;
            const QByteArray text = record.mid(at, run.width);
            bool digits = true;
            for (const char c : text)
                digits = digits && isUpperHexDigit(c);
            QByteArray fixed = text;
            if (!digits) {
                // Not a number: the field holds none, or the least it may.
                const int value = run.kind == Built ? 0
                    : range.none.isEmpty()          ? range.minimum
                                                    : range.none.first();
                fixed = heldFieldText(value, run.width);
            } else if (run.kind != Built) {
                const qint64 value = heldFieldValue(text, run.kind);
                // A flag is on only as 1, as the configuration reads it: any other value is
                // off, so the value named is the one a write gives whichever copy it takes.
                if (!range.contains(value))
                    fixed = heldFieldText(run.kind == Flag ? 0 : range.nearest(value), run.width);
            }
            if (fixed == text)
                continue;
            now.replace(at, run.width, fixed);
            //: A field of a kept encoder record: the record's name, the field's number.
            corrections->append({ tr("%1, field %2").arg(name).arg(field),
                                  heldValueText(text, run.kind, digits),
                                  heldValueText(fixed, run.kind, true) });
        }
    }
    return now;
}

QVector<FieldCorrection> HeldRecordRanges::bringIntoRange(EncoderInputSetting *encoder,
                                                          int activeAreas) const
{
    QVector<FieldCorrection> corrections;
    if (!encoder || !m_bounded)
        return corrections;
    const EncoderInputSetting::HeldRecords held = encoder->heldRecords();
    EncoderInputSetting::HeldRecords kept;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        // An empty record is none held.
        if (it.value().isEmpty())
            continue;
        // A cell a write takes from a pattern is the pattern's, named by its own range.
        const Layout *layout = layoutOf(it.key(), it.value().size());
        const QSet<int> taken = layout
            ? HeldEncoderCells::takenFromPatterns(layout->subHeader + it.key() - layout->group,
                                                  *encoder)
            : QSet<int>();
        const QByteArray record
            = recordInRange(it.key(), it.value(), activeAreas, &corrections, taken);
        if (!record.isEmpty())
            kept.insert(it.key(), record);
    }
    if (kept != held)
        encoder->setHeldRecords(kept);
    return corrections;
}
