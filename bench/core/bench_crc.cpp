/*
 * Times the 16-bit and 32-bit CRC calculators over the same mebibyte, which initTestCase() fills
 * once before them.
 */
#include "settings/kcrc16calculator.h"
#include "settings/kcrc32calculator.h"
#include "testregistry.h"

#include <QtTest>

class BenchCrc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_data.resize(1 << 20);
        // The i >> 8 term makes neighbouring 256-byte blocks differ: byte 0 is 0, byte 256 is 1.
        for (int i = 0; i < m_data.size(); ++i)
            m_data[i] = char(i * 13 + (i >> 8));
    }
    void crc16OneMebibyte()
    {
        KCRC16Calculator crc;
        QBENCHMARK { crc.calculate(m_data, 4); }
    }
    void crc32OneMebibyte()
    {
        KCRC32Calculator crc;
        QBENCHMARK { crc.calculate(m_data, 8); }
    }

private:
    QByteArray m_data;
};

VAROLAN_TEST(BenchCrc)
#include "bench_crc.moc"
