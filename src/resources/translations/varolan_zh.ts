<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/aboutdialog.cpp" line="+75"/>
        <source>%1 by %2</source>
        <extracomment>About dialog, first line: %1 is the application&apos;s name, %2 its maker (a link).</extracomment>
        <translation>%1，由 %2 提供</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: %1 (Rev %2)</source>
        <extracomment>About dialog, second line: %1 is the version number (1.2.3), %2 the revision number.</extracomment>
        <translation>版本: %1 (修订版 %2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>About this application</source>
        <translation>关于本应用程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <location filename="../../areas/abstractareatablemodel.cpp" line="+117"/>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is changed</source>
        <translation>区域已更改</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <location filename="../../catalogue/abstractcheckunsupportsettings.cpp" line="+22"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>运行模式已改为“保护1 + 警告1, 2”，主从功能已禁用。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小检测宽度已更改为70mm。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off mode is disabled.</source>
        <translation>激光关闭模式已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration is disabled.</source>
        <translation>上下倒置配置已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>编码器输入功能的误差容限已改为45%。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>不支持输入E启用设置，8模式配置已禁用。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>不支持的编码器速度已恢复为默认值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小检测宽度已改为150mm。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>参考监视功能的响应时间已改为1秒。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ethernet information is reset to default.</source>
        <translation>以太网信息已恢复为默认值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder input function is disabled.</source>
        <translation>编码器输入功能已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary output function is disabled.</source>
        <translation>辅助输出功能已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>主从通信错误的独立设置已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent check function is disabled.</source>
        <translation>独立检查功能已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>运行模式已改为“保护1 + 警告1, 2”，编码器输入功能已禁用。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder Input 3,4 is disabled.</source>
        <translation>编码器输入3,4已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain/Dist filter is disabled.</source>
        <translation>雨/尘过滤器已禁用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDM is disabled.</source>
        <translation>EDM已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VN compatible mode is disabled.</source>
        <translation>VN兼容模式已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed input mode is disabled.</source>
        <translation>固定输入模式已禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP重传初始时间已恢复为默认值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission of output state is disabled.</source>
        <translation>输出状态的发送已禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master-slave function is disabled.</source>
        <translation>主从功能已禁用。</translation>
    </message>
</context>
<context>
    <name>AbstractDetectionLogModel</name>
    <message>
        <location filename="../../reportmode/abstractdetectionlogmodel.cpp" line="+34"/>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection3</source>
        <translation>保护3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection4</source>
        <translation>保护4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection5</source>
        <translation>保护5</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>AbstractEncoderPatternSettingWidget</name>
    <message>
        <location filename="../../encoder/abstractencoderpatternsettingwidget.cpp" line="+20"/>
        <location line="+11"/>
        <source>From velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>起始速度 %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+10"/>
        <source>To velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>终止速度 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder velocity</source>
        <translation>编码器速度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent monitoring</source>
        <translation>独立监视</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV速度监视</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV角速度监视</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity[cm/s]</source>
        <translation>速度[cm/s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Angular Velocity[deg/s]</source>
        <translation>角速度[deg/s]</translation>
    </message>
</context>
<context>
    <name>AbstractFileAnalyzer</name>
    <message>
        <location filename="../../files/abstractfileanalyzer.cpp" line="+41"/>
        <source>%1 was not opened: it is empty.</source>
        <translation>未打开 %1：文件为空。</translation>
    </message>
</context>
<context>
    <name>AbstractReportSettingWidget</name>
    <message>
        <location filename="../../sheets/abstractreportsettingwidget.cpp" line="+28"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>断开延迟</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <location filename="../../encoder/angularspeedtablecornerwidget.cpp" line="+34"/>
        <source>Velocity Range</source>
        <translation>速度范围</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <location filename="../../encoder/angularvelocitycalculator.cpp" line="+193"/>
        <source>Angular Velocity Calculator</source>
        <translation>角速度计算器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular Velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV Width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encoder 1, 2 Velocity</source>
        <translation>编码器1, 2速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3, 4 Velocity</source>
        <translation>编码器3, 4速度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area %0</source>
        <translation>区域%0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <location filename="../../areas/areaactionmenu.cpp" line="+52"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo changes</source>
        <translation>重做更改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the current Area</source>
        <translation>复制当前区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cut the current Area</source>
        <translation>剪切当前区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste into the current Area</source>
        <translation>粘贴到当前区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current Area</source>
        <translation>删除当前区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete All Areas</source>
        <translation>删除所有区域</translation>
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
        <translation>A(反相)</translation>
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
        <translation>B(反相)</translation>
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
        <translation>C(反相)</translation>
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
        <translation>D(反相)</translation>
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
        <translation>E(反相)</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidget.cpp" line="+97"/>
        <source>XML file could not be exported.</source>
        <translation>无法导出XML文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML file is imported successfully.</source>
        <translation>XML文件已成功导入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please verify imported data before proceeding.</source>
        <translation>继续之前请检查导入的数据。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="+109"/>
        <location line="+31"/>
        <source>XML file could not be imported.</source>
        <translation>无法导入XML文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetform.cpp" line="+150"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Areas</source>
        <comment>number of active areas</comment>
        <translation>区域数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Input Pattern</source>
        <translation>区域输入模式</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetbudget.cpp" line="+154"/>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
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
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[度]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>步 : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>XML file format is not supported.</source>
        <translation>不支持该XML文件格式。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active area count is insufficient.</source>
        <translation>有效区域数不足。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area configuration is invalid.</source>
        <translation>区域配置无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total zones exceeds the maximum.</source>
        <translation>区的总数超过最大值。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the content of the file.</source>
        <translation>请检查文件内容。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>已删除区域注释中不支持的字符。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>不支持的扫描跳过次数已恢复为默认值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>不支持的响应时间已重置为最接近的值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小检测宽度已更改为70mm。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <location filename="../../areas/areapreview.cpp" line="+136"/>
        <source>No Area</source>
        <translation>无区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser OFF</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <location filename="../../sheets/areareportwidget.cpp" line="+182"/>
        <location line="+513"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-512"/>
        <location line="+4"/>
        <location line="+508"/>
        <location line="+50"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="-561"/>
        <location line="+4"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+5"/>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <location line="+450"/>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zone</source>
        <translation>区</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slave</source>
        <translation>从机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>On</source>
        <translation>接通</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Off</source>
        <translation>断开</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Muting not used</source>
        <translation>未使用屏蔽</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <location filename="../../areas/areaselectoractionmenu.cpp" line="+53"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save XML file</source>
        <translation>保存XML文件</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open XML file</source>
        <translation>打开XML文件</translation>
    </message>
</context>
<context>
    <name>AreaSequenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/areasequencecommonsettingwidget.cpp" line="+53"/>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
</context>
<context>
    <name>AreaSequenceRanges</name>
    <message>
        <location filename="../../catalogue/areasequenceranges.cpp" line="+15"/>
        <source>none</source>
        <extracomment>The areas an area may be followed by, when there are none.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, ... (%2 areas)</source>
        <extracomment>The first areas of a long list, then how many it holds.</extracomment>
        <translation>%1, ...（共 %2 个区域）</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Area sequence rows</source>
        <translation>区域顺序的行数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area sequence rows all assigned</source>
        <translation>区域顺序中分配全部区域的行</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Area sequence from area %1</source>
        <translation>区域顺序 源区域%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSetting</name>
    <message>
        <location filename="../../settings/areasequencesetting.cpp" line="+89"/>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From areas</source>
        <translation>源区域</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From area%1</source>
        <translation>源区域%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <location filename="../../areaedit/areasequencesettingwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select all combinations</source>
        <translation>选择所有组合</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableDelegate</name>
    <message>
        <location filename="../../areaedit/areasequencetabledelegate.cpp" line="+71"/>
        <source>--Select area--</source>
        <translation>--选择区域--</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <location filename="../../areaedit/areasequencetablemodel.cpp" line="+77"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From area %1</source>
        <translation>源区域%1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <location filename="../../areas/areatablemodel.cpp" line="+422"/>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is valid</source>
        <translation>区域有效</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <location filename="../../areaedit/areateachingform.cpp" line="+177"/>
        <source>Teaching Control</source>
        <translation>示教控制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset:</source>
        <translation>偏移:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all points</source>
        <translation>显示所有点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching is applied to the full field view</source>
        <translation>示教将应用于整个视野</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>极坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>AreaThumbnail</name>
    <message>
        <location filename="../../areas/areapicture.cpp" line="+35"/>
        <source>Laser OFF</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <location filename="../../areaedit/areaviewform.cpp" line="+97"/>
        <source>Regions Settings</source>
        <translation>分区设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment:</source>
        <translation>区域注释:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size limit: 64 characters</source>
        <translation>长度上限：64 个字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count:</source>
        <translation>扫描跳过次数:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>分区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visibility</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show dead zone</source>
        <translation>盲区显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaview.cpp" line="+617"/>
        <source>Remaining</source>
        <extracomment>Followed by the number of zones the area can still take.</extracomment>
        <translation>剩余</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <location filename="../../edition/arrowprocesswidget.ui" line="+22"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+148"/>
        <source>Load from SD card</source>
        <translation>从SD卡加载</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+7"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Detailed Function</source>
        <translation>详细功能</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-6"/>
        <source>Save to SD card</source>
        <translation>保存到SD卡</translation>
    </message>
    <message>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-11"/>
        <source>Read from sensor</source>
        <translation>从传感器读取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit to sensor</source>
        <translation>发送到传感器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load from FoE file</source>
        <translation>从FoE文件加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save to FoE file</source>
        <translation>保存到FoE文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>BaseBitAssign</name>
    <message>
        <location filename="../../wiring/basebitassign.cpp" line="+11"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <location filename="../../settingfields/checkboxmanager.cpp" line="+54"/>
        <location line="+5"/>
        <source>Checked</source>
        <translation>已选中</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Unchecked</source>
        <translation>未选中</translation>
    </message>
</context>
<context>
    <name>CipherFileReader</name>
    <message>
        <location filename="../../catalogue/cipherfilereader.cpp" line="+17"/>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1：目录文件超过%2字节。</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <location filename="../../areaedit/circledrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opening</source>
        <translation>开口角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start:</source>
        <translation>起始:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../../monitor/colorbutton.cpp" line="+34"/>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ConfigurationChecks</name>
    <message>
        <location filename="../../edition/configurationchecks.cpp" line="+40"/>
        <source>Encoder pattern %1 assigns no area.</source>
        <translation>编码器模式%1未分配区域。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder pattern %1 selects area %2 more than once.</source>
        <translation>编码器模式%1多次选择了区域%2。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Encoder pattern %1 holds a speed in this range.</source>
        <translation>编码器模式%1包含此范围内的速度。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>编码器输入必须至少配置一个编码器输入模式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>编码器输入设置必须至少分配一个区域。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>请分配区域，使任何区域都不被使用多次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>编码器3和4必须分配不同的输入。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>请选择 -10 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>请选择 -9 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ethernet information is invalid.</source>
        <translation>以太网信息无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，请正确配置以太网信息。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Hints:</source>
        <translation>提示:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各字段不得为&quot;0.0.0.0&quot;。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Subnet mask has to be contiguous.</source>
        <translation>子网掩码必须是连续的。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP地址和默认网关必须不同。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP地址和默认网关必须位于同一局域网内。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP setting is invalid.</source>
        <translation>UDP设置无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，请正确配置UDP设置。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Area sequence setting is incomplete.</source>
        <translation>区域顺序设置不完整。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>区域顺序的每一行必须至少勾选一项。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No area may follow these areas: %1.</source>
        <translation>以下区域之后没有可跟随的区域：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Please check the configuration.</source>
        <translation>请检查配置。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Encoder input setting is incomplete.</source>
        <translation>编码器输入设置不完整。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area %1</source>
        <translation>区域%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Area configuration is incomplete.</source>
        <translation>区域配置不完整。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，请正确配置所有区域。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>将区域数设为%1或以上会降低所有区域的绘制分辨率。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>区域轮廓会呈锯齿状，区域形状可能与预期不同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>写入传感器之前，请仔细检查各区域。</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <location filename="../../edition/confirmwidget.ui" line="+23"/>
        <location filename="../../edition/confirmwidget.cpp" line="+391"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <location filename="../../edition/confirmwidget.cpp" line="-61"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report File (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <location filename="../../widgets/connectionwidget.cpp" line="+142"/>
        <source>Connecting to sensor...</source>
        <translation>正在连接传感器...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/contaminationdiagnosticwidget.cpp" line="+28"/>
        <source>No contamination</source>
        <translation>无污染</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination error</source>
        <translation>污染错误</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+93"/>
        <source>Contamination status</source>
        <translation>污染状态</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <location filename="../../areaedit/controlstablemodel.cpp" line="+142"/>
        <source>Pt</source>
        <extracomment>Heading of the column of point numbers in the table of a zone&apos;s corners.</extracomment>
        <translation>点</translation>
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
        <translation>Th [度]</translation>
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
        <translation>日志</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_VN</name>
    <message>
        <location filename="../../reportmode/detectionlogmodel_vn.cpp" line="+36"/>
        <location line="+48"/>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Master/slave</source>
        <translation>主从</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Slave</source>
        <translation>从机</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <location filename="../../reportmode/detectionlogreportwidget.cpp" line="+111"/>
        <source>Update time</source>
        <translation>更新时间</translation>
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
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[度]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>步 : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <location filename="../../monitor/detectiontablemodel.cpp" line="+24"/>
        <source>Protection%1</source>
        <extracomment>A protection zone&apos;s output, with its number.</extracomment>
        <translation>保护%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning%1</source>
        <extracomment>A warning zone&apos;s output, with its number.</extracomment>
        <translation>警告%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting%1</source>
        <translation>屏蔽%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset%1</source>
        <extracomment>The reset request of a protection zone, with its number.</extracomment>
        <translation>复位%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lockout</source>
        <translation>锁定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean!</source>
        <extracomment>The optical window asks to be cleaned.</extracomment>
        <translation>清洁!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>DiagnosticLampTableModel</name>
    <message>
        <location filename="../../diagnostics/diagnosticlamptablemodel.cpp" line="+41"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>曲线</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_RTVQ_10X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_rtvq_10x.cpp" line="+10"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>输出</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern</source>
        <translation>编码器模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset</source>
        <translation>保护1 复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset</source>
        <translation>保护2 复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset</source>
        <translation>保护3 复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset</source>
        <translation>保护4 复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset</source>
        <translation>保护5 复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 1</source>
        <translation>保护1 屏蔽 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 2</source>
        <translation>保护1 屏蔽 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 1</source>
        <translation>保护2 屏蔽 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 2</source>
        <translation>保护2 屏蔽 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 1</source>
        <translation>保护3 屏蔽 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 2</source>
        <translation>保护3 屏蔽 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 1</source>
        <translation>保护4 屏蔽 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 2</source>
        <translation>保护4 屏蔽 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 1</source>
        <translation>保护5 屏蔽 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 2</source>
        <translation>保护5 屏蔽 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Override</source>
        <translation>保护1 超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Override</source>
        <translation>保护2 超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Override</source>
        <translation>保护3 超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Override</source>
        <translation>保护4 超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Override</source>
        <translation>保护5 超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off Mode </source>
        <translation>激光关闭模式 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart Safety Device</source>
        <translation>重新启动安全装置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 1 Velocity</source>
        <translation>FSoE 编码器1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 2 Velocity</source>
        <translation>FSoE 编码器2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 3 Velocity</source>
        <translation>FSoE 编码器3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 4 Velocity</source>
        <translation>FSoE 编码器4 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Linear Velocity</source>
        <translation>FSoE 编码器线速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Angular Velocity</source>
        <translation>FSoE 编码器角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 detection</source>
        <translation>保护1 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 detection</source>
        <translation>保护2 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 detection</source>
        <translation>保护3 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 detection</source>
        <translation>保护4 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 detection</source>
        <translation>保护5 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning1 detection</source>
        <translation>警告1 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning2 detection</source>
        <translation>警告2 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning3 detection</source>
        <translation>警告3 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning4 detection</source>
        <translation>警告4 检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting/Override</source>
        <translation>保护1 屏蔽/超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting/Override</source>
        <translation>保护2 屏蔽/超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting/Override</source>
        <translation>保护3 屏蔽/超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting/Override</source>
        <translation>保护4 屏蔽/超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting/Override</source>
        <translation>保护5 屏蔽/超控</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset Request</source>
        <translation>保护1 复位请求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset Request</source>
        <translation>保护2 复位请求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset Request</source>
        <translation>保护3 复位请求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset Request</source>
        <translation>保护4 复位请求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset Request</source>
        <translation>保护5 复位请求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Mode </source>
        <translation>运行模式 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off State</source>
        <translation>激光关闭状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lockout State</source>
        <translation>锁定状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error State</source>
        <translation>错误状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference Error Status</source>
        <translation>参考错误状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Error</source>
        <translation>污染错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operating area number</source>
        <translation>运行区域编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder1 Velocity</source>
        <translation>HW 编码器1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder2 Velocity</source>
        <translation>HW 编码器2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder3 Velocity</source>
        <translation>HW 编码器3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder4 Velocity</source>
        <translation>HW 编码器4 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Linear Velocity</source>
        <translation>HW 编码器线速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Angular Velocity</source>
        <translation>HW 编码器角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Linear Velocity</source>
        <translation>区域切换编码器线速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Angular Velocity</source>
        <translation>区域切换编码器角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder Pattern Number</source>
        <translation>编码器模式编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Direction</source>
        <translation>HW 编码器1 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Direction</source>
        <translation>HW 编码器2 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Direction</source>
        <translation>HW 编码器3 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 4 Direction</source>
        <translation>HW 编码器4 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Pulse Count</source>
        <translation>HW 编码器1 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Pulse Count</source>
        <translation>HW 编码器2 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Pulse Count</source>
        <translation>HW 编码器3 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW  Encoder 4 Pulse Count</source>
        <translation>HW 编码器4 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Linear Velocity</source>
        <translation>计算 FSoE 线速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Angular Velocity</source>
        <translation>计算 FSoE 角速度</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Input</source>
        <translation>安全输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Output</source>
        <translation>安全输出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_VNQ_13X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_vnq_13x.cpp" line="+11"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>EncoderPattern</source>
        <translation>编码器模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalVelocity</source>
        <translation>编码器最终速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalAngularVelocity</source>
        <translation>编码器最终角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Direction</source>
        <translation>编码器1 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Direction</source>
        <translation>编码器2 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Direction</source>
        <translation>编码器3 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Direction</source>
        <translation>编码器4 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1PulseCount</source>
        <translation>编码器1 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2PulseCount</source>
        <translation>编码器2 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3PulseCount</source>
        <translation>编码器3 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4PulseCount</source>
        <translation>编码器4 脉冲计数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Velocity</source>
        <translation>编码器1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Velocity</source>
        <translation>编码器2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Velocity</source>
        <translation>编码器3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Velocity</source>
        <translation>编码器4 速度</translation>
    </message>
</context>
<context>
    <name>DiagnosticValueTableModel</name>
    <message>
        <location filename="../../diagnostics/diagnosticvaluetablemodel.cpp" line="+33"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>DisplaySettingWidget</name>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+46"/>
        <source>Upside down configuration</source>
        <translation>上下倒置配置</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <location filename="../../areaedit/drawtoolframe.ui" line="+6"/>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+214"/>
        <source>Line</source>
        <translation>直线</translation>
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
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Teaching</source>
        <translation>示教</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>剪切</translation>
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
        <translation>粘贴</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../../areaedit/drawtoolframe.cpp" line="-17"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line</source>
        <translation>折线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line numeric input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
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
        <translation>接通延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>断开延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM settings</source>
        <translation>EDM设置</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <location filename="../../functionpages/edmsettingwidget.cpp" line="+92"/>
        <source>EDM settings</source>
        <translation>EDM设置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>保护 1 - EDM设置 (启用)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>保护 2 - EDM设置 (启用)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off delay</source>
        <translation>断开延迟</translation>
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
        <translation>保护 1 - EDM设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection 2 - EDM settings</source>
        <translation>保护 2 - EDM设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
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
        <translation>由ZEB计算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supplied by Controller</source>
        <translation>由控制器提供</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HW input</source>
        <translation>硬件输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>FSoE input</source>
        <translation>FSoE输入</translation>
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
        <translation>编码器1/2设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>编码器3/4设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
</context>
<context>
    <name>EncoderCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonsettingwidget.cpp" line="+202"/>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：请选择速度，使所需的安全距离不超过5米。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area switching velocity</source>
        <translation>区域切换速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Encoder configuration</source>
        <translation>4编码器配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right side encoders</source>
        <translation>右侧编码器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 1/2</source>
        <translation>编码器1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4</source>
        <translation>编码器3/4</translation>
    </message>
</context>
<context>
    <name>EncoderCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommontabwidget.cpp" line="+59"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern selection</source>
        <translation>模式选择</translation>
    </message>
</context>
<context>
    <name>EncoderCommonZEBSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonzebsettingwidget.cpp" line="+118"/>
        <source>Encoder 1/2 setting</source>
        <translation>编码器1/2设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>编码器3/4设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse setting</source>
        <translation>脉冲设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder %1 Pulse</source>
        <translation>编码器%1脉冲</translation>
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
        <translation>最小速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Velocity</source>
        <translation>最大速度</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/encoderdiagnosticwidget.cpp" line="+26"/>
        <location line="+56"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>AGV status</source>
        <translation>AGV状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Velocity</source>
        <translation>最终速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Angular Velocity</source>
        <translation>最终角速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Count</source>
        <translation>脉冲数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>编码器</translation>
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
        <translation>[计数/扫描]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward(+)</source>
        <translation>正转(+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse(-)</source>
        <translation>反转(-)</translation>
    </message>
</context>
<context>
    <name>EncoderInputSetting</name>
    <message>
        <location filename="../../settings/encoderinputsettingtexts.cpp" line="+7"/>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder3,4 use</source>
        <translation>使用编码器3,4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right side encoders</source>
        <translation>右侧编码器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV Width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern settings</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern type</source>
        <translation>模式类型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern comment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV速度监视</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Independent check</source>
        <translation>独立检查</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angular Velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV角速度监视</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+102"/>
        <source>From velocity</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+103"/>
        <source>To velocity</source>
        <translation>终止速度</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area switching type</source>
        <translation>区域切换方式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZEB settings</source>
        <translation>ZEB设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE settings</source>
        <translation>FSoE设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern select</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <extracomment>Start of a velocity range: From 10 to 20 [cm/sec].</extracomment>
        <translation>起点</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+95"/>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+86"/>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Encoder 3/4</source>
        <translation>编码器3/4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder 1/2</source>
        <translation>编码器1/2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder %1 pulse</source>
        <translation>编码器%1脉冲</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input for Encoder 2</source>
        <translation>编码器2输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 3</source>
        <translation>编码器3输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 4</source>
        <translation>编码器4输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 1</source>
        <translation>编码器1输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder 1/2 settings</source>
        <translation>编码器1/2设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder 3/4 settings</source>
        <translation>编码器3/4设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[count/cm]</source>
        <translation>[计数/cm]</translation>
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
        <translation>静态输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE Encoder Velocity</source>
        <translation>FSoE编码器速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE AGV Velocity</source>
        <translation>FSoE AGV速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZEB Encoder Velocity</source>
        <translation>ZEB编码器速度</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <location filename="../../encoder/encoderinputsettingwidget.cpp" line="+128"/>
        <source>%1 patterns</source>
        <translation>%1 个模式</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderinputform.cpp" line="+338"/>
        <source>Encoder input settings (Enabled)</source>
        <translation>编码器输入设置（启用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：请选择速度，使所需的安全距离不超过5米。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告：编码器脉冲必须与主机设置的值相同。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 1/2 settings</source>
        <translation>编码器输入1/2设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Error tolerance</source>
        <translation>误差容限</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>ENC signal</source>
        <translation>ENC信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Encoder%1 pulse</source>
        <translation>编码器%1脉冲</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min velocity : </source>
        <translation>最小速度 : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max velocity : </source>
        <translation>最大速度 : </translation>
    </message>
    <message>
        <location line="-236"/>
        <location line="+238"/>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 3/4 settings</source>
        <translation>编码器输入3/4设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Input for Encoder3</source>
        <translation>编码器3的输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input for Encoder4</source>
        <translation>编码器4的输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base line</source>
        <translation>基线</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Pattern selection</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pattern comment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>模式类型</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternset.cpp" line="+278"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>请选择 -10 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>请选择 -9 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>请分配区域，使任何区域都不被使用多次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>编码器输入必须至少配置一个编码器输入模式。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>编码器输入设置必须至少分配一个区域。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>编码器3和4必须分配不同的输入。</translation>
    </message>
</context>
<context>
    <name>EncoderPattern2EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern2encodertablewidget.cpp" line="+105"/>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>速度分段数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
</context>
<context>
    <name>EncoderPattern4EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern4encodertablewidget.cpp" line="+193"/>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>速度分段数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity divided count</source>
        <translation>角速度分段数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AngularVelocityCalculator</source>
        <translation>角速度计算器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>警告：-9至10 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+3"/>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternmodel.cpp" line="+28"/>
        <source>Pattern %1</source>
        <translation>模式 %1</translation>
    </message>
</context>
<context>
    <name>EncoderPatternNoneWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternnonewidget.cpp" line="+19"/>
        <location line="+8"/>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>EncoderPatternRanges</name>
    <message>
        <location filename="../../catalogue/encoderpatternranges.cpp" line="+98"/>
        <source>Encoder pattern %1 use</source>
        <translation>编码器模式%1 使用类型</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 static area</source>
        <translation>编码器模式%1 静态区域</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="+169"/>
        <source>Encoder pattern %1 speed</source>
        <translation>编码器模式%1 速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder pattern %1 angular speed</source>
        <translation>编码器模式%1 角速度</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Encoder patterns</source>
        <translation>编码器模式数</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoder pattern %1 speed table rows</source>
        <translation>编码器模式%1 速度表行数</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Encoder pattern %1 selects area %2 more than once: assign its areas again before writing.</source>
        <translation>编码器模式%1多次选择了区域%2：写入前请重新分配其区域。</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Encoder pattern %1 comment</source>
        <translation>编码器模式%1 注释</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+20"/>
        <source>Encoder pattern %1 area</source>
        <translation>编码器模式%1 区域</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encoderpatternsettingwidget.cpp" line="+80"/>
        <source>Pattern selection</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Pattarn selection</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern comment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>模式类型</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+135"/>
        <source>Enable 4 encoder configuration in the ecoder setting tab.</source>
        <translation>请在编码器设置选项卡中启用4编码器配置。</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstackedwidget.cpp" line="+46"/>
        <location line="+285"/>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_2InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_2inputwidget.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>静态输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitoring velocity</source>
        <translation>监视速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告：速度监视已禁用。
 将不会检测编码器之间的速度差。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告：独立检查已启用。
 将不会检测编码器之间的速度差。</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputFSoEWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputfsoewidget.cpp" line="+99"/>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/sec] 范围内的值无效。</translation>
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
        <translation>将不会检测编码器之间的速度差。</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputwidget.cpp" line="+165"/>
        <source>Static input setting</source>
        <translation>静态输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Encoder velocity</source>
        <translation>编码器速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder1</source>
        <translation>编码器1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder2</source>
        <translation>编码器2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder3</source>
        <translation>编码器3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder4</source>
        <translation>编码器4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <location filename="../../encoder/encoderspeedtablemodel.cpp" line="+83"/>
        <source>From velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>起始速度 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>终止速度 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
</context>
<context>
    <name>EncoderStaticPatternPage</name>
    <message>
        <location filename="../../encoder/encoderstaticpatternpage.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>静态输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告：速度监视已禁用。
 将不会检测编码器之间的速度差。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告：独立检查已启用。
 将不会检测编码器之间的速度差。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTV</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>检测到区域切换顺序错误。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>请检查所配置的区域切换模式。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>检测到编码器速度错误。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>编码器1与2之间的速度差超过预设容差。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>编码器速度超过预设限值。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>所选模式编号无效。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>请检查模式输入信号。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>编码器速度超过预设监视限值。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>请固定设备，使振动和冲击不超过产品规格。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并消除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>请检查产品规格中有关工作温度的规定。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>电源错误。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>请检查电源是否符合产品规格。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请调整安装方向。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>检测到复位输入信号错误。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>请确认复位信号的ON持续时间未超过30秒。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>请检查ZEB安装是否偏移，或参考物体的位置是否移动。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口有污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已拆下或有污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准尚未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>区域切换输入错误。</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>请检查由主机提供的区域切换输入是否正确。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>激光错误。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>电压和电流供应错误。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>请检查电源规格。</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>传感器重启输入错误。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>请检查复位输入信号。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信复位输入错误。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距离内有物体或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>请检查与主控制器的连接线。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>复位输入的激活超过限值。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>请检查控制器。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTVQ</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>检测到区域切换顺序错误。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>请检查所配置的区域切换模式。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>检测到编码器速度错误。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>编码器1与2之间的速度差超过预设容差。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>编码器速度超过预设限值。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>所选模式编号无效。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>请检查模式输入信号。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>编码器速度超过预设监视限值。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>请固定设备，使振动和冲击不超过产品规格。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并消除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>请检查产品规格中有关工作温度的规定。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>电源错误。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>请检查电源是否符合产品规格。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请调整安装方向。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>检测到复位输入信号错误。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>请确认复位信号的ON持续时间未超过30秒。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>请检查ZEB安装是否偏移，或参考物体的位置是否移动。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口有污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已拆下或有污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准尚未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>编码器不稳定，请检查噪声或编码器的连接状态。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>编码器3与4之间的速度差超过预设容差。</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>编码器角速度超过预设限值。</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>区域切换输入错误。</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>请检查由主机提供的区域切换输入是否正确。</translation>
    </message>
    <message>
        <source>Error in pattern switching inputs.</source>
        <translation>模式切换输入错误。</translation>
    </message>
    <message>
        <source>Check the pattern switching inputs supplied from the master is correct.</source>
        <translation>请检查由主机提供的模式切换输入是否正确。</translation>
    </message>
    <message>
        <source>Check the pattern input signals supplied from the master is correct.</source>
        <translation>请检查由主机提供的模式输入信号是否正确。</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>传感器重启输入错误。</translation>
    </message>
    <message>
        <source>Check the ON duration of restart input is not over 30sec.</source>
        <translation>请确认重启输入的ON持续时间未超过30秒。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距离内有物体或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>请检查与主控制器的连接线。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VN</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>检测到区域切换顺序错误。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>请检查所配置的区域切换模式。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>检测到编码器速度错误。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>编码器1与2之间的速度差超过预设容差。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>编码器速度超过预设限值。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>所选模式编号无效。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>请检查模式输入信号。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>编码器速度超过预设监视限值。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>请固定设备，使振动和冲击不超过产品规格。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并消除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>请检查产品规格中有关工作温度的规定。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>电源错误。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>请检查电源是否符合产品规格。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请调整安装方向。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>检测到复位输入信号错误。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>请确认复位信号的ON持续时间未超过30秒。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>请检查ZEB安装是否偏移，或参考物体的位置是否移动。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口有污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已拆下或有污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准尚未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>输入区域超出范围。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>请检查有效区域数设置或区域输入信号。</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>主机单元与从机单元之间通信错误。</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>请检查主从之间的连接。</translation>
    </message>
    <message>
        <source>Over current error.</source>
        <translation>过电流错误。</translation>
    </message>
    <message>
        <source>Check the load on OSSD signals.</source>
        <translation>请检查OSSD信号的负载。</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>从机单元1报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>请检查从机单元1的错误代码。</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>从机单元2报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>请检查从机单元2的错误代码。</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>从机单元3报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>请检查从机单元3的错误代码。</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>主机单元报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>请检查主机单元的错误代码。</translation>
    </message>
    <message>
        <source>Object is in the close range or contamination is present on the optical window .</source>
        <translation>近距离内有物体或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SD卡检测错误。</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>请取出卡后重试。</translation>
    </message>
    <message>
        <source>OSSD1 diagnostic error.</source>
        <translation>OSSD1诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD1 connection.</source>
        <translation>请检查OSSD1的连接。</translation>
    </message>
    <message>
        <source>OSSD2 diagnostic error.</source>
        <translation>OSSD2诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD2 connection.</source>
        <translation>请检查OSSD2的连接。</translation>
    </message>
    <message>
        <source>OSSD3 diagnostic error.</source>
        <translation>OSSD3诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD3 connection.</source>
        <translation>请检查OSSD3的连接。</translation>
    </message>
    <message>
        <source>OSSD4 diagnostic error.</source>
        <translation>OSSD4诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD4 connection.</source>
        <translation>请检查OSSD4的连接。</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1错误。</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>请检查受控机器及信号连接。</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2错误。</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>请检查OSSD的连接。</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SD卡初始化错误。</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SD卡文件内容错误。</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>请检查SD卡中的设置文件。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VNQ</name>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>编码器不稳定，请检查噪声或编码器的连接状态。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>编码器3与4之间的速度差超过预设容差。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>请检查编码器输入速度。</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>编码器角速度超过预设限值。</translation>
    </message>
    <message>
        <source>Operating temperature error at power-on. </source>
        <translation>上电时工作温度错误。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>请检查产品规格中有关工作温度的规定。</translation>
    </message>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>主机与从机的区域输入模式不同。请使设置一致。</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>系统中检测到多个主机，请检查所有设备的配置。</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的运行模式设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的区域数设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Encoder enable setting in master and slave units mismatch.</source>
        <translation>主机单元与从机单元的编码器启用设置不一致。</translation>
    </message>
    <message>
        <source>Reconfigure the device to match the setting.</source>
        <translation>请重新配置设备以使设置一致。</translation>
    </message>
    <message>
        <source>Encoder count setting in master and slave units mismatch.</source>
        <translation>主机单元与从机单元的编码器数量设置不一致。</translation>
    </message>
    <message>
        <source>Encoder patttern count setting in master and slave units mismatch.</source>
        <translation>主机单元与从机单元的编码器模式数设置不一致。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>密码已损坏，已恢复为默认设置。</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <location filename="../../reportmode/errorlogmodel.cpp" line="+30"/>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System Error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>EtherCatZones</name>
    <message>
        <location filename="../../protocol/ethercatzones.cpp" line="+91"/>
        <source>Protection zones of all areas</source>
        <translation>所有区域的保护区数量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning zones of all areas</source>
        <translation>所有区域的警告区数量</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Total of protection zones in the zone headers</source>
        <translation>区记录头中的保护区总数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total of warning zones in the zone headers</source>
        <translation>区记录头中的警告区总数</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>区域%1 保护区%2 接通延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>区域%1 警告区%2 接通延迟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>区域%1 保护区%2 断开延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>区域%1 警告区%2 断开延迟</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <location filename="../../link/ethernetconnectionwidget.ui" line="+6"/>
        <source>Ethernet Connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect to device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disconnect from device</source>
        <translation>断开设备连接</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ZEB Port : 10940</source>
        <translation>ZEB端口 : 10940</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <location filename="../../logs/eventlogrecorderwidget.cpp" line="+145"/>
        <source>Please specify a folder!</source>
        <translation>请指定文件夹！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保护输出关闭前后的
 日志时长</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed time</source>
        <translation>经过时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log recording.</source>
        <translation>正在记录日志。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Save measurement file</source>
        <translation>保存测量文件</translation>
    </message>
</context>
<context>
    <name>FieldChoiceTexts</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+77"/>
        <source>Area %1</source>
        <extracomment>An area as the pages name it, its number counted from 1.</extracomment>
        <translation>区域%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disabled</source>
        <extracomment>A function switched off.</extracomment>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enabled</source>
        <extracomment>A function switched on.</extracomment>
        <translation>启用</translation>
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
        <translation>[计数/cm]</translation>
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
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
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
        <translation>设备数量:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target devices:</source>
        <translation>目标设备:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP settings</source>
        <translation>IP 设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude  IP address settings</source>
        <translation>排除 IP 地址设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>FoE settings</source>
        <translation>FoE 设置</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>请输入 7 位序列号和 8 位密码。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>请输入产品序列号和 8 位密码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD card settings</source>
        <translation>SD 卡设置</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select SD card</source>
        <translation>选择 SD 卡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SD card settings could not be saved.</source>
        <translation>无法保存 SD 卡设置。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save FoE file</source>
        <translation>保存 FoE 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FoE File</source>
        <translation>FoE文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>FoE settings could not be saved.</source>
        <translation>无法保存 FoE 设置。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transmission succeeded.</source>
        <translation>传输成功。</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <location filename="../../monitor/functionmodel.cpp" line="+71"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location filename="../../monitor/functiontreerows.cpp" line="+239"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+64"/>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+3"/>
        <location line="+47"/>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>从机%1</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area configuration</source>
        <translation>区域配置</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+116"/>
        <location line="+14"/>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7 segment display</source>
        <translation>7段显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside down configuration</source>
        <translation>上下倒置配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auxiliary outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auxiliary output1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auxiliary output2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave</source>
        <translation>主从</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the OSSD output</source>
        <translation>使用OSSD输出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>将从机输出状态发送给主机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rain/Dist filter</source>
        <translation>雨/尘过滤</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>On</source>
        <extracomment>Response time of the safety outputs when they switch on (Off: when they switch off).</extracomment>
        <translation>接通</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+3"/>
        <source>Slave</source>
        <translation>从机</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Off</source>
        <translation>断开</translation>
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
        <translation>检测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master slave</source>
        <translation>主从</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpagestack.cpp" line="+83"/>
        <source>Select Setting</source>
        <translation>请选择设置</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpintable.cpp" line="+86"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin assignment</source>
        <translation>引脚分配</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionselectorreactions.cpp" line="+125"/>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>使用主从功能时必须使用联锁功能。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
</context>
<context>
    <name>FunctionSettingWindow</name>
    <message>
        <location filename="../../functionwindow/functionsettingwindow.cpp" line="+217"/>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
</context>
<context>
    <name>GeneralCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/generalcommontabwidget.cpp" line="+25"/>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erhernet information</source>
        <translation>以太网信息</translation>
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
        <translation>传感器信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Complete settings)</source>
        <translation>配置ID (全部设置)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>配置ID (不含IP配置和日期)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FSoE address</source>
        <translation>FSoE地址</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="+207"/>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Size limit : %1 characters </source>
        <translation>长度上限 : %1个字符 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE address</source>
        <translation>FSoE地址</translation>
    </message>
    <message>
        <location filename="../../settingfields/ethernetaddressform.cpp" line="+186"/>
        <source>Ethernet information</source>
        <translation>以太网信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP重传超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>警告: 设置小于1秒可能会增加网络流量，从而影响网络。</translation>
    </message>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="-20"/>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <location filename="../../settingfields/editedtextfilter.cpp" line="+21"/>
        <source>Undefined</source>
        <extracomment>Shown in an empty product identity or user name: none was given yet.</extracomment>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>HeldAreaRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldarearecordranges.cpp" line="+164"/>
        <source>Kept off delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>区域%1 保护区%2 断开延迟（保留记录）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept on delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>区域%1 保护区%2 接通延迟（保留记录）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept scan skip count of area %1</source>
        <extracomment>A field of the scan skip counts a sensor held, kept with the configuration.</extracomment>
        <translation>区域%1 扫描跳过次数（保留记录）</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Kept area record of group %1</source>
        <extracomment>A kept per-area record that no write can use is dropped: its group, its length as found, and none.</extracomment>
        <translation>保留的区域记录 组%1</translation>
    </message>
</context>
<context>
    <name>HeldRecordLayouts</name>
    <message>
        <location filename="../../catalogue/heldrecordlayouts.cpp" line="+87"/>
        <source>%1 characters</source>
        <extracomment>A kept record that no write can use is dropped: its length as found, and none.</extracomment>
        <translation>%1 个字符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>HeldRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldrecordranges.cpp" line="+202"/>
        <source>of group %1</source>
        <extracomment>A kept encoder record of a request group the model does not have: its number.</extracomment>
        <translation>组%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kept encoder record %1</source>
        <extracomment>The name of an encoder record a sensor held, kept with the configuration.</extracomment>
        <translation>保留的编码器记录 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, field %2</source>
        <extracomment>A field of a kept encoder record: the record&apos;s name, the field&apos;s number.</extracomment>
        <translation>%1 字段%2</translation>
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
        <translation>输出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status graph</source>
        <translation>状态曲线</translation>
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
        <translation>以太网信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP重传超时</translation>
    </message>
</context>
<context>
    <name>ISensorSettingWidget</name>
    <message>
        <location filename="../../settingfields/isensorsettingwidget.cpp" line="+9"/>
        <source>(Enable)</source>
        <extracomment>After the name of a function that is switched on.</extracomment>
        <translation>(启用)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Disable)</source>
        <extracomment>After the name of a function that is switched off.</extracomment>
        <translation>(禁用)</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <location filename="../../app/importmodelselectorwidget.cpp" line="+139"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select File / Create File Version</source>
        <translation>选择文件 / 文件创建版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Import Model/Version</source>
        <translation>选择导入的型号/版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the file due to a lot of functional differences.</source>
        <translation>由于功能差异较大，无法导入该文件。</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtv.cpp" line="+21"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Area Number</source>
        <translation>反相区域编号</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laser Off Mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Function</source>
        <translation>重新启动安全功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Communication</source>
        <translation>重新启动通信</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Muting1</source>
        <translation>屏蔽1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>屏蔽2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>超控</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reset In</source>
        <translation>复位输入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder Pattern Number</source>
        <translation>编码器模式编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>反相编码器模式编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder A Speed</source>
        <translation>编码器A速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>编码器B速度</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Encoder</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_encoder.cpp" line="+33"/>
        <source>Encoder Pattern Input</source>
        <translation>编码器模式输入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>重新启动安全装置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder %1 Velocity</source>
        <translation>编码器%1速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Linear Velocity</source>
        <translation>编码器线速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Angular Velocity</source>
        <translation>编码器角速度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset In</source>
        <translation>复位输入</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Static</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_static.cpp" line="+34"/>
        <source>Area Input</source>
        <translation>区域输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Off Mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>重新启动安全装置</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+13"/>
        <source>Protection</source>
        <translation>保护</translation>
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
        <translation>屏蔽1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>屏蔽2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>超控</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset In</source>
        <translation>复位输入</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <location filename="../../platform/inputfile.cpp" line="+207"/>
        <source>%1 was not opened: there is no such file.</source>
        <translation>未打开 %1：该文件不存在。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not opened: you are not allowed to read it.</source>
        <translation>未打开 %1：您没有读取该文件的权限。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it cannot be read (%2).</source>
        <translation>未打开 %1：无法读取该文件（%2）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not opened: it cannot be read.</source>
        <translation>未打开 %1：无法读取该文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.</source>
        <translation>未打开 %1：它不是文件，而是文件夹、管道、设备或套接字。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it takes %2, and files of its kind take at most %3.</source>
        <translation>未打开 %1：其大小为 %2，而同类文件最大为 %3。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not opened: it takes %2, and %3 take at most %4.</source>
        <translation>未打开 %1：其大小为 %2，而%3最大为 %4。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not opened: one of its lines takes more than %2, more than any line of a file this program reads, so the file is damaged.</source>
        <translation>未打开 %1：其中一行超过 %2，比本程序读取的任何文件中的行都长，文件已损坏。</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <location filename="../../monitor/inputoutputwidget.cpp" line="+100"/>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Pattern number</source>
        <translation>模式编号</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error number</source>
        <translation>错误编号</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Error detail</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Error details</source>
        <translation>错误详细信息</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+72"/>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
</context>
<context>
    <name>InterlockCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/interlockcommonsettingwidget.cpp" line="+37"/>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
</context>
<context>
    <name>InterlockSetting</name>
    <message>
        <location filename="../../settings/interlocksetting.cpp" line="+89"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Manual</source>
        <extracomment>Start or restart of the interlock: by the operator (Manual) or by itself (Auto).</extracomment>
        <translation>手动</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start / Restart setting</source>
        <translation>启动 / 重启设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent setting for master/slave communication error</source>
        <translation>主从通信错误的独立设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1信号</translation>
    </message>
</context>
<context>
    <name>InterlockSettingOnceWidget</name>
    <message>
        <location filename="../../functionwindow/interlocksettingoncewidget.cpp" line="+110"/>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+162"/>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-57"/>
        <source>%1 sec</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+7"/>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <location filename="../../areas/inverterproxymodel.cpp" line="+66"/>
        <source>Area is confirmed</source>
        <translation>区域已确认</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <location filename="../../areaedit/kcheckcombobox.cpp" line="+25"/>
        <location line="+75"/>
        <source>--Select area--</source>
        <translation>--选择区域--</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Area %1</source>
        <translation>区域%1</translation>
    </message>
</context>
<context>
    <name>KsxProjectManager</name>
    <message>
        <location filename="../../files/ksxprojectmanager.cpp" line="+5"/>
        <source>FoE File</source>
        <translation>FoE文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card File</source>
        <translation>SD卡文件</translation>
    </message>
</context>
<context>
    <name>KzcsxProjectManager</name>
    <message>
        <location filename="../../files/kzcsxprojectmanager.cpp" line="+25"/>
        <source>SD card File</source>
        <translation>SD卡文件</translation>
    </message>
</context>
<context>
    <name>KzcxProjectManager</name>
    <message>
        <location filename="../../files/kzcxprojectmanager.cpp" line="+23"/>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>KzxProjectManager</name>
    <message>
        <location filename="../../files/kzxprojectmanager.cpp" line="+15"/>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <location filename="../../areaedit/linedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To</source>
        <translation>终点</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <location filename="../../logs/logplayerwidget.cpp" line="+197"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the sensor settings from file...</source>
        <translation>正在从文件读取传感器设置...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+17"/>
        <source>Measurement file could not be opened.</source>
        <translation>无法打开测量文件。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The measurement file ends within its last scan: %1 scans are shown, the last one incomplete.</source>
        <translation>测量文件在最后一次扫描中途结束: 显示 %1 次扫描，最后一次不完整。</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <location filename="../../logs/logrecorderwidget.cpp" line="+142"/>
        <source>Please specify a file!</source>
        <translation>请指定文件！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording to Log file</source>
        <translation>开始记录到日志文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan limit:</source>
        <translation>扫描上限：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time:</source>
        <translation>经过时间：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan count:</source>
        <translation>扫描数：</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%0 already exists.
Do you want to replace it?</source>
        <translation>%0 已存在。
是否替换？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save measurement file</source>
        <translation>保存测量文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log File (*.%1)</source>
        <translation>日志文件 (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the Sensor settings to file...</source>
        <translation>正在将传感器设置保存到文件...</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%0 scans were saved.</source>
        <translation>已保存 %0 次扫描。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%0 scans</source>
        <translation>%0 次扫描</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 scans</source>
        <translation>%1 次扫描</translation>
    </message>
</context>
<context>
    <name>LogWidgetTexts</name>
    <message>
        <location filename="../../logs/logwidgettexts.cpp" line="+24"/>
        <source>An error occurred when writing to the file.</source>
        <translation>写入文件时出错。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred when reading from the file.</source>
        <translation>读取文件时出错。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be accessed.</source>
        <translation>无法访问该文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Application will switch to home screen.</source>
        <translation>应用程序将切换到主屏幕。</translation>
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
        <translation>是否保存更改?</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="+89"/>
        <location filename="../../app/statusbarindicators.cpp" line="+17"/>
        <source>Device configuration is incomplete!</source>
        <translation>设备配置不完整!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/statusbarindicators.cpp" line="+2"/>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+299"/>
        <source>The application could not connect to the sensor.</source>
        <translation>应用程序无法连接到传感器。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowselection.cpp" line="-1"/>
        <location filename="../../app/projectfilecommands.cpp" line="-88"/>
        <location line="+11"/>
        <source>The application is initializing settings.</source>
        <translation>应用程序正在初始化设置。</translation>
    </message>
    <message>
        <location filename="../../app/statusbarindicators.cpp" line="+50"/>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sensor connected</source>
        <translation>传感器已连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor disconnected</source>
        <translation>传感器未连接</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="+117"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowui.cpp" line="+31"/>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization(including ethernet setting)</source>
        <translation>初始化(包括以太网设置)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor Reboot</source>
        <translation>传感器重启</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optical Window Replacement</source>
        <translation>光学窗口更换</translation>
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
        <translation>XML文件格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Application</source>
        <translation>关于应用程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wire Connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connections</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interfaces</source>
        <translation>接口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor initialize</source>
        <translation>传感器初始化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <comment>menu of the user manuals</comment>
        <translation>手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="+206"/>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>本应用程序与所连接传感器的版本不兼容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update the application to the latest version.</source>
        <translation>请将应用程序更新到最新版本。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connected sensor is not supported.</source>
        <translation>不支持所连接的传感器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check the sensor sepcification.</source>
        <translation>请检查传感器规格。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sensor is in setting mode.</source>
        <translation>传感器处于设置模式。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>断开传感器后，将以之前的设置继续正常运行。</translation>
    </message>
    <message>
        <location line="+257"/>
        <source>The connection to the sensor was lost while the settings were read.</source>
        <translation>读取设置时与传感器的连接已断开。</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The settings were not read. Read them again once the sensor is connected.</source>
        <translation>设置未被读取。传感器连接后请重新读取。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Monitor does not show the sensor&apos;s settings. They are read again when the sensor is connected.</source>
        <translation>监视模式未显示传感器的设置。传感器连接后将重新读取设置。</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Connection failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="-19"/>
        <location filename="../../app/sessionlifecycle.cpp" line="+2"/>
        <location line="+25"/>
        <source>Please restart the sensor.</source>
        <translation>请重新启动传感器。</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../app/sessionlifecycle.cpp" line="-2"/>
        <source>Communication with sensor failed.</source>
        <translation>与传感器通信失败。</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="-320"/>
        <source>The sensor does not respond.</source>
        <translation>传感器没有响应。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the power supply and the cable of the sensor, then connect again.</source>
        <translation>请检查传感器的电源和电缆，然后重新连接。</translation>
    </message>
    <message>
        <location line="+350"/>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>传感器已从计算机上拔下。
应用程序将关闭连接。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The configuration is incomplete!</source>
        <translation>配置不完整!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please redo the configuration using USB communication.</source>
        <translation>请通过USB通信重新进行配置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This sensor does not support device configuration via Ethernet connection.</source>
        <translation>此传感器不支持通过以太网连接进行设备配置。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disconnects the connection.</source>
        <translation>将断开连接。</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="-305"/>
        <source>The application is transitioning to monitor mode.</source>
        <translation>应用程序正在切换到监视模式。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The application is transitioning to edition mode.</source>
        <translation>应用程序正在切换到编辑模式。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to read settings from sensor?</source>
        <translation>是否从传感器读取设置?</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The application is reading settings from sensor.</source>
        <translation>应用程序正在从传感器读取设置。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>密码已损坏，已恢复为默认设置。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+30"/>
        <source>Sensor will reboot.</source>
        <translation>传感器将重启。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Do you want to continue?</source>
        <translation>是否继续?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Sensor is operating normally. Restart request is ignored.</source>
        <translation>传感器正常运行。已忽略重启请求。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sensor is rebooting.</source>
        <translation>传感器正在重启。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sensor will be initialized.</source>
        <translation>将初始化传感器。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initializing in factory default state...</source>
        <translation>正在初始化为出厂默认状态...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sensor is initialized.</source>
        <translation>传感器已初始化。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor initialization process failed.</source>
        <translation>传感器初始化失败。</translation>
    </message>
    <message>
        <location filename="../../app/helpcommands.cpp" line="+59"/>
        <source>XML file format could not be opened.</source>
        <translation>无法打开XML文件格式说明。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+27"/>
        <source>Reading the reference areas.</source>
        <translation>正在读取参考区域。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the protection areas.</source>
        <translation>正在读取保护区域。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the warning areas.</source>
        <translation>正在读取警告区域。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the muting areas.</source>
        <translation>正在读取屏蔽区域。</translation>
    </message>
    <message>
        <location filename="../../app/projectfilecommands.cpp" line="-107"/>
        <source>All File</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+420"/>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <location line="-415"/>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SD/FoE File</source>
        <translation>SD/FoE文件</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+43"/>
        <location line="+223"/>
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器设置...</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Template file could not be opened.</source>
        <translation>无法打开模板文件。</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+205"/>
        <source>The application is opening file.</source>
        <translation>应用程序正在打开文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>Open project file or measurement file</source>
        <translation>打开项目文件或测量文件</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the settings from file...</source>
        <translation>正在从文件读取设置...</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+81"/>
        <source>Project could not be opened.</source>
        <translation>无法打开项目。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The file does not support the current setting.</source>
        <translation>该文件不支持当前设置。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>回放日志需要断开与传感器的连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to disconnect?</source>
        <translation>是否断开连接?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open measurement file</source>
        <translation>打开测量文件</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the settings to file...</source>
        <translation>正在将设置保存到文件...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Project could not be saved</source>
        <translation>无法保存项目</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowpreferences.cpp" line="-1"/>
        <source>The application is quitting.</source>
        <translation>应用程序即将退出。</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <location filename="../../app/manualmenumanager.cpp" line="+118"/>
        <source>Manual for the selected language is missing.</source>
        <translation>缺少所选语言的手册。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual file could not be opened.</source>
        <translation>无法打开手册文件。</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <location filename="../../settings/masterslavesetting.cpp" line="+21"/>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>从机%1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Master slave settings</source>
        <translation>主从设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use slave outputs</source>
        <translation>使用从机输出</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compatibility Mode</source>
        <translation>兼容模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>将从机输出状态发送给主机</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <location filename="../../functionpages/masterslavesettingwidget.cpp" line="+124"/>
        <source>Slave 4 cannot be connected: a master takes at most three slave units.</source>
        <translation>无法连接从机4：一台主机最多连接三台从机。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave settings (Enabled)</source>
        <translation>主从设置 (启用)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit OSSD state to master.</source>
        <translation>将OSSD状态发送给主机。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility Mode</source>
        <translation>兼容模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>主机的响应比从机上设置的响应时间延迟60ms。</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <location filename="../../logs/measurementmanager.cpp" line="+343"/>
        <source>Target position is out of range.</source>
        <translation>目标位置超出范围。</translation>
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
        <translation>此传感器无法通过以太网进行配置。请通过 USB 连接以更改其设置；通过以太网可以进行监视。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <location filename="../../monitor/monitortoolbox.cpp" line="+109"/>
        <source>Recorder</source>
        <translation>记录器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Recorder</source>
        <translation>事件记录器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <location filename="../../areaedit/multilinedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Muti-Line Numeric Input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set</source>
        <translation>应用</translation>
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
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
</context>
<context>
    <name>MutingSetting</name>
    <message>
        <location filename="../../settings/mutingsetting.cpp" line="+78"/>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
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
        <translation>[秒]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>[min]</source>
        <translation>[分钟]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1信号</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <location filename="../../functionpages/mutingsettingoncewidget.cpp" line="+116"/>
        <source>Signal inputs</source>
        <translation>信号输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input Sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractmachine.cpp" line="+83"/>
        <location line="+5"/>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sensor refused the value %1 for %2.</source>
        <translation>传感器拒绝了 %2 的值 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sensor did not keep the value %1 written for %2.</source>
        <translation>传感器没有保存写入 %2 的值 %1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sensor is unpluged from the computer.</source>
        <translation>传感器已从计算机断开。</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractprodutcommand.cpp" line="+37"/>
        <source>the mark of an unfinished calibration</source>
        <translation>未完成校准的标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination warning threshold</source>
        <translation>污染警告阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination error threshold</source>
        <translation>污染错误阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the channel to calibrate</source>
        <translation>要校准的通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the DA value</source>
        <translation>DA 值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the number of measurements averaged</source>
        <translation>平均的测量次数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the calibration mode</source>
        <translation>校准模式</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>Open Error</source>
        <translation>打开错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not connect to sensor.</source>
        <translation>无法连接到传感器。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractreturnparametermachine.cpp" line="+186"/>
        <source>Failed to write parameter.</source>
        <translation>参数写入失败。</translation>
    </message>
</context>
<context>
    <name>OWR_ContamiDataMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_contamidatamachine.cpp" line="+65"/>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No5</name>
    <message>
        <location filename="../../windowreplacement/owr_dacalculationmachine_no5.cpp" line="+136"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>调整后的参数不合法。</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <location filename="../../windowreplacement/owr_logsmanager.cpp" line="+177"/>
        <source>Created files</source>
        <translation>已创建的文件</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <location filename="../../windowreplacement/owr_machine.cpp" line="+266"/>
        <source>Failed to create log file.</source>
        <translation>无法创建日志文件。</translation>
    </message>
    <message>
        <location line="+135"/>
        <location line="+8"/>
        <source>Preparing adjustment</source>
        <translation>正在准备调整</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+55"/>
        <source>Updating adjusted parameters in sensor</source>
        <translation>正在将调整后的参数写入传感器</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Checking sensor parameters</source>
        <translation>正在检查传感器参数</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Adjustment</source>
        <translation>调整中</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Confirmation</source>
        <translation>确认中</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Ending adjustment</source>
        <translation>正在结束调整</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Finished adjustment</source>
        <translation>调整已完成</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed adjustment</source>
        <translation>调整失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_preparationmachine.cpp" line="+160"/>
        <source>Sensor is in lockout state.</source>
        <translation>传感器处于锁定状态。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>无法开始调整。</translation>
    </message>
</context>
<context>
    <name>OWR_RTVQProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_rtvqprodutcommand.cpp" line="+28"/>
        <source>the DA values of all channels</source>
        <translation>所有通道的 DA 值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the DA value of channel %1</source>
        <translation>通道 %1 的 DA 值</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractrebootmachine.cpp" line="+12"/>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
    <message>
        <location filename="../../windowreplacement/owr_rebootmachine.cpp" line="+41"/>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_startcheckmachine.cpp" line="+68"/>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>使用本应用程序进行调整之前，请禁用主从功能。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensor is in lockout state.</source>
        <translation>传感器处于锁定状态。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>无法开始调整。</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablerecoverymaschine.cpp" line="+98"/>
        <source>Restoration file does not exist.</source>
        <translation>恢复文件不存在。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read restoration file.</source>
        <translation>读取恢复文件失败。</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablesavemachine.cpp" line="+57"/>
        <source>Failed to save sensor parameter.</source>
        <translation>保存传感器参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <location filename="../../windowreplacement/owr_variablepitchbase.cpp" line="+107"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>调整后的参数不合法。</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_writecontamitablemachine.cpp" line="+117"/>
        <source>Failed to write parameter.</source>
        <translation>参数写入失败。</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <location filename="../../widgets/operationprogress.cpp" line="+189"/>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Time remaining: Calculating...</source>
        <translation>剩余时间: 正在计算...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%0 hour </source>
        <translation>%0 小时 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%0 min </source>
        <translation>%0 分钟 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%0 sec</source>
        <translation>%0 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time remaining: About </source>
        <translation>剩余时间: 约 </translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <location filename="../../windowreplacement/opticalwindowreplacementwidget.cpp" line="+177"/>
        <source>Optical Window Replacement</source>
        <translation>光学窗口更换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for saving restoration files</source>
        <translation>恢复文件的保存文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>・Replace the new optical window at clean environment.</source>
        <translation>・请在洁净的环境中更换新的光学窗口。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・Disable the master-slave function during the adjustment by this application.</source>
        <translation>・使用本应用程序调整期间，请禁用主从功能。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to the troubleshooting for the error number.</source>
        <translation>有关错误编号，请参阅故障排除。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start
Calibration</source>
        <translation>开始
校准</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</source>
        <translation>・ZEB的LCD显示屏上显示&quot;Unconfigured&quot;时，本应用程序无法工作。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</source>
        <translation>・ZEB的7段显示器上显示&quot;CF&quot;时，本应用程序无法工作。</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Was not able to create restoration  files.</source>
        <translation>无法创建恢复文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>恢复文件的保存位置必须是可写入的文件夹。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>Select Path Error</source>
        <translation>路径选择错误</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Folder not selected.</source>
        <translation>未选择文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder not exists.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Adjustment has been completed.</source>
        <translation>调整已完成。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The connection to the sensor has been closed. Connect again to go on working with the sensor.</source>
        <translation>与传感器的连接已关闭。要继续使用传感器，请重新连接。</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
</context>
<context>
    <name>OutputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/outputbitassign_rtv.cpp" line="+15"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting_Override</source>
        <translation>屏蔽_超控</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Request</source>
        <translation>复位请求</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder A Speed</source>
        <translation>编码器A速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>编码器B速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern Number</source>
        <translation>编码器模式编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>反相编码器模式编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Area Number</source>
        <translation>运行区域编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Operation Area Number</source>
        <translation>反相运行区域编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error State</source>
        <translation>错误状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Error</source>
        <translation>污染错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Status</source>
        <translation>参考状态</translation>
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
        <translation>密码</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Password not correct !</source>
        <translation>密码不正确 !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password.</source>
        <translation>请输入8位密码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retype</source>
        <translation>再次输入</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>请输入新密码，并再次输入以确认。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password to log-in.</source>
        <translation>请输入8位密码以登录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password not correct!</source>
        <translation>密码不正确!</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+5"/>
        <source>Password is empty.</source>
        <translation>密码为空。</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Password needs 8 characters.</source>
        <translation>密码必须为8个字符。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password and confirmation do not match.</source>
        <translation>密码与确认密码不一致。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <location filename="../../pdfreport/pdfprojectmanager.cpp" line="+26"/>
        <source>Report File</source>
        <translation>报告文件</translation>
    </message>
</context>
<context>
    <name>PinAssignWidget</name>
    <message>
        <location filename="../../wiring/pinassignwidget.ui" line="+31"/>
        <source>Pin info</source>
        <translation>引脚信息</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bit info</source>
        <translation>位信息</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Outputs</source>
        <translation>输出</translation>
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
        <translation>编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin assignment</source>
        <translation>引脚分配</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin assignment</source>
        <translation>引脚分配</translation>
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
        <translation>绘图区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection%1</source>
        <translation>保护%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius : --</source>
        <translation>半径 : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : --</source>
        <translation>步 : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle : --</source>
        <translation>角度 : --</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+1"/>
        <source>Canvas rotation</source>
        <translation>画布旋转</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas flip</source>
        <translation>画布翻转</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start update</source>
        <translation>开始更新</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="+288"/>
        <location line="+8"/>
        <source>Save canvas image</source>
        <translation>保存画布图像</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Image File (*.png)</source>
        <translation>图像文件 (*.png)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The canvas image could not be saved to %1.</source>
        <translation>无法将画布图像保存到 %1。</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepaneloncewidget.cpp" line="+84"/>
        <source>Change color</source>
        <translation>更改颜色</translation>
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
        <translation>盲区显示</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepanelwidget.cpp" line="+187"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Zone View</source>
        <translation>区显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection highlight</source>
        <translation>检测高亮</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>距离</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <location filename="../../catalogue/pluginloader.cpp" line="+103"/>
        <source>%1: the includes expand to more than %2 bytes.</source>
        <translation>%1：包含展开后超过%2字节。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the includes expand more than %2 times.</source>
        <translation>%1：包含展开次数超过%2次。</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <location filename="../../edition/progressstate.cpp" line="+140"/>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error detected</source>
        <translation>检测到错误</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <location filename="../../files/projectencodersection.cpp" line="+145"/>
        <source>Kept encoder records, line %1</source>
        <translation>保留的编码器记录 第%1行</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept encoder records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the encoder records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>保留的编码器记录，第 %1 至 %2 行</translation>
    </message>
</context>
<context>
    <name>ProjectFileSuffixes</name>
    <message>
        <location filename="../../files/projectfilesuffixes.cpp" line="+83"/>
        <source>scan logs of at most %1 scans</source>
        <translation>最多 %1 次扫描的扫描日志</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings files for SD cards and EtherCAT</source>
        <translation>用于SD卡和EtherCAT的设置文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML area files</source>
        <translation>XML区域文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project files</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>ProjectFunctionSections</name>
    <message>
        <location filename="../../files/projectfunctionsections.cpp" line="+374"/>
        <source>Area sequence rows all assigned, line %1</source>
        <translation>区域顺序中分配全部区域的行，第 %1 行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ProjectHeldAreaRecordsSection</name>
    <message>
        <location filename="../../files/projectheldarearecordssection.cpp" line="+94"/>
        <source>Kept area records, line %1</source>
        <extracomment>A line of the per-area records kept in a project file that the open passed by: its place in the section.</extracomment>
        <translation>保留的区域记录 第%1行</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept area records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the per-area records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>保留的区域记录，第 %1 至 %2 行</translation>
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
        <translation>屏蔽%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionprotectiontype.cpp" line="+14"/>
        <source>Protection%1</source>
        <translation>保护%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionreferencetype.cpp" line="+25"/>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>参考区域应至少有1个0.75deg的分段，或2个各0.25deg的分段。</translation>
    </message>
    <message>
        <location filename="../../areas/regionsections.cpp" line="+44"/>
        <source>[%1 - %2] Steps should cover at least %3deg.</source>
        <translation>[%1 - %2] 步应至少覆盖%3deg。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Should be properly configured zone.</source>
        <translation>应正确配置该区。</translation>
    </message>
    <message>
        <location filename="../../areas/regionwarningtype.cpp" line="+14"/>
        <source>Warning%1</source>
        <translation>警告%1</translation>
    </message>
    <message>
        <location filename="../../pdfreport/createpdf.cpp" line="+81"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Safety Sensor</source>
        <translation>安全传感器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings Report</source>
        <translation>设置报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor Report</source>
        <translation>传感器报告</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Application Information</source>
        <translation>应用程序信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+53"/>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <location line="+93"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+107"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+0"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+5"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error logs</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最近的错误显示在列表末尾。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>上电后的错误</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Errors before power on</source>
        <translation>上电前的错误</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+12"/>
        <source>Detection logs</source>
        <translation>检测日志</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="-15"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="+53"/>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="+42"/>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <location filename="../../pdfreport/safetyprojectreport.cpp" line="+338"/>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportgeneralsections.cpp" line="+28"/>
        <source>Application information</source>
        <translation>应用程序信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>应用程序版本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-124"/>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area%1</source>
        <translation>区域%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zone</source>
        <translation>区</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-22"/>
        <location line="+37"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Log%1</source>
        <translation>日志%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step</source>
        <translation>步</translation>
    </message>
</context>
<context>
    <name>QResizeMessageBox</name>
    <message>
        <location filename="../../widgets/qresizemessagebox.cpp" line="+67"/>
        <source>Show Details...</source>
        <translation>显示详细信息...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>隐藏详细信息...</translation>
    </message>
</context>
<context>
    <name>ReadFlagFields</name>
    <message>
        <location filename="../../protocol/readflagfields.cpp" line="+45"/>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock input %1 wired</source>
        <translation>联锁输入%1 接线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input %1 wired</source>
        <translation>屏蔽输入%1 接线</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock %1 enabled</source>
        <translation>联锁%1 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting %1 enabled</source>
        <translation>屏蔽%1 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode enabled</source>
        <translation>激光关闭模式 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down configuration enabled</source>
        <translation>上下倒置配置 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitoring enabled</source>
        <translation>参考监视 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display enabled</source>
        <translation>7段显示 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM %1 enabled</source>
        <translation>EDM%1 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dual protection enabled</source>
        <translation>双重保护 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area sequence check enabled</source>
        <translation>区域顺序检查 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input enabled</source>
        <translation>编码器输入 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input E enabled</source>
        <translation>编码器输入E 启用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder signals over the fieldbus</source>
        <translation>编码器信号经现场总线传输</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 speed check</source>
        <translation>编码器模式%1 速度监视</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 independent check</source>
        <translation>编码器模式%1 独立检查</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoders 3 and 4 used</source>
        <translation>编码器3,4 使用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder signals on the sensor&apos;s inputs</source>
        <translation>编码器信号经传感器输入传输</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encoder pattern %1 angular speed check</source>
        <translation>编码器模式%1 角速度监视</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the encoders</source>
        <translation>编码器模式%1 FSoE速度监视（编码器）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the controller</source>
        <translation>编码器模式%1 FSoE速度监视（控制器）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the encoders</source>
        <translation>编码器模式%1 FSoE角速度监视（编码器）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the controller</source>
        <translation>编码器模式%1 FSoE角速度监视（控制器）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE independent check</source>
        <translation>编码器模式%1 FSoE独立检查</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Master-slave enabled</source>
        <translation>主从 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave outputs used</source>
        <translation>从机输出 使用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP output enabled</source>
        <translation>UDP输出 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VN compatible mode enabled</source>
        <translation>VN兼容模式 启用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave OSSD sent to the master</source>
        <translation>从机OSSD 发送至主机</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed input mode enabled</source>
        <translation>固定输入模式 启用</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Area %1 may follow area %2</source>
        <translation>区域%2之后可切换到区域%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Interlock %1 start/restart</source>
        <translation>联锁%1 启动/重启</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interlock %1 communication error</source>
        <translation>联锁%1 通信错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock %1 manual restart after a communication error</source>
        <translation>联锁%1 通信错误后手动重启</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reference response time</source>
        <translation>参考监视的响应时间</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Interlock %1 manual start</source>
        <translation>联锁%1 手动启动</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Interlock %1 manual restart</source>
        <translation>联锁%1 手动重启</translation>
    </message>
</context>
<context>
    <name>ReferenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/referencecommonsettingwidget.cpp" line="+56"/>
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSetting</name>
    <message>
        <location filename="../../settings/referencemonitorsetting.cpp" line="+54"/>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same as off-response time of Protection Zone1</source>
        <translation>与保护区1的断开响应时间相同</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off response time</source>
        <translation>断开响应时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>对于通道防护（垂直）应用，应在两侧配置参考段，以便容易检测到位移。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitor settings</source>
        <translation>参考监视设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <location filename="../../settingfields/referencemonitorsettingwidget.cpp" line="+117"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>设备的响应时间随扫描跳过次数设置而变化。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count %1</source>
        <translation>扫描跳过次数 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>响应时间设置 x %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>请注意，选择断开响应时间时，响应时间将变为运行区域的响应时间。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference monitor settings</source>
        <translation>参考监视设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <location filename="../../areas/regionobject.cpp" line="+82"/>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <location filename="../../areaedit/regionparametersview.cpp" line="+80"/>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>警告：要将响应时间设置为低于 120ms，必须使用所有从机的保护输出。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>主机的响应比从机上设置的响应时间延迟60ms。</translation>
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
        <translation>分区设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain / Dust Filter</source>
        <translation>雨 / 尘埃滤波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching</source>
        <translation>示教</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>极坐标</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visibility</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>设备的响应时间随扫描跳过次数设置而变化。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count %1</source>
        <translation>扫描跳过次数 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>响应时间设置 x %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>请注意，选择断开响应时间时，响应时间将变为运行区域的响应时间。</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+372"/>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>: </source>
        <translation>：</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>剪贴板中不支持的字符已重置为 0。</translation>
    </message>
</context>
<context>
    <name>ReportSaveProgress</name>
    <message>
        <location filename="../../pdfreport/reportsaveprogress.cpp" line="+125"/>
        <source>Report file was saved.</source>
        <translation>报告文件已保存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report file could not be saved.</source>
        <translation>无法保存报告文件。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Writing the report file...</source>
        <translation>正在写入报告文件...</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeStaticFSoEEncoder</name>
    <message>
        <location filename="../../sheets/reportvariabletalbestaticfsoeencoder.cpp" line="+11"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+195"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+594"/>
        <source>Report File</source>
        <translation>报告文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report file could not be saved.</source>
        <translation>无法保存报告文件。</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>传感器无法清除错误日志。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>传感器无法读取错误日志。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>传感器无法清除检测日志。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>传感器无法读取检测日志。</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+10"/>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>通过以太网通信无法使用检测/错误日志</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>以太网通信时无法删除日志</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+30"/>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="-2"/>
        <source>TabWidget</source>
        <translation>选项卡控件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project report</source>
        <translation>项目报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最近的错误显示在列表末尾。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>上电后的错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors before power on</source>
        <translation>上电前的错误</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detection log report</source>
        <translation>检测日志报告</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <location filename="../../logs/safetymeasurefile05.cpp" line="+424"/>
        <source>%1 was not opened: it holds more than %2 scans, more than any scan log holds.</source>
        <translation>未打开 %1：其中的扫描超过 %2 次，比任何扫描日志都多。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: the sensor settings and areas at its start take more than %2, more than any scan log holds, so the file is damaged.</source>
        <translation>未打开 %1：其开头的传感器设置和区域超过 %2，比任何扫描日志都大，文件已损坏。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-65"/>
        <location line="+22"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-7"/>
        <source>On</source>
        <translation>接通</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>断开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave</source>
        <translation>从机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>主机</translation>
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
        <translation>区域%1 参考区 空步上的顶点标记（步%2至%3）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>区域%1 保护区%2 空步上的顶点标记（步%3至%4）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>区域%1 警告区%2 空步上的顶点标记（步%3至%4）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>区域%1 屏蔽区%2 空步上的顶点标记（步%3至%4）</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Area %1 muting zone %2 empty where its protection zone reaches (steps %3 to %4)</source>
        <translation>区域%1 屏蔽区%2 在保护区有距离处为空（步%3至%4）</translation>
    </message>
</context>
<context>
    <name>SafetyVexProtocol_t05_Ver1_0_X</name>
    <message>
        <location filename="../../protocol/safetyvexprotocol_t05_ver1_0_xinformation.cpp" line="+234"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>区域%1 保护区%2 接通延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>区域%1 警告区%2 接通延迟</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>区域%1 保护区%2 断开延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>区域%1 警告区%2 断开延迟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Area %1 protection zone %2 rain / dust filter</source>
        <translation>区域%1 保护区%2 雨 / 尘埃滤波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 rain / dust filter</source>
        <translation>区域%1 警告区%2 雨 / 尘埃滤波</translation>
    </message>
</context>
<context>
    <name>SdProjectManager</name>
    <message>
        <location filename="../../files/sdprojectmanager.cpp" line="+34"/>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>SensingCommonSettingWidget</name>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+213"/>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
</context>
<context>
    <name>SensingCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/sensingcommontabwidget.cpp" line="+43"/>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <location filename="../../settings/sensingsetting.cpp" line="+160"/>
        <location line="+10"/>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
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
        <translation>[秒]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down</source>
        <translation>倒置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed Input Mode</source>
        <translation>固定输入模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pair Input Mode</source>
        <translation>成对输入模式</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Request</source>
        <translation>复位请求</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting Output</source>
        <translation>屏蔽输出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low temperature error at power-on</source>
        <translation>上电时低温错误</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display</source>
        <translation>7段显示</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area Input Mode</source>
        <translation>区域输入模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auxiliary output</source>
        <translation>辅助输出</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <location filename="../../settingfields/auxiliaryoutputform.cpp" line="+29"/>
        <source>Auxiliary Outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary Output1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary Output2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+4"/>
        <source>Upside down configuration (Enabled)</source>
        <translation>倒置配置 (启用)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration (Disabled)</source>
        <translation>倒置配置 (禁用)</translation>
    </message>
    <message>
        <location filename="../../settingfields/contaminationwarningform.cpp" line="+45"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-48"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../../settingfields/operationmodeform.cpp" line="+48"/>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>警告：主机的运行模式应
与所有从机一致。</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="-24"/>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input mode</source>
        <translation>区域输入模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pair input mode</source>
        <translation>成对输入模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed input mode</source>
        <translation>固定输入模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Input  Signals</source>
        <translation>有效输入信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed(ON) Input Signals</source>
        <translation>固定(ON)输入信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>警告: 主机的有效区域数应
与所有从机一致。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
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
        <translation>1秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 sec</source>
        <translation>2秒</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+16"/>
        <source>Laser off mode (Enabled)</source>
        <translation>激光关闭模式 (启用)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser off mode (Disabled)</source>
        <translation>激光关闭模式 (禁用)</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+143"/>
        <source>Transmission failed while starting the communication.</source>
        <translation>开始通信时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>配置功能设置时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>配置参考区域时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>配置保护区域时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>配置警告区域时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>配置屏蔽区域时传输失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while finishing the communication.</source>
        <translation>结束通信时传输失败。</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+287"/>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+3"/>
        <source>Transmission failed.</source>
        <translation>传输失败。</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Verification is not complete for all areas.</source>
        <translation>并非所有区域都已完成确认。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Do you want to continue?</source>
        <translation>是否继续?</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Transmission will be started.</source>
        <translation>将开始传输。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save will be started.</source>
        <translation>将开始保存。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Please restart the sensor.</source>
        <translation>请重新启动传感器。</translation>
    </message>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+6"/>
        <source>The connection to the sensor was lost during the transmission.</source>
        <translation>传输过程中与传感器的连接已断开。</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+30"/>
        <source>The sensor may hold an incomplete configuration. Transmit the configuration again once the sensor is connected.</source>
        <translation>传感器可能保存着不完整的配置。传感器连接后，请重新传输配置。</translation>
    </message>
    <message>
        <location filename="../../edition/editionmachinelinks.cpp" line="+59"/>
        <source>Changing Password succeeded.</source>
        <translation>密码更改成功。</translation>
    </message>
    <message>
        <location filename="../../edition/sensoreditionwidget.cpp" line="+780"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <location filename="../../monitor/sensormonitorwidget.cpp" line="+308"/>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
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
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[度]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>步 : %1</translation>
    </message>
    <message>
        <location filename="../../monitor/monitordocks.cpp" line="+161"/>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log table</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot panel</source>
        <translation>显示面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection table</source>
        <translation>检测表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input/Output information</source>
        <translation>输入/输出信息</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Contamination Level</source>
        <translation>污染等级</translation>
    </message>
    <message>
        <location filename="../../monitor/monitorscanpresenter.cpp" line="+223"/>
        <source>Laser off</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <location filename="../../app/sensorprofilemodel.cpp" line="+89"/>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Ver</source>
        <translation>最低版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
</context>
<context>
    <name>SensorTextRule</name>
    <message>
        <location filename="../../catalogue/sensortextrule.cpp" line="+30"/>
        <source>%1 characters</source>
        <extracomment>The length of a text named in a correction.</extracomment>
        <translation>%1 个字符</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="-65"/>
        <location line="+478"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Initiating the transmission process...</source>
        <translation>正在启动传输过程...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process initiated.</source>
        <translation>传输过程已启动。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>正在传输并校验功能设置...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuctional settings transmission completed.</source>
        <translation>功能设置传输完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying reference area...</source>
        <translation>正在传输并校验参考区域...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference area settings transmission completed.</source>
        <translation>参考区域设置传输完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying protection areas...</source>
        <translation>正在传输并校验保护区域...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection area settings transmission completed.</source>
        <translation>保护区域设置传输完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying warning areas...</source>
        <translation>正在传输并校验警告区域...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning area settings transmission completed.</source>
        <translation>警告区域设置传输完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>正在传输并校验屏蔽区域...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting area settings transmission completed.</source>
        <translation>屏蔽区域设置传输完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completing the transmission process.</source>
        <translation>正在完成传输过程。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process completed.</source>
        <translation>传输过程已完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restarting the sensor. Please wait.</source>
        <translation>正在重启传感器，请稍候。</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+287"/>
        <source>Sensor is restarted.</source>
        <translation>传感器已重启。</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+248"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Progress: </source>
        <translation>进度: </translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sensor restart was suspended.</source>
        <translation>传感器重启已暂停。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Transmission succeeded.</source>
        <translation>传输成功。</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <location filename="../../link/serialconnectionwidget.cpp" line="+197"/>
        <source>-- press rescan --</source>
        <translation>-- 请按重新扫描 --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <location filename="../../link/serialconnectionwidget.ui" line="+6"/>
        <source>Serial Connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connect device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disconnect device</source>
        <translation>断开设备</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <location filename="../../settingfields/settingfield.cpp" line="+124"/>
        <source>Reset</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>SettingFieldRanges</name>
    <message>
        <location filename="../../catalogue/settingfieldranges.cpp" line="+267"/>
        <source>Muting %1 input sequence</source>
        <translation>屏蔽%1 输入顺序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 time interval between inputs</source>
        <translation>屏蔽%1 输入之间的时间间隔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum muting period</source>
        <translation>屏蔽%1 最长屏蔽时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum override period</source>
        <translation>屏蔽%1 最长超控时间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 delay</source>
        <translation>联锁%1 延迟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 start/restart mode</source>
        <translation>联锁%1 启动/重启模式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interlock %1 restart after a communication error</source>
        <translation>联锁%1 通信错误后重启</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Reference monitor tolerance</source>
        <translation>参考监视容差</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE address</source>
        <translation>FSoE地址</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UDP port number</source>
        <translation>UDP端口号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP send interval</source>
        <translation>UDP发送周期</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UDP output mode</source>
        <translation>UDP输出模式</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP data type</source>
        <translation>UDP数据类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master/slave device</source>
        <translation>主从设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP retransmission time</source>
        <translation>TCP重传超时</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimum detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Laser off area</source>
        <translation>激光关闭区域</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reference monitor response time</source>
        <translation>参考监视响应时间</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EDM %1 on delay</source>
        <translation>EDM%1 接通延迟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDM %1 off delay</source>
        <translation>EDM%1 断开延迟</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="-27"/>
        <source>Encoder 1/2 tolerance</source>
        <translation>编码器1/2 容差</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Encoder 3/4 tolerance</source>
        <translation>编码器3/4 容差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FSoE encoder 1/2 tolerance</source>
        <translation>FSoE编码器1/2 容差</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE encoder 3/4 tolerance</source>
        <translation>FSoE编码器3/4 容差</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Right side encoders</source>
        <translation>右侧编码器</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Encoder %1 pulse count</source>
        <translation>编码器%1 脉冲数</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>AGV width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Encoder area switching type</source>
        <translation>编码器区域切换方式</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encoder 3 input</source>
        <translation>编码器3输入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 4 input</source>
        <translation>编码器4输入</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Encoder pattern count</source>
        <translation>编码器模式数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Area %1 scan skip count</source>
        <translation>区域%1 扫描跳过次数</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>UDP IP address</source>
        <translation>UDP IP地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP subnet mask</source>
        <translation>UDP子网掩码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP gateway</source>
        <translation>UDP网关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+399"/>
        <source>Area %1 comment</source>
        <translation>区域%1 注释</translation>
    </message>
    <message>
        <location line="-352"/>
        <source>Area %1 protection zone %2 minimum detection width</source>
        <translation>区域%1 保护区%2 最小检测宽度</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Area %1 protection zone count</source>
        <translation>区域%1 保护区数量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone count</source>
        <translation>区域%1 警告区数量</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area %1 reference zone range</source>
        <translation>区域%1 参考区 距离</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 protection zone %2 range</source>
        <translation>区域%1 保护区%2 距离</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone %2 range</source>
        <translation>区域%1 警告区%2 距离</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 muting zone %2 range</source>
        <translation>区域%1 屏蔽区%2 距离</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Area %1 reference zone outside its vertex marks (steps %2 to %3)</source>
        <translation>区域%1 参考区 顶点标记之外（步%2至%3）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>区域%1 保护区%2 顶点标记之外（步%3至%4）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>区域%1 警告区%2 顶点标记之外（步%3至%4）</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)</source>
        <translation>区域%1 屏蔽区%2 超出保护区（步%3至%4）</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1: %2 is modified to %3.</source>
        <extracomment>A value of a file or of the sensor outside what the field takes: field, value found, value now.</extracomment>
        <translation>%1：%2 已改为 %3。</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settingfields/settingscontainerwidget.cpp" line="+175"/>
        <source>Invalid setting block found.</source>
        <translation>发现无效的设置块。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>无效的设置块：name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>设置[&quot;%2&quot;]的 widget_type[&quot;%1&quot;] 不受支持</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../../app/splashscreen.cpp" line="+15"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <location filename="../../areaedit/squaredrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dimention</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <location filename="../../files/tplprojectmanager.cpp" line="+5"/>
        <source>Template file</source>
        <translation>模板文件</translation>
    </message>
</context>
<context>
    <name>UDPSettingWidget</name>
    <message>
        <location filename="../../functionwindow/udpsettingwidget.cpp" line="+204"/>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
</context>
<context>
    <name>UdpCommunicationSetting</name>
    <message>
        <location filename="../../settings/udpcommunicationsetting.cpp" line="+36"/>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On request</source>
        <translation>按请求</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status only</source>
        <translation>仅状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+8"/>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+9"/>
        <source>Full step distance</source>
        <translation>全步距离</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>multiple packets</source>
        <translation>多个数据包</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Communication mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data type</source>
        <translation>数据类型</translation>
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
        <translation>正在连接传感器...</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <location filename="../../app/welcomewindowwidget.cpp" line="+172"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open project file 
or measurement file</source>
        <translation>打开项目文件
或测量文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <location filename="../../wiring/wireconnectiondialog.ui" line="+9"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+139"/>
        <location line="+66"/>
        <source>Wire connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="-55"/>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+7"/>
        <source>Fit width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show single page</source>
        <translation>显示单页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show facing pages</source>
        <translation>显示对开页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show overview of all pages</source>
        <translation>显示所有页面概览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save wire connection diagram</source>
        <translation>保存接线图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The PDF file could not be written:
%1</source>
        <translation>无法写入PDF文件:
%1</translation>
    </message>
</context>
<context>
    <name>WireConnectionTableData</name>
    <message>
        <location filename="../../wiring/wireconnectiontabledata.cpp" line="+85"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <location filename="../../files/xmlprojectmanager.cpp" line="+51"/>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 nests its elements more than %2 levels deep.</source>
        <translation>%1 的元素嵌套超过 %2 层。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 declares a document type, which no area file does.</source>
        <translation>%1 声明了文档类型，而区域文件不声明文档类型。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds no area.</source>
        <translation>%1 不含任何区域。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</source>
        <translation>某些区的数据中步数不足。缺少的步将以0mm填充。是否继续？</translation>
    </message>
</context>
</TS>
