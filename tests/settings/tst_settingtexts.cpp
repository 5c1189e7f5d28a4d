#include "catalogue/pluginsmanager.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "settings/udpcommunicationsetting.h"
#include "testregistry.h"

#include <QtTest>

// The display texts of the records, as the sheets, reports and monitor pages show them.
class TestSettingTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { PluginsManager::deleteInstance(); }
    void texts_data();
    void texts();
    void referenceResponseTimeFollowsModel();
    void udpModeText();
};

void TestSettingTexts::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QString &actual, const char *expected) {
        QTest::newRow(name) << actual << QString::fromUtf8(expected);
    };

    row("width 0", SensingSetting::detectionWidthText(0), "30 [mm]");
    row("width 4 is 40 mm", SensingSetting::detectionWidthText(4), "40 [mm]");
    row("width 5", SensingSetting::detectionWidthText(5), "");
    row("width -1", SensingSetting::detectionWidthText(-1), "");
    row("width and distance 3", SensingSetting::detectionWidthAndDistanceText(3),
        "150 [mm] (Max protection distance: 5.3 [m])");
    row("width and distance -1", SensingSetting::detectionWidthAndDistanceText(-1),
        "30 [mm] (Max protection distance: 2.1 [m])");
    row("width and distance 4", SensingSetting::detectionWidthAndDistanceText(4),
        "40 [mm] (Max protection distance: 2.8 [m])");
    row("width and distance 5", SensingSetting::detectionWidthAndDistanceText(5), "");
    row("distance -1", SensingSetting::maxProtectionDistanceText(-1),
        "Max protection distance: 5.3 m");
    row("distance 0", SensingSetting::maxProtectionDistanceText(0),
        "Max protection distance: 2.1 m");
    row("distance 4", SensingSetting::maxProtectionDistanceText(4),
        "Max protection distance: 2.8 m");
    row("delay -3", SensingSetting::areaInputDelayText(-3), "30 [ms]");
    row("delay 2", SensingSetting::areaInputDelayText(2), "270 [ms]");
    row("delay 3", SensingSetting::areaInputDelayText(3), "1 [sec]");
    row("delay 9", SensingSetting::areaInputDelayText(9), "2 [sec]");
    row("zones dual", SensingSetting::zoneCombinationText(true), "Protection1, 2");
    row("zones single", SensingSetting::zoneCombinationText(false), "Protection1 + Warning1, 2");
    row("contamination 2", SensingSetting::contamiWarningText(2), "High");
    row("contamination 7", SensingSetting::contamiWarningText(7), "Low");
    row("input mode 1", SensingSetting::inputModeTypeText(1), "Fixed Input Mode");
    row("input mode 2", SensingSetting::inputModeTypeText(2), "Pair Input Mode");
    row("aux both flags", SensingSetting::auxOutputText(0, true, true, 2), "Reset Request2");
    row("aux muting", SensingSetting::auxOutput1Text(0, false, true), "Muting Output1");
    row("aux none", SensingSetting::auxOutput2Text(0, false, false), "None");
    row("aux 5", SensingSetting::auxOutputText(5, false, false, 1),
        "Low temperature error at power-on");
    row("aux 6", SensingSetting::auxOutputText(6, true, true, 1), "");
    row("aux -1", SensingSetting::auxOutputText(-1, true, true, 1), "");

    row("interlock source", InterlockSetting::inputSourceText(false), "Use EtherCAT communication");
    row("restart 0", InterlockSetting::startRestartModeText(0), "Manual/Auto");
    row("restart 1", InterlockSetting::startRestartModeText(1), "Manual/Manual");
    row("restart 2", InterlockSetting::startRestartModeText(2), "Auto/Auto");
    row("restart 3", InterlockSetting::startRestartModeText(3), "");
    row("interlock delay 0", InterlockSetting::delayText(0), "1 [sec]");
    row("sequence 12", MutingSetting::inputSequence12Text(1), "MUTING2 - MUTING1");
    row("sequence 34", MutingSetting::inputSequence34Text(0), "MUTING3 - MUTING4");
    row("time difference 9", MutingSetting::inputTimeDifferenceText(9), "10 [sec]");
    row("muting period 2", MutingSetting::maximumMutingPeriodText(2), "12 [min]");
    row("muting period 3", MutingSetting::maximumMutingPeriodText(3), "Unlimited");
    row("muting period 7", MutingSetting::maximumMutingPeriodText(7), "Unlimited");
    row("override period 3", MutingSetting::maximumOverridePeriodText(3), "12 [min]");
    row("override period -1", MutingSetting::maximumOverridePeriodText(-1), "1 [min]");
    row("edm default on", EDMSetting::delayText(EDMSetting().onDelay(), true), "300 [ms]");
    row("edm default off", EDMSetting::delayText(EDMSetting().offDelay(), false), "300 [ms]");
    row("edm on 1", EDMSetting::delayText(1, true), "120 [ms]");
    row("edm off 9", EDMSetting::delayText(9, false), "360 [ms]");
    row("edm off -4", EDMSetting::delayText(-4, false), "300 [ms]");

    row("reference 0", ReferenceMonitorSetting::responseTimeText(0), "1 sec");
    row("reference 2", ReferenceMonitorSetting::responseTimeText(2), "80 ms");
    row("reference 67", ReferenceMonitorSetting::responseTimeText(67), "2030 ms");
    row("reference 68", ReferenceMonitorSetting::responseTimeText(68), "");
    row("reference -1", ReferenceMonitorSetting::responseTimeText(-1), "");

    row("tcp 99", IPAddressSetting::tcpReTransmissionTimeText(99), "990 ms");
    row("tcp 100", IPAddressSetting::tcpReTransmissionTimeText(100), "1 s");
    row("tcp 199", IPAddressSetting::tcpReTransmissionTimeText(199), "1 s");
    row("tcp 200", IPAddressSetting::tcpReTransmissionTimeText(200), "2 s");
    row("udp XR00",
        UdpCommunicationSetting::communicationDataText(UdpCommunicationSetting::StatusOnly_XR00),
        "XR00:Status only");
    row("udp AR04",
        UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::StatusDistanceIntensity_AR04),
        "AR04:Status + Distance + Intensity");
    row("udp UR01",
        UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::StatusDistanceIntensity_MultPackets_UR01),
        "UR01:Status + Distance + Intensity (multiple packets)");
    row("udp 7",
        UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::CommunicationDataType(7)),
        "");
    row("master", MasterSlaveSetting::deviceName(0), "Master");
    row("slave 2", MasterSlaveSetting::deviceName(2), "Slave 2");

    row("pattern -1", EncoderInputSetting::patternLabel(-1), "Pattern");
    row("pattern 0", EncoderInputSetting::patternLabel(0), "Pattern 1");
    row("area 4", EncoderInputSetting::areaLabel(4), "Area 5");
    row("velocity 0", EncoderInputSetting::encoderVelocityLabel(0), "Encoder1 Velocity");
    row("velocity -2", EncoderInputSetting::encoderVelocityLabel(-2), "Encoder1,2 Velocity");
    row("velocity -1", EncoderInputSetting::encoderVelocityLabel(-1), "Encoder1,2,3,4 Velocity");
    row("from velocity 1", EncoderInputSetting::encoderFromVelocityLabel(1),
        "Encoder2 Velocity From velocity");
    row("to velocity -2", EncoderInputSetting::encoderToVelocityLabel(-2),
        "Encoder1,2 Velocity To velocity");
    row("encoder pair 2", EncoderInputSetting::encoderPairLabel(2), "Encoder 3/4");
    row("encoder pair 0", EncoderInputSetting::encoderPairLabel(0), "Encoder 1/2");
    row("encoder 34 settings", EncoderInputSetting::encoder34SettingsLabel(),
        "Encoder 3/4 settings");
    row("pulse label", EncoderInputSetting::encoderPulseLabel(3), "Encoder 4 pulse");
    row("input for 3", EncoderInputSetting::inputForEncoderLabel(3), "Input for Encoder 4");
    row("input for 9", EncoderInputSetting::inputForEncoderLabel(9), "Input for Encoder 1");
    row("percent", EncoderInputSetting::percentText(45), "45 [%]");
    row("count per cm", EncoderInputSetting::countPerCmText(50), "50 [count/cm]");
    row("velocity text", EncoderInputSetting::velocityText(-2000), "-2000 [cm/sec]");
    row("angular text", EncoderInputSetting::angularVelocityText(360), "360 [deg/sec]");
    row("terminal 1", EncoderInputSetting::inputTerminalText(1), "IN_E");
    row("terminal 2", EncoderInputSetting::inputTerminalText(2), "RESET");
    row("terminal -1", EncoderInputSetting::inputTerminalText(-1), "IN_B");
    row("use type 2", EncoderInputSetting::useTypeText(2), "Encoder input");
    row("use type 5", EncoderInputSetting::useTypeText(5), "Not used");
    row("switch type 2",
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEAgvVelocity),
        "FSoE AGV Velocity");
    row("switch type 9",
        EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::EncoderAreaSwitchingType(9)),
        "ZEB Encoder Velocity");
}

void TestSettingTexts::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestSettingTexts::referenceResponseTimeFollowsModel()
{
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, -1);
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1),
             QStringLiteral("Same as off-response time of Protection Zone1"));
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, -1);
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1), QStringLiteral("Off response time"));
}

void TestSettingTexts::udpModeText()
{
    UdpCommunicationSetting udp;
    udp.setCommunicationMode(UdpCommunicationSetting::TargetMode);
    QCOMPARE(UdpCommunicationSetting::communicationModeText(&udp), QStringLiteral("Deactivate"));
    QCOMPARE(UdpCommunicationSetting::communicationModeText(nullptr), QStringLiteral("Deactivate"));
    udp.setEnabled(true);
    QCOMPARE(UdpCommunicationSetting::communicationModeText(&udp), QStringLiteral("Target mode"));
    udp.setCommunicationMode(UdpCommunicationSetting::OnRequestMode);
    QCOMPARE(UdpCommunicationSetting::communicationModeText(&udp), QStringLiteral("On request"));
}

VAROLAN_TEST(TestSettingTexts)
#include "tst_settingtexts.moc"
