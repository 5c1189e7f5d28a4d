#ifndef RANGEEDITORSETUP_H
#define RANGEEDITORSETUP_H

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QVariant>

// The range rule that spin boxes and sliders share. An object sets "max" before "min" (so that
// a new range above the old one is not refused), then "step"; each object of an array applies
// only the first of "max", "min", "step" it holds.
template<class RangeEditor>
void applyRangeObject(RangeEditor *editor, const QJsonObject &range, bool firstKeyOnly)
{
    if (range.contains(QStringLiteral("max"))) {
        editor->setMaximum(range.value(QStringLiteral("max")).toInt());
        if (firstKeyOnly)
            return;
    }
    if (range.contains(QStringLiteral("min"))) {
        editor->setMinimum(range.value(QStringLiteral("min")).toInt());
        if (firstKeyOnly)
            return;
    }
    if (range.contains(QStringLiteral("step")))
        editor->setSingleStep(range.value(QStringLiteral("step")).toInt());
}

// Configures the editor from a "values" object or array with its signals blocked. The current
// value survives, clamped into the new range, unless the editor was never configured (range 0
// to 0) or holds a negative value: then it takes the default.
template<class RangeEditor>
void configureRangeEditor(RangeEditor *editor, const QJsonValue &values,
                          const QVariant &defaultValue)
{
    const QSignalBlocker blocker(editor);
    int value = editor->minimum() == 0 && editor->maximum() == 0 ? -1 : editor->value();
    if (values.isArray()) {
        for (const QJsonValue &element : values.toArray())
            applyRangeObject(editor, element.toObject(), true);
    } else {
        applyRangeObject(editor, values.toObject(), false);
    }
    if (value < 0)
        value = defaultValue.toInt();
    editor->setValue(value);
}

#endif // RANGEEDITORSETUP_H
