#ifndef HELDENCODERCELLS_H
#define HELDENCODERCELLS_H

#include <QSet>

class EncoderInputSetting;

// The fields of the wired models' encoder records that a write takes from the patterns, not from
// the record held. VN (sub-headers 08, 0B, 15, 16 and 17): the use of a pattern in use, the area
// of a static pattern in use, every speed cell of a pattern by speed in use, and the cell of a
// static pattern's area where it holds a limit. VNQ (1B to 1E): the two-input table of a pattern
// the sensor switches by. The range rule
// of the patterns brings those into range and names them; the record held keeps the others.
class HeldEncoderCells
{
public:
    // Where each such field of the record of that sub-header starts; none for another record.
    static QSet<int> takenFromPatterns(int subHeader, const EncoderInputSetting &encoder);
};

#endif // HELDENCODERCELLS_H
