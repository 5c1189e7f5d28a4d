#ifndef INPUTBITASSIGN_RTVQ_ENCODER_H
#define INPUTBITASSIGN_RTVQ_ENCODER_H

#include "basebitassign.h"

// RTVQ input process data with encoder input: pattern bits and encoder velocities, 43 rows.
// Muting has no bits in this layout.
class InputBitAssign_RTVQ_Encoder : public BaseBitAssign
{
    Q_OBJECT
public:
    InputBitAssign_RTVQ_Encoder(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;

protected:
    void fillPositionColumns();
    void setDefaultNames();
    void updateInterlockNames(SafetyData::SafetySensorSettings *settings);
};

#endif // INPUTBITASSIGN_RTVQ_ENCODER_H
