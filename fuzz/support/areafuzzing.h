#ifndef AREAFUZZING_H
#define AREAFUZZING_H

#include <cstddef>
#include <cstdint>
#include <QPointer>
#include <QStringList>
#include <QVector>

class AbstractRegionObject;
class AreaObject;
class AreaTableModel;

// Shared work of the area fuzz targets.
namespace AreaFuzzing {

// Makes the catalogue's model and version current.
void useModel(int model, int version = 0);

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

// Lays a table out as the area page does: TableRows areas of the model and version (row 0 the
// reference area), muting as asked.
void setUpTable(AreaTableModel &table, int model, bool muting, int version = 0);

// Every local and sensor copy of the table's areas as text, to see that a refused input changed
// nothing.
QStringList tableContents(const AreaTableModel &table);

// The most areas a file may lay out (numbers 0 to 176) and zones one area may hold.
constexpr int MaximumAreas = 177;
constexpr int MaximumZones = 176;
// Aborts when the table or one of its areas grew past those bounds.
void checkTableBounds(const AreaTableModel &table);

} // namespace AreaFuzzing

#endif // AREAFUZZING_H
