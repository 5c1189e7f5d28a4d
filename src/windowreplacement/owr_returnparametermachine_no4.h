#ifndef OWR_RETURNPARAMETERMACHINE_NO4_H
#define OWR_RETURNPARAMETERMACHINE_NO4_H

#include "owr_returnparametermachine.h"

// The return of substrate No4, with its thresholds.
class OWR_ReturnParameterMachine_No4 : public OWR_ReturnParameterMachine
{
    Q_OBJECT
public:
    explicit OWR_ReturnParameterMachine_No4(QObject *parent = nullptr)
        : OWR_ReturnParameterMachine(parent, 3)
    { }
};

#endif // OWR_RETURNPARAMETERMACHINE_NO4_H
