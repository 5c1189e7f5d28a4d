/*
 * Defines the waits and limits shared by the whole process, with their defaults and the way back
 * to them.
 */
#include "owr_timing.h"

int OWR_Timing::s_settleWait = 100;
int OWR_Timing::s_withoutRebootWait = 300;
int OWR_Timing::s_pollWait = 3000;
int OWR_Timing::s_restartWait = 15000;
int OWR_Timing::s_readyLimit = 60000;
int OWR_Timing::s_collectionLimit = 10000;
int OWR_Timing::s_checkReadingLimit = 100;

// These numbers repeat the initializers above, so a default has to be changed in both places.
void OWR_Timing::restoreDefaults()
{
    s_settleWait = 100;
    s_withoutRebootWait = 300;
    s_pollWait = 3000;
    s_restartWait = 15000;
    s_readyLimit = 60000;
    s_collectionLimit = 10000;
    s_checkReadingLimit = 100;
}
