/*
 * Forwards the parent only; the reply table is the inherited one.
 */
#include "safetyvexprotocolcommand_t05_ver1_2_x.h"

SafetyVexProtocolCommand_t05_Ver1_2_X::SafetyVexProtocolCommand_t05_Ver1_2_X(QObject *parent)
    : SafetyVexProtocolCommand_t05_Ver1_1_X(parent)
{ }
