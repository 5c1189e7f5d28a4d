/*
 * Corrects, queries and flags lists of speed bands, using one set of arithmetic for upward and
 * downward lists. Bands wraps either plain values or on-screen rows and applies the sign from
 * direction(). rechainArgs and clampRows both run chain over such a wrapper, and clampRows also
 * passes a callback that sets the editors' ranges. rechainBounds is a separate step that splits
 * existing bands to make place for new rows and does not look at the speed limits. The checker
 * stores only those limits, so changing them moves no row until a chaining method is called again.
 */
#include "abstractencoderspeedtablechecker.h"

#include "encoderspeedtableascendingchecker.h"
#include "encoderspeedtabledescendingchecker.h"
#include "iencoderspeedrow.h"

#include <functional>

namespace {

// A single band that spans standstill is split here when a second band is added to it.
constexpr long SplitBound = 11;

// A band list seen upwards: in a downward list every value is negated, so one set of rules
// serves both directions. Writes that change nothing are skipped.
class Bands
{
public:
    // The sign must be +1 or -1. With -1 a band from 100 down to 50 reads as -100 to -50, so from
    // is the smaller end in both directions.
    explicit Bands(int sign) : m_sign(sign) { }
    virtual ~Bands() = default;

    virtual int size() const = 0;
    long from(int i) const { return m_sign * rawFrom(i); }
    long to(int i) const { return m_sign * rawTo(i); }
    // Takes an upward value and hands the write function the list's own one. Only RowBands uses
    // announce.
    void setFrom(int i, long speed, bool announce = false)
    {
        if (from(i) != speed)
            writeFrom(i, m_sign * speed, announce);
    }
    void setTo(int i, long speed)
    {
        if (to(i) != speed)
            writeTo(i, m_sign * speed);
    }
    // A value seen upwards back in the list's own direction (negation is its own inverse).
    long real(long speed) const { return m_sign * speed; }

protected:
    virtual long rawFrom(int i) const = 0;
    virtual long rawTo(int i) const = 0;
    virtual void writeFrom(int i, long speed, bool announce) = 0;
    virtual void writeTo(int i, long speed) = 0;

private:
    int m_sign;
};

// Works on the caller's vector through a reference, so corrections land there directly and the
// wrapper must not outlive it.
class ArgBands : public Bands
{
public:
    ArgBands(QVector<EncoderSpeedArgs> &rows, int sign) : Bands(sign), m_rows(rows) { }
    int size() const override { return m_rows.size(); }

protected:
    long rawFrom(int i) const override { return m_rows.at(i).fromSpeed(); }
    long rawTo(int i) const override { return m_rows.at(i).toSpeed(); }
    void writeFrom(int i, long speed, bool) override { m_rows[i].setFromSpeed(speed); }
    void writeTo(int i, long speed) override { m_rows[i].setToSpeed(speed); }

private:
    QVector<EncoderSpeedArgs> &m_rows;
};

class RowBands : public Bands
{
public:
    RowBands(const QList<IEncoderSpeedRow *> &rows, int sign) : Bands(sign), m_rows(rows) { }
    int size() const override { return m_rows.size(); }

protected:
    long rawFrom(int i) const override { return m_rows.at(i)->fromSpeed(); }
    long rawTo(int i) const override { return m_rows.at(i)->toSpeed(); }
    // The row's second argument is the inverse of announce; writeTo passes true, the same as an
    // unannounced from.
    void writeFrom(int i, long speed, bool announce) override
    {
        m_rows.at(i)->setFromSpeed(int(speed), !announce);
    }
    void writeTo(int i, long speed) override { m_rows.at(i)->setToSpeed(int(speed), true); }

private:
    const QList<IEncoderSpeedRow *> &m_rows;
};

// The chaining rule, seen upwards within [low, high]: row 0's from is clamped (the clamp against
// the outer limit is always announced), every later from follows the row before, and each to
// stays between its from and the room that the later rows need. window(i, from, room) then gets
// the bounds row i's to may take.
void chain(Bands &rows, int startRow, long low, long high, bool announceRoom,
           const std::function<void(int, long, long)> &window = {})
{
    // With high 2000 and three rows, room is 1998, 1999 and 2000, which leaves each later row at
    // least one unit. Rows -3000..5, 0..5 and 7..1990 within -2000..2000 become -2000..5, 6..6 and
    // 7..1990. The last to is only lowered when needed, never stretched to high.
    const int n = rows.size();
    for (int i = qMax(startRow, 0); i < n; ++i) {
        const long room = high - (n - 1 - i);
        long from;
        if (i == 0) {
            from = rows.from(0);
            if (from < low) {
                from = low;
                rows.setFrom(0, from, true);
            }
            // Comes after the lower clamp, so it wins if both apply.
            if (from > room) {
                from = room;
                rows.setFrom(0, from, announceRoom);
            }
        } else {
            // For a startRow above 0 the row before is read but not corrected, so the earlier rows
            // must already fit their room.
            from = rows.to(i - 1) + 1;
            rows.setFrom(i, from);
        }
        // The outer qMax keeps to from falling below from; a squeezed band shrinks to a single
        // value.
        rows.setTo(i, qMax(from, qMin(rows.to(i), room)));
        if (window)
            window(i, from, room);
    }
}

bool within(long value, long low, long high)
{
    return value >= low && value <= high;
}

} // namespace

