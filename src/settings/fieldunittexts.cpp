/*
 * Supplies the units shown with bounded numbers and joins them to values and ranges. The field
 * functions look the unit up through unitOf; distanceText takes millimetres directly, as it has no
 * field to go by. Units are stored as source texts and translated at each call.
 */
#include "fieldunittexts.h"

#include <QCoreApplication>

namespace {
struct FieldUnit
{
    FieldBounds::Field field;
    const char *unit;
};

// Named once because the table and distanceText share it, and so share its translation.
const char *const millimetres = QT_TRANSLATE_NOOP("FieldUnitTexts", "[mm]");

// Fields left out have no unit, so valueText shows their bare number.
const FieldUnit fieldUnits[] = {
    { FieldBounds::ReferenceTolerance, millimetres },
    { FieldBounds::EncoderPulse, QT_TRANSLATE_NOOP("FieldUnitTexts", "[count/cm]") },
    { FieldBounds::EncoderTolerance, QT_TRANSLATE_NOOP("FieldUnitTexts", "[%]") },
    { FieldBounds::AgvWidth, QT_TRANSLATE_NOOP("FieldUnitTexts", "[cm]") },
    { FieldBounds::EncoderSpeed, QT_TRANSLATE_NOOP("FieldUnitTexts", "[cm/sec]") },
    { FieldBounds::EncoderAngularSpeed, QT_TRANSLATE_NOOP("FieldUnitTexts", "[deg/sec]") },
};
} // namespace

QString FieldUnitTexts::unitOf(FieldBounds::Field field)
{
    for (const FieldUnit &entry : fieldUnits) {
        if (entry.field == field)
            return QCoreApplication::translate("FieldUnitTexts", entry.unit);
    }
    return QString();
}

QString FieldUnitTexts::valueText(FieldBounds::Field field, qint64 value)
{
    const QString unit = unitOf(field);
    // Returning early avoids a trailing space after a number without a unit.
    if (unit.isEmpty())
        return QString::number(value);
    //: A value and its unit, as an editor and the unit beside it read together: "300 [mm]".
    return QCoreApplication::translate("FieldUnitTexts", "%1 %2").arg(value).arg(unit);
}

// Uses the same "%1 %2" pattern as valueText, so a translation that reorders value and unit
// applies to both.
QString FieldUnitTexts::distanceText(qint64 millimetresFound)
{
    return QCoreApplication::translate("FieldUnitTexts", "%1 %2")
        .arg(millimetresFound)
        .arg(QCoreApplication::translate("FieldUnitTexts", millimetres));
}

// The bounds come from the caller, not from FieldBounds, so a range narrower than the field's
// fixed one can be shown.
QString FieldUnitTexts::rangeText(FieldBounds::Field field, qint64 minimum, qint64 maximum)
{
    //: The bounds of an editor and its unit: "100 - 10000 [mm]".
    return QCoreApplication::translate("FieldUnitTexts", "%1 - %2 %3")
        .arg(minimum)
        .arg(maximum)
        .arg(unitOf(field));
}
