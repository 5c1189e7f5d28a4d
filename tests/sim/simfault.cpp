/*
 * Turns the comma-separated text form of a fault into its fields and tells whether a request's
 * payload is one the fault applies to. Parsing collects the items in a local fault and hands it
 * over only when all have passed. Matching changes neither count nor after, so counting replies is
 * left to the caller.
 */
#include "simfault.h"

#include <QStringList>

bool SimFault::matches(const QByteArray &payload) const
{
    // Testing against 0 keeps a count of -1 matching; an empty command is a prefix of every
    // payload.
    return count != 0 && payload.startsWith(command);
}

bool SimFault::parse(const QString &text, SimFault &fault, QString *problem)
{
    // Starts from the defaults, so nothing set earlier in the caller's fault carries over.
    SimFault result;
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const QString key = item.section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first equals sign; the plain switches ignore it, so "drop=0"
        // still sets drop.
        const QString value = item.section(QLatin1Char('='), 1).trimmed();
        bool ok = true;
        if (key == QLatin1String("cmd"))
            result.command = value.toLatin1();
        else if (key == QLatin1String("count"))
            result.count = value.toInt(&ok);
        else if (key == QLatin1String("after"))
            result.after = value.toInt(&ok);
        else if (key == QLatin1String("silent"))
            result.silent = true;
        else if (key == QLatin1String("drop"))
            result.drop = true;
        else if (key == QLatin1String("hold"))
            result.hold = true;
        else if (key == QLatin1String("change"))
            result.change = true;
        else if (key == QLatin1String("changeat")) {
            result.change = true;
            result.changeAt = value.toInt(&ok);
        } else if (key == QLatin1String("mute"))
            result.mute = true;
        else if (key == QLatin1String("crc"))
            result.wrongCrc = true;
        else if (key == QLatin1String("lowercrc"))
            result.lowerCaseCrc = true;
        else if (key == QLatin1String("length"))
            result.lengthDelta = value.toInt(&ok);
        else if (key == QLatin1String("record"))
            result.recordDelta = value.toInt(&ok);
        else if (key == QLatin1String("status"))
            result.status = value.toLatin1();
        else if (key == QLatin1String("refuse"))
            result.refuse = true;
        else if (key == QLatin1String("split"))
            result.pieces = value.toInt(&ok);
        else if (key == QLatin1String("gap"))
            result.pieceGapMs = value.toInt(&ok);
        else if (key == QLatin1String("delay"))
            result.delayMs = value.toInt(&ok);
        else if (key == QLatin1String("stray"))
            result.stray = QByteArray::fromHex(value.toLatin1());
        else
            ok = false;
        // Checked after each item: "split=0", "after=-1" and a number key without a value all
        // fail, while "count=-1" passes.
        if (!ok || result.pieces < 1 || result.after < 0) {
            if (problem)
                *problem = QStringLiteral("bad fault item \"%1\"").arg(item);
            return false;
        }
    }
    fault = result;
    return true;
}
