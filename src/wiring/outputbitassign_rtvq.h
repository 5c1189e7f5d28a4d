#ifndef OUTPUTBITASSIGN_RTVQ_H
#define OUTPUTBITASSIGN_RTVQ_H

#include "rtvqbitassignfront.h"

// The RTVQ output process data, static or encoder layout.
class OutputBitAssign_RTVQ : public RtvqBitAssignFront
{
    Q_OBJECT
public:
    OutputBitAssign_RTVQ(QTableWidget *table, QObject *parent);

protected:
    BaseBitAssign *createVariant(int variant) override;
};

#endif // OUTPUTBITASSIGN_RTVQ_H
