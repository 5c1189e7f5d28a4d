/*
 * Turns the short keys the program uses into the header lines and key texts of a project file,
 * through two hash maps built on first use and not changed after. The two lookups are separate:
 * "interlock" is "[Interlock]" as a section and "INTERLOCK" as a key. The encoder section is
 * written and read through the same rows, so a changed text alters what is written and also stops
 * lines that hold the former text from being matched.
 */
#include "projectfilekeys.h"

#include <QHash>

namespace {

using TextMap = QHash<QString, QString>;

// Maps section keys to whole header lines, brackets included. The function-local static is built
// once, by the first call, even if threads meet there; later calls return the same map.
const TextMap &sectionHeaders()
{
    // Each header must start with '[': ProjectFileLines::seekSection drops a line whose first
    // characters show another start before it compares the whole line.
    static const TextMap map = {
        { QStringLiteral("general"), QStringLiteral("[General]") },
        { QStringLiteral("sensing"), QStringLiteral("[Sensing]") },
        { QStringLiteral("udp"), QStringLiteral("[UdpCommunication]") },
        { QStringLiteral("laserOffMode"), QStringLiteral("[LaserOffMode]") },
        { QStringLiteral("areaSequence"), QStringLiteral("[AreaSequence]") },
        { QStringLiteral("nanoSegDisplay"), QStringLiteral("[NanoSegDisplay]") },
        { QStringLiteral("auxiliary"), QStringLiteral("[Auxiliary]") },
        { QStringLiteral("address"), QStringLiteral("[Address]") },
        { QStringLiteral("edm"), QStringLiteral("[EDM]") },
        { QStringLiteral("fram"), QStringLiteral("[FRAM]") },
        { QStringLiteral("interlock"), QStringLiteral("[Interlock]") },
        { QStringLiteral("areas"), QStringLiteral("[Areas]") },
        { QStringLiteral("muting"), QStringLiteral("[Muting]") },
        { QStringLiteral("crc"), QStringLiteral("[CRC]") },
        { QStringLiteral("referenceMonitor"), QStringLiteral("[ReferenceMonitor]") },
        { QStringLiteral("newSDTag"), QStringLiteral("[MadeByNewApp]") },
        { QStringLiteral("masterSlave"), QStringLiteral("[MasterSlave]") },
        { QStringLiteral("encoderInput"), QStringLiteral("[EncoderInput]") },
        { QStringLiteral("encoderHeldRecords"), QStringLiteral("[EncoderHeldRecords]") },
        { QStringLiteral("areaSequenceAllAssigned"), QStringLiteral("[AreaSequenceAllAssigned]") },
        { QStringLiteral("slaveAuxiliaryOutputsHeld"),
          QStringLiteral("[SlaveAuxiliaryOutputsHeld]") },
        { QStringLiteral("heldAreaComments"), QStringLiteral("[HeldAreaComments]") },
        { QStringLiteral("interlockFlagsHeld"), QStringLiteral("[InterlockFlagsHeld]") },
        { QStringLiteral("heldAreaRecords"), QStringLiteral("[HeldAreaRecords]") },
    };
    return map;
}

// One row of a key table. Plain pointers to string literals need no constructor at program start;
// the QStrings are made when keyTexts first fills its map.
struct ProjectKeyText
{
    // The name passed to keyText, matched exactly, case included: "edm" is found, "EDM" is not.
    const char *key;
    // The spelling in the file, which need not follow the key: "errorTolerance34" stands as
    // "Input34ErrorTolerance". Odd spellings such as "Encoder3Tarminal" are part of the format and
    // must stay, or lines already saved no longer match. The encoder reader tells lines apart by
    // how they begin, so no text of a setting line there may be the start of another.
    const char *text;
};

// The keys of the setting sections.
const ProjectKeyText settingKeyTexts[] = {
    { "interlock", "INTERLOCK" },
    { "configIdNoFull", "ConfigurationIdNotFull" },
    { "edm", "EDM" },
    { "activate", "Activate" },
    { "onDelay", "On Delay" },
    { "sequenceId", "AreaSequenceId" },
    { "offDelay", "Off Delay" },
    { "sequenceTable", "AreaSequenceTable" },
    { "startRestartMode", "StartRestartMode" },
    { "hardwareInput", "UseHardwareInput" },
    { "delay", "Delay" },
    { "udpCommunicationModeType", "CommunicationModeType" },
    { "commErr", "CommunicationError" },
    { "udpCommunicationDataType", "CommunicationDataType" },
    { "commErrRestartMode", "CommunicationErrorStartRestartMode" },
    { "udpPortNumber", "UdpPortNumber" },
    { "areaSequence", "AREASEQUENCE" },
    { "udpIpAddress", "UdpIpAddress" },
    { "auxOut1", "AuxiliaryOutput1" },
    { "udpSubnetmask", "UdpSubnetmask" },
    { "auxOut2", "AuxiliaryOutput2" },
    { "udpGateway", "UdpGateway" },
    { "contamiWarning", "ContamiWarning" },
    { "udpInterval", "UdpInterval" },
    { "areaSwitchingInputModeType", "AreaSwitchingInputModeType" },
    { "interlockHW1", "InterlockHardwareUsed1" },
    { "configId", "ConfigurationId" },
    { "interlockHW2", "InterlockHardwareUsed2" },
    { "mutingHW1", "MutingHardwareUsed1" },
    { "mutingHW2", "MutingHardwareUsed2" },
};

// The keys of the encoder input section.
const ProjectKeyText encoderKeyTexts[] = {
    { "encoderInput", "ENCODERINPUT" },
    { "errorTolerance", "ErrorTolerance" },
    { "encoderPulse", "EncoderPulse" },
    { "inputEEnabled", "InputEEnabled" },
    { "encoder34Use", "Encoder34Use" },
    { "inputPattern", "InputPattern" },
    { "errorTolerance34", "Input34ErrorTolerance" },
    { "rightSide", "RightSide" },
    { "encoder3Tarminal", "Encoder3Tarminal" },
    { "encoder4Tarminal", "Encoder4Tarminal" },
    { "baseLine", "BaseLine" },
    { "encoderHW1", "EncoderHardwareUsed" },
    { "areaSwitchType", "AreaSwitchType" },
    { "fsoeerrorTolerance12", "FSoEErrorTolerance12" },
    { "fsoeerrorTolerance34", "FSoEErrorTolerance34" },
    { "patternId", "PatternId" },
    { "patternComments", "PatternComments" },
    { "useType", "UseType" },
    { "staticArea", "StaticArea" },
    { "monitorCheck", "SpeedMonitorCheck" },
    { "en1Low", "Encoder1StaticSpeedLow" },
    { "en1High", "Encoder1StaticSpeedHigh" },
    { "independCheck", "IndependentMonitoring" },
    { "angularSpeedCheck", "AngularSpeedMonitoring" },
    { "en2Low", "Encoder2StaticSpeedLow" },
    { "en2High", "Encoder2StaticSpeedHigh" },
    { "enArea", "EncoderSelectArea" },
    { "enStaticLow4Input", "EnStaticLow4Input" },
    { "enStaticHigh4Input", "EnStaticHigh4Input" },
    { "en1StaticLow4Input", "En1StaticLow4Input" },
    { "en1StaticHigh4Input", "En1StaticHigh4Input" },
    { "en2StaticLow4Input", "En2StaticLow4Input" },
    { "en2StaticHigh4Input", "En2StaticHigh4Input" },
    { "en3StaticLow4Input", "En3StaticLow4Input" },
    { "en3StaticHigh4Input", "En3StaticHigh4Input" },
    { "en4StaticLow4Input", "En4StaticLow4Input" },
    { "en4StaticHigh4Input", "En4StaticHigh4Input" },
    { "enStaticAngularLow4Input", "EnStaticAngularLow4Input" },
    { "enStaticAngularHigh4Input", "EnStaticAngularHigh4Input" },
    { "lowSpeed", "EncoderSpeedLow" },
    { "highSpeed", "EncoderSpeedHigh" },
    { "lowSpeed4Input", "4InputEncoderSpeedLow" },
    { "highSpeed4Input", "4InputEncoderSpeedHigh" },
    { "lowAngularSpeed4Input", "4InputEncoderAngularSpeedLow" },
    { "highAngularSpeed4Input", "4InputEncoderAngularSpeedHigh" },
    { "enArea4Input", "4InputEncoderSelectArea" },
    { "fsoe_VelocityMonitoringEncoderCheck", "FSoE_VelocityMonitoringEncoderCheck" },
    { "fsoe_VelocityMonitoringMainDeviceCheck", "FSoE_VelocityMonitoringMainDeviceCheck" },
    { "fsoe_VelocityMonitoring_Encoder_From", "FSoE_VelocityMonitoring_Encoder_From" },
    { "fsoe_VelocityMonitoring_Encoder_To", "FSoE_VelocityMonitoring_Encoder_To" },
    { "fsoe_VelocityMonitoring_MainDevice_From", "FSoE_VelocityMonitoring_MainDevice_From" },
    { "fsoe_VelocityMonitoring_MainDevice_To", "FSoE_VelocityMonitoring_MainDevice_To" },
    { "fsoe_IndependMonitoringCheck", "FSoE_IndependMonitoringCheck" },
    { "fsoe_Independ_Encoder1_From", "FSoE_Independ_Encoder1_From" },
    { "fsoe_Independ_Encoder1_To", "FSoE_Independ_Encoder1_To" },
    { "fsoe_Independ_Encoder2_From", "FSoE_Independ_Encoder2_From" },
    { "fsoe_Independ_Encoder2_To", "FSoE_Independ_Encoder2_To" },
    { "fsoe_Independ_Encoder3_From", "FSoE_Independ_Encoder3_From" },
    { "fsoe_Independ_Encoder3_To", "FSoE_Independ_Encoder3_To" },
    { "fsoe_Independ_Encoder4_From", "FSoE_Independ_Encoder4_From" },
    { "fsoe_Independ_Encoder4_To", "FSoE_Independ_Encoder4_To" },
    { "fsoe_AngularVelocityMonitoringEncoderCheck", "FSoE_AngularVelocityMonitoringEncoderCheck" },
    { "fsoe_AngularVelocityMonitoringMainDeviceCheck",
      "FSoE_AngularVelocityMonitoringMainDeviceCheck" },
    { "fsoe_AngularVelocityMonitoring_Encoder_From",
      "FSoE_AngularVelocityMonitoring_Encoder_From" },
    { "fsoe_AngularVelocityMonitoring_Encoder_To", "FSoE_AngularVelocityMonitoring_Encoder_To" },
    { "fsoe_AngularVelocityMonitoring_MainDevice_From",
      "FSoE_AngularVelocityMonitoring_MainDevice_From" },
    { "fsoe_AngularVelocityMonitoring_MainDevice_To",
      "FSoE_AngularVelocityMonitoring_MainDevice_To" },
};

// Taking the table by reference to an array lets N come from its declaration, so an added row is
// inserted with no count to keep; a bare pointer would not compile.
template<size_t N> void insertKeyTexts(TextMap &map, const ProjectKeyText (&rows)[N])
{
    // insert replaces an entry of the same key, so a key must be unique across both tables: one
    // repeated in the encoder rows would lose its setting text.
    for (const ProjectKeyText &row : rows)
        map.insert(QLatin1String(row.key), QLatin1String(row.text));
}

const TextMap &keyTexts()
{
    // The lambda is called on the spot, once: it fills a map that can still change, and the static
    // holds the result as const.
    static const TextMap map = [] {
        TextMap texts;
        insertKeyTexts(texts, settingKeyTexts);
        insertKeyTexts(texts, encoderKeyTexts);
        return texts;
    }();
    return map;
}

} // namespace

// An exact lookup: "areas" gives "[Areas]", while "Areas" gives a null string, since QHash::value
// returns a default value for a missing key and adds nothing to the map.
QString ProjectFileKeys::sectionHeader(const QString &key)
{
    return sectionHeaders().value(key);
}

// Takes setting and encoder keys alike. A missing key gives a null string, and an empty text
// counts as the start of any line, so a misspelt key among the encoder fields would catch lines
// meant for the fields after it.
QString ProjectFileKeys::keyText(const QString &key)
{
    return keyTexts().value(key);
}
