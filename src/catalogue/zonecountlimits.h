#ifndef ZONECOUNTLIMITS_H
#define ZONECOUNTLIMITS_H

// The zones one area holds at most, per model: the area page offers and keeps no more, and the
// range rule brings the areas of a load within them, naming each cut.
class ZoneCountLimits
{
public:
    // Protection zones (each with its muting zone) of one area; 0 for a model without a limit.
    static int mostProtectionZones(int model);
    // Warning zones of one area; 0 for a model without a limit.
    static int mostWarningZones(int model);
    // Protection and warning zones of one area together (muting zones ride with their protection
    // zone): the area page offers no zone beyond them.
    static int mostZones(int model);
};

#endif // ZONECOUNTLIMITS_H
