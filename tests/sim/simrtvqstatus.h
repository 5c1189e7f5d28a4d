#ifndef SIMRTVQSTATUS_H
#define SIMRTVQSTATUS_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

struct SimScan;

// The fields of the RTVQ's "PD" status that the scan script's common fields do not cover:
// terminals, safety inputs and outputs as bit masks (bit 0 the first item), the encoder
// values and the contamination levels.
struct SimRtvqStatus
{
    int inputs = 0; // terminals, 8 bits
    int directions[4] = { 0, 0, 0, 0 };
    int pulseCounts[4] = { 0, 0, 0, 0 };
    int outputs = 0; // 2 bits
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

    static SimRtvqStatus fromJson(const QJsonObject &object);
    // The 214 status characters of a "PD" reply: these fields and the scan's area, mode, laser
    // off, lockout, error, contamination warning, last error, pattern, encoder speeds,
    // detection spans (two of each kind, the others none) and time stamp.
    static QByteArray pdStatus(const SimScan &scan, qint64 timestamp);
};

#endif // SIMRTVQSTATUS_H
