#ifndef AREACONTENTSTATE_H
#define AREACONTENTSTATE_H

#include "regioncontentstate.h"

#include <QString>
#include <QVector>

// Everything an area's text is written from, held without writing it (see RegionContentState):
// the undo history keeps the state it starts at in this form, and two versions of an area are
// compared in it before their texts are. Equal states write equal texts.
class AreaContentState
{
public:
    QString text() const;

    bool operator==(const AreaContentState &other) const;
    bool operator!=(const AreaContentState &other) const { return !(*this == other); }

    int id = 0;
    int areaType = 0;
    bool enabled = false;
    QString comment;
    int scanSkipCount = 0;
    bool muting = false;
    double totalSteps = 0.0;
    double stepsCount = 0.0;
    int stepsFactor = 1;
    double minRange = 0.0;
    double maxRange = 0.0;
    int protectionCount = 0;
    int warningCount = 0;
    bool dualProtection = false;
    QString fieldSeparator;
    QString paramSeparator;
    QString valueSeparator;
    QVector<RegionContentState> regions;
};

#endif // AREACONTENTSTATE_H
