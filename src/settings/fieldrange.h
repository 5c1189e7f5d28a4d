#ifndef FIELDRANGE_H
#define FIELDRANGE_H

#include <QString>
#include <QVector>
#include <QtGlobal>

// The values a bounded field takes: every whole number between the bounds, or only the codes
// listed; and the values that say "none" (no area, no speed), which are kept as they are.
struct FieldRange
{
    int minimum = 0;
    int maximum = 0;
    QVector<int> codes; // ascending; empty: every value between the bounds
    QVector<int> none;

    // Wide enough for any number a file gives (speeds are read as long).
    bool contains(qint64 value) const;
    // The value in range nearest to it (never a "none"); of two as near, the lower.
    int nearest(qint64 value) const;
    // Every value: the field is not bounded in this configuration.
    static FieldRange open();
    bool isOpen() const;
};

// One value brought into range: the field, the value found and the value now, as shown.
struct FieldCorrection
{
    QString field;
    QString found;
    QString now;
    bool operator==(const FieldCorrection &other) const
    {
        return field == other.field && found == other.found && now == other.now;
    }
};

#endif // FIELDRANGE_H
