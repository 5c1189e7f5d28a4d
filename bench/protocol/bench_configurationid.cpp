/*
 * Times the computation of a configuration ID from replies held in memory, without any sensor.
 * initTestCase fills the reply list once with made-up hex digits in realistic lengths. Each
 * benchmark then has dump join the replies, less the excluded ones, with a callback that frames
 * payloads, and turns the result into CRC text. Framing is therefore part of the measured time.
 */
#include "testregistry.h"

#include "link/safetyprotocolformat.h"
#include "protocol/configurationchecksum.h"
#include "settings/kcrc16calculator.h"
#include "settings/kcrc32calculator.h"

#include <QtTest>

// Both configuration IDs over the replies of an RTVQ-sized read: the setting groups of a
// 128-area configuration with its encoder tables and four 1081-step zones per area, about
// 2.5 MB of replies.
class BenchConfigurationId : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void configurationId();
    void partialConfigurationId();

private:
    QByteArray dump(const QByteArrayList &excluded);

    QList<ReceivedEventArgs> m_replies;
    KCRC16Calculator m_crc16;
    KCRC32Calculator m_crc32;
    // Takes the address of m_crc16, which must stay declared above it so that it is constructed
    // first and destroyed last.
    SafetyProtocolFormat m_format { &m_crc16 };
};

void BenchConfigurationId::initTestCase()
{
    // Cycles through the hex digits from position seed: record(8, 0) gives 01234567, and a seed of
    // 5 starts at 5.
    const auto record = [](int length, char seed) {
        QByteArray data(length, '0');
        for (int i = 0; i < length; ++i)
            data[i] = "0123456789ABCDEF"[(i + seed) % 16];
        return data;
    };
    m_replies.append({ "SR", "0000" + record(8, 0) });
    m_replies.append({ "SR", "0100" + record(4480, 1) });
    for (const char *block : { "0D", "0E", "0F" })
        m_replies.append({ "SR", QByteArray(block) + "00" + record(4096, 2) });
    for (const char *block : { "10", "11", "12", "13" })
        m_replies.append({ "SR", QByteArray(block) + "00" + record(4098, 3) });
    for (const char *block : { "16", "17" })
        m_replies.append({ "SR", QByteArray(block) + "00" + record(4096, 4) });
    // Encoder speed tables.
    for (int table = 0x20; table < 0x40; ++table)
        m_replies.append(
            { "SR", QByteArray::number(table, 16).toUpper() + "00" + record(8192, 8) });
    // Belongs to block 09 of SR, which only partialConfigurationId lists for exclusion.
    m_replies.append({ "SR", "0900" + record(36, 5) });
    m_replies.append({ "OR", "0100" + record(1024, 6) });
    for (int area = 0; area < 128; ++area) {
        // Two upper-case hex digits per area: 10 becomes 0A, 127 becomes 7F. For WR2 the command
        // is then WR and the data starts with 27F000.
        const QByteArray number = QByteArray::number(area, 16).toUpper().rightJustified(2, '0');
        for (const char *zone : { "PR0", "WR1", "WR2", "MR0" })
            m_replies.append({ QByteArray(zone).left(2),
                               QByteArray(zone).mid(2) + number + "000" + record(4324 + 3, 7) });
    }
    // Counts command and data only; the framing added by dump is not included.
    int bytes = 0;
    for (const ReceivedEventArgs &reply : m_replies)
        bytes += reply.command.size() + reply.data.size();
    qInfo("%d replies, %d bytes", int(m_replies.size()), bytes);
}

QByteArray BenchConfigurationId::dump(const QByteArrayList &excluded)
{
    return ConfigurationChecksum::dump(m_replies, excluded, [this](const QByteArray &payload) {
        return m_format.buildFrame(payload);
    });
}

void BenchConfigurationId::configurationId()
{
    QString id;
    QBENCHMARK
    {
        id = ConfigurationChecksum::crcText(m_crc32, dump({ "NM00", "SR18" }));
    }
    QCOMPARE(id.size(), 10);
}

// Differs from configurationId by one more excluded name and by the pass that strips information
// records, which is timed as well.
void BenchConfigurationId::partialConfigurationId()
{
    QString id;
    QBENCHMARK
    {
        id = ConfigurationChecksum::crcText(
            m_crc32,
            ConfigurationChecksum::stripInformationRecords(dump({ "NM00", "SR18", "SR09" })));
    }
    QCOMPARE(id.size(), 10);
}

VAROLAN_TEST(BenchConfigurationId)
#include "bench_configurationid.moc"
