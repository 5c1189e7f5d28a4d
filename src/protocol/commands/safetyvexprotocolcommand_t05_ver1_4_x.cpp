/*
 * Forwards the parent only; the reply table is that of 1.3.
 */
#include "safetyvexprotocolcommand_t05_ver1_4_x.h"

SafetyVexProtocolCommand_t05_Ver1_4_X::SafetyVexProtocolCommand_t05_Ver1_4_X(QObject *parent)
    : SafetyVexProtocolCommand_t05_Ver1_3_X(parent)
{ }
