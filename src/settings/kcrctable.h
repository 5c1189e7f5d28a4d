#ifndef KCRCTABLE_H
#define KCRCTABLE_H

#include <array>
#include <QByteArray>
#include <QtGlobal>

#include "kcrccalculator.h"

// The shared engine of the 16- and 32-bit calculators: table, register walk, complement and
// byte reversal, for a register of Bits bits.
template<typename Word, int Bits> class KCRCTable
{
public:
    KCRCTable(Word polynomial, Word reflectedPolynomial)
        : m_polynomial(polynomial), m_reflectedPolynomial(reflectedPolynomial)
    {
        configure(KCRCCalculator::Reflected, 0, false, false);
    }

    void configure(int mode, unsigned initialValue, bool complement, bool swapBytes)
    {
        m_mode = mode;
        m_initialValue = Word(initialValue);
        m_complement = complement;
        m_swapBytes = swapBytes;
        for (unsigned i = 0; i < 256; ++i) {
            Word reg;
            if (m_mode == KCRCCalculator::Reflected) {
                reg = Word(i);
                for (int bit = 0; bit < 8; ++bit)
                    reg = (reg & 1) ? Word((reg >> 1) ^ m_reflectedPolynomial) : Word(reg >> 1);
            } else {
                reg = Word(Word(i) << (Bits - 8));
                for (int bit = 0; bit < 8; ++bit) {
                    const bool top = reg & (Word(1) << (Bits - 1));
                    reg = Word(reg << 1);
                    if (top)
                        reg = Word(reg ^ m_polynomial);
                }
            }
            m_table[i] = reg;
        }
        // Each further table moves a byte's share one more byte along the register.
        m_slices[0] = m_table;
        for (int k = 1; k < SliceCount; ++k) {
            for (unsigned i = 0; i < 256; ++i) {
                const Word previous = m_slices[k - 1][i];
                m_slices[k][i] = Word((previous >> 8) ^ m_table[previous & 0xFF]);
            }
        }
    }

    Word initialValue() const { return m_initialValue; }

    Word calculate(const QByteArray &data) const
    {
        return finish(update(m_initialValue, data.constData(), data.size()));
    }

    // The register after data, from the register `reg` left by the data before it: a
    // checksum over pieces without joining them.
    Word update(Word reg, const char *data, qsizetype size) const
    {
        // One loop per mode: project files run to megabytes.
        if (m_mode == KCRCCalculator::Reflected) {
            // Eight bytes a round, each through the table that moves it as far as the round
            // goes (a file's sum is several times faster than byte by byte).
            const auto *byte = reinterpret_cast<const quint8 *>(data);
            const quint8 *const end = byte + size;
            for (; end - byte >= SliceCount; byte += SliceCount) {
                const quint32 low = quint32(reg)
                    ^ (quint32(byte[0]) | quint32(byte[1]) << 8 | quint32(byte[2]) << 16
                       | quint32(byte[3]) << 24);
                reg = Word(m_slices[7][low & 0xFF] ^ m_slices[6][(low >> 8) & 0xFF]
                           ^ m_slices[5][(low >> 16) & 0xFF] ^ m_slices[4][low >> 24]
                           ^ m_slices[3][byte[4]] ^ m_slices[2][byte[5]] ^ m_slices[1][byte[6]]
                           ^ m_slices[0][byte[7]]);
            }
            for (; byte != end; ++byte)
                reg = Word((reg >> 8) ^ m_table[(reg ^ *byte) & 0xFF]);
        } else {
            for (qsizetype i = 0; i < size; ++i)
                reg = Word(Word(reg << 8)
                           ^ m_table[((reg >> (Bits - 8)) ^ quint8(data[i])) & 0xFF]);
        }
        return reg;
    }

    // The checksum of a register that has taken all the data.
    Word finish(Word reg) const
    {
        if (m_complement)
            reg = Word(~reg);
        if (m_swapBytes) {
            Word swapped = 0;
            for (int byte = 0; byte < Bits / 8; ++byte)
                swapped = Word(swapped | (((reg >> (8 * byte)) & 0xFF) << (Bits - 8 - 8 * byte)));
            reg = swapped;
        }
        return reg;
    }

private:
    static constexpr int SliceCount = 8;
    static_assert(Bits <= 32, "a round takes the register in one 32-bit word");

    std::array<Word, 256> m_table {};
    std::array<std::array<Word, 256>, SliceCount> m_slices {};
    bool m_complement = false;
    bool m_swapBytes = false;
    int m_mode = KCRCCalculator::Reflected;
    Word m_initialValue = 0;
    const Word m_polynomial;
    const Word m_reflectedPolynomial;
};

#endif // KCRCTABLE_H
