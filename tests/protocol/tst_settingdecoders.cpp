#include "decoderrig.h"
#include "testregistry.h"

#include <QtTest>

namespace {
QByteArray text(const QByteArray &value)
{
    return value.rightJustified(128, ' ');
}

// Project information: name, date, author, then 32 comments ("C" + index).
QByteArray projectInformation(const QByteArray &name)
{
    QByteArray data = text(name) + text(" 2025-01-02 ")
        + text("M\xFC"
               "ller");
    for (int i = 0; i < 32; ++i)
        data += text("C" + QByteArray::number(i));
    return data;
}

// A later block of 32 comments ("B" + index), without the general texts.
QByteArray projectInformationBlock()
{
    QByteArray data;
    for (int i = 0; i < 32; ++i)
        data += text("B" + QByteArray::number(i));
    return data;
}

// Area sequence: flag, then the rows given as lists of set fields; other rows all 00.
QByteArray areaSequence(bool enabled, const QMap<int, QList<int>> &rows)
{
    QByteArray data = enabled ? "01" : "00";
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j)
            data += rows.value(i).contains(j) ? "01" : "00";
    }
    return data;
}
} // namespace

class TestSettingDecoders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void edm();
    void interlock_data();
    void interlock();
    void muting_data();
    void muting();
    void masterSlave();
    void sensingRebuildsTheAreas_data();
    void sensingRebuildsTheAreas();
    void areaSequence();
    void projectInformation();
    void responseTimes();
    void shortRepliesDecodeToDefaults();
};

void TestSettingDecoders::edm()
{
    DecoderRig rig;
    emit rig.judge->edmReadCommandDone("01040B000A0C");
    const EDMSetting *first = rig.settings().edmSetting(0);
    const EDMSetting *second = rig.settings().edmSetting(1);
    QVERIFY(first->enabled());
    QCOMPARE(first->onDelay(), 1);
    QCOMPARE(first->offDelay(), 1);
    QVERIFY(!second->enabled());
    QCOMPARE(second->onDelay(), 2);
    QCOMPARE(second->offDelay(), 2);
    QCOMPARE(rig.recorder.count("edmReady"), 1);
    QCOMPARE(rig.protocol.readData(), QByteArray("01040B000A0C"));
}

void TestSettingDecoders::interlock_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    const int off = InterlockSetting::StartManualRestartAuto;
    const int on = InterlockSetting::StartManualRestartManual;
    QTest::newRow("start only") << QByteArray("010022") << true << off << 0;
    QTest::newRow("start and restart") << QByteArray("0101C8") << true << on << 5;
    // The first flag alone switches the interlock; an interlock that is off keeps its restart flag.
    QTest::newRow("off holding its restart flag") << QByteArray("000143") << false << on << 1;
    QTest::newRow("disabled") << QByteArray("000043") << false << off << 1;
    // A code no index has reads as none (-1), which a load brings into range and names.
    QTest::newRow("unknown delay code") << QByteArray("010107") << true << on << -1;
}

void TestSettingDecoders::interlock()
{
    QFETCH(QByteArray, record);
    DecoderRig rig;
    // The second record is decoded as well; the others are left alone.
    rig.settings().interlockSetting(2)->setEnabled(true);
    emit rig.judge->interlockReadCommandDone(record + "010143");
    const InterlockSetting *first = rig.settings().interlockSetting(0);
    QTEST(first->enabled(), "enabled");
    QTEST(int(first->startRestartMode()), "mode");
    QTEST(first->delay(), "delay");
    QCOMPARE(int(rig.settings().interlockSetting(1)->startRestartMode()),
             int(InterlockSetting::StartManualRestartManual));
    QVERIFY(rig.settings().interlockSetting(2)->enabled());
    QCOMPARE(rig.recorder.count("interlockReady"), 1);
}

