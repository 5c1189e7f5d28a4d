/*
 * Runs a ParametersCommandMachine over an open session and compares three records of the run: what
 * it hands its single command machine, how it counts the groups, and which requests arrive. The
 * group list is set on the protocol, the protocol on the session and the machine, and the
 * recorders are connected before the machine runs. The first test takes its group lists and
 * encoder flags from a table. The second puts a group that cannot be written in the middle of the
 * list and checks that the run ends there.
 */
#include "buildertesting.h"
#include "keepingprotocol.h"
#include "protocolsession.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include "protocol/parameterscommandmachine.h"
#include "protocol/singlecommandmachine.h"
#include "settings/encoderinputsetting.h"

#include <QtTest>

namespace {
using G = SafetyCommandGenerator;

// What the machine hands its single command machine at each start: the write request's
// letters and sub-header, or "-" for a group passed over.
void recordHandOvers(ParametersCommandMachine &machine, QByteArrayList &handed)
{
    // The slot below keeps a reference to the list, so the list has to exist for as long as the
    // machine may start its single machine.
    SingleCommandMachine *single = machine.singleCommandMachine();
    QObject::connect(single, &QStateMachine::started, single, [single, &handed] {
        // A verify flag that is off marks a group passed over. For a group in use the first four
        // bytes are enough, for example "SW1A".
        handed << (single->isVerifyEnabled() ? single->writeRequest().left(4) : "-");
    });
}

// Both ends are included, so the list has last - first + 1 entries. A first beyond last gives an
// empty list.
QList<G::SensorParamType> range(G::SensorParamType first, G::SensorParamType last)
{
    QList<G::SensorParamType> groups;
    for (int group = first; group <= last; ++group)
        groups << G::SensorParamType(group);
    return groups;
}
} // namespace

// The parameter groups written one by one, with the encoder tables a configuration does not
// use passed over.
class TestParametersCommandMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encoderTablesInUseAreWritten_data();
    void encoderTablesInUseAreWritten();
    void failsOnAGroupItCannotWrite();
};

void TestParametersCommandMachine::encoderTablesInUseAreWritten_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("encoders34");
    QTest::addColumn<QList<G::SensorParamType>>("groups");
    QTest::addColumn<QByteArrayList>("handed");

    // VNQ: the tables of the layout not in use are passed over, whether the input is on or off.
    const auto vnq = QList<G::SensorParamType> { G::Sensing, G::GeneralVexEncoderInput }
        + range(G::Vex2EncoderInputSetting1, G::Vex4EncoderInputSetting4);
    // One entry for each of the ten groups: sensing, the general encoder group, four tables for
    // two encoders and four for four. The two lists differ only in which block of four is replaced
    // by "-".
    const QByteArrayList vnqFour
        = { "SW00", "SW1A", "-", "-", "-", "-", "SW1F", "SW20", "SW21", "SW22" };
    const QByteArrayList vnqTwo
        = { "SW00", "SW1A", "SW1B", "SW1C", "SW1D", "SW1E", "-", "-", "-", "-" };
    QTest::newRow("VNQ with encoders 3 and 4") << "VNQ 1" << true << true << vnq << vnqFour;
    QTest::newRow("VNQ with two encoders") << "VNQ 1" << true << false << vnq << vnqTwo;
    QTest::newRow("VNQ encoder input off, encoders 3 and 4")
        << "VNQ 1" << false << true << vnq << vnqFour;
    QTest::newRow("VNQ encoder input off, two encoders")
        << "VNQ 1" << false << false << vnq << vnqTwo;

    // "SW1B" and "SW23" go out in both rows with encoder input. Only the dynamic area tables
    // depend on the encoder count, so a few from each side are enough here.
    const QList<G::SensorParamType> rtvq = { G::Sensing,
                                             G::RTVQ_Encoder1234MinVelocity1,
                                             G::RTVQ_EncoderAngularVelocity,
                                             G::RTVQ_2EncoderDynamicArea1,
                                             G::RTVQ_2EncoderDynamicArea2,
                                             G::RTVQ_4EncoderDynamicArea1,
                                             G::RTVQ_4EncoderDynamicArea32 };
    // Without encoder input not one of the RTVQ encoder tables goes out.
    QTest::newRow("RTVQ without encoder input")
        << "RTVQ 1" << false << true
        << QList<G::SensorParamType> { G::Sensing }
            + range(G::RTVQ_Encoder1234MinVelocity1, G::RTVQ_4EncoderDynamicArea32)
        << QByteArrayList { "SW00" } + QVector<QByteArray>(86 - 44 + 1, "-").toList();
    QTest::newRow("RTVQ with encoders 3 and 4")
        << "RTVQ 1" << true << true << rtvq
        << QByteArrayList { "SW00", "SW1B", "SW23", "-", "-", "SW26", "SW45" };
    QTest::newRow("RTVQ with two encoders")
        << "RTVQ 1" << true << false << rtvq
        << QByteArrayList { "SW00", "SW1B", "SW23", "SW24", "SW25", "-", "-" };
}

