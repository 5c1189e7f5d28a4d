#ifndef JSONVALUES_H
#define JSONVALUES_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Readers with defaults: the member of that key when it is present and of the expected type,
// the default otherwise.
bool jsonBoolValue(const QJsonObject &object, const QString &key, const bool &defaultValue);
int jsonIntValue(const QJsonObject &object, const QString &key, const int &defaultValue);
QString jsonStringValue(const QJsonObject &object, const QString &key, const QString &defaultValue);
QJsonObject jsonObjectValue(const QJsonObject &object, const QString &key,
                            const QJsonObject &defaultValue);
QJsonArray jsonArrayValue(const QJsonObject &object, const QString &key,
                          const QJsonArray &defaultValue);

#endif // JSONVALUES_H
