#ifndef OWR_RETURNPARAMETERMACHINE_NO2_H
#define OWR_RETURNPARAMETERMACHINE_NO2_H

#include "owr_returnparametermachine.h"

// The return of substrate No2, with its thresholds.
class OWR_ReturnParameterMachine_No2 : public OWR_ReturnParameterMachine
{
    Q_OBJECT
public:
    explicit OWR_ReturnParameterMachine_No2(QObject *parent = nullptr)
        : OWR_ReturnParameterMachine(parent, 1)
    { }
};

#endif // OWR_RETURNPARAMETERMACHINE_NO2_H
