#ifndef SIMPDSTATUS_H
#define SIMPDSTATUS_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

struct SimScan;

// The fields of the RTVQ's and the VNQ's "PD" status that the scan script's common fields do
// not cover: terminals, safety inputs and outputs as bit masks (bit 0 the first item), the
// encoder values and the contamination levels. Each line reads the fields it has.
struct SimPdStatus
{
    int inputs = 0; // terminals: 8 bits on the RTVQ, 12 on the VNQ
    int stability = 0; // VNQ, 12 bits
    int directions[4] = { 0, 0, 0, 0 };
    int pulseCounts[4] = { 0, 0, 0, 0 };
    int outputs = 0; // 2 bits on the RTVQ, 6 on the VNQ
    int areaPatternInput = 0;
    int resetInputs = 0; // 5 bits
    int mutingInputs = 0; // 15 bits
    int otherInputs = 0; // 2 bits
    int fsoeVelocities[4] = { 0, 0, 0, 0 };
    int fsoeLinear = 0;
    int fsoeAngular = 0;
    int ossd = 0; // 5 bits
    int warnings = 0; // 4 bits
    int mutingStates = 0; // 5 bits
    int resetRequests = 0; // 5 bits
    bool referenceError = false;
    bool contaminationError = false;
    int hwVelocities[4] = { 0, 0, 0, 0 };
    int hwLinear = 0;
    int hwAngular = 0;
    int fsoeChannelLinear = 0;
    int fsoeChannelAngular = 0;
    int contamination[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };

    static SimPdStatus fromJson(const QJsonObject &object);
    // The 214 status characters of a "PD" reply: these fields and the scan's area, mode, laser
    // off, lockout, error, contamination warning, last error, pattern, encoder speeds,
    // detection spans (two of each kind, the others none) and time stamp.
    static QByteArray rtvqStatus(const SimScan &scan, qint64 timestamp);
    // The 132 status characters of a VNQ 1.3 or 1.4 "PD" reply: the scan's mode, area, error,
    // last error, lockout, laser off, contamination warning, first OSSD, warning, second
    // OSSD, reset requests and muting (both channels of an output alike), the outputs, inputs
    // and their stability, pattern, encoder values, contamination, two detection spans of
    // each kind and time stamp.
    static QByteArray vnqStatus(const SimScan &scan, qint64 timestamp);
};

#endif // SIMPDSTATUS_H
