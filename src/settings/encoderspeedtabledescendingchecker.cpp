#include "encoderspeedtabledescendingchecker.h"

EncoderSpeedTableDescendingChecker::EncoderSpeedTableDescendingChecker(QObject *parent)
    : QObject(parent)
{ }

void EncoderSpeedTableDescendingChecker::setSpeedLimits(const int &minimum, const int &maximum)
{
    m_minimumSpeed = minimum;
    m_maximumSpeed = maximum;
}

int EncoderSpeedTableDescendingChecker::rowOfArgsBound(const QVector<EncoderSpeedArgs> &rows,
                                                       const int &low, const int &high) const
{
    for (int i = 0; i < rows.size(); ++i) {
        const long from = rows.at(i).fromSpeed();
        if (from >= low && from <= high)
            return i == 0 ? 0 : i - 1;
        const long to = rows.at(i).toSpeed();
        if (to >= low && to <= high)
            return i;
    }
    return -1;
}
