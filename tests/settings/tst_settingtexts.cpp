/*
 * Fixes the exact wording, units and fallbacks of the texts that the settings produce from their
 * stored codes. The texts() table covers the static text functions, including codes outside the
 * known range, where one function returns an empty string and another falls back to a listed
 * entry. Further tests change process-wide state, namely the default locale and the model held by
 * PluginsManager, and so have to put it back: the locale within the test itself, the singleton in
 * cleanup().
 */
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
#include "settings/settingtexts.h"
#include "settings/udpcommunicationsetting.h"
#include "testregistry.h"

#include <QtTest>

#include <functional>

// A row's text, made when the row runs.
using TextOf = std::function<QString()>;
// Lets the test table store the functions as a column type.
Q_DECLARE_METATYPE(TextOf)

// The display texts of the records, as the sheets, reports and monitor pages show them.
class TestSettingTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so a model set in one test
    // does not carry over into the next.
    void cleanup() { PluginsManager::deleteInstance(); }
    void texts_data();
    void texts();
    void referenceResponseTimeFollowsModel();
    void udpModeText();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
};

void TestSettingTexts::texts_data()
{
    QTest::addColumn<TextOf>("text");
    QTest::addColumn<QString>("expected");
    // Taking the lambda as a TextOf converts it to the exact column type. The text function itself
    // runs in texts(), so a failure is reported under the name of its row.
    const auto row = [](const char *name, const char *expected, const TextOf &text) {
        QTest::newRow(name) << text << QString::fromUtf8(expected);
    };

    row("width 0", "30 [mm]", [] { return SensingSetting::detectionWidthText(0); });
    // The codes are not in order of size: 0 is 30, 1 is 50 and 3 is 150, but 4 is 40.
    row("width 4 is 40 mm", "40 [mm]", [] { return SensingSetting::detectionWidthText(4); });
    row("width 5", "", [] { return SensingSetting::detectionWidthText(5); });
    row("width -1", "", [] { return SensingSetting::detectionWidthText(-1); });
    row("width and distance 3", "150 [mm] (Max protection distance: 5.3 [m])",
        [] { return SensingSetting::detectionWidthAndDistanceText(3); });
    // Fallbacks differ between related functions. For -1 the width alone is empty, this combined
    // text uses the values of code 0, and the distance alone gives 5.3 m, the distance of code 3.
    // They cannot be swapped for one another.
    row("width and distance -1", "30 [mm] (Max protection distance: 2.1 [m])",
        [] { return SensingSetting::detectionWidthAndDistanceText(-1); });
    row("width and distance 4", "40 [mm] (Max protection distance: 2.8 [m])",
        [] { return SensingSetting::detectionWidthAndDistanceText(4); });
    row("width and distance 5", "",
        [] { return SensingSetting::detectionWidthAndDistanceText(5); });
    row("distance -1", "Max protection distance: 5.3 m",
        [] { return SensingSetting::maxProtectionDistanceText(-1); });
    row("distance 0", "Max protection distance: 2.1 m",
        [] { return SensingSetting::maxProtectionDistanceText(0); });
    row("distance 4", "Max protection distance: 2.8 m",
        [] { return SensingSetting::maxProtectionDistanceText(4); });
    // Codes outside the range still give a text here: -3 shows 30 ms and 9 shows 2 sec. The unit
    // changes from milliseconds to seconds between codes 2 and 3.
    row("delay -3", "30 [ms]", [] { return SensingSetting::areaInputDelayText(-3); });
    row("delay 2", "270 [ms]", [] { return SensingSetting::areaInputDelayText(2); });
    row("delay 3", "1 [sec]", [] { return SensingSetting::areaInputDelayText(3); });
    row("delay 9", "2 [sec]", [] { return SensingSetting::areaInputDelayText(9); });
    row("zones dual", "Protection1, 2", [] { return SensingSetting::zoneCombinationText(true); });
    row("zones single", "Protection1 + Warning1, 2",
        [] { return SensingSetting::zoneCombinationText(false); });
    row("contamination 2", "High", [] { return SensingSetting::contamiWarningText(2); });
    // An unknown contamination code reads as "Low" and not as an empty text.
    row("contamination 7", "Low", [] { return SensingSetting::contamiWarningText(7); });
    row("input mode 1", "Fixed Input Mode", [] { return SensingSetting::inputModeTypeText(1); });
    row("input mode 2", "Pair Input Mode", [] { return SensingSetting::inputModeTypeText(2); });
    // Code 0 depends on the flags: the first selects the reset request and wins if both are set,
    // the second selects the muting output, and with neither the text is "None". The last argument
    // is the number appended; auxOutput1Text() supplies 1 itself.
    row("aux both flags", "Reset Request2",
        [] { return SensingSetting::auxOutputText(0, true, true, 2); });
    row("aux muting", "Muting Output1",
        [] { return SensingSetting::auxOutput1Text(0, false, true); });
    row("aux none", "None", [] { return SensingSetting::auxOutput2Text(0, false, false); });
    row("aux 5", "Low temperature error at power-on",
        [] { return SensingSetting::auxOutputText(5, false, false, 1); });
    // Codes outside the list give an empty text even with both flags set.
    row("aux 6", "", [] { return SensingSetting::auxOutputText(6, true, true, 1); });
    row("aux -1", "", [] { return SensingSetting::auxOutputText(-1, true, true, 1); });

    row("interlock source", "Use EtherCAT communication",
        [] { return InterlockSetting::inputSourceText(false); });
    row("restart 0", "Manual/Auto", [] { return InterlockSetting::startRestartModeText(0); });
    row("restart 1", "Manual/Manual", [] { return InterlockSetting::startRestartModeText(1); });
    row("restart 2", "Auto/Auto", [] { return InterlockSetting::startRestartModeText(2); });
    row("restart 3", "", [] { return InterlockSetting::startRestartModeText(3); });
    row("interlock delay 0", "1 [sec]", [] { return InterlockSetting::delayText(0); });
    // Code 1 is the reversed order, second input before the first; code 0, in the next row, is the
    // natural order.
    row("sequence 12", "MUTING2 - MUTING1", [] { return MutingSetting::inputSequence12Text(1); });
    row("sequence 34", "MUTING3 - MUTING4", [] { return MutingSetting::inputSequence34Text(0); });
    row("time difference 9", "10 [sec]", [] { return MutingSetting::inputTimeDifferenceText(9); });
    // The muting and override periods use different code lists: 12 minutes is code 2 here but code
    // 3 for the override. Muting codes from 3 upwards read "Unlimited", while an override code of
    // -1 falls back to 1 minute.
    row("muting period 2", "12 [min]", [] { return MutingSetting::maximumMutingPeriodText(2); });
    row("muting period 3", "Unlimited", [] { return MutingSetting::maximumMutingPeriodText(3); });
    row("muting period 7", "Unlimited", [] { return MutingSetting::maximumMutingPeriodText(7); });
    row("override period 3", "12 [min]",
        [] { return MutingSetting::maximumOverridePeriodText(3); });
    row("override period -1", "1 [min]",
        [] { return MutingSetting::maximumOverridePeriodText(-1); });
    // The flag chooses between the on-delay and off-delay texts. Passing a new record's own codes
    // ties the test to the default delay and not to its number.
    row("edm default on", "300 [ms]",
        [] { return EDMSetting::delayText(EDMSetting().onDelay(), true); });
    row("edm default off", "300 [ms]",
        [] { return EDMSetting::delayText(EDMSetting().offDelay(), false); });
    row("edm on 1", "120 [ms]", [] { return EDMSetting::delayText(1, true); });
    row("edm off 9", "360 [ms]", [] { return EDMSetting::delayText(9, false); });
    // A negative off-delay code gives 300 ms, the same text as the default.
    row("edm off -4", "300 [ms]", [] { return EDMSetting::delayText(-4, false); });

    row("reference 0", "1 sec",
        [] { return ReferenceMonitorSetting::responseTimeText(0, SensorTypeInformation::VN); });
    // From code 2 on the text is a time in milliseconds, and both ends fit 20 + 30 * code: 2 gives
    // 80 and 67 gives 2030. Code 68 is past the end and gives an empty text, as does -1.
    row("reference 2", "80 ms",
        [] { return ReferenceMonitorSetting::responseTimeText(2, SensorTypeInformation::VN); });
    row("reference 67", "2030 ms",
        [] { return ReferenceMonitorSetting::responseTimeText(67, SensorTypeInformation::VN); });
    row("reference 68", "",
        [] { return ReferenceMonitorSetting::responseTimeText(68, SensorTypeInformation::VN); });
    row("reference -1", "",
        [] { return ReferenceMonitorSetting::responseTimeText(-1, SensorTypeInformation::VN); });

    // The value counts steps of 10 ms, so 99 is 990 ms. From 100 on it is shown in whole seconds
    // with the rest cut off: 199 is 1990 ms but reads "1 s".
    row("tcp 99", "990 ms", [] { return IPAddressSetting::tcpReTransmissionTimeText(99); });
    row("tcp 100", "1 s", [] { return IPAddressSetting::tcpReTransmissionTimeText(100); });
    row("tcp 199", "1 s", [] { return IPAddressSetting::tcpReTransmissionTimeText(199); });
    row("tcp 200", "2 s", [] { return IPAddressSetting::tcpReTransmissionTimeText(200); });
    row("udp XR00", "XR00:Status only", [] {
        return UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::StatusOnly_XR00);
    });
    row("udp AR04", "AR04:Status + Distance + Intensity", [] {
        return UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::StatusDistanceIntensity_AR04);
    });
    row("udp UR01", "UR01:Status + Distance + Intensity (multiple packets)", [] {
        return UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::StatusDistanceIntensity_MultPackets_UR01);
    });
    // The cast makes a value without an enumerator, as an unexpected stored number would; the text
    // is then empty.
    row("udp 7", "", [] {
        return UdpCommunicationSetting::communicationDataText(
            UdpCommunicationSetting::CommunicationDataType(7));
    });
    row("master", "Master", [] { return MasterSlaveSetting::deviceName(0); });
    row("slave 2", "Slave 2", [] { return MasterSlaveSetting::deviceName(2); });

    // Indexes start at 0 and labels at 1. A negative index gives the bare word, as for a heading
    // without a number.
    row("pattern -1", "Pattern", [] { return EncoderInputSetting::patternLabel(-1); });
    row("pattern 0", "Pattern 1", [] { return EncoderInputSetting::patternLabel(0); });
    row("area 4", "Area 5", [] { return EncoderInputSetting::areaLabel(4); });
    row("velocity 0", "Encoder1 Velocity",
        [] { return EncoderInputSetting::encoderVelocityLabel(0); });
    // Negative arguments select groups: -2 stands for encoders 1 and 2, -1 for all four. From 0 on
    // the argument is a single encoder, shown one higher.
    row("velocity -2", "Encoder1,2 Velocity",
        [] { return EncoderInputSetting::encoderVelocityLabel(-2); });
    row("velocity -1", "Encoder1,2,3,4 Velocity",
        [] { return EncoderInputSetting::encoderVelocityLabel(-1); });
    row("from velocity 1", "Encoder2 Velocity From velocity",
        [] { return EncoderInputSetting::encoderFromVelocityLabel(1); });
    row("to velocity -2", "Encoder1,2 Velocity To velocity",
        [] { return EncoderInputSetting::encoderToVelocityLabel(-2); });
    // The argument is the index of the pair's first encoder and not the number of the pair, so 2
    // gives 3/4.
    row("encoder pair 2", "Encoder 3/4", [] { return EncoderInputSetting::encoderPairLabel(2); });
    row("encoder pair 0", "Encoder 1/2", [] { return EncoderInputSetting::encoderPairLabel(0); });
    row("encoder 34 settings", "Encoder 3/4 settings",
        [] { return EncoderInputSetting::encoder34SettingsLabel(); });
    row("pulse label", "Encoder 4 pulse", [] { return EncoderInputSetting::encoderPulseLabel(3); });
    row("input for 3", "Input for Encoder 4",
        [] { return EncoderInputSetting::inputForEncoderLabel(3); });
    // An index beyond the four encoders falls back to the first one.
    row("input for 9", "Input for Encoder 1",
        [] { return EncoderInputSetting::inputForEncoderLabel(9); });
    row("percent", "45 [%]", [] { return EncoderInputSetting::percentText(45); });
    row("count per cm", "50 [count/cm]", [] { return EncoderInputSetting::countPerCmText(50); });
    row("velocity text", "-2000 [cm/sec]", [] { return EncoderInputSetting::velocityText(-2000); });
    row("angular text", "360 [deg/sec]",
        [] { return EncoderInputSetting::angularVelocityText(360); });
    row("terminal 1", "IN_E", [] { return EncoderInputSetting::inputTerminalText(1); });
    row("terminal 2", "RESET", [] { return EncoderInputSetting::inputTerminalText(2); });
    // An unknown terminal falls back to IN_B, so the text alone does not show that the code was
    // invalid. The use type and switch type rows below have fallbacks of the same kind.
    row("terminal -1", "IN_B", [] { return EncoderInputSetting::inputTerminalText(-1); });
    row("use type 2", "Encoder input", [] { return EncoderInputSetting::useTypeText(2); });
    row("use type 5", "Not used", [] { return EncoderInputSetting::useTypeText(5); });
    row("switch type 2", "FSoE AGV Velocity", [] {
        return EncoderInputSetting::areaSwitchTypeText(EncoderInputSetting::FSoEAgvVelocity);
    });
    row("switch type 9", "ZEB Encoder Velocity", [] {
        return EncoderInputSetting::areaSwitchTypeText(
            EncoderInputSetting::EncoderAreaSwitchingType(9));
    });
}

