#ifndef FIELDUNITTEXTS_H
#define FIELDUNITTEXTS_H

#include "fieldbounds.h"

#include <QString>
#include <QtGlobal>

// The units the pages show with the bounded numbers they edit in spin boxes and tables
// (millimetres, percent, counts per centimetre, speeds): written here once, the pages put them
// beside their editors and ranges and the warning after a load names a value with the same unit.
namespace FieldUnitTexts {

// The unit as the pages show it beside the field's editor ("[mm]"), translated; empty where the
// field shows none.
QString unitOf(FieldBounds::Field field);
// A value of the field with its unit after it, as the editor and its unit read together.
QString valueText(FieldBounds::Field field, qint64 value);
// A distance in millimetres as the zone tables show their ranges beside the unit of their
// headings ("2100 [mm]").
QString distanceText(qint64 millimetres);
// The bounds of the field's editor with its unit, as the pages' range labels show them.
QString rangeText(FieldBounds::Field field, qint64 minimum, qint64 maximum);

} // namespace FieldUnitTexts

#endif // FIELDUNITTEXTS_H
