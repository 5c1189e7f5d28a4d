/*
 * Adds only a constructor; the payloads come from the 2.4.x generator.
 */
#include "safetycommandgenerator_t05_ver2_4_x_lowcost.h"

SafetyCommandGenerator_t05_Ver2_4_X_Lowcost::SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(
    QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{ }
