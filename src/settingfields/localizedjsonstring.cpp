/*
 * Looks the key up once and decides by the member's type, so the language matters just for an
 * object.
 */
#include "localizedjsonstring.h"

QString localizedJsonString(const QJsonObject &object, const QString &key, const QString &language)
{
    const QJsonValue member = object.value(key);
    if (member.isString())
        return member.toString();
    if (member.isObject()) {
        const QJsonValue text = member.toObject().value(language);
        if (text.isString())
            return text.toString();
    }
    return QString();
}
