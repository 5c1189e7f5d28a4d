/*
 * Reads typed members of a JSON object without converting between types. Each reader asks member()
 * for one JSON type and takes Undefined as the sign to return the caller's default.
 */
#include "jsonvalues.h"

namespace {
QJsonValue member(const QJsonObject &object, const QString &key, QJsonValue::Type type)
{
    if (object.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonValue value = object.value(key);
    // A missing key, an explicit null and a value of another type all end as Undefined, so "5" as
    // a string is not read as a number.
    return value.type() == type ? value : QJsonValue(QJsonValue::Undefined);
}
} // namespace

bool jsonBoolValue(const QJsonObject &object, const QString &key, const bool &defaultValue)
{
    const QJsonValue value = member(object, key, QJsonValue::Bool);
    return value.isUndefined() ? defaultValue : value.toBool();
}

int jsonIntValue(const QJsonObject &object, const QString &key, const int &defaultValue)
{
    const QJsonValue value = member(object, key, QJsonValue::Double);
    // The default covers only an absent or mistyped member. A number that is not whole, such as
    // 2.5, gives 0 instead.
    return value.isUndefined() ? defaultValue : value.toInt(0);
}

QString jsonStringValue(const QJsonObject &object, const QString &key, const QString &defaultValue)
{
    const QJsonValue value = member(object, key, QJsonValue::String);
    // An empty string that is present is returned as it is, not replaced by the default.
    return value.isUndefined() ? defaultValue : value.toString();
}

QJsonObject jsonObjectValue(const QJsonObject &object, const QString &key,
                            const QJsonObject &defaultValue)
{
    const QJsonValue value = member(object, key, QJsonValue::Object);
    return value.isUndefined() ? defaultValue : value.toObject();
}

QJsonArray jsonArrayValue(const QJsonObject &object, const QString &key,
                          const QJsonArray &defaultValue)
{
    const QJsonValue value = member(object, key, QJsonValue::Array);
    return value.isUndefined() ? defaultValue : value.toArray();
}
