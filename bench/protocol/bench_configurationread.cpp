#include "readsession.h"
#include "testregistry.h"

#include "simfirstvnconfiguration.h"
#include "simframing.h"
#include "simsensor.h"

#include <QtTest>

// A whole configuration read of the first VN generation from zebsim over TCP loopback:
// eleven setting groups, the three reference copies and four zones of four areas, through
// the engine, the judge, every decoder and the area model.
class BenchConfigurationRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readOverTcp();
};

void BenchConfigurationRead::readOverTcp()
{
    ReadSession read(sensorPair("VN 0"), SimLink::Tcp, SimFirstVnConfiguration::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QBENCHMARK
    {
        read.sensor()->clearRequests();
        QVERIFY(read.read());
    }
    QVERIFY(read.machine().isSucceeded());
    qint64 bytes = 0;
    for (const QByteArray &request : read.sensor()->requests()) {
        bytes += SimFraming::build(SimFraming::Safety, request).size();
        bytes += SimFraming::build(SimFraming::Safety,
                                   request + "00" + read.sensor()->record(request))
                     .size();
    }
    qInfo("%d requests, %lld bytes on the wire per read", int(read.sensor()->requests().size()),
          bytes);
}

VAROLAN_TEST(BenchConfigurationRead)
#include "bench_configurationread.moc"
