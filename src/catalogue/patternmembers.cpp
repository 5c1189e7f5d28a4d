/*
 * Applies a getter and setter pair to a pattern, with std::visit picking the value type the pair
 * was made for.
 */
#include "patternmembers.h"

qint64 PatternMembers::read(const PatternMember &member, const Pattern &pattern)
{
    return std::visit([&pattern](const auto &field) { return qint64((pattern.*field.get)()); },
                      member);
}

void PatternMembers::write(const PatternMember &member, Pattern &pattern, qint64 value)
{
    // The getter's return type tells what to cast the qint64 back to, without a range check.
    std::visit(
        [&pattern, value](const auto &field) {
            using Value = decltype((pattern.*field.get)());
            (pattern.*field.set)(Value(value));
        },
        member);
}

bool PatternMembers::change(const PatternMember &member, Pattern *pattern, qint64 value)
{
    // Compared before the cast, so pass flags as 0 or 1: 2 would differ from a held true.
    if (!pattern || read(member, *pattern) == value)
        return false;
    write(member, *pattern, value);
    return true;
}
