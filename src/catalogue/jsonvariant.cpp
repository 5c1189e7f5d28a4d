#include "jsonvariant.h"

QVariant jsonValueToVariant(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("0x"))) {
            bool ok = false;
            const int number = text.toInt(&ok, 0);
            if (ok)
                return number;
        }
    }
    // Qt keeps whole numbers as integers; catalogue numbers are doubles throughout.
    if (value.isDouble())
        return value.toDouble();
    return value.toVariant();
}
