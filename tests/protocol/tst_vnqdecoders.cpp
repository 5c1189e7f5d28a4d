#include "generationrig.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "settings/sensingsetting.h"

#include <QtTest>

namespace {
QByteArray text(const QByteArray &content, bool fillFirst = false)
{
    const QByteArray fill(128 - content.size(), 0x08);
    return fillFirst ? fill + content : content + fill;
}
} // namespace

// The setting decoders the VNQ generations replace: sensing, project information, reference
// monitoring, master/slave and address; and the reboot request.
class TestVnqDecoders : public QObject
{
    Q_OBJECT
private slots:
    void masterSlave_data();
    void masterSlave();
    void sensing_data();
    void sensing();
    void projectInformation();
    void commentsOfLaterBlocks();
    void referenceMonitoring();
    void address_data();
    void address();
    void reboot();
};

void TestVnqDecoders::masterSlave_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("slaves");
    QTest::addColumn<bool>("outputsUsed");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("sendOssd");
    // Disabled: the rest of the body is not read.
    QTest::newRow("1.0 off") << QByteArray("VNQ 1") << QByteArray("0002030011") << false << 0 << 1
                             << true << false << false;
    QTest::newRow("1.0 on") << QByteArray("VNQ 1") << QByteArray("0102030111") << true << 2 << 3
                            << true << false << false;
    QTest::newRow("1.1") << QByteArray("VNQ 2") << QByteArray("0102030110") << true << 2 << 3
                         << true << true << false;
    QTest::newRow("1.1 reserved") << QByteArray("VNQ 2") << QByteArray("0102030011") << true << 2
                                  << 3 << false << true << false;
    QTest::newRow("1.2 off") << QByteArray("VNQ 3") << QByteArray("0102030110") << true << 2 << 3
                             << true << true << false;
    QTest::newRow("1.4 on") << QByteArray("VNQ 5") << QByteArray("0101010001") << true << 1 << 1
                            << false << false << true;
}

void TestVnqDecoders::masterSlave()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, body);
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(bool, compatible);
    GenerationRig rig(pair.constData(), 3);
    rig.settings.masterSlaveSetting()->setSendSlaveOssd(true);
    rig->onMasSlaReadCommandReady(body);
    const MasterSlaveSetting *setting = rig.settings.masterSlaveSetting();
    QCOMPARE(setting->enabled(), enabled);
    QCOMPARE(setting->currentDevice(), device);
    QTEST(setting->slaveCount(), "slaves");
    QTEST(setting->slaveOutputsUsed(), "outputsUsed");
    QCOMPARE(setting->vnCompatibleModeEnabled(), compatible);
    QTEST(setting->sendSlaveOssd(), "sendOssd");
    // The area model learns what the function says.
    QCOMPARE(rig.table.getMasterSlaveEnabled(), enabled);
    QCOMPARE(rig.table.getMasterSlave_VNCompatibleModeEnabled(), compatible);
    QCOMPARE(rig.recorder->count("masterSlaveReady"), 1);
}

void TestVnqDecoders::sensing_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("inputMode");
    QTest::newRow("1.0 dual") << QByteArray("VNQ 1") << QByteArray("11030401") << true << 0;
    QTest::newRow("1.1 dual") << QByteArray("VNQ 2") << QByteArray("11030401") << true << 1;
    QTest::newRow("1.3 warnings") << QByteArray("VNQ 4") << QByteArray("01030400") << false << 0;
}

void TestVnqDecoders::sensing()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, body);
    QFETCH(bool, dual);
    GenerationRig rig(pair.constData(), 9);
    rig.settings.sensingSetting()->setAuxOutput1(5);
    rig->onSensingReadCommandReady(body);

    const SensingSetting *sensing = rig.settings.sensingSetting();
    QTEST(int(sensing->inputModeType()), "inputMode");
    QCOMPARE(sensing->contamiWarning(), 1);
    QCOMPARE(sensing->activeAreas(), 3);
    QCOMPARE(sensing->areaInputDelay(), 1); // code 4: 120 ms
    QCOMPARE(sensing->minimumDetectionWidth(), 2);
    QCOMPARE(sensing->auxOutput1(), 0); // the setting starts afresh
    QCOMPARE(rig->activeAreaCount(), 3);
    // The table is rebuilt with the reference row and the three areas.
    QCOMPARE(rig.table.rowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(rig.area(row)->protectionCount(), dual ? 2 : 1);
        QCOMPARE(rig.area(row)->warningCount(), dual ? 0 : 2);
        QCOMPARE(rig.area(row)->isDualProtectionEnabled(), dual);
    }
    const AuxiliarySetting *auxiliary = rig.settings.auxiliarySetting();
    QCOMPARE(auxiliary->dualProtectionEnabled(), dual);
    QCOMPARE(auxiliary->warning1Enabled(), !dual);
    QCOMPARE(auxiliary->warning2Enabled(), !dual);
    QCOMPARE(rig->isDualProtection(), dual);
    QCOMPARE(rig.recorder->emitted(),
             (QStringList { "sensingSettingReady", "auxiliarySettingReady" }));
}

