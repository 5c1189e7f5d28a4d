#ifndef HELDRECORDLAYOUTS_H
#define HELDRECORDLAYOUTS_H

#include "settings/fieldrange.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QVector>

#include <optional>

// Records a sensor held, kept with a configuration so that a write gives back the fields it
// does not use, described as runs of fields by kind, one layout a record; and the one check
// that lets such a record reach a write. A field of other characters than the sensor's
// hexadecimal digits, or whose value is out of its range, is brought into range; a record of
// a length no layout has, or of a request group none has, is dropped. Each change is named.
// What the kinds mean, the values they take and how changes are named belongs to the owner
// of the layouts (the encoder records, the per-area records).
class HeldRecordLayouts
{
    Q_DECLARE_TR_FUNCTIONS(HeldRecordLayouts)

public:
    // count fields of width characters each, of the owner's kind; detail tells fields of one
    // kind apart where the owner needs it (the protection zone of a delay).
    struct Run
    {
        int count;
        int width;
        int kind;
        int detail = 0;
    };
    // The records of `groups` request groups from `group` on, sub-headers counted up from
    // `subHeader`, each `length` characters of these runs.
    struct Layout
    {
        int group;
        int groups;
        int subHeader;
        QVector<Run> runs;
        int length() const;
    };

    // The layouts of the records of one model.
    struct ModelLayouts
    {
        int model;
        QVector<Layout> layouts;
    };

    // How a field of one kind is checked.
    enum Check {
        Skipped, // written from the configuration every time: the record's copy is not looked at
        Characters, // written from the configuration every time, but kept as held: digits only
        Value, // a value in the range
    };
    struct FieldRule
    {
        Check check = Skipped;
        FieldRange range = FieldRange::open();
        // A value of width 4 is a signed 16-bit number.
        bool signedValue = false;
        // What a field of other characters is taken as, before it is brought into range.
        int notANumber = 0;
        // What a value out of range becomes; none: the nearest in range.
        std::optional<int> outside;
    };
    // What the owner of the layouts says of its fields.
    class Fields
    {
    public:
        virtual ~Fields() = default;
        virtual FieldRule ruleOf(int kind) const = 0;
        // The name of the record of that group and length, as a change of it is named.
        virtual QString recordName(int group, int length) const = 0;
        // The name of a field: `index` its place in its run, `field` in the record (from 1).
        virtual QString fieldName(int group, int length, const Run &run, int index,
                                  int field) const = 0;
        // The places of the fields of that record a write takes from the configuration in
        // their stead, checked and named by the configuration's own ranges: left as held.
        virtual QSet<int> takenElsewhere(int group, int length) const
        {
            Q_UNUSED(group)
            Q_UNUSED(length)
            return {};
        }
    };

    // No layouts: nothing is checked, every record passes as it is.
    HeldRecordLayouts() = default;
    // The layouts of that model's rows of the table (-1: of every model).
    HeldRecordLayouts(const QVector<ModelLayouts> &table, int model);

    bool isBounded() const { return m_bounded; }
    const QVector<Layout> &layouts() const { return m_layouts; }
    // The layout of a record of that group and length; null when there is none.
    const Layout *layoutOf(int group, int length) const;
    // The first layout of that group, whatever its length; null when there is none.
    const Layout *firstOfGroup(int group) const;

    // One record brought into its layout's ranges: the record now (empty when it is dropped),
    // the changes named.
    QByteArray recordInRange(int group, const QByteArray &record, const Fields &fields,
                             QVector<FieldCorrection> *corrections) const;
    // Every record so; an empty record is none held and goes.
    QMap<int, QByteArray> recordsInRange(const QMap<int, QByteArray> &records, const Fields &fields,
                                         QVector<FieldCorrection> *corrections) const;

private:
    QVector<Layout> m_layouts;
    bool m_bounded = false;
};

#endif // HELDRECORDLAYOUTS_H
