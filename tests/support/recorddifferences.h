#ifndef RECORDDIFFERENCES_H
#define RECORDDIFFERENCES_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Record characters as a log shows them whatever its locale: a byte outside printable ASCII
// (a Latin-1 letter, a fill or control byte) as \xNN, not as the "?" of a narrow locale.
inline QString shownRecordText(const QByteArray &text)
{
    QString shown;
    for (const char c : text) {
        const auto byte = quint8(c);
        shown += byte >= 0x20 && byte < 0x7F
            ? QString(QLatin1Char(c))
            : QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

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
                     .arg(shownRecordText(it.value().mid(at, 12)),
                          shownRecordText(now.mid(at, 12)));
    }
    return lines;
}

#endif // RECORDDIFFERENCES_H
