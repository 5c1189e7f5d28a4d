/*
 * Inherits the 2.1.x payloads and changes only the error-log request, to sub-header 02.
 */
#include "safetycommandgenerator_t05_ver2_3_x_lowcost.h"

SafetyCommandGenerator_t05_Ver2_3_X_Lowcost::SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(
    QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{ }

QByteArray SafetyCommandGenerator_t05_Ver2_3_X_Lowcost::errorLogReadCommand() const
{
    return QByteArrayLiteral("ER02");
}
