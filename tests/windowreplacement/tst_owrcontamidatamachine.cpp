/*
 * Checks at which record a contamination collector succeeds, how it fails, and which channel
 * values it keeps. Most cases need no sensor: feed() answers the machine's requests with records
 * from record() and returns the number of the request whose answer ended in success. The last test
 * goes through a bench with a simulated sensor instead and also compares the requests that arrived
 * there. The record limit is set through OWR_Timing, outside the machine, so it is reset after
 * every test.
 */
#include "owrbench.h"
#include "testregistry.h"
#include "waituntil.h"

#include "windowreplacement/owr_contamidatamachine.h"
#include "windowreplacement/owr_timing.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Pads to four digits but never cuts: 10 gives "000A", while a value above 0xFFFF would come out
// longer and no longer fit the fixed width.
QString hex4(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(4, '0');
}

// A record whose lists hold the value at the index the check of the type reads, and channel
// values 1 to 8 after it in the second list.
SharpGTData record(OWR_ContamiDataMachine::ContamiDataGetType type, int value)
{
    SharpGTData data;
    for (int i = 0; i < 12; ++i) {
        data.firstList << hex4(i == 0 ? value : 0);
        data.secondList << hex4(i >= 1 && i <= 8 ? 100 + i : 0);
    }
    // Index 11 lies outside the channel values at 1 to 8, and so does index 0, so the checked
    // value never overwrites a channel.
    const int index = type == OWR_ContamiDataMachine::HighLowSignalCheckType ? 11 : 0;
    data.secondList[index] = hex4(value);
    return data;
}

// Feeds each value as the answer to the machine's next request; returns after how many
// records the machine accepted, or 0.
int feed(OWR_ContamiDataMachine &machine, const QVector<int> &values)
{
    // The spy has to exist before start(), or an early success would go unseen.
    QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
    int fed = 0;
    QObject::connect(&machine, &OWR_ContamiDataMachine::getContamiDataSignal, &machine, [&] {
        if (fed < values.size())
            QMetaObject::invokeMethod(
                &machine,
                [&machine, data = record(machine.contamiGetType(), values.at(fed))] {
                    // The queued call hands the record over after the machine's signal has
                    // returned, so setContamiData() never runs inside the emission that asked for
                    // it.
                    machine.setContamiData(data);
                },
                Qt::QueuedConnection);
        ++fed;
    });
    machine.start();
    // A request beyond the last value shows that the last record was judged and not accepted. With
    // three flat values the fourth request ends the wait and the result is 0.
    const bool ended
        = QTest::qWaitFor([&] { return !succeeded.isEmpty() || fed > values.size(); }, 2000);
    Q_UNUSED(ended)
    machine.stop();
    QCoreApplication::processEvents(); // the data handed in before the stop
    // The slot refers to locals of this function, and a machine may be fed several times, so the
    // connection must not outlive the call.
    QObject::disconnect(&machine, &OWR_ContamiDataMachine::getContamiDataSignal, &machine, nullptr);
    return succeeded.isEmpty() ? 0 : fed;
}
} // namespace

// When the contamination collector accepts a record and what it keeps of it.
class TestOwrContamiDataMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so a lowered record limit
    // can't reach the next one.
    void cleanup() { OWR_Timing::restoreDefaults(); }
    void acceptance_data();
    void acceptance();
    void levelStepCountRestartsWithEveryCollection();
    void collectionGivesUpAfterTheRecordLimit();
    void sharedFailuresGatherOneLineEach();
    void collectsFromTheSensor();
};

void TestOwrContamiDataMachine::acceptance_data()
{
    using M = OWR_ContamiDataMachine;
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<int>("acceptedAt"); // 0: never
    QTest::addColumn<QVector<int>>("result");
    const QVector<int> channels { 101, 102, 103, 104, 105, 106, 107, 108 };
    // The values rise up to the third record, and only the drop from 7 to 2 counts, hence
    // acceptance at 4.
    QTest::newRow("no fixed: a fall")
        << int(M::NoFixedType) << QVector<int> { 5, 6, 7, 2 } << 4 << channels;
    QTest::newRow("no fixed: flat")
        << int(M::NoFixedType) << QVector<int> { 5, 5, 5 } << 0 << QVector<int>();
    QTest::newRow("high/low change")
        << int(M::HighLowSignalCheckType) << QVector<int> { 0, 0, 1 } << 3 << channels;
    // Three falls are needed: 9 to 1, 8 to 2 and 7 to 3. The third is complete with the sixth
    // record.
    QTest::newRow("three level steps")
        << int(M::LevelStep0CheckType) << QVector<int> { 9, 1, 8, 2, 7, 3 } << 6 << channels;
    // The ten values add up to 145, so their mean of 14.5 is expected as 14. It stands in the
    // third of eight places and the other channels stay 0.
    QTest::newRow("fixed channel 3")
        << int(M::FixedType_Ch3) << QVector<int> { 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 } << 10
        << QVector<int> { 0, 0, 14, 0, 0, 0, 0, 0 };
}

