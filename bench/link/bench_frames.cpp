/*
 * Times the link's framing code on one large payload: building, cutting and parsing a frame
 * separately, then all three in a chain. Qt Test runs initTestCase first, and it fills the payload
 * and the finished frame that the timed slots read.
 */
#include "link/protocolmanager.h"
#include "link/safetyprotocolformat.h"
#include "testregistry.h"

#include "settings/kcrc16calculator.h"

#include <QtTest>

// Frames built, cut and parsed for a scan-sized payload (4324 hexadecimal characters), to
// set against what the serial link carries at 921600 bit/s (10 bits a byte on the wire).
class BenchFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void buildFrame();
    void cutFrame();
    void parseFrame();
    void buildCutAndParse();

private:
    KCRC16Calculator m_crc;
    QByteArray m_payload;
    QByteArray m_frame;
};

void BenchFrames::initTestCase()
{
    // Each pass adds four hex digits, so 1081 passes (0000 to 0438) reach 4328 characters exactly.
    m_payload = "AR00";
    for (int i = 0; m_payload.size() < 4 + 4324; ++i)
        m_payload += QByteArray::number(i % 0x10000, 16).toUpper().rightJustified(4, '0');
    m_payload.truncate(4 + 4324);
    SafetyProtocolFormat format(&m_crc);
    m_frame = format.buildFrame(m_payload);
    // At ten bits a byte the link moves 92160 bytes a second, so a 4608-byte frame would give
    // 20.0.
    const double framesPerSecond = 921600.0 / 10.0 / m_frame.size();
    qInfo("Frame of %d bytes: the serial link carries %.1f of them per second.",
          int(m_frame.size()), framesPerSecond);
}

void BenchFrames::buildFrame()
{
    SafetyProtocolFormat format(&m_crc);
    QBENCHMARK { format.buildFrame(m_payload); }
}

void BenchFrames::cutFrame()
{
    // Every pass cuts from its own copy of the frame, whatever extractFrame left in the previous
    // buffer.
    SafetyProtocolFormat format;
    QBENCHMARK {
        QByteArray buffer = m_frame;
        format.extractFrame(buffer, true);
    }
}

void BenchFrames::parseFrame()
{
    SafetyProtocolFormat format(&m_crc);
    // Drops the frame's first and last byte before parsing.
    const QByteArray inner = m_frame.mid(1, m_frame.size() - 2);
    QBENCHMARK { format.parseFrame(inner); }
}

void BenchFrames::buildCutAndParse()
{
    SafetyProtocolFormat format(&m_crc);
    ProtocolManager manager;
    int frames = 0;
    connect(&manager, &ProtocolManager::onSafetyDataReceived,
            [&](const QByteArray &inner) { frames += !format.parseFrame(inner).isEmpty(); });
    QBENCHMARK {
        // As it comes off the wire: in pieces.
        const QByteArray wire = format.buildFrame(m_payload);
        for (int at = 0; at < wire.size(); at += 512)
            manager.ondataReceived(wire.mid(at, 512));
    }
    // Fails if no frame came through the manager and parsed to something non-empty.
    QVERIFY(frames > 0);
}

VAROLAN_TEST(BenchFrames)
#include "bench_frames.moc"
