#ifndef HELDENCODERCELLS_H
#define HELDENCODERCELLS_H

#include <QSet>

class EncoderInputSetting;

// The speed cells of the wired models' encoder records (VN: sub-headers 08, 0B, 16 and 17) that
// a write takes from the configuration, not from the record held: every cell of a pattern by
// speed in use, and the cell of a static pattern's area where it holds a limit. The range rule
// of the patterns brings those into range and names them; the record held keeps the others.
class HeldEncoderCells
{
public:
    // Where each such cell of the record of that sub-header starts; none for another record.
    static QSet<int> takenFromPatterns(int subHeader, const EncoderInputSetting &encoder);
};

#endif // HELDENCODERCELLS_H
