#ifndef REGIONCONTENTSTATE_H
#define REGIONCONTENTSTATE_H

#include "regionpoint.h"
#include "regiontype.h"

#include <QString>

// Everything a zone's text is written from, held without writing it: the steps are shared with
// the zone, so a state costs a few numbers until the text is asked for. Equal states write
// equal texts.
class RegionContentState
{
public:
    // The text of the zone (empty for a zone without strategy).
    QString text() const;

    bool operator==(const RegionContentState &other) const;
    bool operator!=(const RegionContentState &other) const { return !(*this == other); }
    // Equal numbers that write differently (0 and -0) count as different.
    static bool sameNumber(double a, double b);
    // What a reader taking the whole number (QString::toInt) finds where a text holds this
    // number as written here ("%1"): ok only for a text of plain digits.
    static int writtenWholeNumber(double value, bool *ok);

    // A zone this state cannot describe field by field is kept as its written text.
    bool isWritten = false;
    QString writtenText;

    bool hasType = false;
    RegionType::RegionTypeEnum type = RegionType::NoRegionType;
    int id = -1;
    bool enabled = false;
    int onDelay = -1;
    int offDelay = -1;
    int tolerance = 0;
    double totalSteps = 0.0;
    double stepCount = 0.0;
    int stepsFactor = 1;
    double minRange = 0.0;
    double maxRange = 0.0;
    int responseTime = 0;
    bool rainFilter = false;
    int minDetectionWidth = 0;
    QString fieldSeparator;
    QChar pointSeparator;
    QChar valueSeparator;
    RegionSteps steps;
};

#endif // REGIONCONTENTSTATE_H
