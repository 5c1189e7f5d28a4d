#ifndef LOCALIZEDJSONSTRING_H
#define LOCALIZEDJSONSTRING_H

#include <QJsonObject>
#include <QString>

// The text of a language-text member: a string is the same in every language; an object maps
// language codes to strings and gives the entry of that language, with no fallback to another
// one. Anything missing or mistyped gives an empty text.
QString localizedJsonString(const QJsonObject &object, const QString &key, const QString &language);

#endif // LOCALIZEDJSONSTRING_H
