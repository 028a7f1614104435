<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Spatie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Dubbel aanhalingsteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Hekje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>Ampersand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Enkel aanhalingsteken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Haakje openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Haakje sluiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Vermenigvuldiging</translation>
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
        <translation>Koppelteken / Min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Punt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slash</source>
        <translation>Schuine streep</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digit</source>
        <translation>Cijfer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colon</source>
        <translation>Dubbele punt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than</source>
        <translation>Kleiner dan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equal</source>
        <translation>Is-gelijkteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greater than</source>
        <translation>Groter dan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Vraagteken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Apenstaartje</translation>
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
        <translation>Hoofdletter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Vierkant haakje openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Vierkant haakje sluiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Dakje / circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Liggend streepje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave</source>
        <translation>Accent grave</translation>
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
        <translation>Kleine letter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left brace</source>
        <translation>Accolade openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Pipe / Verticale streep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Accolade sluiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (gelijkend)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>geschreven f</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>dubbele komma&apos;s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>beletselteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>kruisje / obelisk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>dubbel kruisje / diësis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>dakje / circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>promilleteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S met hatsjek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>OE als ligatuur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z met hatsjek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted apostrophe</source>
        <translation>omgekeerde apostrof</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apostrophe</source>
        <translation>apostrof</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted double apostrophes</source>
        <translation>omgekeerde dubbele apostrofs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>dubbele apostrofs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>opsommingsteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>gedachtestreepje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s met hatsjek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>oe als ligatuur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z met hatsjek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y met trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / spatie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>omgekeerd uitroepteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cent</source>
        <translation>cent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pound</source>
        <translation>pond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>otimes</source>
        <translation>otimes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of CR)</source>
        <translation>(gebruikt in plaats van CR)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>pipe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>paragraafteken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>copyright</source>
        <translation>copyright</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>raised a</source>
        <translation>superscript a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>negatie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>koppelteken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>streep / macron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>graden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>plus-min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>kwadraat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>derde macht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>acute</source>
        <translation>accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mu</source>
        <translation>mu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>paragraph sign / pilcrow</source>
        <translation>alineateken / pilcrow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>punt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>cedille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>superscript 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>superscript 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>omgekeerd vraagteken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A met tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A met rondje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>AE als ligatuur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C met cedille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E met trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I met trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(gebruikt in plaats van HT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N met tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O met accent aigu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O met tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>maal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O met schuine streep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U met dakje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(gebruikt in plaats van SP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>bèta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a met tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a met rondje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>ae als ligatuur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c met cedille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e met trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i met trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n tilde</source>
        <translation>n met tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o grave</source>
        <translation>o met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o met accent aigu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o met dakje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o met tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o met schuine streep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u met accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u met dakje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u met trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y met accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(gebruikt in plaats van LF)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y met trema</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Cindral wordt voorbereid met uw sleutel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Bezig met versleutelen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Bezig met ontsleutelen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Bezig met opruimen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>De onversleutelde tekst wordt voorbereid op versleuteling...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>De versleutelde tekst wordt voorbereid op ontsleuteling...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>De onversleutelde tekst wordt voorbereid voor weergave...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>De tekst kan niet worden versleuteld, omdat hij een gereserveerd teken bevat: %1<byte value="xd"/>
Is deze tekst misschien al versleuteld? Zo niet, sla de tekst dan eerst op in een bestand<byte value="xd"/>
en versleutel in plaats daarvan het bestand. Voor bestanden gelden zulke beperkingen niet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>Het invoerbestand %1 bestaat niet!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>Het invoerbestand %1 is een map, geen bestand!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>U hebt geen toestemming om het invoerbestand %1 te lezen!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>Het uitvoerbestand %1 is een map, geen bestand!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>Het uitvoerbestand %1 is geen gewoon bestand (misschien een apparaat of een pipe)!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>U hebt geen toestemming om het uitvoerbestand %1 te overschrijven!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>Het uitvoerbestand %1 kon niet worden geopend! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Een ander programma bleef het verplaatsen of vervangen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>Het uitvoerbestand %1 is een symbolische koppeling naar een bestand dat niet bestaat!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>Het invoerbestand %1 kon niet worden gelezen! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>U hebt geen toestemming om naar het bestand %1 te schrijven! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>de tussenkopie van %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>het bestand hield te vroeg op (misschien heeft een ander programma het ingekort)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>Er konden maar %1 van de %2 bytes worden gelezen!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>Er konden maar %1 van de %2 bytes worden geschreven!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>Er konden maar %1 van de %2 bytes worden gelezen! Het lezen van %3 is mislukt: %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>Er konden maar %1 van de %2 bytes worden geschreven! Het schrijven van %3 is mislukt: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>Het uitvoerbestand %1 kon niet worden vervangen! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>%1 wordt al verwerkt door een andere bewerking van Cindral.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>Het invoerbestand %1 is tijdens de bewerking door een ander programma gewijzigd! Er is niets geschreven; het bestand is gebleven zoals dat programma het achterliet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>Het uitvoerbestand %1 is tijdens de bewerking door een ander programma gewijzigd! Het is gebleven zoals dat programma het achterliet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>Het uitvoerbestand %1 is tijdens de bewerking door een ander programma (of een andere bewerking van Cindral) aangemaakt! Het is gelaten zoals het is.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>De sleutel is %1 bytes lang; Cindral accepteert sleutels van hoogstens %2 bytes.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>eigenaar en groep (gebruiker %1, groep %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>eigenaar (gebruiker %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>groep (groep %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Het is nu van de gebruiker die Cindral uitvoerde, en alleen die gebruiker heeft er toegang toe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Het is nu van een groep van de gebruiker die Cindral uitvoerde, en die groep heeft er geen toegang toe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>Het nieuwe bestand %1 kon zijn vroegere %2 niet krijgen: %3. %4 (rechten %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>Het nieuwe bestand %1 kon de toegangsbeheerlijst van het vervangen bestand niet krijgen: %2. De groep heeft er nu geen toegang toe (rechten %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>Het nieuwe bestand %1 kon de gebruikersattributen (user.*) van het vervangen bestand niet krijgen: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>Het nieuwe bestand %1 staat op zijn plaats, maar de map ervan kon niet naar de schijf worden weggeschreven: %2. Bij stroomuitval kan de wijziging verloren gaan.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 heeft nog %2 andere naam (harde koppeling), die nog de oude inhoud toont.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 heeft nog %2 andere namen (harde koppelingen), die nog de oude inhoud tonen.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>Er is niet genoeg geheugen om de opgeslagen sleutels te openen: het afleiden van hun sleutel uit het wachtwoord vraagt %1 MiB. Sluit andere programma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 Er is niets opgeslagen; probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>&apos;%1&apos; bevat geen salt van %2 hexadecimale cijfers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>&apos;%1&apos; en &apos;%2&apos; bevatten %3 doorgangen over %4 KiB, niet de kosten van een wachtwoord (1 tot 1000 doorgangen, 8 KiB tot 4 GiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 Er is geen sleutel gemaakt; probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>Het teken &apos;%1&apos; kan niet worden gebruikt in bijnamen en sleutels.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>Teken %1 van de sleutel heeft geen byte in Windows-1252 en kan niet in sleutels worden gebruikt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>Teken %1 van het wachtwoord heeft geen byte in Windows-1252 en kan niet in wachtwoorden worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Typ of plak hier de tekst die moet worden versleuteld (vergrendeld).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Plak hier al versleutelde 
(vergrendelde) tekst om te 
ontsleutelen (ontgrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Voer het pad in van het bestand dat moet worden versleuteld (of gebruik Bladeren...)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Voer het pad in van het bestand dat moet worden ontsleuteld (of gebruik Bladeren...)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Voer de tekst in die moet worden versleuteld (vergrendeld).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Plak de versleutelde tekst die moet worden ontsleuteld (ontgrendeld).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Klaar om de tekst te versleutelen (vergrendelen) (%1 teken).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Klaar om de tekst te versleutelen (vergrendelen) (%1 tekens).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Klaar om de versleutelde tekst te ontsleutelen (ontgrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>De versleuteling is mislukt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>De ontsleuteling is mislukt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>De tekst is versleuteld (vergrendeld). U kunt het resultaat nu selecteren, knippen of kopiëren en in andere toepassingen plakken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>De tekst is ontsleuteld (ontgrendeld).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>De tekst is te groot om te versleutelen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Sla het bericht op in een bestand en versleutel in plaats daarvan het bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>De versleutelde tekst is te groot om te ontsleutelen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>U moet het bericht in plaats daarvan als versleuteld bestand zien te krijgen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>Er is een onbekende fout opgetreden in Cindral!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>De tekst bevat een teken dat niet als tekst kan worden versleuteld: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Sla de tekst op in een bestand en versleutel in plaats daarvan het bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>De tekst bevat een teken dat niet als tekst kan worden ontsleuteld: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Een versleutelde tekst bevat zo&apos;n teken niet; plak de tekst opnieuw zoals u hem hebt ontvangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Sleutel gekozen via zijn bijnaam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>Het invoerbestand bestaat niet!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>U hebt geen leesrechten voor het invoerbestand (het is misschien een map)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>De invoer is geen bestand!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>U hebt geen schrijfrechten voor het uitvoerbestand!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>De uitvoer is geen bestand!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Klaar om het bestand te versleutelen (vergrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Klaar om het bestand te ontsleutelen (ontgrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> NB! Het uitvoerbestand bestaat al en wordt overschreven, tenzij u het eerst wijzigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> NB! Het heeft nog %1 andere naam (harde koppeling), die nog de oude inhoud zal tonen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> NB! Het heeft nog %1 andere namen (harde koppelingen), die nog de oude inhoud zullen tonen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Klaar om de bestanden te versleutelen (vergrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Klaar om de bestanden te ontsleutelen (ontgrendelen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> NB! De invoerbestanden worden overschreven door de uitvoerbestanden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>Geen bestanden gevonden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>Geen bestanden gekozen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Kies de bestanden die moeten worden versleuteld (vergrendeld)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Kies de bestanden die moeten worden ontsleuteld (ontgrendeld)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Bladeren naar invoerbestanden...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Voer het uitvoerbestand van de ontsleuteling in (of gebruik Bladeren...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Voer het uitvoerbestand van de versleuteling in (of gebruik Bladeren...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Kies het bestand dat moet worden versleuteld.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Kies het bestand dat moet worden ontsleuteld.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Stop de bewerking; het bestand dat wordt verwerkt, blijft zoals het was</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>De versleuteling is geannuleerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>De ontsleuteling is geannuleerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> Er is niets geschreven; de bestanden zijn zoals ze waren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>%1 van %2 bestanden versleuteld (vergrendeld).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>%1 van %2 bestanden ontsleuteld (ontgrendeld).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> Mislukt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Door het annuleren ongewijzigd gebleven: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Deze blijven gekozen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Versleuteld (vergrendeld):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Ontsleuteld (ontgrendeld):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>Mislukt, en nog steeds gekozen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Door het annuleren ongewijzigd gebleven, en nog steeds gekozen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Klaar, met deze waarschuwingen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>Mislukt, en ongewijzigd gebleven:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Door het annuleren ongewijzigd gebleven:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Er kunnen geen andere bestanden worden gekozen terwijl een bewerking loopt; wacht tot ze klaar is, of annuleer ze.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>De bestandsnamen kunnen niet worden gewijzigd terwijl een bewerking loopt; wacht tot ze klaar is, of annuleer ze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>De bewerking stoppen en afsluiten?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>Deze konden niet worden gekozen en worden overgeslagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>het is een map; kies in plaats daarvan de bestanden erin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>het is alleen-lezen en kan dus niet worden overschreven</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>De uitvoermap %1 bestaat niet!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>U hebt geen schrijfrechten voor de uitvoermap %1!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>De helppagina kon niet in een webbrowser worden geopend.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>De pagina is het bestand:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Voortgang van de bewerking</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>Waarschuwing! Niet-standaardoptie(s) in gebruik voor: %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>&apos;Diffusie&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>&apos;Permutaties&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>&apos;Tekensets&apos; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Welkom bij Cindral, v%1 --- dat zowel tekstberichten als willekeurige bestanden moeiteloos versleutelt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Alle opties zijn teruggezet op hun standaardwaarden)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Sleutels, wachtwoord en opties terugzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>Weet u zeker dat u alles wilt terugzetten op de standaardwaarden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Alle sleutels, het wachtwoord en alle opties zijn nu teruggezet op hun standaardwaarden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>Het programma wordt nu beëindigd. Start het programma opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>De standaardwaarden zijn gekozen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>Waarschuwing! Er is een niet-standaardwaarde gekozen. Zie de informatie hierboven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>Waarschuwing! Er is minstens één niet-standaardwaarde gekozen. Zie de informatie hierboven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Zeer belangrijke informatie</translation>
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
        <translation>Zonder diffusie worden alle tekens een voor een versleuteld, zonder
enige onderlinge afhankelijkheid. Diffusie voegt zo&apos;n verband toe: het
wijzigen van een invoerteken beïnvloedt dan niet alleen de versleuteling
van dat teken, maar ook van andere. De keuze &apos;Gedeeltelijk&apos; beïnvloedt
de gegevens na de wijziging, maar niet ervoor (verder in de tekst of het
bestand, niet eerder/hoger), terwijl &apos;Volledig&apos; afhankelijkheden in
beide richtingen schept; elke wijziging van de onversleutelde gegevens
beïnvloedt alle versleutelde gegevens (het traagst).

Met deze keuzes kunt u het beveiligingsniveau aanpassen tegen geavanceerde
aanvallen die uw versleutelde gegevens proberen te ontcijferen.

Normaal gesproken voldoen de standaardwaarden prima,
maar zie voor meer informatie over deze opties de help.

Houd er rekening mee dat bij het ontsleutelen precies dezelfde
keuzes moeten worden gebruikt als bij het versleutelen. Ontsleutelen
met andere keuzes levert onzin op. Als u voor het versleutelen dus
niet de standaardkeuzes gebruikt, zorg er dan absoluut voor dat voor
het ontsleutelen dezelfde keuzes worden gebruikt, vooral wanneer u
de versleutelde gegevens naar iemand anders stuurt.</translation>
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
        <translation>Zonder permutatie staat de versleuteling van teken nummer x in de onversleutelde
gegevens op positie x in de versleutelde gegevens. Permutaties husselen deze
posities door elkaar. Gegevens worden altijd in blokken gelezen en geschreven, die
enkele duizenden tekens groot kunnen zijn. De permutaties gebeuren altijd binnen
deze blokken. &apos;Dynamisch&apos; betekent dat in elk blok andere soorten permutaties worden
gebruikt, terwijl &apos;Statisch&apos; steeds dezelfde gebruikt (sneller). Hoe hoger de mate
van willekeur, hoe meer permutaties er gebeuren (en hoe trager het programma).

Met deze keuzes kunt u het beveiligingsniveau aanpassen tegen geavanceerde aanvallen
die uw versleutelde gegevens proberen te ontcijferen. Normaal gesproken voldoen de
standaardwaarden prima, maar zie voor meer informatie over deze opties de help.

Houd er rekening mee dat bij het ontsleutelen precies dezelfde keuzes moeten
worden gebruikt als bij het versleutelen. Ontsleutelen met andere keuzes levert
onzin op. Als u voor het versleutelen dus niet de standaardkeuzes gebruikt,
zorg er dan absoluut voor dat voor het ontsleutelen dezelfde keuzes worden
gebruikt, vooral wanneer u de versleutelde gegevens naar iemand anders stuurt.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Sleutels en wachtwoorden kunnen niet buiten de wisselruimte worden gehouden: het systeem weigerde geheugen te vergrendelen (%1). Cindral gaat door; verhoog de limiet voor vergrendeld geheugen (ulimit -l) om ze eruit te houden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>De bron van willekeurige getallen van het systeem is uitgevallen: %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Instellen van gegevens voor &apos;%1&apos; is mislukt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Ophalen van gegevens voor &apos;%1&apos; is mislukt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>Het instellingenbestand %1 is al langer dan 5 seconden vergrendeld door een ander programma. Sluit het andere programma (misschien een andere Cindral) en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>Het bestand %1 is geen instellingenbestand van Cindral. Verplaats het, of laat CINDRAL_SETTINGS naar het juiste bestand wijzen; Cindral start dan met nieuwe instellingen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>Het instellingenbestand %1 is geschreven door een nieuwere versie van Cindral. Gebruik die versie, of verplaats het bestand zodat Cindral met nieuwe instellingen start.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>Het instellingenbestand %1 is beschadigd: %2. Zet het terug uit een back-up, of verplaats het zodat Cindral met nieuwe instellingen start (de opgeslagen sleutels gaan dan verloren).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>Het instellingenbestand %1 is een map, geen bestand. Verplaats de map en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>Het instellingenbestand %1 kan niet worden aangemaakt: %2. Controleer of de map ervan bestaat of mag worden gemaakt, en of u erin mag schrijven.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>Het instellingenbestand %1 kan niet worden geopend: %2. Controleer of het een bestand is dat u mag lezen en schrijven.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>Het instellingenbestand %1 kan niet worden geschreven: %2. Maak ruimte vrij op de schijf of maak het bestand beschrijfbaar, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>Het instellingenbestand %1 kon niet worden gebruikt: %2. Controleer de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>&apos;%1&apos; bevat een tekst waar een getal hoort</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>&apos;%1&apos; bevat een getal waar een tekst hoort</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>&apos;%1&apos; bevat %2 bytes waar een getal van 4 bytes hoort</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>&apos;%1&apos; bevat %2 bytes, meer dan de %3 die een opgeslagen tekst mag bevatten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>&apos;%1&apos; telt %2 items, maar onder %4 zijn slechts %3 waarden opgeslagen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Het instellingenbestand %1 kon door andere gebruikers worden gelezen of geschreven (rechten %2); het is nu alleen van u (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>Het instellingenbestand %1 kan door andere gebruikers worden gelezen of geschreven (rechten %2), en Cindral kon dat niet veranderen: %3. Maak het alleen van u met chmod 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>De map %1 van het instellingenbestand stond open voor andere gebruikers (rechten %2); ze is nu alleen van u (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>De map %1 van het instellingenbestand staat open voor andere gebruikers (rechten %2), en Cindral kon dat niet veranderen: %3. Maak de map alleen van u met chmod 700.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Een opgeslagen tekst bevat hoogstens %1 bytes; deze heeft er %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encryption of text messages and arbitrary files
with keys kept under nicknames.</source>
        <translation>Versleuteling van tekstberichten en willekeurige bestanden
met sleutels die onder bijnamen worden bewaard.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Gegevens laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>De standaardset kan niet worden gewijzigd! Lees de &apos;Zeer belangrijke informatie&apos; hieronder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Waarschuwing: dit is geen standaardset! Lees de informatie hierboven.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>U ziet nu de sets die beschikbaar zijn voor het versleutelen/ontsleutelen van tekst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>U ziet nu de sets die beschikbaar zijn voor het versleutelen/ontsleutelen van bestanden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Tekensets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Gebruik de pijl naar rechts hierboven om gemarkeerde bytes naar de andere set te verplaatsen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Gebruik de pijl naar links hierboven om gemarkeerde bytes naar de andere set te verplaatsen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Gemarkeerde bytes verplaatst. U kunt nu meer bytes markeren en verplaatsen, of de set opslaan met &apos;Tekenset bijwerken&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Deze set is nu opgeslagen voor later gebruik.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>Waarschuwing! Er is een niet-standaard tekenset gekozen. Lees de Zeer belangrijke informatie hieronder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>Er is geen nieuwe set gekozen!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Helaas kan bij tekst de byte met ascii-waarde %1 niet worden versleuteld!
Om deze byte te kunnen versleutelen, slaat u de gegevens op in een bestand en versleutelt u in plaats daarvan dat bestand.
Zie de documentatie voor meer informatie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Helaas moet bij tekst de byte met ascii-waarde %1 worden versleuteld!
Om deze byte niet te versleutelen, slaat u de gegevens op in een bestand en versleutelt u in plaats daarvan dat bestand.
Zie de documentatie voor meer informatie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Er is een nieuwe set met de naam &apos;%1&apos; gemaakt op basis van de standaardset. U kunt deze nu naar wens wijzigen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>De set &apos;%1&apos; is verwijderd!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>De naam kan niet worden opgeslagen: het teken &apos;%1&apos; heeft geen byte in de tekentabel van het programma.</translation>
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
        <translation>Alle gegevens, als tekst of als bestand, zijn opgebouwd uit bytes (ascii 0 tot 255). Het programma versleutelt en ontsleutelt de soort bytes
die u kiest en laat de rest zoals die is. U geeft een set bytes op voor de versleuteling, en elke byte in de gegevens die tot deze set behoort,
wordt versleuteld tot een willekeurige byte uit dezelfde set. Bij het programma horen enkele sets, waarvan de eerste de standaardset is. U kunt
deze sets naar wens toevoegen, wijzigen en verwijderen, behalve de standaardset. Om gegevens te ontsleutelen MOET u precies dezelfde set
gebruiken als bij het versleutelen; anders klopt het resultaat niet. Als u voor het versleutelen dus niet de standaardset gebruikt, zorg er dan
absoluut voor dat dezelfde set wordt gebruikt voor het ontsleutelen, vooral wanneer u de versleutelde gegevens naar iemand anders stuurt.

Voor teksten: het kopiëren van versleutelde teksten naar sommige e-mailprogramma&apos;s of tekstverwerkers, zoals Outlook of Word,
kan de tekst zonder waarschuwing aan de gebruiker veranderen, vooral wanneer de set versleutelde tekens bepaalde speciale bytes
bevat. De meeste daarvan zijn uit de standaardset voor tekst weggelaten, maar afhankelijk van het medium waarmee de versleutelde
gegevens worden overgebracht, moeten er misschien nog andere bytes worden weggelaten. Als u een versleutelde tekst wilt kopiëren
en per e-mail naar iemand anders wilt sturen, test dan eerst de hele procedure op uzelf. Let erop dat u bij het selecteren en
kopiëren van versleutelde tekst alle versleutelde tekst kiest en niets anders, want anders mislukt het ontsleutelen.

Voor bestanden: het is voor de versleuteling niet nodig bytes uit te sluiten. Door bijvoorbeeld alleen de cijfers in
een gegevensbestand te versleutelen, kunt u echter een versleuteld gegevensbestand maken dat volkomen leesbaar is,
maar waarin alle numerieke gegevens, en niets anders, zijn veranderd in andere numerieke gegevens. Dit werkt meestal
niet voor documenten, omdat zulke bestanden veel verborgen bytes voor de opmaak bevatten die ook worden versleuteld.

Ten slotte kan het versleutelen van bestanden in plaats van teksten zowel krachtiger als minder riskant zijn voor het ontsleutelen, maar voor
korte versleutelde berichten is het kopiëren van versleutelde tekst naar bijvoorbeeld een e-mail heel snel en eenvoudig, als u de regels
hierboven volgt. Er hoeven geen bestanden aan de e-mails te worden toegevoegd, wat prettig kan zijn voor wie bang is voor virussen in bijlagen.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ascii</source>
        <translation>Ascii</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Tekensets</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Set NIET versleutelde tekens (bytes)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>Tekenset bij&amp;werken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>&amp;Selecteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Set VERSLEUTELDE tekens (bytes)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Nieuwe set</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Voer de naam van een nieuwe set in</translation>
    </message>
</context>
<context>
    <name>TfrmDepend</name>
    <message>
        <location filename="../src/gui/options/TfrmDepend.cpp" line="+57"/>
        <source>Diffusion</source>
        <translation>Diffusie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None (default)</source>
        <translation>Geen (standaard)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Gedeeltelijk (standaard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfrmKeyGen</name>
    <message>
        <location filename="../src/gui/keys/TfrmKeyGen.cpp" line="+26"/>
        <source>Choose length of key and type of characters, then start the generator.</source>
        <translation>Kies de lengte van de sleutel en het soort tekens, en start dan de generator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>De gekozen set bevat geen tekens, dus deze set kan niet worden gebruikt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>Er is een lege set gekozen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Beweeg de muis over het kader, minstens tot &apos;100%&apos; is bereikt, en gebruik dan op elk gewenst moment &apos;Sleutel ophalen&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>U kunt nu op elk moment op de knop &apos;Sleutel ophalen&apos; klikken (of op Enter drukken), maar hoe meer bewegingen, hoe beter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>De sleutel wordt gemaakt uit uw muisbewegingen. Even geduld...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Sleutel gemaakt uit uw muisbewegingen en de tijd van de interne klok.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>Er is een interne fout opgetreden in Cindral!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Sleutelgenerator</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Kies de lengte van de sleutel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Aantal tekens in de sleutel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Bijbehorende bitlengte:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Kies het soort tekens in de sleutel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>Generator &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>Sleutel &amp;ophalen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Kader om de muisaanwijzer overheen te bewegen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Uw sleutels wijzigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Gegevens versleutelen (vergrendelen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Gegevens ontsleutelen (ontgrendelen)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Onversleutelde gegevens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Onversleutelde tekst</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>Onversleuteld bestand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Bijnamen van sleutels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Kies een bestaande sleutel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Versleutelde gegevens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Versleutelde tekst</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>Versleuteld bestand</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Sleutels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>V&amp;ersleutelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>&amp;Ontsleutelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>Alles te&amp;rugzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>Alles &amp;selecteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Diffusie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutaties...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>&amp;Tekensets...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>Onversleutelde bestanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>Versleutelde bestanden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>Invoerbestand (onversleuteld)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>Invoerbestanden (onversleuteld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>Uitvoerbestand (versleuteld)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>Uitvoerbestanden (versleuteld)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>Uitvoerbestand (onversleuteld)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>Uitvoerbestanden (onversleuteld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>Invoerbestand (versleuteld)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>Invoerbestanden (versleuteld)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>Het bestand is versleuteld (vergrendeld).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>De bestanden zijn versleuteld (vergrendeld).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>Het bestand is ontsleuteld (ontgrendeld).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>De bestanden zijn ontsleuteld (ontgrendeld).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Voer het juiste wachtwoord in om de paren van sleutel en bijnaam te ontsleutelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>Bij een onjuist wachtwoord worden de bijnamen vervangen door onzin; sluit dan het</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>programma af, start het opnieuw en voer het juiste wachtwoord in.</translation>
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
        <translation>Verhogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Mate van willekeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Standaard:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Soort permutaties</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutaties</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic (default)</source>
        <translation>Dynamisch (standaard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Statisch (standaard)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Dit programma versleutelt en ontsleutelt gegevens met de sleutels die u
opgeeft. Het beveiligingsniveau hangt sterk af van uw keuzes. Korte
sleutels met eenvoudige woorden, zoals namen, zijn voor anderen gemakkelijk
te raden. Elke korte reeks woorden die in woordenboeken voorkomt, kan met
speciaal daarvoor ontworpen programma&apos;s worden achterhaald.

Kies daarom lange sleutels, bijvoorbeeld hele zinnen uit een boek,
een krant of iets dergelijks, of nog beter: gebruik onzinwoorden
of gewoon lange reeksen tekens. De &apos;Sleutelgenerator&apos; is daarvoor
een handig hulpmiddel. Om te helpen onthouden welke sleutel is
gebruikt, hoort bij elke sleutel een bijnaam naar keuze. Bijnamen
hebben geen enkele invloed op de versleuteling; ze zijn er alleen
voor uw gemak en mogen best uit eenvoudige woorden en/of namen
bestaan, zie de voorbeelden.

NB! Te lange sleutels kunnen verboden zijn. Raadpleeg de lokale wetgeving.

Zowel uw bijnamen als uw sleutels worden op uw computer opgeslagen in een
database die het Register heet. Andere gebruikers van deze computer kunnen
bij deze sleutels, vooral een eventuele beheerder. Daarom kunt u ervoor
kiezen deze bijnamen en sleutels versleuteld op te slaan met een wachtwoord,
dat als sleutel dient. Dit wachtwoord (deze sleutel) wordt echter niet in
het Register opgeslagen, zodat niemand er toegang toe kan krijgen.

Bij het starten van het programma wordt u om het wachtwoord
gevraagd, dat vervolgens de opgeslagen bijnamen en sleutels
ontsleutelt, alleen voor gebruik zolang het programma draait. Ook
dit wachtwoord moet u zorgvuldig kiezen, maar omdat er geen bijnaam
bij hoort, kunt u iets kiezen dat gemakkelijker te onthouden is dan
de hierboven genoemde sleutels. Dit wachtwoord beschermt u alleen
tegen andere gebruikers van deze computer en eventuele beheerders.
De echte sleutels dienen de veiligheid van uw gegevens, hoe u die
ook verspreidt: via diskettes, netwerk, e-mail, cd&apos;s of anderszins.

Veel succes met Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Bijnaam gekozen. De bijbehorende sleutel staat hierboven.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Stel de bijnaam en de sleutel naar wens in (de Sleutelgenerator wordt aanbevolen) en sla ze op als u klaar bent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Wijzig de bijnaam en/of de sleutel (de Sleutelgenerator wordt aanbevolen) en sla ze op als u klaar bent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Nieuw paar aangemaakt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Wijziging opgeslagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>Weet u zeker dat u dit paar van bijnaam en sleutel definitief wilt verwijderen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>VERWIJDEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>Er is niets verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Bijnaam en sleutel verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> Er zijn er geen meer over, dus de oorspronkelijke zijn teruggezet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Sleutel overgenomen uit de Sleutelgenerator. Sla hem nu op als u hem later wilt gebruiken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>Er is geen sleutel overgenomen uit de Sleutelgenerator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>De sleutel is te lang om in het Register te worden opgeslagen! Hij wordt nu ingekort tot de maximale lengte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>De sleutel wordt ingekort...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>De sleutel is ingekort tot de maximale lengte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Voer een wachtwoord in om de bijnamen &amp;&amp; sleutels te versleutelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Voer hetzelfde wachtwoord nogmaals in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>De twee wachtwoorden verschillen, dus er is geen wachtwoord gekozen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>Er is geen wachtwoord gekozen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>Er is geen wachtwoord gekozen.</translation>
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
        <translation>De sleutels en bijnamen worden nu versleuteld opgeslagen met uw wachtwoord.
Voortaan wordt u bij het starten van het programma om dit wachtwoord gevraagd.
Elk wachtwoord wordt geaccepteerd, maar de opgeslagen sleutels en bijnamen
worden ontsleuteld met het ingevoerde wachtwoord, en als dat onjuist is, zijn
onzinnige sleutels en bijnamen het resultaat. Zonder het juiste wachtwoord
kan dus niemand (ook uzelf niet) uw opgeslagen sleutels gebruiken.

NB! Om veiligheidsredenen wordt dit wachtwoord NIET opgeslagen! Daarom
kan het programma niet controleren of het ingevoerde wachtwoord juist
is. U kunt dat echter gemakkelijk nagaan door naar de bijnamen te kijken
en te zien of ze zijn zoals u verwacht. Zijn ze nog &apos;versleuteld&apos;, sluit dan
het programma af en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>Het opgegeven wachtwoord is geactiveerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Als u ervoor kiest het wachtwoord te verwijderen, worden de bijnamen en sleutels opgeslagen zoals u ze nu ziet. Als u bij het starten van het programma het verkeerde wachtwoord hebt ingevoerd (zodat u nu niet de oorspronkelijke bijnamen/sleutels ziet), raden we u af hiermee door te gaan, want anders zijn ze voorgoed verloren!

Wilt u het wachtwoord verwijderen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>De sleutels en bijnamen worden nu opgeslagen zoals ze hier worden getoond, zonder wachtwoord.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>Het wachtwoord is verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>Het wachtwoord is nog steeds actief.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Bijnamen, sleutels &amp; wachtwoord</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Bijnamen van sleutels</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Kies uit de lijst om te wijzigen/verwijderen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Een nieuw paar van bijnaam en sleutel maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Het gekozen paar van bijnaam en sleutel wijzigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Het gekozen paar van bijnaam en sleutel verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Het gemaakte of gewijzigde paar van bijnaam en sleutel opslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Voer een nieuwe naam in voor de oude/nieuwe sleutel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>Sleutel&amp;generator</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Voer de echte sleutel in waarnaar de bijnaam verwijst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Zeer belangrijke informatie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Een maat voor het beveiligingsniveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Bijvoorbeeld: 1.47e+166 = 1.47 * 10...0 met 166 nullen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Aantal tekens in de sleutel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Bitlengte van de gekozen sleutel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Mogelijke sleutels van deze lengte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Uw bijnamen en sleutels met een wachtwoord beschermen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Aanvinken om een wachtwoord in te stellen, uitvinken om het te verwijderen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Dit venster sluiten. Niet-opgeslagen waarden gaan verloren.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Nieuwe bijnaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Nieuwe sleutel</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
</TS>
