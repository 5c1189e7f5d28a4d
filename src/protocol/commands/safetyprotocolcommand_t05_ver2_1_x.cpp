/*
 * Only hands the parent on; table and judging come from v02.
 */
#include "safetyprotocolcommand_t05_ver2_1_x.h"

SafetyProtocolCommand_t05_Ver2_1_X::SafetyProtocolCommand_t05_Ver2_1_X(QObject *parent)
    : SafetyProtocolCommand_t05_v02(parent)
{ }
