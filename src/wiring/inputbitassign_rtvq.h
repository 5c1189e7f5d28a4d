#ifndef INPUTBITASSIGN_RTVQ_H
#define INPUTBITASSIGN_RTVQ_H

#include "rtvqbitassignfront.h"

// The RTVQ input process data, static or encoder layout.
class InputBitAssign_RTVQ : public RtvqBitAssignFront
{
    Q_OBJECT
public:
    InputBitAssign_RTVQ(QTableWidget *table, QObject *parent);

protected:
    BaseBitAssign *createVariant(int variant) override;
};

#endif // INPUTBITASSIGN_RTVQ_H