void TestSettingDecoders::muting_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QList<int>>("values"); // sequence, difference, muting, override of the first
    QTest::addColumn<bool>("anyEnabled");
    // Override code 0000 is no code: it reads as no index (-1), which a load brings to index
    // 0, whose code is 07D0, and names.
    QTest::newRow("unlimited muting, override code 0")
        << QByteArray("0103014E00000000") << QByteArray("0000002207D007D0")
        << QList<int> { 3, 3, 3, -1 } << true;
    QTest::newRow("unlimited muting")
        << QByteArray("0103014E000007D0") << QByteArray("0000002207D007D0")
        << QList<int> { 3, 3, 3, 0 } << true;
    QTest::newRow("second only") << QByteArray("000000222EE05DC0") << QByteArray("0100002207D007D0")
                                 << QList<int> { 0, 0, 1, 2 } << true;
    QTest::newRow("both off") << QByteArray("0000006407D007D0") << QByteArray("0000002207D007D0")
                              << QList<int> { 0, 1, 0, 0 } << false;
}

void TestSettingDecoders::muting()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QList<int>, values);
    QFETCH(bool, anyEnabled);
    DecoderRig rig;
    rig.sense(2, true);
    emit rig.judge->mutingReadCommandDone(first + second);
    const MutingSetting *muting = rig.settings().mutingSetting(0);
    QCOMPARE(muting->enabled(), first.startsWith("01"));
    QCOMPARE(rig.settings().mutingSetting(1)->enabled(), second.startsWith("01"));
    QCOMPARE((QList<int> { muting->inputSequence(), muting->inputTimeDifference(),
                           muting->maximumMutingPeriod(), muting->maximumOverridePeriod() }),
             values);
    // The areas get their muting zones, and a write of these settings carries the records.
    QCOMPARE(rig.table.isMutingEnabled(), anyEnabled);
    QCOMPARE(rig.area(1)->isMutingEnabled(), anyEnabled);
    QCOMPARE(rig.area(2)->regionCount(RegionType::MutingRegionType), anyEnabled ? 2 : 0);
    QCOMPARE(rig.settings().auxiliarySetting()->mutingEnabled(), anyEnabled);
    if (anyEnabled && !first.endsWith("00000000")) {
        const QByteArray payload = rig.protocol.commandGenerator()->writeCommand(
            SafetyCommandGenerator::Muting, &rig.settings(), rig.protocol.allAreas(2), true);
        QCOMPARE(payload, "SR0600" + first + second);
    }
    QCOMPARE(rig.recorder.count("mutingReady"), 1);
}

void TestSettingDecoders::masterSlave()
{
    DecoderRig rig;
    MasterSlaveSetting *setting = rig.settings().masterSlaveSetting();
    // Disabled: the fields are kept for a write to give back, the area model learns it is off.
    setting->setSlaveCount(5);
    emit rig.judge->masSlaReadCommandDone("00030400");
    QVERIFY(!setting->enabled());
    QCOMPARE(setting->currentDevice(), 3);
    QCOMPARE(setting->slaveCount(), 4);
    QVERIFY(!setting->slaveOutputsUsed());
    QVERIFY(!rig.table.getMasterSlaveEnabled());

    emit rig.judge->masSlaReadCommandDone("01030400");
    QVERIFY(setting->enabled());
    QCOMPARE(setting->currentDevice(), 3);
    QCOMPARE(setting->slaveCount(), 4);
    QVERIFY(!setting->slaveOutputsUsed());
    QVERIFY(rig.table.getMasterSlaveEnabled());
    QVERIFY(rig.area(0)->currentDevice() != 0); // a slave
    QVERIFY(!rig.area(0)->isSlaveOutputsUsed());
    QCOMPARE(rig.recorder.count("masterSlaveReady"), 2);
}

void TestSettingDecoders::sensingRebuildsTheAreas_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("dual");
    QTest::newRow("dual protection") << QByteArray("02080101") << 2 << 8 << 0 << true;
    QTest::newRow("warnings") << QByteArray("01032200") << 1 << 3 << 3 << false;
    QTest::newRow("unknown delay code") << QByteArray("00020500") << 0 << 2 << -1 << false;
}