AbstractEncoderSpeedTableChecker::AbstractEncoderSpeedTableChecker(QObject *parent)
    : QObject(parent)
{ }

void AbstractEncoderSpeedTableChecker::setSpeedLimits(const int &min, const int &max)
{
    // Both limits are in the list's own direction, with min the smaller number even for downward
    // lists.
    m_minSpeed = min;
    m_maxSpeed = max;
}

void AbstractEncoderSpeedTableChecker::setMinSpeed(const int &min)
{
    m_minSpeed = min;
}

void AbstractEncoderSpeedTableChecker::setMaxSpeed(const int &max)
{
    m_maxSpeed = max;
}

void AbstractEncoderSpeedTableChecker::speedLimits(int *min, int *max) const
{
    if (min)
        *min = m_minSpeed;
    if (max)
        *max = m_maxSpeed;
}

void AbstractEncoderSpeedTableChecker::rechainBounds(const Rows &rows, const int &startRow)
{
    RowBands bands(rows, direction());
    const int n = bands.size();
    // A lone row has no neighbour to take room from.
    if (n < 2 || startRow >= n)
        return;
    for (int i = qMax(startRow, 0); i < n; ++i) {
        if (i > 0) {
            // Copied before any write, because the previous row's to is changed below and its old
            // value becomes the new row's end.
            const long pf = bands.from(i - 1);
            const long pt = bands.to(i - 1);
            // A single-value band has nothing to give, so the new row gets the one value after it:
            // 5..5 is followed by 6..6.
            if (pf == pt) {
                bands.setFrom(i, pt + 1);
                bands.setTo(i, pf + 1);
            } else {
                // The new row takes all but the first value of the previous band: 12..100 becomes
                // 12..12 and 13..100.
                bands.setTo(i, pt);
                bands.setTo(i - 1, pf);
                bands.setFrom(i, pf + 1);
            }
        }
        // One band grown to two: split it near standstill rather than at its first value.
        if (i == 1 && startRow == 1 && bands.from(0) < SplitBound && bands.to(1) > SplitBound) {
            bands.setTo(0, SplitBound);
            bands.setFrom(1, SplitBound + 1);
        }
    }
}

void AbstractEncoderSpeedTableChecker::rechainArgs(Args &rows, const int &startRow)
{
    ArgBands bands(rows, direction());
    // The limits swap roles in a downward list: with min -500 and max 2000, low is -2000 and high
    // is 500.
    const long low = bands.real(direction() > 0 ? m_minSpeed : m_maxSpeed);
    const long high = bands.real(direction() > 0 ? m_maxSpeed : m_minSpeed);
    chain(bands, startRow, low, high, announcesRoomClamp());
}

