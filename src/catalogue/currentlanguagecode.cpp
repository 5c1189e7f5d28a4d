/*
 * Cuts a locale name at its last underscore: "zh_Hans_CN" gives "zh_Hans", "C" an empty text.
 */
#include "currentlanguagecode.h"

#include <QLocale>

QString languageCodeOfLocaleName(const QString &localeName)
{
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : localeName.left(cut);
}

QString currentLanguageCode()
{
    return languageCodeOfLocaleName(QLocale().name());
}
