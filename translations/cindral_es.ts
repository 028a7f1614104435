<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Espacio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Comillas dobles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Almohadilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Dólar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Signo de porcentaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>Y comercial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Comilla simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Paréntesis izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Paréntesis derecho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyphen / Minus</source>
        <translation>Guion / Menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Punto</translation>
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
        <translation>Dígito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Arroba</translation>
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
        <translation>Letra mayúscula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Corchete izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Corchete derecho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Acento circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Guion bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave</source>
        <translation>Acento grave</translation>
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
        <translation>Letra minúscula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left brace</source>
        <translation>Llave izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Llave derecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (similar)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>f manuscrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>comas dobles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>puntos suspensivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>daga / óbelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>daga doble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>acento circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>por mil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S con caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>ligadura OE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z con caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted apostrophe</source>
        <translation>apóstrofo invertido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apostrophe</source>
        <translation>apóstrofo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted double apostrophes</source>
        <translation>apóstrofos dobles invertidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>apóstrofos dobles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>viñeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>raya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s con caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>ligadura oe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z con caron</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y con diéresis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / espacio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>signo de exclamación de apertura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cent</source>
        <translation>centavo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>otimes</source>
        <translation>otimes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of CR)</source>
        <translation>(se usa en lugar de CR)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>barra vertical partida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>signo de sección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>diéresis</translation>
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
        <translation>a volada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>negación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>macrón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>más-menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>acute</source>
        <translation>acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mu</source>
        <translation>mu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>paragraph sign / pilcrow</source>
        <translation>calderón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>punto medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>cedilla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>superíndice 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>o volada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>signo de interrogación de apertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A con tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A con anillo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>ligadura AE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C con cedilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E con diéresis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I con diéresis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(se usa en lugar de HT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O con acento agudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O con barra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U con circunflejo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(se usa en lugar de SP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a con tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a con anillo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>ligadura ae</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c con cedilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e con diéresis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i con diéresis</translation>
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
        <translation>o con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o con acento agudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o con circunflejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o con tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>división</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o con barra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u con acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u con circunflejo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u con diéresis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y con acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(se usa en lugar de LF)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y con diéresis</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Inicializando Cindral con su clave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>Preparando el texto sin cifrar para cifrarlo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>Preparando el texto cifrado para descifrarlo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>Preparando el texto sin cifrar para mostrarlo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>Se ha cancelado la operación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>El texto no se puede cifrar porque contiene un carácter reservado: %1<byte value="xd"/>
¿Quizá este texto ya está cifrado? Si no lo está, guarde primero el texto en un archivo<byte value="xd"/>
y después cifre el archivo. Los archivos no tienen esta limitación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>¡El archivo de entrada %1 no existe!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>¡El archivo de entrada %1 es una carpeta, no un archivo!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>¡No tiene permiso para leer el archivo de entrada %1!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>¡El archivo de salida %1 es una carpeta, no un archivo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>¡El archivo de salida %1 no es un archivo normal (quizá sea un dispositivo o una tubería)!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>¡No tiene permiso para sobrescribir el archivo de salida %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>¡No se ha podido abrir el archivo de salida %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Otro programa lo movía o lo sustituía una y otra vez</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>¡El archivo de salida %1 es un enlace simbólico a un archivo que no existe!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>¡No se ha podido leer el archivo de entrada %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>¡No tiene permiso para escribir en el archivo %1! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>la copia intermedia de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>el archivo terminó antes de lo previsto (puede que otro programa lo haya acortado)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>¡Solo se han podido leer %1 de %2 bytes!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>¡Solo se han podido escribir %1 de %2 bytes!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>¡Solo se han podido leer %1 de %2 bytes! Ha fallado la lectura de %3: %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>¡Solo se han podido escribir %1 de %2 bytes! Ha fallado la escritura de %3: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>¡No se ha podido sustituir el archivo de salida %1! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>Otra operación de Cindral está procesando %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>¡Otro programa ha modificado el archivo de entrada %1 durante la operación! No se ha escrito nada; el archivo se ha dejado tal como lo dejó ese programa.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>¡Otro programa ha modificado el archivo de salida %1 durante la operación! Se ha dejado tal como lo dejó ese programa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>¡Otro programa (u otra operación de Cindral) ha creado el archivo de salida %1 durante la operación! Se ha dejado como está.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>La clave tiene %1 bytes; Cindral admite claves de %2 bytes como máximo.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>propietario y grupo (usuario %1, grupo %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>propietario (usuario %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>grupo (grupo %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Ahora pertenece al usuario que ejecutó Cindral, y solo ese usuario tiene acceso a él</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Ahora pertenece a un grupo del usuario que ejecutó Cindral, que no tiene acceso a él</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>No se ha podido conservar en el nuevo archivo %1 el %2 que tenía: %3. %4 (permisos %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>No se ha podido dar al nuevo archivo %1 la lista de control de acceso del archivo al que sustituye: %2. Ahora su grupo no tiene acceso a él (permisos %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>No se han podido dar al nuevo archivo %1 los atributos de usuario (user.*) del archivo al que sustituye: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>El nuevo archivo %1 ya está en su sitio, pero su carpeta no se ha podido volcar al disco: %2. Puede que el cambio no sobreviva a un corte de corriente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 tiene %2 nombre más (enlace duro), que sigue mostrando el contenido anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 tiene %2 nombres más (enlaces duros), que siguen mostrando el contenido anterior.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>No hay memoria suficiente para abrir las claves guardadas: derivar su clave a partir de la contraseña necesita %1 MiB. Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 No se ha guardado nada; vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>&apos;%1&apos; no contiene una sal de %2 dígitos hexadecimales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>&apos;%1&apos; y &apos;%2&apos; contienen %3 pasadas sobre %4 KiB, que no son los costes de una contraseña (de 1 a 1000 pasadas, de 8 KiB a 4 GiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 No se ha creado ninguna clave; vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>El carácter &apos;%1&apos; no se puede usar en alias ni en claves.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>El carácter %1 de la clave no tiene byte en Windows-1252 y no se puede usar en claves.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>El carácter %1 de la contraseña no tiene byte en Windows-1252 y no se puede usar en contraseñas.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Escriba o pegue aquí el texto que desea cifrar (bloquear).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Pegue aquí el texto ya cifrado 
(bloqueado) que desea descifrar 
(desbloquear).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Escriba la ruta del archivo que desea cifrar (o use Examinar...)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Escriba la ruta del archivo que desea descifrar (o use Examinar...)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Escriba el texto que desea cifrar (bloquear).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Pegue el texto cifrado que desea descifrar (desbloquear).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Listo para cifrar (bloquear) el texto (%1 carácter).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Listo para cifrar (bloquear) el texto (%1 caracteres).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Listo para descifrar (desbloquear) el texto cifrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>¡El cifrado ha fallado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>¡El descifrado ha fallado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>El texto está cifrado (bloqueado). Ahora puede seleccionar el resultado, cortarlo o copiarlo y pegarlo en otras aplicaciones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>El texto está descifrado (desbloqueado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>¡El texto es demasiado grande para cifrarlo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Guarde el mensaje en un archivo y cifre el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>¡El texto cifrado es demasiado grande para descifrarlo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>Tendrá que recibir el mensaje cifrado como archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>¡Se ha producido un error desconocido en Cindral!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>El texto contiene un carácter que no se puede cifrar como texto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Guarde el texto en un archivo y cifre el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>El texto contiene un carácter que no se puede descifrar como texto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Un texto cifrado no contiene ese carácter; vuelva a pegarlo tal como lo recibió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Clave elegida por su alias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>¡El archivo de entrada no existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>¡No tiene permiso de lectura sobre el archivo de entrada (puede que sea un directorio)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>¡La entrada no es un archivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>¡No tiene permiso de escritura sobre el archivo de salida!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>¡La salida no es un archivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Listo para cifrar (bloquear) el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Listo para descifrar (desbloquear) el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> ¡Atención! El archivo de salida ya existe y se sobrescribirá si no lo cambia antes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> ¡Atención! Tiene %1 nombre más (enlace duro), que seguirá mostrando el contenido anterior.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> ¡Atención! Tiene %1 nombres más (enlaces duros), que seguirán mostrando el contenido anterior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Listo para cifrar (bloquear) los archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Listo para descifrar (desbloquear) los archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> ¡Atención! ¡Los archivos de salida sobrescribirán los archivos de entrada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>¡No se ha encontrado ningún archivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>¡No se ha elegido ningún archivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Elija los archivos que desea cifrar (bloquear)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Elija los archivos que desea descifrar (desbloquear)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Examinar archivos de entrada...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Escriba el archivo de salida del descifrado (o use Examinar...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Escriba el archivo de salida del cifrado (o use Examinar...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Elija el archivo que desea cifrar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Elija el archivo que desea descifrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Detener la operación; el archivo en proceso se queda como estaba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>Se ha cancelado el cifrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>Se ha cancelado el descifrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> No se ha escrito nada; los archivos están como estaban.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>Se han cifrado (bloqueado) %1 de %2 archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>Se han descifrado (desbloqueado) %1 de %2 archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> Fallidos: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Sin cambios por la cancelación: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Estos siguen elegidos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Cifrados (bloqueados):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Descifrados (desbloqueados):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>Fallidos, y todavía elegidos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Sin cambios por la cancelación, y todavía elegidos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Hecho, con estos avisos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>Fallidos, y sin cambios:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Sin cambios por la cancelación:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>No se pueden elegir otros archivos mientras hay una operación en curso; espere a que termine o cancélela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>No se pueden cambiar los nombres de archivo mientras hay una operación en curso; espere a que termine o cancélela.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>¿Detener la operación y salir?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>No se han podido elegir estos elementos y se han omitido:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>es una carpeta; elija en su lugar los archivos que contiene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>es de solo lectura, así que no se puede sobrescribir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>¡La carpeta de salida %1 no existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>¡No tiene permiso de escritura sobre la carpeta de salida %1!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>No se ha podido abrir la página de ayuda en un navegador web.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>La página es el archivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Progreso de la operación</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>¡Advertencia! Se están usando opciones no predeterminadas en: %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>&apos;Difusión&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>&apos;Permutaciones&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>&apos;Juegos de caracteres&apos; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Le damos la bienvenida a Cindral, v%1 --- que cifra con facilidad tanto mensajes de texto como archivos de cualquier tipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Todas las opciones están restablecidas a sus valores predeterminados)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Restablecer claves, contraseña y opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>¿Seguro que desea restablecer todo a sus valores predeterminados?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Todas las claves, la contraseña y todas las opciones se han restablecido a sus valores predeterminados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>El programa se cerrará ahora. Vuelva a iniciarlo para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>Se han elegido los valores predeterminados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>¡Advertencia! Se ha elegido un valor no predeterminado. Lea la información de arriba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>¡Advertencia! Se ha elegido al menos un valor no predeterminado. Lea la información de arriba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Información muy importante</translation>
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
        <translation>Sin difusión, todos los caracteres se cifran uno a uno, sin ninguna
dependencia entre ellos. La difusión añade esa relación, de modo
que cambiar un carácter de entrada no solo afecta al cifrado de ese
carácter, sino también al de otros. La opción &apos;Parcial&apos; afecta a los
datos posteriores al cambio, pero no a los anteriores (más adelante
en el texto/archivo, no antes/arriba), mientras que &apos;Completa&apos;
crea dependencias en ambos sentidos; cualquier cambio en los
datos sin cifrar afecta a todos los datos cifrados (la más lenta).

Con estas opciones puede modificar el nivel de seguridad frente
a ataques avanzados que intenten descifrar sus datos cifrados.

Normalmente, los valores predeterminados son bastante adecuados,
pero para más información sobre estas opciones, consulte la ayuda.

Tenga en cuenta que, para descifrar, deben usarse
exactamente las mismas opciones que para cifrar. Descifrar
con otras opciones devuelve datos sin sentido. Por eso, si
no usa las opciones predeterminadas para cifrar, asegúrese
bien de que se usan las mismas opciones para descifrar,
sobre todo cuando envíe los datos cifrados a otra persona.</translation>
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
        <translation>Sin ninguna permutación, el cifrado del carácter número x de los datos sin cifrar
estará en la posición x de los datos cifrados. Las permutaciones mezclan esas
posiciones. Los datos siempre se leen y se escriben en bloques, que pueden tener
varios miles de caracteres. Las permutaciones siempre se hacen dentro de esos
bloques. &apos;Dinámica&apos; significa que se usan distintos tipos de permutaciones en cada
bloque, mientras que &apos;Estática&apos; usa siempre la misma (más rápido). Cuanto mayor es
el grado de aleatoriedad, más permutaciones se hacen (y más lento va el programa).

Con estas opciones puede modificar el nivel de seguridad frente a ataques avanzados
que intenten descifrar sus datos cifrados. Normalmente, los valores predeterminados son
bastante adecuados, pero para más información sobre estas opciones, consulte la ayuda.

Tenga en cuenta que, para descifrar, deben usarse exactamente las
mismas opciones que para cifrar. Descifrar con otras opciones devuelve
datos sin sentido. Por eso, si no usa las opciones predeterminadas
para cifrar, asegúrese bien de que se usan las mismas opciones para
descifrar, sobre todo cuando envíe los datos cifrados a otra persona.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Las claves y las contraseñas no se pueden mantener fuera del espacio de intercambio: el sistema se ha negado a bloquear memoria (%1). Cindral continúa; aumente el límite de memoria bloqueada (ulimit -l) para mantenerlas fuera de él.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>Ha fallado la fuente de números aleatorios del sistema: %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se han podido guardar los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se han podido obtener los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>Otro programa lleva más de 5 segundos bloqueando el archivo de configuración %1. Cierre el otro programa (quizá otro Cindral) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>El archivo %1 no es un archivo de configuración de Cindral. Muévalo a otro sitio o haga que CINDRAL_SETTINGS apunte al archivo correcto; entonces Cindral se inicia con una configuración nueva.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>El archivo de configuración %1 lo ha escrito una versión más reciente de Cindral. Use esa versión, o mueva el archivo a otro sitio para que Cindral se inicie con una configuración nueva.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>El archivo de configuración %1 está dañado: %2. Restáurelo desde una copia de seguridad, o muévalo a otro sitio para que Cindral se inicie con una configuración nueva (en ese caso se pierden las claves guardadas).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>El archivo de configuración %1 es una carpeta, no un archivo. Mueva la carpeta a otro sitio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>No se puede crear el archivo de configuración %1: %2. Compruebe que su carpeta existe o se puede crear, y que usted puede escribir en ella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>No se puede abrir el archivo de configuración %1: %2. Compruebe que es un archivo que usted puede leer y escribir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>No se puede escribir en el archivo de configuración %1: %2. Libere espacio en su disco o permita escribir en él, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>No se ha podido usar el archivo de configuración %1: %2. Compruebe su disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>&apos;%1&apos; contiene un texto donde corresponde un número</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>&apos;%1&apos; contiene un número donde corresponde un texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>&apos;%1&apos; contiene %2 bytes donde corresponde un número de 4 bytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>&apos;%1&apos; contiene %2 bytes, más de los %3 que puede contener un texto guardado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>&apos;%1&apos; indica %2 entradas, pero solo hay %3 valores guardados en %4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Otros usuarios podían leer o escribir el archivo de configuración %1 (permisos %2); ahora es solo suyo (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>Otros usuarios pueden leer o escribir el archivo de configuración %1 (permisos %2), y Cindral no ha podido cambiarlo: %3. Hágalo solo suyo con chmod 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>La carpeta %1 del archivo de configuración estaba abierta a otros usuarios (permisos %2); ahora es solo suya (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>La carpeta %1 del archivo de configuración está abierta a otros usuarios (permisos %2), y Cindral no ha podido cambiarlo: %3. Hágala solo suya con chmod 700.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Un texto guardado contiene como máximo %1 bytes; este tiene %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encryption of text messages and arbitrary files
with keys kept under nicknames.</source>
        <translation>Cifrado de mensajes de texto y archivos de cualquier tipo
con claves guardadas bajo un alias.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Cargando datos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>¡El juego predeterminado no se puede cambiar! Lea la &apos;Información muy importante&apos; de abajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Advertencia: ¡este no es el juego predeterminado! Lea la información de arriba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>Ahora ve los juegos disponibles para cifrar/descifrar textos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>Ahora ve los juegos disponibles para cifrar/descifrar archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Juegos de caracteres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Use la flecha derecha de arriba para mover los bytes marcados al otro juego.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Use la flecha izquierda de arriba para mover los bytes marcados al otro juego.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Bytes marcados movidos. Ahora puede marcar y mover más bytes, o guardar el juego con &apos;Actualizar juego de caracteres&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Este juego queda guardado para usarlo más adelante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>¡Advertencia! Se ha elegido un juego de caracteres no predeterminado. Lea la Información muy importante de abajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>¡No se ha elegido ningún juego nuevo!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Lo sentimos: en un texto, ¡el byte con valor ascii %1 no se puede cifrar!
Para poder cifrar este byte, guarde los datos en un archivo y cifre ese archivo.
Consulte la documentación para obtener más información.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Lo sentimos: en un texto, ¡el byte con valor ascii %1 tiene que cifrarse!
Para poder dejar este byte sin cifrar, guarde los datos en un archivo y cifre ese archivo.
Consulte la documentación para obtener más información.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Se ha creado un juego nuevo llamado &apos;%1&apos; a partir del juego predeterminado. Ahora puede modificarlo como quiera.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>¡Se ha eliminado el juego &apos;%1&apos;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>No se puede guardar el nombre: el carácter &apos;%1&apos; no tiene byte en la tabla de caracteres del programa.</translation>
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
        <translation>Todos los datos, ya sean textos o archivos, están formados por bytes (ascii 0 a 255). El programa cifra y descifra el tipo
de bytes que usted elija y deja el resto como está. Usted indica un juego de bytes para cifrar, y cada byte de los datos que
pertenece a ese juego se cifra como un byte aleatorio del mismo juego. El programa incluye algunos juegos, y el primero es el
predeterminado. Puede añadir, modificar y eliminar estos juegos como quiera, salvo el predeterminado. Para descifrar datos, DEBE
usar exactamente el mismo juego que al cifrarlos; si no, el resultado no será correcto. Por eso, si no usa el juego predeterminado
para cifrar, asegúrese bien de que se usa el mismo juego para descifrar, sobre todo cuando envíe los datos cifrados a otra persona.

Textos: copiar textos cifrados en algunos programas de correo o procesadores de texto, como Outlook o Word, por ejemplo,
puede alterar el texto sin avisar al usuario, sobre todo cuando el juego de caracteres cifrados incluye algunos bytes
especiales. La mayoría de ellos no están en el juego predeterminado para textos, pero según el medio que se elija para
transmitir los datos cifrados, puede que haya que quitar otros bytes. Si quiere copiar un texto cifrado y enviarlo por
correo electrónico a otra persona, pruebe antes todo el procedimiento con usted mismo. Tenga en cuenta que, al seleccionar
y copiar texto cifrado, es importante elegir todo el texto cifrado y nada más; de lo contrario, el descifrado fallará.

Archivos: no hace falta excluir ningún byte para cifrar. Sin embargo, si cifra solo los dígitos de un archivo
de datos, por ejemplo, puede crear un archivo de datos cifrado que sea perfectamente legible, pero en el que
todos los datos numéricos, y nada más, se cambian por otros datos numéricos. Tenga en cuenta que esto no suele
funcionar con documentos, porque esos archivos tienen muchos bytes ocultos de formato que también se cifrarían.

Por último, cifrar archivos en lugar de textos puede ser más potente y menos arriesgado a la hora de descifrar, pero para transmitir mensajes
cifrados cortos, copiar el texto cifrado en, por ejemplo, un correo electrónico, puede ser muy rápido y sencillo, siempre que se sigan las
reglas anteriores. No hace falta adjuntar archivos a los correos, lo que puede tranquilizar a quienes temen los virus en los archivos adjuntos.</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Juegos de caracteres</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Juego de caracteres NO cifrados (bytes)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>Act&amp;ualizar juego de caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Juego de caracteres CIFRADOS (bytes)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Escriba el nombre del juego nuevo</translation>
    </message>
</context>
<context>
    <name>TfrmDepend</name>
    <message>
        <location filename="../src/gui/options/TfrmDepend.cpp" line="+57"/>
        <source>Diffusion</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None (default)</source>
        <translation>Ninguna (predeterminada)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some</source>
        <translation>Parcial</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Parcial (predeterminada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmKeyGen</name>
    <message>
        <location filename="../src/gui/keys/TfrmKeyGen.cpp" line="+26"/>
        <source>Choose length of key and type of characters, then start the generator.</source>
        <translation>Elija la longitud de la clave y el tipo de caracteres, y después inicie el generador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>¡El juego elegido no tiene caracteres, así que no se puede usar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>¡Se ha elegido un juego vacío!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Mueva el ratón sobre el marco, al menos hasta llegar a &apos;100%&apos;, y después use &apos;Obtener clave&apos; cuando quiera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>Ya puede pulsar el botón &apos;Obtener clave&apos; cuando quiera (o pulsar Intro), pero cuantos más movimientos, mejor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>Generando la clave a partir de los movimientos del ratón. Espere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Clave generada a partir de los movimientos del ratón y de la hora del reloj interno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>¡Se ha producido un error interno en Cindral!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Generador de claves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Elija la longitud de la clave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Número de caracteres de la clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Longitud en bits correspondiente:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Elija el tipo de caracteres de la clave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>&amp;Iniciar generador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>&amp;Obtener clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Marco sobre el que mover el puntero del ratón</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Modificar sus claves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Cifrar (bloquear) datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Descifrar (desbloquear) datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Datos sin cifrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Texto sin cifrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>Archivo sin cifrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Alias de las claves</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Elija una clave existente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Datos cifrados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>Archivo cifrado</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descifrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>&amp;Restablecer todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Difusión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutaciones...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>Juegos de &amp;caracteres...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>Archivos sin cifrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>Archivos cifrados</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>Archivo de entrada (sin cifrar)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>Archivos de entrada (sin cifrar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>Archivo de salida (cifrado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>Archivos de salida (cifrados)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>Archivo de salida (sin cifrar)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>Archivos de salida (sin cifrar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>Archivo de entrada (cifrado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>Archivos de entrada (cifrados)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>El archivo está cifrado (bloqueado).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>Los archivos están cifrados (bloqueados).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>El archivo está descifrado (desbloqueado).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>Los archivos están descifrados (desbloqueados).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Introduzca la contraseña correcta para descifrar las parejas clave/alias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>Si es incorrecta, los alias se sustituyen por textos sin sentido; en ese caso, salga del</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>programa, vuelva a iniciarlo e introduzca la contraseña correcta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmPerm</name>
    <message>
        <location filename="../src/gui/options/TfrmPerm.cpp" line="+54"/>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Grado de aleatoriedad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Predeterminado:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Tipo de permutaciones</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static</source>
        <translation>Estática</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic (default)</source>
        <translation>Dinámica (predeterminada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Estática (predeterminada)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Este programa cifra y descifra datos con las claves que usted
indique. El nivel de seguridad depende mucho de lo que usted elija.
Las claves cortas con palabras sencillas, como nombres, son fáciles
de adivinar para otros. Cualquier combinación corta de palabras de
diccionario puede descubrirse con programas diseñados para ello.

Por eso, elija claves largas, por ejemplo frases completas de un
libro, de un periódico o similar, o, mejor aún, use palabras sin
sentido o simplemente largas series de caracteres. El &apos;Generador
de claves&apos; es útil para ello. Para ayudarle a recordar qué
clave ha usado, cada clave debe ir asociada a un alias que
usted elija. Los alias no influyen en absoluto en el cifrado;
solo sirven para su comodidad y pueden consistir perfectamente
en palabras sencillas y/o nombres; vea los ejemplos.

¡Atención! Usar claves muy largas puede ser ilegal. Consulte la ley local.

Tanto sus alias como sus claves se guardan en su ordenador, en una
base de datos llamada el Registro. Otros usuarios de este ordenador
pueden acceder a estas claves, sobre todo un posible administrador.
Por eso, puede optar por guardar estos alias y claves cifrados con una
contraseña, que actuará como clave. Sin embargo, esta contraseña/clave
no se guardará en el Registro, así que nadie podrá acceder a ella.

Al iniciar el programa se le pedirá la contraseña, que se usa
entonces para descifrar los alias y las claves guardados, que solo
se usan mientras el programa está en marcha. También esta contraseña
debe elegirse con cuidado, pero como no tiene ningún alias asociado,
puede elegir algo más fácil de recordar que las claves mencionadas
arriba. Esta contraseña solo le protege frente a otros usuarios
de este ordenador y posibles administradores. Las claves de verdad
sirven para la seguridad de sus datos, sea cual sea la forma en
que los distribuya: disquetes, red, correo electrónico, CD, etc.

Le deseamos mucha suerte con Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Alias elegido. La clave correspondiente se muestra arriba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Escriba el alias y la clave que desee (se recomienda el Generador de claves), y guárdelos cuando termine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Modifique el alias y/o la clave (se recomienda el Generador de claves), y guárdelos cuando termine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Nueva pareja creada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Modificación guardada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>¿Seguro que desea eliminar definitivamente esta pareja alias-clave?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>No se ha eliminado nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Alias y clave eliminados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> No queda ninguna, así que se restauran las originales.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Clave copiada del Generador de claves. Guárdela ahora si quiere usarla más adelante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>No se ha copiado ninguna clave del Generador de claves.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>¡La clave es demasiado larga para guardarla en el Registro! Ahora se truncará a su tamaño máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>Truncando la clave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>La clave se ha truncado a su tamaño máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Introduzca una contraseña para cifrar los alias y las claves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Introduzca de nuevo la misma contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>Las dos contraseñas no coinciden, así que no se ha establecido ninguna contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>No se ha elegido ninguna contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>No se ha elegido ninguna contraseña.</translation>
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
        <translation>Las claves y los alias se guardan ahora cifrados con su contraseña.
A partir de ahora se le pedirá esta contraseña al iniciar el programa.
Se aceptará cualquier contraseña, pero las claves y los alias guardados
se descifrarán con la contraseña introducida y, si es incorrecta, el
resultado serán claves y alias sin sentido. Así, sin la contraseña correcta,
nadie (ni siquiera usted) podrá usar sus claves guardadas.

¡Atención! Por seguridad, esta contraseña NO se guarda. Por eso el
programa no puede comprobar si la contraseña introducida es correcta.
Sin embargo, puede comprobarlo fácilmente echando un vistazo a los
alias y viendo si son los que esperaba. Si siguen &apos;cifrados&apos;,
salga del programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>La contraseña indicada está activada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Si decide quitar la contraseña, los alias y las claves se guardarán tal como los ve ahora. Si introdujo una contraseña incorrecta al iniciar el programa (de modo que ahora no ve los alias/claves originales), le recomendamos no continuar, porque, de lo contrario, ¡se perderán para siempre!

¿Desea quitar la contraseña?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>Las claves y los alias se guardan ahora tal como se muestran aquí, sin contraseña.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>Se ha quitado la contraseña.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>La contraseña sigue activa.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Alias, claves &amp; contraseña</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Alias de las claves</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Elija de la lista para modificar/eliminar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Crear una nueva pareja alias-clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Modificar la pareja alias-clave elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Eliminar la pareja alias-clave elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Guardar la pareja alias-clave creada o modificada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Alias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Escriba el nombre nuevo de la clave existente o nueva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>Generador de c&amp;laves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Escriba la clave real a la que se refiere el alias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Información muy importante</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Una medida del nivel de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Por ejemplo: 1.47e+166 = 1.47 * 10...0 con 166 ceros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Número de caracteres de la clave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Longitud en bits de la clave elegida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Claves posibles de esta longitud</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Proteger sus alias y claves con una contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Márquelo para establecer una contraseña. Desmárquelo para quitarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Cerrar esta ventana. Se perderán los valores no guardados.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Nuevo alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Nueva clave</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
</TS>