void TestSettingDecoders::sensingRebuildsTheAreas()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, areas);
    QFETCH(bool, dual);
    DecoderRig rig;
    rig.sense(2, false);
    rig.area(1)->setComment(QStringLiteral("from the last read"));
    rig.recorder.clear();
    emit rig.judge->geneSettingReadCommandDone(reply);

    const SensingSetting *sensing = rig.settings().sensingSetting();
    QTEST(sensing->minimumDetectionWidth(), "width");
    QCOMPARE(sensing->activeAreas(), areas);
    QTEST(sensing->areaInputDelay(), "delay");
    QCOMPARE(rig.protocol.activeAreaCount(), areas);
    QCOMPARE(rig.protocol.isDualProtection(), dual);
    QCOMPARE(rig.settings().auxiliarySetting()->dualProtectionEnabled(), dual);
    QCOMPARE(rig.settings().auxiliarySetting()->warning1Enabled(), !dual);
    QCOMPARE(rig.settings().auxiliarySetting()->warning2Enabled(), !dual);
    QCOMPARE(rig.table.rowCount(), areas + 1);
    QVERIFY(rig.area(1)->comment().isEmpty());
    for (int row = 1; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = rig.area(row);
        QCOMPARE(area->regionCount(RegionType::ProtectionRegionType), dual ? 2 : 1);
        QCOMPARE(area->regionCount(RegionType::WarningRegionType), dual ? 0 : 2);
        QCOMPARE(area->isDualProtectionEnabled(), dual);
    }
    QCOMPARE(rig.recorder.emitted(),
             (QStringList { "sensingSettingReady", "auxiliarySettingReady" }));
}

void TestSettingDecoders::areaSequence()
{
    DecoderRig rig;
    // Row 3 has only its diagonal; row 5 every other area.
    QList<int> everyArea;
    for (int j = 0; j < 32; ++j)
        everyArea.append(j);
    const QByteArray reply
        = ::areaSequence(true, { { 0, { 0, 4, 31 } }, { 3, { 3 } }, { 5, everyArea } });
    emit rig.judge->areaSeqReadCommandDone(reply);
    const AreaSequenceSetting *sequence = rig.settings().areaSequenceSetting();
    QVERIFY(sequence->isEnabled());
    QCOMPARE(sequence->areaCount(), 32);
    const QVector<AreaSequenceDestination> rows = sequence->destination();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).areaId(), 0);
    QCOMPARE(rows.at(0).destination(), (QVector<int> { 4, 31 }));
    QVERIFY(!rows.at(0).allAssigned());
    QCOMPARE(rows.at(1).areaId(), 5);
    QCOMPARE(rows.at(1).destination().size(), 31);
    QVERIFY(!rows.at(1).destination().contains(5));
    QVERIFY(rows.at(1).allAssigned());
    QCOMPARE(rig.recorder.count("areaSequenceReady"), 2); // with and without the first area

    // Written back, each row lands at its own area although area 5 is the second record.
    const QByteArray payload = rig.protocol.commandGenerator()->writeCommand(
        SafetyCommandGenerator::AreaSequence, &rig.settings(), {}, true);
    QByteArray withDiagonal = "01";
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j)
            withDiagonal += i == j || (i == 0 && (j == 4 || j == 31)) || i == 5 ? "01" : "00";
    }
    QCOMPARE(payload, "SR0200" + withDiagonal);
}

void TestSettingDecoders::projectInformation()
{
    DecoderRig rig;
    rig.sense(3, false);
    rig.table.setItemCount(40);
    rig.recorder.clear();
    // Latin-1 on the wire; a control byte is read as held, for the load's text rule to name.
    emit rig.judge->projInfoReadCommandDone(::projectInformation("Halle \x07"
                                                                 "Nord \xC4\xD6"),
                                            0);
    const GeneralSetting *general = rig.settings().generalSetting();
    QCOMPARE(general->productID(), QString::fromUtf8("Halle \u0007Nord ÄÖ"));
    // The fill is on the left: a space at the end is the text's own.
    QCOMPARE(general->date(), QStringLiteral("2025-01-02 "));
    QCOMPARE(general->userName(), QString::fromUtf8("Müller"));
    QCOMPARE(rig.area(1)->comment(), QStringLiteral("C0"));
    QCOMPARE(rig.area(3)->comment(), QStringLiteral("C2"));
    // Beyond the active areas a comment is empty.
    QCOMPARE(rig.area(4)->comment(), QString());
    QCOMPARE(rig.recorder.count("generalSettingReady"), 1);

    // A later block fills the rows after its first area and leaves the general setting; its
    // comments, too, count only for the areas in use.
    rig.recorder.clear();
    rig.protocol.setActiveAreaCount(36);
    rig.area(37)->setComment(QStringLiteral("old"));
    emit rig.judge->projInfoReadCommandDone(projectInformationBlock(), 32);
    QCOMPARE(general->productID(), QString::fromUtf8("Halle \u0007Nord ÄÖ"));
    QCOMPARE(rig.area(33)->comment(), QStringLiteral("B0"));
    QCOMPARE(rig.area(36)->comment(), QStringLiteral("B3"));
    QCOMPARE(rig.area(37)->comment(), QString());
    QCOMPARE(rig.area(1)->comment(), QStringLiteral("C0"));
    QCOMPARE(rig.recorder.count("generalSettingReady"), 0);
}

