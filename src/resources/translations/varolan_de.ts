<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/aboutdialog.cpp" line="+75"/>
        <source>%1 by %2</source>
        <extracomment>About dialog, first line: %1 is the application&apos;s name, %2 its maker (a link).</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version: %1 (Rev %2)</source>
        <extracomment>About dialog, second line: %1 is the version number (1.2.3), %2 the revision number.</extracomment>
        <translation>Version: %1 (Rev. %2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>About this application</source>
        <translation>Über diese Anwendung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <location filename="../../areas/abstractareatablemodel.cpp" line="+117"/>
        <source>Area has error</source>
        <translation>Bereich ist fehlerhaft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is changed</source>
        <translation>Bereich wurde geändert</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <location filename="../../catalogue/abstractcheckunsupportsettings.cpp" line="+22"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>Der Betriebsmodus wurde auf Schutzfeld1 + Warnfeld1, 2 geändert und die Master-Slave-Funktion deaktiviert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Die minimale Erkennungsbreite wurde auf 70 mm geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off mode is disabled.</source>
        <translation>Der Laser-Aus-Modus wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration is disabled.</source>
        <translation>Die Überkopf-Konfiguration wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Die Fehlertoleranz der Encodereingangsfunktion wurde auf 45 % geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Die Freigabe von Eingang E wird nicht unterstützt; die Konfiguration mit 8 Mustern wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Nicht unterstützte Encodergeschwindigkeiten wurden auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count function is disabled.</source>
        <translation>Die Funktion Scan-Auslassungen wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Die minimale Erkennungsbreite wurde auf 150 mm geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Die Ansprechzeit der Referenzüberwachung wurde auf 1 s geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ethernet information is reset to default.</source>
        <translation>Die Ethernet-Einstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder input function is disabled.</source>
        <translation>Die Encodereingangsfunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary output function is disabled.</source>
        <translation>Die Hilfsausgangsfunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Die separate Einstellung für Master-Slave-Kommunikationsfehler wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent check function is disabled.</source>
        <translation>Die unabhängige Prüffunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>Der Betriebsmodus wurde auf Schutzfeld1 + Warnfeld1, 2 geändert und die Encodereingangsfunktion deaktiviert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder Input 3,4 is disabled.</source>
        <translation>Encodereingang 3,4 wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain/Dist filter is disabled.</source>
        <translation>Der Regen-/Staubfilter wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDM is disabled.</source>
        <translation>EDM wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VN compatible mode is disabled.</source>
        <translation>Der VN-Kompatibilitätsmodus wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed input mode is disabled.</source>
        <translation>Der feste Eingangsmodus wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>Die TCP-Anfangszeit für Sendewiederholungen wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission of output state is disabled.</source>
        <translation>Die Übertragung des Ausgangszustands wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master-slave function is disabled.</source>
        <translation>Die Master-Slave-Funktion wurde deaktiviert.</translation>
    </message>
</context>
<context>
    <name>AbstractDetectionLogModel</name>
    <message>
        <location filename="../../reportmode/abstractdetectionlogmodel.cpp" line="+34"/>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection3</source>
        <translation>Schutz3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection4</source>
        <translation>Schutz4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection5</source>
        <translation>Schutz5</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No detection logs</source>
        <translation>Keine Erkennungsprotokolle</translation>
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
        <translation>Geschwindigkeit von %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+10"/>
        <source>To velocity %1</source>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>Geschwindigkeit bis %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder velocity</source>
        <translation>Encodergeschwindigkeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent monitoring</source>
        <translation>Unabhängige Überwachung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV velocity monitoring</source>
        <translation>FTS-Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGV angular velocity monitoring</source>
        <translation>FTS-Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Velocity[cm/s]</source>
        <translation>Geschwindigkeit[cm/s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Angular Velocity[deg/s]</source>
        <translation>Winkelgeschwindigkeit[°/s]</translation>
    </message>
</context>
<context>
    <name>AbstractFileAnalyzer</name>
    <message>
        <location filename="../../files/abstractfileanalyzer.cpp" line="+41"/>
        <source>%1 was not opened: it is empty.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei ist leer.</translation>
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
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <location filename="../../encoder/angularspeedtablecornerwidget.cpp" line="+34"/>
        <source>Velocity Range</source>
        <translation>Geschwindigkeitsbereich</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <location filename="../../encoder/angularvelocitycalculator.cpp" line="+193"/>
        <source>Angular Velocity Calculator</source>
        <translation>Winkelgeschwindigkeitsrechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular Velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV Width</source>
        <translation>FTS-Breite</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Encoder 1, 2 Velocity</source>
        <translation>Geschwindigkeit Encoder 1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3, 4 Velocity</source>
        <translation>Geschwindigkeit Encoder 3, 4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area %0</source>
        <translation>Bereich %0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <location filename="../../areas/areaactionmenu.cpp" line="+52"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo changes</source>
        <translation>Änderungen wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the current Area</source>
        <translation>Aktuellen Bereich kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cut the current Area</source>
        <translation>Aktuellen Bereich ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste into the current Area</source>
        <translation>In den aktuellen Bereich einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current Area</source>
        <translation>Aktuellen Bereich löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete All Areas</source>
        <translation>Alle Bereiche löschen</translation>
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
        <translation>Die XML-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML file is imported successfully.</source>
        <translation>Die XML-Datei wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please verify imported data before proceeding.</source>
        <translation>Bitte prüfen Sie die importierten Daten, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../areaedit/areaeditionwidgetviews.cpp" line="+109"/>
        <location line="+31"/>
        <source>XML file could not be imported.</source>
        <translation>Die XML-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetform.cpp" line="+150"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Areas</source>
        <comment>number of active areas</comment>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Input Pattern</source>
        <translation>Bereichseingangsmuster</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaeditionwidgetbudget.cpp" line="+154"/>
        <source>Max: %1</source>
        <translation>Max.: %1</translation>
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
        <translation>Winkel : %1[°]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Schritt : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>XML file format is not supported.</source>
        <translation>Das Format der XML-Datei wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active area count is insufficient.</source>
        <translation>Die Anzahl aktiver Bereiche reicht nicht aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area configuration is invalid.</source>
        <translation>Die Bereichskonfiguration ist ungültig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total zones exceeds the maximum.</source>
        <translation>Die Gesamtzahl der Felder überschreitet das Maximum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the content of the file.</source>
        <translation>Bitte prüfen Sie den Inhalt der Datei.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Nicht unterstützte Zeichen wurden aus dem Bereichskommentar entfernt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count function is disabled.</source>
        <translation>Die Funktion Scan-Auslassungen wurde deaktiviert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Eine nicht unterstützte Anzahl von Scan-Auslassungen wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Eine nicht unterstützte Ansprechzeit wurde auf den nächstgelegenen Wert gesetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Die minimale Erkennungsbreite wurde auf 70 mm geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <location filename="../../areas/areapreview.cpp" line="+136"/>
        <source>No Area</source>
        <translation>Kein Bereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser OFF</source>
        <translation>Laser AUS</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <location filename="../../sheets/areareportwidget.cpp" line="+182"/>
        <location line="+513"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location line="-512"/>
        <location line="+4"/>
        <location line="+508"/>
        <location line="+50"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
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
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <location line="+450"/>
        <source>Area number</source>
        <translation>Bereichsnummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area comment</source>
        <translation>Bereichskommentar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count</source>
        <translation>Anzahl übersprungener Scans</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Zone</source>
        <translation>Feld</translation>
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
        <translation>Ein</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Muting not used</source>
        <translation>Muting nicht verwendet</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <location filename="../../areas/areaselectoractionmenu.cpp" line="+53"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>XML File</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save XML file</source>
        <translation>XML-Datei speichern</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open XML file</source>
        <translation>XML-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>AreaSequenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/areasequencecommonsettingwidget.cpp" line="+53"/>
        <source>Area sequence</source>
        <translation>Bereichsfolge</translation>
    </message>
</context>
<context>
    <name>AreaSequenceRanges</name>
    <message>
        <location filename="../../catalogue/areasequenceranges.cpp" line="+15"/>
        <source>none</source>
        <extracomment>The areas an area may be followed by, when there are none.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, ... (%2 areas)</source>
        <extracomment>The first areas of a long list, then how many it holds.</extracomment>
        <translation>%1, ... (%2 Bereiche)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Area sequence rows</source>
        <translation>Zeilen der Bereichsfolge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area sequence rows all assigned</source>
        <translation>Zeilen der Bereichsfolge mit allen Bereichen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Area sequence from area %1</source>
        <translation>Bereichsfolge von Bereich %1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSetting</name>
    <message>
        <location filename="../../settings/areasequencesetting.cpp" line="+89"/>
        <source>Area sequence settings</source>
        <translation>Bereichsfolge-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To areas</source>
        <translation>Zu Bereichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From areas</source>
        <translation>Von Bereichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From area%1</source>
        <translation>Von Bereich%1</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <location filename="../../areaedit/areasequencesettingwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Area sequence settings</source>
        <translation>Bereichsfolge-Einstellungen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select all combinations</source>
        <translation>Alle Kombinationen auswählen</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableDelegate</name>
    <message>
        <location filename="../../areaedit/areasequencetabledelegate.cpp" line="+71"/>
        <source>--Select area--</source>
        <translation>--Bereich wählen--</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <location filename="../../areaedit/areasequencetablemodel.cpp" line="+77"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To areas</source>
        <translation>Zu Bereichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From area %1</source>
        <translation>Von Bereich %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <location filename="../../areas/areatablemodel.cpp" line="+422"/>
        <source>Area has error</source>
        <translation>Bereich ist fehlerhaft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area is valid</source>
        <translation>Bereich ist gültig</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <location filename="../../areaedit/areateachingform.cpp" line="+177"/>
        <source>Teaching Control</source>
        <translation>Teach-in-Steuerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all points</source>
        <translation>Alle Punkte anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching is applied to the full field view</source>
        <translation>Das Teach-in gilt für das gesamte Sichtfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY-Koordinaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>Polarkoordinaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>AreaThumbnail</name>
    <message>
        <location filename="../../areas/areapicture.cpp" line="+35"/>
        <source>Laser OFF</source>
        <translation>Laser AUS</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <location filename="../../areaedit/areaviewform.cpp" line="+97"/>
        <source>Regions Settings</source>
        <translation>Einstellungen der Regionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment:</source>
        <translation>Bereichskommentar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size limit: 64 characters</source>
        <translation>Höchstens 64 Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan skip count:</source>
        <translation>Übersprungene Scans:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show dead zone</source>
        <translation>Totzone anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location filename="../../areaedit/areaview.cpp" line="+617"/>
        <source>Remaining</source>
        <extracomment>Followed by the number of zones the area can still take.</extracomment>
        <translation>Verbleibend</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <location filename="../../edition/arrowprocesswidget.ui" line="+22"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+148"/>
        <source>Load from SD card</source>
        <translation>Von SD-Karte laden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="+7"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Detailed Function</source>
        <translation>Detailfunktion</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-6"/>
        <source>Save to SD card</source>
        <translation>Auf SD-Karte speichern</translation>
    </message>
    <message>
        <location filename="../../edition/arrowprocesswidget.cpp" line="-11"/>
        <source>Read from sensor</source>
        <translation>Vom Sensor lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit to sensor</source>
        <translation>An Sensor übertragen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load from FoE file</source>
        <translation>Aus FoE-Datei laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save to FoE file</source>
        <translation>In FoE-Datei speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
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
        <translation>Typ</translation>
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
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Unchecked</source>
        <translation>Nicht aktiviert</translation>
    </message>
</context>
<context>
    <name>CipherFileReader</name>
    <message>
        <location filename="../../catalogue/cipherfilereader.cpp" line="+17"/>
        <source>%1: the catalogue file holds more than %2 bytes.</source>
        <translation>%1: Die Katalogdatei ist größer als %2 Byte.</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <location filename="../../areaedit/circledrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Circle numeric input</source>
        <translation>Kreis numerisch eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opening</source>
        <translation>Öffnungswinkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../../monitor/colorbutton.cpp" line="+34"/>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>ConfigurationChecks</name>
    <message>
        <location filename="../../edition/configurationchecks.cpp" line="+40"/>
        <source>Encoder pattern %1 assigns no area.</source>
        <translation>Encodermuster %1 weist keinen Bereich zu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder pattern %1 selects area %2 more than once.</source>
        <translation>Encodermuster %1 wählt Bereich %2 mehr als einmal.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Encoder pattern %1 holds a speed in this range.</source>
        <translation>Encodermuster %1 enthält eine Geschwindigkeit in diesem Bereich.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Der Encodereingang muss mit mindestens einem Encodereingangsmuster konfiguriert werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>Den Encodereingangseinstellungen muss mindestens ein Bereich zugewiesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Bitte Bereiche so zuweisen, dass kein Bereich mehr als einmal verwendet wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoder 3 und 4 müssen verschiedenen Eingängen zugewiesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Geschwindigkeitswert außerhalb des Bereichs -10 bis 9 [cm/sec] wählen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Geschwindigkeitswert außerhalb des Bereichs -9 bis 9 [cm/sec] wählen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ethernet information is invalid.</source>
        <translation>Die Ethernet-Angaben sind ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>Die Ethernet-Angaben müssen vor dem nächsten Schritt richtig eingestellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Hints:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Kein Feld darf &quot;0.0.0.0&quot; enthalten.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Subnet mask has to be contiguous.</source>
        <translation>Die Subnetzmaske muss zusammenhängend sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP-Adresse und Standard-Gateway müssen sich unterscheiden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP-Adresse und Standard-Gateway müssen im selben lokalen Netz liegen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP setting is invalid.</source>
        <translation>Die UDP-Einstellung ist ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>Die UDP-Einstellung muss vor dem nächsten Schritt richtig eingestellt werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Area sequence setting is incomplete.</source>
        <translation>Die Einstellung der Bereichsfolge ist unvollständig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Die Bereichsfolge muss in jeder Zeile mindestens ein Häkchen haben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No area may follow these areas: %1.</source>
        <translation>Auf diese Bereiche darf kein Bereich folgen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Please check the configuration.</source>
        <translation>Bitte die Konfiguration prüfen.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Encoder input setting is incomplete.</source>
        <translation>Die Encodereingangs-Einstellung ist unvollständig.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Area configuration is incomplete.</source>
        <translation>Die Bereichskonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>Alle Bereiche müssen vor dem nächsten Schritt richtig konfiguriert sein.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>Eine Bereichsanzahl von %1 oder mehr verringert die Zeichenauflösung aller Bereiche.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>Die Bereichskontur wirkt dann stufig, und die Form kann vom beabsichtigten Bereich abweichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>Die Bereiche vor dem Schreiben in den Sensor sorgfältig prüfen.</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <location filename="../../edition/confirmwidget.ui" line="+23"/>
        <location filename="../../edition/confirmwidget.cpp" line="+391"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../../edition/confirmwidget.cpp" line="+1"/>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <location filename="../../edition/confirmwidget.cpp" line="-61"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save project report</source>
        <translation>Projektbericht speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report File (*.pdf)</source>
        <translation>Berichtsdatei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <location filename="../../widgets/connectionwidget.cpp" line="+142"/>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/contaminationdiagnosticwidget.cpp" line="+28"/>
        <source>No contamination</source>
        <translation>Keine Verschmutzung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination error</source>
        <translation>Verschmutzungsfehler</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+93"/>
        <source>Contamination status</source>
        <translation>Verschmutzungszustand</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <location filename="../../areaedit/controlstablemodel.cpp" line="+142"/>
        <source>Pt</source>
        <extracomment>Heading of the column of point numbers in the table of a zone&apos;s corners.</extracomment>
        <translation>Pkt</translation>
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
        <translation>Th [Grad]</translation>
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
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel_VN</name>
    <message>
        <location filename="../../reportmode/detectionlogmodel_vn.cpp" line="+36"/>
        <location line="+48"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Master/slave</source>
        <translation>Master-Slave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Area</source>
        <translation>Bereich</translation>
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
        <translation>Aktualisierungszeit</translation>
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
        <translation>Winkel : %1[°]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Schritt : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <location filename="../../monitor/detectiontablemodel.cpp" line="+24"/>
        <source>Protection%1</source>
        <extracomment>A protection zone&apos;s output, with its number.</extracomment>
        <translation>Schutzfeld%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning%1</source>
        <extracomment>A warning zone&apos;s output, with its number.</extracomment>
        <translation>Warnfeld%1</translation>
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
        <translation>Rücksetzen%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lockout</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean!</source>
        <extracomment>The optical window asks to be cleaned.</extracomment>
        <translation>Reinigen!</translation>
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
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>DiagnosticPanelModel_RTVQ_10X</name>
    <message>
        <location filename="../../diagnostics/diagnosticpanelmodel_rtvq_10x.cpp" line="+10"/>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Ausgang</translation>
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
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern</source>
        <translation>Encodermuster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset</source>
        <translation>Schutz1 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset</source>
        <translation>Schutz2 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset</source>
        <translation>Schutz3 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset</source>
        <translation>Schutz4 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset</source>
        <translation>Schutz5 Reset</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 1</source>
        <translation>Schutz1 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting 2</source>
        <translation>Schutz1 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 1</source>
        <translation>Schutz2 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting 2</source>
        <translation>Schutz2 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 1</source>
        <translation>Schutz3 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting 2</source>
        <translation>Schutz3 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 1</source>
        <translation>Schutz4 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting 2</source>
        <translation>Schutz4 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 1</source>
        <translation>Schutz5 Muting 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting 2</source>
        <translation>Schutz5 Muting 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Override</source>
        <translation>Schutz1 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Override</source>
        <translation>Schutz2 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Override</source>
        <translation>Schutz3 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Override</source>
        <translation>Schutz4 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Override</source>
        <translation>Schutz5 Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off Mode </source>
        <translation>Laser-aus-Modus </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart Safety Device</source>
        <translation>Sicherheitsgerät neu starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 1 Velocity</source>
        <translation>FSoE-Encoder 1 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 2 Velocity</source>
        <translation>FSoE-Encoder 2 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 3 Velocity</source>
        <translation>FSoE-Encoder 3 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder 4 Velocity</source>
        <translation>FSoE-Encoder 4 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Linear Velocity</source>
        <translation>FSoE-Encoder Lineargeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FSoE Encoder Angular Velocity</source>
        <translation>FSoE-Encoder Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 detection</source>
        <translation>Schutz1 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 detection</source>
        <translation>Schutz2 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 detection</source>
        <translation>Schutz3 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 detection</source>
        <translation>Schutz4 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 detection</source>
        <translation>Schutz5 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning1 detection</source>
        <translation>Warnung1 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning2 detection</source>
        <translation>Warnung2 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning3 detection</source>
        <translation>Warnung3 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning4 detection</source>
        <translation>Warnung4 Erkennung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Muting/Override</source>
        <translation>Schutz1 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Muting/Override</source>
        <translation>Schutz2 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Muting/Override</source>
        <translation>Schutz3 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Muting/Override</source>
        <translation>Schutz4 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Muting/Override</source>
        <translation>Schutz5 Muting/Override</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection1 Reset Request</source>
        <translation>Schutz1 Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection2 Reset Request</source>
        <translation>Schutz2 Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection3 Reset Request</source>
        <translation>Schutz3 Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection4 Reset Request</source>
        <translation>Schutz4 Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protection5 Reset Request</source>
        <translation>Schutz5 Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation Mode </source>
        <translation>Betriebsart </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser off State</source>
        <translation>Laser-aus-Zustand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lockout State</source>
        <translation>Verriegelungszustand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error State</source>
        <translation>Fehlerzustand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference Error Status</source>
        <translation>Referenzfehlerstatus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Error</source>
        <translation>Verschmutzungsfehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contamination Warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operating area number</source>
        <translation>Aktive Bereichsnummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder1 Velocity</source>
        <translation>HW-Encoder 1 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder2 Velocity</source>
        <translation>HW-Encoder 2 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder3 Velocity</source>
        <translation>HW-Encoder 3 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder4 Velocity</source>
        <translation>HW-Encoder 4 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Linear Velocity</source>
        <translation>HW-Encoder Lineargeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder Angular Velocity</source>
        <translation>HW-Encoder Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Linear Velocity</source>
        <translation>Bereichsumschaltung Encoder-Lineargeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area Switching Encoder Angular Velocity</source>
        <translation>Bereichsumschaltung Encoder-Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder Pattern Number</source>
        <translation>Encodermusternummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Direction</source>
        <translation>HW-Encoder 1 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Direction</source>
        <translation>HW-Encoder 2 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Direction</source>
        <translation>HW-Encoder 3 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 4 Direction</source>
        <translation>HW-Encoder 4 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 1 Pulse Count</source>
        <translation>HW-Encoder 1 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 2 Pulse Count</source>
        <translation>HW-Encoder 2 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW Encoder 3 Pulse Count</source>
        <translation>HW-Encoder 3 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HW  Encoder 4 Pulse Count</source>
        <translation>HW-Encoder 4 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Linear Velocity</source>
        <translation>Berechnete FSoE-Lineargeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calc FSoE Angular Velocity</source>
        <translation>Berechnete FSoE-Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Input</source>
        <translation>Sicherheitseingänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safety Output</source>
        <translation>Sicherheitsausgänge</translation>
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
        <translation>Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>Ausgang</translation>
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
        <translation>Encodermuster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalVelocity</source>
        <translation>Encoder-Endgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncoderFinalAngularVelocity</source>
        <translation>Encoder-Endwinkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Direction</source>
        <translation>Encoder 1 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Direction</source>
        <translation>Encoder 2 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Direction</source>
        <translation>Encoder 3 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Direction</source>
        <translation>Encoder 4 Richtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1PulseCount</source>
        <translation>Encoder 1 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2PulseCount</source>
        <translation>Encoder 2 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3PulseCount</source>
        <translation>Encoder 3 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4PulseCount</source>
        <translation>Encoder 4 Impulszahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder1Velocity</source>
        <translation>Encoder 1 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder2Velocity</source>
        <translation>Encoder 2 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder3Velocity</source>
        <translation>Encoder 3 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder4Velocity</source>
        <translation>Encoder 4 Geschwindigkeit</translation>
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
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>DisplaySettingWidget</name>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+46"/>
        <source>Upside down configuration</source>
        <translation>Überkopf-Konfiguration</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <location filename="../../areaedit/drawtoolframe.ui" line="+6"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+214"/>
        <source>Line</source>
        <translation>Linie</translation>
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
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+2"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Teaching</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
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
        <translation>Ausschneiden</translation>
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
        <translation>Einfügen</translation>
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
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../areaedit/drawtoolframe.cpp" line="+1"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../../areaedit/drawtoolframe.cpp" line="-17"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line numeric input</source>
        <translation>Linie numerisch eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi-Line numeric input</source>
        <translation>Polylinie numerisch eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square numeric input</source>
        <translation>Rechteck numerisch eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Circle numeric input</source>
        <translation>Kreis numerisch eingeben</translation>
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
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM settings</source>
        <translation>EDM-Einstellungen</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <location filename="../../functionpages/edmsettingwidget.cpp" line="+92"/>
        <source>EDM settings</source>
        <translation>EDM-Einstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>Schutzfeld 1 - EDM-Einstellungen (aktiviert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>Schutzfeld 2 - EDM-Einstellungen (aktiviert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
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
        <translation>Schutzfeld 1 - EDM-Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection 2 - EDM settings</source>
        <translation>Schutzfeld 2 - EDM-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (Enabled)</source>
        <translation> (aktiviert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (deaktiviert)</translation>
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
        <translation>Von ZEB berechnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supplied by Controller</source>
        <translation>Von der Steuerung geliefert</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>HW input</source>
        <translation>HW-Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>FSoE input</source>
        <translation>FSoE-Eingang</translation>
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
        <translation>Einstellung Encoder 1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>Einstellung Encoder 3/4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
</context>
<context>
    <name>EncoderCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonsettingwidget.cpp" line="+202"/>
        <source>Encoder input settings</source>
        <translation>Encodereingangs-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warnung: Geschwindigkeit so wählen, dass der erforderliche Sicherheitsabstand 5 m nicht überschreitet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area switching velocity</source>
        <translation>Geschwindigkeit der Bereichsumschaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Encoder configuration</source>
        <translation>Konfiguration mit 4 Encodern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGV width</source>
        <translation>AGV-Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right side encoders</source>
        <translation>Encoder rechts</translation>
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
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern selection</source>
        <translation>Musterauswahl</translation>
    </message>
</context>
<context>
    <name>EncoderCommonZEBSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encodercommonzebsettingwidget.cpp" line="+118"/>
        <source>Encoder 1/2 setting</source>
        <translation>Einstellung Encoder 1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 3/4 setting</source>
        <translation>Einstellung Encoder 3/4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse setting</source>
        <translation>Impulseinstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder %1 Pulse</source>
        <translation>Encoder %1 Impulse</translation>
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
        <translation>Min. Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Velocity</source>
        <translation>Max. Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <location filename="../../diagnostics/encoderdiagnosticwidget.cpp" line="+26"/>
        <location line="+56"/>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>AGV status</source>
        <translation>AGV-Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Velocity</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final Angular Velocity</source>
        <translation>Endwinkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Drehrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Count</source>
        <translation>Impulszahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>[Impulse/Scan]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward(+)</source>
        <translation>Vorwärts(+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse(-)</source>
        <translation>Rückwärts(-)</translation>
    </message>
</context>
<context>
    <name>EncoderInputSetting</name>
    <message>
        <location filename="../../settings/encoderinputsettingtexts.cpp" line="+7"/>
        <source>Pattern count</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder3,4 use</source>
        <translation>Encoder 3,4 verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right side encoders</source>
        <translation>Encoder rechts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV Width</source>
        <translation>FTS-Breite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern settings</source>
        <translation>Mustereinstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern comment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV velocity monitoring</source>
        <translation>FTS-Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Independent check</source>
        <translation>Unabhängige Prüfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angular Velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AGV angular velocity monitoring</source>
        <translation>FTS-Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+102"/>
        <source>From velocity</source>
        <translation>Geschwindigkeit von</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+103"/>
        <source>To velocity</source>
        <translation>Geschwindigkeit bis</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Encoder input settings</source>
        <translation>Encodereingangs-Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area switching type</source>
        <translation>Art der Bereichsumschaltung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZEB settings</source>
        <translation>ZEB-Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE settings</source>
        <translation>FSoE-Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern select</source>
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <extracomment>Start of a velocity range: From 10 to 20 [cm/sec].</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+95"/>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+86"/>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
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
        <translation>Encoder %1 Impulse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input for Encoder 2</source>
        <translation>Eingang für Encoder 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 3</source>
        <translation>Eingang für Encoder 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 4</source>
        <translation>Eingang für Encoder 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input for Encoder 1</source>
        <translation>Eingang für Encoder 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder 1/2 settings</source>
        <translation>Einstellungen Encoder 1/2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder 3/4 settings</source>
        <translation>Einstellungen Encoder 3/4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[count/cm]</source>
        <translation>[Impulse/cm]</translation>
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
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT-Kommunikation verwenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE Encoder Velocity</source>
        <translation>FSoE-Encodergeschwindigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE AGV Velocity</source>
        <translation>FSoE-FTS-Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZEB Encoder Velocity</source>
        <translation>ZEB-Encodergeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <location filename="../../encoder/encoderinputsettingwidget.cpp" line="+128"/>
        <source>%1 patterns</source>
        <translation>%1 Muster</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderinputform.cpp" line="+338"/>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encodereingangseinstellungen (aktiviert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warnung: Geschwindigkeit so wählen, dass der erforderliche Sicherheitsabstand 5 m nicht überschreitet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warnung: Die Encoderimpulse müssen denselben Wert wie die Master-Einstellung haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 1/2 settings</source>
        <translation>Einstellungen Encodereingang 1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Error tolerance</source>
        <translation>Fehlertoleranz</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>ENC signal</source>
        <translation>ENC-Signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Encoder%1 pulse</source>
        <translation>Encoder%1 Impulse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min velocity : </source>
        <translation>Min. Geschwindigkeit : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max velocity : </source>
        <translation>Max. Geschwindigkeit : </translation>
    </message>
    <message>
        <location line="-236"/>
        <location line="+238"/>
        <source>Pattern count</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input 3/4 settings</source>
        <translation>Einstellungen Encodereingang 3/4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Input for Encoder3</source>
        <translation>Eingang für Encoder3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input for Encoder4</source>
        <translation>Eingang für Encoder4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base line</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <location line="-247"/>
        <source>Pattern selection</source>
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pattern comment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternset.cpp" line="+278"/>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Geschwindigkeitswert außerhalb des Bereichs -10 bis 9 [cm/sec] wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Geschwindigkeitswert außerhalb des Bereichs -9 bis 9 [cm/sec] wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Bitte Bereiche so zuweisen, dass kein Bereich mehr als einmal verwendet wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Der Encodereingang muss mit mindestens einem Encodereingangsmuster konfiguriert werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one area must be assigned to encoder input settings.</source>
        <translation>Den Encodereingangseinstellungen muss mindestens ein Bereich zugewiesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoders 3 and 4 must be assigned different inputs.</source>
        <translation>Encoder 3 und 4 müssen verschiedenen Eingängen zugewiesen werden.</translation>
    </message>
</context>
<context>
    <name>EncoderPattern2EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern2encodertablewidget.cpp" line="+105"/>
        <source>Encoder input settings</source>
        <translation>Encodereingangs-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>Anzahl Geschwindigkeitsstufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Liste aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>EncoderPattern4EncoderTableWidget</name>
    <message>
        <location filename="../../encoder/encoderpattern4encodertablewidget.cpp" line="+193"/>
        <source>Encoder input settings</source>
        <translation>Encodereingangs-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity divided count</source>
        <translation>Anzahl Geschwindigkeitsstufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity divided count</source>
        <translation>Anzahl Winkelgeschwindigkeitsstufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AngularVelocityCalculator</source>
        <translation>Winkelgeschwindigkeitsrechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -9 bis 10 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Liste aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+3"/>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static input</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location filename="../../encoder/encoderpatternmodel.cpp" line="+28"/>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
</context>
<context>
    <name>EncoderPatternNoneWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternnonewidget.cpp" line="+19"/>
        <location line="+8"/>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
</context>
<context>
    <name>EncoderPatternRanges</name>
    <message>
        <location filename="../../catalogue/encoderpatternranges.cpp" line="+98"/>
        <source>Encoder pattern %1 use</source>
        <translation>Verwendung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 static area</source>
        <translation>Statischer Bereich von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="+169"/>
        <source>Encoder pattern %1 speed</source>
        <translation>Geschwindigkeit von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder pattern %1 angular speed</source>
        <translation>Winkelgeschwindigkeit von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Encoder patterns</source>
        <translation>Anzahl der Encodermuster</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoder pattern %1 speed table rows</source>
        <translation>Zeilen der Geschwindigkeitstabelle von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Encoder pattern %1 selects area %2 more than once: assign its areas again before writing.</source>
        <translation>Encodermuster %1 wählt Bereich %2 mehr als einmal: Weisen Sie die Bereiche vor dem Schreiben neu zu.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Encoder pattern %1 comment</source>
        <translation>Kommentar von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+20"/>
        <source>Encoder pattern %1 area</source>
        <translation>Bereich von Encodermuster %1</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSettingWidget</name>
    <message>
        <location filename="../../functionwindow/encoderpatternsettingwidget.cpp" line="+80"/>
        <source>Pattern selection</source>
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Pattarn selection</source>
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern count</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern comment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+135"/>
        <source>Enable 4 encoder configuration in the ecoder setting tab.</source>
        <translation>Bitte im Encoder-Einstellungsreiter die Konfiguration mit 4 Encodern aktivieren.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstackedwidget.cpp" line="+46"/>
        <location line="+285"/>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_2InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_2inputwidget.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>Einstellung statischer Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Unabhängige Überwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitoring velocity</source>
        <translation>Überwachungsgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warnung: Die Geschwindigkeitsüberwachung ist deaktiviert.
 Geschwindigkeitsabweichungen zwischen den Encodern werden nicht erkannt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warnung: Die unabhängige Prüfung ist aktiviert.
 Geschwindigkeitsabweichungen zwischen den Encodern werden nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputFSoEWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputfsoewidget.cpp" line="+99"/>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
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
        <translation>Geschwindigkeitsabweichungen zwischen den Encodern würden nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStatic_4InputWidget</name>
    <message>
        <location filename="../../encoder/encoderpatternstatic_4inputwidget.cpp" line="+165"/>
        <source>Static input setting</source>
        <translation>Einstellung statischer Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Unabhängige Überwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Encoder velocity</source>
        <translation>Encodergeschwindigkeit</translation>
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
        <translation>Winkelgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <location filename="../../encoder/encoderspeedtablemodel.cpp" line="+83"/>
        <source>From velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>Geschwindigkeit
von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To velocity %1</source>
        <comment>column header</comment>
        <extracomment>%1 the unit of the speeds.</extracomment>
        <translation>Geschwindigkeit
bis %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
</context>
<context>
    <name>EncoderStaticPatternPage</name>
    <message>
        <location filename="../../encoder/encoderstaticpatternpage.cpp" line="+151"/>
        <source>Static input setting</source>
        <translation>Einstellung statischer Eingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Independent monitoring</source>
        <translation>Unabhängige Überwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warnung: Die Geschwindigkeitsüberwachung ist deaktiviert.
 Geschwindigkeitsabweichungen zwischen den Encodern werden nicht erkannt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity will not be detected.</source>
        <translation>Warnung: Die unabhängige Prüfung ist aktiviert.
 Geschwindigkeitsabweichungen zwischen den Encodern werden nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTV</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff durch den Hersteller erforderlich.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Die Sensorkonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Konfigurieren Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normale und invertierte Bereichseingangssignale stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Prüfen Sie die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Fehler in der Bereichsumschaltfolge erkannt.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Prüfen Sie das konfigurierte Bereichsumschaltmuster.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Fehler in der Encodergeschwindigkeit erkannt.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Die Geschwindigkeitsdifferenz zwischen Encoder 1 und 2 überschreitet die eingestellte Toleranz.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Grenzwert.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Die gewählte Musternummer ist ungültig.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Prüfen Sie die Mustereingangssignale.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Überwachungsgrenzwert.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Der Motor läuft instabil.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Befestigen Sie das Gerät so, dass Vibrationen und Stöße die Produktspezifikation nicht überschreiten.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Störsignale erkannt.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Prüfen Sie die Umgebung und beseitigen Sie die Störquelle.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Betriebstemperaturfehler.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Prüfen Sie die Produktspezifikation zur Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Fehler der Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Prüfen Sie, ob die Stromversorgung der Produktspezifikation entspricht.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Fehler durch gegenseitige Beeinflussung.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Ändern Sie die Montageausrichtung.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Fehler im Rücksetz-Eingangssignal erkannt.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Prüfen Sie, dass das Rücksetzsignal nicht länger als 30 s ansteht.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Prüfen Sie die ZEB-Montage auf Fehlausrichtung und das Referenzobjekt auf Positionsänderungen.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Die Frontscheibe fehlt oder ist verschmutzt.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Tauschen oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Die Kalibrierung der Frontscheibe nach dem Austausch ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Das Gerät befindet sich im Auslieferungszustand.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Konfigurieren Sie das Gerät.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>Fehler an den Bereichsumschalteingängen.</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>Prüfen Sie, ob die vom Master gelieferten Bereichsumschalteingänge korrekt sind.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laserfehler.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Fehler der Spannungs- und Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Prüfen Sie die Spezifikation der Stromversorgung.</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>Fehler am Wiederanlaufeingang des Sensors.</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>Prüfen Sie das Rücksetz-Eingangssignal.</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>Fehler am Kommunikations-Rücksetzeingang.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Ein Objekt befindet sich im Nahbereich oder die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Entfernen Sie das Objekt oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Prüfen Sie die Verbindungsleitung zur übergeordneten Steuerung.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Die Aktivierung des Rücksetzeingangs überschreitet den Grenzwert.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Prüfen Sie die Steuerung.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RTVQ</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff durch den Hersteller erforderlich.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Die Sensorkonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Konfigurieren Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normale und invertierte Bereichseingangssignale stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Prüfen Sie die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Fehler in der Bereichsumschaltfolge erkannt.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Prüfen Sie das konfigurierte Bereichsumschaltmuster.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Fehler in der Encodergeschwindigkeit erkannt.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Die Geschwindigkeitsdifferenz zwischen Encoder 1 und 2 überschreitet die eingestellte Toleranz.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Grenzwert.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Die gewählte Musternummer ist ungültig.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Prüfen Sie die Mustereingangssignale.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Überwachungsgrenzwert.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Der Motor läuft instabil.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Befestigen Sie das Gerät so, dass Vibrationen und Stöße die Produktspezifikation nicht überschreiten.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Störsignale erkannt.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Prüfen Sie die Umgebung und beseitigen Sie die Störquelle.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Betriebstemperaturfehler.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Prüfen Sie die Produktspezifikation zur Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Fehler der Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Prüfen Sie, ob die Stromversorgung der Produktspezifikation entspricht.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Fehler durch gegenseitige Beeinflussung.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Ändern Sie die Montageausrichtung.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Fehler im Rücksetz-Eingangssignal erkannt.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Prüfen Sie, dass das Rücksetzsignal nicht länger als 30 s ansteht.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Prüfen Sie die ZEB-Montage auf Fehlausrichtung und das Referenzobjekt auf Positionsänderungen.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Die Frontscheibe fehlt oder ist verschmutzt.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Tauschen oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Die Kalibrierung der Frontscheibe nach dem Austausch ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Das Gerät befindet sich im Auslieferungszustand.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Konfigurieren Sie das Gerät.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Der Encoder ist instabil. Bitte prüfen Sie Störeinflüsse oder den Anschluss des Encoders.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>Die Geschwindigkeitsdifferenz zwischen Encoder 3 und 4 überschreitet die eingestellte Toleranz.</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>Die Encoder-Winkelgeschwindigkeit überschreitet den eingestellten Grenzwert.</translation>
    </message>
    <message>
        <source>Error in area switching inputs.</source>
        <translation>Fehler an den Bereichsumschalteingängen.</translation>
    </message>
    <message>
        <source>Check the area switching inputs supplied from the master is correct.</source>
        <translation>Prüfen Sie, ob die vom Master gelieferten Bereichsumschalteingänge korrekt sind.</translation>
    </message>
    <message>
        <source>Error in pattern switching inputs.</source>
        <translation>Fehler an den Musterumschalteingängen.</translation>
    </message>
    <message>
        <source>Check the pattern switching inputs supplied from the master is correct.</source>
        <translation>Prüfen Sie, ob die vom Master gelieferten Musterumschalteingänge korrekt sind.</translation>
    </message>
    <message>
        <source>Check the pattern input signals supplied from the master is correct.</source>
        <translation>Prüfen Sie, ob die vom Master gelieferten Mustereingangssignale korrekt sind.</translation>
    </message>
    <message>
        <source>Sensor restart input error.</source>
        <translation>Fehler am Wiederanlaufeingang des Sensors.</translation>
    </message>
    <message>
        <source>Check the ON duration of restart input is not over 30sec.</source>
        <translation>Prüfen Sie, dass der Wiederanlaufeingang nicht länger als 30 s ansteht.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Ein Objekt befindet sich im Nahbereich oder die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Entfernen Sie das Objekt oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Prüfen Sie die Verbindungsleitung zur übergeordneten Steuerung.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VN</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff durch den Hersteller erforderlich.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Die Sensorkonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Konfigurieren Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normale und invertierte Bereichseingangssignale stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Prüfen Sie die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Error detected in area switching sequence.</source>
        <translation>Fehler in der Bereichsumschaltfolge erkannt.</translation>
    </message>
    <message>
        <source>Check the configured area swiching pattern.</source>
        <translation>Prüfen Sie das konfigurierte Bereichsumschaltmuster.</translation>
    </message>
    <message>
        <source>Error detected in encoder velocity.</source>
        <translation>Fehler in der Encodergeschwindigkeit erkannt.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity. </source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 1 and 2 exceeds the preset tolerance.</source>
        <translation>Die Geschwindigkeitsdifferenz zwischen Encoder 1 und 2 überschreitet die eingestellte Toleranz.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Grenzwert.</translation>
    </message>
    <message>
        <source>Selected pattern number is invalid.</source>
        <translation>Die gewählte Musternummer ist ungültig.</translation>
    </message>
    <message>
        <source>Check the pattern input signals.</source>
        <translation>Prüfen Sie die Mustereingangssignale.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the preset monitoring limit.</source>
        <translation>Die Encodergeschwindigkeit überschreitet den eingestellten Überwachungsgrenzwert.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Der Motor läuft instabil.</translation>
    </message>
    <message>
        <source>Secure the device such that vibration and shock does not exceeds the product specification.</source>
        <translation>Befestigen Sie das Gerät so, dass Vibrationen und Stöße die Produktspezifikation nicht überschreiten.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Störsignale erkannt.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Prüfen Sie die Umgebung und beseitigen Sie die Störquelle.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Betriebstemperaturfehler.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Prüfen Sie die Produktspezifikation zur Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Power supply errror.</source>
        <translation>Fehler der Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply is within the product specification.</source>
        <translation>Prüfen Sie, ob die Stromversorgung der Produktspezifikation entspricht.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Fehler durch gegenseitige Beeinflussung.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Ändern Sie die Montageausrichtung.</translation>
    </message>
    <message>
        <source>Error detected in the reset input signal.</source>
        <translation>Fehler im Rücksetz-Eingangssignal erkannt.</translation>
    </message>
    <message>
        <source>Check the ON duration of reset signal is not over 30sec.</source>
        <translation>Prüfen Sie, dass das Rücksetzsignal nicht länger als 30 s ansteht.</translation>
    </message>
    <message>
        <source>Check for any misalignment of ZEB installation or shift in the position of reference object.</source>
        <translation>Prüfen Sie die ZEB-Montage auf Fehlausrichtung und das Referenzobjekt auf Positionsänderungen.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Die Frontscheibe fehlt oder ist verschmutzt.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Tauschen oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Die Kalibrierung der Frontscheibe nach dem Austausch ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Das Gerät befindet sich im Auslieferungszustand.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Konfigurieren Sie das Gerät.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Der Eingangsbereich liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Prüfen Sie die Einstellung der aktiven Bereichsanzahl oder die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>Kommunikationsfehler zwischen Master- und Slave-Geräten.</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>Prüfen Sie die Master-Slave-Verbindung.</translation>
    </message>
    <message>
        <source>Over current error.</source>
        <translation>Überstromfehler.</translation>
    </message>
    <message>
        <source>Check the load on OSSD signals.</source>
        <translation>Prüfen Sie die Last an den OSSD-Signalen.</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>Slave-Gerät 1 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Gerät 1.</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>Slave-Gerät 2 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Gerät 2.</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>Slave-Gerät 3 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Gerät 3.</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>Das Master-Gerät meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>Prüfen Sie den Fehlercode am Master-Gerät.</translation>
    </message>
    <message>
        <source>Object is in the close range or contamination is present on the optical window .</source>
        <translation>Ein Objekt befindet sich im Nahbereich oder die Frontscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Entfernen Sie das Objekt oder reinigen Sie die Frontscheibe.</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>Fehler bei der Erkennung der SD-Karte.</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>Entnehmen Sie die Karte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OSSD1 diagnostic error.</source>
        <translation>OSSD1-Diagnosefehler.</translation>
    </message>
    <message>
        <source>Check the OSSD1 connection.</source>
        <translation>Prüfen Sie den Anschluss von OSSD1.</translation>
    </message>
    <message>
        <source>OSSD2 diagnostic error.</source>
        <translation>OSSD2-Diagnosefehler.</translation>
    </message>
    <message>
        <source>Check the OSSD2 connection.</source>
        <translation>Prüfen Sie den Anschluss von OSSD2.</translation>
    </message>
    <message>
        <source>OSSD3 diagnostic error.</source>
        <translation>OSSD3-Diagnosefehler.</translation>
    </message>
    <message>
        <source>Check the OSSD3 connection.</source>
        <translation>Prüfen Sie den Anschluss von OSSD3.</translation>
    </message>
    <message>
        <source>OSSD4 diagnostic error.</source>
        <translation>OSSD4-Diagnosefehler.</translation>
    </message>
    <message>
        <source>Check the OSSD4 connection.</source>
        <translation>Prüfen Sie den Anschluss von OSSD4.</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1-Fehler.</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>Prüfen Sie die gesteuerte Maschine und die Signalverbindung.</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2-Fehler.</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD-Diagnosefehler.</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>Prüfen Sie den Anschluss der OSSDs.</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>Fehler bei der Initialisierung der SD-Karte.</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>Fehler im Dateiinhalt der SD-Karte.</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>Prüfen Sie die Einstellungsdatei auf der SD-Karte.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_VNQ</name>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Der Encoder ist instabil. Bitte prüfen Sie Störeinflüsse oder den Anschluss des Encoders.</translation>
    </message>
    <message>
        <source>Velocity difference between encoder 3 and 4 exceeds the preset tolerance.</source>
        <translation>Die Geschwindigkeitsdifferenz zwischen Encoder 3 und 4 überschreitet die eingestellte Toleranz.</translation>
    </message>
    <message>
        <source>Check the encoder input velocity.</source>
        <translation>Prüfen Sie die Encoder-Eingangsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Encoder angular velocity exceeds the preset limit.</source>
        <translation>Die Encoder-Winkelgeschwindigkeit überschreitet den eingestellten Grenzwert.</translation>
    </message>
    <message>
        <source>Operating temperature error at power-on. </source>
        <translation>Betriebstemperaturfehler beim Einschalten.</translation>
    </message>
    <message>
        <source>Check the product specification related to operating temperature.</source>
        <translation>Prüfen Sie die Produktspezifikation zur Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff durch den Hersteller erforderlich.</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>Der Bereichseingangsmodus unterscheidet sich zwischen Master und Slave. Bitte gleichen Sie die Einstellungen an.</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>Im System wurden mehrere Master erkannt. Bitte prüfen Sie die Konfiguration aller Geräte.</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>Der Betriebsmodus ist bei Master und Slave unterschiedlich eingestellt. Bitte prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>Die Bereichsanzahl ist bei Master und Slave unterschiedlich eingestellt. Bitte prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Encoder enable setting in master and slave units mismatch.</source>
        <translation>Die Encoder-Freigabe ist bei Master- und Slave-Gerät unterschiedlich eingestellt.</translation>
    </message>
    <message>
        <source>Reconfigure the device to match the setting.</source>
        <translation>Konfigurieren Sie das Gerät neu, sodass die Einstellungen übereinstimmen.</translation>
    </message>
    <message>
        <source>Encoder count setting in master and slave units mismatch.</source>
        <translation>Die Encoderanzahl ist bei Master- und Slave-Gerät unterschiedlich eingestellt.</translation>
    </message>
    <message>
        <source>Encoder patttern count setting in master and slave units mismatch.</source>
        <translation>Die Anzahl der Encodermuster ist bei Master- und Slave-Gerät unterschiedlich eingestellt.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>Das Passwort war beschädigt und wurde auf die Werkseinstellung zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <location filename="../../reportmode/errorlogmodel.cpp" line="+30"/>
        <source>No Errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System Error</source>
        <translation>Systemfehler</translation>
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
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>EtherCatZones</name>
    <message>
        <location filename="../../protocol/ethercatzones.cpp" line="+91"/>
        <source>Protection zones of all areas</source>
        <translation>Anzahl der Schutzfelder aller Bereiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning zones of all areas</source>
        <translation>Anzahl der Warnfelder aller Bereiche</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Total of protection zones in the zone headers</source>
        <translation>Gesamtzahl der Schutzfelder in den Kopfdaten der Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total of warning zones in the zone headers</source>
        <translation>Gesamtzahl der Warnfelder in den Kopfdaten der Felder</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>Einschaltverzögerung von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>Einschaltverzögerung von Bereich %1, Warnfeld %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>Ausschaltverzögerung von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>Ausschaltverzögerung von Bereich %1, Warnfeld %2</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <location filename="../../link/ethernetconnectionwidget.ui" line="+6"/>
        <source>Ethernet Connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect to device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disconnect from device</source>
        <translation>Verbindung zum Gerät trennen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ZEB Port : 10940</source>
        <translation>ZEB-Port : 10940</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <location filename="../../logs/eventlogrecorderwidget.cpp" line="+145"/>
        <source>Please specify a folder!</source>
        <translation>Bitte einen Ordner angeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Aufzeichnungsdauer vor und nach
 dem Abschalten des Schutzausgangs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log recording.</source>
        <translation>Aufzeichnung läuft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Save measurement file</source>
        <translation>Messdatei speichern</translation>
    </message>
</context>
<context>
    <name>FieldChoiceTexts</name>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="+77"/>
        <source>Area %1</source>
        <extracomment>An area as the pages name it, its number counted from 1.</extracomment>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disabled</source>
        <extracomment>A function switched off.</extracomment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enabled</source>
        <extracomment>A function switched on.</extracomment>
        <translation>Aktiviert</translation>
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
        <translation>[Impulse/cm]</translation>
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
        <translation>[cm/s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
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
        <translation>Anzahl Geräte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target devices:</source>
        <translation>Zielgeräte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP settings</source>
        <translation>IP-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude  IP address settings</source>
        <translation>IP-Adresseinstellungen ausschließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>FoE settings</source>
        <translation>FoE-Einstellungen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>7-stellige Seriennummer und 8-stelliges Passwort eingeben.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Produktseriennummer und 8-stelliges Passwort eingeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD card settings</source>
        <translation>SD-Karten-Einstellungen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Liste aufnehmen kann</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Select SD card</source>
        <translation>SD-Karte auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SD card settings could not be saved.</source>
        <translation>SD-Karten-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save FoE file</source>
        <translation>FoE-Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FoE File</source>
        <translation>FoE-Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>FoE settings could not be saved.</source>
        <translation>FoE-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Transmission succeeded.</source>
        <translation>Übertragung erfolgreich.</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../monitor/functiontreerows.cpp" line="+239"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+64"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>[sec]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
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
        <translation>Erfassung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area configuration</source>
        <translation>Bereichskonfiguration</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+116"/>
        <location line="+14"/>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection1, 2</source>
        <translation>Schutzfeld1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutzfeld1 + Warnfeld1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>7 segment display</source>
        <translation>7-Segment-Anzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside down configuration</source>
        <translation>Überkopf-Konfiguration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auxiliary outputs</source>
        <translation>Hilfsausgänge</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auxiliary output1</source>
        <translation>Hilfsausgang1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auxiliary output2</source>
        <translation>Hilfsausgang2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>Bereichsfolge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave</source>
        <translation>Master-Slave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the OSSD output</source>
        <translation>OSSD-Ausgang verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Ausgangszustand des Slaves an den Master übertragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slave count</source>
        <translation>Anzahl der Slaves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+16"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Scan skip count</source>
        <translation>Anzahl übersprungener Scans</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rain/Dist filter</source>
        <translation>Regen-/Staubfilter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>On</source>
        <extracomment>Response time of the safety outputs when they switch on (Off: when they switch off).</extracomment>
        <translation>Ein</translation>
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
        <translation>Aus</translation>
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
        <translation>Erfassung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area sequence</source>
        <translation>Bereichsfolge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master slave</source>
        <translation>Master-Slave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpagestack.cpp" line="+83"/>
        <source>Select Setting</source>
        <translation>Einstellung wählen</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionpintable.cpp" line="+86"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pin assignment</source>
        <translation>Pinbelegung</translation>
    </message>
    <message>
        <location filename="../../functionpages/functionselectorreactions.cpp" line="+125"/>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>Mit der Master-Slave-Funktion muss die Wiederanlaufsperre verwendet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
</context>
<context>
    <name>FunctionSettingWindow</name>
    <message>
        <location filename="../../functionwindow/functionsettingwindow.cpp" line="+217"/>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensing</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area sequence</source>
        <translation>Bereichsfolge</translation>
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
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erhernet information</source>
        <translation>Ethernet-Informationen</translation>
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
        <translation>Sensorinformationen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Complete settings)</source>
        <translation>Konfigurations-ID (alle Einstellungen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Konfigurations-ID (ohne IP-Konfiguration und Datum)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FSoE address</source>
        <translation>FSoE-Adresse</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="+207"/>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Size limit : %1 characters </source>
        <translation>Längenbegrenzung : %1 Zeichen </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FSoE address</source>
        <translation>FSoE-Adresse</translation>
    </message>
    <message>
        <location filename="../../settingfields/ethernetaddressform.cpp" line="+186"/>
        <source>Ethernet information</source>
        <translation>Ethernet-Informationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP-Wiederholungszeitlimit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warnung: Einstellungen unter 1 Sekunde können das Netzwerk beeinträchtigen, da der Netzwerkverkehr zunehmen kann.</translation>
    </message>
    <message>
        <location filename="../../settingfields/productidentityform.cpp" line="-20"/>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <location filename="../../settingfields/editedtextfilter.cpp" line="+21"/>
        <source>Undefined</source>
        <extracomment>Shown in an empty product identity or user name: none was given yet.</extracomment>
        <translation>Nicht definiert</translation>
    </message>
</context>
<context>
    <name>HeldAreaRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldarearecordranges.cpp" line="+164"/>
        <source>Kept off delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>Ausschaltverzögerung von Bereich %1, Schutzfeld %2 (gehaltener Datensatz)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept on delay of area %1 protection zone %2</source>
        <extracomment>A field of the response times a sensor held, kept with the configuration.</extracomment>
        <translation>Einschaltverzögerung von Bereich %1, Schutzfeld %2 (gehaltener Datensatz)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept scan skip count of area %1</source>
        <extracomment>A field of the scan skip counts a sensor held, kept with the configuration.</extracomment>
        <translation>Anzahl übersprungener Scans von Bereich %1 (gehaltener Datensatz)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Kept area record of group %1</source>
        <extracomment>A kept per-area record that no write can use is dropped: its group, its length as found, and none.</extracomment>
        <translation>Gehaltener Bereichsdatensatz, Gruppe %1</translation>
    </message>
</context>
<context>
    <name>HeldRecordLayouts</name>
    <message>
        <location filename="../../catalogue/heldrecordlayouts.cpp" line="+87"/>
        <source>%1 characters</source>
        <extracomment>A kept record that no write can use is dropped: its length as found, and none.</extracomment>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>HeldRecordRanges</name>
    <message>
        <location filename="../../catalogue/heldrecordranges.cpp" line="+202"/>
        <source>of group %1</source>
        <extracomment>A kept encoder record of a request group the model does not have: its number.</extracomment>
        <translation>der Gruppe %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kept encoder record %1</source>
        <extracomment>The name of an encoder record a sensor held, kept with the configuration.</extracomment>
        <translation>Gehaltener Encoderdatensatz %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, field %2</source>
        <extracomment>A field of a kept encoder record: the record&apos;s name, the field&apos;s number.</extracomment>
        <translation>%1, Feld %2</translation>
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
        <translation>Ausgang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status graph</source>
        <translation>Zustandsverlauf</translation>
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
        <translation>Ethernet-Informationen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TCP Retransmission time out</source>
        <translation>TCP-Wiederholungszeitlimit</translation>
    </message>
</context>
<context>
    <name>ISensorSettingWidget</name>
    <message>
        <location filename="../../settingfields/isensorsettingwidget.cpp" line="+9"/>
        <source>(Enable)</source>
        <extracomment>After the name of a function that is switched on.</extracomment>
        <translation>(Aktiviert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Disable)</source>
        <extracomment>After the name of a function that is switched off.</extracomment>
        <translation>(Deaktiviert)</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <location filename="../../app/importmodelselectorwidget.cpp" line="+139"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select File / Create File Version</source>
        <translation>Datei wählen / Version der Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Import Model/Version</source>
        <translation>Modell/Version für den Import wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>This file is not supported.</source>
        <translation>Diese Datei wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not import the file due to a lot of functional differences.</source>
        <translation>Die Datei kann wegen zu vieler Funktionsunterschiede nicht importiert werden.</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtv.cpp" line="+21"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area Number</source>
        <translation>Bereichsnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Area Number</source>
        <translation>Invertierte Bereichsnummer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laser Off Mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Function</source>
        <translation>Sicherheitsfunktion neu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Communication</source>
        <translation>Kommunikation neu starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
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
        <translation>Reset-Eingang</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder Pattern Number</source>
        <translation>Encodermusternummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Invertierte Encodermusternummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder A Speed</source>
        <translation>Encoder-A-Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>Encoder-B-Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Encoder</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_encoder.cpp" line="+33"/>
        <source>Encoder Pattern Input</source>
        <translation>Encodermustereingang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>Sicherheitsgerät neu starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder %1 Velocity</source>
        <translation>Encoder %1 Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Linear Velocity</source>
        <translation>Encoder-Lineargeschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Angular Velocity</source>
        <translation>Encoder-Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset In</source>
        <translation>Reset-Eingang</translation>
    </message>
</context>
<context>
    <name>InputBitAssign_RTVQ_Static</name>
    <message>
        <location filename="../../wiring/inputbitassign_rtvq_static.cpp" line="+34"/>
        <source>Area Input</source>
        <translation>Bereichseingang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Off Mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart Safety Device</source>
        <translation>Sicherheitsgerät neu starten</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+13"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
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
        <translation>Reset-Eingang</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <location filename="../../platform/inputfile.cpp" line="+207"/>
        <source>%1 was not opened: there is no such file.</source>
        <translation>%1 wurde nicht geöffnet: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not opened: you are not allowed to read it.</source>
        <translation>%1 wurde nicht geöffnet: Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it cannot be read (%2).</source>
        <translation>%1 wurde nicht geöffnet: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not opened: it cannot be read.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was not opened: it is not a file but a folder, a pipe, a device or a socket.</source>
        <translation>%1 wurde nicht geöffnet: Es ist keine Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: it takes %2, and files of its kind take at most %3.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei belegt %2, Dateien ihrer Art belegen höchstens %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not opened: it takes %2, and %3 take at most %4.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei belegt %2, %3 belegen höchstens %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not opened: one of its lines takes more than %2, more than any line of a file this program reads, so the file is damaged.</source>
        <translation>%1 wurde nicht geöffnet: Eine ihrer Zeilen belegt mehr als %2, mehr als jede Zeile einer Datei, die dieses Programm liest; die Datei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <location filename="../../monitor/inputoutputwidget.cpp" line="+100"/>
        <source>Area number</source>
        <translation>Bereichsnummer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Pattern number</source>
        <translation>Musternummer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error number</source>
        <translation>Fehlernummer</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Error detail</source>
        <translation>Fehlerdetail</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Error details</source>
        <translation>Fehlerdetails</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+72"/>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
    </message>
</context>
<context>
    <name>InterlockCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/interlockcommonsettingwidget.cpp" line="+37"/>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
</context>
<context>
    <name>InterlockSetting</name>
    <message>
        <location filename="../../settings/interlocksetting.cpp" line="+89"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT-Kommunikation verwenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Manual</source>
        <extracomment>Start or restart of the interlock: by the operator (Manual) or by itself (Auto).</extracomment>
        <translation>Manuell</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock settings</source>
        <translation>Einstellungen der Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start / Restart setting</source>
        <translation>Anlauf-/Wiederanlauf-Einstellung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Independent setting for master/slave communication error</source>
        <translation>Separate Einstellung für Master-Slave-Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1-Signal</translation>
    </message>
</context>
<context>
    <name>InterlockSettingOnceWidget</name>
    <message>
        <location filename="../../functionwindow/interlocksettingoncewidget.cpp" line="+110"/>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset-/RES_REQ-Signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+162"/>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-57"/>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../functionpages/interlocksettingwidget.cpp" line="+7"/>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset-/RES_REQ-Signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interlock settings</source>
        <translation>Einstellungen der Wiederanlaufsperre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (Enabled)</source>
        <translation> (aktiviert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (deaktiviert)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <location filename="../../areas/inverterproxymodel.cpp" line="+66"/>
        <source>Area is confirmed</source>
        <translation>Bereich ist bestätigt</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <location filename="../../areaedit/kcheckcombobox.cpp" line="+25"/>
        <location line="+75"/>
        <source>--Select area--</source>
        <translation>--Bereich wählen--</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Area %1</source>
        <translation>Bereich %1</translation>
    </message>
</context>
<context>
    <name>KsxProjectManager</name>
    <message>
        <location filename="../../files/ksxprojectmanager.cpp" line="+5"/>
        <source>FoE File</source>
        <translation>FoE-Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card File</source>
        <translation>SD-Karten-Datei</translation>
    </message>
</context>
<context>
    <name>KzcsxProjectManager</name>
    <message>
        <location filename="../../files/kzcsxprojectmanager.cpp" line="+25"/>
        <source>SD card File</source>
        <translation>SD-Karten-Datei</translation>
    </message>
</context>
<context>
    <name>KzcxProjectManager</name>
    <message>
        <location filename="../../files/kzcxprojectmanager.cpp" line="+23"/>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
</context>
<context>
    <name>KzxProjectManager</name>
    <message>
        <location filename="../../files/kzxprojectmanager.cpp" line="+15"/>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <location filename="../../areaedit/linedrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line numeric input</source>
        <translation>Linie numerisch eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <location filename="../../logs/logplayerwidget.cpp" line="+197"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Sensoreinstellungen werden aus der Datei gelesen...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+17"/>
        <source>Measurement file could not be opened.</source>
        <translation>Die Messdatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The measurement file ends within its last scan: %1 scans are shown, the last one incomplete.</source>
        <translation>Die Messdatei endet mitten im letzten Scan: %1 Scans werden angezeigt, der letzte davon unvollständig.</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <location filename="../../logs/logrecorderwidget.cpp" line="+142"/>
        <source>Please specify a file!</source>
        <translation>Bitte eine Datei angeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start recording to Log file</source>
        <translation>Aufzeichnung in Logdatei starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan limit:</source>
        <translation>Scan-Grenze:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan count:</source>
        <translation>Anzahl Scans:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%0 already exists.
Do you want to replace it?</source>
        <translation>%0 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save measurement file</source>
        <translation>Messdatei speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log File (*.%1)</source>
        <translation>Logdatei (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the Sensor settings to file...</source>
        <translation>Sensoreinstellungen werden in der Datei gespeichert...</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%0 scans were saved.</source>
        <translation>%0 Scans wurden gespeichert.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%0 scans</source>
        <translation>%0 Scans</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 scans</source>
        <translation>%1 Scans</translation>
    </message>
</context>
<context>
    <name>LogWidgetTexts</name>
    <message>
        <location filename="../../logs/logwidgettexts.cpp" line="+24"/>
        <source>An error occurred when writing to the file.</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred when reading from the file.</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be accessed.</source>
        <translation>Auf die Datei konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Application will switch to home screen.</source>
        <translation>Die Anwendung wechselt zum Startbildschirm.</translation>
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
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="+89"/>
        <location filename="../../app/statusbarindicators.cpp" line="+17"/>
        <source>Device configuration is incomplete!</source>
        <translation>Die Gerätekonfiguration ist unvollständig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/statusbarindicators.cpp" line="+2"/>
        <source>Please reconfigure the device.</source>
        <translation>Bitte konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+299"/>
        <source>The application could not connect to the sensor.</source>
        <translation>Die Anwendung konnte keine Verbindung zum Sensor herstellen.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowselection.cpp" line="-1"/>
        <location filename="../../app/projectfilecommands.cpp" line="-88"/>
        <location line="+11"/>
        <source>The application is initializing settings.</source>
        <translation>Die Anwendung initialisiert die Einstellungen.</translation>
    </message>
    <message>
        <location filename="../../app/statusbarindicators.cpp" line="+50"/>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sensor connected</source>
        <translation>Sensor verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor disconnected</source>
        <translation>Sensor getrennt</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="+117"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowui.cpp" line="+31"/>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialization(including ethernet setting)</source>
        <translation>Initialisierung (einschließlich Ethernet-Einstellung)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor Reboot</source>
        <translation>Sensor neu starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optical Window Replacement</source>
        <translation>Frontscheibentausch</translation>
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
        <translation>XML-Dateiformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Application</source>
        <translation>Über die Anwendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wire Connection</source>
        <translation>Verdrahtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connections</source>
        <translation>&amp;Verbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor initialize</source>
        <translation>Sensor initialisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <comment>menu of the user manuals</comment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="+206"/>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>Diese Anwendung ist mit der Version des angeschlossenen Sensors nicht kompatibel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update the application to the latest version.</source>
        <translation>Aktualisieren Sie die Anwendung auf die neueste Version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connected sensor is not supported.</source>
        <translation>Der angeschlossene Sensor wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check the sensor sepcification.</source>
        <translation>Bitte prüfen Sie die Spezifikation des Sensors.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sensor is in setting mode.</source>
        <translation>Der Sensor ist im Einstellmodus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Wird der Sensor getrennt, arbeitet er mit den bisherigen Einstellungen normal weiter.</translation>
    </message>
    <message>
        <location line="+257"/>
        <source>The connection to the sensor was lost while the settings were read.</source>
        <translation>Die Verbindung zum Sensor ist beim Lesen der Einstellungen abgebrochen.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The settings were not read. Read them again once the sensor is connected.</source>
        <translation>Die Einstellungen wurden nicht gelesen. Lesen Sie sie erneut, sobald der Sensor verbunden ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Monitor does not show the sensor&apos;s settings. They are read again when the sensor is connected.</source>
        <translation>Die Überwachung zeigt die Einstellungen des Sensors nicht. Sie werden erneut gelesen, sobald der Sensor verbunden ist.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Connection failed.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowshell.cpp" line="-19"/>
        <location filename="../../app/sessionlifecycle.cpp" line="+2"/>
        <location line="+25"/>
        <source>Please restart the sensor.</source>
        <translation>Bitte starten Sie den Sensor neu.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../../app/sessionlifecycle.cpp" line="-2"/>
        <source>Communication with sensor failed.</source>
        <translation>Die Kommunikation mit dem Sensor ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../app/sessionlifecycle.cpp" line="-320"/>
        <source>The sensor does not respond.</source>
        <translation>Der Sensor antwortet nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the power supply and the cable of the sensor, then connect again.</source>
        <translation>Prüfen Sie die Stromversorgung und das Kabel des Sensors und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+350"/>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>Der Sensor wurde vom Computer getrennt.
Die Anwendung schließt die Verbindung.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The configuration is incomplete!</source>
        <translation>Die Konfiguration ist unvollständig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please redo the configuration using USB communication.</source>
        <translation>Bitte wiederholen Sie die Konfiguration über die USB-Verbindung.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This sensor does not support device configuration via Ethernet connection.</source>
        <translation>Dieser Sensor unterstützt keine Gerätekonfiguration über eine Ethernet-Verbindung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disconnects the connection.</source>
        <translation>Die Verbindung wird getrennt.</translation>
    </message>
    <message>
        <location filename="../../app/modeswitcher.cpp" line="-305"/>
        <source>The application is transitioning to monitor mode.</source>
        <translation>Die Anwendung wechselt in den Überwachungsmodus.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The application is transitioning to edition mode.</source>
        <translation>Die Anwendung wechselt in den Bearbeitungsmodus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to read settings from sensor?</source>
        <translation>Möchten Sie die Einstellungen vom Sensor lesen?</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Reading the settings from sensor...</source>
        <translation>Einstellungen werden vom Sensor gelesen...</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The application is reading settings from sensor.</source>
        <translation>Die Anwendung liest die Einstellungen vom Sensor.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Password has been corrupted and restored to its default setting.</source>
        <translation>Das Passwort war beschädigt und wurde auf die Werkseinstellung zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+30"/>
        <source>Sensor will reboot.</source>
        <translation>Der Sensor wird neu gestartet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Sensor is operating normally. Restart request is ignored.</source>
        <translation>Der Sensor arbeitet normal. Die Neustartanforderung wird ignoriert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sensor is rebooting.</source>
        <translation>Der Sensor wird neu gestartet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sensor will be initialized.</source>
        <translation>Der Sensor wird initialisiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initializing in factory default state...</source>
        <translation>Wird auf Werkseinstellungen zurückgesetzt...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sensor is initialized.</source>
        <translation>Der Sensor wurde initialisiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor initialization process failed.</source>
        <translation>Die Initialisierung des Sensors ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../app/helpcommands.cpp" line="+59"/>
        <source>XML file format could not be opened.</source>
        <translation>Die Beschreibung des XML-Dateiformats konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowcommands.cpp" line="+27"/>
        <source>Reading the reference areas.</source>
        <translation>Referenzbereiche werden gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the protection areas.</source>
        <translation>Schutzbereiche werden gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the warning areas.</source>
        <translation>Warnbereiche werden gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the muting areas.</source>
        <translation>Muting-Bereiche werden gelesen.</translation>
    </message>
    <message>
        <location filename="../../app/projectfilecommands.cpp" line="-107"/>
        <source>All File</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+420"/>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <location line="-415"/>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SD/FoE File</source>
        <translation>SD/FoE-Datei</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+43"/>
        <location line="+223"/>
        <source>Initializing sensor settings...</source>
        <translation>Sensoreinstellungen werden initialisiert...</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Template file could not be opened.</source>
        <translation>Die Vorlagendatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+205"/>
        <source>The application is opening file.</source>
        <translation>Die Anwendung öffnet eine Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>Open project file or measurement file</source>
        <translation>Projektdatei oder Messdatei öffnen</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Retrieving the settings from file...</source>
        <translation>Einstellungen werden aus der Datei gelesen...</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+81"/>
        <source>Project could not be opened.</source>
        <translation>Das Projekt konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The file does not support the current setting.</source>
        <translation>Die Datei unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Für die Wiedergabe des Protokolls muss die Verbindung zum Sensor getrennt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to disconnect?</source>
        <translation>Möchten Sie die Verbindung trennen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open measurement file</source>
        <translation>Messdatei öffnen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving the settings to file...</source>
        <translation>Einstellungen werden in der Datei gespeichert...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Project could not be saved</source>
        <translation>Das Projekt konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindowpreferences.cpp" line="-1"/>
        <source>The application is quitting.</source>
        <translation>Die Anwendung wird beendet.</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <location filename="../../app/manualmenumanager.cpp" line="+118"/>
        <source>Manual for the selected language is missing.</source>
        <translation>Für die gewählte Sprache ist kein Handbuch vorhanden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual file could not be opened.</source>
        <translation>Die Handbuchdatei konnte nicht geöffnet werden.</translation>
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
        <translation>Master-Slave-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave count</source>
        <translation>Anzahl der Slaves</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use slave outputs</source>
        <translation>Slave-Ausgänge verwenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compatibility Mode</source>
        <translation>Kompatibilitätsmodus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transmit slave&apos;s output state to master</source>
        <translation>Ausgangszustand des Slaves an den Master übertragen</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <location filename="../../functionpages/masterslavesettingwidget.cpp" line="+124"/>
        <source>Slave 4 cannot be connected: a master takes at most three slave units.</source>
        <translation>Slave 4 kann nicht verbunden werden: Ein Master nimmt höchstens drei Slave-Einheiten auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Master slave settings (Enabled)</source>
        <translation>Master-Slave-Einstellungen (Aktiviert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slave count</source>
        <translation>Anzahl der Slaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transmit OSSD state to master.</source>
        <translation>OSSD-Zustand an den Master übertragen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility Mode</source>
        <translation>Kompatibilitätsmodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>Die Antwort des Masters ist gegenüber der an den Slave-Einheiten eingestellten Ansprechzeit um 60 ms verzögert. </translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <location filename="../../logs/measurementmanager.cpp" line="+343"/>
        <source>Target position is out of range.</source>
        <translation>Die Zielposition liegt außerhalb des Bereichs.</translation>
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
        <translation>Dieser Sensor kann nicht über Ethernet konfiguriert werden. Schließen Sie ihn über USB an, um seine Einstellungen zu ändern; über Ethernet kann er überwacht werden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <location filename="../../monitor/monitortoolbox.cpp" line="+109"/>
        <source>Recorder</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Recorder</source>
        <translation>Ereignisrekorder</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Muti-Line Numeric Input</source>
        <translation>Polylinie numerisch eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set</source>
        <translation>Übernehmen</translation>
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
        <translation>Schutzfeld</translation>
    </message>
</context>
<context>
    <name>MutingSetting</name>
    <message>
        <location filename="../../settings/mutingsetting.cpp" line="+78"/>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT-Kommunikation verwenden</translation>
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
        <translation>[s]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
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
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting input sequence</source>
        <translation>Muting-Eingangsreihenfolge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum muting period</source>
        <translation>Maximale Muting-Dauer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum override period</source>
        <translation>Maximale Override-Dauer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 signal</source>
        <extracomment>%1 names the input signal, as printed on the sensor&apos;s cable.</extracomment>
        <translation>%1-Signal</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <location filename="../../functionpages/mutingsettingoncewidget.cpp" line="+116"/>
        <source>Signal inputs</source>
        <translation>Signaleingänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input Sequence</source>
        <translation>Muting-Eingangsreihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum muting period</source>
        <translation>Maximale Muting-Dauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum override period</source>
        <translation>Maximale Override-Dauer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting settings</source>
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Enabled)</source>
        <translation> (aktiviert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (Disabled)</source>
        <translation> (deaktiviert)</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractmachine.cpp" line="+83"/>
        <location line="+5"/>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sensor refused the value %1 for %2.</source>
        <translation>Der Sensor hat den Wert %1 für %2 abgelehnt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sensor did not keep the value %1 written for %2.</source>
        <translation>Der Sensor hat den für %2 geschriebenen Wert %1 nicht übernommen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The sensor is unpluged from the computer.</source>
        <translation>Der Sensor wurde vom Computer getrennt.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractprodutcommand.cpp" line="+37"/>
        <source>the mark of an unfinished calibration</source>
        <translation>die Markierung einer unvollständigen Kalibrierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination warning threshold</source>
        <translation>die Warnschwelle der Verschmutzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the contamination error threshold</source>
        <translation>die Fehlerschwelle der Verschmutzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the channel to calibrate</source>
        <translation>den zu kalibrierenden Kanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the DA value</source>
        <translation>den DA-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the number of measurements averaged</source>
        <translation>die Anzahl der gemittelten Messungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the calibration mode</source>
        <translation>den Kalibriermodus</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not connect to sensor.</source>
        <translation>Keine Verbindung zum Sensor möglich.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractreturnparametermachine.cpp" line="+186"/>
        <source>Failed to write parameter.</source>
        <translation>Der Parameter konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OWR_ContamiDataMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_contamidatamachine.cpp" line="+65"/>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No5</name>
    <message>
        <location filename="../../windowreplacement/owr_dacalculationmachine_no5.cpp" line="+136"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>Die angepassten Parameter sind ungültig.</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <location filename="../../windowreplacement/owr_logsmanager.cpp" line="+177"/>
        <source>Created files</source>
        <translation>Erstellte Dateien</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <location filename="../../windowreplacement/owr_machine.cpp" line="+266"/>
        <source>Failed to create log file.</source>
        <translation>Die Protokolldatei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+135"/>
        <location line="+8"/>
        <source>Preparing adjustment</source>
        <translation>Justierung wird vorbereitet</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+55"/>
        <source>Updating adjusted parameters in sensor</source>
        <translation>Justierte Parameter werden in den Sensor geschrieben</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Checking sensor parameters</source>
        <translation>Sensorparameter werden geprüft</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Confirmation</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Ending adjustment</source>
        <translation>Justierung wird beendet</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Finished adjustment</source>
        <translation>Justierung abgeschlossen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed adjustment</source>
        <translation>Justierung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_preparationmachine.cpp" line="+160"/>
        <source>Sensor is in lockout state.</source>
        <translation>Der Sensor ist im Lockout-Zustand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>Die Justierung kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>OWR_RTVQProdutCommand</name>
    <message>
        <location filename="../../windowreplacement/owr_rtvqprodutcommand.cpp" line="+28"/>
        <source>the DA values of all channels</source>
        <translation>die DA-Werte aller Kanäle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the DA value of channel %1</source>
        <translation>den DA-Wert von Kanal %1</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_abstractrebootmachine.cpp" line="+12"/>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
    <message>
        <location filename="../../windowreplacement/owr_rebootmachine.cpp" line="+41"/>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_startcheckmachine.cpp" line="+68"/>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>Deaktivieren Sie die Master-Slave-Funktion vor der Justierung mit dieser Anwendung.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensor is in lockout state.</source>
        <translation>Der Sensor ist im Lockout-Zustand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not start adjustment.</source>
        <translation>Die Justierung kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablerecoverymaschine.cpp" line="+98"/>
        <source>Restoration file does not exist.</source>
        <translation>Die Wiederherstellungsdatei ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read restoration file.</source>
        <translation>Die Wiederherstellungsdatei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_tablesavemachine.cpp" line="+57"/>
        <source>Failed to save sensor parameter.</source>
        <translation>Der Sensorparameter konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <location filename="../../windowreplacement/owr_variablepitchbase.cpp" line="+107"/>
        <location line="+25"/>
        <source>Adjusted parameters are illegal.</source>
        <translation>Die angepassten Parameter sind ungültig.</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <location filename="../../windowreplacement/owr_writecontamitablemachine.cpp" line="+117"/>
        <source>Failed to write parameter.</source>
        <translation>Der Parameter konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <location filename="../../widgets/operationprogress.cpp" line="+189"/>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing...</source>
        <translation>Initialisierung läuft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Time remaining: Calculating...</source>
        <translation>Verbleibende Zeit: wird berechnet...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%0 hour </source>
        <translation>%0 Std. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%0 min </source>
        <translation>%0 Min. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%0 sec</source>
        <translation>%0 Sek.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time remaining: About </source>
        <translation>Verbleibende Zeit: etwa </translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <location filename="../../windowreplacement/opticalwindowreplacementwidget.cpp" line="+177"/>
        <source>Optical Window Replacement</source>
        <translation>Frontscheibentausch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for saving restoration files</source>
        <translation>Ordner für die Wiederherstellungsdateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>・Replace the new optical window at clean environment.</source>
        <translation>・Tauschen Sie das neue optische Fenster in sauberer Umgebung ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・Disable the master-slave function during the adjustment by this application.</source>
        <translation>・Master-Slave-Funktion während der Justierung deaktivieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refer to the troubleshooting for the error number.</source>
        <translation>Zur Fehlernummer siehe die Fehlerbehebung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start
Calibration</source>
        <translation>Kalibrierung
starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>・This application does not work when &quot;Unconfigured&quot; is displayed on the LCD display of ZEB.</source>
        <translation>・Die Anwendung arbeitet nicht, solange das LCD des ZEB &quot;Unconfigured&quot; zeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>・This application does not work when &quot;CF&quot; is displayed on the 7-segment display of ZEB.</source>
        <translation>・Die Anwendung arbeitet nicht, solange die 7-Segment-Anzeige des ZEB &quot;CF&quot; zeigt.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Was not able to create restoration  files.</source>
        <translation>Die Wiederherstellungsdateien konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>Der Speicherort der Wiederherstellungsdateien muss ein beschreibbarer Ordner sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>Select Path Error</source>
        <translation>Fehler bei der Pfadauswahl</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Folder not selected.</source>
        <translation>Es ist kein Ordner ausgewählt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder not exists.</source>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Adjustment has been completed.</source>
        <translation>Die Justierung ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The connection to the sensor has been closed. Connect again to go on working with the sensor.</source>
        <translation>Die Verbindung zum Sensor wurde getrennt. Verbinden Sie sich erneut, um mit dem Sensor weiterzuarbeiten.</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OutputBitAssign_RTV</name>
    <message>
        <location filename="../../wiring/outputbitassign_rtv.cpp" line="+15"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting_Override</source>
        <translation>Muting_Override</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Request</source>
        <translation>Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder A Speed</source>
        <translation>Encoder-A-Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder B Speed</source>
        <translation>Encoder-B-Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Pattern Number</source>
        <translation>Encodermusternummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Encoder Pattern Number</source>
        <translation>Invertierte Encodermusternummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Area Number</source>
        <translation>Betriebsbereichsnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted Operation Area Number</source>
        <translation>Invertierte Betriebsbereichsnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error State</source>
        <translation>Fehlerzustand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Laser Off Mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination Error</source>
        <translation>Verschmutzungsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Status</source>
        <translation>Referenzstatus</translation>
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
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Password not correct !</source>
        <translation>Passwort nicht korrekt !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password.</source>
        <translation>8-stelliges Passwort eingeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retype</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Neues Passwort eingeben und zur Bestätigung wiederholen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter 8 digit password to log-in.</source>
        <translation>8-stelliges Passwort zum Anmelden eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password not correct!</source>
        <translation>Passwort nicht korrekt!</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+5"/>
        <source>Password is empty.</source>
        <translation>Das Passwort ist leer.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Password needs 8 characters.</source>
        <translation>Das Passwort muss 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password and confirmation do not match.</source>
        <translation>Passwort und Bestätigung stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <location filename="../../pdfreport/pdfprojectmanager.cpp" line="+26"/>
        <source>Report File</source>
        <translation>Berichtsdatei</translation>
    </message>
</context>
<context>
    <name>PinAssignWidget</name>
    <message>
        <location filename="../../wiring/pinassignwidget.ui" line="+31"/>
        <source>Pin info</source>
        <translation>Pin-Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bit info</source>
        <translation>Bit-Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin assignment</source>
        <translation>Pinbelegung</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin assignment</source>
        <translation>Pinbelegung</translation>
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
        <translation>Zeichenbereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection%1</source>
        <translation>Schutzfeld%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Mausposition</translation>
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
        <translation>Schritt : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle : --</source>
        <translation>Winkel : --</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+1"/>
        <source>Canvas rotation</source>
        <translation>Drehung der Zeichenfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas flip</source>
        <translation>Zeichenfläche spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start update</source>
        <translation>Aktualisierung starten</translation>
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
        <translation>Bild der Zeichenfläche speichern</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Image File (*.png)</source>
        <translation>Bilddatei (*.png)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The canvas image could not be saved to %1.</source>
        <translation>Das Bild der Zeichenfläche konnte nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepaneloncewidget.cpp" line="+84"/>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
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
        <translation>Totzone anzeigen</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <location filename="../../monitor/plotvisiblepanelwidget.cpp" line="+187"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Zone View</source>
        <translation>Feldansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection highlight</source>
        <translation>Erfassung hervorheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Entfernung</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <location filename="../../catalogue/pluginloader.cpp" line="+103"/>
        <source>%1: the includes expand to more than %2 bytes.</source>
        <translation>%1: Die eingebundenen Dateien ergeben mehr als %2 Byte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the includes expand more than %2 times.</source>
        <translation>%1: Die Einbindungen werden mehr als %2-mal aufgelöst.</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <location filename="../../edition/progressstate.cpp" line="+140"/>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error detected</source>
        <translation>Fehler erkannt</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <location filename="../../files/projectencodersection.cpp" line="+145"/>
        <source>Kept encoder records, line %1</source>
        <translation>Gehaltene Encoderdatensätze, Zeile %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept encoder records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the encoder records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>Gehaltene Encoder-Datensätze, Zeilen %1 bis %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileSuffixes</name>
    <message>
        <location filename="../../files/projectfilesuffixes.cpp" line="+83"/>
        <source>scan logs of at most %1 scans</source>
        <translation>Scan-Logdateien mit höchstens %1 Scans</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings files for SD cards and EtherCAT</source>
        <translation>Einstellungsdateien für SD-Karten und EtherCAT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>XML area files</source>
        <translation>XML-Bereichsdateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>project files</source>
        <translation>Projektdateien</translation>
    </message>
</context>
<context>
    <name>ProjectFunctionSections</name>
    <message>
        <location filename="../../files/projectfunctionsections.cpp" line="+374"/>
        <source>Area sequence rows all assigned, line %1</source>
        <translation>Zeilen der Bereichsfolge mit allen Bereichen, Zeile %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>ProjectHeldAreaRecordsSection</name>
    <message>
        <location filename="../../files/projectheldarearecordssection.cpp" line="+94"/>
        <source>Kept area records, line %1</source>
        <extracomment>A line of the per-area records kept in a project file that the open passed by: its place in the section.</extracomment>
        <translation>Gehaltene Bereichsdatensätze, Zeile %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kept area records, lines %1 to %2</source>
        <extracomment>Consecutive lines of the per-area records kept in a project file that the open passed by: their places in the section (the first line is shown).</extracomment>
        <translation>Gehaltene Bereichsdatensätze, Zeilen %1 bis %2</translation>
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
        <translation>Schutzfeld%1</translation>
    </message>
    <message>
        <location filename="../../areas/regionreferencetype.cpp" line="+25"/>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Der Referenzbereich muss mindestens 1 Abschnitt mit 0,75° oder 2 Abschnitte mit je 0,25° haben.</translation>
    </message>
    <message>
        <location filename="../../areas/regionsections.cpp" line="+44"/>
        <source>[%1 - %2] Steps should cover at least %3deg.</source>
        <translation>[%1 - %2] Die Schritte müssen mindestens %3° abdecken.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Should be properly configured zone.</source>
        <translation>Das Feld muss korrekt konfiguriert sein.</translation>
    </message>
    <message>
        <location filename="../../areas/regionwarningtype.cpp" line="+14"/>
        <source>Warning%1</source>
        <translation>Warnfeld%1</translation>
    </message>
    <message>
        <location filename="../../pdfreport/createpdf.cpp" line="+81"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Safety Sensor</source>
        <translation>Sicherheitssensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings Report</source>
        <translation>Einstellungsbericht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor Report</source>
        <translation>Sensorbericht</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Application Information</source>
        <translation>Anwendungsinformationen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+53"/>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <location line="+93"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+107"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../../pdfreport/reportareasections.cpp" line="+0"/>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="+5"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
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
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error logs</source>
        <translation>Fehlerprotokolle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Der neueste Fehler steht am Ende der Liste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>Fehler seit dem Einschalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Errors before power on</source>
        <translation>Fehler vor dem Einschalten</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+12"/>
        <source>Detection logs</source>
        <translation>Erkennungsprotokolle</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportsectionwriter.cpp" line="-15"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="+53"/>
        <source>Update time</source>
        <translation>Aktualisierungszeit</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="+42"/>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <location filename="../../pdfreport/safetyprojectreport.cpp" line="+338"/>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportgeneralsections.cpp" line="+28"/>
        <source>Application information</source>
        <translation>Anwendungsinformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application name</source>
        <translation>Anwendungsname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ethernet connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-124"/>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area%1</source>
        <translation>Bereich%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area comment</source>
        <translation>Bereichskommentar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan skip count</source>
        <translation>Anzahl übersprungener Scans</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zone</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location filename="../../pdfreport/reportlogsections.cpp" line="-22"/>
        <location line="+37"/>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Log%1</source>
        <translation>Protokoll%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>QResizeMessageBox</name>
    <message>
        <location filename="../../widgets/qresizemessagebox.cpp" line="+67"/>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>ReadFlagFields</name>
    <message>
        <location filename="../../protocol/readflagfields.cpp" line="+45"/>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock input %1 wired</source>
        <translation>Wiederanlaufsperren-Eingang %1 verdrahtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting input %1 wired</source>
        <translation>Muting-Eingang %1 verdrahtet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interlock %1 enabled</source>
        <translation>Wiederanlaufsperre %1 aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Muting %1 enabled</source>
        <translation>Muting %1 aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode enabled</source>
        <translation>Laser-Aus-Modus aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down configuration enabled</source>
        <translation>Überkopf-Konfiguration aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitoring enabled</source>
        <translation>Referenzüberwachung aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display enabled</source>
        <translation>7-Segment-Anzeige aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EDM %1 enabled</source>
        <translation>EDM %1 aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dual protection enabled</source>
        <translation>Doppelter Schutz aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area sequence check enabled</source>
        <translation>Bereichsfolgeprüfung aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input enabled</source>
        <translation>Encodereingang aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder input E enabled</source>
        <translation>Encodereingang E aktiviert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder signals over the fieldbus</source>
        <translation>Encodersignale über den Feldbus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 speed check</source>
        <translation>Geschwindigkeitsüberwachung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder pattern %1 independent check</source>
        <translation>Unabhängige Prüfung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoders 3 and 4 used</source>
        <translation>Verwendung von Encoder 3 und 4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder signals on the sensor&apos;s inputs</source>
        <translation>Encodersignale über die Eingänge des Sensors</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encoder pattern %1 angular speed check</source>
        <translation>Winkelgeschwindigkeitsüberwachung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the encoders</source>
        <translation>FSoE-Geschwindigkeitsüberwachung der Encoder von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE speed check of the controller</source>
        <translation>FSoE-Geschwindigkeitsüberwachung der Steuerung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the encoders</source>
        <translation>FSoE-Winkelgeschwindigkeitsüberwachung der Encoder von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE angular speed check of the controller</source>
        <translation>FSoE-Winkelgeschwindigkeitsüberwachung der Steuerung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder pattern %1 FSoE independent check</source>
        <translation>Unabhängige FSoE-Prüfung von Encodermuster %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Master-slave enabled</source>
        <translation>Master-Slave aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave outputs used</source>
        <translation>Slave-Ausgänge verwendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP output enabled</source>
        <translation>UDP-Ausgabe aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VN compatible mode enabled</source>
        <translation>VN-Kompatibilitätsmodus aktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Slave OSSD sent to the master</source>
        <translation>Slave-OSSD an den Master gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed input mode enabled</source>
        <translation>Festeingangsmodus aktiviert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Area %1 may follow area %2</source>
        <translation>Bereich %1 darf auf Bereich %2 folgen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Interlock %1 start/restart</source>
        <translation>Anlauf/Wiederanlauf von Wiederanlaufsperre %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interlock %1 communication error</source>
        <translation>Kommunikationsfehler von Wiederanlaufsperre %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlock %1 manual restart after a communication error</source>
        <translation>Manueller Wiederanlauf von Wiederanlaufsperre %1 nach einem Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reference response time</source>
        <translation>Ansprechzeit der Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Interlock %1 manual start</source>
        <translation>Manueller Anlauf von Wiederanlaufsperre %1</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Interlock %1 manual restart</source>
        <translation>Manueller Wiederanlauf von Wiederanlaufsperre %1</translation>
    </message>
</context>
<context>
    <name>ReferenceCommonSettingWidget</name>
    <message>
        <location filename="../../functionwindow/referencecommonsettingwidget.cpp" line="+56"/>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSetting</name>
    <message>
        <location filename="../../settings/referencemonitorsetting.cpp" line="+54"/>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same as off-response time of Protection Zone1</source>
        <translation>Wie Ausschalt-Ansprechzeit von Schutzfeld 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off response time</source>
        <translation>Ausschalt-Ansprechzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>Bei Zugangsabsicherung (vertikal) sollten auf jeder Seite Referenzsegmente so konfiguriert werden, dass Verschiebungen leicht erkannt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference monitor settings</source>
        <translation>Einstellungen der Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <location filename="../../settingfields/referencemonitorsettingwidget.cpp" line="+117"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Die Ansprechzeit des Geräts ändert sich mit der Anzahl übersprungener Scans.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan skip count %1</source>
        <translation>Übersprungene Scans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>Ansprechzeit-Einstellung x %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Bitte beachten Sie: Bei Auswahl der Ausschalt-Ansprechzeit wechselt die Ansprechzeit zur Ansprechzeit des aktiven Bereichs.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference monitor settings</source>
        <translation>Einstellungen der Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <location filename="../../areas/regionobject.cpp" line="+82"/>
        <source>Reference area</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protection</source>
        <translation>Schutzfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnfeld</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <location filename="../../areaedit/regionparametersview.cpp" line="+80"/>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>Warnung: Für Ansprechzeiten unter 120 ms müssen die Schutzausgänge aller Slave-Geräte verwendet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The master&apos;s response is delayed by 60ms of the configured response time on slave units. </source>
        <translation>Die Antwort des Masters ist gegenüber der an den Slave-Einheiten eingestellten Ansprechzeit um 60 ms verzögert. </translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+36"/>
        <source>2.5 m</source>
        <translation>2,5 m</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>5.3 m</source>
        <translation>5,3 m</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>2.1 m</source>
        <translation>2,1 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3.3 m</source>
        <translation>3,3 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2.8 m</source>
        <translation>2,8 m</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionviewform.cpp" line="+183"/>
        <source>Region Settings</source>
        <translation>Regioneinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain / Dust Filter</source>
        <translation>Regen- / Staubfilter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teaching</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls XY</source>
        <translation>XY-Koordinaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls Polar</source>
        <translation>Polarkoordinaten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Die Ansprechzeit des Geräts ändert sich mit der Anzahl übersprungener Scans.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan skip count %1</source>
        <translation>Übersprungene Scans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response time setting x %1</source>
        <translation>Ansprechzeit-Einstellung x %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Bitte beachten Sie: Bei Auswahl der Ausschalt-Ansprechzeit wechselt die Ansprechzeit zur Ansprechzeit des aktiven Bereichs.</translation>
    </message>
    <message>
        <location filename="../../areaedit/regionview.cpp" line="+372"/>
        <source>Max protection distance</source>
        <translation>Max. Schutzfeldreichweite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Nicht unterstützte Zeichen aus der Zwischenablage wurden auf 0 gesetzt.</translation>
    </message>
</context>
<context>
    <name>ReportSaveProgress</name>
    <message>
        <location filename="../../pdfreport/reportsaveprogress.cpp" line="+125"/>
        <source>Report file was saved.</source>
        <translation>Die Berichtsdatei wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report file could not be saved.</source>
        <translation>Die Berichtsdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Writing the report file...</source>
        <translation>Berichtsdatei wird geschrieben...</translation>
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
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+195"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+594"/>
        <source>Report File</source>
        <translation>Berichtsdatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report file could not be saved.</source>
        <translation>Die Berichtsdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Der Sensor konnte das Fehlerprotokoll nicht löschen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Der Sensor konnte das Fehlerprotokoll nicht lesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Der Sensor konnte das Erfassungsprotokoll nicht löschen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Der Sensor konnte das Erfassungsprotokoll nicht lesen.</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="+10"/>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Erfassungs-/Fehlerprotokoll ist über Ethernet-Kommunikation nicht verfügbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Das Löschen des Protokolls ist bei Ethernet-Kommunikation nicht verfügbar</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidget.cpp" line="+30"/>
        <source>Update time</source>
        <translation>Aktualisierungszeit</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save project report</source>
        <translation>Projektbericht speichern</translation>
    </message>
    <message>
        <location filename="../../reportmode/reportwidgetform.cpp" line="-2"/>
        <source>TabWidget</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project report</source>
        <translation>Projektbericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Der neueste Fehler steht am Ende der Liste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errors from power on</source>
        <translation>Fehler seit dem Einschalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errors before power on</source>
        <translation>Fehler vor dem Einschalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detection log report</source>
        <translation>Erkennungsprotokollbericht</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <location filename="../../logs/safetymeasurefile05.cpp" line="+424"/>
        <source>%1 was not opened: it holds more than %2 scans, more than any scan log holds.</source>
        <translation>%1 wurde nicht geöffnet: Die Datei enthält mehr als %2 Scans, mehr als jede Scan-Logdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was not opened: the sensor settings and areas at its start take more than %2, more than any scan log holds, so the file is damaged.</source>
        <translation>%1 wurde nicht geöffnet: Die Sensoreinstellungen und Bereiche an ihrem Anfang belegen mehr als %2, mehr als jede Scan-Logdatei; die Datei ist beschädigt.</translation>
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
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No detection logs</source>
        <translation>Keine Erkennungsprotokolle</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <location filename="../../pdfreport/reportareasections.cpp" line="-7"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Eckpunktmarke auf einem leeren Schritt in Bereich %1, Referenzfeld (Schritte %2 bis %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Eckpunktmarke auf einem leeren Schritt in Bereich %1, Schutzfeld %2 (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 warning zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Eckpunktmarke auf einem leeren Schritt in Bereich %1, Warnfeld %2 (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Area %1 muting zone %2 vertex mark on an empty step (steps %3 to %4)</source>
        <translation>Eckpunktmarke auf einem leeren Schritt in Bereich %1, Mutingfeld %2 (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Area %1 muting zone %2 empty where its protection zone reaches (steps %3 to %4)</source>
        <translation>Bereich %1, Mutingfeld %2 leer, wo sein Schutzfeld reicht (Schritte %3 bis %4)</translation>
    </message>
</context>
<context>
    <name>SafetyVexProtocol_t05_Ver1_0_X</name>
    <message>
        <location filename="../../protocol/safetyvexprotocol_t05_ver1_0_xinformation.cpp" line="+234"/>
        <source>Area %1 protection zone %2 on delay</source>
        <translation>Einschaltverzögerung von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 on delay</source>
        <translation>Einschaltverzögerung von Bereich %1, Warnfeld %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area %1 protection zone %2 off delay</source>
        <translation>Ausschaltverzögerung von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 off delay</source>
        <translation>Ausschaltverzögerung von Bereich %1, Warnfeld %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Area %1 protection zone %2 rain / dust filter</source>
        <translation>Regen- / Staubfilter von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area %1 warning zone %2 rain / dust filter</source>
        <translation>Regen- / Staubfilter von Bereich %1, Warnfeld %2</translation>
    </message>
</context>
<context>
    <name>SdProjectManager</name>
    <message>
        <location filename="../../files/sdprojectmanager.cpp" line="+34"/>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
</context>
<context>
    <name>SensingCommonSettingWidget</name>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+213"/>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
</context>
<context>
    <name>SensingCommonTabWidget</name>
    <message>
        <location filename="../../functionwindow/sensingcommontabwidget.cpp" line="+43"/>
        <source>Sensing</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary outputs</source>
        <translation>Hilfsausgänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <location filename="../../settings/sensingsetting.cpp" line="+160"/>
        <location line="+10"/>
        <source>Max protection distance</source>
        <translation>Max. Schutzfeldreichweite</translation>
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
        <translation>[s]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection1, 2</source>
        <translation>Schutzfeld1, 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutzfeld1 + Warnfeld1, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upside down</source>
        <translation>Überkopf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fixed Input Mode</source>
        <translation>Fester Eingangsmodus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pair Input Mode</source>
        <translation>Paariger Eingangsmodus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset Request</source>
        <translation>Rücksetzanforderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting Output</source>
        <translation>Muting-Ausgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination error</source>
        <translation>Fehler Frontscheibenverschmutzung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window contamination warning</source>
        <translation>Warnung Frontscheibenverschmutzung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronous signal</source>
        <translation>Synchronsignal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low temperature error at power-on</source>
        <translation>Untertemperaturfehler beim Einschalten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sensing settings</source>
        <translation>Erfassungseinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 segment display</source>
        <translation>7-Segment-Anzeige</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area Input Mode</source>
        <translation>Bereichseingangsmodus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auxiliary output</source>
        <translation>Hilfsausgang</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <location filename="../../settingfields/auxiliaryoutputform.cpp" line="+29"/>
        <source>Auxiliary Outputs</source>
        <translation>Hilfsausgänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary Output1</source>
        <translation>Hilfsausgang 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary Output2</source>
        <translation>Hilfsausgang 2</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensordisplayform.cpp" line="+4"/>
        <source>Upside down configuration (Enabled)</source>
        <translation>Überkopf-Konfiguration (aktiviert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upside down configuration (Disabled)</source>
        <translation>Überkopf-Konfiguration (deaktiviert)</translation>
    </message>
    <message>
        <location filename="../../settingfields/contaminationwarningform.cpp" line="+45"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <location filename="../../settings/fieldchoicetexts.cpp" line="-48"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location filename="../../settingfields/operationmodeform.cpp" line="+48"/>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutzfeld1 + Warnfeld1, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection1, 2</source>
        <translation>Schutzfeld1, 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>Warnung: Die Betriebsart der Master-Einheit muss
 mit allen Slave-Einheiten übereinstimmen.</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="-24"/>
        <source>Sensing settings</source>
        <translation>Erfassungseinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum detection width</source>
        <translation>Minimale Erkennungsbreite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input mode</source>
        <translation>Bereichseingangsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pair input mode</source>
        <translation>Paareingangsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed input mode</source>
        <translation>Festeingangsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid Input  Signals</source>
        <translation>Gültige Eingangssignale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed(ON) Input Signals</source>
        <translation>Feste (EIN) Eingangssignale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warnung: Die aktiven Bereiche der Master-Einheit müssen
mit allen Slave-Einheiten übereinstimmen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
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
        <translation>1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 sec</source>
        <translation>2 s</translation>
    </message>
    <message>
        <location filename="../../settingfields/sensinggroupform.cpp" line="+16"/>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser-Aus-Modus (aktiviert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser-Aus-Modus (deaktiviert)</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+143"/>
        <source>Transmission failed while starting the communication.</source>
        <translation>Die Übertragung ist beim Starten der Kommunikation fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Die Übertragung ist beim Konfigurieren der Funktionseinstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Die Übertragung ist beim Konfigurieren des Referenzbereichs fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Die Übertragung ist beim Konfigurieren der Schutzbereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Die Übertragung ist beim Konfigurieren der Warnbereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Die Übertragung ist beim Konfigurieren der Muting-Bereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transmission failed while finishing the communication.</source>
        <translation>Die Übertragung ist beim Beenden der Kommunikation fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+287"/>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+3"/>
        <source>Transmission failed.</source>
        <translation>Die Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Verification is not complete for all areas.</source>
        <translation>Die Prüfung ist nicht für alle Bereiche abgeschlossen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Transmission will be started.</source>
        <translation>Die Übertragung wird gestartet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save will be started.</source>
        <translation>Das Speichern wird gestartet.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Please restart the sensor.</source>
        <translation>Bitte starten Sie den Sensor neu.</translation>
    </message>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="+6"/>
        <source>The connection to the sensor was lost during the transmission.</source>
        <translation>Die Verbindung zum Sensor wurde während der Übertragung unterbrochen.</translation>
    </message>
    <message>
        <location filename="../../edition/editiontransmission.cpp" line="+30"/>
        <source>The sensor may hold an incomplete configuration. Transmit the configuration again once the sensor is connected.</source>
        <translation>Der Sensor enthält möglicherweise eine unvollständige Konfiguration. Übertragen Sie die Konfiguration erneut, sobald der Sensor verbunden ist.</translation>
    </message>
    <message>
        <location filename="../../edition/editionmachinelinks.cpp" line="+59"/>
        <source>Changing Password succeeded.</source>
        <translation>Das Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <location filename="../../edition/sensoreditionwidget.cpp" line="+780"/>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <location filename="../../monitor/sensormonitorwidget.cpp" line="+308"/>
        <source>Reading the settings from sensor...</source>
        <translation>Einstellungen werden vom Sensor gelesen...</translation>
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
        <translation>Winkel : %1[°]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step : %1</source>
        <translation>Schritt : %1</translation>
    </message>
    <message>
        <location filename="../../monitor/monitordocks.cpp" line="+161"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log table</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot panel</source>
        <translation>Anzeigefeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detection table</source>
        <translation>Erfassungstabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input/Output information</source>
        <translation>Ein-/Ausgangsinformationen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Contamination Level</source>
        <translation>Verschmutzungsgrad</translation>
    </message>
    <message>
        <location filename="../../monitor/monitorscanpresenter.cpp" line="+223"/>
        <source>Laser off</source>
        <translation>Laser aus</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <location filename="../../app/sensorprofilemodel.cpp" line="+89"/>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min Ver</source>
        <translation>Min. Ver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
</context>
<context>
    <name>SensorTextRule</name>
    <message>
        <location filename="../../catalogue/sensortextrule.cpp" line="+30"/>
        <source>%1 characters</source>
        <extracomment>The length of a text named in a correction.</extracomment>
        <translation>%1 Zeichen</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <location filename="../../edition/sensortransmitwidget.cpp" line="-65"/>
        <location line="+478"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Initiating the transmission process...</source>
        <translation>Übertragung wird gestartet...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process initiated.</source>
        <translation>Übertragung gestartet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>Funktionseinstellungen werden übertragen und geprüft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuctional settings transmission completed.</source>
        <translation>Übertragung der Funktionseinstellungen abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying reference area...</source>
        <translation>Referenzbereich wird übertragen und geprüft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference area settings transmission completed.</source>
        <translation>Übertragung des Referenzbereichs abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Schutzbereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection area settings transmission completed.</source>
        <translation>Übertragung der Schutzbereiche abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Warnbereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning area settings transmission completed.</source>
        <translation>Übertragung der Warnbereiche abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Muting-Bereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muting area settings transmission completed.</source>
        <translation>Übertragung der Muting-Bereiche abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completing the transmission process.</source>
        <translation>Übertragung wird abgeschlossen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission process completed.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Sensor wird neu gestartet. Bitte warten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+287"/>
        <source>Sensor is restarted.</source>
        <translation>Sensor wurde neu gestartet.</translation>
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
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Sensor restart was suspended.</source>
        <translation>Neustart des Sensors wurde ausgesetzt.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Transmission succeeded.</source>
        <translation>Übertragung erfolgreich.</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <location filename="../../link/serialconnectionwidget.cpp" line="+197"/>
        <source>-- press rescan --</source>
        <translation>-- Neu suchen --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <location filename="../../link/serialconnectionwidget.ui" line="+6"/>
        <source>Serial Connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescan</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connect device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disconnect device</source>
        <translation>Gerät trennen</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <location filename="../../settingfields/settingfield.cpp" line="+124"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standardwert</translation>
    </message>
</context>
<context>
    <name>SettingFieldRanges</name>
    <message>
        <location filename="../../catalogue/settingfieldranges.cpp" line="+267"/>
        <source>Muting %1 input sequence</source>
        <translation>Eingangsreihenfolge von Muting %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen von Muting %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum muting period</source>
        <translation>Maximale Muting-Dauer von Muting %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Muting %1 maximum override period</source>
        <translation>Maximale Override-Dauer von Muting %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 delay</source>
        <translation>Verzögerung von Wiederanlaufsperre %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interlock %1 start/restart mode</source>
        <translation>Anlauf/Wiederanlauf von Wiederanlaufsperre %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interlock %1 restart after a communication error</source>
        <translation>Wiederanlauf von Wiederanlaufsperre %1 nach Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Reference monitor tolerance</source>
        <translation>Toleranz der Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FSoE address</source>
        <translation>FSoE-Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slave count</source>
        <translation>Anzahl der Slaves</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UDP port number</source>
        <translation>UDP-Portnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP send interval</source>
        <translation>UDP-Sendezyklus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UDP output mode</source>
        <translation>UDP-Ausgabemodus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UDP data type</source>
        <translation>UDP-Datentyp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master/slave device</source>
        <translation>Master-Slave-Gerät</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP retransmission time</source>
        <translation>TCP-Wiederholungszeitlimit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimum detection width</source>
        <translation>Minimale Erkennungsbreite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auxiliary output 1</source>
        <translation>Hilfsausgang 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auxiliary output 2</source>
        <translation>Hilfsausgang 2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Laser off area</source>
        <translation>Laser-Aus-Bereich</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reference monitor response time</source>
        <translation>Ansprechzeit der Referenzüberwachung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>EDM %1 on delay</source>
        <translation>Einschaltverzögerung von EDM %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EDM %1 off delay</source>
        <translation>Ausschaltverzögerung von EDM %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../catalogue/unsupportrules.cpp" line="-27"/>
        <source>Encoder 1/2 tolerance</source>
        <translation>Toleranz von Encoder 1/2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Encoder 3/4 tolerance</source>
        <translation>Toleranz von Encoder 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FSoE encoder 1/2 tolerance</source>
        <translation>Toleranz von FSoE-Encoder 1/2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FSoE encoder 3/4 tolerance</source>
        <translation>Toleranz von FSoE-Encoder 3/4</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Right side encoders</source>
        <translation>Encoder rechts</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Encoder %1 pulse count</source>
        <translation>Impulszahl von Encoder %1</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>AGV width</source>
        <translation>AGV-Breite</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Encoder area switching type</source>
        <translation>Art der Bereichsumschaltung des Encoders</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encoder 3 input</source>
        <translation>Eingang von Encoder 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder 4 input</source>
        <translation>Eingang von Encoder 4</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Encoder pattern count</source>
        <translation>Anzahl der Encodermuster</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Area %1 scan skip count</source>
        <translation>Anzahl übersprungener Scans von Bereich %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>UDP IP address</source>
        <translation>UDP-IP-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP subnet mask</source>
        <translation>UDP-Subnetzmaske</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UDP gateway</source>
        <translation>UDP-Gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+399"/>
        <source>Area %1 comment</source>
        <translation>Kommentar von Bereich %1</translation>
    </message>
    <message>
        <location line="-352"/>
        <source>Area %1 protection zone %2 minimum detection width</source>
        <translation>Minimale Erkennungsbreite von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Area %1 protection zone count</source>
        <translation>Anzahl der Schutzfelder von Bereich %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone count</source>
        <translation>Anzahl der Warnfelder von Bereich %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Area %1 reference zone range</source>
        <translation>Reichweite von Bereich %1, Referenzfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 protection zone %2 range</source>
        <translation>Reichweite von Bereich %1, Schutzfeld %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 warning zone %2 range</source>
        <translation>Reichweite von Bereich %1, Warnfeld %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area %1 muting zone %2 range</source>
        <translation>Reichweite von Bereich %1, Mutingfeld %2</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Area %1 reference zone outside its vertex marks (steps %2 to %3)</source>
        <translation>Bereich %1, Referenzfeld außerhalb seiner Eckpunktmarken (Schritte %2 bis %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>Bereich %1, Schutzfeld %2 außerhalb seiner Eckpunktmarken (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)</source>
        <translation>Bereich %1, Warnfeld %2 außerhalb seiner Eckpunktmarken (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)</source>
        <translation>Bereich %1, Mutingfeld %2 außerhalb seines Schutzfelds (Schritte %3 bis %4)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1: %2 is modified to %3.</source>
        <extracomment>A value of a file or of the sensor outside what the field takes: field, value found, value now.</extracomment>
        <translation>%1: %2 wurde auf %3 geändert.</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settingfields/settingscontainerwidget.cpp" line="+175"/>
        <source>Invalid setting block found.</source>
        <translation>Ungültiger Einstellungsblock gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Ungültiger Einstellungsblock name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Nicht unterstützter widget_type[&quot;%1&quot;] für Einstellung[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../../app/splashscreen.cpp" line="+15"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <location filename="../../areaedit/squaredrawform.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Square numeric input</source>
        <translation>Rechteck numerisch eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dimention</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <location filename="../../files/tplprojectmanager.cpp" line="+5"/>
        <source>Template file</source>
        <translation>Vorlagendatei</translation>
    </message>
</context>
<context>
    <name>UDPSettingWidget</name>
    <message>
        <location filename="../../functionwindow/udpsettingwidget.cpp" line="+204"/>
        <source>UDP settings</source>
        <translation>UDP-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
</context>
<context>
    <name>UdpCommunicationSetting</name>
    <message>
        <location filename="../../settings/udpcommunicationsetting.cpp" line="+36"/>
        <source>Deactivate</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On request</source>
        <translation>Auf Anfrage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target mode</source>
        <translation>Zielmodus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status only</source>
        <translation>Nur Status</translation>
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
        <translation>Distanz</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+8"/>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+9"/>
        <source>Full step distance</source>
        <translation>Distanz aller Schritte</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>multiple packets</source>
        <translation>mehrere Pakete</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>UDP settings</source>
        <translation>UDP-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Communication mode</source>
        <translation>Kommunikationsmodus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data type</source>
        <translation>Datentyp</translation>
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
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <location filename="../../app/welcomewindowwidget.cpp" line="+172"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open project file 
or measurement file</source>
        <translation>Projektdatei
oder Messdatei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <location filename="../../wiring/wireconnectiondialog.ui" line="+9"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+139"/>
        <location line="+66"/>
        <source>Wire connection</source>
        <translation>Verdrahtung</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="-55"/>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../wiring/wireconnectiondialog.cpp" line="+7"/>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit page</source>
        <translation>Seite anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show single page</source>
        <translation>Einzelseite anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show facing pages</source>
        <translation>Doppelseiten anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show overview of all pages</source>
        <translation>Übersicht aller Seiten anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save wire connection diagram</source>
        <translation>Verdrahtungsplan speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The PDF file could not be written:
%1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>WireConnectionTableData</name>
    <message>
        <location filename="../../wiring/wireconnectiontabledata.cpp" line="+85"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <location filename="../../files/xmlprojectmanager.cpp" line="+51"/>
        <source>XML File</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 nests its elements more than %2 levels deep.</source>
        <translation>%1 verschachtelt seine Elemente tiefer als %2 Ebenen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 declares a document type, which no area file does.</source>
        <translation>%1 deklariert einen Dokumenttyp, was keine Bereichsdatei tut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds no area.</source>
        <translation>%1 enthält keinen Bereich.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insufficient steps found in some zone data. Missing steps will be filled with 0mm. Do you want to proceed?</source>
        <translation>In einigen Felddaten fehlen Schritte. Fehlende Schritte werden mit 0 mm aufgefüllt. Möchten Sie fortfahren?</translation>
    </message>
</context>
</TS>
