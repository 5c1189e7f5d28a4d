#ifndef AREAINPUTPATTERN_H
#define AREAINPUTPATTERN_H

#include <QStringList>

class FixedInputTableData;

// The ten cells of the area input pattern row for one area: "1", "0" or "--" (not used).
// Pair mode numbers the areas in binary on A to E (columns 0 to 4) with the inverted lines in
// columns 5 to 9; fixed mode takes the area's code bit by bit over A, A(Inv), B ... E(Inv),
// skipping the lines muting takes (from B with dual protection, else from C, up to D(Inv)).
// Area 0, the reference area, uses no input.
QStringList areaInputPatternCells(bool fixedMode, int areaCount, int area, bool muting,
                                  bool dualProtection, const FixedInputTableData &codes);

#endif // AREAINPUTPATTERN_H
