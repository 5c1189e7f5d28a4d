#ifndef SIMDRAWNPLACE_H
#define SIMDRAWNPLACE_H

#include <QByteArray>
#include <QList>

// Where a drawn zone or a value of a drawn encoder band lies in the records the sensor holds (the
// record named by the request that reads it), so that a program's correction of it can be told
// from a change nobody named.
struct SimDrawnPlace
{
    enum Kind {
        // The steps of a zone: `width` characters from `offset`, four a step (a vertex mark in
        // the top bit, the range in mm below it).
        ProtectionZone,
        WarningZone,
        MutingZone,
        // One value of an encoder pattern's tables: a speed or an angular speed (four
        // hexadecimal digits, two's complement), or the area a band selects (two digits).
        Speed,
        AngularSpeed,
        Area
    };

    Kind kind;
    QByteArray request;
    int offset;
    int width;
    // A zone: its area, from 1. A cell of a table with a cell per area: its area, from 1.
    // Another value of a table: 0.
    int area;
    // A zone: its place among its area's zones of its kind, from 1. A value of a table: its
    // pattern, from 1.
    int number;
};

using SimDrawnPlaces = QList<SimDrawnPlace>;

#endif // SIMDRAWNPLACE_H
