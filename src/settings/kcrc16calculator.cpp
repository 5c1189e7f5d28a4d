#include "kcrc16calculator.h"

KCRC16Calculator::KCRC16Calculator() : m_table(0x1021, 0x8408)
{ }

void KCRC16Calculator::configure(int mode, unsigned initialValue, bool complement, bool swapBytes)
{
    m_table.configure(mode, initialValue, complement, swapBytes);
}

QByteArray KCRC16Calculator::calculate(const QByteArray &data, int width) const
{
    // Empty input still passes through complement and byte reversal, like any other result.
    return formatRegister(m_table.calculate(data), width);
}

QByteArray KCRC16Calculator::result(quint16 reg, int width) const
{
    return formatRegister(m_table.finish(reg), width);
}
