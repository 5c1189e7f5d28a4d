/*
 * Escapes and restores text for storage in a line of fields. The two functions are inverses: the
 * first escapes "%" as well, so a "%41" typed by the user becomes "%2541" and is not read back as
 * "A".
 */
#include "escapedlinetext.h"

QString escapedLineText(const QString &text, const QString &reserved)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const bool escape = c == QLatin1Char('%') || reserved.contains(c);
        // Two hex digits reach only 0xff, so a higher character stays as it is even when reserved.
        if (escape && c.unicode() <= 0xff)
            escaped += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            escaped += c;
    }
    return escaped;
}

QString unescapedLineText(const QString &text)
{
    QString unescaped;
    unescaped.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        bool ok = false;
        // Without two characters after it, or with ones that are no hex number, a "%" is kept
        // literally.
        const ushort code = i + 2 < text.size() && text.at(i) == QLatin1Char('%')
            ? text.mid(i + 1, 2).toUShort(&ok, 16)
            : 0;
        if (ok) {
            unescaped += QChar(code);
            // Skips the two digits; the loop itself steps over the "%".
            i += 2;
        } else {
            unescaped += text.at(i);
        }
    }
    return unescaped;
}
