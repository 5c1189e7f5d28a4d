/*
 * Binds the shared variable pitch calculation to number 0, the value of SubstrateNumber No1, and
 * adds nothing else.
 */
#ifndef OWR_DACALCULATIONMACHINE_NO1_H
#define OWR_DACALCULATIONMACHINE_NO1_H

#include "owr_variablepitchbase.h"

// The DA calculation of substrate No1.
class OWR_DACalculationMachine_No1 : public OWR_VariablePitchBase
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No1(QObject *parent = nullptr)
        : OWR_VariablePitchBase(parent, 0)
    { }
};

#endif // OWR_DACALCULATIONMACHINE_NO1_H
