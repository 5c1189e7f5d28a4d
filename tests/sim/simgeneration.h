#ifndef SIMGENERATION_H
#define SIMGENERATION_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// What one firmware generation of the simulated sensor takes and answers: the data length
// of each setting record, the layout of the version reply and the statuses it gives.
// A later generation is one more table entry.
struct SimGeneration
{
    QString name;
    // Setting record (the "SW"/"SR" sub-header) -> data characters.
    QMap<QByteArray, int> recordLengths;
    // Widths of the comma-separated fields of the version reply: product, firmware,
    // password, sensor type, reserved, serial number, extra text.
    QVector<int> versionFieldWidths;
    QByteArray okStatus = "00";
    QByteArray refusedPasswordStatus = "60";
    QByteArray unknownRecordStatus = "01";
    QByteArray wrongLengthStatus = "02";
    QByteArray unknownValueStatus = "01";

    static const SimGeneration *find(const QString &name);
    static QStringList names();
};

#endif // SIMGENERATION_H
