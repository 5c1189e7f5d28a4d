#ifndef SIMDRAWNFIELD_H
#define SIMDRAWNFIELD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// One field of a drawn configuration: the text put into a stored record (named by the request
// that reads it) from a character on, and what the field is. The request "base" names the
// shape the records start from: offset 0 the count of active areas (two hexadecimal digits),
// offset 1 the encoder input of the EtherCAT starting configuration ("1" on). Zone counts and
// shapes ("zonecount", "PZ", "WZ", "MZ") and encoder bands ("bands", "angles") are put where
// their layouts say (SimDrawnZones, SimDrawnBands).
struct SimDrawnField
{
    QByteArray request;
    int offset = 0;
    QByteArray text;
    QString what;
    // The codes the field takes, where it takes codes: a program names a code by its place
    // among them (-1 for none of them).
    QVector<int> codes;

    bool operator==(const SimDrawnField &other) const
    {
        return request == other.request && offset == other.offset && text == other.text;
    }
    // "SR14@2=03 (laser-off area)"; a byte outside printable ASCII as "\xNN", a long run of one
    // character (a text's fill) as "<c>*N".
    QString toString() const
    {
        return QStringLiteral("%1@%2=%3 (%4)")
            .arg(QString::fromLatin1(request))
            .arg(offset)
            .arg(printable(text), what);
    }
    static QString printable(const QByteArray &bytes)
    {
        QString shown;
        for (int at = 0; at < bytes.size();) {
            int run = 1;
            while (at + run < bytes.size() && bytes.at(at + run) == bytes.at(at))
                ++run;
            const uchar c = uchar(bytes.at(at));
            const QString one = c >= 0x20 && c < 0x7F && c != '\\'
                ? QString(QLatin1Char(char(c)))
                : QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
            if (run > 8) {
                shown += QStringLiteral("<%1>*%2").arg(one).arg(run);
                at += run;
            } else {
                shown += one;
                ++at;
            }
        }
        return shown;
    }
};

using SimDrawnFields = QList<SimDrawnField>;

#endif // SIMDRAWNFIELD_H
