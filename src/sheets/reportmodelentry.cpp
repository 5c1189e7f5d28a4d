/*
 * Scans the whole report model array for one sheet's entry.
 */
#include "reportmodelentry.h"

QJsonObject reportModelEntry(const QJsonArray &reportModel, const QString &name)
{
    QJsonObject found;
    for (const QJsonValue &value : reportModel) {
        const QJsonObject entry = value.toObject();
        // `name` is compared as given, so pass it in lower case: "AreaModel" matches nothing.
        if (entry.value(QStringLiteral("widget_name")).toString().trimmed().toLower() == name)
            found = entry;
    }
    return found;
}
