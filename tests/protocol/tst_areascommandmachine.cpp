#include "buildertesting.h"
#include "keepingprotocol.h"
#include "protocolsession.h"
#include "testregistry.h"
#include "waituntil.h"

#include "protocol/areascommandmachine_rtv.h"
#include "protocol/singlecommandmachine.h"

#include <QtTest>

using namespace BuilderTesting;

namespace {
using Kind = RegionType::RegionTypeEnum;
constexpr Kind Reference = RegionType::ReferenceRegionType;
constexpr Kind Protection = RegionType::ProtectionRegionType;
constexpr Kind Warning = RegionType::WarningRegionType;
constexpr Kind Muting = RegionType::MutingRegionType;

// An area of the given zones (kind and id), each with steps of its own.
// Row 0 the reference area; a disabled area, a missing one and areas without warning or
// muting regions between the others.
AreasCommandMachine::AreaList configuration(bool referenceEnabled)
{
    return { makeZonedArea(0, { { Reference, 0 } }, referenceEnabled),
             makeZonedArea(1, { { Protection, 0 }, { Warning, 0 }, { Warning, 1 }, { Muting, 0 } }),
             makeZonedArea(2, { { Protection, 0 }, { Warning, 0 } }, false),
             nullptr,
             makeZonedArea(4, { { Protection, 0 } }),
             makeZonedArea(5, { { Protection, 0 }, { Warning, 0 } }) };
}

// An areas machine of a pair on a simulated sensor, with what it hands its single command
// machine and the signals it emits recorded in order.
struct AreasRun
{
    AreasRun(const char *pairName, bool referenceEnabled)
        : AreasRun(pairName, sensorPair(pairName).model, sensorPair(pairName).version,
                   referenceEnabled)
    { }
    // A protocol made for the given model and version on a sensor of the named pair.
    AreasRun(const char *pairName, SensorTypeInformation::SensorModel model, int version,
             bool referenceEnabled)
        : pair(sensorPair(pairName)),
          protocol(new KeepingProtocol(version, model)),
          session(pair, SimLink::Tcp, protocol)
    {
        if (model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ)
            machine.reset(new AreasCommandMachine_RTV);
        else
            machine.reset(new AreasCommandMachine);
        machine->setProtocol(protocol);
        machine->setAreas(configuration(referenceEnabled));
        SingleCommandMachine *single = machine->singleCommandMachine();
        QObject::connect(single, &QStateMachine::started, single, [this, single] {
            handed << single->writeRequest().left(single->readRequest().size()) + "/"
                    + single->readRequest();
        });
        const QList<QPair<const char *, void (AreasCommandMachine::*)()>> names = {
            { "reference done", &AreasCommandMachine::referenceAreaWriteSucceeded },
            { "protection done", &AreasCommandMachine::protectAreaWriteSucceeded },
            { "warning done", &AreasCommandMachine::warningAreaWriteSucceeded },
            { "muting done", &AreasCommandMachine::mutingAreaWriteSucceeded },
            { "protection failed", &AreasCommandMachine::protectAreaWriteFailed },
            { "failed", &AreasCommandMachine::failed },
            { "cancelled", &AreasCommandMachine::machineCancelled },
        };
        for (const auto &name : names) {
            const QString text = QString::fromLatin1(name.first);
            QObject::connect(machine.get(), name.second, machine.get(),
                             [this, text] { emitted << text; });
        }
    }

    bool run()
    {
        QSignalSpy finished(machine.get(), &QStateMachine::finished);
        machine->run();
        return finished.wait(HangGuardMs);
    }

    const SensorPair &pair;
    KeepingProtocol *protocol;
    ProtocolSession session;
    std::unique_ptr<AreasCommandMachine> machine;
    QByteArrayList handed;
    QStringList emitted;
};
} // namespace

// The areas written region by region: which payloads go out, under which numbers, and which
// areas are passed over.
class TestAreasCommandMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesEveryRegionOnce_data();
    void writesEveryRegionOnce();
    void mismatchOnAProtectionRegionFails();
    void waitsForTheProtocolToBeIdle();
    void everyPairWritesItsZoneLayout_data();
    void everyPairWritesItsZoneLayout();
};

