/*
 * Binds the shared variable pitch calculation to number 2, the value of SubstrateNumber No3, and
 * adds nothing else.
 */
#ifndef OWR_DACALCULATIONMACHINE_NO3_H
#define OWR_DACALCULATIONMACHINE_NO3_H

#include "owr_variablepitchbase.h"

// The DA calculation of substrate No3.
class OWR_DACalculationMachine_No3 : public OWR_VariablePitchBase
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No3(QObject *parent = nullptr)
        : OWR_VariablePitchBase(parent, 2)
    { }
};

#endif // OWR_DACALCULATIONMACHINE_NO3_H
