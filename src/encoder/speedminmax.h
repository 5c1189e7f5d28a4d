#ifndef SPEEDMINMAX_H
#define SPEEDMINMAX_H

#include <QMetaType>
#include <QPair>
#include <QVector>

// The range a bound editor accepts.
struct SpeedMinMax
{
    int min = -2000;
    int max = 2000;

    bool operator==(const SpeedMinMax &other) const { return min == other.min && max == other.max; }
    bool operator!=(const SpeedMinMax &other) const { return !(*this == other); }
};

// Per row: the range of the from editor, then that of the to editor.
using SpeedRowLimits = QVector<QPair<SpeedMinMax, SpeedMinMax>>;

Q_DECLARE_METATYPE(SpeedMinMax)

#endif // SPEEDMINMAX_H
