/*
 * Finds for eight channels the DA value at which the average crosses a target, and derives a new
 * table from such values. After start() the caller measures at currentDAValue() and passes the
 * averages to addPass() until it returns something other than NextPass. m_searchChannels holds the
 * groups still to be searched at the present pitch, m_foundChannels collects those for the next
 * one, and the groups of the last pitch become newLowValues(). owrCalculateContamiTable() keeps no
 * state and works on what it is given.
 */
#include "owr_variablepitchsearch.h"

#include <cmath>
#include <limits>

namespace {
QList<int> owrEight(int value)
{
    return QList<int>() << value << value << value << value << value << value << value << value;
}

const QList<OWR_VariablePitchConstants> &owrVariablePitchRows()
{
    using D = OWR_ContamiDataMachine;
    static const QList<int> edges = { 400, 240, 240, 240, 240, 240, 240, 400 };
    // Filled by position: the last three booleans are rising, reachedBelow and capsHighValues. The
    // order of the rows is free, as of() compares the substrate number.
    static const QList<OWR_VariablePitchConstants> rows = {
        { 0,
          700,
          470,
          owrEight(-200),
          owrEight(0),
          0,
          4095,
          { 100, 10 },
          D::NoFixedType,
          true,
          true,
          false },
        { 1,
          2100,
          470,
          owrEight(-500),
          owrEight(240),
          0,
          4095,
          { 100, 10 },
          D::NoFixedType,
          false,
          false,
          false },
        { 2,
          2500,
          235,
          owrEight(-500),
          edges,
          0,
          4095,
          { 100, 10 },
          D::HighLowSignalCheckType,
          false,
          false,
          false },
        { 4,
          2500,
          235,
          owrEight(-500),
          edges,
          0,
          4095,
          { 100, 10 },
          D::LevelStep0CheckType,
          false,
          false,
          false },
        { 3,
          3000,
          10,
          owrEight(0),
          owrEight(0),
          0,
          4095,
          { 100, 30, 10 },
          D::HighLowSignalCheckType,
          false,
          true,
          true },
    };
    return rows;
}
} // namespace

const OWR_VariablePitchConstants *OWR_VariablePitchConstants::of(int substrate)
{
    for (const OWR_VariablePitchConstants &row : owrVariablePitchRows()) {
        // The list is static and const, so callers may keep the pointer.
        if (row.substrate == substrate)
            return &row;
    }
    return nullptr;
}

void OWR_VariablePitchSearch::start(const OWR_VariablePitchConstants &constants)
{
    m_constants = constants;
    m_pitches = constants.adjustPichList;
    m_currentDAValue = constants.lowStartValue;
    m_previousDAValue = constants.lowStartValue;
    m_searchChannels.clear();
    m_foundChannels.clear();
    m_newLowValues.clear();
    m_searchChannels.insert(m_currentDAValue, { 0, 1, 2, 3, 4, 5, 6, 7 });
}

bool OWR_VariablePitchSearch::isReached(int average) const
{
    // Both tests are strict: an average on the target has not crossed it.
    return m_constants.reachedBelow ? average < m_constants.adjustTargetValue
                                    : average > m_constants.adjustTargetValue;
}

// Judges one pass and sets the DA value of the next. With the row of substrate 0, a channel whose
// average falls below 470 from 925 on is not reached at 900 but at 1000, so it is recorded under
// 900; the pitch of 10 then starts at 900, reaches it at 930 and records 920.
OWR_VariablePitchSearch::Outcome OWR_VariablePitchSearch::addPass(const QVector<int> &averages)
{
    if (m_searchChannels.isEmpty() || m_pitches.isEmpty())
        return Finished;
    const int key = m_searchChannels.firstKey();
    QList<int> searched = m_searchChannels.value(key);
    for (auto it = searched.begin(); it != searched.end();) {
        if (isReached(averages.value(*it))) {
            // Recorded under the last value that had not reached the target, or under the group's
            // start value when its first pass reaches it.
            m_foundChannels[m_previousDAValue].append(*it);
            it = searched.erase(it);
        } else {
            ++it;
        }
    }
    if (!searched.isEmpty()) {
        // The group stays under its start value while the DA value moves on, so firstKey() finds
        // the same group in the next pass.
        m_searchChannels.insert(key, searched);
        m_previousDAValue = m_currentDAValue;
        m_currentDAValue += m_constants.rising ? m_pitches.first() : -m_pitches.first();
        if (m_currentDAValue < m_constants.minContamiDAValue
            || m_currentDAValue > m_constants.maxContamiDAValue)
            return OutOfRange;
        return NextPass;
    }
    m_searchChannels.remove(key);
    if (!m_searchChannels.isEmpty()) {
        m_currentDAValue = m_previousDAValue = m_searchChannels.firstKey();
        return NextPass;
    }
    m_pitches.removeFirst();
    if (!m_pitches.isEmpty()) {
        // Each group found at this pitch is searched again at the next, finer one, from the
        // value it was recorded under.
        m_searchChannels = m_foundChannels;
        m_foundChannels.clear();
        m_currentDAValue = m_previousDAValue = m_searchChannels.firstKey();
        return NextPass;
    }
    for (auto it = m_foundChannels.constBegin(); it != m_foundChannels.constEnd(); ++it) {
        for (const int channel : it.value())
            m_newLowValues.insert(channel, it.key());
    }
    m_foundChannels.clear();
    return Finished;
}

// Tables hold the low values at 0 to 7 and the high ones at 8 to 15. With offsets -500 and 240, a
// saved pair 1100 and 2640 is 1600 and 2400 without them, a ratio of 1.5; a new low of 1680 gives
// a high of 2520, and 1180 and 2760 are written. table is cleared before savedTable is read, so
// they must be different vectors.
bool owrCalculateContamiTable(const QVector<int> &newLow, const QVector<int> &savedTable,
                              const QList<int> &lowOffset, const QList<int> &highOffset,
                              bool capsHighValues, int minValue, int maxValue, QVector<int> *table,
                              QVector<int> *newHigh, QList<int> *capped)
{
    table->clear();
    newHigh->clear();
    capped->clear();
    bool good = true;
    for (int i = 0; i < 8; ++i) {
        const double low = double(savedTable.value(i)) - lowOffset.value(i);
        const double high = double(savedTable.value(i + 8)) - highOffset.value(i);
        const double value = low != 0 ? newLow.value(i) * (high / low) : NAN;
        // A value that is no int fails the range check below.
        const bool finite = std::isfinite(value) && value >= std::numeric_limits<int>::min()
            && value <= std::numeric_limits<int>::max();
        newHigh->append(finite ? int(value) : std::numeric_limits<int>::min());
    }
    for (int i = 0; i < 8; ++i) {
        const int low = newLow.value(i) + lowOffset.value(i);
        table->append(low);
        // Capped tables write their low values as they come.
        if (!capsHighValues && (low < minValue || low > maxValue))
            good = false;
    }
    for (int i = 0; i < 8; ++i) {
        // Widened because the smallest int, which stands for a value that is no int, would
        // overflow with a negative offset.
        const qint64 wide = qint64(newHigh->at(i)) + highOffset.value(i);
        int high = int(
            qBound<qint64>(std::numeric_limits<int>::min(), wide, std::numeric_limits<int>::max()));
        // Capping comes before the range check, so a high value of 5000 is written as 3800 and
        // passes; without capping it fails against 4095.
        if (capsHighValues && high > OwrHighValueCap) {
            high = OwrHighValueCap;
            capped->append(i);
        }
        table->append(high);
        if (high < minValue || high > maxValue)
            good = false;
    }
    return good;
}
