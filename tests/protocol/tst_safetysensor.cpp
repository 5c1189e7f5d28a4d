/*
 * Builds a SafetySensor on various protocol tables and checks what it does when the version and
 * model change. The table given to the constructor fixes the list of protocols; setVersionType()
 * then selects one entry, and the machines, settings and error catalogue reached through the
 * sensor follow that choice. Each slot makes its own sensor with two null pointers, so no state
 * passes from one test to the next. One slot attaches a simulated link and watches which protocols
 * receive its replies; the last one needs no protocols and tests only the geometry drawn from the
 * sensor's information values.
 */
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/abstracterrordetail.h"
#include "link/protocolmanager.h"
#include "link/sharpprotocol.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QPainterPath>
#include <QtMath>
#include <QtTest>

namespace {
using S = SensorTypeInformation;

// Angles run counterclockwise from straight ahead on the x axis. The sine is negated because y
// grows downwards in Qt's painting coordinates: 90 degrees at range 500 gives (0, -500), which is
// above the origin on screen.
QPointF atAngle(double degrees, double range)
{
    const double radians = qDegreesToRadians(degrees);
    return QPointF(range * qCos(radians), -range * qSin(radians));
}
} // namespace

// The sensor object without a link, or with every protocol on one link: which protocol is
// active, what a switch of model does to the error catalogue, who hears the link, and the
// sensor's own data.
class TestSafetySensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachPairHasItsProtocolJudgeBuilderAndMachines();
    void activeProtocolFollowsTheVersionPair_data();
    void activeProtocolFollowsTheVersionPair();
    void unsupportedPairLeavesNoActiveProtocol();
    void errorCatalogueFollowsTheModel();
    void onlyTheActiveProtocolHearsTheLinkOnceUnsupportedOnesAreDetached();
    void readConfigurationResetsTheMutingSettingsFirst();
    void maxProtectionRegionCountWithOnlyTheReferenceArea();
    void detectionRangePathIsTheFieldOfViewLessTheMinimumRange();
};

void TestSafetySensor::eachPairHasItsProtocolJudgeBuilderAndMachines()
{
    // The application's classes where it has them; the others stand in.
    const char *classes[] = { "SafetyProtocol_t05_v01",
                              "SafetyProtocol_t05_Ver1_0_X",
                              "SafetyProtocol_t05_v02",
                              "SafetyProtocol_t05_Ver2_1_X",
                              "SafetyProtocol_t05_Ver2_2_X",
                              "SafetyProtocol_t05_Ver2_3_X",
                              "SafetyProtocol_t05_Ver2_3_X_Lowcost",
                              "SafetyProtocol_t05_Ver2_4_X",
                              "SafetyProtocol_t05_Ver2_4_X_Lowcost",
                              nullptr,
                              "SafetyVexProtocol_t05_Ver1_0_X",
                              "SafetyVexProtocol_t05_Ver1_1_X",
                              nullptr,
                              "SafetyVexProtocol_t05_Ver1_2_X",
                              "SafetyVexProtocol_t05_Ver1_3_X",
                              "SafetyVexProtocol_t05_Ver1_4_X" };
    // Three lists are matched by position: classes, sensor.protocols() and sixteenPairs(). A new
    // or moved table entry has to move in all of them.
    SafetySensor sensor(nullptr, nullptr, standardTableWithStandIns());
    // This has to come before the loop: classes has 16 entries and is indexed by the protocol's
    // position, so a longer list would read past its end. A failed QCOMPARE returns from the slot.
    QCOMPARE(sensor.protocols().size(), 16);
    for (int i = 0; i < sensor.protocols().size(); ++i) {
        SafetyProtocol *protocol = sensor.protocols().at(i);
        // Names the version and model in a failure message, since the loop would otherwise not
        // tell which of the entries broke.
        const QByteArray pair = QByteArray::number(protocol->versionType()) + "/"
            + QByteArray::number(protocol->model());
        QCOMPARE(protocol->versionType(), sixteenPairs().at(i).first);
        QCOMPARE(protocol->model(), sixteenPairs().at(i).second);
        // A null entry, at positions 9 and 12, skips only the class name; every other check still
        // applies to that protocol.
        if (classes[i])
            QCOMPARE(protocol->metaObject()->className(), classes[i]);
        QVERIFY2(protocol->command(), pair);
        QVERIFY2(protocol->commandGenerator(), pair);
        // One area model is shared by the sensor and its protocols, so the pointers themselves
        // must be equal.
        QVERIFY2(protocol->areaModel() == sensor.areaModel(), pair);
        // Selecting each protocol in turn shows that the machines change along with it. The read
        // machine is checked by the identity of its protocol, the write machine by its version and
        // model.
        sensor.setVersionType(protocol->versionType(), protocol->model());
        QVERIFY2(sensor.currentReadMachine()->protocol() == protocol, pair);
        QCOMPARE(sensor.currentWriteMachine()->versionType(), protocol->versionType());
        QCOMPARE(sensor.currentWriteMachine()->model(), int(protocol->model()));
    }
}

