/*
 * Decides whether a number fits a field's range and finds the closest value that does. Callers
 * pass 64-bit numbers while the limits are int, so both steps guard against narrowing.
 */
#include "fieldrange.h"

#include <limits>

namespace {
// How far apart two numbers are, without an overflow for any two of them.
quint64 rangeDistanceBetween(qint64 a, qint64 b)
{
    // Unsigned subtraction of the smaller from the larger holds even the full 64-bit span.
    return a >= b ? quint64(a) - quint64(b) : quint64(b) - quint64(a);
}
} // namespace

bool FieldRange::contains(qint64 value) const
{
    // The cast back rejects numbers beyond int: 4294967296 could otherwise pass as 0.
    if (none.contains(int(value)) && qint64(int(value)) == value)
        return true;
    if (!codes.isEmpty())
        return qint64(int(value)) == value && codes.contains(int(value));
    return value >= minimum && value <= maximum;
}

int FieldRange::nearest(qint64 value) const
{
    if (codes.isEmpty())
        return int(qBound(qint64(minimum), value, qint64(maximum)));
    int best = codes.first();
    for (const int code : codes) {
        // Strictly less keeps the earlier code on a tie: with codes 30 and 120, 75 gives 30.
        if (rangeDistanceBetween(code, value) < rangeDistanceBetween(best, value))
            best = code;
    }
    return best;
}

FieldRange FieldRange::open()
{
    return { std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {}, {} };
}

bool FieldRange::isOpen() const
{
    return codes.isEmpty() && minimum == std::numeric_limits<int>::min()
        && maximum == std::numeric_limits<int>::max();
}
