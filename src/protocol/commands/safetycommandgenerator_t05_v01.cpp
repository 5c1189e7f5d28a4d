/*
 * Passes the parent on; requests and payloads come from the base class.
 */
#include "safetycommandgenerator_t05_v01.h"

SafetyCommandGenerator_t05_v01::SafetyCommandGenerator_t05_v01(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{ }
