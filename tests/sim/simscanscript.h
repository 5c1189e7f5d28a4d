#ifndef SIMSCANSCRIPT_H
#define SIMSCANSCRIPT_H

#include "simpdstatus.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QVector>

// One scan of a scan script, or a run of equal scans: the ranges of the steps and the
// operating status the sensor reports with them.
struct SimScan
{
    int repeat = 1; // scans in the run
    int range = 0; // every step at this range; 0: the fixture's ranges
    QVector<int> ranges; // per step, when set (over range)

    bool modeOn = true;
    int area = 0;
    bool errorStatus = false;
    int errorNumber = 0;
    bool lockout = false;
    // Outputs as the sensor reports them: both channels "1" while the output is off.
    bool protectionOff[2] = { false, false };
    bool warningOff[2] = { false, false };
    bool muting[2] = { false, false };
    bool resetRequest[2] = { false, false };
    int encoderSpeed = 0;
    qint64 timestamp = -1; // -1: the scan's index times the period
    bool laserOff = false;
    bool contaminationWarning = false;
    int pattern = 0;
    int angularSpeed = 0;
    // (start step, end step) of the detections of protection zones 1 and 2 and warning
    // zones 1 and 2.
    QList<QPair<int, int>> protectionSteps;
    QList<QPair<int, int>> warningSteps;
    // The rest of an RTVQ or VNQ "PD" status (key "pd").
    SimPdStatus pd;

    static SimScan fromJson(const QJsonObject &object);
};

// Scans played in a loop, one per scan request, replied no faster than one per period.
struct SimScanScript
{
    QList<SimScan> scans;
    int periodMs = 30;

    bool isEmpty() const { return scans.isEmpty(); }
    // Scans of one loop, runs counted out.
    int length() const;
    // The scan with this running index (the script loops).
    const SimScan &at(int index) const;

    // The status characters of the "AR" scan reply of the VN and VNQ lines: mode, area, error,
    // last error, lockout, OSSD 1, warning 1, OSSD 2, warning 2, muting, reset requests,
    // encoder speed, time stamp, laser off, contamination warning, pattern, then the VNQ part
    // (angular speed, a reserved character, two protection and two warning detection spans).
    // Older lines read only the front of it.
    static QByteArray arStatus(const SimScan &scan, qint64 timestamp);
    static SimScanScript fromJson(const QJsonObject &object);

    // Pieces of the status texts: upper-case hexadecimal of that many digits (a negative value
    // as its two's complement), a flag character, and the first count detection spans (a
    // missing one reads FFFF FFFF).
    static QByteArray hex(qint64 value, int width);
    static QByteArray flag(bool on);
    static QByteArray spans(const QList<QPair<int, int>> &spans, int count);
};

#endif // SIMSCANSCRIPT_H
