#include "buildertesting.h"
#include "keepingprotocol.h"
#include "protocolsession.h"
#include "testregistry.h"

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
        : pair(sensorPair(pairName)),
          protocol(new KeepingProtocol(pair.version, pair.model)),
          session(pair, SimLink::Tcp, protocol)
    {
        if (isEtherCat(pair))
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
        return finished.wait(20000);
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
    void buildersByPair();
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

void TestAreasCommandMachine::buildersByPair()
{
    // The machine's own table differs from the factory's: the VN index 1 writes with the
    // first builder, and a pair the factory does not know still gets one.
    const QList<std::tuple<SensorTypeInformation::SensorModel, int, const char *>> cases = {
        { SensorTypeInformation::VN, 0, "SafetyCommandGenerator_t05_v01" },
        { SensorTypeInformation::VN, 1, "SafetyCommandGenerator_t05_v01" },
        { SensorTypeInformation::VN, 2, "SafetyCommandGenerator_t05_v02" },
        { SensorTypeInformation::VN, 4, "SafetyCommandGenerator_t05_Ver2_1_X" },
        { SensorTypeInformation::VN, 5, "SafetyCommandGenerator_t05_Ver2_3_X" },
        { SensorTypeInformation::VN, 6, "SafetyCommandGenerator_t05_Ver2_3_X_Lowcost" },
        { SensorTypeInformation::VN, 7, "SafetyCommandGenerator_t05_Ver2_4_X" },
        { SensorTypeInformation::VN, 8, "SafetyCommandGenerator_t05_Ver2_4_X_Lowcost" },
        { SensorTypeInformation::VN, 9, "SafetyCommandGenerator_t05_v01" },
        { SensorTypeInformation::RTV, 7, "SafetyCatCommnadGenerator" },
        { SensorTypeInformation::VNQ, 1, "SafetyVexCommandGenerator_t05_Ver1_0_X" },
        { SensorTypeInformation::VNQ, 2, "SafetyVexCommandGenerator_t05_Ver1_1_X" },
        { SensorTypeInformation::VNQ, 5, "SafetyVexCommandGenerator_t05_Ver1_2_X" },
        { SensorTypeInformation::VNQ, 6, "SafetyVexCommandGenerator_t05_Ver1_0_X" },
        { SensorTypeInformation::RTVQ, 0, "SafetyCommandGenerator_RTVQ_Ver1_0_X" },
        { SensorTypeInformation::UnknownModel, 3, "SafetyCommandGenerator_t05_v01" },
    };
    for (const auto &entry : cases) {
        std::unique_ptr<SafetyCommandGenerator> builder(
            AreasCommandMachine::createBuilder(std::get<0>(entry), std::get<1>(entry), nullptr));
        QCOMPARE(builder->metaObject()->className(), std::get<2>(entry));
    }
}

VAROLAN_TEST(TestAreasCommandMachine)

#include "tst_areascommandmachine.moc"
