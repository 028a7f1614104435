<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Leerzeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Nummernzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>Et-Zeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Einfaches Anführungszeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Runde Klammer auf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Runde Klammer zu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyphen / Minus</source>
        <translation>Bindestrich / Minus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digit</source>
        <translation>Ziffer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Capital letter</source>
        <translation>Großbuchstabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Eckige Klammer auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Rückwärtsschrägstrich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Eckige Klammer zu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Dach / Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Small letter</source>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left brace</source>
        <translation>Geschweifte Klammer auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Pipe / Senkrechter Strich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Geschweifte Klammer zu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (ähnlich)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>geschriebenes f</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>doppeltes Komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>Auslassungspunkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>Kreuz / Obelisk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>Doppelkreuz / Diesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>Dach / Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>Promille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S mit Hatschek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>OE als Ligatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z mit Hatschek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted apostrophe</source>
        <translation>umgekehrter Apostroph</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted double apostrophes</source>
        <translation>umgekehrter doppelter Apostroph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>doppelter Apostroph</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>Aufzählungspunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>Gedankenstrich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s mit Hatschek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>oe als Ligatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z mit Hatschek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y mit Trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / Leerzeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>umgekehrtes Ausrufezeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pound</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>otimes</source>
        <translation>Währungszeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of CR)</source>
        <translation>(statt CR verwendet)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>unterbrochener Strich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>Paragrafenzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>Trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>raised a</source>
        <translation>hochgestelltes a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>weicher Bindestrich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>Strich / Makron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>Plus-Minus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>Kubik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>acute</source>
        <translation>Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mu</source>
        <translation>My</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>paragraph sign / pilcrow</source>
        <translation>Absatzzeichen / Pilcrow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>Cedille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>hochgestellte 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>hochgestellte 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>umgekehrtes Fragezeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A mit Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A mit Kreis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>AE als Ligatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C mit Cedille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E mit Trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I mit Trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(statt HT verwendet)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N mit Tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O mit Akut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O mit Tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>Malzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O mit Schrägstrich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(statt SP verwendet)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a mit Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a mit Ring</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>ae als Ligatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c mit Cedille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e mit Trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i mit Trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n tilde</source>
        <translation>n mit Tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o grave</source>
        <translation>o mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o mit Akut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o mit Tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>Divisionszeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o mit Schrägstrich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u mit Gravis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u mit Zirkumflex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u-Umlaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y mit Akut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(statt LF verwendet)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y mit Trema</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Cindral wird mit Ihrem Schlüssel vorbereitet ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Verschlüsseln ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Entschlüsseln ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Aufräumen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>Der Klartext wird für die Verschlüsselung vorbereitet ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>Der verschlüsselte Text wird für die Entschlüsselung vorbereitet ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>Der Klartext wird für die Anzeige vorbereitet ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>Der Lauf wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>Der Text kann nicht verschlüsselt werden, weil er ein reserviertes Zeichen enthält: %1<byte value="xd"/>
