#ifndef ENCODERSPEEDTABLEDESCENDINGCHECKER_H
#define ENCODERSPEEDTABLEDESCENDINGCHECKER_H

#include "abstractencoderspeedtablechecker.h"

// Bands running downwards: from >= to, each band starting one unit below the end of the one
// before.
class EncoderSpeedTableDescendingChecker : public AbstractEncoderSpeedTableChecker
{
    Q_OBJECT

public:
    explicit EncoderSpeedTableDescendingChecker(QObject *parent = nullptr);

protected:
    int direction() const override { return -1; }
    // Only the clamp against the top limit is announced in this direction.
    bool announcesRoomClamp() const override { return false; }
};

#endif // ENCODERSPEEDTABLEDESCENDINGCHECKER_H
