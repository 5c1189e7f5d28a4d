#include "kcrc32calculator.h"

KCRC32Calculator::KCRC32Calculator() : m_table(0x04C11DB7, 0xEDB88320)
{ }

void KCRC32Calculator::configure(int mode, unsigned initialValue, bool complement, bool swapBytes)
{
    m_table.configure(mode, initialValue, complement, swapBytes);
}

QByteArray KCRC32Calculator::calculate(const QByteArray &data, int width) const
{
    // Empty input still passes through complement and byte reversal, like any other result.
    return formatRegister(m_table.calculate(data), width);
}
