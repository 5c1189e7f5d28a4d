/*
 * Only hands the parent on; the t05 judge does the work.
 */
#include "safetyprotocolcommand_t05_v01.h"

SafetyProtocolCommand_t05_v01::SafetyProtocolCommand_t05_v01(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{ }
