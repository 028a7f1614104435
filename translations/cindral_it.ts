<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Spazio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Virgolette doppie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Cancelletto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Dollaro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Percento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>E commerciale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Virgoletta singola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Parentesi tonda aperta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Parentesi tonda chiusa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyphen / Minus</source>
        <translation>Trattino / Meno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Punto / Punto fermo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digit</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colon</source>
        <translation>Due punti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than</source>
        <translation>Minore di</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greater than</source>
        <translation>Maggiore di</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Punto interrogativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Chiocciola</translation>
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
        <translation>Lettera maiuscola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Parentesi quadra aperta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Barra rovesciata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Parentesi quadra chiusa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Cappuccio / accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Trattino basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave</source>
        <translation>Accento grave</translation>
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
        <translation>Lettera minuscola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left brace</source>
        <translation>Parentesi graffa aperta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Pipe / Barra verticale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Parentesi graffa chiusa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (simile)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>f corsiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>doppia virgola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>puntini di sospensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>croce / obelisco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>croce doppia / diesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>cappuccio / accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>per mille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S con pipa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>legatura OE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z con pipa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted apostrophe</source>
        <translation>apostrofo rovesciato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apostrophe</source>
        <translation>apostrofo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted double apostrophes</source>
        <translation>doppio apostrofo rovesciato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>doppio apostrofo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>punto elenco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>lineetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s con pipa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>legatura oe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z con pipa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y con dieresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / spazio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>punto esclamativo capovolto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cent</source>
        <translation>centesimo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pound</source>
        <translation>sterlina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>otimes</source>
        <translation>otimes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of CR)</source>
        <translation>(usato al posto di CR)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>barra verticale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>simbolo di sezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>dieresi</translation>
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
        <translation>a in esponente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>negazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>trattino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>barra / macron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>più-meno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>al quadrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>acute</source>
        <translation>accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mu</source>
        <translation>mu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>paragraph sign / pilcrow</source>
        <translation>segno di paragrafo / piede di mosca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>punto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>cediglia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>1 in esponente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>0 in esponente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>punto interrogativo capovolto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A con tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A con anello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>legatura AE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C con cediglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E con dieresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I con dieresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(usato al posto di HT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O con accento acuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O barrata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U con accento circonflesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(usato al posto di SP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a con tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a con anello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>legatura ae</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c con cediglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e con dieresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i con dieresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n tilde</source>
        <translation>n con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o grave</source>
        <translation>o con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o con accento acuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o con accento circonflesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>diviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o barrata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u con accento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u con accento circonflesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u con dieresi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y con accento acuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(usato al posto di LF)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y con dieresi</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Inizializzazione di Cindral con la tua chiave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Decifratura in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>Preparazione del testo in chiaro per la cifratura...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>Preparazione del testo cifrato per la decifratura...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>Preparazione del testo in chiaro per la visualizzazione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>L&apos;elaborazione è stata annullata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>Il testo non può essere cifrato perché contiene un carattere riservato: %1<byte value="xd"/>
Forse questo testo è già cifrato? Altrimenti, salva prima il testo in un file<byte value="xd"/>
e poi cifra invece il file. I file non hanno limitazioni di questo tipo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>Il file di input %1 non esiste!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>Il file di input %1 è una cartella, non un file!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>Non hai il permesso di leggere il file di input %1!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>Il file di output %1 è una cartella, non un file!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>Il file di output %1 non è un file regolare (forse un dispositivo o una pipe)!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>Non hai il permesso di sovrascrivere il file di output %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>Non è stato possibile aprire il file di output %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Un altro programma continuava a spostarlo o a sostituirlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>Il file di output %1 è un collegamento simbolico a un file che non esiste!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>Non è stato possibile leggere il file di input %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>Non hai il permesso di scrivere nel file %1! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>la copia intermedia di %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>il file è finito prima del previsto (forse un altro programma lo ha accorciato)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>Sono stati letti solo %1 byte su %2!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>Sono stati scritti solo %1 byte su %2!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>Sono stati letti solo %1 byte su %2! Non è stato possibile leggere %3: %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>Sono stati scritti solo %1 byte su %2! Non è stato possibile scrivere %3: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>Non è stato possibile sostituire il file di output %1! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>%1 è già in elaborazione in un&apos;altra esecuzione di Cindral.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>Il file di input %1 è stato modificato da un altro programma durante l&apos;elaborazione! Non è stato scritto nulla; il file è rimasto come lo ha lasciato quel programma.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>Il file di output %1 è stato modificato da un altro programma durante l&apos;elaborazione! È rimasto come lo ha lasciato quel programma.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>Il file di output %1 è stato creato da un altro programma (o da un&apos;altra esecuzione di Cindral) durante l&apos;elaborazione! È stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>La chiave è lunga %1 byte; Cindral accetta chiavi di al massimo %2 byte.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>proprietario e gruppo (utente %1, gruppo %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>proprietario (utente %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>gruppo (gruppo %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Ora appartiene all&apos;utente che ha eseguito Cindral, e solo quell&apos;utente vi ha accesso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Ora appartiene a un gruppo dell&apos;utente che ha eseguito Cindral, che non vi ha accesso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>Non è stato possibile ripristinare sul nuovo file %1 il precedente %2: %3. %4 (permessi %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>Non è stato possibile dare al nuovo file %1 la lista di controllo degli accessi del file che sostituisce: %2. Ora il suo gruppo non vi ha accesso (permessi %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>Non è stato possibile dare al nuovo file %1 gli attributi utente (user.*) del file che sostituisce: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>Il nuovo file %1 è al suo posto, ma non è stato possibile scrivere su disco la sua cartella: %2. La modifica potrebbe non sopravvivere a un&apos;interruzione di corrente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 ha %2 altro nome (collegamento fisso), che mostra ancora il vecchio contenuto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 ha %2 altri nomi (collegamenti fissi), che mostrano ancora il vecchio contenuto.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>Non c&apos;è abbastanza memoria per aprire le chiavi memorizzate: ricavarne la chiave dalla password richiede %1 MiB. Chiudi altri programmi e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 Non è stato memorizzato nulla; riprova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>&apos;%1&apos; non contiene un sale di %2 cifre esadecimali</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>&apos;%1&apos; e &apos;%2&apos; contengono %3 passaggi su %4 KiB, che non sono i costi di una password (da 1 a 1000 passaggi, da 8 KiB a 4 GiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 Non è stata creata alcuna chiave; riprova.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>Il carattere &apos;%1&apos; non può essere usato nei soprannomi e nelle chiavi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>Il carattere %1 della chiave non ha alcun byte in Windows-1252 e non può essere usato nelle chiavi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>Il carattere %1 della password non ha alcun byte in Windows-1252 e non può essere usato nelle password.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Scrivi o incolla qui il testo da cifrare (bloccare).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Incolla qui il testo già cifrato 
(bloccato) da decifrare 
(sbloccare).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Inserisci il percorso del file da cifrare (o usa Sfoglia...)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Inserisci il percorso del file da decifrare (o usa Sfoglia...)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Inserisci il testo da cifrare (bloccare).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Incolla il testo cifrato da decifrare (sbloccare).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Pronto a cifrare (bloccare) il testo (%1 carattere).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Pronto a cifrare (bloccare) il testo (%1 caratteri).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Pronto a decifrare (sbloccare) il testo cifrato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>La cifratura non è riuscita!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>La decifratura non è riuscita!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>Il testo è cifrato (bloccato). Ora puoi selezionare il risultato, tagliarlo o copiarlo e incollarlo in altre applicazioni.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>Il testo è decifrato (sbloccato).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>Il testo è troppo grande per essere cifrato!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Salva il messaggio in un file e cifra invece il file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>Il testo cifrato è troppo grande per essere decifrato!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>Devi invece farti mandare il messaggio cifrato come file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>Si è verificato un errore sconosciuto in Cindral!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>Il testo contiene un carattere che non può essere cifrato come testo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Salva il testo in un file e cifra invece il file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>Il testo contiene un carattere che non può essere decifrato come testo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Un testo cifrato non contiene caratteri del genere; incollalo di nuovo così come l&apos;hai ricevuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Chiave scelta tramite il suo soprannome.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>Il file di input non esiste!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>Non hai il permesso di lettura sul file di input (potrebbe essere una cartella)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>L&apos;input non è un file!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>Non hai il permesso di scrittura sul file di output!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>L&apos;output non è un file!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Pronto a cifrare (bloccare) il file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Pronto a decifrare (sbloccare) il file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> NB! Il file di output esiste già e verrà sovrascritto, se prima non lo cambi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> NB! Ha %1 altro nome (collegamento fisso), che mostrerà ancora il vecchio contenuto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> NB! Ha %1 altri nomi (collegamenti fissi), che mostreranno ancora il vecchio contenuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Pronto a cifrare (bloccare) i file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Pronto a decifrare (sbloccare) i file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> NB! I file di input verranno sovrascritti dai file di output!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>Nessun file trovato!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>Nessun file scelto!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Scegli i file da cifrare (bloccare)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Scegli i file da decifrare (sbloccare)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Sfoglia file di input...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Inserisci il file di output della decifratura (o usa Sfoglia...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Inserisci il file di output della cifratura (o usa Sfoglia...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Scegli il file da cifrare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Scegli il file da decifrare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Ferma l&apos;elaborazione; il file in lavorazione resta com&apos;era</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>La cifratura è stata annullata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>La decifratura è stata annullata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> Non è stato scritto nulla; i file sono com&apos;erano.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>Cifrati (bloccati) %1 file su %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>Decifrati (sbloccati) %1 file su %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> Non riusciti: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Lasciati com&apos;erano dall&apos;annullamento: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Questi restano scelti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Cifrati (bloccati):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Decifrati (sbloccati):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>Non riusciti, e ancora scelti:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Lasciati com&apos;erano dall&apos;annullamento, e ancora scelti:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Completati, con questi avvisi:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>Non riusciti, e lasciati com&apos;erano:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Lasciati com&apos;erano dall&apos;annullamento:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Non si possono scegliere altri file mentre è in corso un&apos;elaborazione; attendi che finisca, oppure annullala.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>I nomi dei file non si possono cambiare mentre è in corso un&apos;elaborazione; attendi che finisca, oppure annullala.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>Fermare l&apos;elaborazione e uscire?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>Non è stato possibile scegliere questi elementi, che vengono esclusi:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>è una cartella; scegli invece i file che contiene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>è di sola lettura, quindi non può essere sovrascritto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>La cartella di output %1 non esiste!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>Non hai il permesso di scrittura sulla cartella di output %1!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>Non è stato possibile aprire la pagina della guida in un browser web.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>La pagina è il file:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Avanzamento dell&apos;elaborazione</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>Attenzione! Opzioni non predefinite in uso per: %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>&apos;Diffusione&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>&apos;Permutazioni&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>&apos;Set di caratteri&apos; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Benvenuto in Cindral, v%1 --- che cifra con facilità sia messaggi di testo sia file di qualsiasi tipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Tutte le opzioni sono state riportate ai valori predefiniti)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Reimposta chiavi, password e opzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>Vuoi davvero riportare tutto ai valori predefiniti?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Tutte le chiavi, la password e tutte le opzioni sono state riportate ai valori predefiniti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>Ora il programma verrà chiuso. Riavvialo per continuare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>Nessuna modifica.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>Sono stati scelti i valori predefiniti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>Attenzione! È stato scelto un valore non predefinito. Leggi le informazioni qui sopra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>Attenzione! È stato scelto almeno un valore non predefinito. Leggi le informazioni qui sopra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Informazioni molto importanti</translation>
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
        <translation>Senza diffusione, tutti i caratteri vengono cifrati uno per uno, senza
alcuna dipendenza tra loro. La diffusione aggiunge questo legame:
modificare un carattere dell&apos;input non influisce solo sulla sua
cifratura, ma anche su quella di altri. L&apos;alternativa &apos;Parziale&apos;
influisce sui dati dopo la modifica, ma non prima (più avanti nel
testo/file, non più indietro/sopra), mentre &apos;Completa&apos; crea dipendenze
in entrambe le direzioni: qualunque modifica dei dati in chiaro
influisce su tutti i dati cifrati (è la più lenta).

Con queste alternative puoi cambiare il livello di sicurezza contro
attacchi avanzati volti a decifrare i tuoi dati cifrati.

Di norma i valori predefiniti sono più che soddisfacenti; per maggiori
informazioni su queste opzioni, consulta la guida.

Tieni presente che per decifrare bisogna usare esattamente le stesse
alternative usate per cifrare. Decifrare con alternative diverse
restituisce dati senza senso. Perciò, se per cifrare non usi le scelte
predefinite, assicurati bene che per decifrare si usino le stesse
alternative, soprattutto quando invii i dati cifrati a qualcun altro.</translation>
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
        <translation>Senza permutazioni, la cifratura del carattere numero x dei dati in chiaro
si trova alla posizione x dei dati cifrati. Le permutazioni rimescolano queste
posizioni. I dati vengono sempre letti e scritti a blocchi, che possono essere
di diverse migliaia di caratteri. Le permutazioni avvengono sempre all&apos;interno
di questi blocchi. &apos;Dinamica&apos; significa che in ogni blocco si usano permutazioni
di tipo diverso, mentre &apos;Statica&apos; usa sempre le stesse (più veloce). Più alto è
il grado di casualità, più permutazioni si fanno (e più lento è il programma).

Con queste alternative puoi cambiare il livello di sicurezza contro attacchi
avanzati volti a decifrare i tuoi dati cifrati. Di norma i valori predefiniti sono
più che sufficienti; per saperne di più su queste opzioni, consulta la guida.

Tieni presente che per decifrare bisogna usare esattamente le stesse alternative
usate per cifrare. Decifrare con alternative diverse restituisce dati senza senso.
Perciò, se per cifrare non usi le scelte predefinite, assicurati bene che per
decifrare si usino le stesse alternative, soprattutto quando invii i dati cifrati
a qualcun altro.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Chiavi e password non possono essere tenute fuori dall&apos;area di swap: il sistema ha rifiutato di bloccare la memoria (%1). Cindral prosegue; aumenta il limite di memoria bloccata (ulimit -l) per tenerle fuori dallo swap.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>La sorgente di numeri casuali del sistema non ha funzionato: %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati per &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati per &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>Il file delle impostazioni %1 è bloccato da un altro programma da più di 5 secondi. Chiudi l&apos;altro programma (forse un altro Cindral) e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>Il file %1 non è un file di impostazioni di Cindral. Spostalo altrove, oppure fai puntare CINDRAL_SETTINGS al file giusto; Cindral si avvierà quindi con impostazioni nuove.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>Il file delle impostazioni %1 è stato scritto da una versione più recente di Cindral. Usa quella versione, oppure sposta altrove il file perché Cindral si avvii con impostazioni nuove.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>Il file delle impostazioni %1 è danneggiato: %2. Ripristinalo da un backup, oppure spostalo altrove perché Cindral si avvii con impostazioni nuove (le chiavi memorizzate andranno allora perse).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>Il file delle impostazioni %1 è una cartella, non un file. Sposta altrove la cartella e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>Il file delle impostazioni %1 non può essere creato: %2. Verifica che la sua cartella esista o si possa creare, e che tu possa scriverci.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>Il file delle impostazioni %1 non può essere aperto: %2. Verifica che sia un file che puoi leggere e scrivere.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>Il file delle impostazioni %1 non può essere scritto: %2. Libera un po&apos; di spazio sul suo disco o rendilo scrivibile, poi riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>Non è stato possibile usare il file delle impostazioni %1: %2. Controlla il suo disco e riprova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>&apos;%1&apos; contiene un testo dove va un numero</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>&apos;%1&apos; contiene un numero dove va un testo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>&apos;%1&apos; contiene %2 byte dove va un numero di 4 byte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>&apos;%1&apos; contiene %2 byte, più dei %3 che un testo memorizzato può contenere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>&apos;%1&apos; indica %2 voci, ma sotto %4 sono memorizzati solo %3 valori</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Il file delle impostazioni %1 poteva essere letto o scritto da altri utenti (permessi %2); ora è solo tuo (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>Il file delle impostazioni %1 può essere letto o scritto da altri utenti (permessi %2), e Cindral non è riuscito a cambiarlo: %3. Rendilo solo tuo con chmod 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>La cartella %1 del file delle impostazioni era accessibile ad altri utenti (permessi %2); ora è solo tua (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>La cartella %1 del file delle impostazioni è accessibile ad altri utenti (permessi %2), e Cindral non è riuscito a cambiarlo: %3. Rendila solo tua con chmod 700.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Un testo memorizzato contiene al massimo %1 byte; questo ne ha %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encryption of text messages and arbitrary files
with keys kept under nicknames.</source>
        <translation>Cifratura di messaggi di testo e di file di ogni tipo
con chiavi conservate sotto dei soprannomi.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Caricamento dei dati...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>Il set predefinito non può essere modificato! Leggi le &apos;Informazioni molto importanti&apos; qui sotto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Attenzione: questo non è il set predefinito! Leggi le informazioni qui sopra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>Ora vedi i set disponibili per cifrare/decifrare testi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>Ora vedi i set disponibili per cifrare/decifrare file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Set di caratteri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Usa la freccia verso destra qui sopra per spostare i byte selezionati nell&apos;altro set.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Usa la freccia verso sinistra qui sopra per spostare i byte selezionati nell&apos;altro set.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Byte selezionati spostati. Ora puoi selezionare e spostare altri byte, oppure salvare il set con &apos;Aggiorna set di caratteri&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Questo set è ora memorizzato per usi futuri.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>Attenzione! È stato scelto un set di caratteri non predefinito. Leggi le Informazioni molto importanti qui sotto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>Non è stato scelto alcun nuovo set!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Spiacente, ma per i testi il byte con valore ascii %1 non può essere cifrato!
Per poter cifrare questo byte, salva i dati in un file e cifra invece il file.
Per maggiori informazioni consulta la documentazione.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Spiacente, ma per i testi il byte con valore ascii %1 deve essere cifrato!
Per poter non cifrare questo byte, salva i dati in un file e cifra invece il file.
Per maggiori informazioni consulta la documentazione.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Dal set predefinito è stato creato un nuovo set di nome &apos;%1&apos;. Ora puoi modificarlo come preferisci.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>Il set &apos;%1&apos; è stato eliminato!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>Il nome non può essere memorizzato: il carattere &apos;%1&apos; non ha alcun byte nella tabella dei caratteri del programma.</translation>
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
        <translation>Tutti i dati, sia testi sia file, sono composti da byte (ascii da 0 a 255). Il programma cifra e decifra il tipo di byte che scegli
e lascia il resto com&apos;è. Specifichi un set di byte da cifrare, e ogni byte dei dati che appartiene a questo set viene cifrato in
un byte casuale dello stesso set. Con il programma vengono forniti alcuni set, il primo è il predefinito. Puoi aggiungere, modificare
e rimuovere questi set a piacere, tranne quello predefinito. Per decifrare i dati DEVI usare esattamente lo stesso set usato per cifrarli;
altrimenti il risultato non sarà corretto. Perciò, se per cifrare non usi il set predefinito, assicurati bene che per decifrare si usi
lo stesso set, soprattutto quando invii i dati cifrati a qualcun altro.

Per i testi: copiare testi cifrati in alcuni programmi di posta o di videoscrittura, come per esempio Outlook o Word, può alterare
il testo senza avvisare l&apos;utente, soprattutto quando il set dei caratteri cifrati comprende alcuni byte speciali.
La maggior parte di questi è esclusa dal set predefinito per i testi, ma a seconda del mezzo scelto per trasferire i dati cifrati,
potrebbe essere necessario escludere altri byte. Se vuoi copiare un testo cifrato e inviarlo per e-mail a qualcun altro, prova prima
l&apos;intera procedura su te stesso. Quando selezioni e copi un testo cifrato, è importante scegliere tutto il testo cifrato
e nient&apos;altro, altrimenti la decifratura non riuscirà.

Per i file: non c&apos;è bisogno di escludere alcun byte ai fini della cifratura. Tuttavia, cifrando per esempio solo le cifre di un file di dati,
puoi creare un file di dati cifrato perfettamente leggibile, in cui però tutti i dati numerici, e nient&apos;altro, sono cambiati in altri
dati numerici. Di solito questo non funziona con i documenti, perché questi file contengono molti byte nascosti per l&apos;impaginazione,
che verrebbero cifrati anch&apos;essi.

Infine, cifrare file invece di testi può essere più efficace e meno rischioso ai fini della decifratura, ma per trasferire brevi
messaggi cifrati, copiare il testo cifrato per esempio in un&apos;e-mail può essere molto rapido e semplice, purché si seguano le regole
qui sopra. Non occorre allegare file alle e-mail, il che può rassicurare chi teme i virus negli allegati.</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Set di caratteri</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Set dei caratteri NON cifrati (byte)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>A&amp;ggiorna set di caratteri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>&amp;Seleziona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Set dei caratteri CIFRATI (byte)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Nuovo set</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Inserisci il nome di un nuovo set</translation>
    </message>
</context>
<context>
    <name>TfrmDepend</name>
    <message>
        <location filename="../src/gui/options/TfrmDepend.cpp" line="+57"/>
        <source>Diffusion</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None (default)</source>
        <translation>Nessuna (predefinita)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some</source>
        <translation>Parziale</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Parziale (predefinita)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmKeyGen</name>
    <message>
        <location filename="../src/gui/keys/TfrmKeyGen.cpp" line="+26"/>
        <source>Choose length of key and type of characters, then start the generator.</source>
        <translation>Scegli la lunghezza della chiave e il tipo di caratteri, poi avvia il generatore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>Il set scelto non contiene caratteri, quindi non può essere usato!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>È stato scelto un set vuoto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Muovi il mouse sopra il riquadro almeno finché non raggiungi &apos;100%&apos;, poi usa &apos;Ottieni chiave&apos; quando vuoi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>Ora puoi fare clic sul pulsante &apos;Ottieni chiave&apos; quando vuoi (o premere Invio), ma più movimenti fai, meglio è.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>Generazione della chiave dai movimenti del mouse. Attendi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Chiave generata dai movimenti del mouse e dall&apos;ora dell&apos;orologio interno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>Si è verificato un errore interno in Cindral!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Generatore di chiavi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Scegli la lunghezza della chiave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Numero di caratteri della chiave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Lunghezza corrispondente in bit:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Scegli il tipo di caratteri della chiave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>&amp;Avvia generatore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>&amp;Ottieni chiave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Riquadro su cui muovere il puntatore del mouse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Modifica le tue chiavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Cifra (blocca) i dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Decifra (sblocca) i dati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Dati in chiaro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Testo in chiaro</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>File in chiaro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Soprannomi delle chiavi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Scegli una chiave esistente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Dati cifrati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Testo cifrato</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>File cifrato</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Chiavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>&amp;Decifra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>&amp;Reimposta tutto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Diffusione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutazioni...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>Set di &amp;caratteri...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>File in chiaro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>File cifrati</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>File di input (in chiaro)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>File di input (in chiaro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>File di output (cifrato)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>File di output (cifrati)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>File di output (in chiaro)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>File di output (in chiaro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>File di input (cifrato)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>File di input (cifrati)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>Il file è cifrato (bloccato).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>I file sono cifrati (bloccati).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>Il file è decifrato (sbloccato).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>I file sono decifrati (sbloccati).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Inserisci la password corretta per decifrare le coppie chiave/soprannome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>Se è sbagliata, i soprannomi sono sostituiti da testi senza senso; in tal caso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>esci dal programma, riavvialo e inserisci la password corretta.</translation>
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
        <translation>Aumenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Grado di casualità</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Predefinito:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Tipo di permutazioni</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutazioni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static</source>
        <translation>Statica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic (default)</source>
        <translation>Dinamica (predefinita)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Statica (predefinita)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Questo programma cifra e decifra i dati usando le chiavi che fornisci.
Il livello di sicurezza dipende molto dalle tue scelte. Chiavi corte
fatte di parole semplici, come i nomi, sono facili da indovinare.
Qualsiasi breve sequenza di parole presenti nei dizionari può essere
scoperta con programmi appositamente progettati.

Perciò scegli chiavi lunghe, per esempio frasi intere da un libro,
da un giornale o simili, o meglio ancora usa parole senza senso o
semplicemente lunghe sequenze di caratteri. Il &apos;Generatore di chiavi&apos;
è uno strumento utile a questo scopo. Per ricordare più facilmente
quale chiave hai usato, associa a ogni chiave un soprannome a scelta.
I soprannomi non influiscono in alcun modo sulla cifratura; servono
solo per comodità e possono benissimo essere composti da parole
semplici e/o nomi, vedi gli esempi.

NB! Chiavi troppo lunghe possono essere illegali: verifica le leggi locali.

Sia i soprannomi sia le chiavi sono memorizzati nel tuo computer
in un database chiamato Registro. Altri utenti del computer possono
accedere a queste chiavi, in particolare un eventuale amministratore.
Perciò puoi scegliere di memorizzare soprannomi e chiavi cifrati con
una password, che farà da chiave. Questa password/chiave però non
verrà memorizzata nel Registro, quindi nessuno potrà accedervi.

All&apos;avvio del programma ti verrà chiesta la password, che viene poi
usata per decifrare i soprannomi e le chiavi memorizzati, solo per
il tempo in cui il programma è in esecuzione. Anche questa password
va scelta con cura, ma poiché non le è associato alcun soprannome,
puoi scegliere qualcosa di più facile da ricordare rispetto alle chiavi
menzionate sopra. Questa password serve solo a proteggerti da altri
utenti di questo computer e da eventuali amministratori. Le vere chiavi
servono alla sicurezza dei tuoi dati, in qualunque modo tu scelga di
distribuirli: floppy, rete, e-mail, CD o altro.

Buon lavoro con Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Soprannome scelto. La chiave corrispondente è mostrata qui sopra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Imposta il soprannome e la chiave (si consiglia il Generatore di chiavi) ai valori desiderati e salva quando hai finito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Modifica il soprannome e/o la chiave (si consiglia il Generatore di chiavi) e salva quando hai finito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Nuova coppia creata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Modifica salvata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>Vuoi davvero eliminare definitivamente questa coppia soprannome-chiave?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>Non è stato eliminato nulla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Coppia soprannome-chiave eliminata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> Non ne è rimasta nessuna, quindi sono state ripristinate quelle originali.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Chiave copiata dal Generatore di chiavi. Salvala ora, se vuoi usarla in seguito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>Nessuna chiave è stata copiata dal Generatore di chiavi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>La chiave è troppo lunga per essere memorizzata nel Registro! Ora verrà troncata alla lunghezza massima.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>Troncamento della chiave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>La chiave è stata troncata alla lunghezza massima.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Inserisci una password per cifrare soprannomi &amp;&amp; chiavi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Inserisci di nuovo la stessa password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>Le due password sono diverse, quindi non è stata scelta alcuna password.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>Non è stata scelta alcuna password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>Non è stata scelta alcuna password.</translation>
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
        <translation>Le chiavi e i soprannomi sono ora memorizzati cifrati con la tua password.
D&apos;ora in poi ti verrà chiesta questa password all&apos;avvio del programma.
Qualsiasi password verrà accettata, ma le chiavi e i soprannomi memorizzati
verranno decifrati con la password inserita e, se è sbagliata, si otterranno
chiavi e soprannomi senza senso. Senza la password corretta, quindi,
nessuno (nemmeno tu) potrà usare le chiavi memorizzate.

NB! Per motivi di sicurezza, questa password NON viene memorizzata! Per questo
il programma non può verificare se la password inserita è corretta o no.
Puoi però verificarlo facilmente guardando i soprannomi e controllando
che siano come te li aspetti. Se sono ancora &apos;cifrati&apos;, esci dal
programma e riprova.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>La password indicata è ora attiva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Se scegli di togliere la password, i soprannomi e le chiavi verranno memorizzati come li vedi ora. Se all&apos;avvio del programma hai inserito la password sbagliata (e quindi ora non vedi i soprannomi/le chiavi originali), ti sconsigliamo di proseguire, perché altrimenti andranno persi per sempre!

Vuoi togliere la password?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>Le chiavi e i soprannomi sono ora memorizzati come sono mostrati qui, senza alcuna password.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>La password è stata tolta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>La password è ancora attiva.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Soprannomi, chiavi &amp; password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Soprannomi delle chiavi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Scegli dall&apos;elenco per modificare/eliminare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Crea una nuova coppia soprannome-chiave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Modifica la coppia soprannome-chiave scelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Elimina la coppia soprannome-chiave scelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Salva la coppia soprannome-chiave creata o modificata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Soprannome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Inserisci il nuovo nome della chiave vecchia/nuova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>&amp;Generatore di chiavi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Inserisci la vera chiave a cui si riferisce il soprannome</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Informazioni molto importanti</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Una misura del livello di sicurezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Per esempio: 1.47e+166 = 1.47 * 10...0 con 166 zeri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Numero di caratteri della chiave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Lunghezza in bit della chiave scelta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Chiavi possibili di questa lunghezza</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Proteggi i tuoi soprannomi e le tue chiavi con una password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Seleziona per impostare una password. Deseleziona per toglierla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Chiudi questa finestra. I valori non salvati andranno persi.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Nuovo soprannome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Nuova chiave</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
</TS>
