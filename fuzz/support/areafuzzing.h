#ifndef AREAFUZZING_H
#define AREAFUZZING_H

#include <cstddef>
#include <cstdint>
#include <QPointer>
#include <QVector>

class AbstractRegionObject;
class AreaObject;
class AreaTableModel;

// Shared work of the area fuzz targets.
namespace AreaFuzzing {

// Makes the catalogue's model current (version 0).
void useModel(int model);

// Reads the input as the text of one area of the model. Its first byte lays the area out
// first: bit 0 muting, bit 1 dual protection, bit 2 the reference area (else area 12),
// bits 3-4 the zone count (1 to 4). The rest is the area text.
void readAreaText(int model, const uint8_t *data, size_t size);

// The zones of an area, watched so that they can be checked to end with it.
QVector<QPointer<AbstractRegionObject>> watchZones(const AreaObject &area);
// Aborts when a watched zone outlived its area: zones that hold each other stay alive.
void checkZonesEnded(const QVector<QPointer<AbstractRegionObject>> &zones);

// The rows of a fuzzed area table: the reference area and two others.
constexpr int TableRows = 3;

// Lays a table out as the area page does: TableRows areas of the model (row 0 the reference
// area), muting as asked.
void setUpTable(AreaTableModel &table, int model, bool muting);

} // namespace AreaFuzzing

#endif // AREAFUZZING_H
