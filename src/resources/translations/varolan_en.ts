<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/aboutdialog.cpp" line="+75"/>
        <source>%1 by %2</source>
        <extracomment>About dialog, first line: %1 is the application&apos;s name, %2 its maker (a link).</extracomment>
        <translation>%1 by %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: %1 (Rev %2)</source>
        <extracomment>About dialog, second line: %1 is the version number (1.2.3), %2 the revision number.</extracomment>
        <translation>Version: %1 (Rev %2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>About this application</source>
        <translation>About this application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <location filename="../../areas/abstractareatablemodel.cpp" line="+117"/>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is changed</source>
        <translation>Area is changed</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <location filename="../../catalogue/abstractcheckunsupportsettings.cpp" line="+22"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off mode is disabled.</source>
        <translation>Laser off mode is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration is disabled.</source>
        <translation>Upside down configuration is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Error tolerance of encoder input function is modified to 45%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Input E enable setting is not supported, 8 patterns configuration is disabled.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Unsupported encoder velocity is reset to default.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Minimum detection width is modified to 150mm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Response time of reference monitor function is modified to 1sec.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ethernet information is reset to default.</source>
        <translation>Ethernet information is reset to default.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder input function is disabled.</source>
        <translation>Encoder input function is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary output function is disabled.</source>
        <translation>Auxiliary output function is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Independent setting for master/slave communication error is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent check function is disabled.</source>
        <translation>Independent check function is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder Input 3,4 is disabled.</source>
        <translation>Encoder Input 3,4 is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain/Dist filter is disabled.</source>
        <translation>Rain/Dust filter is disabled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDM is disabled.</source>
        <translation>EDM is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VN compatible mode is disabled.</source>
        <translation>VN compatible mode is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed input mode is disabled.</source>
        <translation>Fixed input mode is disabled.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP re-transmission initial time is reset to default.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission of output state is disabled.</source>
        <translation>Transmission of output state is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master-slave function is disabled.</source>
        <translation>Master-slave function is disabled.</translation>
    </message>
</context>
<context>
    <name>AbstractDetectionLogModel</name>
    <message>
        <location filename="../../reportmode/abstractdetectionlogmodel.cpp" line="+34"/>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection3</source>
        <translation>Protection3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection4</source>
        <translation>Protection4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection5</source>
        <translation>Protection5</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>AbstractEncoderPatternSettingWidget</name>
    <message>
        <location filename="../../encoder/abstractencoderpatternsettingwidget.cpp" line="+20"/>
        <location line="+11"/>
        <source>From velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>From velocity %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+10"/>
        <source>To velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>To velocity %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV velocity monitoring</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV angular velocity monitoring</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity[cm/s]</source>
        <translation>Velocity[cm/s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Angular Velocity[deg/s]</source>
        <translation>Angular Velocity[deg/s]</translation>
    </message>
</context>
<context>
    <name>AbstractFileAnalyzer</name>
    <message>
        <location filename="../../files/abstractfileanalyzer.cpp" line="+41"/>
        <source>%1 was not opened: it is empty.</source>
        <translation>%1 was not opened: it is empty.</translation>
    </message>
</context>
<context>
    <name>AbstractReportSettingWidget</name>
    <message>
        <location filename="../../sheets/abstractreportsettingwidget.cpp" line="+28"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <location filename="../../encoder/angularspeedtablecornerwidget.cpp" line="+34"/>
        <source>Velocity Range</source>
        <translation>Velocity Range</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <location filename="../../encoder/angularvelocitycalculator.cpp" line="+193"/>
        <source>Angular Velocity Calculator</source>
        <translation>Angular Velocity Calculator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular Velocity</source>
        <translation>Angular Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encoder 1, 2 Velocity</source>
        <translation>Encoder 1, 2 Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3, 4 Velocity</source>
        <translation>Encoder 3, 4 Velocity</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area %0</source>
        <translation>Area %0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <location filename="../../areas/areaactionmenu.cpp" line="+52"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo changes</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the current Area</source>
        <translation>Copy the current Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cut the current Area</source>
        <translation>Cut the current Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste into the current Area</source>
        <translation>Paste into the current Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current Area</source>
        <translation>Delete the current Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete All Areas</source>
        <translation>Delete All Areas</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="+34"/>
        <location line="+5"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>A(Inv)</source>
        <translation>A(Inv)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+7"/>
        <source>B(Inv)</source>
        <translation>B(Inv)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+6"/>
        <source>C(Inv)</source>
        <translation>C(Inv)</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+3"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+6"/>
        <source>D(Inv)</source>
        <translation>D(Inv)</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+3"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>E(Inv)</source>
        <translation>E(Inv)</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidget.cpp" line="+97"/>
        <source>XML file could not be exported.</source>
        <translation>XML file could not be exported.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML file is imported successfully.</source>
        <translation>XML file is imported successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please verify imported data before proceeding.</source>
        <translation>Please verify imported data before proceeding.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="+109"/>
        <location line="+31"/>
        <source>XML file could not be imported.</source>
        <translation>XML file could not be imported.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetform.cpp" line="+150"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Areas</source>
        <comment>number of active areas</comment>
        <translation>Areas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Input Pattern</source>
        <translation>Area Input Pattern</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetbudget.cpp" line="+154"/>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="-68"/>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>XML file format is not supported.</source>
        <translation>XML file format is not supported.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active area count is insufficient.</source>
        <translation>Active area count is insufficient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area configuration is invalid.</source>
        <translation>Area configuration is invalid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total zones exceeds the maximum.</source>
        <translation>Total zones exceeds the maximum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the content of the file.</source>
        <translation>Please check the content of the file.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Unsupported response time is reset to the nearest value.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <location filename="../../areas/areapreview.cpp" line="+136"/>
        <source>No Area</source>
        <translation>No Area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <location filename="../../sheets/areareportwidget.cpp" line="+182"/>
        <location line="+513"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-512"/>
        <location line="+4"/>
        <location line="+508"/>
        <location line="+50"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="-561"/>
        <location line="+4"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+5"/>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <location line="+450"/>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Muting not used</source>
        <translation>Muting not used</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <location filename="../../areas/areaselectoractionmenu.cpp" line="+53"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save XML file</source>
        <translation>Save XML file</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open XML file</source>
        <translation>Open XML file</translation>
    </message>
</context>
<context>
    <name>AreaSequenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/areasequencecommonsettingwidget.cpp" line="+53"/>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
</context>
<context>
    <name>AreaSequenceRanges</name>
    <message>
        <location filename="../../catalogue/areasequenceranges.cpp" line="+15"/>
        <source>none</source>
        <extracomment>The areas an area may be followed by, when there are none.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, ... (%2 areas)</source>
        <extracomment>The first areas of a long list, then how many it holds.</extracomment>
        <translation>%1, ... (%2 areas)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Area sequence rows</source>
        <translation>Area sequence rows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area sequence rows all assigned</source>
        <translation>Area sequence rows all assigned</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Area sequence from area %1</source>
        <translation>Area sequence from area %1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSetting</name>
    <message>
        <location filename="../../settings/areasequencesetting.cpp" line="+89"/>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From areas</source>
        <translation>From areas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From area%1</source>
        <translation>From area%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <location filename="../../areaedit/areasequencesettingwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select all combinations</source>
        <translation>Select all combinations</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableDelegate</name>
    <message>
        <location filename="../../areaedit/areasequencetabledelegate.cpp" line="+71"/>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <location filename="../../areaedit/areasequencetablemodel.cpp" line="+77"/>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From area %1</source>
        <translation>From area %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <location filename="../../areas/areatablemodel.cpp" line="+422"/>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is valid</source>
        <translation>Area is valid</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <location filename="../../areaedit/areateachingform.cpp" line="+177"/>
        <source>Teaching Control</source>
        <translation>Teaching Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all points</source>
        <translation>Show all points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching is applied to the full field view</source>
        <translation>Teaching is applied to the full field view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>AreaThumbnail</name>
    <message>
        <location filename="../../areas/areapicture.cpp" line="+35"/>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <location filename="../../areaedit/areaviewform.cpp" line="+97"/>
        <source>Regions Settings</source>
        <translation>Regions Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment:</source>
        <translation>Area comment:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size limit: 64 characters</source>
        <translation>Size limit: 64 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count:</source>
        <translation>Scan skip count:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show dead zone</source>
        <translation>Show dead zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaview.cpp" line="+617"/>
        <source>Remaining</source>
        <extracomment>Followed by the number of zones the area can still take.</extracomment>
        <translation>Remaining</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <location filename="../../edition/arrowprocesswidget.ui" line="+22"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+148"/>
        <source>Load from SD card</source>
        <translation>Load from SD card</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+7"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Detailed Function</source>
        <translation>Detailed Function</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-6"/>
        <source>Save to SD card</source>
        <translation>Save to SD card</translation>
    </message>
    <message>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-11"/>
        <source>Read from sensor</source>
        <translation>Read from sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit to sensor</source>
        <translation>Transmit to sensor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load from FoE file</source>
        <translation>Load from FoE file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save to FoE file</source>
        <translation>Save to FoE file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>BaseBitAssign</name>
    <message>
        <location filename="../../wiring/basebitassign.cpp" line="+11"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <location filename="../../settingfields/checkboxmanager.cpp" line="+54"/>
        <location line="+5"/>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Unchecked</source>
        <translation>Unchecked</translation>
    </message>
</context>
<context>
    <name>CipherFileReader</name>
    <message>
        <location filename="../../catalogue/cipherfilereader.cpp" line="+17"/>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1: the catalogue file holds more than %2 bytes.</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <location filename="../../areaedit/circledrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../../monitor/colorbutton.cpp" line="+34"/>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>ConfigurationChecks</name>
    <message>
        <location filename="../../edition/configurationchecks.cpp" line="+40"/>
        <source>Encoder pattern %1 assigns no area.</source>
        <translation>Encoder pattern %1 assigns no area.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder pattern %1 selects area %2 more than once.</source>
        <translation>Encoder pattern %1 selects area %2 more than once.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Encoder pattern %1 holds a speed in this range.</source>
        <translation>Encoder pattern %1 holds a speed in this range.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>At least one area must be assigned to encoder input settings.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoders 3 and 4 must be assigned different inputs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ethernet information is invalid.</source>
        <translation>Ethernet information is invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>Ethernet information should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Hints:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Each field should not contain &quot;0.0.0.0&quot;.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Subnet mask has to be contiguous.</source>
        <translation>Subnet mask has to be contiguous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP address and default gateway should be distinct.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP address and default gateway should be in the same local network.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP setting is invalid.</source>
        <translation>UDP setting is invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>UDP setting should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Area sequence setting is incomplete.</source>
        <translation>Area sequence setting is incomplete.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Area sequence must be configured with at least one checkmark in each row.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No area may follow these areas: %1.</source>
        <translation>No area may follow these areas: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Please check the configuration.</source>
        <translation>Please check the configuration.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Encoder input setting is incomplete.</source>
        <translation>Encoder input setting is incomplete.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Area configuration is incomplete.</source>
        <translation>Area configuration is incomplete.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>All areas should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>Contour of the area will appear blocky and the area shape may be different than the intended area.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>Verify areas carefully before writing to the sensor.</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <location filename="../../edition/confirmwidget.ui" line="+23"/>
        <location filename="../../edition/confirmwidget.cpp" line="+391"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <location filename="../../edition/confirmwidget.cpp" line="-61"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <location filename="../../widgets/connectionwidget.cpp" line="+142"/>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/contaminationdiagnosticwidget.cpp" line="+28"/>
        <source>No contamination</source>
        <translation>No contamination</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination error</source>
        <translation>Contamination error</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+93"/>
        <source>Contamination status</source>
        <translation>Contamination status</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <location filename="../../areaedit/controlstablemodel.cpp" line="+142"/>
        <source>Pt</source>
        <extracomment>Heading of the column of point numbers in the table of a zone&apos;s corners.</extracomment>
        <translation>Pt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R [mm]</source>
        <translation>R [mm]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Th [deg]</source>
        <translation>Th [deg]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_RTV</name>
    <message>
        <location filename="../../reportmode/detectionlogmodel_rtv.cpp" line="+26"/>
        <location line="+30"/>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_VN</name>
    <message>
        <location filename="../../reportmode/detectionlogmodel_vn.cpp" line="+36"/>
        <location line="+48"/>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Master/slave</source>
        <translation>Master/slave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <location filename="../../reportmode/detectionlogreportwidget.cpp" line="+111"/>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <location filename="../../monitor/detectiontablemodel.cpp" line="+24"/>
        <source>Protection%1</source>
        <extracomment>A protection zone&apos;s output, with its number.</extracomment>
        <translation>Protection%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning%1</source>
        <extracomment>A warning zone&apos;s output, with its number.</extracomment>
        <translation>Warning%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting%1</source>
        <translation>Muting%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset%1</source>
        <extracomment>The reset request of a protection zone, with its number.</extracomment>
        <translation>Reset%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lockout</source>
        <translation>Lockout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean!</source>
        <extracomment>The optical window asks to be cleaned.</extracomment>
        <translation>Clean!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>DiagnosticLampTableModel</name>
    <message>
        <location filename="../../diagnostics/diagnosticlamptablemodel.cpp" line="+41"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_RTVQ_10X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_rtvq_10x.cpp" line="+10"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>P1_MUT_IN1/ENC1_A</source>
        <translation>P1_MUT_IN1/ENC1_A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P1_MUT_IN2/ENC1_B</source>
        <translation>P1_MUT_IN2/ENC1_B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P2_MUT_IN1/ENC2_A</source>
        <translation>P2_MUT_IN1/ENC2_A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P2_MUT_IN2/ENC2_B</source>
        <translation>P2_MUT_IN2/ENC2_B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RESET1/ENC3_A</source>
        <translation>RESET1/ENC3_A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RESET2/ENC3_B</source>
        <translation>RESET2/ENC3_B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OVERRIDE1/ENC4_A</source>
        <translation>OVERRIDE1/ENC4_A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OVERRIDE2/ENC4_B</source>
        <translation>OVERRIDE2/ENC4_B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RES_REQ1/MUT_OUT1/AUX_OUT1</source>
        <translation>RES_REQ1/MUT_OUT1/AUX_OUT1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RES_REQ2/MUT_OUT2/AUX_OUT2</source>
        <translation>RES_REQ2/MUT_OUT2/AUX_OUT2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern</source>
        <translation>Encoder Pattern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset</source>
        <translation>Protection1 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset</source>
        <translation>Protection2 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset</source>
        <translation>Protection3 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset</source>
        <translation>Protection4 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset</source>
        <translation>Protection5 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 1</source>
        <translation>Protection1 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 2</source>
        <translation>Protection1 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 1</source>
        <translation>Protection2 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 2</source>
        <translation>Protection2 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 1</source>
        <translation>Protection3 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 2</source>
        <translation>Protection3 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 1</source>
        <translation>Protection4 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 2</source>
        <translation>Protection4 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 1</source>
        <translation>Protection5 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 2</source>
        <translation>Protection5 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Override</source>
        <translation>Protection1 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Override</source>
        <translation>Protection2 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Override</source>
        <translation>Protection3 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Override</source>
        <translation>Protection4 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Override</source>
        <translation>Protection5 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off Mode </source>
        <translation>Laser off Mode </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 1 Velocity</source>
        <translation>FSoE Encoder 1 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 2 Velocity</source>
        <translation>FSoE Encoder 2 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 3 Velocity</source>
        <translation>FSoE Encoder 3 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 4 Velocity</source>
        <translation>FSoE Encoder 4 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Linear Velocity</source>
        <translation>FSoE Encoder Linear Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Angular Velocity</source>
        <translation>FSoE Encoder Angular Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 detection</source>
        <translation>Protection1 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 detection</source>
        <translation>Protection2 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 detection</source>
        <translation>Protection3 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 detection</source>
        <translation>Protection4 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 detection</source>
        <translation>Protection5 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning1 detection</source>
        <translation>Warning1 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning2 detection</source>
        <translation>Warning2 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning3 detection</source>
        <translation>Warning3 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning4 detection</source>
        <translation>Warning4 detection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting/Override</source>
        <translation>Protection1 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting/Override</source>
        <translation>Protection2 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting/Override</source>
        <translation>Protection3 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting/Override</source>
        <translation>Protection4 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting/Override</source>
        <translation>Protection5 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset Request</source>
        <translation>Protection1 Reset Request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset Request</source>
        <translation>Protection2 Reset Request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset Request</source>
        <translation>Protection3 Reset Request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset Request</source>
        <translation>Protection4 Reset Request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset Request</source>
        <translation>Protection5 Reset Request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Mode </source>
        <translation>Operation Mode </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off State</source>
        <translation>Laser off State</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lockout State</source>
        <translation>Lockout State</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error State</source>
        <translation>Error State</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference Error Status</source>
        <translation>Reference Error Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Error</source>
        <translation>Contamination Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Warning</source>
        <translation>Contamination Warning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operating area number</source>
        <translation>Operating area number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder1 Velocity</source>
        <translation>HW Encoder1 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder2 Velocity</source>
        <translation>HW Encoder2 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder3 Velocity</source>
        <translation>HW Encoder3 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder4 Velocity</source>
        <translation>HW Encoder4 Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Linear Velocity</source>
        <translation>HW Encoder Linear Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Angular Velocity</source>
        <translation>HW Encoder Angular Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Linear Velocity</source>
        <translation>Area Switching Encoder Linear Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Angular Velocity</source>
        <translation>Area Switching Encoder Angular Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Direction</source>
        <translation>HW Encoder 1 Direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Direction</source>
        <translation>HW Encoder 2 Direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Direction</source>
        <translation>HW Encoder 3 Direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 4 Direction</source>
        <translation>HW Encoder 4 Direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Pulse Count</source>
        <translation>HW Encoder 1 Pulse Count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Pulse Count</source>
        <translation>HW Encoder 2 Pulse Count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Pulse Count</source>
        <translation>HW Encoder 3 Pulse Count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW  Encoder 4 Pulse Count</source>
        <translation>HW  Encoder 4 Pulse Count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Linear Velocity</source>
        <translation>Calc FSoE Linear Velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Angular Velocity</source>
        <translation>Calc FSoE Angular Velocity</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Input</source>
        <translation>Safety Input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Output</source>
        <translation>Safety Output</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_VNQ_13X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_vnq_13x.cpp" line="+11"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>EncoderPattern</source>
        <translation>Encoder pattern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalVelocity</source>
        <translation>Encoder final velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalAngularVelocity</source>
        <translation>Encoder final angular velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Direction</source>
        <translation>Encoder 1 direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Direction</source>
        <translation>Encoder 2 direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Direction</source>
        <translation>Encoder 3 direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Direction</source>
        <translation>Encoder 4 direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1PulseCount</source>
        <translation>Encoder 1 pulse count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2PulseCount</source>
        <translation>Encoder 2 pulse count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3PulseCount</source>
        <translation>Encoder 3 pulse count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4PulseCount</source>
        <translation>Encoder 4 pulse count</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Velocity</source>
        <translation>Encoder 1 velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Velocity</source>
        <translation>Encoder 2 velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Velocity</source>
        <translation>Encoder 3 velocity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Velocity</source>
        <translation>Encoder 4 velocity</translation>
    </message>
</context>
<context>
    <name>DiagnosticValueTableModel</name>
    <message>
        <location filename="../../diagnostics/diagnosticvaluetablemodel.cpp" line="+33"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>DisplaySettingWidget</name>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+46"/>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <location filename="../../areaedit/drawtoolframe.ui" line="+6"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+214"/>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+4"/>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../../areaedit/drawtoolframe.cpp" line="-17"/>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line</source>
        <translation>Multi-Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line numeric input</source>
        <translation>Multi-Line numeric input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
</context>
<context>
    <name>EDMSetting</name>
    <message>
        <location filename="../../settings/edmsetting.cpp" line="+59"/>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <location filename="../../functionpages/edmsettingwidget.cpp" line="+92"/>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>Protection 1 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>Protection 2 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+22"/>
        <source>90 ms</source>
        <translation>90 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>300 ms</source>
        <translation>300 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>330 ms</source>
        <translation>330 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>360 ms</source>
        <translation>360 ms</translation>
    </message>
    <message>
        <location filename="../../functionpages/edmsettingwidget.cpp" line="+12"/>
        <source>Protection 1 - EDM settings</source>
        <translation>Protection 1 - EDM settings</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection 2 - EDM settings</source>
        <translation>Protection 2 - EDM settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>EncPatternStatic_4InputIndependentVelocityWidget</name>
    <message>
        <location filename="../../encoder/encpatternstatic_4inputindependentvelocitywidget.cpp" line="+96"/>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
</context>
<context>
    <name>EncPatternStatic_4InputVelocityWidget</name>
    <message>
        <location filename="../../encoder/encpatternstatic_4inputvelocitywidget.cpp" line="+72"/>
        <source>Calculated by ZEB</source>
        <translation>Calculated by ZEB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supplied by Controller</source>
        <translation>Supplied by Controller</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HW input</source>
        <translation>HW input</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>FSoE input</source>
        <translation>FSoE input</translation>
    </message>
</context>
<context>
    <name>EncoderAngularSpeedTableModel</name>
    <message>
        <location filename="../../encoder/encoderangularspeedtablemodel.cpp" line="+44"/>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>EncoderCommonFSoESettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonfsoesettingwidget.cpp" line="+52"/>
        <source>Encoder 1/2 setting</source>
        <translation>Encoder 1/2 setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>Encoder 3/4 setting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
</context>
<context>
    <name>EncoderCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonsettingwidget.cpp" line="+202"/>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area switching velocity</source>
        <translation>Area switching velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Encoder configuration</source>
        <translation>4 Encoder configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV width</source>
        <translation>AGV width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right side encoders</source>
        <translation>Right side encoders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
</context>
<context>
    <name>EncoderCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommontabwidget.cpp" line="+59"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
</context>
<context>
    <name>EncoderCommonZEBSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonzebsettingwidget.cpp" line="+118"/>
        <source>Encoder 1/2 setting</source>
        <translation>Encoder 1/2 setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>Encoder 3/4 setting</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse setting</source>
        <translation>Pulse setting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder %1 Pulse</source>
        <translation>Encoder %1 Pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ～ %2 %3</source>
        <extracomment>The bounds of the pulse counts and their unit.</extracomment>
        <translation>%1 ～ %2 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min Velocity</source>
        <translation>Min Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Velocity</source>
        <translation>Max Velocity</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/encoderdiagnosticwidget.cpp" line="+26"/>
        <location line="+56"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>AGV status</source>
        <translation>AGV status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Velocity</source>
        <translation>Final Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Angular Velocity</source>
        <translation>Final Angular Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Count</source>
        <translation>Pulse Count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+15"/>
        <location line="+13"/>
        <location line="+12"/>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>[count/scan]</source>
        <translation>[count/scan]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward(+)</source>
        <translation>Forward(+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse(-)</source>
        <translation>Reverse(-)</translation>
    </message>
</context>
<context>
    <name>EncoderInputSetting</name>
    <message>
        <location filename="../../settings/encoderinputsettingtexts.cpp" line="+7"/>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder3,4 use</source>
        <translation>Encoder3,4 use</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right side encoders</source>
        <translation>Right side encoders</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern settings</source>
        <translation>Pattern settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV velocity monitoring</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angular Velocity</source>
        <translation>Angular Velocity</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV angular velocity monitoring</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+102"/>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+103"/>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area switching type</source>
        <translation>Area switching type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZEB settings</source>
        <translation>ZEB settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE settings</source>
        <translation>FSoE settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern select</source>
        <translation>Pattern select</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <extracomment>Start of a velocity range: From 10 to 20 [cm/sec].</extracomment>
        <translation>From</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+95"/>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+86"/>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder %1 pulse</source>
        <translation>Encoder %1 pulse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input for Encoder 2</source>
        <translation>Input for Encoder 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 3</source>
        <translation>Input for Encoder 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 4</source>
        <translation>Input for Encoder 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 1</source>
        <translation>Input for Encoder 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder 1/2 settings</source>
        <translation>Encoder 1/2 settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder 3/4 settings</source>
        <translation>Encoder 3/4 settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IN_E</source>
        <translation>IN_E</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_B</source>
        <translation>IN_B</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE Encoder Velocity</source>
        <translation>FSoE Encoder Velocity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE AGV Velocity</source>
        <translation>FSoE AGV Velocity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZEB Encoder Velocity</source>
        <translation>ZEB Encoder Velocity</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <location filename="../../encoder/encoderinputsettingwidget.cpp" line="+128"/>
        <source>%1 patterns</source>
        <translation>%1 patterns</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderinputform.cpp" line="+338"/>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encoder input settings (Enabled)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warning: Encoder pulses must have the same value as master setting.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 1/2 settings</source>
        <translation>Encoder input 1/2 settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>ENC signal</source>
        <translation>ENC signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Right side</source>
        <translation>Right side</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Encoder%1 pulse</source>
        <translation>Encoder%1 pulse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min velocity : </source>
        <translation>Min velocity : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max velocity : </source>
        <translation>Max velocity : </translation>
    </message>
    <message>
        <location line="-236"/>
        <location line="+238"/>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 3/4 settings</source>
        <translation>Encoder input 3/4 settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Input for Encoder3</source>
        <translation>Input for Encoder3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input for Encoder4</source>
        <translation>Input for Encoder4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base line</source>
        <translation>Base line</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternset.cpp" line="+278"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>At least one area must be assigned to encoder input settings.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoders 3 and 4 must be assigned different inputs.</translation>
    </message>
</context>
<context>
    <name>EncoderPattern2EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern2encodertablewidget.cpp" line="+105"/>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>Velocity divided count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exceeding the list capacity</translation>
    </message>
</context>
<context>
    <name>EncoderPattern4EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern4encodertablewidget.cpp" line="+193"/>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>Velocity divided count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity divided count</source>
        <translation>Angular velocity divided count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AngularVelocityCalculator</source>
        <translation>Angular velocity calculator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exceeding the list capacity</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+3"/>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternmodel.cpp" line="+28"/>
        <source>Pattern %1</source>
        <translation>Pattern %1</translation>
    </message>
</context>
<context>
    <name>EncoderPatternNoneWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternnonewidget.cpp" line="+19"/>
        <location line="+8"/>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
</context>
<context>
    <name>EncoderPatternRanges</name>
    <message>
        <location filename="../../catalogue/encoderpatternranges.cpp" line="+98"/>
        <source>Encoder pattern %1 use</source>
        <translation>Encoder pattern %1 use</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 static area</source>
        <translation>Encoder pattern %1 static area</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="+169"/>
        <source>Encoder pattern %1 speed</source>
        <translation>Encoder pattern %1 speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder pattern %1 angular speed</source>
        <translation>Encoder pattern %1 angular speed</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Encoder patterns</source>
        <translation>Encoder patterns</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoder pattern %1 speed table rows</source>
        <translation>Encoder pattern %1 speed table rows</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Encoder pattern %1 selects area %2 more than once: assign its areas again before writing.</source>
        <translation>Encoder pattern %1 selects area %2 more than once: assign its areas again before writing.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Encoder pattern %1 comment</source>
        <translation>Encoder pattern %1 comment</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+20"/>
        <source>Encoder pattern %1 area</source>
        <translation>Encoder pattern %1 area</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encoderpatternsettingwidget.cpp" line="+80"/>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Pattarn selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+135"/>
        <source>Enable 4 encoder configuration in the ecoder setting tab.</source>
        <translation>Enable 4 encoder configuration in the encoder setting tab.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstackedwidget.cpp" line="+46"/>
        <location line="+285"/>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_2InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_2inputwidget.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitoring velocity</source>
        <translation>Monitoring velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputFSoEWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputfsoewidget.cpp" line="+99"/>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoders velocity disparity would not be detected.</source>
        <translation>Encoders velocity disparity would not be detected.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputwidget.cpp" line="+165"/>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder1</source>
        <translation>Encoder1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder2</source>
        <translation>Encoder2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder3</source>
        <translation>Encoder3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder4</source>
        <translation>Encoder4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <location filename="../../encoder/encoderspeedtablemodel.cpp" line="+83"/>
        <source>From velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>From velocity %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>To velocity %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
</context>
<context>
    <name>EncoderStaticPatternPage</name>
    <message>
        <location filename="../../encoder/encoderstaticpatternpage.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</translation>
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
        <translation>Check the configured area switching pattern.</translation>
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
        <translation>Power supply error.</translation>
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
        <translation>Check the configured area switching pattern.</translation>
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
        <translation>Power supply error.</translation>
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
        <translation>Check the configured area switching pattern.</translation>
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
        <translation>Power supply error.</translation>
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
        <translation>Multiple masters are detected in the system, please check the configuration of all devices.</translation>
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
        <translation>Encoder pattern count setting in master and slave units mismatch.</translation>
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
        <location filename="../../reportmode/errorlogmodel.cpp" line="+30"/>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System Error</source>
        <translation>System Error</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>EtherCatZones</name>
    <message>
        <location filename="../../protocol/ethercatzones.cpp" line="+91"/>
        <source>Protection zones of all areas</source>
        <translation>Protection zones of all areas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning zones of all areas</source>
        <translation>Warning zones of all areas</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Total of protection zones in the zone headers</source>
        <translation>Total of protection zones in the zone headers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total of warning zones in the zone headers</source>
        <translation>Total of warning zones in the zone headers</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>Area %1 protection zone %2 on delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>Area %1 warning zone %2 on delay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>Area %1 protection zone %2 off delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>Area %1 warning zone %2 off delay</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <location filename="../../link/ethernetconnectionwidget.ui" line="+6"/>
        <source>Ethernet Connection</source>
        <translation>Ethernet Connection</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect to device</source>
        <translation>Connect to device</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disconnect from device</source>
        <translation>Disconnect from device</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ZEB Port : 10940</source>
        <translation>ZEB Port : 10940</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <location filename="../../logs/eventlogrecorderwidget.cpp" line="+145"/>
        <source>Please specify a folder!</source>
        <translation>Please specify a folder!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Log duration before and after
 the Protection output is off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed time</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log recording.</source>
        <translation>Log recording.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
</context>
<context>
    <name>FieldChoiceTexts</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+77"/>
        <source>Area %1</source>
        <extracomment>An area as the pages name it, its number counted from 1.</extracomment>
        <translation>Area %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disabled</source>
        <extracomment>A function switched off.</extracomment>
        <translation>Disabled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enabled</source>
        <extracomment>A function switched on.</extracomment>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>FieldUnitTexts</name>
    <message>
        <location filename="../../settings/fieldunittexts.cpp" line="+12"/>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+5"/>
        <source>%1 %2</source>
        <extracomment>A value and its unit, as an editor and the unit beside it read together: &quot;300 [mm]&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - %2 %3</source>
        <extracomment>The bounds of an editor and its unit: &quot;100 - 10000 [mm]&quot;.</extracomment>
        <translation>%1 - %2 %3</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <location filename="../../edition/filetransmitwidget.cpp" line="+175"/>
        <source>Device count:</source>
        <translation>Device count:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target devices:</source>
        <translation>Target devices:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP settings</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude  IP address settings</source>
        <translation>Exclude  IP address settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>FoE settings</source>
        <translation>FoE settings</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>Enter 7 digits serial number and 8 digits password.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Enter product serial number and 8 digits password.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD card settings</source>
        <translation>SD card settings</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exceeding the list capacity</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select SD card</source>
        <translation>Select SD card</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SD card settings could not be saved.</source>
        <translation>SD card settings could not be saved.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save FoE file</source>
        <translation>Save FoE file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>FoE settings could not be saved.</source>
        <translation>FoE settings could not be saved.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <location filename="../../monitor/functionmodel.cpp" line="+71"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../../monitor/functiontreerows.cpp" line="+239"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+64"/>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+3"/>
        <location line="+47"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area configuration</source>
        <translation>Area configuration</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+116"/>
        <location line="+14"/>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auxiliary output1</source>
        <translation>Auxiliary output1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auxiliary output2</source>
        <translation>Auxiliary output2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the OSSD output</source>
        <translation>Use the OSSD output</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Transmit slave&apos;s output state to master</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rain/Dist filter</source>
        <translation>Rain/Dust filter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>On</source>
        <extracomment>Response time of the safety outputs when they switch on (Off: when they switch off).</extracomment>
        <translation>On</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+3"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <location filename="../../functionpages/functionpintexts.cpp" line="+29"/>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionrowcolumn.cpp" line="+39"/>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpagestack.cpp" line="+83"/>
        <source>Select Setting</source>
        <translation>Select Setting</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpintable.cpp" line="+86"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionselectorreactions.cpp" line="+125"/>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>It is necessary to use the Interlock function with Master slave function.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
</context>
<context>
    <name>FunctionSettingWindow</name>
    <message>
        <location filename="../../functionwindow/functionsettingwindow.cpp" line="+217"/>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>GeneralCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/generalcommontabwidget.cpp" line="+25"/>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erhernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <location filename="../../settings/generalsetting.cpp" line="+150"/>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Complete settings)</source>
        <translation>Configuration ID (Complete settings)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Configuration ID (Without IP configuration and Date)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="+207"/>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Size limit : %1 characters </source>
        <translation>Size limit : %1 characters </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
    <message>
        <location filename="../../settingfields/ethernetaddressform.cpp" line="+186"/>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warning: Settings less than 1 second may affect the network as network traffic might increase.</translation>
    </message>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="-20"/>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <location filename="../../settingfields/editedtextfilter.cpp" line="+21"/>
        <source>Undefined</source>
        <extracomment>Shown in an empty product identity or user name: none was given yet.</extracomment>
        <translation>Undefined</translation>
    </message>
</context>
<context>
    <name>HeldAreaRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldarearecordranges.cpp" line="+164"/>
        <source>Kept off delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>Kept off delay of area %1 protection zone %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept on delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>Kept on delay of area %1 protection zone %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept scan skip count of area %1</source>
        <extracomment>A field of the scan skip counts a sensor held, kept with the configuration.</extracomment>
        <translation>Kept scan skip count of area %1</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Kept area record of group %1</source>
        <extracomment>A kept per-area record that no write can use is dropped: its group, its length as found, and none.</extracomment>
        <translation>Kept area record of group %1</translation>
    </message>
</context>
<context>
    <name>HeldRecordLayouts</name>
    <message>
        <location filename="../../catalogue/heldrecordlayouts.cpp" line="+87"/>
        <source>%1 characters</source>
        <extracomment>A kept record that no write can use is dropped: its length as found, and none.</extracomment>
        <translation>%1 characters</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>HeldRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldrecordranges.cpp" line="+202"/>
        <source>of group %1</source>
        <extracomment>A kept encoder record of a request group the model does not have: its number.</extracomment>
        <translation>of group %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kept encoder record %1</source>
        <extracomment>The name of an encoder record a sensor held, kept with the configuration.</extracomment>
        <translation>Kept encoder record %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, field %2</source>
        <extracomment>A field of a kept encoder record: the record&apos;s name, the field&apos;s number.</extracomment>
        <translation>%1, field %2</translation>
    </message>
</context>
<context>
    <name>IOTable</name>
    <message>
        <location filename="../../diagnostics/iotablesignalnames.cpp" line="+70"/>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <location filename="../../diagnostics/iotablemodel.cpp" line="+73"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status graph</source>
        <translation>Status graph</translation>
    </message>
</context>
<context>
    <name>IPAddressSetting</name>
    <message>
        <location filename="../../settings/ipaddresssetting.cpp" line="+70"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
</context>
<context>
    <name>ISensorSettingWidget</name>
    <message>
        <location filename="../../settingfields/isensorsettingwidget.cpp" line="+9"/>
        <source>(Enable)</source>
        <extracomment>After the name of a function that is switched on.</extracomment>
        <translation>(Enable)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Disable)</source>
        <extracomment>After the name of a function that is switched off.</extracomment>
        <translation>(Disable)</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <location filename="../../app/importmodelselectorwidget.cpp" line="+139"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select File / Create File Version</source>
        <translation>Select File / Create File Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Import Model/Version</source>
        <translation>Select Import Model/Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>This file is not supported.</source>
        <translation>This file is not supported.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the file due to a lot of functional differences.</source>
        <translation>Could not import the file due to a lot of functional differences.</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtv.cpp" line="+21"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Number</source>
        <translation>Area Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Area Number</source>
        <translation>Inverted Area Number</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Function</source>
        <translation>Restart Safety Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Communication</source>
        <translation>Restart Communication</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Muting1</source>
        <translation>Muting1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>Muting2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Inverted Encoder Pattern Number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder A Speed</source>
        <translation>Encoder A Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>Encoder B Speed</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Encoder</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_encoder.cpp" line="+33"/>
        <source>Encoder Pattern Input</source>
        <translation>Encoder Pattern Input</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder %1 Velocity</source>
        <translation>Encoder %1 Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Linear Velocity</source>
        <translation>Encoder Linear Velocity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Angular Velocity</source>
        <translation>Encoder Angular Velocity</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Static</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_static.cpp" line="+34"/>
        <source>Area Input</source>
        <translation>Area Input</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>Restart Safety Device</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+13"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Muting1</source>
        <translation>Muting1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>Muting2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset In</source>
        <translation>Reset In</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <location filename="../../platform/inputfile.cpp" line="+207"/>
        <source>%1 was not opened: there is no such file.</source>
        <translation>%1 was not opened: there is no such file.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not opened: you are not allowed to read it.</source>
        <translation>%1 was not opened: you are not allowed to read it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it cannot be read (%2).</source>
        <translation>%1 was not opened: it cannot be read (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not opened: it cannot be read.</source>
        <translation>%1 was not opened: it cannot be read.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.</source>
        <translation>%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it takes %2, and files of its kind take at most %3.</source>
        <translation>%1 was not opened: it takes %2, and files of its kind take at most %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not opened: it takes %2, and %3 take at most %4.</source>
        <translation>%1 was not opened: it takes %2, and %3 take at most %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not opened: one of its lines takes more than %2, more than any line of a file this program reads, so the file is damaged.</source>
        <translation>%1 was not opened: one of its lines takes more than %2, more than any line of a file this program reads, so the file is damaged.</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <location filename="../../monitor/inputoutputwidget.cpp" line="+100"/>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Pattern number</source>
        <translation>Pattern number</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Error detail</source>
        <translation>Error detail</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Error details</source>
        <translation>Error details</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+72"/>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
</context>
<context>
    <name>InterlockCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/interlockcommonsettingwidget.cpp" line="+37"/>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>InterlockSetting</name>
    <message>
        <location filename="../../settings/interlocksetting.cpp" line="+89"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Manual</source>
        <extracomment>Start or restart of the interlock: by the operator (Manual) or by itself (Auto).</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start / Restart setting</source>
        <translation>Start / Restart setting</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent setting for master/slave communication error</source>
        <translation>Independent setting for master/slave communication error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1 signal</translation>
    </message>
</context>
<context>
    <name>InterlockSettingOnceWidget</name>
    <message>
        <location filename="../../functionwindow/interlocksettingoncewidget.cpp" line="+110"/>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+162"/>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-57"/>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+7"/>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <location filename="../../areas/inverterproxymodel.cpp" line="+66"/>
        <source>Area is confirmed</source>
        <translation>Area is confirmed</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <location filename="../../areaedit/kcheckcombobox.cpp" line="+25"/>
        <location line="+75"/>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
</context>
<context>
    <name>KsxProjectManager</name>
    <message>
        <location filename="../../files/ksxprojectmanager.cpp" line="+5"/>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>KzcsxProjectManager</name>
    <message>
        <location filename="../../files/kzcsxprojectmanager.cpp" line="+25"/>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>KzcxProjectManager</name>
    <message>
        <location filename="../../files/kzcxprojectmanager.cpp" line="+23"/>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>KzxProjectManager</name>
    <message>
        <location filename="../../files/kzxprojectmanager.cpp" line="+15"/>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <location filename="../../areaedit/linedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <location filename="../../logs/logplayerwidget.cpp" line="+197"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Retrieving the sensor settings from file...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+17"/>
        <source>Measurement file could not be opened.</source>
        <translation>Measurement file could not be opened.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The measurement file ends within its last scan: %1 scans are shown, the last one incomplete.</source>
        <translation>The measurement file ends within its last scan: %1 scans are shown, the last one incomplete.</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <location filename="../../logs/logrecorderwidget.cpp" line="+142"/>
        <source>Please specify a file!</source>
        <translation>Please specify a file!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording to Log file</source>
        <translation>Start recording to Log file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan limit:</source>
        <translation>Scan limit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan count:</source>
        <translation>Scan count:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%0 already exists.
Do you want to replace it?</source>
        <translation>%0 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log File (*.%1)</source>
        <translation>Log File (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the Sensor settings to file...</source>
        <translation>Saving the Sensor settings to file...</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%0 scans were saved.</source>
        <translation>%0 scans were saved.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%0 scans</source>
        <translation>%0 scans</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 scans</source>
        <translation>%1 scans</translation>
    </message>
</context>
<context>
    <name>LogWidgetTexts</name>
    <message>
        <location filename="../../logs/logwidgettexts.cpp" line="+24"/>
        <source>An error occurred when writing to the file.</source>
        <translation>An error occurred when writing to the file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred when reading from the file.</source>
        <translation>An error occurred when reading from the file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be accessed.</source>
        <translation>The file could not be accessed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be opened.</source>
        <translation>The file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Application will switch to home screen.</source>
        <translation>Application will switch to home screen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindowpreferences.cpp" line="+63"/>
        <location filename="../../app/mainwindowselection.cpp" line="+89"/>
        <location filename="../../app/modeswitcher.cpp" line="+71"/>
        <location line="+212"/>
        <location filename="../../app/projectfilecommands.cpp" line="+83"/>
        <location line="+118"/>
        <location line="+11"/>
        <location line="+76"/>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="+89"/>
        <location filename="../../app/statusbarindicators.cpp" line="+17"/>
        <source>Device configuration is incomplete!</source>
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/statusbarindicators.cpp" line="+2"/>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+299"/>
        <source>The application could not connect to the sensor.</source>
        <translation>The application could not connect to the sensor.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowselection.cpp" line="-1"/>
        <location filename="../../app/projectfilecommands.cpp" line="-88"/>
        <location line="+11"/>
        <source>The application is initializing settings.</source>
        <translation>The application is initializing settings.</translation>
    </message>
    <message>
        <location filename="../../app/statusbarindicators.cpp" line="+50"/>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sensor connected</source>
        <translation>Sensor connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor disconnected</source>
        <translation>Sensor disconnected</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="+117"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowui.cpp" line="+31"/>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization(including ethernet setting)</source>
        <translation>Initialization(including ethernet setting)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor Reboot</source>
        <translation>Sensor Reboot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML file format</source>
        <translation>XML file format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Application</source>
        <translation>About Application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wire Connection</source>
        <translation>Wire Connection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor initialize</source>
        <translation>Sensor initialize</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <comment>menu of the user manuals</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="+206"/>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>This application is not compatible with the connected sensor version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update the application to the latest version.</source>
        <translation>Update the application to the latest version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connected sensor is not supported.</source>
        <translation>The connected sensor is not supported.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check the sensor sepcification.</source>
        <translation>Please check the sensor specification.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sensor is in setting mode.</source>
        <translation>Sensor is in setting mode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Normal operation will continue with the previous settings if the sensor is disconnected.</translation>
    </message>
    <message>
        <location line="+257"/>
        <source>The connection to the sensor was lost while the settings were read.</source>
        <translation>The connection to the sensor was lost while the settings were read.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The settings were not read. Read them again once the sensor is connected.</source>
        <translation>The settings were not read. Read them again once the sensor is connected.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Monitor does not show the sensor&apos;s settings. They are read again when the sensor is connected.</source>
        <translation>The Monitor does not show the sensor&apos;s settings. They are read again when the sensor is connected.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Connection failed.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="-19"/>
        <location filename="../../app/sessionlifecycle.cpp" line="+2"/>
        <location line="+25"/>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../app/sessionlifecycle.cpp" line="-2"/>
        <source>Communication with sensor failed.</source>
        <translation>Communication with sensor failed.</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="-320"/>
        <source>The sensor does not respond.</source>
        <translation>The sensor does not respond.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the power supply and the cable of the sensor, then connect again.</source>
        <translation>Check the power supply and the cable of the sensor, then connect again.</translation>
    </message>
    <message>
        <location line="+350"/>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>The sensor is unplugged from the computer.
The application is closing the connection.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The configuration is incomplete!</source>
        <translation>The configuration is incomplete!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please redo the configuration using USB communication.</source>
        <translation>Please redo the configuration using USB communication.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This sensor does not support device configuration via Ethernet connection.</source>
        <translation>This sensor does not support device configuration via Ethernet connection.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disconnects the connection.</source>
        <translation>Disconnects the connection.</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="-305"/>
        <source>The application is transitioning to monitor mode.</source>
        <translation>The application is transitioning to monitor mode.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The application is transitioning to edition mode.</source>
        <translation>The application is transitioning to edition mode.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to read settings from sensor?</source>
        <translation>Do you want to read settings from sensor?</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The application is reading settings from sensor.</source>
        <translation>The application is reading settings from sensor.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>Password has been corrupted and restored to its default setting.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+30"/>
        <source>Sensor will reboot.</source>
        <translation>Sensor will reboot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Sensor is operating normally. Restart request is ignored.</source>
        <translation>Sensor is operating normally. Restart request is ignored.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sensor is rebooting.</source>
        <translation>Sensor is rebooting.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sensor will be initialized.</source>
        <translation>Sensor will be initialized.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initializing in factory default state...</source>
        <translation>Initializing in factory default state...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sensor is initialized.</source>
        <translation>Sensor is initialized.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor initialization process failed.</source>
        <translation>Sensor initialization process failed.</translation>
    </message>
    <message>
        <location filename="../../app/helpcommands.cpp" line="+59"/>
        <source>XML file format could not be opened.</source>
        <translation>XML file format could not be opened.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+27"/>
        <source>Reading the reference areas.</source>
        <translation>Reading the reference areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the protection areas.</source>
        <translation>Reading the protection areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the warning areas.</source>
        <translation>Reading the warning areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the muting areas.</source>
        <translation>Reading the muting areas.</translation>
    </message>
    <message>
        <location filename="../../app/projectfilecommands.cpp" line="-107"/>
        <source>All File</source>
        <translation>All File</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+420"/>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
    <message>
        <location line="-415"/>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SD/FoE File</source>
        <translation>SD/FoE File</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+43"/>
        <location line="+223"/>
        <source>Initializing sensor settings...</source>
        <translation>Initializing sensor settings...</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Template file could not be opened.</source>
        <translation>Template file could not be opened.</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+205"/>
        <source>The application is opening file.</source>
        <translation>The application is opening file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project file</source>
        <translation>Open project file</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>Open project file or measurement file</source>
        <translation>Open project file or measurement file</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+81"/>
        <source>Project could not be opened.</source>
        <translation>Project could not be opened.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Log replay requires disconnecting from sensor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to disconnect?</source>
        <translation>Do you want to disconnect?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open measurement file</source>
        <translation>Open measurement file</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save project file</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the settings to file...</source>
        <translation>Saving the settings to file...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Project could not be saved</source>
        <translation>Project could not be saved</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowpreferences.cpp" line="-1"/>
        <source>The application is quitting.</source>
        <translation>The application is quitting.</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <location filename="../../app/manualmenumanager.cpp" line="+118"/>
        <source>Manual for the selected language is missing.</source>
        <translation>Manual for the selected language is missing.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual file could not be opened.</source>
        <translation>Manual file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <location filename="../../settings/masterslavesetting.cpp" line="+21"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Master slave settings</source>
        <translation>Master slave settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use slave outputs</source>
        <translation>Use slave outputs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Transmit slave&apos;s output state to master</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <location filename="../../functionpages/masterslavesettingwidget.cpp" line="+124"/>
        <source>Slave 4 cannot be connected: a master takes at most three slave units.</source>
        <translation>Slave 4 cannot be connected: a master takes at most three slave units.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave settings (Enabled)</source>
        <translation>Master slave settings (Enabled)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit OSSD state to master.</source>
        <translation>Transmit OSSD state to master.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <location filename="../../logs/measurementmanager.cpp" line="+343"/>
        <source>Target position is out of range.</source>
        <translation>Target position is out of range.</translation>
    </message>
</context>
<context>
    <name>MinMaxSpinBox</name>
    <message>
        <location filename="../../settingfields/minmaxspinbox.cpp" line="+64"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <location filename="../../app/modeselection.cpp" line="+127"/>
        <source>This sensor cannot be configured over Ethernet. Connect it by USB to change its settings; over Ethernet it can be monitored.</source>
        <translation>This sensor cannot be configured over Ethernet. Connect it by USB to change its settings; over Ethernet it can be monitored.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <location filename="../../monitor/monitortoolbox.cpp" line="+109"/>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Recorder</source>
        <translation>Event Recorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <location filename="../../areaedit/multilinedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Muti-Line Numeric Input</source>
        <translation>Multi-Line Numeric Input</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>MultiLineTableModel</name>
    <message>
        <location filename="../../areaedit/multilinetablemodel.cpp" line="+51"/>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>MutingCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/mutingcommonsettingwidget.cpp" line="+35"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>MutingSetting</name>
    <message>
        <location filename="../../settings/mutingsetting.cpp" line="+78"/>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MUTING4 - MUTING3</source>
        <translation>MUTING4 - MUTING3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MUTING3 - MUTING4</source>
        <translation>MUTING3 - MUTING4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1 signal</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <location filename="../../functionpages/mutingsettingoncewidget.cpp" line="+116"/>
        <source>Signal inputs</source>
        <translation>Signal inputs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input Sequence</source>
        <translation>Muting input Sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractmachine.cpp" line="+83"/>
        <location line="+5"/>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sensor refused the value %1 for %2.</source>
        <translation>The sensor refused the value %1 for %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sensor did not keep the value %1 written for %2.</source>
        <translation>The sensor did not keep the value %1 written for %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sensor is unpluged from the computer.</source>
        <translation>The sensor is unplugged from the computer.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractprodutcommand.cpp" line="+37"/>
        <source>the mark of an unfinished calibration</source>
        <translation>the mark of an unfinished calibration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination warning threshold</source>
        <translation>the contamination warning threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination error threshold</source>
        <translation>the contamination error threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the channel to calibrate</source>
        <translation>the channel to calibrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the DA value</source>
        <translation>the DA value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the number of measurements averaged</source>
        <translation>the number of measurements averaged</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the calibration mode</source>
        <translation>the calibration mode</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>Open Error</source>
        <translation>Open Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not connect to sensor.</source>
        <translation>Could not connect to sensor.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractreturnparametermachine.cpp" line="+186"/>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_ContamiDataMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_contamidatamachine.cpp" line="+65"/>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No5</name>
    <message>
        <location filename="../../windowreplacement/owr_dacalculationmachine_no5.cpp" line="+136"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <location filename="../../windowreplacement/owr_logsmanager.cpp" line="+177"/>
        <source>Created files</source>
        <translation>Created files</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <location filename="../../windowreplacement/owr_machine.cpp" line="+266"/>
        <source>Failed to create log file.</source>
        <translation>Failed to create log file.</translation>
    </message>
    <message>
        <location line="+135"/>
        <location line="+8"/>
        <source>Preparing adjustment</source>
        <translation>Preparing adjustment</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+55"/>
        <source>Updating adjusted parameters in sensor</source>
        <translation>Updating adjusted parameters in sensor</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Checking sensor parameters</source>
        <translation>Checking sensor parameters</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Ending adjustment</source>
        <translation>Ending adjustment</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Finished adjustment</source>
        <translation>Finished adjustment</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed adjustment</source>
        <translation>Failed adjustment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_preparationmachine.cpp" line="+160"/>
        <source>Sensor is in lockout state.</source>
        <translation>Sensor is in lockout state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>Can not start adjustment.</translation>
    </message>
</context>
<context>
    <name>OWR_RTVQProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_rtvqprodutcommand.cpp" line="+28"/>
        <source>the DA values of all channels</source>
        <translation>the DA values of all channels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the DA value of channel %1</source>
        <translation>the DA value of channel %1</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractrebootmachine.cpp" line="+12"/>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
    <message>
        <location filename="../../windowreplacement/owr_rebootmachine.cpp" line="+41"/>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_startcheckmachine.cpp" line="+68"/>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>Disable the master-slave function before the adjustment by this application.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensor is in lockout state.</source>
        <translation>Sensor is in lockout state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>Can not start adjustment.</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablerecoverymaschine.cpp" line="+98"/>
        <source>Restoration file does not exist.</source>
        <translation>Restoration file does not exist.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read restoration file.</source>
        <translation>Failed to read restoration file.</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablesavemachine.cpp" line="+57"/>
        <source>Failed to save sensor parameter.</source>
        <translation>Failed to save sensor parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <location filename="../../windowreplacement/owr_variablepitchbase.cpp" line="+107"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_writecontamitablemachine.cpp" line="+117"/>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <location filename="../../widgets/operationprogress.cpp" line="+189"/>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Time remaining: Calculating...</source>
        <translation>Time remaining: Calculating...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%0 hour </source>
        <translation>%0 hour </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%0 min </source>
        <translation>%0 min </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%0 sec</source>
        <translation>%0 sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time remaining: About </source>
        <translation>Time remaining: About </translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <location filename="../../windowreplacement/opticalwindowreplacementwidget.cpp" line="+177"/>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for saving restoration files</source>
        <translation>Folder for saving restoration files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>・Replace the new optical window at clean environment.</source>
        <translation>・Replace the new optical window at clean environment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・Disable the master-slave function during the adjustment by this application.</source>
        <translation>・Disable the master-slave function during the adjustment by this application.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to the troubleshooting for the error number.</source>
        <translation>Refer to the troubleshooting for the error number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start
Calibration</source>
        <translation>Start
Calibration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</source>
        <translation>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</source>
        <translation>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Was not able to create restoration  files.</source>
        <translation>Was not able to create restoration  files.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>Save location of restoration files must be writable folder.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>Select Path Error</source>
        <translation>Select Path Error</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Folder not selected.</source>
        <translation>Folder not selected.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder not exists.</source>
        <translation>Folder not exists.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Adjustment has been completed.</source>
        <translation>Adjustment has been completed.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The connection to the sensor has been closed. Connect again to go on working with the sensor.</source>
        <translation>The connection to the sensor has been closed. Connect again to go on working with the sensor.</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OutputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/outputbitassign_rtv.cpp" line="+15"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Detection</source>
        <translation>Detection</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting_Override</source>
        <translation>Muting/Override</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Request</source>
        <translation>Reset Request</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder A Speed</source>
        <translation>Encoder A Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>Encoder B Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern Number</source>
        <translation>Encoder Pattern Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Inverted Encoder Pattern Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Area Number</source>
        <translation>Operation Area Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Operation Area Number</source>
        <translation>Inverted Operation Area Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code</source>
        <translation>Error Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error State</source>
        <translation>Error State</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>Laser Off Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Mode</source>
        <translation>Operation Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Warning</source>
        <translation>Contamination Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Error</source>
        <translation>Contamination Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Status</source>
        <translation>Reference Status</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../../widgets/passworddialog.cpp" line="+77"/>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+4"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Password not correct !</source>
        <translation>Password not correct !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password.</source>
        <translation>Enter 8 digit password.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retype</source>
        <translation>Retype</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Key-in the new password, and retype the password to confirm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password to log-in.</source>
        <translation>Enter 8 digit password to log-in.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password not correct!</source>
        <translation>Password not correct!</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+5"/>
        <source>Password is empty.</source>
        <translation>Password is empty.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Password needs 8 characters.</source>
        <translation>Password needs 8 characters.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password and confirmation do not match.</source>
        <translation>Password and confirmation do not match.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <location filename="../../pdfreport/pdfprojectmanager.cpp" line="+26"/>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
</context>
<context>
    <name>PinAssignWidget</name>
    <message>
        <location filename="../../wiring/pinassignwidget.ui" line="+31"/>
        <source>Pin info</source>
        <translation>Pin info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bit info</source>
        <translation>Bit info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>PinAssign_RTV</name>
    <message>
        <location filename="../../wiring/connectorpins.cpp" line="+8"/>
        <location line="+9"/>
        <source>RESET1</source>
        <translation>RESET1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>RES_REQ1</source>
        <translation>RES_REQ1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>RESET2</source>
        <translation>RESET2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>RES_REQ2</source>
        <translation>RES_REQ2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P1_MUT_IN1</source>
        <translation>P1_MUT_IN1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P1_MUT_IN2</source>
        <translation>P1_MUT_IN2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OVERRIDE1</source>
        <translation>OVERRIDE1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MUT_OUT1</source>
        <translation>MUT_OUT1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P2_MUT_IN1</source>
        <translation>P2_MUT_IN1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P2_MUT_IN2</source>
        <translation>P2_MUT_IN2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OVERRIDE2</source>
        <translation>OVERRIDE2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MUT_OUT2</source>
        <translation>MUT_OUT2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ENC1_A</source>
        <translation>ENC1_A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC1_B</source>
        <translation>ENC1_B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC2_A</source>
        <translation>ENC2_A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC2_B</source>
        <translation>ENC2_B</translation>
    </message>
    <message>
        <location filename="../../wiring/pinassign_rtv.cpp" line="+33"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+24V DC</source>
        <translation>+24V DC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0V DC</source>
        <translation>0V DC</translation>
    </message>
</context>
<context>
    <name>PinAssign_RTVQ</name>
    <message>
        <location filename="../../wiring/connectorpins.cpp" line="+4"/>
        <source>ENC3_A</source>
        <translation>ENC3_A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC3_B</source>
        <translation>ENC3_B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC4_A</source>
        <translation>ENC4_A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENC4_B</source>
        <translation>ENC4_B</translation>
    </message>
</context>
<context>
    <name>PinAssign_VN</name>
    <message>
        <location filename="../../wiring/pinassign_vn.cpp" line="+41"/>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
</context>
<context>
    <name>PinAssign_VNQ</name>
    <message>
        <location filename="../../wiring/pinassign_vnq.cpp" line="+14"/>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <location filename="../../areaedit/plotareaform.cpp" line="+172"/>
        <location line="+171"/>
        <source>Plot Area</source>
        <translation>Plot Area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Mouse Position</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius : --</source>
        <translation>Radius : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : --</source>
        <translation>Step : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle : --</source>
        <translation>Angle : --</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+1"/>
        <source>Canvas rotation</source>
        <translation>Canvas rotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas flip</source>
        <translation>Canvas flip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom fit</source>
        <translation>Zoom fit</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start update</source>
        <translation>Start update</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+288"/>
        <location line="+8"/>
        <source>Save canvas image</source>
        <translation>Save canvas image</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Image File (*.png)</source>
        <translation>Image File (*.png)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The canvas image could not be saved to %1.</source>
        <translation>The canvas image could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepaneloncewidget.cpp" line="+84"/>
        <source>Change color</source>
        <translation>Change color</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show dead zone</source>
        <translation>Show dead zone</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepanelwidget.cpp" line="+187"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Zone View</source>
        <translation>Zone View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection highlight</source>
        <translation>Detection highlight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <location filename="../../catalogue/pluginloader.cpp" line="+103"/>
        <source>%1: the includes expand to more than %2 bytes.</source>
        <translation>%1: the includes expand to more than %2 bytes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the includes expand more than %2 times.</source>
        <translation>%1: the includes expand more than %2 times.</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <location filename="../../edition/progressstate.cpp" line="+140"/>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error detected</source>
        <translation>Error detected</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <location filename="../../files/projectencodersection.cpp" line="+145"/>
        <source>Kept encoder records, line %1</source>
        <translation>Kept encoder records, line %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept encoder records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the encoder records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>Kept encoder records, lines %1 to %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileSuffixes</name>
    <message>
        <location filename="../../files/projectfilesuffixes.cpp" line="+83"/>
        <source>scan logs of at most %1 scans</source>
        <translation>scan logs of at most %1 scans</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings files for SD cards and EtherCAT</source>
        <translation>settings files for SD cards and EtherCAT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML area files</source>
        <translation>XML area files</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project files</source>
        <translation>project files</translation>
    </message>
</context>
<context>
    <name>ProjectFunctionSections</name>
    <message>
        <location filename="../../files/projectfunctionsections.cpp" line="+374"/>
        <source>Area sequence rows all assigned, line %1</source>
        <translation>Area sequence rows all assigned, line %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>ProjectHeldAreaRecordsSection</name>
    <message>
        <location filename="../../files/projectheldarearecordssection.cpp" line="+94"/>
        <source>Kept area records, line %1</source>
        <extracomment>A line of the per-area records kept in a project file that the open passed by: its place in the section.</extracomment>
        <translation>Kept area records, line %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept area records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the per-area records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>Kept area records, lines %1 to %2</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <location filename="../../files/projectmanager.cpp" line="+95"/>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../areas/regionmutingtype.cpp" line="+243"/>
        <source>Muting%1</source>
        <translation>Muting%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionprotectiontype.cpp" line="+14"/>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionreferencetype.cpp" line="+25"/>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</translation>
    </message>
    <message>
        <location filename="../../areas/regionsections.cpp" line="+44"/>
        <source>[%1 - %2] Steps should cover at least %3deg.</source>
        <translation>[%1 - %2] Steps should cover at least %3deg.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Should be properly configured zone.</source>
        <translation>Should be properly configured zone.</translation>
    </message>
    <message>
        <location filename="../../areas/regionwarningtype.cpp" line="+14"/>
        <source>Warning%1</source>
        <translation>Warning%1</translation>
    </message>
    <message>
        <location filename="../../pdfreport/createpdf.cpp" line="+81"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Safety Sensor</source>
        <translation>Safety Sensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings Report</source>
        <translation>Settings Report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor Report</source>
        <translation>Sensor Report</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+53"/>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <location line="+93"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+107"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+0"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+5"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error logs</source>
        <translation>Error logs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+12"/>
        <source>Detection logs</source>
        <translation>Detection logs</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="-15"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="+53"/>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="+42"/>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <location filename="../../pdfreport/safetyprojectreport.cpp" line="+338"/>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportgeneralsections.cpp" line="+28"/>
        <source>Application information</source>
        <translation>Application information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application name</source>
        <translation>Application name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>Application version</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-124"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area%1</source>
        <translation>Area%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-22"/>
        <location line="+37"/>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Log%1</source>
        <translation>Log%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>QResizeMessageBox</name>
    <message>
        <location filename="../../widgets/qresizemessagebox.cpp" line="+67"/>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>ReadFlagFields</name>
    <message>
        <location filename="../../protocol/readflagfields.cpp" line="+45"/>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock input %1 wired</source>
        <translation>Interlock input %1 wired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input %1 wired</source>
        <translation>Muting input %1 wired</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock %1 enabled</source>
        <translation>Interlock %1 enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting %1 enabled</source>
        <translation>Muting %1 enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode enabled</source>
        <translation>Laser off mode enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down configuration enabled</source>
        <translation>Upside down configuration enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitoring enabled</source>
        <translation>Reference monitoring enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display enabled</source>
        <translation>7 segment display enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM %1 enabled</source>
        <translation>EDM %1 enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dual protection enabled</source>
        <translation>Dual protection enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area sequence check enabled</source>
        <translation>Area sequence check enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input enabled</source>
        <translation>Encoder input enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input E enabled</source>
        <translation>Encoder input E enabled</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder signals over the fieldbus</source>
        <translation>Encoder signals over the fieldbus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 speed check</source>
        <translation>Encoder pattern %1 speed check</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 independent check</source>
        <translation>Encoder pattern %1 independent check</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoders 3 and 4 used</source>
        <translation>Encoders 3 and 4 used</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder signals on the sensor&apos;s inputs</source>
        <translation>Encoder signals on the sensor&apos;s inputs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encoder pattern %1 angular speed check</source>
        <translation>Encoder pattern %1 angular speed check</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the encoders</source>
        <translation>Encoder pattern %1 FSoE speed check of the encoders</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the controller</source>
        <translation>Encoder pattern %1 FSoE speed check of the controller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the encoders</source>
        <translation>Encoder pattern %1 FSoE angular speed check of the encoders</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the controller</source>
        <translation>Encoder pattern %1 FSoE angular speed check of the controller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE independent check</source>
        <translation>Encoder pattern %1 FSoE independent check</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Master-slave enabled</source>
        <translation>Master-slave enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave outputs used</source>
        <translation>Slave outputs used</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP output enabled</source>
        <translation>UDP output enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VN compatible mode enabled</source>
        <translation>VN compatible mode enabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave OSSD sent to the master</source>
        <translation>Slave OSSD sent to the master</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed input mode enabled</source>
        <translation>Fixed input mode enabled</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Area %1 may follow area %2</source>
        <translation>Area %1 may follow area %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Interlock %1 start/restart</source>
        <translation>Interlock %1 start/restart</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interlock %1 communication error</source>
        <translation>Interlock %1 communication error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock %1 manual restart after a communication error</source>
        <translation>Interlock %1 manual restart after a communication error</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reference response time</source>
        <translation>Reference response time</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Interlock %1 manual start</source>
        <translation>Interlock %1 manual start</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Interlock %1 manual restart</source>
        <translation>Interlock %1 manual restart</translation>
    </message>
</context>
<context>
    <name>ReferenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/referencecommonsettingwidget.cpp" line="+56"/>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSetting</name>
    <message>
        <location filename="../../settings/referencemonitorsetting.cpp" line="+54"/>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same as off-response time of Protection Zone1</source>
        <translation>Same as off-response time of Protection Zone1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <location filename="../../settingfields/referencemonitorsettingwidget.cpp" line="+117"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <location filename="../../areas/regionobject.cpp" line="+82"/>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <location filename="../../areaedit/regionparametersview.cpp" line="+80"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+36"/>
        <source>2.5 m</source>
        <translation>2.5 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>5.3 m</source>
        <translation>5.3 m</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>2.1 m</source>
        <translation>2.1 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3.3 m</source>
        <translation>3.3 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2.8 m</source>
        <translation>2.8 m</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionviewform.cpp" line="+183"/>
        <source>Region Settings</source>
        <translation>Region Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain / Dust Filter</source>
        <translation>Rain / Dust Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+372"/>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Unsupported characters copied in the system clipboard are reset to 0.</translation>
    </message>
</context>
<context>
    <name>ReportSaveProgress</name>
    <message>
        <location filename="../../pdfreport/reportsaveprogress.cpp" line="+125"/>
        <source>Report file was saved.</source>
        <translation>Report file was saved.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Writing the report file...</source>
        <translation>Writing the report file...</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeStaticFSoEEncoder</name>
    <message>
        <location filename="../../sheets/reportvariabletalbestaticfsoeencoder.cpp" line="+11"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+195"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+594"/>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Sensor couldn&apos;t clear the error log.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Sensor couldn&apos;t read the error log.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Sensor couldn&apos;t clear the detection log.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Sensor couldn&apos;t read the detection log.</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+10"/>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Detection/Error log is not available via Ethernet communication</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Log deletion is not available for Ethernet communication</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+30"/>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="-2"/>
        <source>TabWidget</source>
        <translation>TabWidget</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project report</source>
        <translation>Project report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error report</source>
        <translation>Error report</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detection log report</source>
        <translation>Detection log report</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <location filename="../../logs/safetymeasurefile05.cpp" line="+424"/>
        <source>%1 was not opened: it holds more than %2 scans, more than any scan log holds.</source>
        <translation>%1 was not opened: it holds more than %2 scans, more than any scan log holds.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: the sensor settings and areas at its start take more than %2, more than any scan log holds, so the file is damaged.</source>
        <translation>%1 was not opened: the sensor settings and areas at its start take more than %2, more than any scan log holds, so the file is damaged.</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-65"/>
        <location line="+22"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-7"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportencodersections.cpp" line="+338"/>
        <source>ZEB</source>
        <translation>ZEB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE</source>
        <translation>FSoE</translation>
    </message>
</context>
<context>
    <name>SafetyProtocol_t05</name>
    <message>
        <location filename="../../protocol/safetyprotocol_t05areareplies.cpp" line="+112"/>
        <source>Area %1 reference zone vertex mark on an empty step (steps %2 to %3)</source>
        <translation>Area %1 reference zone vertex mark on an empty step (steps %2 to %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Area %1 muting zone %2 empty where its protection zone reaches (steps %3 to %4)</source>
        <translation>Area %1 muting zone %2 empty where its protection zone reaches (steps %3 to %4)</translation>
    </message>
</context>
<context>
    <name>SafetyVexProtocol_t05_Ver1_0_X</name>
    <message>
        <location filename="../../protocol/safetyvexprotocol_t05_ver1_0_xinformation.cpp" line="+234"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>Area %1 protection zone %2 on delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>Area %1 warning zone %2 on delay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>Area %1 protection zone %2 off delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>Area %1 warning zone %2 off delay</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Area %1 protection zone %2 rain / dust filter</source>
        <translation>Area %1 protection zone %2 rain / dust filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 rain / dust filter</source>
        <translation>Area %1 warning zone %2 rain / dust filter</translation>
    </message>
</context>
<context>
    <name>SdProjectManager</name>
    <message>
        <location filename="../../files/sdprojectmanager.cpp" line="+34"/>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>SensingCommonSettingWidget</name>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+213"/>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
</context>
<context>
    <name>SensingCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/sensingcommontabwidget.cpp" line="+43"/>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <location filename="../../settings/sensingsetting.cpp" line="+160"/>
        <location line="+10"/>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed Input Mode</source>
        <translation>Fixed Input Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pair Input Mode</source>
        <translation>Pair Input Mode</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Request</source>
        <translation>Reset Request</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting Output</source>
        <translation>Muting Output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low temperature error at power-on</source>
        <translation>Low temperature error at power-on</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area Input Mode</source>
        <translation>Area Input Mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auxiliary output</source>
        <translation>Auxiliary output</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <location filename="../../settingfields/auxiliaryoutputform.cpp" line="+29"/>
        <source>Auxiliary Outputs</source>
        <translation>Auxiliary Outputs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary Output1</source>
        <translation>Auxiliary Output1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary Output2</source>
        <translation>Auxiliary Output2</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+4"/>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
    <message>
        <location filename="../../settingfields/contaminationwarningform.cpp" line="+45"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-48"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../../settingfields/operationmodeform.cpp" line="+48"/>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>Warning: Operation mode of the master unit should
 match with all the slave units.</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="-24"/>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input mode</source>
        <translation>Area input mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pair input mode</source>
        <translation>Pair input mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed input mode</source>
        <translation>Fixed input mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Input  Signals</source>
        <translation>Valid Input  Signals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed(ON) Input Signals</source>
        <translation>Fixed(ON) Input Signals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warning: Active areas of the master unit should
match with all the slave units.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-9"/>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+16"/>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser off mode (Enabled)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser off mode (Disabled)</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+143"/>
        <source>Transmission failed while starting the communication.</source>
        <translation>Transmission failed while starting the communication.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Transmission failed while configuring the functional settings.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Transmission failed while configuring the reference area.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Transmission failed while configuring the protection areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Transmission failed while configuring the warning areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Transmission failed while configuring the muting areas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while finishing the communication.</source>
        <translation>Transmission failed while finishing the communication.</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+287"/>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+3"/>
        <source>Transmission failed.</source>
        <translation>Transmission failed.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Verification is not complete for all areas.</source>
        <translation>Verification is not complete for all areas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Transmission will be started.</source>
        <translation>Transmission will be started.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save will be started.</source>
        <translation>Save will be started.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+6"/>
        <source>The connection to the sensor was lost during the transmission.</source>
        <translation>The connection to the sensor was lost during the transmission.</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+30"/>
        <source>The sensor may hold an incomplete configuration. Transmit the configuration again once the sensor is connected.</source>
        <translation>The sensor may hold an incomplete configuration. Transmit the configuration again once the sensor is connected.</translation>
    </message>
    <message>
        <location filename="../../edition/editionmachinelinks.cpp" line="+59"/>
        <source>Changing Password succeeded.</source>
        <translation>Changing Password succeeded.</translation>
    </message>
    <message>
        <location filename="../../edition/sensoreditionwidget.cpp" line="+780"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <location filename="../../monitor/sensormonitorwidget.cpp" line="+308"/>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
    <message>
        <location filename="../../monitor/monitordocks.cpp" line="+161"/>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log table</source>
        <translation>Log table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot panel</source>
        <translation>Plot panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection table</source>
        <translation>Detection table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input/Output information</source>
        <translation>Input/Output information</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Contamination Level</source>
        <translation>Contamination Level</translation>
    </message>
    <message>
        <location filename="../../monitor/monitorscanpresenter.cpp" line="+223"/>
        <source>Laser off</source>
        <translation>Laser off</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <location filename="../../app/sensorprofilemodel.cpp" line="+89"/>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Ver</source>
        <translation>Min Ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
</context>
<context>
    <name>SensorTextRule</name>
    <message>
        <location filename="../../catalogue/sensortextrule.cpp" line="+30"/>
        <source>%1 characters</source>
        <extracomment>The length of a text named in a correction.</extracomment>
        <translation>%1 characters</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="-65"/>
        <location line="+478"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Initiating the transmission process...</source>
        <translation>Initiating the transmission process...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process initiated.</source>
        <translation>Transmission process initiated.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>Transmitting and verifying functional settings...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuctional settings transmission completed.</source>
        <translation>Functional settings transmission completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying reference area...</source>
        <translation>Transmitting and verifying reference area...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference area settings transmission completed.</source>
        <translation>Reference area settings transmission completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Transmitting and verifying protection areas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection area settings transmission completed.</source>
        <translation>Protection area settings transmission completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Transmitting and verifying warning areas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning area settings transmission completed.</source>
        <translation>Warning area settings transmission completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Transmitting and verifying  muting areas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting area settings transmission completed.</source>
        <translation>Muting area settings transmission completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completing the transmission process.</source>
        <translation>Completing the transmission process.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process completed.</source>
        <translation>Transmission process completed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Restarting the sensor. Please wait.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+287"/>
        <source>Sensor is restarted.</source>
        <translation>Sensor is restarted.</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+248"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Progress: </source>
        <translation>Progress: </translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sensor restart was suspended.</source>
        <translation>Sensor restart was suspended.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <location filename="../../link/serialconnectionwidget.cpp" line="+197"/>
        <source>-- press rescan --</source>
        <translation>-- press rescan --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <location filename="../../link/serialconnectionwidget.ui" line="+6"/>
        <source>Serial Connection</source>
        <translation>Serial Connection</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connect device</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disconnect device</source>
        <translation>Disconnect device</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <location filename="../../settingfields/settingfield.cpp" line="+124"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>SettingFieldRanges</name>
    <message>
        <location filename="../../catalogue/settingfieldranges.cpp" line="+267"/>
        <source>Muting %1 input sequence</source>
        <translation>Muting %1 input sequence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 time interval between inputs</source>
        <translation>Muting %1 time interval between inputs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum muting period</source>
        <translation>Muting %1 maximum muting period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum override period</source>
        <translation>Muting %1 maximum override period</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 delay</source>
        <translation>Interlock %1 delay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 start/restart mode</source>
        <translation>Interlock %1 start/restart mode</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interlock %1 restart after a communication error</source>
        <translation>Interlock %1 restart after a communication error</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Reference monitor tolerance</source>
        <translation>Reference monitor tolerance</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE address</source>
        <translation>FSoE address</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UDP port number</source>
        <translation>UDP port number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP send interval</source>
        <translation>UDP send interval</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UDP output mode</source>
        <translation>UDP output mode</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP data type</source>
        <translation>UDP data type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master/slave device</source>
        <translation>Master/slave device</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP retransmission time</source>
        <translation>TCP retransmission time</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Laser off area</source>
        <translation>Laser off area</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reference monitor response time</source>
        <translation>Reference monitor response time</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EDM %1 on delay</source>
        <translation>EDM %1 on delay</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDM %1 off delay</source>
        <translation>EDM %1 off delay</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="-27"/>
        <source>Encoder 1/2 tolerance</source>
        <translation>Encoder 1/2 tolerance</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Encoder 3/4 tolerance</source>
        <translation>Encoder 3/4 tolerance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FSoE encoder 1/2 tolerance</source>
        <translation>FSoE encoder 1/2 tolerance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE encoder 3/4 tolerance</source>
        <translation>FSoE encoder 3/4 tolerance</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Right side encoders</source>
        <translation>Right side encoders</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Encoder %1 pulse count</source>
        <translation>Encoder %1 pulse count</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>AGV width</source>
        <translation>AGV width</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Encoder area switching type</source>
        <translation>Encoder area switching type</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encoder 3 input</source>
        <translation>Encoder 3 input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 4 input</source>
        <translation>Encoder 4 input</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Encoder pattern count</source>
        <translation>Encoder pattern count</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Area %1 scan skip count</source>
        <translation>Area %1 scan skip count</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>UDP IP address</source>
        <translation>UDP IP address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP subnet mask</source>
        <translation>UDP subnet mask</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP gateway</source>
        <translation>UDP gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+399"/>
        <source>Area %1 comment</source>
        <translation>Area %1 comment</translation>
    </message>
    <message>
        <location line="-352"/>
        <source>Area %1 protection zone %2 minimum detection width</source>
        <translation>Area %1 protection zone %2 minimum detection width</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Area %1 protection zone count</source>
        <translation>Area %1 protection zone count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone count</source>
        <translation>Area %1 warning zone count</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area %1 reference zone range</source>
        <translation>Area %1 reference zone range</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 protection zone %2 range</source>
        <translation>Area %1 protection zone %2 range</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone %2 range</source>
        <translation>Area %1 warning zone %2 range</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 muting zone %2 range</source>
        <translation>Area %1 muting zone %2 range</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Area %1 reference zone outside its vertex marks (steps %2 to %3)</source>
        <translation>Area %1 reference zone outside its vertex marks (steps %2 to %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)</source>
        <translation>Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1: %2 is modified to %3.</source>
        <extracomment>A value of a file or of the sensor outside what the field takes: field, value found, value now.</extracomment>
        <translation>%1: %2 is modified to %3.</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settingfields/settingscontainerwidget.cpp" line="+175"/>
        <source>Invalid setting block found.</source>
        <translation>Invalid setting block found.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Invalid setting block name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../../app/splashscreen.cpp" line="+15"/>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <location filename="../../areaedit/squaredrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dimention</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <location filename="../../files/tplprojectmanager.cpp" line="+5"/>
        <source>Template file</source>
        <translation>Template file</translation>
    </message>
</context>
<context>
    <name>UDPSettingWidget</name>
    <message>
        <location filename="../../functionwindow/udpsettingwidget.cpp" line="+204"/>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
</context>
<context>
    <name>UdpCommunicationSetting</name>
    <message>
        <location filename="../../settings/udpcommunicationsetting.cpp" line="+36"/>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+8"/>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+9"/>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>multiple packets</source>
        <translation>multiple packets</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
</context>
<context>
    <name>VNQ_SelectAreaComboBox</name>
    <message>
        <location filename="../../encoder/vnq_selectareacombobox.cpp" line="+15"/>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>VersionReadMachine_V2</name>
    <message>
        <location filename="../../protocol/versionreadmachine_v2.cpp" line="+125"/>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <location filename="../../app/welcomewindowwidget.cpp" line="+172"/>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open project file 
or measurement file</source>
        <translation>Open project file 
or measurement file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <location filename="../../wiring/wireconnectiondialog.ui" line="+9"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+139"/>
        <location line="+66"/>
        <source>Wire connection</source>
        <translation>Wire connection</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="-55"/>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+7"/>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show single page</source>
        <translation>Show single page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show facing pages</source>
        <translation>Show facing pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show overview of all pages</source>
        <translation>Show overview of all pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save wire connection diagram</source>
        <translation>Save wire connection diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The PDF file could not be written:
%1</source>
        <translation>The PDF file could not be written:
%1</translation>
    </message>
</context>
<context>
    <name>WireConnectionTableData</name>
    <message>
        <location filename="../../wiring/wireconnectiontabledata.cpp" line="+85"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <location filename="../../files/xmlprojectmanager.cpp" line="+51"/>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 nests its elements more than %2 levels deep.</source>
        <translation>%1 nests its elements more than %2 levels deep.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 declares a document type, which no area file does.</source>
        <translation>%1 declares a document type, which no area file does.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds no area.</source>
        <translation>%1 holds no area.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</source>
        <translation>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</translation>
    </message>
</context>
</TS>
