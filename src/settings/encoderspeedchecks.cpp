/*
 * Works out the speed limit that follows from the encoder pulse counts and tests band tables for
 * bounds too close to standstill. Upward tables are scanned here; for downward ones the search is
 * left to the descending checker and only its row is turned into flags.
 */
#include "encoderspeedchecks.h"

#include "encoderinputsetting.h"
#include "encoderspeedtabledescendingchecker.h"

namespace {
// Both ends count as inside.
bool isWithin(long value, long low, long high)
{
    return value >= low && value <= high;
}
} // namespace

qint64 maximumEncoderSpeed(const int &pulseCount1, const int &pulseCount2)
{
    int pulseCount = qMax(pulseCount1, pulseCount2);
    // Keeps the division below from a zero or negative divisor; counts 0 and 0 give 100000 / 50 =
    // 2000.
    if (pulseCount < 1)
        pulseCount = EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT;
    // Whole division drops the fraction: counts 50 and 300 give 333.
    return qint64(100000) / pulseCount;
}

int speedTableWarnings(const QVector<EncoderSpeedArgs> &table)
{
    constexpr long Low9 = EncoderInputSetting::WARNING_LOWSPEED_MINUS9;
    constexpr long Low10 = EncoderInputSetting::WARNING_LOWSPEED_MINUS10;
    constexpr long High9 = EncoderInputSetting::WARNING_HIGHSPEED_PLUS9;
    int flags = 0;
    if (!table.isEmpty() && isWithin(table.first().fromSpeed(), Low9, High9))
        flags |= 1;
    for (int i = 0; i < table.size(); ++i) {
        const long to = table.at(i).toSpeed();
        // The last band's end is an outer end and takes the narrower band from -9; an end of -10
        // counts only on an earlier band.
        if (i == table.size() - 1) {
            if (isWithin(to, Low9, High9))
                flags |= 1;
        } else if (isWithin(to, Low10, High9)) {
            flags |= 2;
            break;
        }
    }
    return flags;
}

int speedRangeDeadBandFlags(const QVector<EncoderSpeedArgs> &table)
{
    EncoderSpeedTableDescendingChecker checker;
    const int row = checker.rowOfArgsBound(table, EncoderInputSetting::WARNING_LOWSPEED_MINUS9,
                                           EncoderInputSetting::WARNING_HIGHSPEED_PLUS9);
    if (row < 0)
        return 0;
    // In a table of one band, row 0 is also the last, giving 1.
    return row == table.size() - 1 ? 1 : 2;
}
