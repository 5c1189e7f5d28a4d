#ifndef HELDAREARECORDRANGES_H
#define HELDAREARECORDRANGES_H

#include "heldrecordlayouts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QVector>

class GeneralSetting;

// The per-area records a sensor held (the zones' off and on delays, the areas' scan skip
// counts), kept with a configuration so that a write gives back the fields of areas it does
// not use: what each record of a model holds, field by field, and the values each field takes.
// A record held from a reply or a file reaches a write only through the check of
// HeldRecordLayouts.
class HeldAreaRecordRanges
{
    Q_DECLARE_TR_FUNCTIONS(HeldAreaRecordRanges)

public:
    enum Kind {
        Built, // written from the configuration every time, never from the record held
        OffDelay, // scans, as the zone parameters offer them
        OnDelay,
        ScanSkip,
    };
    // One field of each of `count` areas (from area 1), `width` characters each; for a delay,
    // the detail is the area's protection zone (from 1).
    using Run = HeldRecordLayouts::Run;
    using Layout = HeldRecordLayouts::Layout;

    // No pair: no record is held.
    HeldAreaRecordRanges() = default;
    // The layouts of the model's records, the delays bounded as the zone parameter model
    // offers them (open where it describes none), the scan skip counts as the area page.
    static HeldAreaRecordRanges bounded(int model, const QJsonArray &zoneParameters,
                                        const FieldRange &scanSkips);

    const QVector<Layout> &layouts() const { return m_layouts.layouts(); }
    // The layout of a record of that group and length; null when the model has none.
    const Layout *layoutOf(int group, int length) const
    {
        return m_layouts.layoutOf(group, length);
    }
    FieldRange rangeOf(Kind kind) const;

    // Brings every record the general setting holds into its layout's ranges; the corrections.
    // The scan skip counts of the first `activeAreas` areas are the areas' own, which a write
    // takes in their stead: left as held, and named with the areas.
    QVector<FieldCorrection> bringIntoRange(GeneralSetting *general, int activeAreas = 0) const;
    // The same for one record: the record now (empty when it is dropped), the changes named.
    QByteArray recordInRange(int group, const QByteArray &record,
                             QVector<FieldCorrection> *corrections) const;

private:
    class AreaFields;

    HeldRecordLayouts m_layouts;
    FieldRange m_offDelays = FieldRange::open();
    FieldRange m_onDelays = FieldRange::open();
    FieldRange m_scanSkips = FieldRange::open();
};

#endif // HELDAREARECORDRANGES_H