void TestAreasCommandMachine::writesEveryRegionOnce_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QByteArrayList>("handed"); // write header / read request

    const QByteArrayList vnZones = { "PW000/PR000", "PW003/PR003", "PW004/PR004", "WW100/WR100",
                                     "WW200/WR200", "WW104/WR104", "MW000/MR000" };
    QTest::newRow("VN, reference monitored")
        << "VN 0" << true << QByteArrayList { "RW00/RR00", "RW01/RR01", "RW02/RR02" } + vnZones;
    QTest::newRow("VN, reference area disabled") << "VN 0" << false << vnZones;
    // Numbered per kind over all areas, each in area 0.
    QTest::newRow("RTV") << "RTV 1" << false
                         << QByteArrayList { "PW0000/PR0000", "PW0010/PR0010", "PW0020/PR0020",
                                             "WW0000/WR0000", "WW0010/WR0010", "WW0020/WR0020",
                                             "MW0000/MR0000" };
}

void TestAreasCommandMachine::writesEveryRegionOnce()
{
    QFETCH(QString, pair);
    QFETCH(bool, reference);
    QFETCH(QByteArrayList, handed);

    AreasRun run(qPrintable(pair), reference);
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    QSignalSpy referenceCounts(run.machine.get(), &AreasCommandMachine::referenceAreaCountUpdated);
    QSignalSpy warningCounts(run.machine.get(), &AreasCommandMachine::warningAreaCountUpdated);
    QVERIFY(run.run());

    QVERIFY(run.machine->isSucceeded());
    QCOMPARE(run.handed, handed);
    QCOMPARE(run.emitted,
             (QStringList { "reference done", "protection done", "warning done", "muting done" }));
    QCOMPARE(referenceCounts.count(), reference ? 3 : 0);
    // Warning progress: the area number, or the running number.
    QList<int> warnings;
    for (const QVariantList &count : qAsConst(warningCounts))
        warnings << count.first().toInt();
    QCOMPARE(warnings, isEtherCat(run.pair) ? (QList<int> { 0, 1, 2 }) : (QList<int> { 0, 0, 4 }));
    // The sensor got each pair once, write before read, and holds what was written.
    const QByteArrayList requests = run.session.requests();
    QCOMPARE(requests.size(), handed.size() * 2);
    for (int i = 0; i < handed.size(); ++i) {
        const QByteArrayList pair = handed.at(i).split('/');
        QVERIFY(requests.at(2 * i).startsWith(pair.at(0)));
        QCOMPARE(requests.at(2 * i + 1), pair.at(1));
    }
    const QByteArray lastWrite = requests.at(requests.size() - 2);
    const QByteArray lastRead = handed.last().mid(handed.last().indexOf('/') + 1);
    QCOMPARE(run.session.sensor()->record(lastRead).right(1081 * 4), lastWrite.right(1081 * 4));
    // The totals in an indexed zone's header count the regions written, not those of the
    // disabled area.
    if (isEtherCat(run.pair))
        QCOMPARE(run.session.sensor()->record("WR0010").left(4), QByteArray("0303"));
}

void TestAreasCommandMachine::mismatchOnAProtectionRegionFails()
{
    AreasRun run("VN 0", false);
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.session.link().addFault("cmd=PR003,change");
    QStringList errors;
    QObject::connect(run.protocol, &AbstractProtocol::error,
                     [&errors](const QString &header) { errors << header; });
    QVERIFY(run.run());

    QVERIFY(!run.machine->isSucceeded());
    QCOMPARE(run.emitted, (QStringList { "reference done", "protection failed", "failed" }));
    QCOMPARE(errors, QStringList { "Verification error:" });
    QCOMPARE(run.handed, (QByteArrayList { "PW000/PR000", "PW003/PR003" }));
    QCOMPARE(run.session.requests().last(), QByteArray("PR003"));
}

