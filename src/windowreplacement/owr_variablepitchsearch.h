#ifndef OWR_VARIABLEPITCHSEARCH_H
#define OWR_VARIABLEPITCHSEARCH_H

#include "owr_contamidatamachine.h"

#include <QList>
#include <QMap>
#include <QVector>

// What tells the DA searches of the substrates apart.
struct OWR_VariablePitchConstants
{
    int substrate;
    int lowStartValue;
    int adjustTargetValue;
    QList<int> lowDAValueOffset; // per channel
    QList<int> highDAValueOffset;
    int minContamiDAValue;
    int maxContamiDAValue;
    QList<int> adjustPichList; // coarsest first
    OWR_ContamiDataMachine::ContamiDataGetType dataType;
    bool rising; // the DA value steps up (else down)
    bool reachedBelow; // the target is reached by an average below it (else above)
    bool capsHighValues; // high table values above the cap are written as the cap

    // The row of a substrate searched with variable pitches (No1 to No4); null for others.
    static const OWR_VariablePitchConstants *of(int substrate);
};

// The search of one DA value per channel at which the channel's average crosses the target:
// every pass measures all channels at one DA value; the channels are searched in groups by the
// DA value they start from, lowest first, and each pitch refines what the coarser one found.
class OWR_VariablePitchSearch
{
public:
    enum Outcome { NextPass, Finished, OutOfRange };

    void start(const OWR_VariablePitchConstants &constants);
    int currentDAValue() const { return m_currentDAValue; }
    // The eight channel averages of the pass at currentDAValue().
    Outcome addPass(const QVector<int> &averages);
    // Channel index 0..7 to its found DA value, once Finished.
    QMap<int, int> newLowValues() const { return m_newLowValues; }

private:
    bool isReached(int average) const;

    OWR_VariablePitchConstants m_constants {};
    QList<int> m_pitches;
    int m_currentDAValue = 0;
    int m_previousDAValue = 0;
    QMap<int, QList<int>> m_searchChannels;
    QMap<int, QList<int>> m_foundChannels;
    QMap<int, int> m_newLowValues;
};

// The highest high table value the sensor takes where values are capped.
const int OwrHighValueCap = 3800;

// The new contamination table from the found low DA values (no offsets) and the saved table:
// each new high value keeps the saved proportion of high to low. False when a value the sensor
// would refuse comes out; newHigh gets the high values before offsets and cap, capped the
// channels (0..7) whose high value was cut to the cap.
bool owrCalculateContamiTable(const QVector<int> &newLow, const QVector<int> &savedTable,
                              const QList<int> &lowOffset, const QList<int> &highOffset,
                              bool capsHighValues, int minValue, int maxValue, QVector<int> *table,
                              QVector<int> *newHigh, QList<int> *capped);

#endif // OWR_VARIABLEPITCHSEARCH_H
