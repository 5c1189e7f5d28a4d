/*
 * Tries its cases in a fixed order: invalid values, numbers, lists, then QVariant's own
 * comparison. The list case calls the function again for each pair, so the numeric rule also holds
 * inside nested lists: [1, [2]] equals [1.0, [2.0]].
 */
#include "settingvalueequal.h"

namespace {
bool isNumericSettingValue(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
} // namespace

bool sameSettingValue(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Both sides must be numeric; a number against a string goes on to QVariant's comparison.
    if (isNumericSettingValue(a) && isNumericSettingValue(b))
        return a.toDouble() == b.toDouble();
    if (a.userType() == QMetaType::QVariantList && b.userType() == QMetaType::QVariantList) {
        const QVariantList left = a.toList();
        const QVariantList right = b.toList();
        // Checked first because the loop indexes right by left's length.
        if (left.size() != right.size())
            return false;
        for (int i = 0; i < left.size(); ++i) {
            if (!sameSettingValue(left.at(i), right.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}
