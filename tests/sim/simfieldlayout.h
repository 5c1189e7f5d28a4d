#ifndef SIMFIELDLAYOUT_H
#define SIMFIELDLAYOUT_H

#include "simgeneration.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Where a value lies in a setting record as the sensor stores it, and which values the sensor
// takes there: a range of numbers or a list of codes. Values are hexadecimal numbers of the
// field's width, IPv4 addresses that belong together (address, subnet mask and gateway, each
// four decimal parts of three digits) or Latin-1 texts filled on the left with the model's fill
// character.
struct SimFieldLayout
{
    enum Kind { Number, Address, Text };
    QByteArray request; // the read request of the record ("SR14")
    int offset = 0;
    int width = 2;
    int low = 0;
    int high = 1;
    QVector<int> codes; // when not empty, the values taken in place of low..high
    QString what;
    Kind kind = Number;
    char fill = ' '; // of a text
    // A count that shapes what else is read (areas): never drawn outside its range.
    bool shaping = false;

    // The drawable fields of one generation's setting records, for a configuration with this
    // many active areas (the fields of further areas stay as the starting records hold them).
    static QVector<SimFieldLayout> of(const SimGeneration &generation, int activeAreas);
    // The project texts, addresses and master/slave fields, drawn after the others so that a
    // seed keeps drawing what it drew before they were.
    static QVector<SimFieldLayout> furtherOf(const SimGeneration &generation, int activeAreas);
    // The counts that shape a configuration and what lies past its active areas, drawn after
    // the others: the VN encoder records (input E, the VN line's count of eight patterns, the
    // tolerance, the patterns' types and static areas), the RTV pattern count and tolerance,
    // the scan skip counts, area sequence rows and comments of areas past the active ones, a
    // laser-off area or a static area among every area the records hold, and the addresses
    // of the low-cost lines, which keep a record they neither read nor write.
    static QVector<SimFieldLayout> shapingOf(const SimGeneration &generation, int activeAreas);
};

#endif // SIMFIELDLAYOUT_H
