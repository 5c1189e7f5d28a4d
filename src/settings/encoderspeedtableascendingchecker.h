#ifndef ENCODERSPEEDTABLEASCENDINGCHECKER_H
#define ENCODERSPEEDTABLEASCENDINGCHECKER_H

#include "abstractencoderspeedtablechecker.h"

// Bands running upwards: from <= to, each band starting one unit above the end of the one before.
class EncoderSpeedTableAscendingChecker : public AbstractEncoderSpeedTableChecker
{
    Q_OBJECT

public:
    explicit EncoderSpeedTableAscendingChecker(QObject *parent = nullptr);

protected:
    int direction() const override { return 1; }
    bool announcesRoomClamp() const override { return true; }
};

#endif // ENCODERSPEEDTABLEASCENDINGCHECKER_H
