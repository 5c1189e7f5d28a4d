/*
 * Binds the shared variable pitch calculation to number 1, the value of SubstrateNumber No2, and
 * adds nothing else.
 */
#ifndef OWR_DACALCULATIONMACHINE_NO2_H
#define OWR_DACALCULATIONMACHINE_NO2_H

#include "owr_variablepitchbase.h"

// The DA calculation of substrate No2.
class OWR_DACalculationMachine_No2 : public OWR_VariablePitchBase
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No2(QObject *parent = nullptr)
        : OWR_VariablePitchBase(parent, 1)
    { }
};

#endif // OWR_DACALCULATIONMACHINE_NO2_H
