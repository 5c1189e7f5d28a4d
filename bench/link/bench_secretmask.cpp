#include "link/ksecretmask.h"
#include "link/safetyprotocolformat.h"
#include "testregistry.h"

#include "settings/kcrc16calculator.h"

#include <QtTest>

// The receive mask runs over every byte of the link: a scan-sized frame in the pieces a
// link delivers, and a version reply, which the mask holds back and checks before release.
class BenchSecretMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void scanFrameInPieces();
    void versionReply();

private:
    KCRC16Calculator m_crc;
    QByteArray m_scan;
    QByteArray m_version;
};

void BenchSecretMask::initTestCase()
{
    QByteArray payload = "AR00";
    for (int i = 0; payload.size() < 4 + 4324; ++i)
        payload += QByteArray::number(i % 0x10000, 16).toUpper().rightJustified(4, '0');
    payload.truncate(4 + 4324);
    SafetyProtocolFormat format(&m_crc);
    m_scan = format.buildFrame(payload);
    m_version = format.buildFrame("VR4200" + QByteArray("ZEB-05VN").leftJustified(20, ' ') + ','
                                  + QByteArray("02.04.05").leftJustified(20, ' ')
                                  + ",12345678,0 ,00000000," + QByteArray(20, 'S') + ','
                                  + QByteArray(27, 'X'));
}

void BenchSecretMask::scanFrameInPieces()
{
    KSecretMask mask;
    QBENCHMARK
    {
        for (int at = 0; at < m_scan.size(); at += 512)
            mask.mask(m_scan.mid(at, 512));
    }
}

void BenchSecretMask::versionReply()
{
    KSecretMask mask;
    QByteArray out;
    QBENCHMARK
    {
        out = mask.mask(m_version);
    }
    QVERIFY(!out.contains("12345678"));
}

VAROLAN_TEST(BenchSecretMask)
#include "bench_secretmask.moc"
