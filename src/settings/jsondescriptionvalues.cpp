/*
 * Looks up values in parsed JSON setting descriptions. Both searches walk an array in order,
 * return the first match and give an empty result when nothing fits, so an empty array or object
 * in the data looks the same as no match.
 */
#include "jsondescriptionvalues.h"

namespace {
const QString DefaultValueKey = QStringLiteral("default_value");
} // namespace

QVariant jsonDefaultValue(const QJsonObject &object)
{
    if (!object.contains(DefaultValueKey))
        return QVariant(0);
    const QJsonValue value = object.value(DefaultValueKey);
    if (value.isString()) {
        bool ok = false;
        // Base 0 lets the prefix choose the number system: "0x1F" gives 31, "010" gives 8, while
        // "1.5" fails and stays a string.
        const int number = value.toString().toInt(&ok, 0);
        return ok ? QVariant(number) : QVariant(value.toString());
    }
    // A null member gives an invalid QVariant, unlike a missing one, which gives 0.
    if (value.isNull())
        return QVariant();
    // Qt keeps whole numbers as integers; a number of the catalogue is a double.
    if (value.isDouble())
        return value.toDouble();
    return value.toVariant();
}

QJsonArray jsonModelArrayById(const QJsonArray &entries, int id)
{
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonValue entryId = entry.value(QStringLiteral("id"));
        const QJsonValue model = entry.value(QStringLiteral("model"));
        // The type test on the id matters because toInt gives 0 for a non-number, which would
        // match id 0.
        if (!value.isObject() || !entryId.isDouble() || !model.isArray())
            continue;
        if (entryId.toInt() == id)
            return model.toArray();
    }
    return QJsonArray();
}

QJsonObject jsonItemByName(const QJsonObject &object, const QString &name)
{
    const QJsonValue items = object.value(QStringLiteral("items"));
    if (!items.isArray())
        return QJsonObject();
    for (const QJsonValue &value : items.toArray()) {
        const QJsonObject item = value.toObject();
        const QJsonValue itemName = item.value(QStringLiteral("name"));
        if (itemName.isString() && itemName.toString() == name)
            return item;
    }
    return QJsonObject();
}
