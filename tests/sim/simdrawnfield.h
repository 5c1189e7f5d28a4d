#ifndef SIMDRAWNFIELD_H
#define SIMDRAWNFIELD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// One field of a drawn configuration: the text put into a stored record (named by the request
// that reads it) from a character on, and what the field is. The request "base" names the
// shape the records start from: offset 0 the count of active areas (two hexadecimal digits),
// offset 1 the encoder input of the EtherCAT starting configuration ("1" on).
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
    // "SR14@2=03 (laser-off area)"
    QString toString() const
    {
        return QStringLiteral("%1@%2=%3 (%4)")
            .arg(QString::fromLatin1(request))
            .arg(offset)
            .arg(QString::fromLatin1(text), what);
    }
};

using SimDrawnFields = QList<SimDrawnField>;

#endif // SIMDRAWNFIELD_H
