#ifndef OWR_RETURNPARAMETERMACHINE_NO3_H
#define OWR_RETURNPARAMETERMACHINE_NO3_H

#include "owr_returnparametermachine.h"

// The return of substrate No3, with its thresholds; a second instance serves the No3 of the
// VN with FPGA 211A and the RTV firmware.
class OWR_ReturnParameterMachine_No3 : public OWR_ReturnParameterMachine
{
    Q_OBJECT
public:
    explicit OWR_ReturnParameterMachine_No3(QObject *parent = nullptr, int substrate = 2)
        : OWR_ReturnParameterMachine(parent, substrate)
    { }
};

#endif // OWR_RETURNPARAMETERMACHINE_NO3_H
