#ifndef ABSTRACTENCODERSPEEDTABLECHECKER_H
#define ABSTRACTENCODERSPEEDTABLECHECKER_H

#include "encoderspeedargs.h"

#include <QList>
#include <QObject>
#include <QVector>

class IEncoderSpeedRow;

// Rules that keep a list of speed bands chained (each band starts one unit past the end of the
// one before), inside the speed limits, and with room for every later band. The rows are either
// on-screen band editors or plain band values; the checker corrects them in place.
class AbstractEncoderSpeedTableChecker : public QObject
{
    Q_OBJECT

public:
    using Rows = QList<IEncoderSpeedRow *>;
    using Args = QVector<EncoderSpeedArgs>;

    void setSpeedLimits(const int &min, const int &max);
    void setMinSpeed(const int &min);
    void setMaxSpeed(const int &max);
    void speedLimits(int *min, int *max) const;

    // Makes room for the rows appended at startRow and after by carving them off the row before.
    virtual void rechainBounds(const Rows &rows, const int &startRow);
    // Chains and clamps the rows from startRow on.
    virtual void rechainArgs(Args &rows, const int &startRow);
    // As rechainArgs, and also sets the ranges of the rows' bound editors.
    virtual void clampRows(const Rows &rows, const int &startRow);
    // The row whose editable bound lies in [low, high], or -1. A row's from bound is edited
    // through the to bound of the row before it, so a from bound in range names that row.
    virtual int rowOfArgsBound(const Args &rows, const int &low, const int &high) const;
    // Flags the editable bounds that lie in [low, high] as warnings.
    virtual void markBoundsInRange(const Rows &rows, const int &low, const int &high);
    // The row whose band holds speed, or -1.
    virtual int rowOfSpeed(const Rows &rows, const int &speed) const;
    // Only the first from bound and every to bound can be edited; the rest follow the chain.
    virtual void clearMarks(const Rows &rows);

protected:
    explicit AbstractEncoderSpeedTableChecker(QObject *parent = nullptr);

    // +1 when the bands run upwards, -1 when they run downwards.
    virtual int direction() const = 0;
    // Whether pulling the first from bound back to leave room for the later rows is announced.
    virtual bool announcesRoomClamp() const = 0;

private:
    int m_maxSpeed = 2000;
    int m_minSpeed = -2000;
};

// A new checker for bands running downwards when descending is non-zero, upwards otherwise.
// The caller owns it.
AbstractEncoderSpeedTableChecker *createEncoderSpeedTableChecker(const int &descending,
                                                                 QObject *parent = nullptr);

#endif // ABSTRACTENCODERSPEEDTABLECHECKER_H