void TestVnqDecoders::projectInformation()
{
    GenerationRig rig("VNQ 3", 5);
    rig->setActiveAreaCount(3);
    rig.settings.generalSetting()->setConfigurationID("0x12345678");
    QByteArray data = text("Dock") + text("2024/05/06") + text("\xC4rger", true);
    for (int area = 1; area <= 32; ++area)
        data += text("Area " + QByteArray::number(area));
    rig->onProjInfoReadCommandReady(data, 0);

    const GeneralSetting *general = rig.settings.generalSetting();
    QCOMPARE(general->productID(), QString("Dock"));
    QCOMPARE(general->date(), QString("2024/05/06"));
    QCOMPARE(general->userName(), QString::fromLatin1("\xC4rger"));
    QVERIFY(general->configurationID() != "0x12345678"); // the setting starts afresh
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(rig.area(row)->comment(), QString("Area %1").arg(row));
    QCOMPARE(rig.area(4)->comment(), QString()); // beyond the active areas
    QCOMPARE(rig.recorder->count("generalSettingReady"), 1);
}

void TestVnqDecoders::commentsOfLaterBlocks()
{
    GenerationRig rig("VNQ 5", 70);
    rig->setActiveAreaCount(40);
    rig.settings.generalSetting()->setProductID("kept");
    QByteArray data;
    for (int area = 33; area <= 64; ++area)
        data += text("Zone " + QByteArray::number(area));
    rig->onProjInfoReadCommandReady(data, 32);

    QCOMPARE(rig.settings.generalSetting()->productID(), QString("kept"));
    QCOMPARE(rig.area(33)->comment(), QString("Zone 33"));
    QCOMPARE(rig.area(40)->comment(), QString("Zone 40"));
    QCOMPARE(rig.area(41)->comment(), QString());
    QCOMPARE(rig.area(64)->comment(), QString());
    QCOMPARE(rig.recorder->count("generalSettingReady"), 0);
}

void TestVnqDecoders::referenceMonitoring()
{
    GenerationRig rig("VNQ 1");
    rig->onRefMoniReadCommandReady("01006401");
    const ReferenceMonitorSetting *reference = rig.settings.referenceMonitorSetting();
    QVERIFY(reference->enabled());
    QCOMPARE(reference->tolerance(), 100);
    QCOMPARE(reference->responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
    QVERIFY(rig->isReferenceMonitorEnabled());

    rig->onRefMoniReadCommandReady("00012301");
    QVERIFY(!reference->enabled());
    QCOMPARE(reference->tolerance(), int(ReferenceMonitorSetting::INITIAL_REF_MONI_TOLERANCE));
    QCOMPARE(reference->responseTime(), ReferenceMonitorSetting::OneSecond);
    QVERIFY(!rig->isReferenceMonitorEnabled());
    QCOMPARE(rig.recorder->count("referenceMonitorReady"), 2);
}

void TestVnqDecoders::address_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("retransmission");
    QTest::newRow("1.0 keeps the default")
        << QByteArray("VNQ 1") << int(IPAddressSetting::DefaultTcpReTransmissionTime);
    QTest::newRow("1.1") << QByteArray("VNQ 2") << 20;
    QTest::newRow("1.4") << QByteArray("VNQ 5") << 20;
}

void TestVnqDecoders::address()
{
    QFETCH(QByteArray, pair);
    GenerationRig rig(pair.constData());
    rig.settings.ipAddressSetting()->setTCPReTransmissonTime(50);
    rig->onAddressReadCommandReady("192168000010255255255000192168000001"
                                   "14");
    const IPAddressSetting *address = rig.settings.ipAddressSetting();
    QCOMPARE(address->ipAddress(), QString("192.168.0.10"));
    QCOMPARE(address->subnetMask(), QString("255.255.255.0"));
    QCOMPARE(address->defaultGateway(), QString("192.168.0.1"));
    QTEST(address->tcpReTransmissionTime(), "retransmission");
    QCOMPARE(rig.recorder->count("addressReady"), 1);
}

void TestVnqDecoders::reboot()
{
    const auto vnq = GenerationProtocols::make(sensorPair("VNQ 4"));
    vnq->appendCommand("NM00");
    QVERIFY(vnq->sendRebootCommand());
    QCOMPARE(vnq->sendQueue(), (QByteArrayList { "NM00", "SB00" }));
    // Without a link the request waits and the send fails.
    const auto idle = GenerationProtocols::make(sensorPair("VNQ 1"));
    QVERIFY(!idle->sendRebootCommand());
    QCOMPARE(idle->sendQueue(), QByteArrayList { "SB00" });

    const auto vn = GenerationProtocols::make(sensorPair("VN 7"));
    QVERIFY(!vn->sendRebootCommand());
    QVERIFY(vn->sendQueue().isEmpty());
}

VAROLAN_TEST(TestVnqDecoders)
#include "tst_vnqdecoders.moc"
