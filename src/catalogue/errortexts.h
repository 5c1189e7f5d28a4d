/*
 * Pairs a description with the advice that goes with it, as constants that the catalogue classes
 * pick by name and assign to ranges of codes. No error code stands here, so one text can serve
 * different codes in different models. The constants are constexpr and so internal to each source
 * that includes the header, which lets several catalogues use it without duplicate definitions.
 * Remedies with several users are declared ahead of the entries, because an initialiser can only
 * refer to what is already declared.
 */
#ifndef ERRORTEXTS_H
#define ERRORTEXTS_H

// The texts of the error catalogues, each written once. A catalogue translates them when it
// builds its table, in the context of its own class.
struct ErrorText
{
    // The literal itself is the key tr() searches the translations by, so changing even a letter
    // or a blank leaves the entry untranslated until the translation files follow.
    const char *description;
    const char *remedy; // null for a one-line entry
};

namespace ErrorTexts {
// Remedies that several entries give.
constexpr const char *ManufacturerIntervention = "Manufacturer intervention needed.";
// Shared by five entries below, for velocity differences and velocity limits alike; a new wording
// here changes them all.
constexpr const char *CheckEncoderVelocity = "Check the encoder input velocity.";
constexpr const char *CheckTemperatureSpecification
    = "Check the product specification related to operating temperature.";
// Serves card detection and card initialization; an error in the card's file content has a remedy
// of its own, since inserting the card again would not change the file.
constexpr const char *RetryCard = "Remove the card and try again.";
constexpr const char *CheckControlledMachine = "Check the controlled machine and signal connection.";
constexpr const char *CheckResetInput = "Check the reset input signal.";
// For master and slave mismatches whose description states only the difference; those that already
// end with advice have a null remedy instead.
constexpr const char *MatchMasterSlaveSetting = "Reconfigure the device to match the setting.";
constexpr const char *ReconfigureDevice = "Reconfigure the device.";

// clang-format off
constexpr ErrorText InternalError { "Internal system error.", ManufacturerIntervention };
constexpr ErrorText ConfigurationIncomplete { "Sensor configuration is incomplete.", "Reconfigure the sensor." };
// The remedy is null because the description already says what to check. Code that reads the
// entries must test the remedy before using it as a string.
constexpr ErrorText EncoderUnstable { "Encoder is unstable, please check the noise or the connection state of the encoder.", nullptr };
constexpr ErrorText Encoder34Difference { "Velocity difference between encoder 3 and 4 exceeds the preset tolerance.", CheckEncoderVelocity };
constexpr ErrorText AngularVelocityLimit { "Encoder angular velocity exceeds the preset limit.", CheckEncoderVelocity };
constexpr ErrorText InputAreaOutOfRange { "Input area is out of range.", "Check the active area count settings or the area input signals." };
constexpr ErrorText AreaSwitchingInputs { "Error in area switching inputs.", "Check the area switching inputs supplied from the master is correct." };
constexpr ErrorText AreaInputMismatch { "Normal and inverted area input signals mismatch.", "Check the area input signals." };
constexpr ErrorText PatternSwitchingInputs { "Error in pattern switching inputs.", "Check the pattern switching inputs supplied from the master is correct." };
constexpr ErrorText AreaSwitchingSequence { "Error detected in area switching sequence.", "Check the configured area swiching pattern." };
constexpr ErrorText EncoderVelocityError { "Error detected in encoder velocity.", "Check the encoder input velocity. " };
constexpr ErrorText Encoder12Difference { "Velocity difference between encoder 1 and 2 exceeds the preset tolerance.", CheckEncoderVelocity };
constexpr ErrorText EncoderVelocityLimit { "Encoder velocity exceeds the preset limit.", CheckEncoderVelocity };
constexpr ErrorText PatternInvalid { "Selected pattern number is invalid.", "Check the pattern input signals." };
// Borrows the description pointer of the entry above, so a catalogue needs only one translation of
// it and the two differ in the remedy alone: here the signals come from the master. It must stay
// below PatternInvalid.
constexpr ErrorText PatternInvalidFromMaster { PatternInvalid.description, "Check the pattern input signals supplied from the master is correct." };
// The limit and the monitoring limit are separate entries with one remedy, so only the description
// tells which of the two was exceeded.
constexpr ErrorText EncoderMonitoringLimit { "Encoder velocity exceeds the preset monitoring limit.", CheckEncoderVelocity };
constexpr ErrorText MotorUnstable { "Motor is unstable.", "Secure the device such that vibration and shock does not exceeds the product specification." };
constexpr ErrorText MasterSlaveCommunication { "Communication error between the master and slave units.", "Check the master/slave connection." };
constexpr ErrorText LaserError { "Laser error.", ManufacturerIntervention };
constexpr ErrorText StartupTemperature { "Operating temperature error at power-on. ", CheckTemperatureSpecification };
constexpr ErrorText Interference { "Interfering signals are detected.", "Check the environment and remove the interference source." };
constexpr ErrorText OperatingTemperature { "Operating temperature error.", CheckTemperatureSpecification };
constexpr ErrorText PowerSupply { "Power supply errror.", "Check the power supply is within the product specification." };
constexpr ErrorText VoltageCurrentSupply { "Voltage and current supply error.", "Check the power supply specification." };
constexpr ErrorText OverCurrent { "Over current error.", "Check the load on OSSD signals." };
// The unit number is part of each text, with no placeholder to fill in, so a further slave would
// need an entry and translations of its own.
constexpr ErrorText Slave1Error { "Slave unit 1 is reporting error.", "Check the error code on slave unit 1." };
constexpr ErrorText Slave2Error { "Slave unit 2 is reporting error.", "Check the error code on slave unit 2." };
constexpr ErrorText Slave3Error { "Slave unit 3 is reporting error.", "Check the error code on slave unit 3." };
constexpr ErrorText MasterError { "Master unit is reporting error.", "Check the error code on master unit." };
constexpr ErrorText RestartInput { "Sensor restart input error.", CheckResetInput };
// Has the same description as RestartInput, so only the remedy tells that the signal may have
// stayed on too long.
constexpr ErrorText RestartInputDuration { RestartInput.description, "Check the ON duration of restart input is not over 30sec." };
constexpr ErrorText CommunicationResetInput { "Communication reset input error.", CheckResetInput };
constexpr ErrorText CloseRangeWired { "Object is in the close range or contamination is present on the optical window .", "Remove the object or clean the optical window." };
// The description is worded apart from the wired one, but the remedy is the same pointer, so
// editing it in CloseRangeWired changes both.
constexpr ErrorText CloseRangeEtherCat { "Object is in close range or contamination on the optical window is present.", CloseRangeWired.remedy };
constexpr ErrorText MutualInterference { "Mutual interference error.", "Change the mounting alignment." };
constexpr ErrorText SdCardDetection { "SD card detection error.", RetryCard };
constexpr ErrorText Ossd1Diagnostic { "OSSD1 diagnostic error.", "Check the OSSD1 connection." };
constexpr ErrorText Ossd2Diagnostic { "OSSD2 diagnostic error.", "Check the OSSD2 connection." };
constexpr ErrorText Ossd3Diagnostic { "OSSD3 diagnostic error.", "Check the OSSD3 connection." };
constexpr ErrorText Ossd4Diagnostic { "OSSD4 diagnostic error.", "Check the OSSD4 connection." };
constexpr ErrorText Edm1Error { "EDM1 error.", CheckControlledMachine };
constexpr ErrorText Edm2Error { "EDM2 error.", CheckControlledMachine };
// For a diagnostic error that names no single output, unlike the four numbered entries above.
constexpr ErrorText OssdsDiagnostic { "OSSD(s) diagnostic error.", "Check the OSSD(s) connection." };
constexpr ErrorText CommunicationError { "Communication error.", "Check the connection line with the master controller." };
constexpr ErrorText ResetInputSignal { "Error detected in the reset input signal.", "Check the ON duration of reset signal is not over 30sec." };
constexpr ErrorText ResetActivationLimit { "Reset Input activation exceeds the limit.", "Check the controller." };
constexpr ErrorText Misalignment { "Check for any misalignment of ZEB installation or shift in the position of reference object.", nullptr };
constexpr ErrorText WindowContaminated { "Optical window is contaminated.", "Clean the optical window." };
constexpr ErrorText WindowRemoved { "Optical window is removed or contaminated.", "Replace or clean the window." };
// This entry and the next three end with their own advice and so have no remedy; the three after
// them state the mismatch only and share MatchMasterSlaveSetting.
constexpr ErrorText MasterSlaveAreaInputMode { "Area input mode differs between master and slave. Please match the settings.", nullptr };
constexpr ErrorText MultipleMasters { "Multuple masters are detected in the system, please check the configuration of all devices.", nullptr };
constexpr ErrorText MasterSlaveOperationMode { "Operation mode setting is different on master and slave, please check the device configuration.", nullptr };
constexpr ErrorText MasterSlaveAreaCount { "Area count setting is different on master and slave, please check the device configuration.", nullptr };
constexpr ErrorText MasterSlaveEncoderEnable { "Encoder enable setting in master and slave units mismatch.", MatchMasterSlaveSetting };
constexpr ErrorText MasterSlaveEncoderCount { "Encoder count setting in master and slave units mismatch.", MatchMasterSlaveSetting };
constexpr ErrorText MasterSlavePatternCount { "Encoder patttern count setting in master and slave units mismatch.", MatchMasterSlaveSetting };
constexpr ErrorText CalibrationIncomplete { "Optical window calibration is incomplete after replacement.", nullptr };
constexpr ErrorText FactoryDefault { "Device is in factory default state.", "Configure the device." };
// The VNQ catalogue gives this one text to two codes, 231 and 232, so the text alone does not tell
// which was raised.
constexpr ErrorText DeviceConfiguration { "Error related to the device configuration.", ReconfigureDevice };
constexpr ErrorText PasswordRestored { "Password has been corrupted and restored to its default setting.", nullptr };
constexpr ErrorText SdCardInitialization { "SD card initialization error.", RetryCard };
constexpr ErrorText SdCardFileContent { "SD card file content error.", "Check the setting file in the SD card." };
// clang-format on
} // namespace ErrorTexts

#endif // ERRORTEXTS_H
