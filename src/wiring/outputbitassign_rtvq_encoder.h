#ifndef OUTPUTBITASSIGN_RTVQ_ENCODER_H
#define OUTPUTBITASSIGN_RTVQ_ENCODER_H

#include "outputbitassign_rtvq_static.h"

// RTVQ output process data with encoder input: the static rows and the reported encoder
// velocities in rows 34 to 41.
class OutputBitAssign_RTVQ_Encoder : public OutputBitAssign_RTVQ_Static
{
    Q_OBJECT
public:
    OutputBitAssign_RTVQ_Encoder(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
};

#endif // OUTPUTBITASSIGN_RTVQ_ENCODER_H
