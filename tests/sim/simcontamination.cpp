/*
 * Turns DA values into channel readings by walking a curve of points, and packs the readings of
 * one record into a text of 24 values. No state is kept between records: the level and the falling
 * value follow from the index.
 */
#include "simcontamination.h"

int SimContamination::reading(const Curve &curve, int da)
{
    if (curve.isEmpty())
        return 0;
    if (da <= curve.first().first)
        return curve.first().second;
    for (int i = 1; i < curve.size(); ++i) {
        const QPair<int, int> &from = curve.at(i - 1);
        const QPair<int, int> &to = curve.at(i);
        if (da <= to.first) {
            const int span = to.first - from.first;
            if (span <= 0)
                return to.second;
            // Integer division cuts toward zero: between the points (10, 100) and (20, 205), DA 15
            // reads 152.
            return from.second + (to.second - from.second) * (da - from.first) / span;
        }
    }
    return curve.last().second;
}

QByteArray SimContamination::record(int index, const Settings &settings) const
{
    const int period = qMax(1, levelPeriod);
    // With a period of 3, records 0 to 2 are high and 3 to 5 low.
    const bool low = (index / period) % 2 == 1;
    QVector<int> channels(8, 0);
    for (int ch = 0; ch < 8; ++ch) {
        const int da = settings.da.value(ch);
        // DA 0: the channel runs on its stored table value of the current level.
        const int inForce = da != 0 ? da : settings.table.value(low ? ch : ch + 8);
        channels[ch] = qBound(0, reading(ch, inForce), 0xFFFF);
    }
    QVector<int> first(12, 0);
    QVector<int> second(12, 0);
    if (settings.channel >= 1 && settings.channel <= 8)
        first[0] = channels.at(settings.channel - 1);
    // Falls from 0x0800 to 0x0401, then starts over after 2048 records.
    second[0] = 0x0800 - (index / 2) % 0x400;
    for (int ch = 0; ch < 8; ++ch)
        second[ch + 1] = channels.at(ch);
    second[11] = low ? 1 : 0;
    QByteArray values;
    for (int i = 0; i < 12; ++i) {
        values += QByteArray::number(first.at(i), 16).toUpper().rightJustified(4, '0');
        values += QByteArray::number(second.at(i), 16).toUpper().rightJustified(4, '0');
    }
    return values;
}
