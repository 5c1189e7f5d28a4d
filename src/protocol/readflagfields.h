#ifndef READFLAGFIELDS_H
#define READFLAGFIELDS_H

#include "settings/fieldrange.h"
#include "settings/interlocksetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"

#include <QCoreApplication>
#include <QVector>

// The flags of the replies (the switches of every model) that the configuration holds as
// bools or modes: a flag is 1 or 0, and an interlock's manual
// start and manual restart flags give one of its three modes. A value a reply holds otherwise
// is named as found and as the configuration gives it back, so that the read's warning says
// what the next write changes.
class ReadFlagFields
{
    Q_DECLARE_TR_FUNCTIONS(ReadFlagFields)

public:
    using Corrections = QVector<FieldCorrection>;

    // Input 1 or 2 of the muting or interlock function wired to the sensor (1) or carried by
    // the fieldbus (0); the flag the configuration takes.
    static bool wiredInput(Corrections &corrections, bool interlock, int input, int found);
    // The interlock or muting of a channel (from 1) on; the flag the configuration takes.
    static bool interlockEnabled(Corrections &corrections, int channel, int found);
    static bool mutingEnabled(Corrections &corrections, int channel, int found);
    // The sensing record's switches; the flag the configuration takes.
    static bool laserOffEnabled(Corrections &corrections, int found);
    static bool upsideDownEnabled(Corrections &corrections, int found);
    static bool referenceMonitoringEnabled(Corrections &corrections, int found);
    // The wired models' extended functions record: the 7 segment display on.
    static bool segmentDisplayEnabled(Corrections &corrections, int found);
    // The sensing record's count of areas: a read takes no more than a sensor of the model
    // holds (modelAreas); the count the configuration takes.
    static int activeAreas(Corrections &corrections, int found, int modelAreas);
    // The wired models' flags: an EDM entry (from 1), dual protection, the area sequence check,
    // and the manual restart of an interlock (from 1) of the first record layout.
    static bool edmEnabled(Corrections &corrections, int entry, int found);
    static bool dualProtectionEnabled(Corrections &corrections, int found);
    static bool areaSequenceChecked(Corrections &corrections, int found);
    static bool manualRestart(Corrections &corrections, int channel, int found);
    // The fieldbus models' encoder basics: the input on, its signals carried by the fieldbus
    // (0 the wired inputs; any other value is the fieldbus, written 1), and the speed check
    // and the independent check of a pattern (from 1).
    static bool encoderInputEnabled(Corrections &corrections, int found);
    // The wired models' input E of the eight-pattern encoder records (patterns 5 to 8 in use).
    static bool encoderInputEEnabled(Corrections &corrections, int found);
    static bool encoderSignalsOverFieldbus(Corrections &corrections, int found);
    static bool encoderSpeedCheck(Corrections &corrections, int pattern, int found);
    static bool encoderIndependentCheck(Corrections &corrections, int pattern, int found);
    // The general encoder records' switches (VNQ, RTVQ): encoders 3 and 4 used, and the
    // encoder signals on the sensor's own inputs (RTVQ).
    static bool fourEncodersUsed(Corrections &corrections, int found);
    static bool encoderHardwareInputsUsed(Corrections &corrections, int found);
    // The checks of a static pattern (from 1) beside its speed and independent checks, as the
    // general encoder records hold them.
    enum PatternCheck {
        AngularSpeedCheck,
        FsoeSpeedCheckOfEncoders,
        FsoeSpeedCheckOfMainDevice,
        FsoeAngularSpeedCheckOfEncoders,
        FsoeAngularSpeedCheckOfMainDevice,
        FsoeIndependentCheck,
    };
    static bool encoderPatternCheck(Corrections &corrections, PatternCheck check, int pattern,
                                    int found);
    // The master/slave record's switches: the coupling on, and the slaves' outputs used.
    static bool masterSlaveEnabled(Corrections &corrections, int found);
    static bool slaveOutputsUsed(Corrections &corrections, int found);
    // The EtherCAT models' UDP output switch.
    static bool udpOutputEnabled(Corrections &corrections, int found);
    // The later master/slave records' switches: the VN compatible mode, and the slaves' OSSD
    // sent to the master. A firmware that does not offer one (`offered` false) holds and is
    // written 0 in its place.
    static bool vnCompatibleModeEnabled(Corrections &corrections, int found, bool offered);
    static bool sendSlaveOssd(Corrections &corrections, int found, bool offered);
    // The area switching input mode of the sensing record (1 the fixed input mode, 0 the pair
    // input mode); a firmware that offers no fixed input mode (`offered` false) holds and is
    // written 0 there. The mode the configuration takes.
    static SensingSetting::InputModeType inputMode(Corrections &corrections, int found,
                                                   bool offered);
    // One flag of an area sequence row: whether area `next` may follow area `area` (both from
    // 0). An area may always stay where it is: its own flag is 1.
    static bool mayFollow(Corrections &corrections, int area, int next, int found);
    // The later wired records' start and restart fields of an interlock (from 1): start 0 the
    // interlock off, 1 by hand, 2 on its own; restart 1 by hand, else on its own (2 with an
    // automatic start, 0 with a manual one). The mode the configuration takes and whether the
    // interlock is on; a start field of another value is an interlock that is off, and a pair
    // no mode holds keeps its start field where a mode holds it.
    static bool wiredStartRestart(Corrections &corrections, int channel, int start, int restart,
                                  InterlockSetting::SRMode *mode);
    // The later wired records' communication error flags of an interlock (from 1): whether it
    // is watched, and whether it restarts by hand after one.
    static bool communicationError(Corrections &corrections, int channel, int watched, int manual,
                                   bool *manualRestart);
    // The reference monitoring's response time code of the extended functions (0 one second,
    // 1 the active response time); the type the configuration takes: any other number is the
    // active response time, a field that holds no number one second.
    static ReferenceMonitorSetting::ResponseTimeType referenceResponseTime(Corrections &corrections,
                                                                           const QByteArray &field);
    // The manual start and manual restart flags of a channel (from 1), read into its interlock
    // after its mode (InterlockSetting::modeOfFlags): a pair of flags is a mode the sensor
    // holds, kept as held where a write would put the mode otherwise (an automatic start with a
    // manual restart, manual start and automatic restart); a field of any other value is named
    // with the flag the mode is written with.
    static void interlockStartRestart(Corrections &corrections, int channel, int start, int restart,
                                      InterlockSetting *interlock);
};

#endif // READFLAGFIELDS_H
