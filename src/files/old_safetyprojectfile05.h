#ifndef OLD_SAFETYPROJECTFILE05_H
#define OLD_SAFETYPROJECTFILE05_H

#include "safetyprojectfile05.h"

// Reads project files of the earlier application (kzcx, kzcsx without the marker line, the
// project inside a dslx scan log). Their container and most sections are the current ones;
// the areas, the area sequence and the encoder input are stored differently. Read only.
class old_SafetyProjectFile05 : public SafetyProjectFile05
{
    Q_OBJECT

public:
    using SafetyProjectFile05::SafetyProjectFile05;

public Q_SLOTS:
    // One line per area: its header fields, then one part per zone, zones numbered from 1 and
    // typed by a zone code. The table is sized by the largest area number kept.
    Areas parseAreas() override;
    // The switching table as one list of cells, rows of 32 (128 beyond 1024 cells).
    void parseAreaSequence(SafetyData::SafetySensorSettings *settings) override;
    // Eight patterns stored column-wise: one line per field, one item per pattern.
    void parseEncoderInput(SafetyData::SafetySensorSettings *settings) override;
};

#endif // OLD_SAFETYPROJECTFILE05_H
