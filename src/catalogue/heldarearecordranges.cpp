#include "heldarearecordranges.h"

#include "areas/areaobject.h"
#include "areas/regionparams.h"
#include "settings/generalsetting.h"
#include "settings/sensortypeinformation.h"

#include <algorithm>

namespace {
using HeldAreas = HeldAreaRecordRanges;

// The request groups the protocols hold the per-area records under (the numbers of the
// builders' parameter groups).
enum HeldAreaGroup {
    ResponseTimes = 13, // off and on delays of both protection zones of every area
    ExtendedFunctions = 14, // display and laser-off flags, the areas' scan skip counts
};

// Off and on delays of the first protection zone of `areas` areas, then of the second.
HeldAreas::Layout responseTimeLayout(int areas)
{
    return { ResponseTimes,
             1,
             0,
             { { areas, 2, HeldAreas::OffDelay, 1 },
               { areas, 2, HeldAreas::OnDelay, 1 },
               { areas, 2, HeldAreas::OffDelay, 2 },
               { areas, 2, HeldAreas::OnDelay, 2 } } };
}

// The flags and the laser-off area, a scan skip count an area, then what the generation adds.
HeldAreas::Layout extendedFunctionsLayout(int areas, int tail)
{
    return { ExtendedFunctions,
             1,
             0,
             { { 1, 4, HeldAreas::Built, 0 },
               { areas, 2, HeldAreas::ScanSkip, 0 },
               { 1, tail, HeldAreas::Built, 0 } } };
}

const QVector<HeldRecordLayouts::ModelLayouts> &heldAreaLayoutTable()
{
    using S = SensorTypeInformation;
    static const QVector<HeldRecordLayouts::ModelLayouts> table = {
        // VN up to 2.3: 32 areas, a tail of 16 (2.1 to 2.3: the reference response time in
        // it); 2.4: 128 areas, the reference response time.
        { S::VN,
          { responseTimeLayout(32), responseTimeLayout(128), extendedFunctionsLayout(32, 16),
            extendedFunctionsLayout(128, 2) } },
        // The zones carry their delays; the reference response time travels with the
        // reference monitoring.
        { S::VNQ, { extendedFunctionsLayout(128, 0) } },
    };
    return table;
}

// The delays the zone parameter model offers for a delay of that name; open where it
// describes none.
FieldRange offeredDelays(const QJsonArray &zoneParameters, const QString &name)
{
    const QJsonObject description = RegionParams::findParameter(zoneParameters, name);
    QVector<int> codes;
    for (const QVariant &value : RegionParams::allowedValuesOf(description)) {
        bool ok = false;
        const int code = value.toInt(&ok);
        if (ok)
            codes.append(code);
    }
    if (codes.isEmpty())
        return FieldRange::open();
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    const bool everyValue = codes.last() - codes.first() + 1 == codes.size();
    return { codes.first(), codes.last(), everyValue ? QVector<int>() : codes, {} };
}
} // namespace

HeldAreaRecordRanges HeldAreaRecordRanges::bounded(int model, const QJsonArray &zoneParameters,
                                                   const FieldRange &scanSkips)
{
    HeldAreaRecordRanges ranges;
    ranges.m_layouts = HeldRecordLayouts(heldAreaLayoutTable(), model);
    ranges.m_offDelays = offeredDelays(zoneParameters, QStringLiteral("OffDelay"));
    ranges.m_onDelays = offeredDelays(zoneParameters, QStringLiteral("OnDelay"));
    ranges.m_scanSkips = scanSkips;
    return ranges;
}

FieldRange HeldAreaRecordRanges::rangeOf(Kind kind) const
{
    // A field of two digits holds no more than they write, however open its range.
    const auto withinTwoDigits = [](FieldRange range) {
        if (range.isOpen())
            return FieldRange { 0, 0xFF, {}, {} };
        return range;
    };
    switch (kind) {
    case OffDelay:
        return withinTwoDigits(m_offDelays);
    case OnDelay:
        return withinTwoDigits(m_onDelays);
    case ScanSkip:
        return withinTwoDigits(m_scanSkips);
    case Built:
        break;
    }
    return FieldRange::open();
}

// The per-area records' fields: their ranges, their names by area.
class HeldAreaRecordRanges::AreaFields : public HeldRecordLayouts::Fields
{
public:
    AreaFields(const HeldAreaRecordRanges &ranges, int activeAreas)
        : m_ranges(ranges), m_activeAreas(activeAreas)
    { }

    QSet<int> takenElsewhere(int group, int length) const override
    {
        QSet<int> taken;
        const HeldRecordLayouts::Layout *layout = m_ranges.layoutOf(group, length);
        if (!layout || group != ExtendedFunctions)
            return taken;
        int at = 0;
        for (const Run &run : layout->runs) {
            for (int index = 0; run.kind == ScanSkip && index < qMin(run.count, m_activeAreas);
                 ++index)
                taken.insert(at + index * run.width);
            at += run.count * run.width;
        }
        return taken;
    }

    HeldRecordLayouts::FieldRule ruleOf(int kind) const override
    {
        HeldRecordLayouts::FieldRule rule;
        if (kind == Built)
            return rule;
        rule.check = HeldRecordLayouts::Value;
        rule.range = m_ranges.rangeOf(Kind(kind));
        // Not a number: what a write gives an area the sensor held nothing for, brought into
        // range as any other value.
        rule.notANumber = kind == OffDelay ? AreaObject::DefaultOffDelay
            : kind == OnDelay              ? AreaObject::DefaultOnDelay
                                           : 0;
        return rule;
    }

    QString recordName(int group, int) const override
    {
        //: A kept per-area record that no write can use is dropped: its group, its length as
        //: found, and none.
        return HeldAreaRecordRanges::tr("Kept area record of group %1").arg(group);
    }

    QString fieldName(int, int, const Run &run, int index, int) const override
    {
        const int area = index + 1;
        switch (run.kind) {
        case OffDelay:
            //: A field of the response times a sensor held, kept with the configuration.
            return HeldAreaRecordRanges::tr("Kept off delay of area %1 protection zone %2")
                .arg(area)
                .arg(run.detail);
        case OnDelay:
            //: A field of the response times a sensor held, kept with the configuration.
            return HeldAreaRecordRanges::tr("Kept on delay of area %1 protection zone %2")
                .arg(area)
                .arg(run.detail);
        case ScanSkip:
            //: A field of the scan skip counts a sensor held, kept with the configuration.
            return HeldAreaRecordRanges::tr("Kept scan skip count of area %1").arg(area);
        }
        return QString();
    }

private:
    const HeldAreaRecordRanges &m_ranges;
    int m_activeAreas;
};

QByteArray HeldAreaRecordRanges::recordInRange(int group, const QByteArray &record,
                                               QVector<FieldCorrection> *corrections) const
{
    return m_layouts.recordInRange(group, record, AreaFields(*this, 0), corrections);
}

QVector<FieldCorrection> HeldAreaRecordRanges::bringIntoRange(GeneralSetting *general,
                                                              int activeAreas) const
{
    QVector<FieldCorrection> corrections;
    if (!general || !m_layouts.isBounded())
        return corrections;
    const GeneralSetting::AreaRecords held = general->heldAreaRecords();
    const GeneralSetting::AreaRecords kept
        = m_layouts.recordsInRange(held, AreaFields(*this, activeAreas), &corrections);
    if (kept != held)
        general->setHeldAreaRecords(kept);
    return corrections;
}
