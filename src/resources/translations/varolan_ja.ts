<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/aboutdialog.cpp" line="+75"/>
        <source>%1 by %2</source>
        <extracomment>About dialog, first line: %1 is the application&apos;s name, %2 its maker (a link).</extracomment>
        <translation>%1 (提供: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: %1 (Rev %2)</source>
        <extracomment>About dialog, second line: %1 is the version number (1.2.3), %2 the revision number.</extracomment>
        <translation>バージョン: %1 (リビジョン %2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>About this application</source>
        <translation>このアプリケーションについて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <location filename="../../areas/abstractareatablemodel.cpp" line="+117"/>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is changed</source>
        <translation>エリアが変更されています</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <location filename="../../catalogue/abstractcheckunsupportsettings.cpp" line="+22"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>動作モードを「保護1 + 警告1, 2」に変更し、マスタスレーブ機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小検出幅を70mmに変更しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off mode is disabled.</source>
        <translation>レーザオフモードを無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration is disabled.</source>
        <translation>上下反転設置の設定を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>エンコーダ入力機能の誤差許容値を45%に変更しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>入力E有効設定はサポートされていないため、8パターン構成を無効にしました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>サポートされていないエンコーダ速度を初期値に戻しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小検出幅を150mmに変更しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>基準監視機能の応答時間を1秒に変更しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ethernet information is reset to default.</source>
        <translation>イーサネット情報を初期値に戻しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder input function is disabled.</source>
        <translation>エンコーダ入力機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary output function is disabled.</source>
        <translation>補助出力機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>マスタスレーブ通信エラーの個別設定を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent check function is disabled.</source>
        <translation>独立チェック機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>動作モードを「保護1 + 警告1, 2」に変更し、エンコーダ入力機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder Input 3,4 is disabled.</source>
        <translation>エンコーダ入力3,4を無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain/Dist filter is disabled.</source>
        <translation>雨/粉塵フィルタを無効にしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDM is disabled.</source>
        <translation>EDMを無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VN compatible mode is disabled.</source>
        <translation>VN互換モードを無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed input mode is disabled.</source>
        <translation>固定入力モードを無効にしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP再送初期時間を初期値に戻しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission of output state is disabled.</source>
        <translation>出力状態の送信を無効にしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master-slave function is disabled.</source>
        <translation>マスタスレーブ機能を無効にしました。</translation>
    </message>
</context>
<context>
    <name>AbstractDetectionLogModel</name>
    <message>
        <location filename="../../reportmode/abstractdetectionlogmodel.cpp" line="+34"/>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection3</source>
        <translation>保護3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection4</source>
        <translation>保護4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection5</source>
        <translation>保護5</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No detection logs</source>
        <translation>検出ログはありません</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>AbstractEncoderPatternSettingWidget</name>
    <message>
        <location filename="../../encoder/abstractencoderpatternsettingwidget.cpp" line="+20"/>
        <location line="+11"/>
        <source>From velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>開始速度 %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+10"/>
        <source>To velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>終了速度 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder velocity</source>
        <translation>エンコーダ速度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent monitoring</source>
        <translation>独立監視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV速度監視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV角速度監視</translation>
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
        <translation>%1 を開きませんでした。ファイルが空です。</translation>
    </message>
</context>
<context>
    <name>AbstractReportSettingWidget</name>
    <message>
        <location filename="../../sheets/abstractreportsettingwidget.cpp" line="+28"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <location filename="../../encoder/angularspeedtablecornerwidget.cpp" line="+34"/>
        <source>Velocity Range</source>
        <translation>速度範囲</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <location filename="../../encoder/angularvelocitycalculator.cpp" line="+193"/>
        <source>Angular Velocity Calculator</source>
        <translation>角速度計算機</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV Width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encoder 1, 2 Velocity</source>
        <translation>エンコーダ1, 2速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3, 4 Velocity</source>
        <translation>エンコーダ3, 4速度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area %0</source>
        <translation>エリア%0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <location filename="../../areas/areaactionmenu.cpp" line="+52"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo changes</source>
        <translation>変更を元に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo changes</source>
        <translation>変更をやり直す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the current Area</source>
        <translation>現在のエリアをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cut the current Area</source>
        <translation>現在のエリアを切り取り</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste into the current Area</source>
        <translation>現在のエリアに貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current Area</source>
        <translation>現在のエリアを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete All Areas</source>
        <translation>すべてのエリアを削除</translation>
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
        <translation>A(反転)</translation>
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
        <translation>B(反転)</translation>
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
        <translation>C(反転)</translation>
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
        <translation>D(反転)</translation>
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
        <translation>E(反転)</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidget.cpp" line="+97"/>
        <source>XML file could not be exported.</source>
        <translation>XMLファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML file is imported successfully.</source>
        <translation>XMLファイルをインポートしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please verify imported data before proceeding.</source>
        <translation>続行する前にインポートしたデータを確認してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="+109"/>
        <location line="+31"/>
        <source>XML file could not be imported.</source>
        <translation>XMLファイルをインポートできませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetform.cpp" line="+150"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function settings</source>
        <translation>機能設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Areas</source>
        <comment>number of active areas</comment>
        <translation>エリア数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Input Pattern</source>
        <translation>エリア入力パターン</translation>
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
        <translation>ステップ : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>XML file format is not supported.</source>
        <translation>XMLファイルの形式はサポートされていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active area count is insufficient.</source>
        <translation>アクティブエリア数が不足しています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area configuration is invalid.</source>
        <translation>エリア設定が無効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total zones exceeds the maximum.</source>
        <translation>ゾーンの合計が最大値を超えています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the content of the file.</source>
        <translation>ファイルの内容を確認してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>エリアコメントからサポートされていない文字を削除しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能を無効にしました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>サポートされていないスキャンスキップ回数を初期値に戻しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>サポートされていない応答時間を最も近い値に戻しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小検出幅を70mmに変更しました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されたセンサは現在の設定に対応していません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザズマニュアルを参照してください。</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <location filename="../../areas/areapreview.cpp" line="+136"/>
        <source>No Area</source>
        <translation>エリアなし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser OFF</source>
        <translation>レーザOFF</translation>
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
        <translation>保護</translation>
    </message>
    <message>
        <location line="-561"/>
        <location line="+4"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+5"/>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <location line="+450"/>
        <source>Area number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count</source>
        <translation>スキャンスキップ数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>マスタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Muting not used</source>
        <translation>ミューティング未使用</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <location filename="../../areas/areaselectoractionmenu.cpp" line="+53"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save XML file</source>
        <translation>XMLファイルを保存</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open XML file</source>
        <translation>XMLファイルを開く</translation>
    </message>
</context>
<context>
    <name>AreaSequenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/areasequencecommonsettingwidget.cpp" line="+53"/>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
</context>
<context>
    <name>AreaSequenceRanges</name>
    <message>
        <location filename="../../catalogue/areasequenceranges.cpp" line="+15"/>
        <source>none</source>
        <extracomment>The areas an area may be followed by, when there are none.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, ... (%2 areas)</source>
        <extracomment>The first areas of a long list, then how many it holds.</extracomment>
        <translation>%1, ...（全 %2 エリア）</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Area sequence rows</source>
        <translation>エリアシーケンスの行数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area sequence rows all assigned</source>
        <translation>エリアシーケンスの全エリア割り当て行</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Area sequence from area %1</source>
        <translation>エリアシーケンス 遷移元エリア%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSetting</name>
    <message>
        <location filename="../../settings/areasequencesetting.cpp" line="+89"/>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To areas</source>
        <translation>切替先エリア</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From areas</source>
        <translation>切替元エリア</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From area%1</source>
        <translation>切替元エリア%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <location filename="../../areaedit/areasequencesettingwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select all combinations</source>
        <translation>すべての組み合わせを選択</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableDelegate</name>
    <message>
        <location filename="../../areaedit/areasequencetabledelegate.cpp" line="+71"/>
        <source>--Select area--</source>
        <translation>--エリアを選択--</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <location filename="../../areaedit/areasequencetablemodel.cpp" line="+77"/>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To areas</source>
        <translation>切替先エリア</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From area %1</source>
        <translation>遷移元エリア%1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <location filename="../../areas/areatablemodel.cpp" line="+422"/>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is valid</source>
        <translation>エリアは有効です</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <location filename="../../areaedit/areateachingform.cpp" line="+177"/>
        <source>Teaching Control</source>
        <translation>ティーチング操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all points</source>
        <translation>すべての点を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching is applied to the full field view</source>
        <translation>ティーチングは視野全体に適用されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY座標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>極座標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>レーザOFF</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <location filename="../../areaedit/areaviewform.cpp" line="+97"/>
        <source>Regions Settings</source>
        <translation>領域の設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment:</source>
        <translation>エリアコメント:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size limit: 64 characters</source>
        <translation>最大 64 文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count:</source>
        <translation>スキャンスキップ回数:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>領域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show dead zone</source>
        <translation>デッドゾーン表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>保護</translation>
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
        <translation>残り</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <location filename="../../edition/arrowprocesswidget.ui" line="+22"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+148"/>
        <source>Load from SD card</source>
        <translation>SDカードから読み込み</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+7"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Detailed Function</source>
        <translation>詳細機能</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-6"/>
        <source>Save to SD card</source>
        <translation>SDカードに保存</translation>
    </message>
    <message>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-11"/>
        <source>Read from sensor</source>
        <translation>センサから読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit to sensor</source>
        <translation>センサへ送信</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load from FoE file</source>
        <translation>FoEファイルから読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save to FoE file</source>
        <translation>FoEファイルに保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setting</source>
        <translation>設定</translation>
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
        <translation>種別</translation>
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
        <translation>チェックあり</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Unchecked</source>
        <translation>チェックなし</translation>
    </message>
</context>
<context>
    <name>CipherFileReader</name>
    <message>
        <location filename="../../catalogue/cipherfilereader.cpp" line="+17"/>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1: カタログファイルが%2バイトを超えています。</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <location filename="../../areaedit/circledrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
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
        <translation>幅:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opening</source>
        <translation>開き角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../../monitor/colorbutton.cpp" line="+34"/>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>ConfigurationChecks</name>
    <message>
        <location filename="../../edition/configurationchecks.cpp" line="+40"/>
        <source>Encoder pattern %1 assigns no area.</source>
        <translation>エンコーダパターン%1にエリアが割り当てられていません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder pattern %1 selects area %2 more than once.</source>
        <translation>エンコーダパターン%1がエリア%2を複数回選択しています。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Encoder pattern %1 holds a speed in this range.</source>
        <translation>エンコーダパターン%1がこの範囲内の速度を含んでいます。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>エンコーダ入力には少なくとも1つのエンコーダ入力パターンを設定してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>エンコーダ入力設定には少なくとも1つのエリアを割り当ててください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>同じエリアが複数回使用されないようにエリアを割り当ててください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>エンコーダ3と4には異なる入力を割り当ててください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>-10～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>-9～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ethernet information is invalid.</source>
        <translation>Ethernet情報が無効です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>次の手順に進む前にEthernet情報を正しく設定してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Hints:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各項目に&quot;0.0.0.0&quot;を指定することはできません。</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Subnet mask has to be contiguous.</source>
        <translation>サブネットマスクは連続したビットである必要があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IPアドレスとデフォルトゲートウェイは異なる値にしてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IPアドレスとデフォルトゲートウェイは同じローカルネットワーク内にしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP setting is invalid.</source>
        <translation>UDP設定が無効です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>次の手順に進む前にUDP設定を正しく設定してください。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Area sequence setting is incomplete.</source>
        <translation>エリアシーケンス設定が未完了です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>エリアシーケンスは各行に少なくとも1つのチェックを付けて設定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No area may follow these areas: %1.</source>
        <translation>次のエリアの後に続くエリアがありません: %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Please check the configuration.</source>
        <translation>設定を確認してください。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Encoder input setting is incomplete.</source>
        <translation>エンコーダ入力設定が未完了です。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area %1</source>
        <translation>エリア%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Area configuration is incomplete.</source>
        <translation>エリア設定が未完了です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>次の手順に進む前にすべてのエリアを正しく設定してください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>エリア数を%1以上にすると、すべてのエリアの描画分解能が低下します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>エリアの輪郭が粗くなり、エリアの形状が意図したものと異なる場合があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>センサに書き込む前にエリアを十分に確認してください。</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <location filename="../../edition/confirmwidget.ui" line="+23"/>
        <location filename="../../edition/confirmwidget.cpp" line="+391"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <location filename="../../edition/confirmwidget.cpp" line="-61"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save project report</source>
        <translation>プロジェクトレポートの保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report File (*.pdf)</source>
        <translation>レポートファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <location filename="../../widgets/connectionwidget.cpp" line="+142"/>
        <source>Connecting to sensor...</source>
        <translation>センサに接続しています...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/contaminationdiagnosticwidget.cpp" line="+28"/>
        <source>No contamination</source>
        <translation>汚れなし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination error</source>
        <translation>汚れエラー</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+93"/>
        <source>Contamination status</source>
        <translation>汚れ状態</translation>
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
        <translation>ログ</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_VN</name>
    <message>
        <location filename="../../reportmode/detectionlogmodel_vn.cpp" line="+36"/>
        <location line="+48"/>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Master/slave</source>
        <translation>マスタスレーブ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master</source>
        <translation>マスタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <location filename="../../reportmode/detectionlogreportwidget.cpp" line="+111"/>
        <source>Update time</source>
        <translation>更新時刻</translation>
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
        <translation>ステップ : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <location filename="../../monitor/detectiontablemodel.cpp" line="+24"/>
        <source>Protection%1</source>
        <extracomment>A protection zone&apos;s output, with its number.</extracomment>
        <translation>保護%1</translation>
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
        <translation>ミューティング%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset%1</source>
        <extracomment>The reset request of a protection zone, with its number.</extracomment>
        <translation>リセット%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lockout</source>
        <translation>ロックアウト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean!</source>
        <extracomment>The optical window asks to be cleaned.</extracomment>
        <translation>清掃!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>状態</translation>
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
        <translation>状態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_RTVQ_10X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_rtvq_10x.cpp" line="+10"/>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>出力</translation>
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
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern</source>
        <translation>エンコーダパターン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset</source>
        <translation>保護1 リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset</source>
        <translation>保護2 リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset</source>
        <translation>保護3 リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset</source>
        <translation>保護4 リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset</source>
        <translation>保護5 リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 1</source>
        <translation>保護1 ミューティング 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 2</source>
        <translation>保護1 ミューティング 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 1</source>
        <translation>保護2 ミューティング 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 2</source>
        <translation>保護2 ミューティング 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 1</source>
        <translation>保護3 ミューティング 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 2</source>
        <translation>保護3 ミューティング 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 1</source>
        <translation>保護4 ミューティング 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 2</source>
        <translation>保護4 ミューティング 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 1</source>
        <translation>保護5 ミューティング 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 2</source>
        <translation>保護5 ミューティング 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Override</source>
        <translation>保護1 オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Override</source>
        <translation>保護2 オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Override</source>
        <translation>保護3 オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Override</source>
        <translation>保護4 オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Override</source>
        <translation>保護5 オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off Mode </source>
        <translation>レーザオフモード </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart Safety Device</source>
        <translation>安全装置再起動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 1 Velocity</source>
        <translation>FSoE エンコーダ1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 2 Velocity</source>
        <translation>FSoE エンコーダ2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 3 Velocity</source>
        <translation>FSoE エンコーダ3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 4 Velocity</source>
        <translation>FSoE エンコーダ4 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Linear Velocity</source>
        <translation>FSoE エンコーダ直線速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Angular Velocity</source>
        <translation>FSoE エンコーダ角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 detection</source>
        <translation>保護1 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 detection</source>
        <translation>保護2 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 detection</source>
        <translation>保護3 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 detection</source>
        <translation>保護4 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 detection</source>
        <translation>保護5 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning1 detection</source>
        <translation>警告1 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning2 detection</source>
        <translation>警告2 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning3 detection</source>
        <translation>警告3 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning4 detection</source>
        <translation>警告4 検出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting/Override</source>
        <translation>保護1 ミューティング/オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting/Override</source>
        <translation>保護2 ミューティング/オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting/Override</source>
        <translation>保護3 ミューティング/オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting/Override</source>
        <translation>保護4 ミューティング/オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting/Override</source>
        <translation>保護5 ミューティング/オーバーライド</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset Request</source>
        <translation>保護1 リセット要求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset Request</source>
        <translation>保護2 リセット要求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset Request</source>
        <translation>保護3 リセット要求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset Request</source>
        <translation>保護4 リセット要求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset Request</source>
        <translation>保護5 リセット要求</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Mode </source>
        <translation>動作モード </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off State</source>
        <translation>レーザオフ状態</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lockout State</source>
        <translation>ロックアウト状態</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error State</source>
        <translation>エラー状態</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference Error Status</source>
        <translation>参照エラー状態</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Error</source>
        <translation>汚れエラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operating area number</source>
        <translation>動作エリア番号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder1 Velocity</source>
        <translation>HW エンコーダ1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder2 Velocity</source>
        <translation>HW エンコーダ2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder3 Velocity</source>
        <translation>HW エンコーダ3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder4 Velocity</source>
        <translation>HW エンコーダ4 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Linear Velocity</source>
        <translation>HW エンコーダ直線速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Angular Velocity</source>
        <translation>HW エンコーダ角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Linear Velocity</source>
        <translation>エリア切替エンコーダ直線速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Angular Velocity</source>
        <translation>エリア切替エンコーダ角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder Pattern Number</source>
        <translation>エンコーダパターン番号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Direction</source>
        <translation>HW エンコーダ1 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Direction</source>
        <translation>HW エンコーダ2 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Direction</source>
        <translation>HW エンコーダ3 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 4 Direction</source>
        <translation>HW エンコーダ4 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Pulse Count</source>
        <translation>HW エンコーダ1 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Pulse Count</source>
        <translation>HW エンコーダ2 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Pulse Count</source>
        <translation>HW エンコーダ3 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW  Encoder 4 Pulse Count</source>
        <translation>HW エンコーダ4 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Linear Velocity</source>
        <translation>計算 FSoE 直線速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Angular Velocity</source>
        <translation>計算 FSoE 角速度</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Input</source>
        <translation>安全入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Output</source>
        <translation>安全出力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_VNQ_13X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_vnq_13x.cpp" line="+11"/>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>EncoderPattern</source>
        <translation>エンコーダパターン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalVelocity</source>
        <translation>エンコーダ最終速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalAngularVelocity</source>
        <translation>エンコーダ最終角速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Direction</source>
        <translation>エンコーダ1 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Direction</source>
        <translation>エンコーダ2 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Direction</source>
        <translation>エンコーダ3 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Direction</source>
        <translation>エンコーダ4 方向</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1PulseCount</source>
        <translation>エンコーダ1 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2PulseCount</source>
        <translation>エンコーダ2 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3PulseCount</source>
        <translation>エンコーダ3 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4PulseCount</source>
        <translation>エンコーダ4 パルス数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Velocity</source>
        <translation>エンコーダ1 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Velocity</source>
        <translation>エンコーダ2 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Velocity</source>
        <translation>エンコーダ3 速度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Velocity</source>
        <translation>エンコーダ4 速度</translation>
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
        <translation>値</translation>
    </message>
</context>
<context>
    <name>DisplaySettingWidget</name>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+46"/>
        <source>Upside down configuration</source>
        <translation>上下反転設定</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <location filename="../../areaedit/drawtoolframe.ui" line="+6"/>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+214"/>
        <source>Line</source>
        <translation>線</translation>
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
        <translation>四角形</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Teaching</source>
        <translation>ティーチング</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>切り取り</translation>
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
        <translation>貼り付け</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location filename="../../areaedit/drawtoolframe.cpp" line="-17"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line numeric input</source>
        <translation>線の数値入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line numeric input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square numeric input</source>
        <translation>四角形の数値入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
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
        <translation>オン遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM settings</source>
        <translation>EDM設定</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <location filename="../../functionpages/edmsettingwidget.cpp" line="+92"/>
        <source>EDM settings</source>
        <translation>EDM設定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>保護 1 - EDM設定 (有効)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>保護 2 - EDM設定 (有効)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off delay</source>
        <translation>オフ遅延</translation>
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
        <translation>保護 1 - EDM設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection 2 - EDM settings</source>
        <translation>保護 2 - EDM設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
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
        <translation>ZEBで計算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supplied by Controller</source>
        <translation>コントローラから供給</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HW input</source>
        <translation>HW入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>FSoE input</source>
        <translation>FSoE入力</translation>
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
        <translation>エンコーダ1/2設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>エンコーダ3/4設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
</context>
<context>
    <name>EncoderCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonsettingwidget.cpp" line="+202"/>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：必要な安全距離が5mを超えないように速度を選択してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area switching velocity</source>
        <translation>エリア切替速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Encoder configuration</source>
        <translation>4エンコーダ設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right side encoders</source>
        <translation>右側エンコーダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 1/2</source>
        <translation>エンコーダ1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4</source>
        <translation>エンコーダ3/4</translation>
    </message>
</context>
<context>
    <name>EncoderCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommontabwidget.cpp" line="+59"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern selection</source>
        <translation>パターン選択</translation>
    </message>
</context>
<context>
    <name>EncoderCommonZEBSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonzebsettingwidget.cpp" line="+118"/>
        <source>Encoder 1/2 setting</source>
        <translation>エンコーダ1/2設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>エンコーダ3/4設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse setting</source>
        <translation>パルス設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder %1 Pulse</source>
        <translation>エンコーダ%1パルス</translation>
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
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>AGV status</source>
        <translation>AGV状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Velocity</source>
        <translation>最終速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Angular Velocity</source>
        <translation>最終角速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>回転方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Count</source>
        <translation>パルス数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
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
        <translation>[カウント/スキャン]</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward(+)</source>
        <translation>正転(+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse(-)</source>
        <translation>逆転(-)</translation>
    </message>
</context>
<context>
    <name>EncoderInputSetting</name>
    <message>
        <location filename="../../settings/encoderinputsettingtexts.cpp" line="+7"/>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder3,4 use</source>
        <translation>エンコーダ3,4を使用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right side encoders</source>
        <translation>右側エンコーダ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV Width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern settings</source>
        <translation>パターン設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern type</source>
        <translation>パターン種別</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern comment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV velocity monitoring</source>
        <translation>AGV速度監視</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Independent check</source>
        <translation>独立チェック</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angular Velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV angular velocity monitoring</source>
        <translation>AGV角速度監視</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+102"/>
        <source>From velocity</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+103"/>
        <source>To velocity</source>
        <translation>終了速度</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area switching type</source>
        <translation>エリア切替方式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZEB settings</source>
        <translation>ZEB設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE settings</source>
        <translation>FSoE設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern select</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <extracomment>Start of a velocity range: From 10 to 20 [cm/sec].</extracomment>
        <translation>始点</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>～</translation>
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
        <translation>エンコーダ3/4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder 1/2</source>
        <translation>エンコーダ1/2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder %1 pulse</source>
        <translation>エンコーダ%1パルス</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input for Encoder 2</source>
        <translation>エンコーダ2入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 3</source>
        <translation>エンコーダ3入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 4</source>
        <translation>エンコーダ4入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 1</source>
        <translation>エンコーダ1入力</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder 1/2 settings</source>
        <translation>エンコーダ1/2設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder 3/4 settings</source>
        <translation>エンコーダ3/4設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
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
        <translation>静的入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE Encoder Velocity</source>
        <translation>FSoEエンコーダ速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE AGV Velocity</source>
        <translation>FSoE AGV速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZEB Encoder Velocity</source>
        <translation>ZEBエンコーダ速度</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <location filename="../../encoder/encoderinputsettingwidget.cpp" line="+128"/>
        <source>%1 patterns</source>
        <translation>%1 パターン</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderinputform.cpp" line="+338"/>
        <source>Encoder input settings (Enabled)</source>
        <translation>エンコーダ入力設定（有効）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：必要な安全距離が5mを超えないように速度を選択してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告：エンコーダパルスはマスタ設定と同じ値にしてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 1/2 settings</source>
        <translation>エンコーダ入力1/2設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Error tolerance</source>
        <translation>誤差許容値</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>ENC signal</source>
        <translation>ENC信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Encoder%1 pulse</source>
        <translation>エンコーダ%1パルス</translation>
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
        <translation>パターン数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 3/4 settings</source>
        <translation>エンコーダ入力3/4設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Input for Encoder3</source>
        <translation>エンコーダ3の入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input for Encoder4</source>
        <translation>エンコーダ4の入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base line</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Pattern selection</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pattern comment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>パターン種別</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternset.cpp" line="+278"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>-10～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>-9～9 [cm/sec] の範囲外の速度値を選択してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>同じエリアが複数回使用されないようにエリアを割り当ててください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>エンコーダ入力には少なくとも1つのエンコーダ入力パターンを設定してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>エンコーダ入力設定には少なくとも1つのエリアを割り当ててください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>エンコーダ3と4には異なる入力を割り当ててください。</translation>
    </message>
</context>
<context>
    <name>EncoderPattern2EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern2encodertablewidget.cpp" line="+105"/>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>クリップボードのレコード数が一覧の上限を超えています</translation>
    </message>
</context>
<context>
    <name>EncoderPattern4EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern4encodertablewidget.cpp" line="+193"/>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity divided count</source>
        <translation>角速度分割数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AngularVelocityCalculator</source>
        <translation>角速度計算機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>警告: -9～10 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>クリップボードのレコード数が一覧の上限を超えています</translation>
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
        <translation>静的入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternmodel.cpp" line="+28"/>
        <source>Pattern %1</source>
        <translation>パターン %1</translation>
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
        <translation>エンコーダパターン%1 使用区分</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 static area</source>
        <translation>エンコーダパターン%1 静的エリア</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="+169"/>
        <source>Encoder pattern %1 speed</source>
        <translation>エンコーダパターン%1 速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder pattern %1 angular speed</source>
        <translation>エンコーダパターン%1 角速度</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Encoder patterns</source>
        <translation>エンコーダパターン数</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoder pattern %1 speed table rows</source>
        <translation>エンコーダパターン%1 速度テーブルの行数</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Encoder pattern %1 selects area %2 more than once: assign its areas again before writing.</source>
        <translation>エンコーダパターン%1がエリア%2を複数回選択しています。書き込む前にエリアを割り当て直してください。</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Encoder pattern %1 comment</source>
        <translation>エンコーダパターン%1 コメント</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+20"/>
        <source>Encoder pattern %1 area</source>
        <translation>エンコーダパターン%1 エリア</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encoderpatternsettingwidget.cpp" line="+80"/>
        <source>Pattern selection</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Pattarn selection</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern comment</source>
        <translation>パターンコメント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>パターン種別</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+135"/>
        <source>Enable 4 encoder configuration in the ecoder setting tab.</source>
        <translation>エンコーダ設定タブで4エンコーダ構成を有効にしてください。</translation>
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
        <translation>静的入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitoring velocity</source>
        <translation>監視速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告: 速度監視が無効です。
 エンコーダ間の速度差は検出されません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告: 独立チェックが有効です。
 エンコーダ間の速度差は検出されません。</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputFSoEWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputfsoewidget.cpp" line="+99"/>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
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
        <translation>エンコーダ間の速度差は検出されません。</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputwidget.cpp" line="+165"/>
        <source>Static input setting</source>
        <translation>静的入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Encoder velocity</source>
        <translation>エンコーダ速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder1</source>
        <translation>エンコーダ1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder2</source>
        <translation>エンコーダ2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder3</source>
        <translation>エンコーダ3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder4</source>
        <translation>エンコーダ4</translation>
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
        <translation>開始速度 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>終了速度 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
</context>
<context>
    <name>EncoderStaticPatternPage</name>
    <message>
        <location filename="../../encoder/encoderstaticpatternpage.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>静的入力設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>エリア選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/sec] の範囲の値は無効です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>独立監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>角速度監視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告: 速度監視が無効です。
 エンコーダ間の速度差は検出されません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>警告: 独立チェックが有効です。
 エンコーダ間の速度差は検出されません。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTV</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラーです。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサの設定が完了していません。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正論理と負論理が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>エリア切替シーケンスでエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>設定したエリア切替パターンを確認してください。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>エンコーダ速度でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>エンコーダ1と2の速度差が設定許容値を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>エンコーダ速度が設定上限を超えています。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>選択されたパターン番号が無効です。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>パターン入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>エンコーダ速度が設定した監視上限を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モータが不安定です。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>振動および衝撃が製品仕様を超えないようにデバイスを固定してください。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号を検出しました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲環境を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>動作温度エラーです。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>動作温度に関する製品仕様を確認してください。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>電源エラーです。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>電源が製品仕様の範囲内か確認してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラーです。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取り付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>リセット入力信号でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>リセット信号のON時間が30秒を超えていないか確認してください。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>ZEBの取り付けのずれ、または参照物の位置ずれがないか確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか、汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>窓を交換するか、清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷時の状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイスの設定に関するエラーです。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>エリア切替入力のエラーです。</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>マスタから供給されるエリア切替入力が正しいか確認してください。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>レーザエラーです。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>電圧・電流供給エラーです。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>電源の仕様を確認してください。</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>センサ再起動入力エラーです。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>リセット入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信リセット入力エラーです。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信エラーです。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>マスタコントローラとの接続線を確認してください。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>リセット入力の作動が制限を超えています。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>コントローラを確認してください。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTVQ</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラーです。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサの設定が完了していません。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正論理と負論理が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>エリア切替シーケンスでエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>設定したエリア切替パターンを確認してください。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>エンコーダ速度でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>エンコーダ1と2の速度差が設定許容値を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>エンコーダ速度が設定上限を超えています。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>選択されたパターン番号が無効です。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>パターン入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>エンコーダ速度が設定した監視上限を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モータが不安定です。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>振動および衝撃が製品仕様を超えないようにデバイスを固定してください。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号を検出しました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲環境を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>動作温度エラーです。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>動作温度に関する製品仕様を確認してください。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>電源エラーです。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>電源が製品仕様の範囲内か確認してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラーです。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取り付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>リセット入力信号でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>リセット信号のON時間が30秒を超えていないか確認してください。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>ZEBの取り付けのずれ、または参照物の位置ずれがないか確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか、汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>窓を交換するか、清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷時の状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイスの設定に関するエラーです。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>エンコーダが不安定です。ノイズまたはエンコーダの接続状態を確認してください。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>エンコーダ3と4の速度差が設定許容値を超えています。</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>エンコーダの角速度が設定上限を超えています。</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>エリア切替入力のエラーです。</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>マスタから供給されるエリア切替入力が正しいか確認してください。</translation>
    </message>
    <message>
        <source>Error in pattern switching inputs.</source>
        <translation>パターン切替入力のエラーです。</translation>
    </message>
    <message>
        <source>Check the pattern switching inputs supplied from the master is correct.</source>
        <translation>マスタから供給されるパターン切替入力が正しいか確認してください。</translation>
    </message>
    <message>
        <source>Check the pattern input signals supplied from the master is correct.</source>
        <translation>マスタから供給されるパターン入力信号が正しいか確認してください。</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>センサ再起動入力エラーです。</translation>
    </message>
    <message>
        <source>Check the ON duration of restart input is not over 30sec.</source>
        <translation>再起動入力のON時間が30秒を超えていないか確認してください。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信エラーです。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>マスタコントローラとの接続線を確認してください。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VN</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラーです。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサの設定が完了していません。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正論理と負論理が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>エリア切替シーケンスでエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>設定したエリア切替パターンを確認してください。</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>エンコーダ速度でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>エンコーダ1と2の速度差が設定許容値を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>エンコーダ速度が設定上限を超えています。</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>選択されたパターン番号が無効です。</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>パターン入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>エンコーダ速度が設定した監視上限を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モータが不安定です。</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>振動および衝撃が製品仕様を超えないようにデバイスを固定してください。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号を検出しました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲環境を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>動作温度エラーです。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>動作温度に関する製品仕様を確認してください。</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>電源エラーです。</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>電源が製品仕様の範囲内か確認してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラーです。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取り付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>リセット入力信号でエラーを検出しました。</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>リセット信号のON時間が30秒を超えていないか確認してください。</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>ZEBの取り付けのずれ、または参照物の位置ずれがないか確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか、汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>窓を交換するか、清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷時の状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイスの設定に関するエラーです。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>入力エリアが範囲外です。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>有効エリア数の設定またはエリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>マスタユニットとスレーブユニット間の通信エラーです。</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>マスタスレーブ間の接続を確認してください。</translation>
    </message>
    <message>
        <source>Over current error.</source>
        <translation>過電流エラーです。</translation>
    </message>
    <message>
        <source>Check the load on OSSD signals.</source>
        <translation>OSSD信号の負荷を確認してください。</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>スレーブユニット1がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>スレーブユニット1のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>スレーブユニット2がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>スレーブユニット2のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>スレーブユニット3がエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>スレーブユニット3のエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>マスタユニットがエラーを報告しています。</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>マスタユニットのエラーコードを確認してください。</translation>
    </message>
    <message>
        <source>Object is in the close range or contamination is present on the optical window .</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SDカード検出エラーです。</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>カードを取り出して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>OSSD1 diagnostic error.</source>
        <translation>OSSD1診断エラーです。</translation>
    </message>
    <message>
        <source>Check the OSSD1 connection.</source>
        <translation>OSSD1の接続を確認してください。</translation>
    </message>
    <message>
        <source>OSSD2 diagnostic error.</source>
        <translation>OSSD2診断エラーです。</translation>
    </message>
    <message>
        <source>Check the OSSD2 connection.</source>
        <translation>OSSD2の接続を確認してください。</translation>
    </message>
    <message>
        <source>OSSD3 diagnostic error.</source>
        <translation>OSSD3診断エラーです。</translation>
    </message>
    <message>
        <source>Check the OSSD3 connection.</source>
        <translation>OSSD3の接続を確認してください。</translation>
    </message>
    <message>
        <source>OSSD4 diagnostic error.</source>
        <translation>OSSD4診断エラーです。</translation>
    </message>
    <message>
        <source>Check the OSSD4 connection.</source>
        <translation>OSSD4の接続を確認してください。</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1エラーです。</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>制御対象の機械と信号の接続を確認してください。</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2エラーです。</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD診断エラーです。</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>OSSDの接続を確認してください。</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SDカード初期化エラーです。</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SDカードのファイル内容エラーです。</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>SDカード内の設定ファイルを確認してください。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VNQ</name>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>エンコーダが不安定です。ノイズまたはエンコーダの接続状態を確認してください。</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>エンコーダ3と4の速度差が設定許容値を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>エンコーダ入力速度を確認してください。</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>エンコーダの角速度が設定上限を超えています。</translation>
    </message>
    <message>
        <source>Operating temperature error at power-on. </source>
        <translation>電源投入時の動作温度エラーです。</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>動作温度に関する製品仕様を確認してください。</translation>
    </message>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラーです。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>マスタとスレーブでエリア入力モードが異なります。設定を一致させてください。</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>システム内に複数のマスタが検出されました。すべてのデバイスの設定を確認してください。</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>マスタとスレーブで動作モードの設定が異なります。デバイスの設定を確認してください。</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>マスタとスレーブでエリア数の設定が異なります。デバイスの設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder enable setting in master and slave units mismatch.</source>
        <translation>マスタユニットとスレーブユニットでエンコーダ有効設定が一致しません。</translation>
    </message>
    <message>
        <source>Reconfigure the device to match the setting.</source>
        <translation>設定が一致するようにデバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Encoder count setting in master and slave units mismatch.</source>
        <translation>マスタユニットとスレーブユニットでエンコーダ数の設定が一致しません。</translation>
    </message>
    <message>
        <source>Encoder patttern count setting in master and slave units mismatch.</source>
        <translation>マスタユニットとスレーブユニットでエンコーダパターン数の設定が一致しません。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイスの設定に関するエラーです。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>パスワードが破損していたため、初期設定に戻しました。</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <location filename="../../reportmode/errorlogmodel.cpp" line="+30"/>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System Error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
</context>
<context>
    <name>EtherCatZones</name>
    <message>
        <location filename="../../protocol/ethercatzones.cpp" line="+91"/>
        <source>Protection zones of all areas</source>
        <translation>全エリアの保護ゾーン数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning zones of all areas</source>
        <translation>全エリアの警告ゾーン数</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Total of protection zones in the zone headers</source>
        <translation>ゾーンヘッダの保護ゾーン合計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total of warning zones in the zone headers</source>
        <translation>ゾーンヘッダの警告ゾーン合計</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>エリア%1 保護ゾーン%2 オン遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>エリア%1 警告ゾーン%2 オン遅延</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>エリア%1 保護ゾーン%2 オフ遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>エリア%1 警告ゾーン%2 オフ遅延</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <location filename="../../link/ethernetconnectionwidget.ui" line="+6"/>
        <source>Ethernet Connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect to device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disconnect from device</source>
        <translation>デバイスから切断</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ZEB Port : 10940</source>
        <translation>ZEBポート : 10940</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <location filename="../../logs/eventlogrecorderwidget.cpp" line="+145"/>
        <source>Please specify a folder!</source>
        <translation>フォルダを指定してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保護出力オフの前後の
 ログ記録時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log recording.</source>
        <translation>ログ記録中。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Save measurement file</source>
        <translation>測定ファイルの保存</translation>
    </message>
</context>
<context>
    <name>FieldChoiceTexts</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+77"/>
        <source>Area %1</source>
        <extracomment>An area as the pages name it, its number counted from 1.</extracomment>
        <translation>エリア%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disabled</source>
        <extracomment>A function switched off.</extracomment>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enabled</source>
        <extracomment>A function switched on.</extracomment>
        <translation>有効</translation>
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
        <translation>デバイス数:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target devices:</source>
        <translation>対象デバイス:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP settings</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude  IP address settings</source>
        <translation>IPアドレス設定を除外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>FoE settings</source>
        <translation>FoE設定</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>7桁のシリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>製品シリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD card settings</source>
        <translation>SDカード設定</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>クリップボードのレコード数が一覧の上限を超えています</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select SD card</source>
        <translation>SDカードを選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SD card settings could not be saved.</source>
        <translation>SDカード設定を保存できませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save FoE file</source>
        <translation>FoEファイルを保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FoE File</source>
        <translation>FoEファイル</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>FoE settings could not be saved.</source>
        <translation>FoE設定を保存できませんでした。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transmission succeeded.</source>
        <translation>転送に成功しました。</translation>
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
        <translation>値</translation>
    </message>
    <message>
        <location filename="../../monitor/functiontreerows.cpp" line="+239"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+64"/>
        <source>Disabled</source>
        <translation>無効</translation>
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
        <translation>マスタ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>スレーブ%1</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>Sensing</source>
        <translation>検出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area configuration</source>
        <translation>エリア設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+116"/>
        <location line="+14"/>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser off mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7 segment display</source>
        <translation>7セグメント表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside down configuration</source>
        <translation>上下反転設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auxiliary outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auxiliary output1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auxiliary output2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave</source>
        <translation>マスタスレーブ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current device</source>
        <translation>現在のデバイス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the OSSD output</source>
        <translation>OSSD出力を使用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>スレーブの出力状態をマスタへ送信</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Scan skip count</source>
        <translation>スキャンスキップ数</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rain/Dist filter</source>
        <translation>雨/塵フィルタ</translation>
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
        <translation>オン</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+3"/>
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>検出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master slave</source>
        <translation>マスタスレーブ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpagestack.cpp" line="+83"/>
        <source>Select Setting</source>
        <translation>設定を選択してください</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpintable.cpp" line="+86"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin assignment</source>
        <translation>ピン割り当て</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionselectorreactions.cpp" line="+125"/>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>マスタスレーブ機能ではインターロック機能を使用する必要があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザズマニュアルを参照してください。</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されたセンサは現在の設定に対応していません。</translation>
    </message>
</context>
<context>
    <name>FunctionSettingWindow</name>
    <message>
        <location filename="../../functionwindow/functionsettingwindow.cpp" line="+217"/>
        <source>Function settings</source>
        <translation>機能設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensing</source>
        <translation>検出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
</context>
<context>
    <name>GeneralCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/generalcommontabwidget.cpp" line="+25"/>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erhernet information</source>
        <translation>イーサネット情報</translation>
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
        <translation>センサ情報</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product identity</source>
        <translation>製品識別名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Complete settings)</source>
        <translation>コンフィギュレーションID (全設定)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>コンフィギュレーションID (IP設定と日付を除く)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FSoE address</source>
        <translation>FSoEアドレス</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="+207"/>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Product identity</source>
        <translation>製品識別名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Size limit : %1 characters </source>
        <translation>文字数上限 : %1文字 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE address</source>
        <translation>FSoEアドレス</translation>
    </message>
    <message>
        <location filename="../../settingfields/ethernetaddressform.cpp" line="+186"/>
        <source>Ethernet information</source>
        <translation>イーサネット情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP再送タイムアウト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>警告: 1秒未満の設定はネットワークトラフィックが増加し、ネットワークに影響する可能性があります。</translation>
    </message>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="-20"/>
        <source>Hexadecimal</source>
        <translation>16進数</translation>
    </message>
    <message>
        <location filename="../../settingfields/editedtextfilter.cpp" line="+21"/>
        <source>Undefined</source>
        <extracomment>Shown in an empty product identity or user name: none was given yet.</extracomment>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>HeldAreaRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldarearecordranges.cpp" line="+164"/>
        <source>Kept off delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>エリア%1 保護ゾーン%2 オフ遅延 (保持レコード)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept on delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>エリア%1 保護ゾーン%2 オン遅延 (保持レコード)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept scan skip count of area %1</source>
        <extracomment>A field of the scan skip counts a sensor held, kept with the configuration.</extracomment>
        <translation>エリア%1 スキャンスキップ数 (保持レコード)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Kept area record of group %1</source>
        <extracomment>A kept per-area record that no write can use is dropped: its group, its length as found, and none.</extracomment>
        <translation>保持エリアレコード グループ%1</translation>
    </message>
</context>
<context>
    <name>HeldRecordLayouts</name>
    <message>
        <location filename="../../catalogue/heldrecordlayouts.cpp" line="+87"/>
        <source>%1 characters</source>
        <extracomment>A kept record that no write can use is dropped: its length as found, and none.</extracomment>
        <translation>%1 文字</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>HeldRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldrecordranges.cpp" line="+202"/>
        <source>of group %1</source>
        <extracomment>A kept encoder record of a request group the model does not have: its number.</extracomment>
        <translation>グループ%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kept encoder record %1</source>
        <extracomment>The name of an encoder record a sensor held, kept with the configuration.</extracomment>
        <translation>保持エンコーダレコード %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, field %2</source>
        <extracomment>A field of a kept encoder record: the record&apos;s name, the field&apos;s number.</extracomment>
        <translation>%1 フィールド%2</translation>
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
        <translation>出力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status graph</source>
        <translation>状態グラフ</translation>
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
        <translation>イーサネット情報</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP再送タイムアウト</translation>
    </message>
</context>
<context>
    <name>ISensorSettingWidget</name>
    <message>
        <location filename="../../settingfields/isensorsettingwidget.cpp" line="+9"/>
        <source>(Enable)</source>
        <extracomment>After the name of a function that is switched on.</extracomment>
        <translation>(有効)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Disable)</source>
        <extracomment>After the name of a function that is switched off.</extracomment>
        <translation>(無効)</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <location filename="../../app/importmodelselectorwidget.cpp" line="+139"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select File / Create File Version</source>
        <translation>ファイルの選択 / 作成したファイルのバージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Import Model/Version</source>
        <translation>インポートするモデル/バージョンの選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>This file is not supported.</source>
        <translation>このファイルには対応していません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the file due to a lot of functional differences.</source>
        <translation>機能の違いが大きいため、ファイルをインポートできませんでした。</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtv.cpp" line="+21"/>
        <source>Type</source>
        <translation>種別</translation>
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
        <translation>予約</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Area Number</source>
        <translation>反転エリア番号</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laser Off Mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Function</source>
        <translation>安全機能再起動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Communication</source>
        <translation>通信再開</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Muting1</source>
        <translation>ミューティング1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>ミューティング2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>オーバーライド</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reset In</source>
        <translation>リセット入力</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder Pattern Number</source>
        <translation>エンコーダパターン番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>反転エンコーダパターン番号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder A Speed</source>
        <translation>エンコーダA速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>エンコーダB速度</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Encoder</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_encoder.cpp" line="+33"/>
        <source>Encoder Pattern Input</source>
        <translation>エンコーダパターン入力</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>安全装置再起動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder %1 Velocity</source>
        <translation>エンコーダ%1速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Linear Velocity</source>
        <translation>エンコーダ線速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Angular Velocity</source>
        <translation>エンコーダ角速度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset In</source>
        <translation>リセット入力</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Static</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_static.cpp" line="+34"/>
        <source>Area Input</source>
        <translation>エリア入力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Off Mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>安全装置再起動</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+13"/>
        <source>Protection</source>
        <translation>保護</translation>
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
        <translation>ミューティング1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting2</source>
        <translation>ミューティング2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Override</source>
        <translation>オーバーライド</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset In</source>
        <translation>リセット入力</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <location filename="../../platform/inputfile.cpp" line="+207"/>
        <source>%1 was not opened: there is no such file.</source>
        <translation>%1 を開きませんでした。そのファイルはありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not opened: you are not allowed to read it.</source>
        <translation>%1 を開きませんでした。このファイルを読む権限がありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it cannot be read (%2).</source>
        <translation>%1 を開きませんでした。ファイルを読み取れません (%2)。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not opened: it cannot be read.</source>
        <translation>%1 を開きませんでした。ファイルを読み取れません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.</source>
        <translation>%1 を開きませんでした。ファイルではなく、フォルダ、パイプ、デバイスまたはソケットです。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it takes %2, and files of its kind take at most %3.</source>
        <translation>%1 を開きませんでした。サイズが %2 ですが、この種類のファイルは最大 %3 です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not opened: it takes %2, and %3 take at most %4.</source>
        <translation>%1 を開きませんでした。サイズが %2 ですが、%3 は最大 %4 です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not opened: one of its lines takes more than %2, more than any line of a file this program reads, so the file is damaged.</source>
        <translation>%1 を開きませんでした。%2 を超える行があり、このプログラムが読むどのファイルの行よりも長いため、ファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <location filename="../../monitor/inputoutputwidget.cpp" line="+100"/>
        <source>Area number</source>
        <translation>エリア番号</translation>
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
        <translation>パターン番号</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error number</source>
        <translation>エラー番号</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Error detail</source>
        <translation>エラー詳細</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Error details</source>
        <translation>エラーの詳細</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Details</source>
        <translation>詳細</translation>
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
        <translation>インターロック</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
</context>
<context>
    <name>InterlockSetting</name>
    <message>
        <location filename="../../settings/interlocksetting.cpp" line="+89"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Manual</source>
        <extracomment>Start or restart of the interlock: by the operator (Manual) or by itself (Auto).</extracomment>
        <translation>手動</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start / Restart setting</source>
        <translation>起動 / 再起動設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent setting for master/slave communication error</source>
        <translation>マスタスレーブ通信エラー時の個別設定</translation>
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
        <translation>リセット/RES_REQ信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+162"/>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-57"/>
        <source>%1 sec</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+7"/>
        <source>Reset/RES_REQ signal</source>
        <translation>リセット/RES_REQ信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <location filename="../../areas/inverterproxymodel.cpp" line="+66"/>
        <source>Area is confirmed</source>
        <translation>エリアは確認済みです</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <location filename="../../areaedit/kcheckcombobox.cpp" line="+25"/>
        <location line="+75"/>
        <source>--Select area--</source>
        <translation>--エリアを選択--</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Area %1</source>
        <translation>エリア%1</translation>
    </message>
</context>
<context>
    <name>KsxProjectManager</name>
    <message>
        <location filename="../../files/ksxprojectmanager.cpp" line="+5"/>
        <source>FoE File</source>
        <translation>FoEファイル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card File</source>
        <translation>SDカードファイル</translation>
    </message>
</context>
<context>
    <name>KzcsxProjectManager</name>
    <message>
        <location filename="../../files/kzcsxprojectmanager.cpp" line="+25"/>
        <source>SD card File</source>
        <translation>SDカードファイル</translation>
    </message>
</context>
<context>
    <name>KzcxProjectManager</name>
    <message>
        <location filename="../../files/kzcxprojectmanager.cpp" line="+23"/>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>KzxProjectManager</name>
    <message>
        <location filename="../../files/kzxprojectmanager.cpp" line="+15"/>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <location filename="../../areaedit/linedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line numeric input</source>
        <translation>線の数値入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>始点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To</source>
        <translation>終点</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <location filename="../../logs/logplayerwidget.cpp" line="+197"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the sensor settings from file...</source>
        <translation>ファイルからセンサ設定を読み込んでいます...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+17"/>
        <source>Measurement file could not be opened.</source>
        <translation>測定ファイルを開けませんでした。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The measurement file ends within its last scan: %1 scans are shown, the last one incomplete.</source>
        <translation>測定ファイルは最後のスキャンの途中で終わっています: %1 スキャンを表示します。最後のスキャンは不完全です。</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <location filename="../../logs/logrecorderwidget.cpp" line="+142"/>
        <source>Please specify a file!</source>
        <translation>ファイルを指定してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording to Log file</source>
        <translation>ログファイルへの記録開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan limit:</source>
        <translation>スキャン上限:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan count:</source>
        <translation>スキャン数:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%0 already exists.
Do you want to replace it?</source>
        <translation>%0 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save measurement file</source>
        <translation>測定ファイルの保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log File (*.%1)</source>
        <translation>ログファイル (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the Sensor settings to file...</source>
        <translation>センサ設定をファイルに保存しています...</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%0 scans were saved.</source>
        <translation>%0 スキャンを保存しました。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%0 scans</source>
        <translation>%0 スキャン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 scans</source>
        <translation>%1 スキャン</translation>
    </message>
</context>
<context>
    <name>LogWidgetTexts</name>
    <message>
        <location filename="../../logs/logwidgettexts.cpp" line="+24"/>
        <source>An error occurred when writing to the file.</source>
        <translation>ファイルへの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred when reading from the file.</source>
        <translation>ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be accessed.</source>
        <translation>ファイルにアクセスできませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Application will switch to home screen.</source>
        <translation>ホーム画面に切り替えます。</translation>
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
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="+89"/>
        <location filename="../../app/statusbarindicators.cpp" line="+17"/>
        <source>Device configuration is incomplete!</source>
        <translation>デバイスの設定が完了していません!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/statusbarindicators.cpp" line="+2"/>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+299"/>
        <source>The application could not connect to the sensor.</source>
        <translation>センサに接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowselection.cpp" line="-1"/>
        <location filename="../../app/projectfilecommands.cpp" line="-88"/>
        <location line="+11"/>
        <source>The application is initializing settings.</source>
        <translation>設定を初期化します。</translation>
    </message>
    <message>
        <location filename="../../app/statusbarindicators.cpp" line="+50"/>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sensor connected</source>
        <translation>センサ接続中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor disconnected</source>
        <translation>センサ未接続</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="+117"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowui.cpp" line="+31"/>
        <source>New...</source>
        <translation>新規作成...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization(including ethernet setting)</source>
        <translation>初期化(イーサネット設定を含む)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor Reboot</source>
        <translation>センサ再起動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optical Window Replacement</source>
        <translation>光学窓交換</translation>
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
        <translation>XMLファイル形式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Application</source>
        <translation>アプリケーションについて</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wire Connection</source>
        <translation>配線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Qt</source>
        <translation>Qtについて</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connections</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interfaces</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor initialize</source>
        <translation>センサ初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <comment>menu of the user manuals</comment>
        <translation>マニュアル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="+206"/>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>このアプリケーションは接続されたセンサのバージョンに対応していません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update the application to the latest version.</source>
        <translation>アプリケーションを最新バージョンに更新してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connected sensor is not supported.</source>
        <translation>接続されたセンサはサポートされていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check the sensor sepcification.</source>
        <translation>センサの仕様を確認してください。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sensor is in setting mode.</source>
        <translation>センサは設定モードです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>センサを切断すると、以前の設定で通常動作を続けます。</translation>
    </message>
    <message>
        <location line="+257"/>
        <source>The connection to the sensor was lost while the settings were read.</source>
        <translation>設定の読み込み中にセンサとの接続が切断されました。</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The settings were not read. Read them again once the sensor is connected.</source>
        <translation>設定は読み込まれていません。センサが接続されたら、もう一度読み込んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Monitor does not show the sensor&apos;s settings. They are read again when the sensor is connected.</source>
        <translation>モニタにはセンサの設定が表示されていません。センサが接続されると、設定はもう一度読み込まれます。</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Connection failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="-19"/>
        <location filename="../../app/sessionlifecycle.cpp" line="+2"/>
        <location line="+25"/>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../app/sessionlifecycle.cpp" line="-2"/>
        <source>Communication with sensor failed.</source>
        <translation>センサとの通信に失敗しました。</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="-320"/>
        <source>The sensor does not respond.</source>
        <translation>センサが応答しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the power supply and the cable of the sensor, then connect again.</source>
        <translation>センサの電源とケーブルを確認してから、もう一度接続してください。</translation>
    </message>
    <message>
        <location line="+350"/>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>センサがコンピュータから取り外されました。
アプリケーションは接続を閉じます。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The configuration is incomplete!</source>
        <translation>設定が完了していません!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please redo the configuration using USB communication.</source>
        <translation>USB通信で設定をやり直してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This sensor does not support device configuration via Ethernet connection.</source>
        <translation>このセンサはイーサネット接続による機器設定に対応していません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disconnects the connection.</source>
        <translation>接続を切断します。</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="-305"/>
        <source>The application is transitioning to monitor mode.</source>
        <translation>アプリケーションはモニタモードに移行します。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The application is transitioning to edition mode.</source>
        <translation>アプリケーションは編集モードに移行します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to read settings from sensor?</source>
        <translation>センサから設定を読み込みますか?</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The application is reading settings from sensor.</source>
        <translation>アプリケーションはセンサから設定を読み込みます。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>パスワードが破損していたため、初期設定に戻しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+30"/>
        <source>Sensor will reboot.</source>
        <translation>センサを再起動します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Do you want to continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Sensor is operating normally. Restart request is ignored.</source>
        <translation>センサは正常に動作しています。再起動要求は無視されました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sensor is rebooting.</source>
        <translation>センサを再起動しています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sensor will be initialized.</source>
        <translation>センサを初期化します。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initializing in factory default state...</source>
        <translation>工場出荷状態に初期化しています...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sensor is initialized.</source>
        <translation>センサを初期化しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor initialization process failed.</source>
        <translation>センサの初期化に失敗しました。</translation>
    </message>
    <message>
        <location filename="../../app/helpcommands.cpp" line="+59"/>
        <source>XML file format could not be opened.</source>
        <translation>XMLファイルフォーマットを開けませんでした。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+27"/>
        <source>Reading the reference areas.</source>
        <translation>参照エリアを読み込んでいます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the protection areas.</source>
        <translation>保護エリアを読み込んでいます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the warning areas.</source>
        <translation>警告エリアを読み込んでいます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the muting areas.</source>
        <translation>ミューティングエリアを読み込んでいます。</translation>
    </message>
    <message>
        <location filename="../../app/projectfilecommands.cpp" line="-107"/>
        <source>All File</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+420"/>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <location line="-415"/>
        <source>Log File</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SD/FoE File</source>
        <translation>SD/FoEファイル</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+43"/>
        <location line="+223"/>
        <source>Initializing sensor settings...</source>
        <translation>センサ設定を初期化しています...</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Template file could not be opened.</source>
        <translation>テンプレートファイルを開けませんでした。</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+205"/>
        <source>The application is opening file.</source>
        <translation>ファイルを開こうとしています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project file</source>
        <translation>プロジェクトファイルを開く</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>Open project file or measurement file</source>
        <translation>プロジェクトファイルまたは測定ファイルを開く</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the settings from file...</source>
        <translation>ファイルから設定を読み込んでいます...</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+81"/>
        <source>Project could not be opened.</source>
        <translation>プロジェクトを開けませんでした。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The file does not support the current setting.</source>
        <translation>このファイルは現在の設定に対応していません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>ログを再生するにはセンサとの接続を切断する必要があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to disconnect?</source>
        <translation>切断しますか?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open measurement file</source>
        <translation>測定ファイルを開く</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save project file</source>
        <translation>プロジェクトファイルの保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the settings to file...</source>
        <translation>設定をファイルに保存しています...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Project could not be saved</source>
        <translation>プロジェクトを保存できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowpreferences.cpp" line="-1"/>
        <source>The application is quitting.</source>
        <translation>アプリケーションを終了しようとしています。</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <location filename="../../app/manualmenumanager.cpp" line="+118"/>
        <source>Manual for the selected language is missing.</source>
        <translation>選択した言語のマニュアルがありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual file could not be opened.</source>
        <translation>マニュアルファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <location filename="../../settings/masterslavesetting.cpp" line="+21"/>
        <source>Master</source>
        <translation>マスタ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave %1</source>
        <translation>スレーブ%1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Master slave settings</source>
        <translation>マスタスレーブ設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current device</source>
        <translation>現在のデバイス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use slave outputs</source>
        <translation>スレーブ出力を使用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compatibility Mode</source>
        <translation>互換モード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>スレーブの出力状態をマスタへ送信</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <location filename="../../functionpages/masterslavesettingwidget.cpp" line="+124"/>
        <source>Slave 4 cannot be connected: a master takes at most three slave units.</source>
        <translation>スレーブ4は接続できません: マスタに接続できるスレーブユニットは最大3台です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave settings (Enabled)</source>
        <translation>マスタスレーブ設定 (有効)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current device</source>
        <translation>現在のデバイス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit OSSD state to master.</source>
        <translation>OSSDの状態をマスタへ送信する。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility Mode</source>
        <translation>互換モード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>マスタの応答は、スレーブユニットに設定した応答時間より60ms遅れます。</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <location filename="../../logs/measurementmanager.cpp" line="+343"/>
        <source>Target position is out of range.</source>
        <translation>目標位置が範囲外です。</translation>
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
        <translation>このセンサはイーサネット経由では設定できません。設定を変更するにはUSBで接続してください。イーサネット経由ではモニタできます。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <location filename="../../monitor/monitortoolbox.cpp" line="+109"/>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Recorder</source>
        <translation>イベントレコーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <location filename="../../areaedit/multilinedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Muti-Line Numeric Input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set</source>
        <translation>設定</translation>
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
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
</context>
<context>
    <name>MutingSetting</name>
    <message>
        <location filename="../../settings/mutingsetting.cpp" line="+78"/>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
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
        <translation>無制限</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>[min]</source>
        <translation>[分]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time interval between inputs</source>
        <translation>入力間の時間差</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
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
        <translation>信号入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input Sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time interval between inputs</source>
        <translation>入力間の時間差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Enabled)</source>
        <translation> (有効)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractmachine.cpp" line="+83"/>
        <location line="+5"/>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sensor refused the value %1 for %2.</source>
        <translation>センサが %2 の値 %1 を拒否しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sensor did not keep the value %1 written for %2.</source>
        <translation>センサは %2 に書き込んだ値 %1 を保持していません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sensor is unpluged from the computer.</source>
        <translation>センサがコンピュータから外されました。</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Calibration failed. Please try again.</source>
        <translation>校正に失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractprodutcommand.cpp" line="+37"/>
        <source>the mark of an unfinished calibration</source>
        <translation>校正未完了の印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination warning threshold</source>
        <translation>汚れ警告しきい値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination error threshold</source>
        <translation>汚れエラーしきい値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the channel to calibrate</source>
        <translation>校正するチャンネル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the DA value</source>
        <translation>DA 値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the number of measurements averaged</source>
        <translation>平均する測定回数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the calibration mode</source>
        <translation>校正モード</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>Open Error</source>
        <translation>オープンエラー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not connect to sensor.</source>
        <translation>センサに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractreturnparametermachine.cpp" line="+186"/>
        <source>Failed to write parameter.</source>
        <translation>パラメータの書き込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_ContamiDataMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_contamidatamachine.cpp" line="+65"/>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No5</name>
    <message>
        <location filename="../../windowreplacement/owr_dacalculationmachine_no5.cpp" line="+136"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>調整後のパラメータが不正です。</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <location filename="../../windowreplacement/owr_logsmanager.cpp" line="+177"/>
        <source>Created files</source>
        <translation>作成されたファイル</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <location filename="../../windowreplacement/owr_machine.cpp" line="+266"/>
        <source>Failed to create log file.</source>
        <translation>ログファイルを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+135"/>
        <location line="+8"/>
        <source>Preparing adjustment</source>
        <translation>調整の準備中</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+55"/>
        <source>Updating adjusted parameters in sensor</source>
        <translation>調整済みパラメータをセンサに書き込み中</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Checking sensor parameters</source>
        <translation>センサパラメータを確認中</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Adjustment</source>
        <translation>調整中</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Confirmation</source>
        <translation>確認中</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Ending adjustment</source>
        <translation>調整を終了中</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Finished adjustment</source>
        <translation>調整が完了しました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed adjustment</source>
        <translation>調整に失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_preparationmachine.cpp" line="+160"/>
        <source>Sensor is in lockout state.</source>
        <translation>センサはロックアウト状態です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>調整を開始できません。</translation>
    </message>
</context>
<context>
    <name>OWR_RTVQProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_rtvqprodutcommand.cpp" line="+28"/>
        <source>the DA values of all channels</source>
        <translation>全チャンネルの DA 値</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the DA value of channel %1</source>
        <translation>チャンネル %1 の DA 値</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractrebootmachine.cpp" line="+12"/>
        <source>Calibration failed. Please try again.</source>
        <translation>校正に失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>繰り返し失敗する場合は、ヘルプデスクにお問い合わせください。</translation>
    </message>
    <message>
        <location filename="../../windowreplacement/owr_rebootmachine.cpp" line="+41"/>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_startcheckmachine.cpp" line="+68"/>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>このアプリケーションで調整する前に、マスタスレーブ機能を無効にしてください。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensor is in lockout state.</source>
        <translation>センサはロックアウト状態です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>調整を開始できません。</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablerecoverymaschine.cpp" line="+98"/>
        <source>Restoration file does not exist.</source>
        <translation>復元ファイルが存在しません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read restoration file.</source>
        <translation>復元ファイルの読み込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablesavemachine.cpp" line="+57"/>
        <source>Failed to save sensor parameter.</source>
        <translation>センサパラメータの保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <location filename="../../windowreplacement/owr_variablepitchbase.cpp" line="+107"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>調整後のパラメータが不正です。</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_writecontamitablemachine.cpp" line="+117"/>
        <source>Failed to write parameter.</source>
        <translation>パラメータの書き込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <location filename="../../widgets/operationprogress.cpp" line="+189"/>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Time remaining: Calculating...</source>
        <translation>残り時間: 計算中...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%0 hour </source>
        <translation>%0 時間 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%0 min </source>
        <translation>%0 分 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%0 sec</source>
        <translation>%0 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time remaining: About </source>
        <translation>残り時間: 約 </translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <location filename="../../windowreplacement/opticalwindowreplacementwidget.cpp" line="+177"/>
        <source>Optical Window Replacement</source>
        <translation>光学窓交換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for saving restoration files</source>
        <translation>復元ファイルの保存フォルダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>・Replace the new optical window at clean environment.</source>
        <translation>・新しい光学窓は清浄な環境で交換してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・Disable the master-slave function during the adjustment by this application.</source>
        <translation>・本アプリケーションによる調整中はマスタスレーブ機能を無効にしてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to the troubleshooting for the error number.</source>
        <translation>エラー番号についてはトラブルシューティングを参照してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start
Calibration</source>
        <translation>校正
開始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</source>
        <translation>・ZEBのLCDディスプレイに&quot;Unconfigured&quot;と表示されているときは、本アプリケーションは動作しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</source>
        <translation>・ZEBの7セグメント表示に&quot;CF&quot;と表示されているときは、本アプリケーションは動作しません。</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Select Folder</source>
        <translation>フォルダの選択</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Was not able to create restoration  files.</source>
        <translation>復元ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>復元ファイルの保存先は書き込み可能なフォルダにしてください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>Select Path Error</source>
        <translation>パス選択エラー</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Folder not selected.</source>
        <translation>フォルダが選択されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder not exists.</source>
        <translation>フォルダが存在しません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Calibration</source>
        <translation>校正開始</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Adjustment has been completed.</source>
        <translation>調整が完了しました。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The connection to the sensor has been closed. Connect again to go on working with the sensor.</source>
        <translation>センサとの接続を閉じました。センサでの作業を続けるには、もう一度接続してください。</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Failed to obtain parameters.</source>
        <translation>パラメータの取得に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OutputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/outputbitassign_rtv.cpp" line="+15"/>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reserved</source>
        <translation>予約</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting_Override</source>
        <translation>ミューティング_オーバーライド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Request</source>
        <translation>リセット要求</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder A Speed</source>
        <translation>エンコーダA速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>エンコーダB速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern Number</source>
        <translation>エンコーダパターン番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>反転エンコーダパターン番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Area Number</source>
        <translation>動作エリア番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Operation Area Number</source>
        <translation>反転動作エリア番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error State</source>
        <translation>エラー状態</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Error</source>
        <translation>汚れエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Status</source>
        <translation>リファレンス状態</translation>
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
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Password not correct !</source>
        <translation>パスワードが正しくありません !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password.</source>
        <translation>8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retype</source>
        <translation>再入力</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>新しいパスワードを入力し、確認のためもう一度入力してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password to log-in.</source>
        <translation>ログインするには8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password not correct!</source>
        <translation>パスワードが正しくありません!</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+5"/>
        <source>Password is empty.</source>
        <translation>パスワードが空です。</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Password needs 8 characters.</source>
        <translation>パスワードは8文字必要です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password and confirmation do not match.</source>
        <translation>パスワードと確認用パスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <location filename="../../pdfreport/pdfprojectmanager.cpp" line="+26"/>
        <source>Report File</source>
        <translation>レポートファイル</translation>
    </message>
</context>
<context>
    <name>PinAssignWidget</name>
    <message>
        <location filename="../../wiring/pinassignwidget.ui" line="+31"/>
        <source>Pin info</source>
        <translation>ピン情報</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bit info</source>
        <translation>ビット情報</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Outputs</source>
        <translation>出力</translation>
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
        <translation>番号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin assignment</source>
        <translation>ピン割り当て</translation>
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
        <translation>色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin assignment</source>
        <translation>ピン割り当て</translation>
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
        <translation>プロット領域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection%1</source>
        <translation>保護%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>マウス位置</translation>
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
        <translation>ステップ : --</translation>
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
        <translation>キャンバスの回転</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas flip</source>
        <translation>キャンバスの反転</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start update</source>
        <translation>更新を開始</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location line="+288"/>
        <location line="+8"/>
        <source>Save canvas image</source>
        <translation>キャンバス画像の保存</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Image File (*.png)</source>
        <translation>画像ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The canvas image could not be saved to %1.</source>
        <translation>キャンバス画像を %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepaneloncewidget.cpp" line="+84"/>
        <source>Change color</source>
        <translation>色の変更</translation>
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
        <translation>デッドゾーン表示</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepanelwidget.cpp" line="+187"/>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Zone View</source>
        <translation>ゾーン表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection highlight</source>
        <translation>検出の強調表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>距離</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <location filename="../../catalogue/pluginloader.cpp" line="+103"/>
        <source>%1: the includes expand to more than %2 bytes.</source>
        <translation>%1: インクルードを展開すると%2バイトを超えます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the includes expand more than %2 times.</source>
        <translation>%1: インクルードの展開が%2回を超えます。</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <location filename="../../edition/progressstate.cpp" line="+140"/>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error detected</source>
        <translation>エラー検出</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <location filename="../../files/projectencodersection.cpp" line="+145"/>
        <source>Kept encoder records, line %1</source>
        <translation>保持エンコーダレコード %1行目</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept encoder records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the encoder records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>保持されたエンコーダレコード、%1～%2 行目</translation>
    </message>
</context>
<context>
    <name>ProjectFileSuffixes</name>
    <message>
        <location filename="../../files/projectfilesuffixes.cpp" line="+83"/>
        <source>scan logs of at most %1 scans</source>
        <translation>最大 %1 スキャンのスキャンログ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings files for SD cards and EtherCAT</source>
        <translation>SDカードおよびEtherCAT用の設定ファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML area files</source>
        <translation>XMLエリアファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project files</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>ProjectFunctionSections</name>
    <message>
        <location filename="../../files/projectfunctionsections.cpp" line="+374"/>
        <source>Area sequence rows all assigned, line %1</source>
        <translation>エリアシーケンスの全エリア割り当て行、%1 行目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ProjectHeldAreaRecordsSection</name>
    <message>
        <location filename="../../files/projectheldarearecordssection.cpp" line="+94"/>
        <source>Kept area records, line %1</source>
        <extracomment>A line of the per-area records kept in a project file that the open passed by: its place in the section.</extracomment>
        <translation>保持エリアレコード %1行目</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept area records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the per-area records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>保持されたエリアレコード、%1～%2 行目</translation>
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
        <translation>ミューティング%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionprotectiontype.cpp" line="+14"/>
        <source>Protection%1</source>
        <translation>保護%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionreferencetype.cpp" line="+25"/>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>参照エリアには、0.75deg以上のセクションが1つ以上、または0.25deg以上のセクションが2つ以上必要です。</translation>
    </message>
    <message>
        <location filename="../../areas/regionsections.cpp" line="+44"/>
        <source>[%1 - %2] Steps should cover at least %3deg.</source>
        <translation>[%1 - %2] ステップは%3deg以上の範囲を含む必要があります。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Should be properly configured zone.</source>
        <translation>ゾーンを正しく設定してください。</translation>
    </message>
    <message>
        <location filename="../../areas/regionwarningtype.cpp" line="+14"/>
        <source>Warning%1</source>
        <translation>警告%1</translation>
    </message>
    <message>
        <location filename="../../pdfreport/createpdf.cpp" line="+81"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Safety Sensor</source>
        <translation>セーフティセンサ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings Report</source>
        <translation>設定レポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor Report</source>
        <translation>センサレポート</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Application Information</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+53"/>
        <source>Function settings</source>
        <translation>機能設定</translation>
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
        <translation>保護</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error logs</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新のエラーはリストの最後に表示されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>電源投入後のエラー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Errors before power on</source>
        <translation>電源投入前のエラー</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+12"/>
        <source>Detection logs</source>
        <translation>検出ログ</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="-15"/>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="+53"/>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="+42"/>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <location filename="../../pdfreport/safetyprojectreport.cpp" line="+338"/>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportgeneralsections.cpp" line="+28"/>
        <source>Application information</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>アプリケーションバージョン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>インタフェース</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-124"/>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area%1</source>
        <translation>エリア%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan skip count</source>
        <translation>スキャンスキップ数</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-22"/>
        <location line="+37"/>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Log%1</source>
        <translation>ログ%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
</context>
<context>
    <name>QResizeMessageBox</name>
    <message>
        <location filename="../../widgets/qresizemessagebox.cpp" line="+67"/>
        <source>Show Details...</source>
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>詳細を隠す...</translation>
    </message>
</context>
<context>
    <name>ReadFlagFields</name>
    <message>
        <location filename="../../protocol/readflagfields.cpp" line="+45"/>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock input %1 wired</source>
        <translation>インターロック入力%1 配線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input %1 wired</source>
        <translation>ミューティング入力%1 配線</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock %1 enabled</source>
        <translation>インターロック%1 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting %1 enabled</source>
        <translation>ミューティング%1 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode enabled</source>
        <translation>レーザオフモード 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down configuration enabled</source>
        <translation>上下反転設置の設定 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitoring enabled</source>
        <translation>基準監視 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display enabled</source>
        <translation>7セグメント表示 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM %1 enabled</source>
        <translation>EDM%1 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dual protection enabled</source>
        <translation>デュアルプロテクション 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area sequence check enabled</source>
        <translation>エリアシーケンスチェック 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input enabled</source>
        <translation>エンコーダ入力 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input E enabled</source>
        <translation>エンコーダ入力E 有効</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder signals over the fieldbus</source>
        <translation>エンコーダ信号をフィールドバスで受信</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 speed check</source>
        <translation>エンコーダパターン%1 速度監視</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 independent check</source>
        <translation>エンコーダパターン%1 独立チェック</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoders 3 and 4 used</source>
        <translation>エンコーダ3,4 使用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder signals on the sensor&apos;s inputs</source>
        <translation>エンコーダ信号をセンサの入力で受信</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encoder pattern %1 angular speed check</source>
        <translation>エンコーダパターン%1 角速度監視</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the encoders</source>
        <translation>エンコーダパターン%1 FSoE速度監視（エンコーダ）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the controller</source>
        <translation>エンコーダパターン%1 FSoE速度監視（コントローラ）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the encoders</source>
        <translation>エンコーダパターン%1 FSoE角速度監視（エンコーダ）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the controller</source>
        <translation>エンコーダパターン%1 FSoE角速度監視（コントローラ）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE independent check</source>
        <translation>エンコーダパターン%1 FSoE独立チェック</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Master-slave enabled</source>
        <translation>マスタスレーブ 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave outputs used</source>
        <translation>スレーブ出力 使用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP output enabled</source>
        <translation>UDP出力 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VN compatible mode enabled</source>
        <translation>VN互換モード 有効</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave OSSD sent to the master</source>
        <translation>スレーブOSSD マスタへの送信</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed input mode enabled</source>
        <translation>固定入力モード 有効</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Area %1 may follow area %2</source>
        <translation>エリア%2の次にエリア%1を許可</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Interlock %1 start/restart</source>
        <translation>インターロック%1 起動/再起動</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interlock %1 communication error</source>
        <translation>インターロック%1 通信エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock %1 manual restart after a communication error</source>
        <translation>インターロック%1 通信エラー後の手動再起動</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reference response time</source>
        <translation>基準監視の応答時間</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Interlock %1 manual start</source>
        <translation>インターロック%1 手動起動</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Interlock %1 manual restart</source>
        <translation>インターロック%1 手動再起動</translation>
    </message>
</context>
<context>
    <name>ReferenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/referencecommonsettingwidget.cpp" line="+56"/>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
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
        <translation>保護ゾーン1のオフ応答時間と同じ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off response time</source>
        <translation>オフ応答時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>アクセス保護（垂直）用途では、位置ずれを検出しやすいように両側に参照セグメントを設定してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザズマニュアルを参照してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitor settings</source>
        <translation>基準監視設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <location filename="../../settingfields/referencemonitorsettingwidget.cpp" line="+117"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>デバイスの応答時間はスキャンスキップ回数の設定によって変わります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count %1</source>
        <translation>スキャンスキップ回数 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>応答時間設定 x %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>オフ応答時間を選択すると、応答時間は動作エリアの応答時間に変わりますのでご注意ください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference monitor settings</source>
        <translation>基準監視設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <location filename="../../areas/regionobject.cpp" line="+82"/>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection</source>
        <translation>保護</translation>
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
        <translation>応答時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>警告: 120ms 未満の応答時間を設定するには、すべてのスレーブユニットの保護出力を使用する必要があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>マスタの応答は、スレーブユニットに設定した応答時間より60ms遅れます。</translation>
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
        <translation>領域設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>フィルタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain / Dust Filter</source>
        <translation>雨 / 粉塵フィルタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching</source>
        <translation>ティーチング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY座標</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>極座標</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>デバイスの応答時間はスキャンスキップ回数の設定によって変わります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count %1</source>
        <translation>スキャンスキップ回数 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>応答時間設定 x %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>オフ応答時間を選択すると、応答時間は動作エリアの応答時間に変わりますのでご注意ください。</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+372"/>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>クリップボードの未対応の文字は 0 に置き換えられました。</translation>
    </message>
</context>
<context>
    <name>ReportSaveProgress</name>
    <message>
        <location filename="../../pdfreport/reportsaveprogress.cpp" line="+125"/>
        <source>Report file was saved.</source>
        <translation>レポートファイルを保存しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report file could not be saved.</source>
        <translation>レポートファイルを保存できませんでした。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Writing the report file...</source>
        <translation>レポートファイルを書き込んでいます...</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeStaticFSoEEncoder</name>
    <message>
        <location filename="../../sheets/reportvariabletalbestaticfsoeencoder.cpp" line="+11"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+195"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+594"/>
        <source>Report File</source>
        <translation>レポートファイル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report file could not be saved.</source>
        <translation>レポートファイルを保存できませんでした。</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>センサがエラーログを消去できませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>センサがエラーログを読み出せませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>センサが検出ログを消去できませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>センサが検出ログを読み出せませんでした。</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+10"/>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Ethernet通信では検出/エラーログは使用できません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Ethernet通信ではログを消去できません</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+30"/>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save project report</source>
        <translation>プロジェクトレポートの保存</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="-2"/>
        <source>TabWidget</source>
        <translation>タブウィジェット</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project report</source>
        <translation>プロジェクトレポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新のエラーはリストの最後に表示されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>電源投入後のエラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors before power on</source>
        <translation>電源投入前のエラー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detection log report</source>
        <translation>検出ログレポート</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <location filename="../../logs/safetymeasurefile05.cpp" line="+424"/>
        <source>%1 was not opened: it holds more than %2 scans, more than any scan log holds.</source>
        <translation>%1 を開きませんでした。%2 を超えるスキャンを含んでおり、どのスキャンログよりも多いです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: the sensor settings and areas at its start take more than %2, more than any scan log holds, so the file is damaged.</source>
        <translation>%1 を開きませんでした。先頭のセンサ設定とエリアが %2 を超えており、どのスキャンログよりも大きいため、ファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-65"/>
        <location line="+22"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No Errors</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No detection logs</source>
        <translation>検出ログはありません</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-7"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master</source>
        <translation>マスタ</translation>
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
        <translation>エリア%1 基準ゾーン 空ステップの頂点マーク (ステップ%2～%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>エリア%1 保護ゾーン%2 空ステップの頂点マーク (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>エリア%1 警告ゾーン%2 空ステップの頂点マーク (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>エリア%1 ミューティングゾーン%2 空ステップの頂点マーク (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Area %1 muting zone %2 empty where its protection zone reaches (steps %3 to %4)</source>
        <translation>エリア%1 ミューティングゾーン%2 保護ゾーンに距離がある位置の空ステップ (ステップ%3～%4)</translation>
    </message>
</context>
<context>
    <name>SafetyVexProtocol_t05_Ver1_0_X</name>
    <message>
        <location filename="../../protocol/safetyvexprotocol_t05_ver1_0_xinformation.cpp" line="+234"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>エリア%1 保護ゾーン%2 オン遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>エリア%1 警告ゾーン%2 オン遅延</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>エリア%1 保護ゾーン%2 オフ遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>エリア%1 警告ゾーン%2 オフ遅延</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Area %1 protection zone %2 rain / dust filter</source>
        <translation>エリア%1 保護ゾーン%2 雨 / 粉塵フィルタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 rain / dust filter</source>
        <translation>エリア%1 警告ゾーン%2 雨 / 粉塵フィルタ</translation>
    </message>
</context>
<context>
    <name>SdProjectManager</name>
    <message>
        <location filename="../../files/sdprojectmanager.cpp" line="+34"/>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>SensingCommonSettingWidget</name>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+213"/>
        <source>Laser off mode</source>
        <translation>レーザオフモード</translation>
    </message>
</context>
<context>
    <name>SensingCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/sensingcommontabwidget.cpp" line="+43"/>
        <source>Sensing</source>
        <translation>検出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <location filename="../../settings/sensingsetting.cpp" line="+160"/>
        <location line="+10"/>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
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
        <translation>保護1, 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>固定入力モード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pair Input Mode</source>
        <translation>ペア入力モード</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Request</source>
        <translation>リセット要求</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting Output</source>
        <translation>ミューティング出力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low temperature error at power-on</source>
        <translation>電源投入時の低温エラー</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sensing settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation mode</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode</source>
        <translation>レーザオフモード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display</source>
        <translation>7セグメント表示</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area Input Mode</source>
        <translation>エリア入力モード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auxiliary output</source>
        <translation>補助出力</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <location filename="../../settingfields/auxiliaryoutputform.cpp" line="+29"/>
        <source>Auxiliary Outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary Output1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary Output2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+4"/>
        <source>Upside down configuration (Enabled)</source>
        <translation>上下反転設定 (有効)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration (Disabled)</source>
        <translation>上下反転設定 (無効)</translation>
    </message>
    <message>
        <location filename="../../settingfields/contaminationwarningform.cpp" line="+45"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>感度</translation>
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
        <translation>動作モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>保護1 + 警告1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1, 2</source>
        <translation>保護1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>警告: マスタユニットの動作モードは
 すべてのスレーブユニットと一致させてください。</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="-24"/>
        <source>Sensing settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input mode</source>
        <translation>エリア入力モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pair input mode</source>
        <translation>ペア入力モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed input mode</source>
        <translation>固定入力モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Input  Signals</source>
        <translation>有効入力信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed(ON) Input Signals</source>
        <translation>固定(ON)入力信号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>警告: マスタユニットの有効エリア数は
すべてのスレーブユニットと一致させてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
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
        <translation>レーザオフモード (有効)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser off mode (Disabled)</source>
        <translation>レーザオフモード (無効)</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+143"/>
        <source>Transmission failed while starting the communication.</source>
        <translation>通信の開始中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>機能設定の書き込み中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>基準エリアの書き込み中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>保護エリアの書き込み中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>警告エリアの書き込み中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>ミューティングエリアの書き込み中に転送が失敗しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while finishing the communication.</source>
        <translation>通信の終了中に転送が失敗しました。</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+287"/>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+3"/>
        <source>Transmission failed.</source>
        <translation>転送に失敗しました。</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Verification is not complete for all areas.</source>
        <translation>すべてのエリアの確認が完了していません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Do you want to continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Transmission will be started.</source>
        <translation>転送を開始します。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save will be started.</source>
        <translation>保存を開始します。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
    </message>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+6"/>
        <source>The connection to the sensor was lost during the transmission.</source>
        <translation>転送中にセンサとの接続が切断されました。</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+30"/>
        <source>The sensor may hold an incomplete configuration. Transmit the configuration again once the sensor is connected.</source>
        <translation>センサの設定が不完全な可能性があります。センサが接続されたら、設定をもう一度転送してください。</translation>
    </message>
    <message>
        <location filename="../../edition/editionmachinelinks.cpp" line="+59"/>
        <source>Changing Password succeeded.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
    <message>
        <location filename="../../edition/sensoreditionwidget.cpp" line="+780"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続されたセンサは現在の設定に対応していません。</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <location filename="../../monitor/sensormonitorwidget.cpp" line="+308"/>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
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
        <translation>ステップ : %1</translation>
    </message>
    <message>
        <location filename="../../monitor/monitordocks.cpp" line="+161"/>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log table</source>
        <translation>ログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot panel</source>
        <translation>表示パネル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection table</source>
        <translation>検出テーブル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input/Output information</source>
        <translation>入出力情報</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Contamination Level</source>
        <translation>汚れレベル</translation>
    </message>
    <message>
        <location filename="../../monitor/monitorscanpresenter.cpp" line="+223"/>
        <source>Laser off</source>
        <translation>レーザ停止</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <location filename="../../app/sensorprofilemodel.cpp" line="+89"/>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Ver</source>
        <translation>最小Ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
</context>
<context>
    <name>SensorTextRule</name>
    <message>
        <location filename="../../catalogue/sensortextrule.cpp" line="+30"/>
        <source>%1 characters</source>
        <extracomment>The length of a text named in a correction.</extracomment>
        <translation>%1 文字</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="-65"/>
        <location line="+478"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Initiating the transmission process...</source>
        <translation>転送処理を開始しています...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process initiated.</source>
        <translation>転送処理を開始しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>機能設定を転送・照合しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuctional settings transmission completed.</source>
        <translation>機能設定の転送が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying reference area...</source>
        <translation>リファレンスエリアを転送・照合しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference area settings transmission completed.</source>
        <translation>リファレンスエリア設定の転送が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying protection areas...</source>
        <translation>保護エリアを転送・照合しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection area settings transmission completed.</source>
        <translation>保護エリア設定の転送が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying warning areas...</source>
        <translation>警告エリアを転送・照合しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning area settings transmission completed.</source>
        <translation>警告エリア設定の転送が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>ミューティングエリアを転送・照合しています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting area settings transmission completed.</source>
        <translation>ミューティングエリア設定の転送が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completing the transmission process.</source>
        <translation>転送処理を完了しています。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process completed.</source>
        <translation>転送処理が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restarting the sensor. Please wait.</source>
        <translation>センサを再起動しています。お待ちください。</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+287"/>
        <source>Sensor is restarted.</source>
        <translation>センサが再起動しました。</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+248"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Progress: </source>
        <translation>進捗: </translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sensor restart was suspended.</source>
        <translation>センサの再起動は保留されました。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Transmission succeeded.</source>
        <translation>転送に成功しました。</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <location filename="../../link/serialconnectionwidget.cpp" line="+197"/>
        <source>-- press rescan --</source>
        <translation>-- 再スキャン --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <location filename="../../link/serialconnectionwidget.ui" line="+6"/>
        <source>Serial Connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connect device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disconnect device</source>
        <translation>デバイスを切断</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <location filename="../../settingfields/settingfield.cpp" line="+124"/>
        <source>Reset</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>初期値</translation>
    </message>
</context>
<context>
    <name>SettingFieldRanges</name>
    <message>
        <location filename="../../catalogue/settingfieldranges.cpp" line="+267"/>
        <source>Muting %1 input sequence</source>
        <translation>ミューティング%1 入力順序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 time interval between inputs</source>
        <translation>ミューティング%1 入力間の時間差</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum muting period</source>
        <translation>ミューティング%1 最大ミューティング時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum override period</source>
        <translation>ミューティング%1 最大オーバーライド時間</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 delay</source>
        <translation>インターロック%1 遅延</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 start/restart mode</source>
        <translation>インターロック%1 起動/再起動モード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interlock %1 restart after a communication error</source>
        <translation>インターロック%1 通信エラー後の再起動</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Reference monitor tolerance</source>
        <translation>基準監視の許容値</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE address</source>
        <translation>FSoEアドレス</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slave count</source>
        <translation>スレーブ数</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UDP port number</source>
        <translation>UDPポート番号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP send interval</source>
        <translation>UDP送信周期</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UDP output mode</source>
        <translation>UDP出力モード</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP data type</source>
        <translation>UDPデータ種別</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master/slave device</source>
        <translation>マスタスレーブのデバイス</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP retransmission time</source>
        <translation>TCP再送タイムアウト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Product identity</source>
        <translation>製品識別名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User name</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimum detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contamination warning</source>
        <translation>汚れ警告</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Active areas</source>
        <translation>有効エリア数</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Laser off area</source>
        <translation>レーザオフエリア</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reference monitor response time</source>
        <translation>基準監視の応答時間</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EDM %1 on delay</source>
        <translation>EDM%1 オン遅延</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDM %1 off delay</source>
        <translation>EDM%1 オフ遅延</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="-27"/>
        <source>Encoder 1/2 tolerance</source>
        <translation>エンコーダ1/2 許容値</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Encoder 3/4 tolerance</source>
        <translation>エンコーダ3/4 許容値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FSoE encoder 1/2 tolerance</source>
        <translation>FSoEエンコーダ1/2 許容値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE encoder 3/4 tolerance</source>
        <translation>FSoEエンコーダ3/4 許容値</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Right side encoders</source>
        <translation>右側エンコーダ</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Encoder %1 pulse count</source>
        <translation>エンコーダ%1 パルス数</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>AGV width</source>
        <translation>AGV幅</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Encoder area switching type</source>
        <translation>エンコーダのエリア切替方式</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encoder 3 input</source>
        <translation>エンコーダ3の入力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 4 input</source>
        <translation>エンコーダ4の入力</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Encoder pattern count</source>
        <translation>エンコーダパターン数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Area %1 scan skip count</source>
        <translation>エリア%1 スキャンスキップ数</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>UDP IP address</source>
        <translation>UDP IPアドレス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP subnet mask</source>
        <translation>UDPサブネットマスク</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP gateway</source>
        <translation>UDPゲートウェイ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+399"/>
        <source>Area %1 comment</source>
        <translation>エリア%1 コメント</translation>
    </message>
    <message>
        <location line="-352"/>
        <source>Area %1 protection zone %2 minimum detection width</source>
        <translation>エリア%1 保護ゾーン%2 最小検出幅</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Area %1 protection zone count</source>
        <translation>エリア%1 保護ゾーン数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone count</source>
        <translation>エリア%1 警告ゾーン数</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area %1 reference zone range</source>
        <translation>エリア%1 基準ゾーン 距離</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 protection zone %2 range</source>
        <translation>エリア%1 保護ゾーン%2 距離</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone %2 range</source>
        <translation>エリア%1 警告ゾーン%2 距離</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 muting zone %2 range</source>
        <translation>エリア%1 ミューティングゾーン%2 距離</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Area %1 reference zone outside its vertex marks (steps %2 to %3)</source>
        <translation>エリア%1 基準ゾーン 頂点マークの外側 (ステップ%2～%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>エリア%1 保護ゾーン%2 頂点マークの外側 (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>エリア%1 警告ゾーン%2 頂点マークの外側 (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)</source>
        <translation>エリア%1 ミューティングゾーン%2 保護ゾーン外 (ステップ%3～%4)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1: %2 is modified to %3.</source>
        <extracomment>A value of a file or of the sensor outside what the field takes: field, value found, value now.</extracomment>
        <translation>%1: %2 を %3 に変更しました。</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settingfields/settingscontainerwidget.cpp" line="+175"/>
        <source>Invalid setting block found.</source>
        <translation>無効な設定ブロックが見つかりました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>無効な設定ブロックです: name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>設定[&quot;%2&quot;]の widget_type[&quot;%1&quot;] はサポートされていません</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../../app/splashscreen.cpp" line="+15"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <location filename="../../areaedit/squaredrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Square numeric input</source>
        <translation>四角形の数値入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dimention</source>
        <translation>寸法</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <location filename="../../files/tplprojectmanager.cpp" line="+5"/>
        <source>Template file</source>
        <translation>テンプレートファイル</translation>
    </message>
</context>
<context>
    <name>UDPSettingWidget</name>
    <message>
        <location filename="../../functionwindow/udpsettingwidget.cpp" line="+204"/>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data type</source>
        <translation>データ種別</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port number</source>
        <translation>ポート番号</translation>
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
        <translation>無効</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status only</source>
        <translation>ステータスのみ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+8"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+9"/>
        <source>Full step distance</source>
        <translation>全ステップ距離</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>multiple packets</source>
        <translation>複数パケット</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Communication mode</source>
        <translation>通信モード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data type</source>
        <translation>データ種別</translation>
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
        <translation>センサに接続しています...</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <location filename="../../app/welcomewindowwidget.cpp" line="+172"/>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open project file 
or measurement file</source>
        <translation>プロジェクトファイル
または測定ファイルを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <location filename="../../wiring/wireconnectiondialog.ui" line="+9"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+139"/>
        <location line="+66"/>
        <source>Wire connection</source>
        <translation>配線</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="-55"/>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+7"/>
        <source>Fit width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show single page</source>
        <translation>単一ページを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show facing pages</source>
        <translation>見開きページを表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show overview of all pages</source>
        <translation>全ページの概要を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save wire connection diagram</source>
        <translation>配線図を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The PDF file could not be written:
%1</source>
        <translation>PDFファイルを書き込めませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>WireConnectionTableData</name>
    <message>
        <location filename="../../wiring/wireconnectiontabledata.cpp" line="+85"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <location filename="../../files/xmlprojectmanager.cpp" line="+51"/>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 nests its elements more than %2 levels deep.</source>
        <translation>%1 は要素を %2 階層より深く入れ子にしています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 declares a document type, which no area file does.</source>
        <translation>%1 は文書型を宣言していますが、エリアファイルは文書型を宣言しません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds no area.</source>
        <translation>%1 にはエリアがありません。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</source>
        <translation>一部のゾーンデータのステップ数が不足しています。不足分のステップは0mmで補完されます。続行しますか？</translation>
    </message>
</context>
</TS>
