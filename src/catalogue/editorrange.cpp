/*
 * Reads the bounds and step of a range from JSON, passing a single object or each element of an
 * array through one helper that updates the range in place.
 */
#include "editorrange.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
enum class EditorRangeKeys { All, FirstOnly };

void applyEditorRangeObject(EditorRange *range, const QJsonObject &object, EditorRangeKeys keys)
{
    const QJsonValue maximum = object.value(QStringLiteral("max"));
    const QJsonValue minimum = object.value(QStringLiteral("min"));
    const QJsonValue step = object.value(QStringLiteral("step"));
    // With max 10 and min 20 in one object, max is applied first and min then lifts it, giving 20
    // to 20.
    if (!maximum.isUndefined()) {
        range->maximum = maximum.toInt();
        range->minimum = qMin(range->minimum, range->maximum);
        if (keys == EditorRangeKeys::FirstOnly)
            return;
    }
    if (!minimum.isUndefined()) {
        range->minimum = minimum.toInt();
        range->maximum = qMax(range->maximum, range->minimum);
        if (keys == EditorRangeKeys::FirstOnly)
            return;
    }
    if (!step.isUndefined())
        range->step = step.toInt();
}
} // namespace

bool EditorRange::apply(const QJsonValue &values)
{
    if (values.isObject()) {
        applyEditorRangeObject(this, values.toObject(), EditorRangeKeys::All);
        return true;
    }
    if (!values.isArray())
        return false;
    // An element that is not an object converts to an empty one and changes nothing, yet the call
    // still returns true, as it does for an empty array.
    for (const QJsonValue &element : values.toArray())
        applyEditorRangeObject(this, element.toObject(), EditorRangeKeys::FirstOnly);
    return true;
}