void TestSettingDecoders::responseTimes()
{
    DecoderRig rig;
    // Off delays count from 2, on delays from 9, as the zones' parameters allow.
    QByteArray lists[4];
    for (int i = 0; i < 32; ++i) {
        lists[0] += SafetyCommandGenerator::hexNumber(3 + i % 10, 2);
        lists[1] += SafetyCommandGenerator::hexNumber(10 + i % 10, 2);
        lists[2] += SafetyCommandGenerator::hexNumber(13 + i % 5, 2);
        lists[3] += SafetyCommandGenerator::hexNumber(20 + i % 5, 2);
    }
    const QByteArray reply = lists[0] + lists[1] + lists[2] + lists[3];
    const auto delays = [&rig](int row, RegionType::RegionTypeEnum type, int id) {
        const RegionObject *region = rig.region(row, type, id);
        return region ? qMakePair(region->offDelay(), region->onDelay()) : qMakePair(-9, -9);
    };
    const auto presetAll = [&rig] {
        rig.table.forEachRemote([](AreaObject *area) {
            for (const auto &region : *area) {
                region->setOffDelay(7);
                region->setOnDelay(15);
            }
        });
    };

    // The areas beyond the active ones get the defaults whatever the reply holds. (The warning
    // zones of this model keep no delays of their own.)
    rig.sense(8, false);
    rig.table.setItemCount(12);
    presetAll();
    emit rig.judge->respTimeReadCommandDone(reply);
    QCOMPARE(delays(1, RegionType::ProtectionRegionType, 0), qMakePair(3, 10));
    QCOMPARE(delays(8, RegionType::ProtectionRegionType, 0), qMakePair(10, 17));
    QCOMPARE(delays(9, RegionType::ProtectionRegionType, 0), qMakePair(2, 9));
    QCOMPARE(delays(11, RegionType::ProtectionRegionType, 0), qMakePair(2, 9));
    QCOMPARE(rig.recorder.count("responseTimeReady"), 1);

    // With dual protection the second lists reach the second protection zone.
    rig.sense(4, true);
    presetAll();
    emit rig.judge->respTimeReadCommandDone(reply);
    QCOMPARE(delays(2, RegionType::ProtectionRegionType, 0), qMakePair(4, 11));
    QCOMPARE(delays(2, RegionType::ProtectionRegionType, 1), qMakePair(14, 21));
}

void TestSettingDecoders::shortRepliesDecodeToDefaults()
{
    DecoderRig rig;
    rig.sense(3, false);
    // A reply cut short takes what is there; missing fields read as 0.
    emit rig.judge->geneSettingReadCommandDone("0");
    QCOMPARE(rig.settings().sensingSetting()->activeAreas(), 0);
    QCOMPARE(rig.table.rowCount(), 1);
    emit rig.judge->edmReadCommandDone("01");
    QVERIFY(rig.settings().edmSetting(0)->enabled());
    QCOMPARE(rig.settings().edmSetting(1)->onDelay(), -1);
    for (const QByteArray &reply : { QByteArray(), QByteArray("zz"), QByteArray(3000, 'F') }) {
        emit rig.judge->interlockReadCommandDone(reply);
        emit rig.judge->mutingReadCommandDone(reply);
        emit rig.judge->masSlaReadCommandDone(reply);
        emit rig.judge->areaSeqReadCommandDone(reply);
        emit rig.judge->projInfoReadCommandDone(reply, 0);
        emit rig.judge->respTimeReadCommandDone(reply);
        emit rig.judge->encInputReadCommandDone(reply);
        emit rig.judge->extendedEncoderReadCommandDone(reply);
    }
    QCOMPARE(rig.recorder.count("edmReady"), 1);
    QCOMPARE(rig.recorder.count("encoderInputReady"), 6);
}

VAROLAN_TEST(TestSettingDecoders)
#include "tst_settingdecoders.moc"
