#ifndef OWR_RETURNPARAMETERMACHINE_NO1_H
#define OWR_RETURNPARAMETERMACHINE_NO1_H

#include "owr_returnparametermachine.h"

// The return of substrate No1, with its thresholds.
class OWR_ReturnParameterMachine_No1 : public OWR_ReturnParameterMachine
{
    Q_OBJECT
public:
    explicit OWR_ReturnParameterMachine_No1(QObject *parent = nullptr)
        : OWR_ReturnParameterMachine(parent, 0)
    { }
};

#endif // OWR_RETURNPARAMETERMACHINE_NO1_H
