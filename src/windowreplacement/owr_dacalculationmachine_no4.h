/*
 * Binds the shared variable pitch calculation to number 3, the value of SubstrateNumber No4, and
 * adds nothing else.
 */
#ifndef OWR_DACALCULATIONMACHINE_NO4_H
#define OWR_DACALCULATIONMACHINE_NO4_H

#include "owr_variablepitchbase.h"

// The DA calculation of substrate No4.
class OWR_DACalculationMachine_No4 : public OWR_VariablePitchBase
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No4(QObject *parent = nullptr)
        : OWR_VariablePitchBase(parent, 3)
    { }
};

#endif // OWR_DACALCULATIONMACHINE_NO4_H
