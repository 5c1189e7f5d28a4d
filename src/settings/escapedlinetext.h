#ifndef ESCAPEDLINETEXT_H
#define ESCAPEDLINETEXT_H

#include <QString>

// A user's text inside a line of fields: the characters that would end it early (`reserved`)
// and the escape character "%" itself are written as %XX, so that any text a sensor holds reads
// back unchanged.
QString escapedLineText(const QString &text, const QString &reserved);
// The text as escapedLineText was given it, its %XX escapes undone.
QString unescapedLineText(const QString &text);

#endif // ESCAPEDLINETEXT_H
