#ifndef SIMFIXTURE_H
#define SIMFIXTURE_H

#include "simcontamination.h"
#include "simgeneration.h"
#include "simlogs.h"
#include "simscanscript.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// The identity and stored contents the simulated sensor starts with. The identity (product
// and firmware) chooses the generation whose records the sensor has.
struct SimFixture
{
    using Value = SimGeneration::Value;
    static constexpr int ScanSteps = 1081;

    QByteArray product = "ZEB-05VN";
    QByteArray firmware = "02.04.05";
    QByteArray password = "12345678";
    QByteArray sensorType; // empty: the generation's
    QByteArray serial = "SIM00000001";
    QByteArray versionExtra = "SIMULATED";
    QByteArray versionStatus = "00";
    QByteArray fpgaVersion = "01.00";
    QByteArray deviceState = "0";
    bool masterSlaveEnabled = false; // "SR07" starts with the enabled flag set
    bool lockoutAfterRestart = false; // scans after a restart carry the lockout flag
    bool answersAppVersion = true; // "VR42"; older firmware answers only "VR00"

    // Stored records by the request that reads them ("SR00", "PR0051", ...); a record not
    // listed holds its generation's default text.
    QMap<QByteArray, QByteArray> records;
    QList<Value> values; // "#" values; empty: those of the generation
    SimLogs logs; // served as "ER01", "ER02" and "DL00" unless a record of that name is set

    // Scan replies ("AR00" or "PD00" unless a record of that name is set): the status characters
    // before the ranges (filled with '0'), and the range of each step (a gentle curve where unset).
    QByteArray scanStatus;
    QVector<int> scanRanges;
    static int defaultScanRange(int step) { return 3000 + (step % 100) * 10; }
    // When it holds scans, the "AR00" replies of the VN and VNQ lines and the "PD00" replies of
    // the RTVQ play it in a loop, each with its own status and ranges, no faster than one per
    // period.
    SimScanScript scanScript;
    // When it holds replies, each "SI00" is answered with the next of them in turn (looping),
    // in place of the stored record; with a scan script, at its pace, as the sensor makes its
    // information once a scan.
    QList<QByteArray> informationScript;

    // After a confirmed flash end ("FE01") the sensor restarts: it answers nothing for
    // restartQuietMs, then each "#IN" takes its device state from restartDeviceStates in turn,
    // and deviceState once they are used up.
    int restartQuietMs = 0;
    QList<QByteArray> restartDeviceStates;
    // With restartOfflineMs at 0 or more the restart after "FE01" also ends the link, as a
    // real restart does: the reply goes out, the link drops, and for that long no link is
    // taken (the TCP port refuses, the terminal is gone); then the sensor serves its stored
    // configuration again, in normal operation. Below 0 the link stays up.
    int restartOfflineMs = -1;
    // The value parts (pairs of 4-digit hexadecimal values) of the "GT" replies, one per
    // request in turn; once used up, the default pattern.
    QList<QByteArray> gtValueQueue;

    QByteArray gtFirstText = "GT";
    QByteArray gtSecondText = "0000";
    int gtPairs = 12; // the readers index up to the twelfth pair
    // With curves, "GT" replies are computed from them and from the stored "#" values that
    // select channel and DA, instead of the pattern above.
    SimContamination contamination;

    // A JSON file with any of the keys above (records as an object, values as an array of
    // {name, type, width, value}); absent keys keep their defaults.
    static bool load(const QString &path, SimFixture &fixture, QString *problem = nullptr);
    static SimFixture withDefaults();
    // A sensor on which a window replacement runs through (key "windowReplacement": true):
    // channel curves and a saved table that pass the calibration of its product line, the
    // contamination version that names it, and a device state that reads as ready.
    static void prepareWindowReplacement(SimFixture &fixture);
};

#endif // SIMFIXTURE_H
