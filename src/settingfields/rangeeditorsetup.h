#ifndef RANGEEDITORSETUP_H
#define RANGEEDITORSETUP_H

#include "catalogue/editorrange.h"

#include <QJsonValue>
#include <QSignalBlocker>
#include <QVariant>

// Configures a spin box or slider from a "values" object or array (read as EditorRange reads it
// for the range rule too) with its signals blocked. The current value survives, clamped into
// the new range, unless the editor was never configured (range 0 to 0) or holds a negative
// value: then it takes the default.
template<class RangeEditor>
void configureRangeEditor(RangeEditor *editor, const QJsonValue &values,
                          const QVariant &defaultValue)
{
    const QSignalBlocker blocker(editor);
    int value = editor->minimum() == 0 && editor->maximum() == 0 ? -1 : editor->value();
    EditorRange range { editor->minimum(), editor->maximum(), editor->singleStep() };
    if (range.apply(values)) {
        editor->setRange(range.minimum, range.maximum);
        editor->setSingleStep(range.step);
    }
    if (value < 0)
        value = defaultValue.toInt();
    editor->setValue(value);
}

#endif // RANGEEDITORSETUP_H
