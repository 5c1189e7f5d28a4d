#ifndef HEXFIELDS_H
#define HEXFIELDS_H

#include <QByteArray>
#include <QString>

// Readers and writers of the fixed-width upper-case hexadecimal fields of the sensor payloads.

// count 0 reads the whole text, otherwise its leftmost or rightmost count characters; text that
// is not a number reads as 0.
int hexFieldToInt(const QByteArray &text, int count = 0, bool fromRight = false);
qint32 hexToLong(const QByteArray &text);
qint64 hexToLongLong(const QByteArray &text);
// Two's complement of 16 bits: FFFF reads as -1.
qint16 hexToInt16(const QByteArray &text);

// At least width digits; longer values keep all their digits.
QByteArray toPaddedHex(int value, int width);
// Exactly width digits: the rightmost ones are kept, so -1 in 4 digits is FFFF.
QByteArray toFixedHex(int value, int width);

// Takes the first n characters off text (fewer when text is shorter) and returns them.
QByteArray takeLeft(int n, QByteArray &text);

// Text for a payload: Latin-1 (other characters become '?') with every control byte dropped,
// so that no text can carry a frame marker onto the wire.
QByteArray toSensorText(const QString &text);

#endif // HEXFIELDS_H
