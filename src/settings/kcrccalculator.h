#ifndef KCRCCALCULATOR_H
#define KCRCCALCULATOR_H

#include <QByteArray>

// A table-driven CRC whose result is the upper-case hexadecimal text in which checksums travel
// in frames and stand in files.
class KCRCCalculator
{
public:
    enum Mode { Normal = 0, Reflected = 1 };

    virtual ~KCRCCalculator() = default;
    virtual void configure(int mode, unsigned initialValue, bool complement, bool swapBytes) = 0;
    // The checksum of data, right-justified to width with '0'; a longer text is not cut.
    virtual QByteArray calculate(const QByteArray &data, int width) const = 0;

protected:
    static QByteArray formatRegister(quint32 value, int width);
};

#endif // KCRCCALCULATOR_H
