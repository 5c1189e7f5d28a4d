// The only source that sees the build setting of the line key.
#include "linescrambler.h"

#ifndef VAROLAN_LINE_KEY
#define VAROLAN_LINE_KEY "Wulfo"
#endif

QByteArray lineScramblerKey()
{
    const QByteArray fromEnvironment = qgetenv("VAROLAN_LINE_KEY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QByteArrayLiteral(VAROLAN_LINE_KEY);
}
