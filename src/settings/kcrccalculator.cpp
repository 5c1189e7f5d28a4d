/*
 * Formats CRC registers as hexadecimal text: 0x1AB at width 4 gives 01AB.
 */
#include "kcrccalculator.h"

QByteArray KCRCCalculator::formatRegister(quint32 value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}