void TestSafetySensor::activeProtocolFollowsTheVersionPair_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("index");
    // A version of -1 means that setVersionType() is not called, so this row tests the pair the
    // constructor chooses.
    QTest::newRow("initial pair (1, VN)") << -1 << -1 << 1;
    QTest::newRow("(0, VN)") << 0 << int(S::VN) << 0;
    QTest::newRow("(8, VN)") << 8 << int(S::VN) << 8;
    // The expected index is a position in the table, not something computed from the version:
    // version 1 is found at 1, 9, 10 and 12, depending on the model.
    QTest::newRow("(1, RTV)") << 1 << int(S::RTV) << 9;
    QTest::newRow("(1, VNQ)") << 1 << int(S::VNQ) << 10;
    QTest::newRow("(1, RTVQ)") << 1 << int(S::RTVQ) << 12;
    QTest::newRow("(5, VNQ)") << 5 << int(S::VNQ) << 15;
}

void TestSafetySensor::activeProtocolFollowsTheVersionPair()
{
    QFETCH(int, version);
    QFETCH(int, model);
    QFETCH(int, index);
    SafetySensor sensor(nullptr, nullptr, standInTable());
    if (version >= 0)
        sensor.setVersionType(version, S::SensorModel(model));
    QCOMPARE(sensor.currentProtocol(), sensor.protocols().at(index));
    // The sensor hands out the settings of the active protocol, so this pointer changes with every
    // switch. One kept from before a switch belongs to another protocol.
    QCOMPARE(sensor.sensorSettings(), sensor.protocols().at(index)->sensorSettings());
}

void TestSafetySensor::unsupportedPairLeavesNoActiveProtocol()
{
    SafetySensor sensor(nullptr, nullptr, standInTable());
    QSignalSpy reading(&sensor, &SafetySensor::readingStarted);
    // The rows above find VN at version 8; version 9 has no entry. The sensor then drops its
    // active protocol instead of keeping the earlier one.
    sensor.setVersionType(9, S::VN);
    QVERIFY(!sensor.currentProtocol());
    QVERIFY(!sensor.currentReadMachine());
    QVERIFY(!sensor.currentWriteMachine());
    // Without an active protocol the operations return false and the getters give null or an empty
    // list, so callers have to check the result.
    QVERIFY(!sensor.startFlashWrite());
    QVERIFY(!sensor.discardFlashWrite());
    QVERIFY(!sensor.sensorSettings());
    QCOMPARE(sensor.allAreas().size(), 0);
    sensor.readConfiguration();
    // QStateMachine::start() takes effect only once events are processed. Without this call the
    // checks below would pass even if a machine had been started.
    QCoreApplication::processEvents();
    QCOMPARE(reading.count(), 0);
    // Looks through all read machines below the sensor, as there is no current one to ask and a
    // machine of some other protocol could have been started.
    for (QStateMachine *machine : sensor.findChildren<SensorReadMachine *>())
        QVERIFY(!machine->isRunning());
}

