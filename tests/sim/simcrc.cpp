/*
 * Folds each byte into the low bits of a running remainder and shifts right eight times; empty
 * data gives 0000.
 */
#include "simcrc.h"

quint16 SimCrc::compute(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray SimCrc::text(const QByteArray &data)
{
    return QByteArray::number(compute(data), 16).toUpper().rightJustified(4, '0');
}