Ist dieser Text vielleicht schon verschlüsselt? Wenn nicht, speichern Sie den Text zuerst in einer Datei<byte value="xd"/>
und verschlüsseln Sie stattdessen die Datei. Für Dateien gibt es keine solchen Einschränkungen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>Die Eingabedatei %1 existiert nicht!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>Die Eingabedatei %1 ist ein Ordner, keine Datei!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>Sie haben keine Berechtigung, die Eingabedatei %1 zu lesen!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>Die Ausgabedatei %1 ist ein Ordner, keine Datei!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>Die Ausgabedatei %1 ist keine reguläre Datei (vielleicht ein Gerät oder eine Pipe)!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>Sie haben keine Berechtigung, die Ausgabedatei %1 zu überschreiben!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>Die Ausgabedatei %1 konnte nicht geöffnet werden! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Ein anderes Programm hat sie immer wieder verschoben oder ersetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>Die Ausgabedatei %1 ist eine symbolische Verknüpfung auf eine Datei, die nicht existiert!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>Die Eingabedatei %1 konnte nicht gelesen werden! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>Sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>Sie haben keine Berechtigung, in die Datei %1 zu schreiben! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>die Zwischenkopie von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>die Datei endete zu früh (ein anderes Programm hat sie vielleicht gekürzt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>Es konnten nur %1 von %2 Bytes gelesen werden!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>Es konnten nur %1 von %2 Bytes geschrieben werden!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>Es konnten nur %1 von %2 Bytes gelesen werden! Das Lesen von %3 ist fehlgeschlagen: %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>Es konnten nur %1 von %2 Bytes geschrieben werden! Das Schreiben von %3 ist fehlgeschlagen: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>Die Ausgabedatei %1 konnte nicht ersetzt werden! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>%1 wird gerade von einem anderen Cindral-Lauf bearbeitet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>Die Eingabedatei %1 wurde während des Laufs von einem anderen Programm geändert! Es wurde nichts geschrieben; die Datei blieb so, wie dieses Programm sie hinterlassen hat.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>Die Ausgabedatei %1 wurde während des Laufs von einem anderen Programm geändert! Sie blieb so, wie dieses Programm sie hinterlassen hat.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>Die Ausgabedatei %1 wurde während des Laufs von einem anderen Programm (oder einem anderen Cindral-Lauf) angelegt! Sie blieb unverändert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>Der Schlüssel ist %1 Bytes lang; Cindral nimmt Schlüssel mit höchstens %2 Bytes.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>Eigentümer und Gruppe (Benutzer %1, Gruppe %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>Eigentümer (Benutzer %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>Gruppe (Gruppe %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Sie gehört jetzt dem Benutzer, der Cindral ausgeführt hat, und nur dieser hat Zugriff darauf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Sie gehört jetzt einer Gruppe des Benutzers, der Cindral ausgeführt hat; diese hat keinen Zugriff darauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>Die neue Datei %1 konnte nicht ihren bisherigen Wert für %2 erhalten: %3. %4 (Berechtigungen %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>Die neue Datei %1 konnte nicht die Zugriffssteuerungsliste der ersetzten Datei erhalten: %2. Ihre Gruppe hat jetzt keinen Zugriff darauf (Berechtigungen %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>Die neue Datei %1 konnte nicht die Benutzerattribute (user.*) der ersetzten Datei erhalten: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>Die neue Datei %1 ist an ihrem Platz, aber ihr Ordner konnte nicht auf die Platte geschrieben werden: %2. Die Änderung übersteht einen Stromausfall vielleicht nicht.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 hat %2 weiteren Namen (harte Verknüpfung), der noch den alten Inhalt zeigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 hat %2 weitere Namen (harte Verknüpfungen), die noch den alten Inhalt zeigen.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>Es ist nicht genug Speicher frei, um die gespeicherten Schlüssel zu öffnen: Das Ableiten ihres Schlüssels aus dem Passwort braucht %1 MiB. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 Es wurde nichts gespeichert; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>&apos;%1&apos; enthält kein Salz aus %2 Hexadezimalziffern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>&apos;%1&apos; und &apos;%2&apos; enthalten %3 Durchläufe über %4 KiB, nicht die Kosten eines Passworts (1 bis 1000 Durchläufe, 8 KiB bis 4 GiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 Es wurde kein Schlüssel erzeugt; versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>Das Zeichen &apos;%1&apos; kann in Spitznamen und Schlüsseln nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>Zeichen %1 des Schlüssels hat kein Byte in Windows-1252 und kann in Schlüsseln nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>Zeichen %1 des Passworts hat kein Byte in Windows-1252 und kann in Passwörtern nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Geben Sie hier den zu verschlüsselnden (abzuschließenden) Text ein oder fügen Sie ihn ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Fügen Sie hier bereits verschlüsselten (abgeschlossenen) 
Text ein, um ihn zu entschlüsseln 
(aufzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Pfad der zu verschlüsselnden Datei eingeben (oder Durchsuchen ... verwenden)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Pfad der zu entschlüsselnden Datei eingeben (oder Durchsuchen ... verwenden)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Geben Sie den zu verschlüsselnden (abzuschließenden) Text ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Fügen Sie verschlüsselten Text ein, um ihn zu entschlüsseln (aufzuschließen).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Bereit, den Text zu verschlüsseln (abzuschließen) (%1 Zeichen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Bereit, den Text zu verschlüsseln (abzuschließen) (%1 Zeichen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Bereit, den verschlüsselten Text zu entschlüsseln (aufzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>Die Verschlüsselung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>Die Entschlüsselung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>Der Text ist verschlüsselt (abgeschlossen). Sie können das Ergebnis jetzt markieren, ausschneiden oder kopieren und in andere Anwendungen einfügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>Der Text ist entschlüsselt (aufgeschlossen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>Der Text ist zu groß zum Verschlüsseln!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Speichern Sie die Nachricht in einer Datei und verschlüsseln Sie stattdessen die Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>Der verschlüsselte Text ist zu groß zum Entschlüsseln!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>Sie müssen sich die Nachricht stattdessen als verschlüsselte Datei geben lassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>In Cindral ist ein unbekannter Fehler aufgetreten!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>Der Text enthält ein Zeichen, das als Text nicht verschlüsselt werden kann: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Speichern Sie den Text in einer Datei und verschlüsseln Sie stattdessen die Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>Der Text enthält ein Zeichen, das als Text nicht entschlüsselt werden kann: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Ein verschlüsselter Text enthält kein solches Zeichen; fügen Sie ihn erneut so ein, wie Sie ihn erhalten haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Schlüssel über seinen Spitznamen gewählt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>Die Eingabedatei existiert nicht!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>Sie haben keine Leseberechtigung für die Eingabedatei (vielleicht ist es ein Verzeichnis)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>Die Eingabe ist keine Datei!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>Sie haben keine Schreibberechtigung für die Ausgabedatei!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>Die Ausgabe ist keine Datei!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Bereit, die Datei zu verschlüsseln (abzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Bereit, die Datei zu entschlüsseln (aufzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> Achtung! Die Ausgabedatei existiert bereits und wird überschrieben, wenn sie nicht vorher geändert wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> Achtung! Sie hat %1 weiteren Namen (harte Verknüpfung), der weiterhin den alten Inhalt zeigen wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> Achtung! Sie hat %1 weitere Namen (harte Verknüpfungen), die weiterhin den alten Inhalt zeigen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Bereit, die Dateien zu verschlüsseln (abzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Bereit, die Dateien zu entschlüsseln (aufzuschließen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> Achtung! Die Eingabedateien werden von den Ausgabedateien überschrieben!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>Keine Dateien gefunden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>Keine Dateien gewählt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Zu verschlüsselnde (abzuschließende) Dateien wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Zu entschlüsselnde (aufzuschließende) Dateien wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Eingabedateien suchen ...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Ausgabedatei der Entschlüsselung eingeben (oder Durchsuchen ... verwenden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Ausgabedatei der Verschlüsselung eingeben (oder Durchsuchen ... verwenden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Wählen Sie die zu verschlüsselnde Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Wählen Sie die zu entschlüsselnde Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Den Lauf anhalten; die gerade bearbeitete Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>Die Verschlüsselung wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>Die Entschlüsselung wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> Es wurde nichts geschrieben; die Dateien sind, wie sie waren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>%1 von %2 Dateien verschlüsselt (abgeschlossen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>%1 von %2 Dateien entschlüsselt (aufgeschlossen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Durch den Abbruch unverändert: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Diese bleiben gewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Verschlüsselt (abgeschlossen):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Entschlüsselt (aufgeschlossen):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>Fehlgeschlagen und weiterhin gewählt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Durch den Abbruch unverändert und weiterhin gewählt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Erledigt, mit diesen Warnungen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>Fehlgeschlagen und unverändert geblieben:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Durch den Abbruch unverändert:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Solange ein Lauf andauert, können keine anderen Dateien gewählt werden; warten Sie sein Ende ab oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Solange ein Lauf andauert, können die Dateinamen nicht geändert werden; warten Sie sein Ende ab oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>Den Lauf anhalten und beenden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>Diese konnten nicht gewählt werden und werden ausgelassen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>es ist ein Ordner; wählen Sie stattdessen die Dateien darin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>es ist schreibgeschützt und kann daher nicht überschrieben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>Der Ausgabeordner %1 existiert nicht!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>Sie haben keine Schreibberechtigung für den Ausgabeordner %1!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>Die Hilfeseite konnte nicht in einem Webbrowser geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>Die Seite ist die Datei:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Fortschritt des Laufs</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>Warnung! Vom Standard abweichende Optionen in Gebrauch für: %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>&apos;Diffusion&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>&apos;Permutationen&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>&apos;Zeichensätze&apos; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Willkommen bei Cindral, v%1 --- verschlüsselt mühelos sowohl Textnachrichten als auch beliebige Dateien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Alle Optionen sind auf ihre Standardwerte zurückgesetzt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Schlüssel, Passwort und Optionen zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>Möchten Sie wirklich alles auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Alle Schlüssel, das Passwort und alle Optionen sind jetzt auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>Das Programm wird jetzt beendet. Bitte starten Sie das Programm neu, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>Nichts geändert.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>Die Standardwerte sind gewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>Warnung! Ein vom Standard abweichender Wert ist gewählt. Lesen Sie die Informationen oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>Warnung! Mindestens ein vom Standard abweichender Wert ist gewählt. Lesen Sie die Informationen oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Sehr wichtige Informationen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without diffusion, all characters are encrypted one by one without
any dependencies between them. Diffusion adds such relationship,
meaning that altering an input character will not only affect the
encryption of this one, but also others. The &apos;Some&apos; alternative
affects data after the altering, but not before (later in the text/file,
not earlier/above), while &apos;Full&apos; creates dependencies in both
directions; any change of the plain data will affect the whole
encrypted data (slowest).

By these alternatives, you may alter the security level against
advanced attacks to decipher your encrypted data.

Normally, the default values are quite satisfactory, but for more
information about these options, see the help.

You should be aware of the fact that for decrypting, the very same
alternatives have to be used as for encryption. Decrypting with
other alternatives will give nonsense back. Therefore, if you don&apos;t
use the default choices for encryption, make perfectly sure that
the same alternatives are used for decryption, especially when
sendning the encrypted data to someone else.</source>
        <translation>Ohne Diffusion werden alle Zeichen einzeln verschlüsselt, ohne
jede Abhängigkeit untereinander. Diffusion stellt eine solche
Beziehung her: Eine Änderung an einem Eingabezeichen wirkt sich
nicht nur auf dessen Verschlüsselung aus, sondern auch auf andere.
Die Möglichkeit &apos;Etwas&apos; wirkt auf die Daten nach der Änderung, aber
nicht davor (weiter hinten im Text bzw. in der Datei, nicht weiter oben),
während &apos;Voll&apos; Abhängigkeiten in beide Richtungen schafft; jede
Änderung der Klardaten wirkt sich auf die gesamten verschlüsselten
Daten aus (am langsamsten).

Mit diesen Möglichkeiten können Sie die Sicherheit gegen fortgeschrittene
Angriffe zur Entzifferung Ihrer verschlüsselten Daten verändern.

Normalerweise genügen die Standardwerte vollauf; mehr über
diese Optionen erfahren Sie in der Hilfe.

Beachten Sie, dass zum Entschlüsseln genau dieselben Einstellungen
verwendet werden müssen wie beim Verschlüsseln. Entschlüsseln mit
anderen Einstellungen ergibt Unsinn. Wenn Sie also zum Verschlüsseln
nicht die Standardwerte verwenden, stellen Sie unbedingt sicher, dass
zum Entschlüsseln dieselben Einstellungen verwendet werden, besonders
wenn Sie die verschlüsselten Daten an jemand anderen senden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Without any permutation, the encryption of character number x in the plain
data will be at position x in the encrypted data. Using permutations will
mix up these positions. Data is always read and written in blocks, which may
be of several thousand characters. The permutations are always done within
these blocks. &apos;Dynamic&apos; means that different types of permutations are used
in each block, while &apos;Static&apos; uses the same (faster). The higher degree of
randomness, the more permutations are done (and the slower goes the program).

By these alternatives, you may alter the security level against advanced attacks to
decipher your encrypted data. Normally, the default values are quite satisfactory,
but for more information about these options, see the help.

You should be aware of the fact that for decrypting, the very same alternatives
have to be used as for encryption. Decrypting with other alternatives will give
nonsense back. Therefore, if you don&apos;t use the default choices for encryption,
make perfectly sure that the same alternatives are used for decryption, especially
when sendning the encrypted data to someone else.</source>
        <translation>Ohne Permutation steht die Verschlüsselung von Zeichen Nummer x der Klardaten
an Position x der verschlüsselten Daten. Permutationen vertauschen diese
Positionen. Daten werden immer in Blöcken gelesen und geschrieben, die mehrere
tausend Zeichen groß sein können. Die Permutationen geschehen immer innerhalb
dieser Blöcke. &apos;Dynamisch&apos; heißt, dass in jedem Block andere Arten von
Permutationen verwendet werden, während &apos;Statisch&apos; stets dieselben verwendet
(schneller). Je höher der Grad der Zufälligkeit, desto mehr Permutationen
werden vorgenommen (und desto langsamer arbeitet das Programm).

Mit diesen Möglichkeiten können Sie die Sicherheit gegen fortgeschrittene Angriffe
zur Entzifferung Ihrer verschlüsselten Daten verändern. Normalerweise genügen die
Standardwerte vollauf; mehr über diese Optionen erfahren Sie in der Hilfe.

Beachten Sie, dass zum Entschlüsseln genau dieselben Einstellungen verwendet
werden müssen wie beim Verschlüsseln. Entschlüsseln mit anderen Einstellungen
ergibt Unsinn. Wenn Sie also zum Verschlüsseln nicht die Standardwerte verwenden,
stellen Sie unbedingt sicher, dass zum Entschlüsseln dieselben Einstellungen
verwendet werden, besonders wenn Sie die verschlüsselten Daten an jemand anderen senden.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Schlüssel und Passwörter können nicht aus dem Auslagerungsspeicher herausgehalten werden: Das System hat das Sperren von Speicher verweigert (%1). Cindral arbeitet weiter; erhöhen Sie die Grenze für gesperrten Speicher (ulimit -l), um sie dort herauszuhalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>Die Zufallszahlenquelle des Systems ist ausgefallen: %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für &apos;%1&apos; konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für &apos;%1&apos; konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>Die Einstellungsdatei %1 ist seit mehr als 5 Sekunden von einem anderen Programm gesperrt. Schließen Sie das andere Programm (vielleicht ein anderes Cindral) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>Die Datei %1 ist keine Einstellungsdatei von Cindral. Verschieben Sie sie oder lassen Sie CINDRAL_SETTINGS auf die richtige Datei zeigen; Cindral startet dann mit neuen Einstellungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>Die Einstellungsdatei %1 wurde von einer neueren Version von Cindral geschrieben. Verwenden Sie diese Version oder verschieben Sie die Datei, damit Cindral mit neuen Einstellungen startet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt: %2. Stellen Sie sie aus einer Sicherung wieder her oder verschieben Sie sie, damit Cindral mit neuen Einstellungen startet (die gespeicherten Schlüssel gehen dann verloren).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>Die Einstellungsdatei %1 ist ein Ordner, keine Datei. Verschieben Sie den Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden: %2. Prüfen Sie, ob ihr Ordner existiert oder angelegt werden darf und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geöffnet werden: %2. Prüfen Sie, ob es eine Datei ist, die Sie lesen und schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2. Schaffen Sie Platz auf ihrem Datenträger oder machen Sie sie beschreibbar und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht verwendet werden: %2. Prüfen Sie ihren Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>&apos;%1&apos; enthält einen Text, wo eine Zahl hingehört</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>&apos;%1&apos; enthält eine Zahl, wo ein Text hingehört</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>&apos;%1&apos; enthält %2 Bytes, wo eine Zahl aus 4 Bytes hingehört</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>&apos;%1&apos; enthält %2 Bytes, mehr als die %3, die ein gespeicherter Text enthalten darf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>&apos;%1&apos; zählt %2 Einträge, aber unter %4 sind nur %3 Werte gespeichert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Die Einstellungsdatei %1 konnte von anderen Benutzern gelesen oder geschrieben werden (Berechtigungen %2); jetzt gehört sie Ihnen allein (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>Die Einstellungsdatei %1 kann von anderen Benutzern gelesen oder geschrieben werden (Berechtigungen %2), und Cindral konnte das nicht ändern: %3. Machen Sie sie mit chmod 600 zu Ihrer allein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Der Ordner %1 der Einstellungsdatei war für andere Benutzer offen (Berechtigungen %2); jetzt gehört er Ihnen allein (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>Der Ordner %1 der Einstellungsdatei ist für andere Benutzer offen (Berechtigungen %2), und Cindral konnte das nicht ändern: %3. Machen Sie ihn mit chmod 700 zu Ihrem allein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Ein gespeicherter Text enthält höchstens %1 Bytes; dieser hat %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encryption of text messages and arbitrary files
with keys kept under nicknames.</source>
        <translation>Verschlüsselung von Textnachrichten und beliebigen Dateien
mit Schlüsseln, die unter Spitznamen verwahrt werden.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Daten werden geladen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>Der Standardsatz kann nicht geändert werden! Bitte lesen Sie die &apos;Sehr wichtigen Informationen&apos; unten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Warnung: Dies ist kein Standardsatz! Bitte lesen Sie die Informationen oben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>Sie sehen jetzt die Sätze für die Ver- und Entschlüsselung von Text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>Sie sehen jetzt die Sätze für die Ver- und Entschlüsselung von Dateien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Zeichensätze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Verschieben Sie markierte Bytes mit dem Pfeil nach rechts oben in den anderen Satz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Verschieben Sie markierte Bytes mit dem Pfeil nach links oben in den anderen Satz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Markierte Bytes verschoben. Sie können jetzt weitere Bytes markieren und verschieben oder den Satz mit &apos;Zeichensatz aktualisieren&apos; speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Dieser Satz ist jetzt für die spätere Verwendung gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>Warnung! Ein vom Standard abweichender Zeichensatz wurde gewählt. Bitte lesen Sie die sehr wichtigen Informationen unten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>Es wurde kein neuer Satz gewählt!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Leider kann das Byte mit dem ASCII-Wert %1 bei Text nicht verschlüsselt werden!
Um dieses Byte verschlüsseln zu können, speichern Sie die Daten bitte in einer Datei und verschlüsseln Sie stattdessen diese Datei.
Weitere Informationen finden Sie in der Dokumentation.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Leider muss das Byte mit dem ASCII-Wert %1 bei Text verschlüsselt werden!
Um dieses Byte nicht zu verschlüsseln, speichern Sie die Daten bitte in einer Datei und verschlüsseln Sie stattdessen diese Datei.
Weitere Informationen finden Sie in der Dokumentation.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Ein neuer Satz namens &apos;%1&apos; wurde aus dem Standardsatz angelegt. Sie können ihn jetzt nach Belieben ändern.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>Der Satz &apos;%1&apos; wurde gelöscht!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>Der Name kann nicht gespeichert werden: Das Zeichen &apos;%1&apos; hat kein Byte in der Zeichentabelle des Programms.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All data, whether as texts or as files, is built up by bytes (ascii 0 to 255). The program encrypts and decrypts the type of bytes you choose,
and leave the rest as they are. You specify a set of bytes for encryption, and every byte in the data that belongs to this set is encrypted to
a random byte in the same set. There are some sets supplied with the program, with the first one default. You may add, modify and remove
these sets as you want, except for the default one. To decrypt data, you MUST use exactly the same set as when encrypting it;
otherwise, the result will not be right. Therefore, if you not use the default set for encryption, make perfectly sure that the same set
is used for decryption, especially when sendning the encrypted data to someone else.

For texts: copying encrypted texts into some mail programs or word processors, such as Outlook or Word, for example, might alter
the text without prior notice to the user, especially when the set of encrypted characters includes some special bytes.
Most of these are removed in the default set for text, but depending of choice of medium for the transferring of the encrypted data,
other bytes might have to be removed. If you want to copy and send an encrypted text by e-mail to someone else, please test the whole
procedure on yourself first. Note that when selecting and copying encrypted text, it&apos;s important to choose all encrypted text
and nothing else, otherwise the decryption will fail.

For files: there is no need to exclude any bytes for the sake of encryption. However, by encrypting only digits, for exemple, in a data file,
you may create an encrypted data file that is perfectly readable, but where all numerical data, but nothing else, is changed to other
numerical data. Note that this doesn&apos;t normally work for documents, because such files have lot of hidden bytes for the layout that also will
be encrypted.

Finally, encrypting files instead of texts may both be more powerful and less risky for the sake of decryption, but for transferring short
encrypted messages, copying encrypted text into, for example, an e-mail, may be very fast and simple, only the rules above are followed.
No files have to be attached to the e-mails, which may feel good for those who are afraid of viruses in attached files.</source>
        <translation>Alle Daten, ob Texte oder Dateien, bestehen aus Bytes (ASCII 0 bis 255). Das Programm ver- und entschlüsselt die Art von Bytes, die Sie wählen,
und lässt den Rest, wie er ist. Sie legen einen Satz von Bytes für die Verschlüsselung fest, und jedes Byte der Daten, das zu diesem Satz gehört,
wird zu einem zufälligen Byte desselben Satzes verschlüsselt. Mit dem Programm kommen einige Sätze, von denen der erste der Standard ist.
Sie können diese Sätze nach Belieben ergänzen, ändern und entfernen, nur den Standardsatz nicht. Zum Entschlüsseln MÜSSEN Sie genau
den Satz verwenden, mit dem verschlüsselt wurde, sonst stimmt das Ergebnis nicht. Wenn Sie also zum Verschlüsseln nicht den Standardsatz
verwenden, stellen Sie unbedingt sicher, dass zum Entschlüsseln derselbe Satz verwendet wird, besonders wenn Sie die Daten an andere senden.

Zu Texten: Verschlüsselte Texte, die in manche E-Mail-Programme oder Textverarbeitungen wie Outlook oder Word kopiert werden, können
ohne Hinweis an den Benutzer verändert werden, besonders wenn der Satz der verschlüsselten Zeichen einige besondere Bytes enthält.
Die meisten davon sind im Standardsatz für Text entfernt, doch je nach dem Medium, über das die verschlüsselten Daten übertragen werden,
müssen vielleicht weitere Bytes entfernt werden. Wenn Sie einen verschlüsselten Text kopieren und per E-Mail an jemanden senden wollen,
probieren Sie das ganze Verfahren bitte zuerst an sich selbst aus. Beim Markieren und Kopieren von verschlüsseltem Text ist es wichtig,
den gesamten verschlüsselten Text zu wählen und nichts anderes, sonst schlägt die Entschlüsselung fehl.

Zu Dateien: Für die Verschlüsselung müssen keine Bytes ausgeschlossen werden. Wenn Sie aber zum Beispiel in einer Datendatei nur Ziffern
verschlüsseln, können Sie eine verschlüsselte Datendatei erzeugen, die vollständig lesbar ist, in der aber alle Zahlenangaben und nur diese
zu anderen Zahlen geworden sind. Bei Dokumenten gelingt das normalerweise nicht, weil solche Dateien viele verborgene Bytes für das Layout
enthalten, die ebenfalls verschlüsselt würden.

Schließlich kann das Verschlüsseln von Dateien statt Texten sowohl wirkungsvoller als auch für die Entschlüsselung sicherer sein; um aber
kurze verschlüsselte Nachrichten zu übertragen, geht es sehr schnell und einfach, verschlüsselten Text etwa in eine E-Mail zu kopieren,
sofern die obigen Regeln beachtet werden. Es müssen keine Dateien angehängt werden, was angenehm ist, wenn man Viren in Anhängen fürchtet.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ascii</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Zeichensätze</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Satz der NICHT verschlüsselten Zeichen (Bytes)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>Zeichensatz akt&amp;ualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>Au&amp;swählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Satz der VERSCHLÜSSELTEN Zeichen (Bytes)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Namen für einen neuen Satz eingeben</translation>
    </message>
</context>
<context>
    <name>TfrmDepend</name>
    <message>
        <location filename="../src/gui/options/TfrmDepend.cpp" line="+57"/>
        <source>Diffusion</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None (default)</source>
        <translation>Keine (Standard)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some</source>
        <translation>Etwas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Etwas (Standard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmKeyGen</name>
    <message>
        <location filename="../src/gui/keys/TfrmKeyGen.cpp" line="+26"/>
        <source>Choose length of key and type of characters, then start the generator.</source>
        <translation>Wählen Sie die Länge des Schlüssels und die Art der Zeichen, dann starten Sie den Generator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>Der gewählte Satz enthält keine Zeichen und kann daher nicht verwendet werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>Es wurde ein leerer Satz gewählt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Bewegen Sie die Maus über dem Rahmen, mindestens bis &apos;100%&apos; erreicht ist, und verwenden Sie dann jederzeit &apos;Schlüssel holen&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>Sie können jetzt jederzeit auf &apos;Schlüssel holen&apos; klicken (oder die Eingabetaste drücken), aber je mehr Bewegungen, desto besser.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>Der Schlüssel wird aus Ihren Mausbewegungen erzeugt. Bitte warten ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Schlüssel aus Ihren Mausbewegungen und der internen Uhrzeit erzeugt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>In Cindral ist ein interner Fehler aufgetreten!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Schlüsselgenerator</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Länge des Schlüssels wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Anzahl der Zeichen im Schlüssel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Entsprechende Bitlänge:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Art der Zeichen im Schlüssel wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>Generator &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>Schlüssel &amp;holen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Rahmen, über dem der Mauszeiger bewegt wird</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Ihre Schlüssel bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Daten verschlüsseln (abschließen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Daten entschlüsseln (aufschließen)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Klardaten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>Klardatei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Spitznamen der Schlüssel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Einen vorhandenen Schlüssel wählen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Verschlüsselte Daten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Verschlüsselter Text</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>Verschlüsselte Datei</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>V&amp;erschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>En&amp;tschlüsseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>Alles zu&amp;rücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>Alle&amp;s auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Diffusion ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutationen ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>Zei&amp;chensätze ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>Klardateien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>Verschlüsselte Dateien</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>Eingabedatei (Klartext)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>Eingabedateien (Klartext)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>Ausgabedatei (verschlüsselt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>Ausgabedateien (verschlüsselt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>Ausgabedatei (Klartext)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>Ausgabedateien (Klartext)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>Eingabedatei (verschlüsselt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>Eingabedateien (verschlüsselt)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>Die Datei ist verschlüsselt (abgeschlossen).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>Die Dateien sind verschlüsselt (abgeschlossen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>Die Datei ist entschlüsselt (aufgeschlossen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>Die Dateien sind entschlüsselt (aufgeschlossen).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Bitte geben Sie das richtige Passwort ein, um die Schlüssel-Spitznamen-Paare zu entschlüsseln.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>Ist es falsch, werden die Spitznamen durch unsinnige Texte ersetzt; beenden Sie dann das</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>Programm, starten Sie es neu und geben Sie das richtige Passwort ein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmPerm</name>
    <message>
        <location filename="../src/gui/options/TfrmPerm.cpp" line="+54"/>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Grad der Zufälligkeit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Art der Permutationen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutationen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic (default)</source>
        <translation>Dynamisch (Standard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Statisch (Standard)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmSecurity</name>
    <message>
        <location filename="../src/gui/keys/TfrmSecurity.cpp" line="+34"/>
        <source>This program encrypts and decrypts data using the keys you provide.
The level of security is highly dependent of your choices. Short keys
with simple words, such as names are easily guessed by others.
Any short selection of words found in dictionaries, might be figured
out by use of special designed programs.

Therefore, choose long keys, for example full sentences from a book,
a newspaper or so, or even better, use nonsense words or just long
sequences of characters. The &apos;Key Generator&apos; is a useful tool for
this purpose. To help remembering which key has been used,
every key should be related to a nickname of your choice.
These do not influence the encryption in any way; they are only for
your convenience and may very well be comprised by simple words
and/or names, see the examples.

NB! Too long keys may be illegal to use. Check your local laws.

Both your nicknames and your keys are stored in your computer
in i database called the Registry. Other users of this computer may
access these keys, especially any possible administrator. Therefore,
you may choose to store these nicknames and keys encrypted by a
password, which will act as a key. However, this password/key will
not be stored in the Registry, so no one can get access to it.

When starting the program you&apos;ll be asked for the password, which is
then used to decrypt the stored nicknames and keys for use only
while running the program. Also this password should be chosen
with care, but since there is no nickname related to it, you may
choose something easier to remember than the keys mentioned
above. This password is only for your protection against other users
of this computer and possible administrators. The real keys are for
the security of your data, however you choose to distribute it,
by floppies, network, e-mail, CDs or so.

Good luck with your use of Cindral.</source>
        <translation>Dieses Programm ver- und entschlüsselt Daten mit den Schlüsseln, die Sie
angeben. Die Sicherheit hängt stark von Ihrer Wahl ab. Kurze Schlüssel
aus einfachen Wörtern, etwa Namen, sind für andere leicht zu erraten.
Jede kurze Auswahl von Wörtern aus Wörterbüchern kann mit eigens
dafür entwickelten Programmen herausgefunden werden.

Wählen Sie daher lange Schlüssel, zum Beispiel ganze Sätze aus einem
Buch, einer Zeitung oder dergleichen, oder noch besser unsinnige Wörter
oder einfach lange Zeichenfolgen. Der &apos;Schlüsselgenerator&apos; ist dafür
ein nützliches Werkzeug. Damit Sie sich merken können, welcher Schlüssel
verwendet wurde, sollte jeder Schlüssel einen Spitznamen Ihrer Wahl tragen.
Diese beeinflussen die Verschlüsselung in keiner Weise; sie dienen nur
Ihrer Bequemlichkeit und dürfen gern aus einfachen Wörtern und/oder
Namen bestehen, siehe die Beispiele.

Achtung! Zu lange Schlüssel sind vielleicht nicht erlaubt. Prüfen Sie Ihre Gesetze.

Ihre Spitznamen und Ihre Schlüssel werden auf Ihrem Computer in
einer Datenbank namens Registry gespeichert. Andere Benutzer dieses
Computers, besonders ein Administrator, können auf diese Schlüssel
zugreifen. Deshalb können Sie die Spitznamen und Schlüssel mit einem
Passwort verschlüsselt speichern, das als Schlüssel dient. Dieses
Passwort wird nicht in der Registry gespeichert, niemand kommt daran.

Beim Start des Programms werden Sie nach dem Passwort gefragt, mit dem
dann die gespeicherten Spitznamen und Schlüssel nur für die Dauer
des Programmlaufs entschlüsselt werden. Auch dieses Passwort sollte
mit Sorgfalt gewählt werden; da aber kein Spitzname dazu gehört,
können Sie etwas wählen, das leichter zu merken ist als die oben
genannten Schlüssel. Das Passwort schützt Sie nur vor anderen Benutzern
dieses Computers und etwaigen Administratoren. Die eigentlichen Schlüssel
sichern Ihre Daten, wie auch immer Sie sie weitergeben: per Diskette,
Netzwerk, E-Mail, CD oder dergleichen.

Viel Erfolg mit Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Spitzname gewählt. Der zugehörige Schlüssel wird oben angezeigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Setzen Sie Spitznamen und Schlüssel (der Schlüsselgenerator wird empfohlen) auf die gewünschten Werte und speichern Sie, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Ändern Sie Spitznamen und/oder Schlüssel (der Schlüsselgenerator wird empfohlen) und speichern Sie, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Neues Paar angelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Änderung gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>Möchten Sie dieses Spitzname-Schlüssel-Paar wirklich endgültig löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>Nichts gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Spitzname und Schlüssel gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> Keines mehr übrig, daher wurden die ursprünglichen wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Schlüssel aus dem Schlüsselgenerator übernommen. Speichern Sie ihn jetzt, wenn Sie ihn später verwenden möchten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>Es wurde kein Schlüssel aus dem Schlüsselgenerator übernommen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>Der Schlüssel ist zu lang, um in der Registry gespeichert zu werden! Er wird jetzt auf seine Höchstlänge gekürzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>Der Schlüssel wird gekürzt ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>Der Schlüssel ist auf seine Höchstlänge gekürzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Geben Sie ein Passwort ein, um Spitznamen &amp;&amp; Schlüssel zu verschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Geben Sie dasselbe Passwort noch einmal ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>Die beiden Passwörter unterscheiden sich, daher wurde kein Passwort gewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>Es wurde kein Passwort gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>Es wurde kein Passwort gewählt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored encrypted with your password.
From now on, you&apos;ll be asked for this password when starting the program.
Any password will be accepted, but the stored keys and nicknames
will be decrypted by the entered password, and if wrong, nonsense keys
and nicknames will be the results. Hence, without the correct password,
your stored keys cannot be used by anyone (including yourself).

NB! For safety reason, this password is NOT stored! This is the reason
why the program cannot check whether or not the entered password is
correct. However, you can easily check this by having a look at the
nicknames, seeing if they are as you expect them to be. If still &apos;encrypted&apos;,
exit the program and go for another try.</source>
        <translation>Die Schlüssel und Spitznamen sind jetzt mit Ihrem Passwort verschlüsselt gespeichert.
Ab jetzt werden Sie beim Start des Programms nach diesem Passwort gefragt.
Jedes Passwort wird angenommen, aber die gespeicherten Schlüssel und Spitznamen
werden mit dem eingegebenen Passwort entschlüsselt; ist es falsch, ergeben sich
unsinnige Schlüssel und Spitznamen. Ohne das richtige Passwort kann also niemand
Ihre gespeicherten Schlüssel verwenden (auch Sie selbst nicht).

Achtung! Aus Sicherheitsgründen wird dieses Passwort NICHT gespeichert! Deshalb
kann das Programm nicht prüfen, ob das eingegebene Passwort richtig ist.
Sie können das aber leicht selbst prüfen, indem Sie sich die Spitznamen
ansehen und schauen, ob sie so sind, wie Sie sie erwarten. Sind sie noch &apos;verschlüsselt&apos;,
beenden Sie das Programm und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>Das angegebene Passwort ist aktiviert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Wenn Sie das Passwort entfernen, werden die Spitznamen und Schlüssel so gespeichert, wie Sie sie jetzt sehen. Falls Sie beim Start des Programms das falsche Passwort eingegeben haben (sodass Sie jetzt nicht die ursprünglichen Spitznamen/Schlüssel sehen), sollten Sie nicht fortfahren, weil sie sonst für immer verloren sind!

Möchten Sie das Passwort entfernen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>Die Schlüssel und Spitznamen sind jetzt so gespeichert, wie sie hier angezeigt werden, ohne Passwort.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>Das Passwort ist entfernt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>Das Passwort ist weiterhin aktiv.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Spitznamen, Schlüssel &amp; Passwort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Spitznamen der Schlüssel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Aus der Liste wählen, um zu ändern/löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Ein neues Spitzname-Schlüssel-Paar anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Das gewählte Spitzname-Schlüssel-Paar ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Das gewählte Spitzname-Schlüssel-Paar löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Das angelegte oder geänderte Spitzname-Schlüssel-Paar speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Neuen Namen des alten/neuen Schlüssels eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>Schlüssel&amp;generator</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Den echten Schlüssel eingeben, auf den der Spitzname verweist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Sehr wichtige Informationen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Ein Maß für die Sicherheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Zum Beispiel: 1.47e+166 = 1,47 * 10...0 mit 166 Nullen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Anzahl der Zeichen im Schlüssel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Bitlänge des gewählten Schlüssels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Mögliche Schlüssel dieser Länge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Spitznamen und Schlüssel mit einem Passwort schützen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Ankreuzen, um ein Passwort einzurichten; Kreuz entfernen, um es zu entfernen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Dieses Fenster schließen. Nicht gespeicherte Werte gehen verloren.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Neuer Spitzname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Neuer Schlüssel</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
</TS>
