#ifndef INPUTBITASSIGN_RTVQ_STATIC_H
#define INPUTBITASSIGN_RTVQ_STATIC_H

#include "basebitassign.h"

// RTVQ input process data without encoder input: eight area input bits, 44 rows.
class InputBitAssign_RTVQ_Static : public BaseBitAssign
{
    Q_OBJECT
public:
    InputBitAssign_RTVQ_Static(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;

protected:
    void fillPositionColumns();
    void setDefaultNames();
    void updateMutingNames(SafetyData::SafetySensorSettings *settings);
    void updateInterlockNames(SafetyData::SafetySensorSettings *settings);
};

#endif // INPUTBITASSIGN_RTVQ_STATIC_H
