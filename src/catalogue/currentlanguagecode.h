#ifndef CURRENTLANGUAGECODE_H
#define CURRENTLANGUAGECODE_H

#include <QString>

// The key of the catalogue's per-language texts: the default locale's name cut before its last
// "_" ("en_US" gives "en"); a name without "_" gives an empty text.
QString currentLanguageCode();

// The same cut applied to any locale name.
QString languageCodeOfLocaleName(const QString &localeName);

#endif // CURRENTLANGUAGECODE_H
