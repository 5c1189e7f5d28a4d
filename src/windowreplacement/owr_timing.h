#ifndef OWR_TIMING_H
#define OWR_TIMING_H

// Every wait and limit of the window replacement procedure, in one place so that tests can
// shorten them. A wait is a single-shot timer: the machine goes on when it fires, and no
// reply is handled inside it.
class OWR_Timing
{
public:
    // After a mode change, a flash write start or a CRC calculation.
    static int settleWaitMs() { return s_settleWait; }
    static void setSettleWaitMs(int ms) { s_settleWait = ms; }
    // After a flash end that does not restart the sensor.
    static int withoutRebootWaitMs() { return s_withoutRebootWait; }
    static void setWithoutRebootWaitMs(int ms) { s_withoutRebootWait = ms; }
    // Between two device-state polls after a restart.
    static int pollWaitMs() { return s_pollWait; }
    static void setPollWaitMs(int ms) { s_pollWait = ms; }
    // From the flash end to the reconnection: the sensor is restarting.
    static int restartWaitMs() { return s_restartWait; }
    static void setRestartWaitMs(int ms) { s_restartWait = ms; }
    // How long after the reconnection the sensor may take to become ready.
    static int readyLimitMs() { return s_readyLimit; }
    static void setReadyLimitMs(int ms) { s_readyLimit = ms; }
    // Measurement records one contamination collection may take before it gives up.
    static int collectionRecordLimit() { return s_collectionLimit; }
    static void setCollectionRecordLimit(int count) { s_collectionLimit = count; }
    // Readings the all-channel DA check takes at most to see both signal levels.
    static int checkReadingLimit() { return s_checkReadingLimit; }
    static void setCheckReadingLimit(int count) { s_checkReadingLimit = count; }

    // Back to the values the procedure runs with.
    static void restoreDefaults();

private:
    static int s_settleWait;
    static int s_withoutRebootWait;
    static int s_pollWait;
    static int s_restartWait;
    static int s_readyLimit;
    static int s_collectionLimit;
    static int s_checkReadingLimit;
};

#endif // OWR_TIMING_H
