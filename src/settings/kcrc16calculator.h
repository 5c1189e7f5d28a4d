#ifndef KCRC16CALCULATOR_H
#define KCRC16CALCULATOR_H

#include "kcrccalculator.h"
#include "kcrctable.h"

// CRC-16 of polynomial 0x1021; by default reflected, initial value 0, no complement.
class KCRC16Calculator : public KCRCCalculator
{
public:
    KCRC16Calculator();
    void configure(int mode, unsigned initialValue, bool complement, bool swapBytes) override;
    QByteArray calculate(const QByteArray &data, int width) const override;

    // The same sum over pieces, without joining them: start(), update() with each piece in
    // turn, then result() of the register left.
    quint16 start() const { return m_table.initialValue(); }
    quint16 update(quint16 reg, const char *data, qsizetype size) const
    {
        return m_table.update(reg, data, size);
    }
    QByteArray result(quint16 reg, int width) const;

private:
    KCRCTable<quint16, 16> m_table;
};

#endif // KCRC16CALCULATOR_H
