/*
 * Binds the shared variable pitch calculation to number 4, not 3, because SubstrateNumber gives 3
 * to No4 and 4 to the RTV variant.
 */
#ifndef OWR_DACALCULATIONMACHINE_NO3_RTV_H
#define OWR_DACALCULATIONMACHINE_NO3_RTV_H

#include "owr_variablepitchbase.h"

// The DA calculation of substrate No3_RTV.
class OWR_DACalculationMachine_No3_RTV : public OWR_VariablePitchBase
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No3_RTV(QObject *parent = nullptr)
        : OWR_VariablePitchBase(parent, 4)
    { }
};

#endif // OWR_DACALCULATIONMACHINE_NO3_RTV_H
