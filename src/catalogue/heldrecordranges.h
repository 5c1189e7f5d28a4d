#ifndef HELDRECORDRANGES_H
#define HELDRECORDRANGES_H

#include "heldrecordlayouts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVector>

class EncoderInputSetting;

// The encoder records a sensor held, kept with a configuration so that a write gives back the
// fields it does not use: what each record of a model holds, field by field, from the record
// layouts, and the values each field takes. A record held from a reply or a file reaches a
// write only through the check of HeldRecordLayouts.
class HeldRecordRanges
{
    Q_DECLARE_TR_FUNCTIONS(HeldRecordRanges)

public:
    // What a field holds, and so the values it takes.
    enum Kind {
        Built, // written from the configuration every time, never from the record held
        Flag, // 0 or 1
        UseType, // 0 not used, 1 static input, 2 encoder input
        Area, // an active area, or FF for none
        Speed, // cm/s, signed, or 7FFF for none
        AngularSpeed, // deg/s, signed, or 7FFF for none
        RightSide, // which encoders are on the right: 0 to 2
        VehicleWidth, // cm, or 0 for none
    };
    using Run = HeldRecordLayouts::Run;
    using Layout = HeldRecordLayouts::Layout;

    // No pair: no record is held.
    HeldRecordRanges() = default;
    // The layouts of the model's encoder records (-1: none in particular, every model's).
    static HeldRecordRanges bounded(int model = -1);

    const QVector<Layout> &layouts() const { return m_layouts.layouts(); }
    // The layout of a record of that group and length; null when the model has none.
    const Layout *layoutOf(int group, int length) const
    {
        return m_layouts.layoutOf(group, length);
    }
    // The values a field of that kind takes, with that many active areas.
    static FieldRange rangeOf(Kind kind, int activeAreas);

    // Brings every record the encoder holds into its layout's ranges, with that many active
    // areas to switch to; the corrections made, record by record.
    QVector<FieldCorrection> bringIntoRange(EncoderInputSetting *encoder, int activeAreas) const;
    // The same for one record, every field checked: the record now (empty when it is
    // dropped), the changes named.
    QByteArray recordInRange(int group, const QByteArray &record, int activeAreas,
                             QVector<FieldCorrection> *corrections) const;

private:
    class EncoderFields;

    HeldRecordLayouts m_layouts;
};

#endif // HELDRECORDRANGES_H
