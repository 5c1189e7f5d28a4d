#ifndef OUTPUTBITASSIGN_RTVQ_STATIC_H
#define OUTPUTBITASSIGN_RTVQ_STATIC_H

#include "basebitassign.h"

// RTVQ output process data without encoder input, 42 rows that no setting changes.
class OutputBitAssign_RTVQ_Static : public BaseBitAssign
{
    Q_OBJECT
public:
    OutputBitAssign_RTVQ_Static(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;

protected:
    void fillPositionColumns();
    void setDefaultNames();
};

#endif // OUTPUTBITASSIGN_RTVQ_STATIC_H