void TestSettingTexts::texts()
{
    QFETCH(TextOf, text);
    QFETCH(QString, expected);
    QCOMPARE(text(), expected);
}

// Only German uses a comma here; the other rows make sure that a change of language does not alter
// the point.
void TestSettingTexts::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");
    QTest::newRow("C") << "C"
                       << ".";
    QTest::newRow("en") << "en"
                        << ".";
    QTest::newRow("ja") << "ja"
                        << ".";
    QTest::newRow("zh") << "zh"
                        << ".";
    QTest::newRow("de") << "de"
                        << ",";
}

// Shown numbers take the interface language's decimal separator (the language switch sets the
// default locale), never a thousands separator; the protection distances of the function
// pages and sheets among them.
void TestSettingTexts::numbersFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    // A default-constructed QLocale is a copy of the current default, kept so that it can be
    // restored at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // Expected texts are written with a point and converted to the row's separator. This works
    // because a point appears in them only as the decimal separator.
    const auto shown = [&point](const char *text) {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), point);
    };
    QCOMPARE(shownNumber(-2.5), shown("-2.5"));
    // A value above 1000 shows that no grouping slips in: "1234.5" in English and "1234,5" in
    // German, never "1,234.5".
    QCOMPARE(shownNumber(1234.5, 'f', 1), shown("1234.5"));
    QCOMPARE(shownNumber(5), QStringLiteral("5"));
    QCOMPARE(numberText(45.25, 7, 2), shown("  45.25"));
    // Five digits in a field of six leave one leading blank; a group separator would have used it
    // up.
    QCOMPARE(numberText(12345.4, 6, 0), QStringLiteral(" 12345"));
    // Only the end is compared, as that is where the number stands.
    QVERIFY(SensingSetting::maxProtectionDistanceText(2).endsWith(shown(": 5.3 m")));
    QVERIFY(SensingSetting::maxProtectionDistanceText(0).endsWith(shown(": 2.1 m")));
    QVERIFY(SensingSetting::detectionWidthAndDistanceText(1).endsWith(shown(": 3.3 [m])")));
    QVERIFY(SensingSetting::detectionWidthAndDistanceText(1).startsWith("50 [mm] ("));
    QLocale::setDefault(before);
}

// Code 1 is worded for the model asked about, whatever pair the catalogue holds.
void TestSettingTexts::referenceResponseTimeFollowsModel()
{
    // The catalogue holds one model while the text is asked for the other, and then the other way
    // round. A function that looked at the catalogue instead of its argument would fail both
    // comparisons.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, -1);
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1, SensorTypeInformation::RTVQ),
             QStringLiteral("Same as off-response time of Protection Zone1"));
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, -1);
    QCOMPARE(ReferenceMonitorSetting::responseTimeText(1, SensorTypeInformation::VNQ),
             QStringLiteral("Off response time"));
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 0);
}

// A disabled setting reads "Deactivate" whatever its mode, and so does a null pointer. The mode
// set at the start shows only after setEnabled(true), which also proves that a new record starts
// disabled and that enabling keeps the mode.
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
