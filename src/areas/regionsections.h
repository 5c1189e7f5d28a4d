#ifndef REGIONSECTIONS_H
#define REGIONSECTIONS_H

#include "regionpoint.h"

class FirmwareProfile;

#include <QStringList>

// The runs of steps that reach beyond the minimum range, and the rule that each run covers
// enough steps for an object of the minimum detection width to be seen.
class RegionSections
{
public:
    struct Section
    {
        int start = 0;
        int end = 0;
        int count = 0;
        int smallestRange = 0;
    };

    static QVector<Section> sections(const RegionSteps &steps, double minRange);

    // Appends "<name> : <reason>" for every section that is too narrow (by the detection steps
    // of `profile`), and for a zone without any section when `emptyIsError` is set.
    static bool checkDetectionSteps(const FirmwareProfile &profile, const QString &name,
                                    int minDetectionWidth, const RegionSteps &steps,
                                    double minRange, bool emptyIsError, QStringList *errors);
};

#endif // REGIONSECTIONS_H
