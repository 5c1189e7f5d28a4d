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
             { { areas, 2, HeldAreas::OffDelay, 1 },
               { areas, 2, HeldAreas::OnDelay, 1 },
               { areas, 2, HeldAreas::OffDelay, 2 },
               { areas, 2, HeldAreas::OnDelay, 2 } } };
}

// The flags and the laser-off area, a scan skip count an area, then what the generation adds.
HeldAreas::Layout extendedFunctionsLayout(int areas, int tail)
{
    return { ExtendedFunctions,
             { { 1, 4, HeldAreas::Built, 0 },
               { areas, 2, HeldAreas::ScanSkip, 0 },
               { 1, tail, HeldAreas::Built, 0 } } };
}

struct HeldAreaModelLayouts
{
    int model;
    QVector<HeldAreas::Layout> layouts;
};

const QVector<HeldAreaModelLayouts> &heldAreaLayoutTable()
{
    using S = SensorTypeInformation;
    static const QVector<HeldAreaModelLayouts> table = {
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

bool isHeldAreaDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

QByteArray heldAreaFieldText(int value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}
} // namespace

int HeldAreaRecordRanges::Layout::length() const
{
    int characters = 0;
    for (const Run &run : runs)
        characters += run.count * run.width;
    return characters;
}

HeldAreaRecordRanges HeldAreaRecordRanges::bounded(int model, const QJsonArray &zoneParameters,
                                                   const FieldRange &scanSkips)
{
    HeldAreaRecordRanges ranges;
    ranges.m_bounded = true;
    for (const HeldAreaModelLayouts &layouts : heldAreaLayoutTable()) {
        if (model < 0 || layouts.model == model)
            ranges.m_layouts += layouts.layouts;
    }
    ranges.m_offDelays = offeredDelays(zoneParameters, QStringLiteral("OffDelay"));
    ranges.m_onDelays = offeredDelays(zoneParameters, QStringLiteral("OnDelay"));
    ranges.m_scanSkips = scanSkips;
    return ranges;
}

const HeldAreaRecordRanges::Layout *HeldAreaRecordRanges::layoutOf(int group, int length) const
{
    for (const Layout &layout : m_layouts) {
        if (layout.group == group && layout.length() == length)
            return &layout;
    }
    return nullptr;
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

QString HeldAreaRecordRanges::fieldName(const Run &run, int area)
{
    switch (run.kind) {
    case OffDelay:
        //: A field of the response times a sensor held, kept with the configuration.
        return tr("Kept off delay of area %1 protection zone %2").arg(area).arg(run.zone);
    case OnDelay:
        //: A field of the response times a sensor held, kept with the configuration.
        return tr("Kept on delay of area %1 protection zone %2").arg(area).arg(run.zone);
    case ScanSkip:
        //: A field of the scan skip counts a sensor held, kept with the configuration.
        return tr("Kept scan skip count of area %1").arg(area);
    case Built:
        break;
    }
    return QString();
}

QByteArray HeldAreaRecordRanges::recordInRange(int group, const QByteArray &record,
                                               QVector<FieldCorrection> *corrections) const
{
    if (!m_bounded)
        return record;
    const Layout *layout = layoutOf(group, record.size());
    if (!layout) {
        //: A kept per-area record that no write can use is dropped: its group, its length as
        //: found, and none.
        corrections->append({ tr("Kept area record of group %1").arg(group),
                              tr("%1 characters").arg(record.size()), tr("nothing") });
        return QByteArray();
    }
    QByteArray now = record;
    int at = 0;
    for (const Run &run : layout->runs) {
        const FieldRange range = rangeOf(run.kind);
        for (int area = 1; area <= run.count; ++area, at += run.width) {
            if (run.kind == Built)
                continue;
            const QByteArray text = record.mid(at, run.width);
            const bool digits = std::all_of(text.cbegin(), text.cend(), isHeldAreaDigit);
            const int value = digits ? text.toInt(nullptr, 16) : 0;
            if (digits && range.contains(value))
                continue;
            // Not a number: what a write gives an area the sensor held nothing for, brought
            // into range as any other value.
            const int fallback = run.kind == OffDelay ? AreaObject::DefaultOffDelay
                : run.kind == OnDelay                 ? AreaObject::DefaultOnDelay
                                                      : 0;
            const int fixed = range.nearest(digits ? value : fallback);
            now.replace(at, run.width, heldAreaFieldText(fixed, run.width));
            corrections->append({ fieldName(run, area),
                                  digits ? QString::number(value)
                                         : QStringLiteral("\"%1\"").arg(QString::fromLatin1(text)),
                                  QString::number(fixed) });
        }
    }
    return now;
}

QVector<FieldCorrection> HeldAreaRecordRanges::bringIntoRange(GeneralSetting *general) const
{
    QVector<FieldCorrection> corrections;
    if (!general || !m_bounded)
        return corrections;
    const GeneralSetting::AreaRecords held = general->heldAreaRecords();
    GeneralSetting::AreaRecords kept;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        // An empty record is none held.
        if (it.value().isEmpty())
            continue;
        const QByteArray record = recordInRange(it.key(), it.value(), &corrections);
        if (!record.isEmpty())
            kept.insert(it.key(), record);
    }
    if (kept != held)
        general->setHeldAreaRecords(kept);
    return corrections;
}
