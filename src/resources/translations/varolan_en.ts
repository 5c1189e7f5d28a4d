<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>by</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>(Rev </source>
        <translation>(Rev </translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>About this application</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>Area is changed</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>Laser off mode is disabled.</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>Upside down configuration is disabled.</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Error tolerance of encoder input function is modified to 45%.</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Input E enable setting is not supported, 8 patterns configuration is disabled.</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Unsupported encoder velocity is reset to default.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Minimum detection width is modified to 150mm.</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Response time of reference monitor function is modified to 1sec.</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>Ethernet information is reset to default.</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>Encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>Auxiliary output function is disabled.</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Independent setting for master/slave communication error is disabled.</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>Independent check function is disabled.</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Encoder Input 3,4 is disabled.</source>
        <translation>Encoder Input 3,4 is disabled.</translation>
    </message>
    <message>
        <source>Rain/Dist filter is disabled.</source>
        <translation>Rain/Dist filter is disabled.</translation>
    </message>
    <message>
        <source>EDM is disabled.</source>
        <translation>EDM is disabled.</translation>
    </message>
    <message>
        <source>VN compatible mode is disabled.</source>
        <translation>VN compatible mode is disabled.</translation>
    </message>
    <message>
        <source>Fixed input mode is disabled.</source>
        <translation>Fixed input mode is disabled.</translation>
    </message>
    <message>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP re-transmission initial time is reset to default.</translation>
    </message>
    <message>
        <source>Transmission of output state is disabled.</source>
        <translation>Transmission of output state is disabled.</translation>
    </message>
    <message>
        <source>Master-slave function is disabled.</source>
        <translation>Master-slave function is disabled.</translation>
    </message>
</context>
<context>
    <name>AbstractDetectionLogModel</name>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Protection3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Protection4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Protection5</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>AbstractEncoderPatternSettingWidget</name>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>From velocity [deg/sec]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>To velocity [deg/sec]</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <source>AGV velocity monitoring</source>
        <translation>AGV velocity monitoring</translation>
    </message>
    <message>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV angular velocity monitoring</translation>
    </message>
    <message>
        <source>Velocity[cm/s]</source>
        <translation>Velocity[cm/s]</translation>
    </message>
    <message>
        <source>Angular Velocity[deg/s]</source>
        <translation>Angular Velocity[deg/s]</translation>
    </message>
</context>
<context>
    <name>AbstractReportSettingWidget</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <source>Velocity Range</source>
        <translation>Velocity Range</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <source>Angular Velocity Calculator</source>
        <translation>Angular Velocity Calculator</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>Angular Velocity</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <source>Encoder 1, 2 Velocity</source>
        <translation>Encoder 1, 2 Velocity</translation>
    </message>
    <message>
        <source>Encoder 3, 4 Velocity</source>
        <translation>Encoder 3, 4 Velocity</translation>
    </message>
    <message>
        <source>Area %0</source>
        <translation>Area %0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>Copy the current Area</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>Cut the current Area</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>Paste into the current Area</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>Delete the current Area</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>Delete All Areas</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(Inv)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(Inv)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C(Inv)</source>
        <translation>C(Inv)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D(Inv)</source>
        <translation>D(Inv)</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(Inv)</translation>
    </message>
    <message>
        <source>XML file could not be exported.</source>
        <translation>XML file could not be exported.</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XML file is imported successfully.</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>Please verify imported data before proceeding.</translation>
    </message>
    <message>
        <source>XML file could not be imported.</source>
        <translation>XML file could not be imported.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Area Input Pattern</source>
        <translation>Area Input Pattern</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XML file format is not supported.</translation>
    </message>
    <message>
        <source>Active area count is insufficient.</source>
        <translation>Active area count is insufficient.</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>Area configuration is invalid.</translation>
    </message>
    <message>
        <source>Total zones exceeds the maximum.</source>
        <translation>Total zones exceeds the maximum.</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>Please check the content of the file.</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Unsupported response time is reset to the nearest value.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>No Area</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Muting not used</source>
        <translation>Muting not used</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>Save XML file</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>Open XML file</translation>
    </message>
</context>
<context>
    <name>AreaSequenceCommonSettingWidget</name>
    <message>
        <source>AreaSequence</source>
        <translation>AreaSequence</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSetting</name>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>From areas</translation>
    </message>
    <message>
        <source>From area%1</source>
        <translation>From area%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>Select all combinations</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableDelegate</name>
    <message>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>From area %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>Area is valid</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Teaching Control</source>
        <translation>Teaching Control</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Show all points</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>Teaching is applied to the full field view</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>AreaThumbnail</name>
    <message>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>Regions Settings</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>Area comment:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>Size limit: 64 characters</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>Scan skip count:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>DeadZoneVisibility</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Load from SD card</source>
        <translation>Load from SD card</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>Detailed Function</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Save to SD card</source>
        <translation>Save to SD card</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>Read from sensor</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>Transmit to sensor</translation>
    </message>
    <message>
        <source>Load from FoE file</source>
        <translation>Load from FoE file</translation>
    </message>
    <message>
        <source>Save to FoE file</source>
        <translation>Save to FoE file</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingWidget</name>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>Auxiliary Outputs</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Auxiliary Output1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Auxiliary Output2</translation>
    </message>
</context>
<context>
    <name>BaseBitAssign</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Unchecked</translation>
    </message>
</context>
<context>
    <name>CipherFileReader</name>
    <message>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1: the catalogue file holds more than %2 bytes.</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>ConfigurationChecks</name>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>At least one area must be assigned to encoder input settings.</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoders 3 and 4 must be assigned different inputs.</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Ethernet information is invalid.</source>
        <translation>Ethernet information is invalid.</translation>
    </message>
    <message>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>Ethernet information should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Each field should not contain &quot;0.0.0.0&quot;.</translation>
    </message>
    <message>
        <source>Subnet mask has to be contiguous.</source>
        <translation>Subnet mask has to be contiguous.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP address and default gateway should be distinct.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP address and default gateway should be in the same local network.</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP setting is invalid.</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>UDP setting should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>Area sequence setting is incomplete.</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Area sequence must be configured with at least one checkmark in each row.</translation>
    </message>
    <message>
        <source>Please check the configuration.</source>
        <translation>Please check the configuration.</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>Encoder input setting is incomplete.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>Area configuration is incomplete.</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>All areas should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</translation>
    </message>
    <message>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>Contour of the area will appear blocky and the area shape may be different than the intended area.</translation>
    </message>
    <message>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>Verify areas carefully before writing to the sensor.</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Report file was saved.</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>ContamiWarningSettingWidget</name>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <source>No contamination</source>
        <translation>No contamination</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Contamination error</source>
        <translation>Contamination error</translation>
    </message>
    <message>
        <source>Contamination status</source>
        <translation>Contamination status</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>R [mm]</source>
        <translation>R [mm]</translation>
    </message>
    <message>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <source>Th [deg]</source>
        <translation>Th [deg]</translation>
    </message>
    <message>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_RTV</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_VN</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Master/slave</source>
        <translation>Master/slave</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>DiagnosticLampTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_RTVQ_10X</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>P1_MUT_IN1/ENC1_A</source>
        <translation>P1_MUT_IN1/ENC1_A</translation>
    </message>
    <message>
        <source>P1_MUT_IN2/ENC1_B</source>
        <translation>P1_MUT_IN2/ENC1_B</translation>
    </message>
    <message>
        <source>P2_MUT_IN1/ENC2_A</source>
        <translation>P2_MUT_IN1/ENC2_A</translation>
    </message>
    <message>
        <source>P2_MUT_IN2/ENC2_B</source>
        <translation>P2_MUT_IN2/ENC2_B</translation>
    </message>
    <message>
        <source>RESET1/ENC3_A</source>
        <translation>RESET1/ENC3_A</translation>
    </message>
    <message>
        <source>RESET2/ENC3_B</source>
        <translation>RESET2/ENC3_B</translation>
    </message>
    <message>
        <source>OVERRIDE1/ENC4_A</source>
        <translation>OVERRIDE1/ENC4_A</translation>
    </message>
    <message>
        <source>OVERRIDE2/ENC4_B</source>
        <translation>OVERRIDE2/ENC4_B</translation>
    </message>
    <message>
        <source>RES_REQ1/MUT_OUT1/AUX_OUT1</source>
        <translation>RES_REQ1/MUT_OUT1/AUX_OUT1</translation>
    </message>
    <message>
        <source>RES_REQ2/MUT_OUT2/AUX_OUT2</source>
        <translation>RES_REQ2/MUT_OUT2/AUX_OUT2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Encoder Pattern</source>
        <translation>Encoder Pattern</translation>
    </message>
    <message>
        <source>Protection1 Reset</source>
        <translation>Protection1 Reset</translation>
    </message>
    <message>
        <source>Protection2 Reset</source>
        <translation>Protection2 Reset</translation>
    </message>
    <message>
        <source>Protection3 Reset</source>
        <translation>Protection3 Reset</translation>
    </message>
    <message>
        <source>Protection4 Reset</source>
        <translation>Protection4 Reset</translation>
    </message>
    <message>
        <source>Protection5 Reset</source>
        <translation>Protection5 Reset</translation>
    </message>
    <message>
        <source>Protection1 Muting 1</source>
        <translation>Protection1 Muting 1</translation>
    </message>
    <message>
        <source>Protection1 Muting 2</source>
        <translation>Protection1 Muting 2</translation>
    </message>
    <message>
        <source>Protection2 Muting 1</source>
        <translation>Protection2 Muting 1</translation>
    </message>
    <message>
        <source>Protection2 Muting 2</source>
        <translation>Protection2 Muting 2</translation>
    </message>
    <message>
        <source>Protection3 Muting 1</source>
        <translation>Protection3 Muting 1</translation>
    </message>
    <message>
        <source>Protection3 Muting 2</source>
        <translation>Protection3 Muting 2</translation>
    </message>
    <message>
        <source>Protection4 Muting 1</source>
        <translation>Protection4 Muting 1</translation>
    </message>
    <message>
        <source>Protection4 Muting 2</source>
        <translation>Protection4 Muting 2</translation>
    </message>
    <message>
        <source>Protection5 Muting 1</source>
        <translation>Protection5 Muting 1</translation>
    </message>
    <message>
        <source>Protection5 Muting 2</source>
        <translation>Protection5 Muting 2</translation>
    </message>
    <message>
        <source>Protection1 Override</source>
        <translation>Protection1 Override</translation>
    </message>
    <message>
        <source>Protection2 Override</source>
        <translation>Protection2 Override</translation>
    </message>
    <message>
        <source>Protection3 Override</source>
        <translation>Protection3 Override</translation>
    </message>
    <message>
        <source>Protection4 Override</source>
        <translation>Protection4 Override</translation>
    </message>
    <message>
        <source>Protection5 Override</source>
        <translation>Protection5 Override</translation>
    </message>
    <message>
        <source>Laser off Mode </source>
        <translation>Laser off Mode </translation>
    </message>
    <message>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <source>FSoE Encoder 1 Velocity</source>
        <translation>FSoE Encoder 1 Velocity</translation>
    </message>
    <message>
        <source>FSoE Encoder 2 Velocity</source>
        <translation>FSoE Encoder 2 Velocity</translation>
    </message>
    <message>
        <source>FSoE Encoder 3 Velocity</source>
        <translation>FSoE Encoder 3 Velocity</translation>
    </message>
    <message>
        <source>FSoE Encoder 4 Velocity</source>
        <translation>FSoE Encoder 4 Velocity</translation>
    </message>
    <message>
        <source>FSoE Encoder Linear Velocity</source>
        <translation>FSoE Encoder Linear Velocity</translation>
    </message>
    <message>
        <source>FSoE Encoder Angular Velocity</source>
        <translation>FSoE Encoder Angular Velocity</translation>
    </message>
    <message>
        <source>Protection1 detection</source>
        <translation>Protection1 detection</translation>
    </message>
    <message>
        <source>Protection2 detection</source>
        <translation>Protection2 detection</translation>
    </message>
    <message>
        <source>Protection3 detection</source>
        <translation>Protection3 detection</translation>
    </message>
    <message>
        <source>Protection4 detection</source>
        <translation>Protection4 detection</translation>
    </message>
    <message>
        <source>Protection5 detection</source>
        <translation>Protection5 detection</translation>
    </message>
    <message>
        <source>Warning1 detection</source>
        <translation>Warning1 detection</translation>
    </message>
    <message>
        <source>Warning2 detection</source>
        <translation>Warning2 detection</translation>
    </message>
    <message>
        <source>Warning3 detection</source>
        <translation>Warning3 detection</translation>
    </message>
    <message>
        <source>Warning4 detection</source>
        <translation>Warning4 detection</translation>
    </message>
    <message>
        <source>Protection1 Muting/Override</source>
        <translation>Protection1 Muting/Override</translation>
    </message>
    <message>
        <source>Protection2 Muting/Override</source>
        <translation>Protection2 Muting/Override</translation>
    </message>
    <message>
        <source>Protection3 Muting/Override</source>
        <translation>Protection3 Muting/Override</translation>
    </message>
    <message>
        <source>Protection4 Muting/Override</source>
        <translation>Protection4 Muting/Override</translation>
    </message>
    <message>
        <source>Protection5 Muting/Override</source>
        <translation>Protection5 Muting/Override</translation>
    </message>
    <message>
        <source>Protection1 Reset Request</source>
        <translation>Protection1 Reset Request</translation>
    </message>
    <message>
        <source>Protection2 Reset Request</source>
        <translation>Protection2 Reset Request</translation>
    </message>
    <message>
        <source>Protection3 Reset Request</source>
        <translation>Protection3 Reset Request</translation>
    </message>
    <message>
        <source>Protection4 Reset Request</source>
        <translation>Protection4 Reset Request</translation>
    </message>
    <message>
        <source>Protection5 Reset Request</source>
        <translation>Protection5 Reset Request</translation>
    </message>
    <message>
        <source>Operation Mode </source>
        <translation>Operation Mode </translation>
    </message>
    <message>
        <source>Laser off State</source>
        <translation>Laser off State</translation>
    </message>
    <message>
        <source>Lockout State</source>
        <translation>Lockout State</translation>
    </message>
    <message>
        <source>Error State</source>
        <translation>Error State</translation>
    </message>
    <message>
        <source>Reference Error Status</source>
        <translation>Reference Error Status</translation>
    </message>
    <message>
        <source>Contamination Error</source>
        <translation>Contamination Error</translation>
    </message>
    <message>
        <source>Contamination Warning</source>
        <translation>Contamination Warning</translation>
    </message>
    <message>
        <source>Operating area number</source>
        <translation>Operating area number</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>HW Encoder1 Velocity</source>
        <translation>HW Encoder1 Velocity</translation>
    </message>
    <message>
        <source>HW Encoder2 Velocity</source>
        <translation>HW Encoder2 Velocity</translation>
    </message>
    <message>
        <source>HW Encoder3 Velocity</source>
        <translation>HW Encoder3 Velocity</translation>
    </message>
    <message>
        <source>HW Encoder4 Velocity</source>
        <translation>HW Encoder4 Velocity</translation>
    </message>
    <message>
        <source>HW Encoder Linear Velocity</source>
        <translation>HW Encoder Linear Velocity</translation>
    </message>
    <message>
        <source>HW Encoder Angular Velocity</source>
        <translation>HW Encoder Angular Velocity</translation>
    </message>
    <message>
        <source>Area Switching Encoder Linear Velocity</source>
        <translation>Area Switching Encoder Linear Velocity</translation>
    </message>
    <message>
        <source>Area Switching Encoder Angular Velocity</source>
        <translation>Area Switching Encoder Angular Velocity</translation>
    </message>
    <message>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <source>HW Encoder 1 Direction</source>
        <translation>HW Encoder 1 Direction</translation>
    </message>
    <message>
        <source>HW Encoder 2 Direction</source>
        <translation>HW Encoder 2 Direction</translation>
    </message>
    <message>
        <source>HW Encoder 3 Direction</source>
        <translation>HW Encoder 3 Direction</translation>
    </message>
    <message>
        <source>HW Encoder 4 Direction</source>
        <translation>HW Encoder 4 Direction</translation>
    </message>
    <message>
        <source>HW Encoder 1 Pulse Count</source>
        <translation>HW Encoder 1 Pulse Count</translation>
    </message>
    <message>
        <source>HW Encoder 2 Pulse Count</source>
        <translation>HW Encoder 2 Pulse Count</translation>
    </message>
    <message>
        <source>HW Encoder 3 Pulse Count</source>
        <translation>HW Encoder 3 Pulse Count</translation>
    </message>
    <message>
        <source>HW  Encoder 4 Pulse Count</source>
        <translation>HW  Encoder 4 Pulse Count</translation>
    </message>
    <message>
        <source>Calc FSoE Linear Velocity</source>
        <translation>Calc FSoE Linear Velocity</translation>
    </message>
    <message>
        <source>Calc FSoE Angular Velocity</source>
        <translation>Calc FSoE Angular Velocity</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Safety Input</source>
        <translation>Safety Input</translation>
    </message>
    <message>
        <source>Safety Output</source>
        <translation>Safety Output</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_VNQ_13X</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>EncoderPattern</source>
        <translation>EncoderPattern</translation>
    </message>
    <message>
        <source>EncoderFinalVelocity</source>
        <translation>EncoderFinalVelocity</translation>
    </message>
    <message>
        <source>EncoderFinalAngularVelocity</source>
        <translation>EncoderFinalAngularVelocity</translation>
    </message>
    <message>
        <source>Encoder1Direction</source>
        <translation>Encoder1Direction</translation>
    </message>
    <message>
        <source>Encoder2Direction</source>
        <translation>Encoder2Direction</translation>
    </message>
    <message>
        <source>Encoder3Direction</source>
        <translation>Encoder3Direction</translation>
    </message>
    <message>
        <source>Encoder4Direction</source>
        <translation>Encoder4Direction</translation>
    </message>
    <message>
        <source>Encoder1PulseCount</source>
        <translation>Encoder1PulseCount</translation>
    </message>
    <message>
        <source>Encoder2PulseCount</source>
        <translation>Encoder2PulseCount</translation>
    </message>
    <message>
        <source>Encoder3PulseCount</source>
        <translation>Encoder3PulseCount</translation>
    </message>
    <message>
        <source>Encoder4PulseCount</source>
        <translation>Encoder4PulseCount</translation>
    </message>
    <message>
        <source>Encoder1Velocity</source>
        <translation>Encoder1Velocity</translation>
    </message>
    <message>
        <source>Encoder2Velocity</source>
        <translation>Encoder2Velocity</translation>
    </message>
    <message>
        <source>Encoder3Velocity</source>
        <translation>Encoder3Velocity</translation>
    </message>
    <message>
        <source>Encoder4Velocity</source>
        <translation>Encoder4Velocity</translation>
    </message>
</context>
<context>
    <name>DiagnosticValueTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>DisplaySettingWidget</name>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>Multi-Line</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>Multi-Line numeric input</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
</context>
<context>
    <name>EDMSetting</name>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>Protection 1 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>Protection 2 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>90 ms</source>
        <translation>90 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>300 ms</source>
        <translation>300 ms</translation>
    </message>
    <message>
        <source>330 ms</source>
        <translation>330 ms</translation>
    </message>
    <message>
        <source>360 ms</source>
        <translation>360 ms</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings</source>
        <translation>Protection 1 - EDM settings</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings</source>
        <translation>Protection 2 - EDM settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>EncPatternStatic_4InputIndependentVelocityWidget</name>
    <message>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
</context>
<context>
    <name>EncPatternStatic_4InputVelocityWidget</name>
    <message>
        <source>Calculated by ZEB</source>
        <translation>Calculated by ZEB</translation>
    </message>
    <message>
        <source>Supplied by Controller</source>
        <translation>Supplied by Controller</translation>
    </message>
    <message>
        <source>HW input</source>
        <translation>HW input</translation>
    </message>
    <message>
        <source>FSoE input</source>
        <translation>FSoE input</translation>
    </message>
</context>
<context>
    <name>EncoderAngularSpeedTableModel</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>Area %1%2</translation>
    </message>
</context>
<context>
    <name>EncoderCommonFSoESettingWidget</name>
    <message>
        <source>Encoder 1/2 setting</source>
        <translation>Encoder 1/2 setting</translation>
    </message>
    <message>
        <source>Encoder 3/4 setting</source>
        <translation>Encoder 3/4 setting</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
</context>
<context>
    <name>EncoderCommonSettingWidget</name>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <source>Area switching velocity</source>
        <translation>Area switching velocity</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>4 Encoder configuration</source>
        <translation>4 Encoder configuration</translation>
    </message>
    <message>
        <source>AGV width</source>
        <translation>AGV width</translation>
    </message>
    <message>
        <source>Right side encoders</source>
        <translation>Right side encoders</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
</context>
<context>
    <name>EncoderCommonTabWidget</name>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
</context>
<context>
    <name>EncoderCommonZEBSettingWidget</name>
    <message>
        <source>Encoder 1/2 setting</source>
        <translation>Encoder 1/2 setting</translation>
    </message>
    <message>
        <source>Encoder 3/4 setting</source>
        <translation>Encoder 3/4 setting</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Pulse setting</source>
        <translation>Pulse setting</translation>
    </message>
    <message>
        <source>Encoder %1 Pulse</source>
        <translation>Encoder %1 Pulse</translation>
    </message>
    <message>
        <source>50 ～ 1000 [count/cm]</source>
        <translation>50 ～ 1000 [count/cm]</translation>
    </message>
    <message>
        <source>Min Velocity</source>
        <translation>Min Velocity</translation>
    </message>
    <message>
        <source>Max Velocity</source>
        <translation>Max Velocity</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>AGV status</source>
        <translation>AGV status</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Final Velocity</source>
        <translation>Final Velocity</translation>
    </message>
    <message>
        <source>Final Angular Velocity</source>
        <translation>Final Angular Velocity</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Pulse Count</source>
        <translation>Pulse Count</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>[count/scan]</source>
        <translation>[count/scan]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Forward(+)</source>
        <translation>Forward(+)</translation>
    </message>
    <message>
        <source>Reverse(-)</source>
        <translation>Reverse(-)</translation>
    </message>
</context>
<context>
    <name>EncoderInputSetting</name>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Encoder3,4 use</source>
        <translation>Encoder3,4 use</translation>
    </message>
    <message>
        <source>Right side encoders</source>
        <translation>Right side encoders</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>Pattern settings</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>AGV velocity monitoring</source>
        <translation>AGV velocity monitoring</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>Angular Velocity</translation>
    </message>
    <message>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV angular velocity monitoring</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Area switching type</source>
        <translation>Area switching type</translation>
    </message>
    <message>
        <source>ZEB settings</source>
        <translation>ZEB settings</translation>
    </message>
    <message>
        <source>FSoE settings</source>
        <translation>FSoE settings</translation>
    </message>
    <message>
        <source>Pattern select</source>
        <translation>Pattern select</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <source>Encoder %1 pulse</source>
        <translation>Encoder %1 pulse</translation>
    </message>
    <message>
        <source>Input for Encoder 2</source>
        <translation>Input for Encoder 2</translation>
    </message>
    <message>
        <source>Input for Encoder 3</source>
        <translation>Input for Encoder 3</translation>
    </message>
    <message>
        <source>Input for Encoder 4</source>
        <translation>Input for Encoder 4</translation>
    </message>
    <message>
        <source>Input for Encoder 1</source>
        <translation>Input for Encoder 1</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>IN_E</source>
        <translation>IN_E</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>IN_B</source>
        <translation>IN_B</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>FSoE Encoder Velocity</source>
        <translation>FSoE Encoder Velocity</translation>
    </message>
    <message>
        <source>FSoE AGV Velocity</source>
        <translation>FSoE AGV Velocity</translation>
    </message>
    <message>
        <source>ZEB Encoder Velocity</source>
        <translation>ZEB Encoder Velocity</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>%1 patterns</source>
        <translation>%1 patterns</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encoder input settings (Enabled)</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warning: Encoder pulses must have the same value as master setting.</translation>
    </message>
    <message>
        <source>Encoder input 1/2 settings</source>
        <translation>Encoder input 1/2 settings</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Right side</translation>
    </message>
    <message>
        <source>Encoder%1 pulse</source>
        <translation>Encoder%1 pulse</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [count/cm]</translation>
    </message>
    <message>
        <source>Min velocity : </source>
        <translation>Min velocity : </translation>
    </message>
    <message>
        <source>Max velocity : </source>
        <translation>Max velocity : </translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Encoder input 3/4 settings</source>
        <translation>Encoder input 3/4 settings</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>Input for Encoder3</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>Input for Encoder4</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Base line</translation>
    </message>
    <message>
        <source>10 - 500 [cm]</source>
        <translation>10 - 500 [cm]</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>At least one area must be assigned to encoder input settings.</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoders 3 and 4 must be assigned different inputs.</translation>
    </message>
</context>
<context>
    <name>EncoderPattern2EncoderTableWidget</name>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Velocity divided count</source>
        <translation>Velocity divided count</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exeeding the list capability</translation>
    </message>
</context>
<context>
    <name>EncoderPattern4EncoderTableWidget</name>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Velocity divided count</source>
        <translation>Velocity divided count</translation>
    </message>
    <message>
        <source>Angular velocity divided count</source>
        <translation>Angular velocity divided count</translation>
    </message>
    <message>
        <source>AngularVelocityCalculator</source>
        <translation>AngularVelocityCalculator</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exeeding the list capability</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Pattern %1</translation>
    </message>
</context>
<context>
    <name>EncoderPatternNoneWidget</name>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSettingWidget</name>
    <message>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <source>Pattarn selection</source>
        <translation>Pattarn selection</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Enable 4 encoder configuration in the ecoder setting tab.</source>
        <translation>Enable 4 encoder configuration in the ecoder setting tab.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_2InputWidget</name>
    <message>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <source>Monitoring velocity</source>
        <translation>Monitoring velocity</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputFSoEWidget</name>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
    <message>
        <source>Encoders velocity disparity would not be detected.</source>
        <translation>Encoders velocity disparity would not be detected.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputWidget</name>
    <message>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>Encoder1</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>Encoder2</translation>
    </message>
    <message>
        <source>Encoder3</source>
        <translation>Encoder3</translation>
    </message>
    <message>
        <source>Encoder4</source>
        <translation>Encoder4</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>From velocity [deg/sec]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>To velocity [deg/sec]</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>Area %1%2</source>
        <translation>Area %1%2</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTV</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Error detected in area switching sequence.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Check the configured area swiching pattern.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Error detected in encoder velocity.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Check the encoder input velocity. </translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Check the encoder input velocity.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Encoder velocity exceeds the preset limit.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Selected pattern number is invalid.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Check the pattern input signals.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Encoder velocity exceeds the preset monitoring limit.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Secure the device such that vibration and shock does not exceeds the product specification.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Check the product specification related to operating temperature.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Power supply errror.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Check the power supply is within the product specification.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Error detected in the reset input signal.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Check the ON duration of reset signal is not over 30sec.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Check for any misalignment of ZEB installation or shift in the position of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>Error in area switching inputs.</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>Check the area switching inputs supplied from the master is correct.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laser error.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Voltage and current supply error.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Check the power supply specification.</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>Sensor restart input error.</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>Check the reset input signal.</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>Communication reset input error.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Object is in close range or contamination on the optical window is present.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Communication error.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Check the connection line with the master controller.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Reset Input activation exceeds the limit.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Check the controller.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTVQ</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Error detected in area switching sequence.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Check the configured area swiching pattern.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Error detected in encoder velocity.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Check the encoder input velocity. </translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Check the encoder input velocity.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Encoder velocity exceeds the preset limit.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Selected pattern number is invalid.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Check the pattern input signals.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Encoder velocity exceeds the preset monitoring limit.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Secure the device such that vibration and shock does not exceeds the product specification.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Check the product specification related to operating temperature.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Power supply errror.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Check the power supply is within the product specification.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Error detected in the reset input signal.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Check the ON duration of reset signal is not over 30sec.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Check for any misalignment of ZEB installation or shift in the position of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Encoder is unstable, please check the noise or the connection state of the encoder.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>Encoder angular velocity exceeds the preset limit.</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>Error in area switching inputs.</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>Check the area switching inputs supplied from the master is correct.</translation>
    </message>
    <message>
        <source>Error in pattern switching inputs.</source>
        <translation>Error in pattern switching inputs.</translation>
    </message>
    <message>
        <source>Check the pattern switching inputs supplied from the master is correct.</source>
        <translation>Check the pattern switching inputs supplied from the master is correct.</translation>
    </message>
    <message>
        <source>Check the pattern input signals supplied from the master is correct.</source>
        <translation>Check the pattern input signals supplied from the master is correct.</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>Sensor restart input error.</translation>
    </message>
    <message>
        <source>Check the ON duration of restart input is not over 30sec.</source>
        <translation>Check the ON duration of restart input is not over 30sec.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Object is in close range or contamination on the optical window is present.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Communication error.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Check the connection line with the master controller.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VN</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Error detected in area switching sequence.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Check the configured area swiching pattern.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Error detected in encoder velocity.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Check the encoder input velocity. </translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Check the encoder input velocity.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Encoder velocity exceeds the preset limit.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Selected pattern number is invalid.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Check the pattern input signals.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Encoder velocity exceeds the preset monitoring limit.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Secure the device such that vibration and shock does not exceeds the product specification.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Check the product specification related to operating temperature.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Power supply errror.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Check the power supply is within the product specification.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Error detected in the reset input signal.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Check the ON duration of reset signal is not over 30sec.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Check for any misalignment of ZEB installation or shift in the position of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Input area is out of range.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Check the active area count settings or the area input signals.</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>Communication error between the master and slave units.</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>Check the master/slave connection.</translation>
    </message>
    <message>
        <source>Over current error.</source>
        <translation>Over current error.</translation>
    </message>
    <message>
        <source>Check the load on OSSD signals.</source>
        <translation>Check the load on OSSD signals.</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>Slave unit 1 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>Check the error code on slave unit 1.</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>Slave unit 2 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>Check the error code on slave unit 2.</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>Slave unit 3 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>Check the error code on slave unit 3.</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>Master unit is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>Check the error code on master unit.</translation>
    </message>
    <message>
        <source>Object is in the close range or contamination is present on the optical window .</source>
        <translation>Object is in the close range or contamination is present on the optical window .</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SD card detection error.</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>Remove the card and try again.</translation>
    </message>
    <message>
        <source>OSSD1 diagnostic error.</source>
        <translation>OSSD1 diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD1 connection.</source>
        <translation>Check the OSSD1 connection.</translation>
    </message>
    <message>
        <source>OSSD2 diagnostic error.</source>
        <translation>OSSD2 diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD2 connection.</source>
        <translation>Check the OSSD2 connection.</translation>
    </message>
    <message>
        <source>OSSD3 diagnostic error.</source>
        <translation>OSSD3 diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD3 connection.</source>
        <translation>Check the OSSD3 connection.</translation>
    </message>
    <message>
        <source>OSSD4 diagnostic error.</source>
        <translation>OSSD4 diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD4 connection.</source>
        <translation>Check the OSSD4 connection.</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1 error.</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>Check the controlled machine and signal connection.</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2 error.</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD(s) diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>Check the OSSD(s) connection.</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SD card initialization error.</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SD card file content error.</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>Check the setting file in the SD card.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VNQ</name>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Encoder is unstable, please check the noise or the connection state of the encoder.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Check the encoder input velocity.</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>Encoder angular velocity exceeds the preset limit.</translation>
    </message>
    <message>
        <source>Operating temperature error at power-on. </source>
        <translation>Operating temperature error at power-on. </translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Check the product specification related to operating temperature.</translation>
    </message>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>Area input mode differs between master and slave. Please match the settings.</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>Multuple masters are detected in the system, please check the configuration of all devices.</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>Operation mode setting is different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>Area count setting is different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Encoder enable setting in master and slave units mismatch.</source>
        <translation>Encoder enable setting in master and slave units mismatch.</translation>
    </message>
    <message>
        <source>Reconfigure the device to match the setting.</source>
        <translation>Reconfigure the device to match the setting.</translation>
    </message>
    <message>
        <source>Encoder count setting in master and slave units mismatch.</source>
        <translation>Encoder count setting in master and slave units mismatch.</translation>
    </message>
    <message>
        <source>Encoder patttern count setting in master and slave units mismatch.</source>
        <translation>Encoder patttern count setting in master and slave units mismatch.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
    <message>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>Password has been corrupted and restored to its default setting.</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>System Error</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>Ethernet Connection</translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Connect to device</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>Disconnect from device</translation>
    </message>
    <message>
        <source>ZEB Port : 10940</source>
        <translation>ZEB Port : 10940</translation>
    </message>
</context>
<context>
    <name>EthernetInformationWidget</name>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warning: Settings less than 1 second may affect the network as network traffic might increase.</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>Please specify a folder!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Log duration before and after
 the Protection output is off</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>Log recording.</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Device count:</source>
        <translation>Device count:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>Target devices:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>Exclude  IP address settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE settings</translation>
    </message>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>Enter 7 digits serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Enter product serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>SD card settings</source>
        <translation>SD card settings</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exeeding the list capability</translation>
    </message>
    <message>
        <source>Select SD card</source>
        <translation>Select SD card</translation>
    </message>
    <message>
        <source>SD card settings could not be saved.</source>
        <translation>SD card settings could not be saved.</translation>
    </message>
    <message>
        <source>Save FoE file</source>
        <translation>Save FoE file</translation>
    </message>
    <message>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>FoE settings could not be saved.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area configuration</source>
        <translation>Area configuration</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <source>Auxiliary output1</source>
        <translation>Auxiliary output1</translation>
    </message>
    <message>
        <source>Auxiliary output2</source>
        <translation>Auxiliary output2</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Use the OSSD output</source>
        <translation>Use the OSSD output</translation>
    </message>
    <message>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Transmit slave&apos;s output state to master</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>Rain/Dist filter</source>
        <translation>Rain/Dist filter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Select Setting</source>
        <translation>Select Setting</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>It is necessary to use the Interlock function with Master slave function.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
</context>
<context>
    <name>FunctionSettingWindow</name>
    <message>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>GeneralCommonTabWidget</name>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Erhernet information</source>
        <translation>Erhernet information</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>Configuration ID (Complete settings)</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Configuration ID (Without IP configuration and Date)</translation>
    </message>
    <message>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>Size limit : 64 characters </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>Size limit : 50 characters </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warning: Settings less than 1 second may affect the network as network traffic might increase.</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
</context>
<context>
    <name>IOTable</name>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Status graph</source>
        <translation>Status graph</translation>
    </message>
</context>
<context>
    <name>IPAddressSetting</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
</context>
<context>
    <name>ISensorSettingWidget</name>
    <message>
        <source>(Enable)</source>
        <translation>(Enable)</translation>
    </message>
    <message>
        <source>(Disable)</source>
        <translation>(Disable)</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation>Select File / Create File Version</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation>Select Import Model/Version</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>This file is not supported.</translation>
    </message>
    <message>
        <source>Could not import the file due to a lot of functional differences.</source>
        <translation>Could not import the file due to a lot of functional differences.</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTV</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Area Number</source>
        <translation>Area Number</translation>
    </message>
    <message>
        <source>Inverted Area Number</source>
        <translation>Inverted Area Number</translation>
    </message>
    <message>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <source>Restart Safety Function</source>
        <translation>Restart Safety Function</translation>
    </message>
    <message>
        <source>Restart Communication</source>
        <translation>Restart Communication</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Muting1</source>
        <translation>Muting1</translation>
    </message>
    <message>
        <source>Muting2</source>
        <translation>Muting2</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
    <message>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Inverted Encoder Pattern Number</translation>
    </message>
    <message>
        <source>Encoder A Speed</source>
        <translation>Encoder A Speed</translation>
    </message>
    <message>
        <source>Encoder B Speed</source>
        <translation>Encoder B Speed</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Encoder</name>
    <message>
        <source>Encoder Pattern Input</source>
        <translation>Encoder Pattern Input</translation>
    </message>
    <message>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <source>Encoder %1 Velocity</source>
        <translation>Encoder %1 Velocity</translation>
    </message>
    <message>
        <source>Encoder Linear Velocity</source>
        <translation>Encoder Linear Velocity</translation>
    </message>
    <message>
        <source>Encoder Angular Velocity</source>
        <translation>Encoder Angular Velocity</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Static</name>
    <message>
        <source>Area Input</source>
        <translation>Area Input</translation>
    </message>
    <message>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Muting1</source>
        <translation>Muting1</translation>
    </message>
    <message>
        <source>Muting2</source>
        <translation>Muting2</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>Pattern number</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Error detail</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Error details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
</context>
<context>
    <name>InterlockCommonSettingWidget</name>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>InterlockSetting</name>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>Start / Restart setting</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>Independent setting for master/slave communication error</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
</context>
<context>
    <name>InterlockSettingOnceWidget</name>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>Area is confirmed</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
</context>
<context>
    <name>KsxProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
    <message>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>KzcsxProjectManager</name>
    <message>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>KzcxProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>KzxProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Retrieving the sensor settings from file...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>Measurement file could not be opened.</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Please specify a file!</source>
        <translation>Please specify a file!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>Start recording to Log file</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>Scan limit:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>Scan count:</translation>
    </message>
    <message>
        <source>%0 already exists.
Do you want to replace it?</source>
        <translation>%0 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>Log File (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>Saving the Sensor settings to file...</translation>
    </message>
    <message>
        <source>%0 scans were saved.</source>
        <translation>%0 scans were saved.</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 scans</translation>
    </message>
    <message>
        <source>%1 scans</source>
        <translation>%1 scans</translation>
    </message>
</context>
<context>
    <name>LogWidgetTexts</name>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>An error occurred when writing to the file.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>An error occurred when reading from the file.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>The file could not be accessed.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>The file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Application will switch to home screen.</source>
        <translation>Application will switch to home screen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>The application could not connect to the sensor.</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>The application is initializing settings.</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation>Sensor connected</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>Sensor disconnected</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation>Initialization(including ethernet setting)</translation>
    </message>
    <message>
        <source>Sensor Reboot</source>
        <translation>Sensor Reboot</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XML file format</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>About Application</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>Wire Connection</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation>Sensor initialize</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>This application is not compatible with the connected sensor version.</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>Update the application to the latest version.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>The connected sensor is not supported.</translation>
    </message>
    <message>
        <source>Please check the sensor sepcification.</source>
        <translation>Please check the sensor sepcification.</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>Sensor is in setting mode.</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Normal operation will continue with the previous settings if the sensor is disconnected.</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>Communication with sensor failed.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>The sensor is unpluged from the computer.
The application is closing the connection.</translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation>The configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation>Please redo the configuration using USB communication.</translation>
    </message>
    <message>
        <source>This sensor does not support device configuration via Ethernet connection.</source>
        <translation>This sensor does not support device configuration via Ethernet connection.</translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation>Disconnects the connection.</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>The application is transitioning to monitor mode.</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>The application is transitioning to edition mode.</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>Do you want to read settings from sensor?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>The application is reading settings from sensor.</translation>
    </message>
    <message>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>Password has been corrupted and restored to its default setting.</translation>
    </message>
    <message>
        <source>Sensor will reboot.</source>
        <translation>Sensor will reboot.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Sensor is operating normally. Restart request is ignored.</source>
        <translation>Sensor is operating normally. Restart request is ignored.</translation>
    </message>
    <message>
        <source>Sensor is rebooting.</source>
        <translation>Sensor is rebooting.</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>Sensor will be initialized.</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>Initializing in factory default state...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>Sensor is initialized.</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>Sensor initialization process failed.</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>XML file format could not be opened.</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>Reading the reference areas.</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>Reading the protection areas.</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>Reading the warning areas.</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>Reading the muting areas.</translation>
    </message>
    <message>
        <source>All File</source>
        <translation>All File</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>SD/FoE File</source>
        <translation>SD/FoE File</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>Initializing sensor settings...</translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation>Template file could not be opened.</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>The application is opening file.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Open project file</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>Open project file or measurement file</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>Project could not be opened.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Log replay requires disconnecting from sensor.</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>Do you want to disconnect?</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>Open measurement file</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>Saving the settings to file...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>Project could not be saved</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>The application is quitting.</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>Manual for the selected language is missing.</translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation>Manual file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>Master slave settings</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>Use slave outputs</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
    <message>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Transmit slave&apos;s output state to master</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <source>Master slave settings (Enabled)</source>
        <translation>Master slave settings (Enabled)</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Transmit OSSD state to master.</source>
        <translation>Transmit OSSD state to master.</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
    <message>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <source>Target position is out of range.</source>
        <translation>Target position is out of range.</translation>
    </message>
</context>
<context>
    <name>MinMaxSpinBox</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>Event Recorder</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>Muti-Line Numeric Input</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>MultiLineTableModel</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>MutingCommonSettingWidget</name>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>MutingSetting</name>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>MUTING4 - MUTING3</source>
        <translation>MUTING4 - MUTING3</translation>
    </message>
    <message>
        <source>MUTING3 - MUTING4</source>
        <translation>MUTING3 - MUTING4</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <source>Muting input Sequence</source>
        <translation>Muting input Sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>The sensor is unpluged from the computer.</translation>
    </message>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <source>Open Error</source>
        <translation>Open Error</translation>
    </message>
    <message>
        <source>Could not connect to sensor.</source>
        <translation>Could not connect to sensor.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_ContamiDataMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No5</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <source>Created files</source>
        <translation>Created files</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <source>Failed to create log file.</source>
        <translation>Failed to create log file.</translation>
    </message>
    <message>
        <source>Preparing adjustment</source>
        <translation>Preparing adjustment</translation>
    </message>
    <message>
        <source>Updating adjusted parameters in sensor</source>
        <translation>Updating adjusted parameters in sensor</translation>
    </message>
    <message>
        <source>Checking sensor parameters</source>
        <translation>Checking sensor parameters</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ending adjustment</source>
        <translation>Ending adjustment</translation>
    </message>
    <message>
        <source>Finished adjustment</source>
        <translation>Finished adjustment</translation>
    </message>
    <message>
        <source>Failed adjustment</source>
        <translation>Failed adjustment</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>Sensor is in lockout state.</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>Can not start adjustment.</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>Disable the master-slave function before the adjustment by this application.</translation>
    </message>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>Sensor is in lockout state.</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>Can not start adjustment.</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <source>Restoration file does not exist.</source>
        <translation>Restoration file does not exist.</translation>
    </message>
    <message>
        <source>Failed to read restoration file.</source>
        <translation>Failed to read restoration file.</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <source>Failed to save sensor parameter.</source>
        <translation>Failed to save sensor parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OperationModeSettingWidget</name>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>Time remaining: Calculating...</translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 hour </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 min </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 sec</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>Time remaining: About </translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <source>Folder for saving restoration files</source>
        <translation>Folder for saving restoration files</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>・Replace the new optical window at clean environment.</source>
        <translation>・Replace the new optical window at clean environment.</translation>
    </message>
    <message>
        <source>・Disable the master-slave function during the adjustment by this application.</source>
        <translation>・Disable the master-slave function during the adjustment by this application.</translation>
    </message>
    <message>
        <source>Refer to the troubleshooting for the error number.</source>
        <translation>Refer to the troubleshooting for the error number.</translation>
    </message>
    <message>
        <source>Start
Calibration</source>
        <translation>Start
Calibration</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</source>
        <translation>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</translation>
    </message>
    <message>
        <source>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</source>
        <translation>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Was not able to create restoration  files.</source>
        <translation>Was not able to create restoration  files.</translation>
    </message>
    <message>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>Save location of restoration files must be writable folder.</translation>
    </message>
    <message>
        <source>Select Path Error</source>
        <translation>Select Path Error</translation>
    </message>
    <message>
        <source>Folder not selected.</source>
        <translation>Folder not selected.</translation>
    </message>
    <message>
        <source>Folder not exists.</source>
        <translation>Folder not exists.</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <source>Adjustment has been completed.</source>
        <translation>Adjustment has been completed.</translation>
    </message>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OutputBitAssign_RTV</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Muting_Override</source>
        <translation>Muting_Override</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>Reset Request</translation>
    </message>
    <message>
        <source>Encoder A Speed</source>
        <translation>Encoder A Speed</translation>
    </message>
    <message>
        <source>Encoder B Speed</source>
        <translation>Encoder B Speed</translation>
    </message>
    <message>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Inverted Encoder Pattern Number</translation>
    </message>
    <message>
        <source>Operation Area Number</source>
        <translation>Operation Area Number</translation>
    </message>
    <message>
        <source>Inverted Operation Area Number</source>
        <translation>Inverted Operation Area Number</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Error Code</translation>
    </message>
    <message>
        <source>Error State</source>
        <translation>Error State</translation>
    </message>
    <message>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Operation Mode</translation>
    </message>
    <message>
        <source>Contamination Warning</source>
        <translation>Contamination Warning</translation>
    </message>
    <message>
        <source>Contamination Error</source>
        <translation>Contamination Error</translation>
    </message>
    <message>
        <source>Reference Status</source>
        <translation>Reference Status</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>Password not correct !</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>Enter 8 digit password.</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>Retype</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Key-in the new password, and retype the password to confirm.</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>Enter 8 digit password to log-in.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>Password not correct!</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>Password is empty.</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>Password needs 8 characters.</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>Password and confirmation do not match.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
</context>
<context>
    <name>PinAssignWidget</name>
    <message>
        <source>Pin info</source>
        <translation>Pin info</translation>
    </message>
    <message>
        <source>Bit info</source>
        <translation>Bit info</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>PinAssign_RTV</name>
    <message>
        <source>RESET1</source>
        <translation>RESET1</translation>
    </message>
    <message>
        <source>RES_REQ1</source>
        <translation>RES_REQ1</translation>
    </message>
    <message>
        <source>RESET2</source>
        <translation>RESET2</translation>
    </message>
    <message>
        <source>RES_REQ2</source>
        <translation>RES_REQ2</translation>
    </message>
    <message>
        <source>P1_MUT_IN1</source>
        <translation>P1_MUT_IN1</translation>
    </message>
    <message>
        <source>P1_MUT_IN2</source>
        <translation>P1_MUT_IN2</translation>
    </message>
    <message>
        <source>OVERRIDE1</source>
        <translation>OVERRIDE1</translation>
    </message>
    <message>
        <source>MUT_OUT1</source>
        <translation>MUT_OUT1</translation>
    </message>
    <message>
        <source>P2_MUT_IN1</source>
        <translation>P2_MUT_IN1</translation>
    </message>
    <message>
        <source>P2_MUT_IN2</source>
        <translation>P2_MUT_IN2</translation>
    </message>
    <message>
        <source>OVERRIDE2</source>
        <translation>OVERRIDE2</translation>
    </message>
    <message>
        <source>MUT_OUT2</source>
        <translation>MUT_OUT2</translation>
    </message>
    <message>
        <source>ENC1_A</source>
        <translation>ENC1_A</translation>
    </message>
    <message>
        <source>ENC1_B</source>
        <translation>ENC1_B</translation>
    </message>
    <message>
        <source>ENC2_A</source>
        <translation>ENC2_A</translation>
    </message>
    <message>
        <source>ENC2_B</source>
        <translation>ENC2_B</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>+24V DC</source>
        <translation>+24V DC</translation>
    </message>
    <message>
        <source>0V DC</source>
        <translation>0V DC</translation>
    </message>
</context>
<context>
    <name>PinAssign_RTVQ</name>
    <message>
        <source>ENC3_A</source>
        <translation>ENC3_A</translation>
    </message>
    <message>
        <source>ENC3_B</source>
        <translation>ENC3_B</translation>
    </message>
    <message>
        <source>ENC4_A</source>
        <translation>ENC4_A</translation>
    </message>
    <message>
        <source>ENC4_B</source>
        <translation>ENC4_B</translation>
    </message>
</context>
<context>
    <name>PinAssign_VN</name>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
</context>
<context>
    <name>PinAssign_VNQ</name>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>Plot Area</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Mouse Position</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>Radius : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>Step : --</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>Angle : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>Canvas rotation</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>Canvas flip</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>Zoom fit</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>Save canvas image</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>Image File (*.png)</translation>
    </message>
    <message>
        <source>The canvas image could not be saved to %1.</source>
        <translation>The canvas image could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <source>ChangeColor</source>
        <translation>ChangeColor</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>DeadZoneVisibility</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Zone View</source>
        <translation>Zone View</translation>
    </message>
    <message>
        <source>Detection highlight</source>
        <translation>Detection highlight</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1: the catalogue file holds more than %2 bytes.</translation>
    </message>
    <message>
        <source>%1: the includes expand to more than %2 bytes.</source>
        <translation>%1: the includes expand to more than %2 bytes.</translation>
    </message>
    <message>
        <source>%1: the includes expand more than %2 times.</source>
        <translation>%1: the includes expand more than %2 times.</translation>
    </message>
</context>
<context>
    <name>ProductInformationWidget</name>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>Size limit : 64 characters </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>Size limit : 50 characters </translation>
    </message>
    <message>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Error detected</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Muting%1</source>
        <translation>Muting%1</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</translation>
    </message>
    <message>
        <source>[%1 - %2] Steps should cover at least %3deg.</source>
        <translation>[%1 - %2] Steps should cover at least %3deg.</translation>
    </message>
    <message>
        <source>Should be properly configured zone.</source>
        <translation>Should be properly configured zone.</translation>
    </message>
    <message>
        <source>Warning%1</source>
        <translation>Warning%1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Safety Sensor</source>
        <translation>Safety Sensor</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>Settings Report</translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation>Sensor Report</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>Error logs</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>Detection logs</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Application information</source>
        <translation>Application information</translation>
    </message>
    <message>
        <source>Application name</source>
        <translation>Application name</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Application version</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation>Area%1</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Log%1</source>
        <translation>Log%1</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>QResizeMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>ReferenceCommonSettingWidget</name>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSetting</name>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Same as off-response time of Protection Zone1</source>
        <translation>Same as off-response time of Protection Zone1</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100 - 10000 [mm]</source>
        <translation>100 - 10000 [mm]</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</translation>
    </message>
    <message>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>2.5 m</source>
        <translation>2.5 m</translation>
    </message>
    <message>
        <source>5.3 m</source>
        <translation>5.3 m</translation>
    </message>
    <message>
        <source>2.1 m</source>
        <translation>2.1 m</translation>
    </message>
    <message>
        <source>3.3 m</source>
        <translation>3.3 m</translation>
    </message>
    <message>
        <source>2.8 m</source>
        <translation>2.8 m</translation>
    </message>
    <message>
        <source>Region Settings</source>
        <translation>Region Settings</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Rain / Dust Filter</source>
        <translation>Rain / Dust Filter</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100-10000 mm</source>
        <translation>100-10000 mm</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Unsupported characters copied in the system clipboard are reset to 0.</translation>
    </message>
</context>
<context>
    <name>ReportSaveProgress</name>
    <message>
        <source>Writing the report file...</source>
        <translation>Writing the report file...</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeStaticFSoEEncoder</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Sensor couldn&apos;t clear the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Sensor couldn&apos;t read the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Sensor couldn&apos;t clear the detection log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Sensor couldn&apos;t read the detection log.</translation>
    </message>
    <message>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Detection/Error log is not available via Ethernet communication</translation>
    </message>
    <message>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Log deletion is not available for Ethernet communication</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Report file was saved.</translation>
    </message>
    <message>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Project report</source>
        <translation>Project report</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>Detection log report</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
</context>
<context>
    <name>SdProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Area %0%1</source>
        <translation>Area %0%1</translation>
    </message>
</context>
<context>
    <name>SensingCommonSettingWidget</name>
    <message>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <source>Max protection distance: 2.1 m</source>
        <translation>Max protection distance: 2.1 m</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>Area input mode</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>Pair input mode</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>Fixed input mode</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>Valid Input  Signals</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>Fixed(ON) Input Signals</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warning: Active areas of the master unit should
 match with all the salve units.</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
</context>
<context>
    <name>SensingCommonTabWidget</name>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Fixed Input Mode</source>
        <translation>Fixed Input Mode</translation>
    </message>
    <message>
        <source>Pair Input Mode</source>
        <translation>Pair Input Mode</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>Reset Request</translation>
    </message>
    <message>
        <source>Muting Output</source>
        <translation>Muting Output</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>Low temperature error at power-on</source>
        <translation>Low temperature error at power-on</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Area Input Mode</source>
        <translation>Area Input Mode</translation>
    </message>
    <message>
        <source>Auxiliary output</source>
        <translation>Auxiliary output</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>Area input mode</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>Pair input mode</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>Fixed input mode</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>Valid Input  Signals</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>Fixed(ON) Input Signals</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warning: Active areas of the master unit should
 match with all the slave units.</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>Warning: Operation mode of the master unit should
 match with all the slave units.</translation>
    </message>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>Auxiliary Outputs</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Auxiliary Output1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Auxiliary Output2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser off mode (Enabled)</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser off mode (Disabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Transmission failed while starting the communication.</source>
        <translation>Transmission failed while starting the communication.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Transmission failed while configuring the functional settings.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Transmission failed while configuring the reference area.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Transmission failed while configuring the protection areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Transmission failed while configuring the warning areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Transmission failed while configuring the muting areas.</translation>
    </message>
    <message>
        <source>Transmission failed while finishing the communication.</source>
        <translation>Transmission failed while finishing the communication.</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>Transmission failed.</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>Verification is not complete for all areas.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>Transmission will be started.</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>Save will be started.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>Changing Password succeeded.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Log table</source>
        <translation>Log table</translation>
    </message>
    <message>
        <source>Plot panel</source>
        <translation>Plot panel</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>Detection table</translation>
    </message>
    <message>
        <source>Input/Output information</source>
        <translation>Input/Output information</translation>
    </message>
    <message>
        <source>Contamination Level</source>
        <translation>Contamination Level</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Laser off</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>Min Ver</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>Initiating the transmission process...</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>Transmission process initiated.</translation>
    </message>
    <message>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>Transmitting and verifying funtional settings...</translation>
    </message>
    <message>
        <source>Fuctional settings transmission completed.</source>
        <translation>Fuctional settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>Transmitting and verifying reference area...</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>Reference area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Transmitting and verifying protection areas...</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>Protection area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Transmitting and verifying warning areas...</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>Warning area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Transmitting and verifying  muting areas...</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>Muting area settings transmission completed.</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>Completing the transmission process.</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>Transmission process completed.</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Restarting the sensor. Please wait.</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>Sensor is restarted.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Progress: </translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>Sensor restart was suspended.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- press rescan --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>Serial Connection</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>Disconnect device</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>Invalid setting block found.</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Invalid setting block name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>Dimention</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>Template file</translation>
    </message>
</context>
<context>
    <name>UDPSettingWidget</name>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
</context>
<context>
    <name>UdpCommunicationSetting</name>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <source>multiple packets</source>
        <translation>multiple packets</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
</context>
<context>
    <name>VNQ_SelectAreaComboBox</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>VersionReadMachine_V2</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>Open project file 
or measurement file</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>Wire connection</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Show single page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Show facing pages</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Show overview of all pages</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>Save wire connection diagram</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1</source>
        <translation>The PDF file could not be written:
%1</translation>
    </message>
</context>
<context>
    <name>WireConnectionTableData</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <source>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</source>
        <translation>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</translation>
    </message>
</context>
</TS>
