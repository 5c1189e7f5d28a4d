#ifndef KCRC32CALCULATOR_H
#define KCRC32CALCULATOR_H

#include "kcrccalculator.h"
#include "kcrctable.h"

// CRC-32 of polynomial 0x04C11DB7; by default reflected, initial value 0, no complement.
class KCRC32Calculator : public KCRCCalculator
{
public:
    KCRC32Calculator();
    void configure(int mode, unsigned initialValue, bool complement, bool swapBytes) override;
    QByteArray calculate(const QByteArray &data, int width) const override;
    // The checksum of pieces taken in order, as of the pieces joined: start, update with each
    // piece, finish.
    quint32 start() const { return m_table.initialValue(); }
    quint32 update(quint32 reg, const QByteArray &piece) const
    {
        return m_table.update(reg, piece.constData(), piece.size());
    }
    QByteArray finish(quint32 reg, int width) const
    {
        return formatRegister(m_table.finish(reg), width);
    }

private:
    KCRCTable<quint32, 32> m_table;
};

#endif // KCRC32CALCULATOR_H
