/*
 * Converts between numbers and hexadecimal text by way of unsigned values, so that a pattern with
 * its top bit set parses and comes back negative. A failed parse gives 0, which callers cannot
 * tell from a real zero.
 */
#include "hexfields.h"

#include "settings/sensortext.h"

int hexFieldToInt(const QByteArray &text, int count, bool fromRight)
{
    QByteArray field = text;
    if (count > 0)
        field = fromRight ? text.right(count) : text.left(count);
    bool ok = false;
    // FFFFFFFF fits the unsigned parse and becomes -1; nine significant digits overflow it and
    // give 0.
    const int value = int(field.toUInt(&ok, 16));
    return ok ? value : 0;
}

qint32 hexToLong(const QByteArray &text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    return ok ? qint32(value) : 0;
}

qint64 hexToLongLong(const QByteArray &text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    return ok ? qint64(value) : 0;
}

qint16 hexToInt16(const QByteArray &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // Only the low 16 bits count: 18000 is cut to 8000, which is -32768.
    return ok ? qint16(quint16(value)) : qint16(0);
}

QByteArray toPaddedHex(int value, int width)
{
    return QByteArray::number(uint(value), 16).toUpper().rightJustified(width, '0');
}

QByteArray toFixedHex(int value, int width)
{
    return toPaddedHex(value, width).right(width);
}

QByteArray takeLeft(int n, QByteArray &text)
{
    const QByteArray field = text.left(n);
    text.remove(0, field.size());
    return field;
}

QByteArray toSensorText(const QString &text)
{
    return sensorText(text).toLatin1();
}