void TestSafetySensor::errorCatalogueFollowsTheModel()
{
    SafetySensor sensor(nullptr, nullptr, standInTable());
    AbstractErrorDetail *vn = sensor.errorDetail();
    QCOMPARE(vn->model(), int(S::VN));
    // Only the version changes here, and the catalogue object stays the same one. Pointers to it
    // survive a change of version but not a change of model.
    sensor.setVersionType(7, S::VN);
    QCOMPARE(sensor.errorDetail(), vn);
    QVERIFY(!sensor.errorDetails().isEmpty());

    // The sensor starts as VN, so each entry differs from the model before it and forces a
    // replacement. Ending on VN shows that going back builds a new catalogue too.
    for (const S::SensorModel model : { S::VNQ, S::RTV, S::RTVQ, S::VN }) {
        // A QPointer becomes null when its object is destroyed. No events are processed before it
        // is checked, so the old catalogue must be deleted within setVersionType() itself.
        const QPointer<AbstractErrorDetail> previous = sensor.errorDetail();
        sensor.setVersionType(1, model);
        QCOMPARE(sensor.errorDetail()->model(), int(model));
        QVERIFY(!previous); // replaced, not kept beside the new one
    }
}

void TestSafetySensor::onlyTheActiveProtocolHearsTheLinkOnceUnsupportedOnesAreDetached()
{
    const SensorPair &pair = sensorPair("VNQ 2");
    SimLink link(SimLink::Tcp, withIdentity(pair));
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor sensor(nullptr, nullptr, standInTable());
    // The spy has to exist before setConnection(), which emits connected() during the call when
    // the link is already open.
    QSignalSpy connected(&sensor, &KSensor::connected);
    sensor.setConnection(link.connection());
    QCOMPARE(connected.count(), 1); // already open
    QVERIFY(sensor.isConnected());

    // One spy for each protocol, in the order of sensor.protocols(), so that an index found there
    // can be used here. They are held by pointer because a QSignalSpy cannot be copied.
    QList<QSharedPointer<QSignalSpy>> heard;
    for (SafetyProtocol *protocol : sensor.protocols())
        heard << QSharedPointer<QSignalSpy>::create(protocol->protocolManager(),
                                                    &ProtocolManager::onSafetyDataReceived);
    // Counts the protocols that heard something, not the replies: three replies to a single
    // protocol still count as 1.
    const auto hearers = [&heard] {
        int count = 0;
        for (const auto &spy : heard)
            count += spy->isEmpty() ? 0 : 1;
        return count;
    };
    sensor.setVersionType(pair.version, pair.model);
    QVERIFY(sensor.calculateCrc());
    // Before detaching, one reply reaches all 16 protocol managers. This shows that the spies
    // work, so the count of 1 further down means something.
    QTRY_COMPARE_WITH_TIMEOUT(hearers(), 16, HangGuardMs);

    sensor.unsetUnsupportConnection();
    // Checks both directions at once: the active protocol keeps its connection and each of the
    // others has lost it.
    for (SafetyProtocol *protocol : sensor.protocols())
        QCOMPARE(protocol->connection() != nullptr, protocol == sensor.currentProtocol());
    // Forgets the first reply, which everyone heard, so the counts below cover the second one
    // alone.
    for (const auto &spy : heard)
        spy->clear();
    QSignalSpy done(&sensor, &SafetySensor::crcCalculationDone);
    QVERIFY(sensor.calculateCrc());
    QVERIFY(done.wait(HangGuardMs));
    QCOMPARE(hearers(), 1);
    // The count above says that one protocol heard the reply; this says that it was the active one
    // and that it heard it once.
    QCOMPARE(heard.at(sensor.protocols().indexOf(sensor.currentProtocol()))->count(), 1);

    sensor.setConnection(nullptr);
    QVERIFY(!sensor.connection());
    QVERIFY(!sensor.isConnected());
    QVERIFY(!sensor.sharpProtocol()->connection());
    for (SafetyProtocol *protocol : sensor.protocols())
        QVERIFY(!protocol->connection());
}