void TestAreasCommandMachine::waitsForTheProtocolToBeIdle()
{
    // A request of someone else's is still out when the machine starts: its first payload
    // waits for that reply, and the run goes on from there.
    AreasRun run("VN 0", true);
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.session.link().addFault("cmd=NM,delay=100");
    run.protocol->shiftToNormalMode();
    QVERIFY(run.run());

    QVERIFY(run.machine->isSucceeded());
    QCOMPARE(run.session.requests().at(0), QByteArray("NM00"));
    QCOMPARE(run.session.requests().at(1).left(4), QByteArray("RW00"));
    QCOMPARE(run.handed.size(), 10);
}

void TestAreasCommandMachine::everyPairWritesItsZoneLayout_data()
{
    using S = SensorTypeInformation;
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("sensor"); // the pair the simulated sensor is
    QTest::addColumn<QByteArrayList>("reads"); // the read-back of each region, in order
    QTest::addColumn<int>("zoneData"); // characters of a protection zone after its header

    // Zone and area, with areas 1, 4 and 5 as area numbers 0, 3 and 4.
    const QByteArrayList plain = { "PR000", "PR003", "PR004", "WR100", "WR200", "WR104", "MR000" };
    // Also a resolution digit, or a 0 before the zone's delays; muting zones keep the short
    // header.
    const QByteArrayList extended
        = { "PR0000", "PR0030", "PR0040", "WR1000", "WR2000", "WR1040", "MR000" };
    // Numbered per kind over all areas.
    const QByteArrayList framedIndex
        = { "PR0000", "PR0010", "PR0020", "WR0000", "WR0010", "WR0020", "MR0000" };
    const QByteArrayList index = { "PR00", "PR01", "PR02", "WR00", "WR01", "WR02", "MR00" };
    constexpr int Steps = 1081 * 4;
    for (const SensorPair &pair : allSensorPairs()) {
        QByteArrayList reads = plain;
        int zoneData = Steps;
        if (pair.model == S::VN && pair.version >= 7) {
            reads = extended;
        } else if (pair.model == S::VNQ) {
            reads = extended;
            zoneData = 7 + Steps; // delays and width
        } else if (pair.model == S::RTV) {
            reads = framedIndex;
            zoneData = 8 + Steps; // totals and delays
        } else if (pair.model == S::RTVQ) {
            reads = index;
            zoneData = 10 + Steps; // totals, delays and width
        }
        QTest::newRow(pair.name) << int(pair.model) << pair.version << QByteArray(pair.name)
                                 << reads << zoneData;
    }
    // A firmware or model the application does not know writes as the first line of its model.
    QTest::newRow("VN, unknown firmware")
        << int(S::VN) << 9 << QByteArray("VN 0") << plain << Steps;
    QTest::newRow("VNQ, unknown firmware")
        << int(S::VNQ) << 6 << QByteArray("VNQ 1") << extended << 7 + Steps;
    QTest::newRow("RTV, unknown firmware")
        << int(S::RTV) << 7 << QByteArray("RTV 1") << framedIndex << 8 + Steps;
    QTest::newRow("unknown model")
        << int(S::UnknownModel) << 3 << QByteArray("VN 0") << plain << Steps;
}

void TestAreasCommandMachine::everyPairWritesItsZoneLayout()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QByteArray, sensor);
    QFETCH(QByteArrayList, reads);
    QFETCH(int, zoneData);

    AreasRun run(sensor.constData(), SensorTypeInformation::SensorModel(model), version, false);
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    QVERIFY(run.run());
    // The simulated sensor took every record at the length its firmware stores, and the
    // machine read each back unchanged.
    QVERIFY(run.machine->isSucceeded());
    const QByteArrayList requests = run.session.requests();
    QCOMPARE(requests.size(), reads.size() * 2);
    QByteArrayList readBacks;
    for (int i = 1; i < requests.size(); i += 2)
        readBacks << requests.at(i);
    QCOMPARE(readBacks, reads);
    const QByteArray firstWrite = requests.first();
    QCOMPARE(firstWrite.size() - reads.first().size(), zoneData);
    QCOMPARE(run.session.sensor()->record(reads.first()), firstWrite.mid(reads.first().size()));
}

VAROLAN_TEST(TestAreasCommandMachine)

#include "tst_areascommandmachine.moc"
