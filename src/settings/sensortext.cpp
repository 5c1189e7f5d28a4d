/*
 * Drops C0, DEL and C1 control characters before counting, so they use up no width: "A", tab, "BC"
 * at width 2 gives "AB".
 */
#include "sensortext.h"

QString sensorText(const QString &text, int width)
{
    const int kept = width < 0 ? text.size() : qMin(text.size(), width);
    QString result;
    result.reserve(kept);
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0))
            continue;
        if (result.size() == kept)
            break;
        result.append(c);
    }
    return result;
}
