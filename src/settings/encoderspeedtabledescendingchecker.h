#ifndef ENCODERSPEEDTABLEDESCENDINGCHECKER_H
#define ENCODERSPEEDTABLEDESCENDINGCHECKER_H

#include "encoderspeedargs.h"

#include <QObject>
#include <QVector>

// Rules of a band table whose bands run downwards: each band from >= to, and each band starts one
// unit below the end of the one before.
class EncoderSpeedTableDescendingChecker : public QObject
{
    Q_OBJECT

public:
    explicit EncoderSpeedTableDescendingChecker(QObject *parent = nullptr);

    void setSpeedLimits(const int &minimum, const int &maximum);
    int minimumSpeed() const { return m_minimumSpeed; }
    int maximumSpeed() const { return m_maximumSpeed; }

    // The band whose editable bound lies within [low, high], or -1. A band's from bound is edited
    // through the to bound of the band before it, so a from bound in range names that band.
    int rowOfArgsBound(const QVector<EncoderSpeedArgs> &rows, const int &low,
                       const int &high) const;

private:
    int m_minimumSpeed = -2000;
    int m_maximumSpeed = 2000;
};

#endif // ENCODERSPEEDTABLEDESCENDINGCHECKER_H
