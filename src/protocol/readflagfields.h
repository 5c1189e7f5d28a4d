#ifndef READFLAGFIELDS_H
#define READFLAGFIELDS_H

#include "catalogue/fieldrange.h"
#include "settings/interlocksetting.h"
#include "settings/referencemonitorsetting.h"

#include <QCoreApplication>
#include <QVector>

// The flags of the replies (the EtherCAT models' switches, every model's reference monitoring)
// that the configuration holds as bools or modes: a flag is 1 or 0, and an interlock's manual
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
    // The reference monitoring's response time code of the extended functions (0 one second,
    // 1 the active response time); the type the configuration takes: any other number is the
    // active response time, a field that holds no number one second.
    static ReferenceMonitorSetting::ResponseTimeType referenceResponseTime(Corrections &corrections,
                                                                          const QByteArray &field);
    // The manual start and manual restart flags of a channel (from 1) as the mode the
    // configuration takes: a manual restart held is kept (no mode restarts by hand and starts
    // on its own, so such a channel starts by hand too), a manual start alone restarts on its
    // own, and neither flag is the automatic mode.
    static InterlockSetting::SRMode startRestartMode(int start, int restart);
    static void interlockStartRestart(Corrections &corrections, int channel, int start,
                                      int restart, InterlockSetting::SRMode mode);
};

#endif // READFLAGFIELDS_H
