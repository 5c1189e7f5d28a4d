#ifndef RECORDDIFFERENCES_H
#define RECORDDIFFERENCES_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Each record of `before` that `after` holds otherwise, with the place and the first characters
// of the difference: "SR1A at 21: read "0000…", written "0032…"".
inline QStringList recordDifferences(const QMap<QByteArray, QByteArray> &before,
                                     const QMap<QByteArray, QByteArray> &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray now = after.value(it.key());
        if (now == it.value())
            continue;
        int at = 0;
        while (at < qMin(now.size(), it.value().size()) && now.at(at) == it.value().at(at))
            ++at;
        lines << QStringLiteral("%1 at %2: read \"%3\", written \"%4\"")
                     .arg(QString::fromLatin1(it.key()))
                     .arg(at)
                     .arg(QString::fromLatin1(it.value().mid(at, 12)),
                          QString::fromLatin1(now.mid(at, 12)));
    }
    return lines;
}

#endif // RECORDDIFFERENCES_H