void TestParametersCommandMachine::encoderTablesInUseAreWritten()
{
    QFETCH(QString, pair);
    QFETCH(bool, enabled);
    QFETCH(bool, encoders34);
    QFETCH(QList<G::SensorParamType>, groups);
    QFETCH(QByteArrayList, handed);

    // The version and model of the pair also build the protocol, so the session and the protocol
    // agree on the sensor.
    const SensorPair &sensor = sensorPair(qPrintable(pair));
    auto *protocol = new KeepingProtocol(sensor.version, sensor.model);
    protocol->setParameterGroups(groups);
    ProtocolSession session(sensor, SimLink::Tcp, protocol);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The machine gets a pointer to these settings, so they are filled before the run and declared
    // before the machine, which makes them outlive it.
    settings.encoderInputSetting()->setEnabled(enabled);
    settings.encoderInputSetting()->setEncoder34Use(encoders34);

    ParametersCommandMachine machine;
    machine.setProtocol(protocol);
    machine.setSensorSettings(&settings);
    machine.setAreas(BuilderTesting::userAreas(2));
    QByteArrayList handedOver;
    // Connected before run(), otherwise the first group would be missing from the record.
    recordHandOvers(machine, handedOver);
    QSignalSpy counts(&machine, &ParametersCommandMachine::parameterCountUpdated);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.run();
    QVERIFY(finished.wait(HangGuardMs));

    QVERIFY(machine.isSucceeded());
    QCOMPARE(handedOver, handed);
    // Groups passed over are counted too: the VNQ rows write six groups of ten, yet give ten
    // updates, the last one being 10 of 10.
    QCOMPARE(counts.count(), groups.size());
    QCOMPARE(counts.last(), (QVariantList { groups.size(), groups.size() }));
    // Each group handed over went out as its write, then its read-back.
    QByteArrayList expected;
    for (const QByteArray &write : handed) {
        // mid(2) keeps the sub-header, so "SW1A" is followed by "SR1A". A "-" adds nothing, which
        // means a group passed over must not cause any request.
        if (write != "-")
            expected << write << "SR" + write.mid(2);
    }
    // The whole list is compared, so an extra request or a changed order fails as well.
    QByteArrayList received;
    for (const QByteArray &request : session.requests())
        received << request.left(4);
    QCOMPARE(received, expected);
}

void TestParametersCommandMachine::failsOnAGroupItCannotWrite()
{
    // The first message set has no extended functions: its builder gives no payload for them.
    auto *protocol = new KeepingProtocol(0, SensorTypeInformation::VN);
    // The refused group stands between two others, so a run that went on after the error would
    // show up as requests for the last group.
    protocol->setParameterGroups({ G::Sensing, G::ExtendedFunctions, G::EDM });
    ProtocolSession session(sensorPair("VN 0"), SimLink::Pty, protocol);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QStringList errors;
    connect(
        protocol, &AbstractProtocol::error,
        [&errors](const QString &header, const QString &text) { errors << header + ' ' + text; });

    ParametersCommandMachine machine;
    machine.setProtocol(protocol);
    QSignalSpy failed(&machine, &ParametersCommandMachine::failed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.run();
    // The machine also finishes after a failure. The end of the run alone says nothing about
    // success, which is why isSucceeded() is asked next.
    QVERIFY(finished.wait(HangGuardMs));

    QVERIFY(!machine.isSucceeded());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(errors,
             QStringList { "Write error: The group ExtendedFunctions cannot be written to "
                           "this sensor." });
    // A written group takes two requests, the write and the read-back.
    QCOMPARE(session.requests().size(), 2); // the sensing group only
}

VAROLAN_TEST(TestParametersCommandMachine)

#include "tst_parameterscommandmachine.moc"
