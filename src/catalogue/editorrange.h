#ifndef EDITORRANGE_H
#define EDITORRANGE_H

#include <QJsonValue>

// The bounds and step a spin box or slider takes from the "values" of its description, read
// one way for the editors and for the range rule, so that a value brought into a field's range
// is one its editor shows.
//
// An object sets "max", then "min", then "step"; each object of an array applies only the first
// of "max", "min", "step" it holds. A bound moves the other one as the editors do: a maximum
// below the minimum lowers the minimum to it, a minimum above the maximum lifts the maximum. A
// bound or step that is not a whole number reads as 0. A spin box takes any whole number typed
// between its bounds: the step is how far an arrow moves, not a rule for the values.
struct EditorRange
{
    int minimum = 0;
    int maximum = 0;
    int step = 1;

    // The range of an editor that was never configured: 0 to 0, a step of 1.
    static constexpr EditorRange unconfigured() { return {}; }

    // This range with the values applied; false (and unchanged) where the values are neither
    // an object nor an array, which configure nothing.
    bool apply(const QJsonValue &values);
};

#endif // EDITORRANGE_H
