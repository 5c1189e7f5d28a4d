#ifndef LOCALIZEDJSONSTRING_H
#define LOCALIZEDJSONSTRING_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A catalogue text in the given language. A string is the same in every language. An object maps
// language codes to strings: it gives the entry of that language; where the catalogue lacks it
// (or leaves it empty), the English one, then the first interface language present (ja, zh,
// de), then any other entry, so that a text missing in one language never leaves a label or a
// selector empty. Anything else gives an empty text.
QString localizedText(const QJsonValue &text, const QString &language);

// localizedText of the member under key.
QString localizedJsonString(const QJsonObject &object, const QString &key, const QString &language);

#endif // LOCALIZEDJSONSTRING_H
