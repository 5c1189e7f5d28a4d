/*
 * Picks one text from a JSON value that is either a plain string, returned for whatever language,
 * or an object of texts by language code.
 */
#include "localizedjsonstring.h"

QString localizedText(const QJsonValue &text, const QString &language)
{
    if (text.isString())
        return text.toString();
    if (!text.isObject())
        return QString();
    const QJsonObject texts = text.toObject();
    for (const QString &code : { language, QStringLiteral("en"), QStringLiteral("ja"),
                                 QStringLiteral("zh"), QStringLiteral("de") }) {
        // A missing, non-string or empty entry reads as empty, and the next code is tried.
        const QString entry = texts.value(code).toString();
        if (!entry.isEmpty())
            return entry;
    }
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!it.value().toString().isEmpty())
            return it.value().toString();
    }
    return QString();
}

QString localizedJsonString(const QJsonObject &object, const QString &key, const QString &language)
{
    return localizedText(object.value(key), language);
}
