#ifndef ENCODERSPEEDCHECKS_H
#define ENCODERSPEEDCHECKS_H

#include "encoderspeedargs.h"

#include <QVector>
#include <QtGlobal>

// The speed limit of the band tables in cm/s: 100000 divided by the larger pulse count of
// encoders 1 and 2 (counts per cm). A larger count below 1 counts as the default 50.
qint64 maximumEncoderSpeed(const int &pulseCount1, const int &pulseCount2);

// Dead-band warnings of an upward 2-input band table: bit 0 (1) when the outer ends lie within
// -9 to 9 cm/s, bit 1 (2) when an inner band ends within -10 to 9 cm/s.
int speedTableWarnings(const QVector<EncoderSpeedArgs> &table);

// Dead-band test of a downward 4-input band table, bounds -9 to 9 cm/s: 0 no bound in the band,
// 1 the hit is on the last band, 2 on an earlier band.
int speedRangeDeadBandFlags(const QVector<EncoderSpeedArgs> &table);

#endif // ENCODERSPEEDCHECKS_H
