/*
 * Fills a tab widget with the status rows of one panel from a single static table. Each table
 * entry carries its names, its place in each of four tabs and a small function that reads its
 * value from a SafetyOperatingStatus. The constructor hands the table to the base class and builds
 * the tabs; after that updateStatus passes on each new status, applyLanguage renews the texts, and
 * rebuild lays the tabs out again, which a changed encoder input needs in order to show. The row
 * places, the tab enumeration and RtvqTabs have to agree, since they number the same tabs.
 */
#include "diagnostics/diagnosticpanelmodel_rtvq_10x.h"

#include "diagnostics/diagnosticitemvalues.h"
#include "settings/safetyoperatingstatus.h"

#include <QTabWidget>

namespace {
// Index 0 is Input and index 1 is Output, matching DiagnosticInput (false) and DiagnosticOutput
// (true) when the bool is taken as an index, so the order must not be swapped. QT_TRANSLATE_NOOP
// leaves the texts as they are and merely marks them for extraction; the lookup happens later
// under the context named in the macro. The text itself is the lookup key, here and in the item
// table below, so changing a character, even a space, loses the existing translation.
const char *const rtvqTypeWords[2]
    = { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Input"),
        QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Output") };

// Name, name with the encoder input, type, kind, encoder only, row in the Hardware, Safety
// Input, Safety Output and Encoder tabs, and the value.
// clang-format off
const DiagnosticItem rtvqItems[] = {
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "P1_MUT_IN1/ENC1_A"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 0, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1TerminalState(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "P1_MUT_IN2/ENC1_B"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 1, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2TerminalState(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "P2_MUT_IN1/ENC2_A"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 2, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1TerminalState(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "P2_MUT_IN2/ENC2_B"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 3, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2TerminalState(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "RESET1/ENC3_A"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 4, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetTerminalState(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "RESET2/ENC3_B"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 5, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetTerminalState(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "OVERRIDE1/ENC4_A"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 6, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideTerminalState(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "OVERRIDE2/ENC4_B"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { 7, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideTerminalState(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "RES_REQ1/MUT_OUT1/AUX_OUT1"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { 8, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestOutput1State()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "RES_REQ2/MUT_OUT2/AUX_OUT2"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { 9, -1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestOutput2State()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Area"),
      QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Encoder Pattern"),
      DiagnosticInput, DiagnosticNumber, false, { -1, 0, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.areaEncoderPatternInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Reset"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 1, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetInputAt(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Reset"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 2, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetInputAt(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Reset"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 3, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetInputAt(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Reset"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 4, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetInputAt(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Reset"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 5, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetInputAt(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Muting 1"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 6, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Muting 2"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 7, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Muting 1"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 8, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Muting 2"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 9, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Muting 1"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 10, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Muting 2"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 11, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Muting 1"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 12, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Muting 2"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 13, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Muting 1"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 14, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput1(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Muting 2"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 15, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingInput2(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Override"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 16, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideInput(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Override"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 17, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideInput(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Override"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 18, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideInput(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Override"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 19, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideInput(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Override"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 20, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.overrideInput(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Laser off Mode "),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 21, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.laserOffModeInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Restart Safety Device"),
      nullptr, DiagnosticInput, DiagnosticFlag, false, { -1, 22, -1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.restartSafetyDeviceInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder 1 Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 23, -1, 15 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1FSoEChannelVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder 2 Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 24, -1, 16 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2FSoEChannelVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder 3 Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 25, -1, 17 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3FSoEChannelVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder 4 Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 26, -1, 18 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4FSoEChannelVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder Linear Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 27, -1, 21 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderFSoELinearVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "FSoE Encoder Angular Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 28, -1, 22 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderFSoEAngularVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 0, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.ossdStatusAt(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 1, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.ossdStatusAt(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 2, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.ossdStatusAt(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 3, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.ossdStatusAt(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 4, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.ossdStatusAt(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Warning1 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 5, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.warningStatusAt(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Warning2 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 6, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.warningStatusAt(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Warning3 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 7, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.warningStatusAt(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Warning4 detection"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 8, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.warningStatusAt(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Muting/Override"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 9, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingStatusAt(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Muting/Override"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 10, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingStatusAt(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Muting/Override"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 11, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingStatusAt(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Muting/Override"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 12, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingStatusAt(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Muting/Override"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 13, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.mutingStatusAt(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection1 Reset Request"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 14, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestAt(0)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection2 Reset Request"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 15, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestAt(1)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection3 Reset Request"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 16, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestAt(2)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection4 Reset Request"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 17, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestAt(3)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Protection5 Reset Request"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 18, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.resetRequestAt(4)) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Operation Mode "),
      nullptr, DiagnosticOutput, DiagnosticNumber, false, { -1, -1, 19, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.operationMode()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Laser off State"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 20, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.laserOffStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Lockout State"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 21, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.lockoutStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Error State"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 22, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.errorStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Reference Error Status"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 23, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.referenceErrorStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Contamination Error"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 24, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.contaminationErrorStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Contamination Warning"),
      nullptr, DiagnosticOutput, DiagnosticFlag, false, { -1, -1, 25, -1 },
      VAROLAN_DIAGNOSTIC_FLAG(s.contaminationWarningStatus()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Operating area number"),
      nullptr, DiagnosticOutput, DiagnosticNumber, false, { -1, -1, 26, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.areaNumber()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Error code"),
      nullptr, DiagnosticOutput, DiagnosticNumber, false, { -1, -1, 27, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.lastErrorNumber()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder1 Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 28, 9 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder2 Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 29, 10 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder3 Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 30, 11 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder4 Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 31, 12 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder Linear Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 32, 13 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderHWLinearVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder Angular Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 33, 14 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderHWAngularVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Area Switching Encoder Linear Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 34, 23 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderSpeed()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Area Switching Encoder Angular Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, 35, 24 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderAngularSpeed()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Encoder Pattern Number"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, -1, 0 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.patternNumber()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 1 Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 2 Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 2 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 3 Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 3 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 4 Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 4 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 1 Pulse Count"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 5 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 2 Pulse Count"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 6 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW Encoder 3 Pulse Count"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 7 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "HW  Encoder 4 Pulse Count"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, -1, -1, 8 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Calc FSoE Linear Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, -1, 19 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderFSoEChannelLinearVelocity()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_RTVQ_10X", "Calc FSoE Angular Velocity"),
      nullptr, DiagnosticOutput, DiagnosticNumber, true, { -1, -1, -1, 20 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderFSoEChannelAngularVelocity()) },
};
// clang-format on

constexpr int RtvqTabs = 4;
} // namespace

// The table behind this panel has 86 entries: 10 are listed in Hardware, 29 in Safety Input, 36 in
// Safety Output and 25 in Encoder. That makes 100 places because 14 entries are listed twice, once
// under Safety Input or Safety Output and once under Encoder. FSoE Encoder 1 Velocity, for
// example, has the places { -1, 23, -1, 15 }: row 23 of Safety Input and row 15 of Encoder.
// Whoever moves or inserts an entry has to renumber the others in each tab concerned, so that the
// places stay unique and without gaps.
DiagnosticPanelModel_RTVQ_10X::DiagnosticPanelModel_RTVQ_10X(QTabWidget *tabWidget, QObject *parent)
    : AbstractDiagnosticPanelModel(tabWidget, parent)
{
    // The count is taken from the array's size, so a new entry is included without further change;
    // this works only while rtvqItems is a true array and not a pointer. The table, the words and
    // the context string have static storage, so pointers to them stay valid while the program
    // runs. The context has to equal the one in the QT_TRANSLATE_NOOP entries, or the translations
    // would not be found. RtvqTabs must not exceed DiagnosticItem::MaxTabs, the length of each
    // entry's rows array; both are 4.
    setItemTable(rtvqItems, int(sizeof(rtvqItems) / sizeof(rtvqItems[0])),
                 "DiagnosticPanelModel_RTVQ_10X", rtvqTypeWords, RtvqTabs);
    // Comes after setItemTable, because the row counts and labels that buildTabs asks for are
    // those of the item table. A base class constructor could not take over this step: while it
    // runs, virtual calls do not yet reach the versions in this class.
    buildTabs();
}

// Leaves the labelling to the base class, which was given the item table. buildTabs ends with this
// call, so freshly added tabs do not stay without labels. The encoder input matters for the
// wording of one entry: the first Safety Input row is named Area, and Encoder Pattern while the
// encoder input is enabled. The other entries have a null second name and keep the first.
void DiagnosticPanelModel_RTVQ_10X::refreshRowLabels()
{
    labelItemRows();
}

// Takes one status and lets the base class show it through the table's value functions. A flag
// entry answers 1 or 0, a number entry its value as a 64-bit integer. Numbered names count from
// one while the index arguments count from zero, so Protection5 detection reads ossdStatusAt(4)
// and Warning1 detection reads warningStatusAt(0). For the muting terminals the argument is the P
// number less one: P2_MUT_IN1/ENC2_A reads mutingInput1TerminalState(1).
void DiagnosticPanelModel_RTVQ_10X::updateStatus(const SafetyData::SafetyOperatingStatus &status)
{
    // An entry listed in two tabs has one value function, so its two rows cannot drift apart in
    // what they read. HW Encoder1 Velocity, for instance, supplies row 28 of Safety Output and row
    // 9 of Encoder, both from encoder1VelocityHardwareInput.
    showItemStatus(status);
}

// The language name has no effect, because tr reads from the translators installed in the
// application at the moment of the call. The new translator therefore has to be installed before
// this method is called, or the texts come out in the old language.
void DiagnosticPanelModel_RTVQ_10X::applyLanguage(const QString &language)
{
    Q_UNUSED(language)
    retranslateTabs();
}

// Looks the title up at the time of the call, so asking again after a language change gives the
// new text. An index outside the four tabs gives a null string. The Encoder title is answered even
// while that tab is left out, since the encoder input is not consulted here.
QString DiagnosticPanelModel_RTVQ_10X::tabName(int index) const
{
    // A further tab would need a case here, a place in each entry's rows array, a larger RtvqTabs
    // and an addTab call in buildTabs. The rows array is full with four tabs, so MaxTabs would
    // have to grow first.
    switch (index) {
    case HardwareTab:
        return tr("Hardware");
    case SafetyInputTab:
        return tr("Safety Input");
    case SafetyOutputTab:
        return tr("Safety Output");
    case EncoderTab:
        return tr("Encoder");
    default:
        return QString();
    }
}

// Lays out the tabs again from the table given in the constructor; the entries themselves are
// fixed, and the encoder input decides which of them are listed. With it off, Safety Input lists
// 23 entries (places 0 to 22) and Safety Output 28 (places 0 to 27). With it on, they list 29 and
// 36, and the Encoder tab adds its 25.
void DiagnosticPanelModel_RTVQ_10X::rebuild()
{
    // Goes first, so that the row indexes are settled before buildTabs asks for row counts and
    // labels. In Safety Input and Safety Output the encoder-only entries hold the highest places,
    // so leaving them out shortens the list at its end and the remaining entries keep their
    // places. New entries that are not encoder only belong before that group.
    assignRowIndexes();
    buildTabs();
}

// Empties the tab widget and adds the tabs in the order Hardware, Safety Input, Safety Output,
// Encoder. Both the constructor and rebuild go through here, so a first layout and a later one
// cannot differ in their steps. The row counts are asked for on each run instead of being written
// down, so an entry added to the table needs no change here.
void DiagnosticPanelModel_RTVQ_10X::buildTabs()
{
    // Without this, a rebuild would start from the tabs of the previous layout. QTabWidget::clear
    // takes the pages out but does not delete their widgets. It also loses the user's selected
    // tab, and nothing in this method selects it again. The tab widget is used without a check, so
    // it must not be null, in the constructor as well as later.
    tabWidget()->clear();
    // The second argument is false for Hardware alone, whose ten entries are all flags; the other
    // three tabs contain numbers.
    addTab(HardwareTab, false, itemRowCount(HardwareTab));
    addTab(SafetyInputTab, true, itemRowCount(SafetyInputTab));
    addTab(SafetyOutputTab, true, itemRowCount(SafetyOutputTab));
    // The 25 entries of the Encoder tab are all marked encoder only, so with the encoder input off
    // it would have nothing to list. The tab is not added then, and dropTabsFrom is called with
    // its index instead. Encoder holds the last place in each entry's rows array, so no other tab
    // comes after it.
    if (encoderInputEnabled())
        addTab(EncoderTab, true, itemRowCount(EncoderTab));
    else
        dropTabsFrom(EncoderTab);
    // Runs last, because rows have to exist before they can be labelled. As rebuild also comes
    // through here, the first Safety Input row gets the name that fits the present encoder input.
    refreshRowLabels();
}