void AbstractEncoderSpeedTableChecker::clampRows(const Rows &rows, const int &startRow)
{
    const int min = m_minSpeed;
    const int max = m_maxSpeed;
    RowBands bands(rows, direction());
    const long low = bands.real(direction() > 0 ? min : max);
    const long high = bands.real(direction() > 0 ? max : min);
    // The callback runs after a row's bounds are settled, so the to editor's range runs from the
    // final from to the room left.
    chain(bands, startRow, low, high, announcesRoomClamp(), [&](int i, long from, long room) {
        IEncoderSpeedRow *row = rows.at(i);
        row->setFromSpeedMax(max);
        row->setFromSpeedMin(min);
        const long a = bands.real(from);
        const long b = bands.real(room);
        // In a downward list a is the larger end, so the two are sorted before they become a
        // maximum and a minimum.
        row->setToSpeedMax(int(qMax(a, b)));
        row->setToSpeedMin(int(qMin(a, b)));
    });
    // Must follow chain, whose callback gave this editor the full limits. With three rows within
    // -2000..2000 the range is -2000..1998 upwards and -1998..2000 downwards.
    if (startRow == 0 && !rows.isEmpty()) {
        // Row 0's from must leave one unit for every later row.
        const long a = bands.real(low);
        const long b = bands.real(high - (rows.size() - 1));
        rows.first()->setFromSpeedMax(int(qMax(a, b)));
        rows.first()->setFromSpeedMin(int(qMin(a, b)));
    }
}

int AbstractEncoderSpeedTableChecker::rowOfArgsBound(const Args &rows, const int &low,
                                                     const int &high) const
{
    // Compares the rows' own values without the sign, so low must not exceed high in either
    // direction. For rows 0..10 and 11..20, the range 11..11 hits row 1's from and gives row 0,
    // whose to bound edits it.
    for (int i = 0; i < rows.size(); ++i) {
        if (within(rows.at(i).fromSpeed(), low, high))
            return i == 0 ? 0 : i - 1;
        if (within(rows.at(i).toSpeed(), low, high))
            return i;
    }
    return -1;
}

void AbstractEncoderSpeedTableChecker::markBoundsInRange(const Rows &rows, const int &low,
                                                         const int &high)
{
    for (int i = 0; i < rows.size(); ++i) {
        IEncoderSpeedRow *row = rows.at(i);
        // Row i is cleared before it is tested, and row i + 1 can mark it only later, so a mark
        // set on the previous row survives the pass.
        row->setFromWarning(false);
        row->setToWarning(false);
        if (within(row->fromSpeed(), low, high)) {
            if (i == 0)
                row->setFromWarning(true);
            else
                rows.at(i - 1)->setToWarning(true);
        }
        if (within(row->toSpeed(), low, high))
            row->setToWarning(true);
    }
}

int AbstractEncoderSpeedTableChecker::rowOfSpeed(const Rows &rows, const int &speed) const
{
    RowBands bands(rows, direction());
    // The speed gets the same sign as the bounds: 75 in a downward band 100..50 is tested as -75
    // within -100..-50. Both ends belong to the band.
    const long value = bands.real(speed);
    for (int i = 0; i < bands.size(); ++i) {
        if (within(value, bands.from(i), bands.to(i)))
            return i;
    }
    return -1;
}

void AbstractEncoderSpeedTableChecker::clearMarks(const Rows &rows)
{
    // Sets only which bounds can be edited; the warning flags stay as they are. The first row's
    // from is switched off with the others and turned on again after the loop.
    for (IEncoderSpeedRow *row : rows) {
        row->setFromEditable(false);
        row->setToEditable(true);
    }
    if (!rows.isEmpty())
        rows.first()->setFromEditable(true);
}

AbstractEncoderSpeedTableChecker *createEncoderSpeedTableChecker(const int &descending,
                                                                 QObject *parent)
{
    if (descending != 0)
        return new EncoderSpeedTableDescendingChecker(parent);
    return new EncoderSpeedTableAscendingChecker(parent);
}
