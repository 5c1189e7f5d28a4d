#ifndef SETTINGVALUEEQUAL_H
#define SETTINGVALUEEQUAL_H

#include <QVariant>

// Whether two setting values are the same: numbers and booleans compare by numeric value (1,
// 1.0 and true are equal), lists element by element, an invalid value equals only an invalid
// value, anything else as QVariant compares it.
bool sameSettingValue(const QVariant &a, const QVariant &b);

#endif // SETTINGVALUEEQUAL_H