void TestOwrContamiDataMachine::acceptance()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, values);
    QFETCH(int, acceptedAt);
    QFETCH(QVector<int>, result);
    OWR_ContamiDataMachine machine;
    machine.setContamiGetType(OWR_ContamiDataMachine::ContamiDataGetType(type));
    QCOMPARE(feed(machine, values), acceptedAt);
    QCOMPARE(machine.contamiAverageDetail().values(), result);
}

void TestOwrContamiDataMachine::levelStepCountRestartsWithEveryCollection()
{
    OWR_ContamiDataMachine machine;
    machine.setContamiGetType(OWR_ContamiDataMachine::LevelStep0CheckType);
    QCOMPARE(feed(machine, { 9, 1, 8, 2 }), 0); // stopped after two falls
    // Were the two falls of the stopped run still counted, the fall from 9 to 1 would be the third
    // and feed() would return 2.
    QCOMPARE(feed(machine, { 9, 1 }), 0);
    QCOMPARE(feed(machine, { 9, 1, 8, 2, 7, 3 }), 6);
}

void TestOwrContamiDataMachine::collectionGivesUpAfterTheRecordLimit()
{
    OWR_Timing::setCollectionRecordLimit(4);
    OWR_ContamiDataMachine machine;
    machine.setContamiGetType(OWR_ContamiDataMachine::NoFixedType);
    QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
    // Six values are more than the limit of 4, so the collection reaches its limit before the data
    // runs out.
    QCOMPARE(feed(machine, { 5, 5, 5, 5, 5, 5 }), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
}

void TestOwrContamiDataMachine::sharedFailuresGatherOneLineEach()
{
    OWR_ContamiDataMachine machine;
    QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
    machine.start();
    QTRY_VERIFY_WITH_TIMEOUT(machine.isRunning(), HangGuardMs);
    machine.forceDisconnectedError();
    machine.commandRetryCountError();
    // wait() only sees signals that arrive while it runs, so a failure already emitted is checked
    // for first. Two errors still give a single failure signal.
    QVERIFY(failed.count() == 1 || failed.wait(HangGuardMs));
    QCOMPARE(machine.errorMessage(),
             QStringLiteral("Failed to obtain parameters.\nFailed to obtain parameters."));
    machine.clearErrorMessage();
    QVERIFY(machine.errorMessage().isEmpty());
}

void TestOwrContamiDataMachine::collectsFromTheSensor()
{
    // Twelve value pairs a record; the second value of pair 11 changes in the third record.
    const auto gtValues = [](int signal) {
        // A record is 24 values of four hex digits, 96 characters, with the two values of each
        // pair side by side.
        QByteArray values;
        for (int i = 0; i < 12; ++i) {
            values += hex4(0x10 + i).toLatin1();
            values += hex4(i == 11 ? signal : 0x200 + i).toLatin1();
        }
        return values;
    };
    SimFixture fixture = SimFixture::withDefaults();
    fixture.gtValueQueue = { gtValues(0), gtValues(0), gtValues(1) };
    OwrBench bench(1, SimLink::Tcp, fixture);
    QVERIFY2(bench.open(), qPrintable(bench.failure()));
    OWR_ContamiDataMachine *machine = bench.collector();
    machine->setContamiGetType(OWR_ContamiDataMachine::HighLowSignalCheckType);
    QSignalSpy succeeded(machine, &OWR_AbstractMachine::successSignal);
    machine->start();
    QVERIFY(succeeded.wait(HangGuardMs));
    machine->stop();
    // Exactly three requests: the change in the third record ends the collection, and no further
    // one is sent.
    QCOMPARE(bench.requests(), (QList<QByteArray> { "GT0", "GT0", "GT0" }));
    // The kept channels are the second values of pairs 1 to 8. Pair 0 and the first values, which
    // start at 0x10, must not appear.
    QCOMPARE(machine->contamiAverageDetail().values(),
             (QVector<int> { 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207, 0x208 }));
}

VAROLAN_TEST(TestOwrContamiDataMachine)
#include "tst_owrcontamidatamachine.moc"
