// SafetyProjectFile05: the section headers and the key texts of the file.
#include "safetyprojectfile05.h"

namespace {

using TextMap = QHash<QString, QString>;

// Maps the internal name of a section to its header line, brackets included, so that the text can
// be written as a line and sought as one. It is kept apart from keyTexts() because some names
// stand in both with different texts: "edm" gives "[EDM]" here and "EDM" there, "interlock" gives
// "[Interlock]" here and "INTERLOCK" there. One shared table could hold only one of the two.
const TextMap &sectionHeaders()
{
    // Built on the first call and kept until the program ends; if two threads make the first call
    // together, the language still has it built once. The right-hand texts are the file format: a
    // changed one no longer matches the headers in files already saved. The left-hand names live
    // only in the code and must be passed letter for letter: "newSDTag" finds "[MadeByNewApp]",
    // while "newSdTag" finds nothing.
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
    };
    // The reference stays good while the program runs, since the table is static. It is const, so
    // no lookup can add an entry.
    return map;
}

// Maps the internal name of a value to the key text that stands before the "=" of its line; the
// "=" is not part of the text. Some texts begin with the whole of another:
// "ConfigurationIdNotFull" with "ConfigurationId", "CommunicationErrorStartRestartMode" with
// "CommunicationError". A search for a key therefore has to include the "=", or the longer key is
// taken for the shorter one.
const TextMap &keyTexts()
{
    // The texts follow no single pattern, so none can be worked out from its name: "interlockHW1"
    // gives "InterlockHardwareUsed1", but "encoderHW1" gives "EncoderHardwareUsed" without the
    // digit, and "errorTolerance34" gives "Input34ErrorTolerance". Spaces, as in "On Delay", and
    // spellings, as in "Encoder3Tarminal", belong to the format: with another text the lines of
    // saved files would no longer be found. A new entry needs a name not yet used here, since the
    // table keeps one text for a name.
    static const TextMap map = {
        // Setting sections.
        { QStringLiteral("interlock"), QStringLiteral("INTERLOCK") },
        { QStringLiteral("configIdNoFull"), QStringLiteral("ConfigurationIdNotFull") },
        { QStringLiteral("edm"), QStringLiteral("EDM") },
        { QStringLiteral("activate"), QStringLiteral("Activate") },
        { QStringLiteral("onDelay"), QStringLiteral("On Delay") },
        { QStringLiteral("sequenceId"), QStringLiteral("AreaSequenceId") },
        { QStringLiteral("offDelay"), QStringLiteral("Off Delay") },
        { QStringLiteral("sequenceTable"), QStringLiteral("AreaSequenceTable") },
        { QStringLiteral("startRestartMode"), QStringLiteral("StartRestartMode") },
        { QStringLiteral("hardwareInput"), QStringLiteral("UseHardwareInput") },
        { QStringLiteral("delay"), QStringLiteral("Delay") },
        { QStringLiteral("udpCommunicationModeType"), QStringLiteral("CommunicationModeType") },
        { QStringLiteral("commErr"), QStringLiteral("CommunicationError") },
        { QStringLiteral("udpCommunicationDataType"), QStringLiteral("CommunicationDataType") },
        { QStringLiteral("commErrRestartMode"),
          QStringLiteral("CommunicationErrorStartRestartMode") },
        { QStringLiteral("udpPortNumber"), QStringLiteral("UdpPortNumber") },
        { QStringLiteral("areaSequence"), QStringLiteral("AREASEQUENCE") },
        { QStringLiteral("udpIpAddress"), QStringLiteral("UdpIpAddress") },
        { QStringLiteral("auxOut1"), QStringLiteral("AuxiliaryOutput1") },
        { QStringLiteral("udpSubnetmask"), QStringLiteral("UdpSubnetmask") },
        { QStringLiteral("auxOut2"), QStringLiteral("AuxiliaryOutput2") },
        { QStringLiteral("udpGateway"), QStringLiteral("UdpGateway") },
        { QStringLiteral("contamiWarning"), QStringLiteral("ContamiWarning") },
        { QStringLiteral("udpInterval"), QStringLiteral("UdpInterval") },
        { QStringLiteral("areaSwitchingInputModeType"),
          QStringLiteral("AreaSwitchingInputModeType") },
        { QStringLiteral("interlockHW1"), QStringLiteral("InterlockHardwareUsed1") },
        { QStringLiteral("configId"), QStringLiteral("ConfigurationId") },
        { QStringLiteral("interlockHW2"), QStringLiteral("InterlockHardwareUsed2") },
        { QStringLiteral("mutingHW1"), QStringLiteral("MutingHardwareUsed1") },
        { QStringLiteral("mutingHW2"), QStringLiteral("MutingHardwareUsed2") },
        // Encoder input section.
        { QStringLiteral("encoderInput"), QStringLiteral("ENCODERINPUT") },
        { QStringLiteral("errorTolerance"), QStringLiteral("ErrorTolerance") },
        { QStringLiteral("encoderPulse"), QStringLiteral("EncoderPulse") },
        { QStringLiteral("inputEEnabled"), QStringLiteral("InputEEnabled") },
        { QStringLiteral("encoder34Use"), QStringLiteral("Encoder34Use") },
        { QStringLiteral("inputPattern"), QStringLiteral("InputPattern") },
        { QStringLiteral("errorTolerance34"), QStringLiteral("Input34ErrorTolerance") },
        { QStringLiteral("rightSide"), QStringLiteral("RightSide") },
        { QStringLiteral("encoder3Tarminal"), QStringLiteral("Encoder3Tarminal") },
        { QStringLiteral("encoder4Tarminal"), QStringLiteral("Encoder4Tarminal") },
        { QStringLiteral("baseLine"), QStringLiteral("BaseLine") },
        { QStringLiteral("encoderHW1"), QStringLiteral("EncoderHardwareUsed") },
        { QStringLiteral("areaSwitchType"), QStringLiteral("AreaSwitchType") },
        { QStringLiteral("fsoeerrorTolerance12"), QStringLiteral("FSoEErrorTolerance12") },
        { QStringLiteral("fsoeerrorTolerance34"), QStringLiteral("FSoEErrorTolerance34") },
        { QStringLiteral("patternId"), QStringLiteral("PatternId") },
        { QStringLiteral("patternComments"), QStringLiteral("PatternComments") },
        { QStringLiteral("useType"), QStringLiteral("UseType") },
        { QStringLiteral("staticArea"), QStringLiteral("StaticArea") },
        { QStringLiteral("monitorCheck"), QStringLiteral("SpeedMonitorCheck") },
        { QStringLiteral("en1Low"), QStringLiteral("Encoder1StaticSpeedLow") },
        { QStringLiteral("en1High"), QStringLiteral("Encoder1StaticSpeedHigh") },
        { QStringLiteral("independCheck"), QStringLiteral("IndependentMonitoring") },
        { QStringLiteral("angularSpeedCheck"), QStringLiteral("AngularSpeedMonitoring") },
        { QStringLiteral("en2Low"), QStringLiteral("Encoder2StaticSpeedLow") },
        { QStringLiteral("en2High"), QStringLiteral("Encoder2StaticSpeedHigh") },
        { QStringLiteral("enArea"), QStringLiteral("EncoderSelectArea") },
        { QStringLiteral("enStaticLow4Input"), QStringLiteral("EnStaticLow4Input") },
        { QStringLiteral("enStaticHigh4Input"), QStringLiteral("EnStaticHigh4Input") },
        { QStringLiteral("en1StaticLow4Input"), QStringLiteral("En1StaticLow4Input") },
        { QStringLiteral("en1StaticHigh4Input"), QStringLiteral("En1StaticHigh4Input") },
        { QStringLiteral("en2StaticLow4Input"), QStringLiteral("En2StaticLow4Input") },
        { QStringLiteral("en2StaticHigh4Input"), QStringLiteral("En2StaticHigh4Input") },
        { QStringLiteral("en3StaticLow4Input"), QStringLiteral("En3StaticLow4Input") },
        { QStringLiteral("en3StaticHigh4Input"), QStringLiteral("En3StaticHigh4Input") },
        { QStringLiteral("en4StaticLow4Input"), QStringLiteral("En4StaticLow4Input") },
        { QStringLiteral("en4StaticHigh4Input"), QStringLiteral("En4StaticHigh4Input") },
        { QStringLiteral("enStaticAngularLow4Input"), QStringLiteral("EnStaticAngularLow4Input") },
        { QStringLiteral("enStaticAngularHigh4Input"),
          QStringLiteral("EnStaticAngularHigh4Input") },
        { QStringLiteral("lowSpeed"), QStringLiteral("EncoderSpeedLow") },
        { QStringLiteral("highSpeed"), QStringLiteral("EncoderSpeedHigh") },
        { QStringLiteral("lowSpeed4Input"), QStringLiteral("4InputEncoderSpeedLow") },
        { QStringLiteral("highSpeed4Input"), QStringLiteral("4InputEncoderSpeedHigh") },
        { QStringLiteral("lowAngularSpeed4Input"), QStringLiteral("4InputEncoderAngularSpeedLow") },
        { QStringLiteral("highAngularSpeed4Input"),
          QStringLiteral("4InputEncoderAngularSpeedHigh") },
        { QStringLiteral("enArea4Input"), QStringLiteral("4InputEncoderSelectArea") },
        { QStringLiteral("fsoe_VelocityMonitoringEncoderCheck"),
          QStringLiteral("FSoE_VelocityMonitoringEncoderCheck") },
        { QStringLiteral("fsoe_VelocityMonitoringMainDeviceCheck"),
          QStringLiteral("FSoE_VelocityMonitoringMainDeviceCheck") },
        { QStringLiteral("fsoe_VelocityMonitoring_Encoder_From"),
          QStringLiteral("FSoE_VelocityMonitoring_Encoder_From") },
        { QStringLiteral("fsoe_VelocityMonitoring_Encoder_To"),
          QStringLiteral("FSoE_VelocityMonitoring_Encoder_To") },
        { QStringLiteral("fsoe_VelocityMonitoring_MainDevice_From"),
          QStringLiteral("FSoE_VelocityMonitoring_MainDevice_From") },
        { QStringLiteral("fsoe_VelocityMonitoring_MainDevice_To"),
          QStringLiteral("FSoE_VelocityMonitoring_MainDevice_To") },
        { QStringLiteral("fsoe_IndependMonitoringCheck"),
          QStringLiteral("FSoE_IndependMonitoringCheck") },
        { QStringLiteral("fsoe_Independ_Encoder1_From"),
          QStringLiteral("FSoE_Independ_Encoder1_From") },
        { QStringLiteral("fsoe_Independ_Encoder1_To"),
          QStringLiteral("FSoE_Independ_Encoder1_To") },
        { QStringLiteral("fsoe_Independ_Encoder2_From"),
          QStringLiteral("FSoE_Independ_Encoder2_From") },
        { QStringLiteral("fsoe_Independ_Encoder2_To"),
          QStringLiteral("FSoE_Independ_Encoder2_To") },
        { QStringLiteral("fsoe_Independ_Encoder3_From"),
          QStringLiteral("FSoE_Independ_Encoder3_From") },
        { QStringLiteral("fsoe_Independ_Encoder3_To"),
          QStringLiteral("FSoE_Independ_Encoder3_To") },
        { QStringLiteral("fsoe_Independ_Encoder4_From"),
          QStringLiteral("FSoE_Independ_Encoder4_From") },
        { QStringLiteral("fsoe_Independ_Encoder4_To"),
          QStringLiteral("FSoE_Independ_Encoder4_To") },
        { QStringLiteral("fsoe_AngularVelocityMonitoringEncoderCheck"),
          QStringLiteral("FSoE_AngularVelocityMonitoringEncoderCheck") },
        { QStringLiteral("fsoe_AngularVelocityMonitoringMainDeviceCheck"),
          QStringLiteral("FSoE_AngularVelocityMonitoringMainDeviceCheck") },
        { QStringLiteral("fsoe_AngularVelocityMonitoring_Encoder_From"),
          QStringLiteral("FSoE_AngularVelocityMonitoring_Encoder_From") },
        { QStringLiteral("fsoe_AngularVelocityMonitoring_Encoder_To"),
          QStringLiteral("FSoE_AngularVelocityMonitoring_Encoder_To") },
        { QStringLiteral("fsoe_AngularVelocityMonitoring_MainDevice_From"),
          QStringLiteral("FSoE_AngularVelocityMonitoring_MainDevice_From") },
        { QStringLiteral("fsoe_AngularVelocityMonitoring_MainDevice_To"),
          QStringLiteral("FSoE_AngularVelocityMonitoring_MainDevice_To") },
    };
    // A hash keeps no order, so the place of an entry in the list has no bearing on the order of
    // lines in a file. The code that writes the sections sets that.
    return map;
}

} // namespace

// For example, "crc" gives "[CRC]" and "udp" gives "[UdpCommunication]". The result is the
// caller's own string: changing it leaves the table as it was.
QString SafetyProjectFile05::sectionHeader(const QString &key)
{
    // A name the table does not hold gives a null string, with no warning. Written as a header it
    // would be an empty line, and an empty line ends a section, so a new section needs its entry
    // in the table before its first use.
    return sectionHeaders().value(key);
}

// The name alone picks the text, not the section it is used in: "activate" gives "Activate" and
// "delay" gives "Delay" wherever they are asked for. What tells two such lines apart in a file is
// the header they stand under. Values for four inputs have names of their own: "lowSpeed" gives
// "EncoderSpeedLow", "lowSpeed4Input" gives "4InputEncoderSpeedLow".
QString SafetyProjectFile05::keyText(const QString &key)
{
    // Here too an unknown name gives a null string. A line built from it would begin with its "="
    // and carry no key to find it by.
    return keyTexts().value(key);
}
