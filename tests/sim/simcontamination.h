#ifndef SIMCONTAMINATION_H
#define SIMCONTAMINATION_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVector>

// The contamination channels of the simulated sensor: what each of the eight optical channels
// reads at a DA value, as a curve through (DA, reading) points, joined by straight lines and
// flat beyond the ends.
struct SimContamination
{
    using Curve = QList<QPair<int, int>>;

    QList<Curve> curves; // one per channel, channel 1 first; empty: no model
    int levelPeriod = 3; // records between two changes of the high/low level

    bool isActive() const { return !curves.isEmpty(); }
    static int reading(const Curve &curve, int da);
    int reading(int channel, int da) const { return reading(curves.value(channel), da); }

    // What selects the readings of one record: the DA in force per channel (0 reads the
    // stored table), the selected channel (1 to 8) and the stored table's 16 values.
    struct Settings
    {
        QVector<int> da; // eight values
        int channel = 0;
        QVector<int> table;
    };
    // The value part of the record'th "GT" reply (pairs of 4-digit hexadecimal values, twelve
    // pairs): second list 1..8 the channel readings, first list 0 the selected channel's, second
    // list 0 a level that falls every other record, second list 11 the high/low level (1 low).
    QByteArray record(int index, const Settings &settings) const;
};

#endif // SIMCONTAMINATION_H