void TestSafetySensor::readConfigurationResetsTheMutingSettingsFirst()
{
    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    sensor.setVersionType(0, S::VN);
    SafetyData::SafetySensorSettings *settings = sensor.sensorSettings();
    QVERIFY(settings);
    // Both values are moved away from their defaults first, otherwise the comparison after the
    // reset would prove nothing.
    for (MutingSetting *muting : settings->mutingSettings()) {
        muting->setEnabled(true);
        muting->setMaximumMutingPeriod(77);
    }
    sensor.readConfiguration();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    // With no link attached, no reply can have changed the settings, so the reset comes from
    // readConfiguration() itself.
    QCOMPARE(settings->mutingSettings().size(), 8);
    const MutingSetting defaults;
    for (MutingSetting *muting : settings->mutingSettings()) {
        QVERIFY(!muting->enabled());
        QCOMPARE(muting->maximumMutingPeriod(), defaults.maximumMutingPeriod());
    }
    // No sensor is attached that could answer and bring a read to its end, so the machines are
    // stopped by hand before the sensor is destroyed.
    sensor.stopMachines();
}

void TestSafetySensor::maxProtectionRegionCountWithOnlyTheReferenceArea()
{
    SafetySensor sensor(nullptr, nullptr, protocolTableForTests());
    sensor.setVersionType(0, S::VN);
    // No configuration has been read, yet the area count is 1 and not 0. The maximum has to cope
    // with that single area.
    QCOMPARE(sensor.areaCount(), 1);
    QCOMPARE(sensor.maxProtectionRegionCount(), 1);
}

void TestSafetySensor::detectionRangePathIsTheFieldOfViewLessTheMinimumRange()
{
    // An empty table is enough, because the path is made from the information values and needs no
    // protocol.
    SafetySensor sensor(nullptr, nullptr, SensorProtocolTable());
    KltInformation *information = sensor.information();
    information->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    information->setValue(QStringLiteral("area_max_range"), QStringLiteral("1000"));
    QPainterPath path = sensor.detectionRangePath();
    // A field of 270 degrees reaches 135 to each side of straight ahead, and the edge itself
    // counts as inside. Range 500 is well within 1000, so only the angle decides here.
    for (const double angle : { 0.0, 90.0, -90.0, 134.9, -134.9, 135.0, -135.0 })
        QVERIFY2(path.contains(atAngle(angle, 500)), qPrintable(QString::number(angle)));
    // 135.2 lies just past the edge, which shows that the arc is not rounded outwards by as much
    // as a fifth of a degree.
    for (const double angle : { 180.0, 135.2, -135.2, 160.0 })
        QVERIFY2(!path.contains(atAngle(angle, 500)), qPrintable(QString::number(angle)));
    // No minimum range is set yet, so a point as near as 50 is inside. The same point must fall
    // out once the minimum is 100.
    QVERIFY(path.contains(atAngle(10, 50)));
    QVERIFY(!path.contains(atAngle(10, 1010)));

    information->setValue(QStringLiteral("min_range"), QStringLiteral("100"));
    // The path is a value computed at the call, so it has to be fetched again after the
    // information changes.
    path = sensor.detectionRangePath();
    QVERIFY(!path.contains(atAngle(10, 50)));
    // Ranges 95 and 105 lie close to either side of the minimum of 100, and at -100 degrees they
    // show that the hole follows the whole arc, not just the front.
    QVERIFY(!path.contains(atAngle(-100, 95)));
    QVERIFY(path.contains(atAngle(10, 150)));
    QVERIFY(path.contains(atAngle(-100, 105)));
}

VAROLAN_TEST(TestSafetySensor)
#include "tst_safetysensor.moc"
