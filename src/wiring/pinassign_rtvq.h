#ifndef PINASSIGN_RTVQ_H
#define PINASSIGN_RTVQ_H

#include "pinassign_rtv.h"

// The RTVQ connector: as the RTV, and encoders 3 and 4 can take pins 7 to 10.
class PinAssign_RTVQ : public PinAssign_RTV
{
    Q_OBJECT
public:
    PinAssign_RTVQ(QTableWidget *table, QObject *parent);

    void updateEncoderRows(SafetyData::SafetySensorSettings *settings) override;
};

#endif // PINASSIGN_RTVQ_H
