<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Espaço</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Ponto de exclamação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Aspas duplas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Cerquilha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Cifrão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>E comercial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Aspas simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Abre parêntese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Fecha parêntese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyphen / Minus</source>
        <translation>Hífen / Menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Ponto / Ponto final</translation>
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
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Ponto e vírgula</translation>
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
        <translation>Maior que</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Ponto de interrogação</translation>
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
        <translation>Letra maiúscula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Abre colchete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Fecha colchete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Chapéu / circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Sublinhado</translation>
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
        <translation>Abre chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Pipe / Barra vertical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Fecha chave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Til</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (semelhante)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>vírgula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>f cursivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>vírgulas duplas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>reticências</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>adaga / óbelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>adaga dupla / diesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>chapéu / circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>por mil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S com caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>OE em ligadura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z com caron</translation>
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
        <translation>apóstrofos duplos invertidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>apóstrofos duplos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>marcador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>travessão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>til</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s com caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>oe em ligadura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z com caron</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y com trema / diérese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / espaço</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>ponto de exclamação invertido</translation>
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
        <translation>(usado no lugar de CR)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>pipe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>sinal de seção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>trema / diérese</translation>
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
        <translation>a elevado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>negação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>hífen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>barra / mácron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>grau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>mais ou menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>ao cubo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>acute</source>
        <translation>acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mu</source>
        <translation>mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>paragraph sign / pilcrow</source>
        <translation>sinal de parágrafo / caldeirão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>ponto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>cedilha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>elevado a 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>elevado a 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>ponto de interrogação invertido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A com til</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A com círculo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>AE em ligadura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C com cedilha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E com trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I com trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(usado no lugar de HT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N com til</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O com acento agudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O com til</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O cortado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U com acento circunflexo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(usado no lugar de SP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a com til</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a com anel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>ae em ligadura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c com cedilha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e com trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i com trema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n tilde</source>
        <translation>n com til</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o grave</source>
        <translation>o com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o com acento agudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o com acento circunflexo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o com til</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>divisão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o cortado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u com acento grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u com acento circunflexo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u com trema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y com acento agudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(usado no lugar de LF)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y com trema</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Inicializando o Cindral com a sua chave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Criptografando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Descriptografando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Limpando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>Preparando o texto original para a criptografia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>Preparando o texto criptografado para a descriptografia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>Preparando o texto original para exibição...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>A execução foi cancelada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>O texto não pode ser criptografado porque contém um caractere reservado: %1<byte value="xd"/>
Talvez este texto já esteja criptografado? Se não estiver, salve primeiro o texto em um arquivo<byte value="xd"/>
e depois criptografe o arquivo. Arquivos não têm essa limitação.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>O arquivo de entrada %1 não existe!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>O arquivo de entrada %1 é uma pasta, não um arquivo!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>Você não tem permissão para ler o arquivo de entrada %1!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>O arquivo de saída %1 é uma pasta, não um arquivo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>O arquivo de saída %1 não é um arquivo comum (talvez seja um dispositivo ou um pipe)!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>Você não tem permissão para sobrescrever o arquivo de saída %1!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>Não foi possível abrir o arquivo de saída %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Outro programa continuou a movê-lo ou a substituí-lo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>O arquivo de saída %1 é um link simbólico para um arquivo que não existe!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>Não foi possível ler o arquivo de entrada %1! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>Você não tem permissão para gravar no arquivo %1! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>a cópia intermediária de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>o arquivo terminou antes do esperado (talvez outro programa o tenha encurtado)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>Só foi possível ler %1 de %2 bytes!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>Só foi possível gravar %1 de %2 bytes!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>Só foi possível ler %1 de %2 bytes! Falha ao ler %3: %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>Só foi possível gravar %1 de %2 bytes! Falha ao gravar %3: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>Não foi possível substituir o arquivo de saída %1! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>%1 está sendo processado por outra execução do Cindral.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>O arquivo de entrada %1 foi alterado por outro programa durante a execução! Nada foi gravado; o arquivo ficou como aquele programa o deixou.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>O arquivo de saída %1 foi alterado por outro programa durante a execução! Ele ficou como aquele programa o deixou.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>O arquivo de saída %1 foi criado por outro programa (ou por outra execução do Cindral) durante a execução! Ele ficou como está.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>A chave tem %1 bytes; o Cindral aceita chaves de no máximo %2 bytes.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>dono e grupo (usuário %1, grupo %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>dono (usuário %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>grupo (grupo %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Agora ele pertence ao usuário que executou o Cindral, e só esse usuário tem acesso a ele</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Agora ele pertence a um grupo do usuário que executou o Cindral, e esse grupo não tem acesso a ele</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>Não foi possível dar ao novo arquivo %1 o %2 que ele tinha: %3. %4 (permissões %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>Não foi possível dar ao novo arquivo %1 a lista de controle de acesso do arquivo que ele substitui: %2. O grupo dele agora não tem acesso a ele (permissões %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>Não foi possível dar ao novo arquivo %1 os atributos de usuário (user.*) do arquivo que ele substitui: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>O novo arquivo %1 está no lugar, mas não foi possível gravar a pasta dele no disco: %2. A alteração pode não sobreviver a uma queda de energia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 tem %2 outro nome (link físico), que ainda mostra o conteúdo antigo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 tem %2 outros nomes (links físicos), que ainda mostram o conteúdo antigo.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>Não há memória suficiente para abrir as chaves armazenadas: derivar a chave delas a partir da senha exige %1 MiB. Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 Nada foi armazenado; tente novamente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>&apos;%1&apos; não contém um salt de %2 dígitos hexadecimais</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>&apos;%1&apos; e &apos;%2&apos; contêm %3 passagens sobre %4 KiB, que não são custos de uma senha (1 a 1000 passagens, 8 KiB a 4 GiB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 Nenhuma chave foi gerada; tente novamente.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>O caractere &apos;%1&apos; não pode ser usado em apelidos e chaves.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>O caractere %1 da chave não tem byte em Windows-1252 e não pode ser usado em chaves.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>O caractere %1 da senha não tem byte em Windows-1252 e não pode ser usado em senhas.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Digite ou cole aqui o texto a ser criptografado (trancado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Cole aqui o texto já criptografado 
(trancado) a ser descriptografado 
(destrancado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Digite o caminho do arquivo a ser criptografado (ou use Procurar...)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Digite o caminho do arquivo a ser descriptografado (ou use Procurar...)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Digite o texto a ser criptografado (trancado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Cole o texto criptografado a ser descriptografado (destrancado).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Pronto para criptografar (trancar) o texto (%1 caractere).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Pronto para criptografar (trancar) o texto (%1 caracteres).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Pronto para descriptografar (destrancar) o texto criptografado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>A criptografia falhou!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>A descriptografia falhou!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>O texto foi criptografado (trancado). Agora você pode selecionar e recortar ou copiar o resultado e colá-lo em outros aplicativos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>O texto foi descriptografado (destrancado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>O texto é grande demais para ser criptografado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Salve a mensagem em um arquivo e criptografe o arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>O texto criptografado é grande demais para ser descriptografado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>Você precisa receber a mensagem criptografada como arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>Ocorreu um erro desconhecido no Cindral!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>O texto contém um caractere que não pode ser criptografado como texto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Salve o texto em um arquivo e criptografe o arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>O texto contém um caractere que não pode ser descriptografado como texto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Um texto criptografado não contém esse caractere; cole-o novamente tal como você o recebeu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Chave escolhida pelo apelido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>O arquivo de entrada não existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>Você não tem permissão de leitura no arquivo de entrada (talvez seja um diretório)!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>A entrada não é um arquivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>Você não tem permissão de gravação no arquivo de saída!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>A saída não é um arquivo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Pronto para criptografar (trancar) o arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Pronto para descriptografar (destrancar) o arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> Atenção! O arquivo de saída já existe e será sobrescrito, se não for alterado antes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> Atenção! Ele tem %1 outro nome (link físico), que continuará mostrando o conteúdo antigo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> Atenção! Ele tem %1 outros nomes (links físicos), que continuarão mostrando o conteúdo antigo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Pronto para criptografar (trancar) os arquivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Pronto para descriptografar (destrancar) os arquivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> Atenção! Os arquivos de entrada serão sobrescritos pelos arquivos de saída!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>Nenhum arquivo encontrado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>Nenhum arquivo escolhido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Escolha os arquivos a serem criptografados (trancados)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Escolha os arquivos a serem descriptografados (destrancados)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Procurar arquivos de entrada...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Digite o arquivo de saída da descriptografia (ou use Procurar...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Digite o arquivo de saída da criptografia (ou use Procurar...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Escolha o arquivo a ser criptografado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Escolha o arquivo a ser descriptografado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Interromper a execução; o arquivo em processamento fica como estava</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>A criptografia foi cancelada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>A descriptografia foi cancelada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> Nada foi gravado; os arquivos estão como estavam.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>%1 de %2 arquivos criptografados (trancados).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>%1 de %2 arquivos descriptografados (destrancados).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> Com falha: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Deixados como estavam pelo cancelamento: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Estes continuam escolhidos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Criptografados (trancados):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Descriptografados (destrancados):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>Com falha, e ainda escolhidos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Deixados como estavam pelo cancelamento, e ainda escolhidos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Concluídos, com estes avisos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>Com falha, e deixados como estavam:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Deixados como estavam pelo cancelamento:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Não é possível escolher outros arquivos enquanto uma execução está em andamento; aguarde o fim dela ou cancele-a.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Os nomes de arquivo não podem ser alterados enquanto uma execução está em andamento; aguarde o fim dela ou cancele-a.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>Interromper a execução e sair?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>Estes não puderam ser escolhidos e ficaram de fora:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>é uma pasta; escolha os arquivos que estão nela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>é somente leitura, então não pode ser sobrescrito</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>A pasta de saída %1 não existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>Você não tem permissão de gravação na pasta de saída %1!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>Não foi possível abrir a página de ajuda em um navegador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>A página é o arquivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Progresso da execução</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>Atenção! Opções não padrão em uso em: %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>&apos;Difusão&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>&apos;Permutações&apos; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>&apos;Conjuntos de caracteres&apos; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Bem-vindo ao Cindral, v%1 --- que criptografa com facilidade tanto mensagens de texto quanto arquivos de qualquer tipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Todas as opções estão nos valores padrão)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Redefinir chaves, senha e opções</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>Tem certeza de que deseja redefinir tudo para os valores padrão?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Todas as chaves, a senha e todas as opções foram redefinidas para os valores padrão.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>O programa será encerrado agora. Inicie o programa novamente para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>Os valores padrão estão escolhidos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>Atenção! Um valor não padrão foi escolhido. Veja as informações acima.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>Atenção! Pelo menos um valor não padrão foi escolhido. Veja as informações acima.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Informações muito importantes</translation>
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
        <translation>Sem difusão, todos os caracteres são criptografados um a um, sem nenhuma
dependência entre eles. A difusão acrescenta essa relação, ou seja,
alterar um caractere de entrada afeta não só a criptografia desse
caractere, mas também a de outros. A alternativa &apos;Parcial&apos; afeta os
dados depois da alteração, mas não antes (mais adiante no texto/arquivo,
não antes/acima), enquanto &apos;Total&apos; cria dependências nas duas direções;
qualquer mudança nos dados originais afeta todos os dados criptografados
(a mais lenta).

Com essas alternativas, você pode ajustar o nível de segurança contra
ataques avançados que tentem decifrar os seus dados criptografados.

Normalmente, os valores padrão são bem satisfatórios, mas para mais
informações sobre essas opções, consulte a ajuda.

Tenha em mente que, para descriptografar, é preciso usar exatamente as
mesmas alternativas usadas na criptografia. Descriptografar com outras
alternativas produz dados sem sentido. Por isso, se você não usar as
escolhas padrão na criptografia, certifique-se de que as mesmas
alternativas sejam usadas na descriptografia, principalmente ao enviar
os dados criptografados para outra pessoa.</translation>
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
        <translation>Sem nenhuma permutação, a criptografia do caractere número x dos dados originais
fica na posição x dos dados criptografados. As permutações embaralham essas
posições. Os dados são sempre lidos e gravados em blocos, que podem ter vários
milhares de caracteres. As permutações são sempre feitas dentro desses blocos.
&apos;Dinâmica&apos; significa que tipos diferentes de permutação são usados em cada bloco,
enquanto &apos;Estática&apos; usa sempre o mesmo (mais rápido). Quanto maior o grau de
aleatoriedade, mais permutações são feitas (e mais lento fica o programa).

Com essas alternativas, você pode ajustar o nível de segurança contra ataques
avançados que tentem decifrar os seus dados criptografados. Normalmente, os valores
padrão são bem satisfatórios, mas para mais informações sobre essas opções,
consulte a ajuda.

Tenha em mente que, para descriptografar, é preciso usar exatamente as mesmas
alternativas usadas na criptografia. Descriptografar com outras alternativas produz
dados sem sentido. Por isso, se você não usar as escolhas padrão na criptografia,
certifique-se de que as mesmas alternativas sejam usadas na descriptografia,
principalmente ao enviar os dados criptografados para outra pessoa.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Não é possível manter chaves e senhas fora da área de troca (swap): o sistema recusou o bloqueio de memória (%1). O Cindral continua; aumente o limite de memória bloqueada (ulimit -l) para mantê-las fora dela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>A fonte de números aleatórios do sistema falhou: %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao gravar os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao obter os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>O arquivo de configurações %1 está bloqueado por outro programa há mais de 5 segundos. Feche o outro programa (talvez outro Cindral) e tente novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>O arquivo %1 não é um arquivo de configurações do Cindral. Mova-o para outro lugar ou aponte CINDRAL_SETTINGS para o arquivo certo; o Cindral então inicia com configurações novas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>O arquivo de configurações %1 foi gravado por uma versão mais nova do Cindral. Use essa versão ou mova o arquivo para outro lugar para que o Cindral inicie com configurações novas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>O arquivo de configurações %1 está danificado: %2. Restaure-o de um backup ou mova-o para outro lugar para que o Cindral inicie com configurações novas (as chaves armazenadas serão então perdidas).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>O arquivo de configurações %1 é uma pasta, não um arquivo. Mova a pasta para outro lugar e tente novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>O arquivo de configurações %1 não pode ser criado: %2. Verifique se a pasta dele existe ou pode ser criada e se você pode gravar nela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>O arquivo de configurações %1 não pode ser aberto: %2. Verifique se é um arquivo que você pode ler e gravar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>O arquivo de configurações %1 não pode ser gravado: %2. Libere espaço no disco dele ou permita a gravação nele e tente novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>O arquivo de configurações %1 não pôde ser usado: %2. Verifique o disco dele e tente novamente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>&apos;%1&apos; contém um texto onde deveria haver um número</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>&apos;%1&apos; contém um número onde deveria haver um texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>&apos;%1&apos; contém %2 bytes onde deveria haver um número de 4 bytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>&apos;%1&apos; contém %2 bytes, mais do que os %3 que um texto armazenado pode conter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>&apos;%1&apos; conta %2 entradas, mas só %3 valores estão armazenados em %4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>O arquivo de configurações %1 podia ser lido ou gravado por outros usuários (permissões %2); agora ele é só seu (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>O arquivo de configurações %1 pode ser lido ou gravado por outros usuários (permissões %2), e o Cindral não conseguiu mudar isso: %3. Torne-o só seu com chmod 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>A pasta %1 do arquivo de configurações estava aberta a outros usuários (permissões %2); agora ela é só sua (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>A pasta %1 do arquivo de configurações está aberta a outros usuários (permissões %2), e o Cindral não conseguiu mudar isso: %3. Torne-a só sua com chmod 700.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Um texto armazenado contém no máximo %1 bytes; este tem %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encryption of text messages and arbitrary files
with keys kept under nicknames.</source>
        <translation>Criptografia de mensagens de texto e de arquivos de qualquer tipo
com chaves guardadas sob apelidos.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Carregando os dados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>O conjunto padrão não pode ser alterado! Leia as &apos;Informações muito importantes&apos; abaixo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Atenção: este não é o conjunto padrão! Leia as informações acima.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>Agora você vê os conjuntos disponíveis para criptografia/descriptografia de texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>Agora você vê os conjuntos disponíveis para criptografia/descriptografia de arquivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Conjuntos de caracteres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Use a seta para a direita, acima, para mover os bytes marcados para o outro conjunto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Use a seta para a esquerda, acima, para mover os bytes marcados para o outro conjunto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Bytes marcados movidos. Agora você pode marcar e mover mais bytes ou salvar usando &apos;Atualizar conjunto de caracteres&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Este conjunto agora está armazenado para uso posterior.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>Atenção! Foi escolhido um conjunto de caracteres não padrão. Leia as Informações muito importantes abaixo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>Nenhum conjunto novo foi escolhido!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Desculpe, mas em textos o byte com valor ascii %1 não pode ser criptografado!
Para poder criptografar este byte, salve os dados em um arquivo e criptografe esse arquivo.
Consulte a documentação para mais informações.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Desculpe, mas em textos o byte com valor ascii %1 precisa ser criptografado!
Para poder deixar este byte sem criptografia, salve os dados em um arquivo e criptografe esse arquivo.
Consulte a documentação para mais informações.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Um novo conjunto chamado &apos;%1&apos; foi criado a partir do conjunto padrão. Agora ele pode ser modificado como você quiser.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>O conjunto &apos;%1&apos; foi excluído!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>O nome não pode ser armazenado: o caractere &apos;%1&apos; não tem byte na tabela de caracteres do programa.</translation>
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
        <translation>Todos os dados, sejam textos ou arquivos, são formados por bytes (ascii 0 a 255). O programa criptografa e descriptografa o tipo de bytes que
você escolher e deixa o resto como está. Você define um conjunto de bytes para a criptografia, e cada byte dos dados que pertence a esse
conjunto é criptografado em um byte aleatório do mesmo conjunto. Alguns conjuntos vêm com o programa, sendo o primeiro o padrão. Você pode
adicionar, modificar e remover esses conjuntos como quiser, exceto o padrão. Para descriptografar dados, você PRECISA usar exatamente o mesmo
conjunto usado na criptografia; caso contrário, o resultado não estará correto. Por isso, se você não usar o conjunto padrão na criptografia,
certifique-se de que o mesmo conjunto seja usado na descriptografia, principalmente ao enviar os dados criptografados para outra pessoa.

Textos: copiar textos criptografados para alguns programas de e-mail ou processadores de texto, como o Outlook ou o Word, por exemplo, pode
alterar o texto sem aviso prévio ao usuário, principalmente quando o conjunto de caracteres criptografados inclui alguns bytes especiais. A
maioria deles foi retirada do conjunto padrão para textos, mas, dependendo do meio escolhido para transmitir os dados criptografados, talvez
seja preciso retirar outros bytes. Se você quiser copiar um texto criptografado e enviá-lo por e-mail a outra pessoa, teste antes todo o
procedimento com você mesmo. Ao selecionar e copiar um texto criptografado, é importante escolher todo o texto criptografado e nada mais; caso
contrário, a descriptografia falhará.

Arquivos: não é preciso excluir nenhum byte por causa da criptografia. Porém, criptografando só os dígitos, por exemplo, de um arquivo de
dados, você pode criar um arquivo de dados criptografado perfeitamente legível, mas em que todos os dados numéricos, e nada mais, são trocados
por outros dados numéricos. Isso normalmente não funciona com documentos, porque esses arquivos têm muitos bytes ocultos de formatação que
também seriam criptografados.

Por fim, criptografar arquivos em vez de textos pode ser mais poderoso e menos arriscado para a descriptografia, mas, para transmitir
mensagens criptografadas curtas, copiar o texto criptografado para um e-mail, por exemplo, pode ser muito rápido e simples, desde que as
regras acima sejam seguidas. Não é preciso anexar arquivos aos e-mails, o que pode tranquilizar quem tem medo de vírus em anexos.</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Conjuntos de caracteres</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Conjunto de caracteres NÃO criptografados (bytes)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>At&amp;ualizar conjunto de caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>&amp;Selecionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Conjunto de caracteres CRIPTOGRAFADOS (bytes)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Novo conjunto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Digite o nome de um novo conjunto</translation>
    </message>
</context>
<context>
    <name>TfrmDepend</name>
    <message>
        <location filename="../src/gui/options/TfrmDepend.cpp" line="+57"/>
        <source>Diffusion</source>
        <translation>Difusão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None (default)</source>
        <translation>Nenhuma (padrão)</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Parcial (padrão)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Escolha o comprimento da chave e o tipo de caracteres e depois inicie o gerador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>O conjunto escolhido não tem caracteres, então não pode ser usado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>Foi escolhido um conjunto vazio!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Mova o mouse sobre o quadro, pelo menos até chegar a &apos;100%&apos;, e depois use &apos;Obter chave&apos; quando quiser.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>Agora você pode clicar no botão &apos;Obter chave&apos; quando quiser (ou pressionar Enter), mas quanto mais movimentos, melhor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>Gerando a chave a partir dos movimentos do mouse. Aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Chave gerada a partir dos movimentos do mouse e da hora do relógio interno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>Ocorreu um erro interno no Cindral!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Gerador de chaves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Escolha o comprimento da chave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Número de caracteres da chave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Comprimento correspondente em bits:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Escolha o tipo de caracteres da chave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>&amp;Iniciar gerador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>&amp;Obter chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Quadro sobre o qual mover o ponteiro do mouse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Alterar as suas chaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Criptografar (trancar) os dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Descriptografar (destrancar) os dados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Dados originais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>Arquivo original</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Apelidos das chaves</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Escolha uma chave existente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Dados criptografados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Texto criptografado</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>Arquivo criptografado</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>&amp;Criptografar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descriptografar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>&amp;Redefinir tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Difusão...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutações...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>&amp;Conjuntos de caracteres...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>Arquivos originais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>Arquivos criptografados</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>Arquivo de entrada (original)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>Arquivos de entrada (originais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>Arquivo de saída (criptografado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>Arquivos de saída (criptografados)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>Arquivo de saída (original)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>Arquivos de saída (originais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>Arquivo de entrada (criptografado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>Arquivos de entrada (criptografados)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>O arquivo foi criptografado (trancado).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>Os arquivos foram criptografados (trancados).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>O arquivo foi descriptografado (destrancado).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>Os arquivos foram descriptografados (destrancados).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Digite a senha correta para descriptografar os pares chave/apelido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>Se ela estiver errada, os apelidos serão trocados por textos sem sentido; nesse caso, saia do</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>programa, inicie-o novamente e digite a senha correta.</translation>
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
        <translation>Aumentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Grau de aleatoriedade</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Tipo de permutação</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutações</translation>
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
        <translation>Dinâmica (padrão)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Estática (padrão)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Restaurar os valores padrão</translation>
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
        <translation>Este programa criptografa e descriptografa dados com as chaves que
você fornece. O nível de segurança depende muito das suas escolhas.
Chaves curtas com palavras simples, como nomes, são facilmente
adivinhadas por outros. Qualquer sequência curta de palavras
encontradas em dicionários pode ser descoberta por programas feitos
especialmente para isso.

Por isso, escolha chaves longas, por exemplo frases inteiras de um
livro, de um jornal ou coisa parecida, ou, melhor ainda, use palavras
sem sentido ou simplesmente longas sequências de caracteres. O
&apos;Gerador de chaves&apos; é uma ferramenta útil para isso. Para ajudar a
lembrar qual chave foi usada, cada chave deve estar associada a um
apelido de sua escolha. Os apelidos não influenciam a criptografia de
forma alguma; servem apenas para a sua comodidade e podem muito bem
ser formados por palavras simples e/ou nomes; veja os exemplos.

Atenção! Chaves longas demais podem ser ilegais. Consulte as leis do
seu país.

Os seus apelidos e as suas chaves ficam armazenados no seu computador
em um banco de dados chamado Registro. Outros usuários deste
computador podem acessar essas chaves, principalmente um eventual
administrador. Por isso, você pode optar por armazenar esses apelidos
e chaves criptografados com uma senha, que funcionará como chave.
Essa senha/chave, porém, não é armazenada no Registro, de modo que
ninguém pode ter acesso a ela.

Ao iniciar o programa, será pedida a senha, que é então usada para
descriptografar os apelidos e as chaves armazenados, apenas enquanto
o programa estiver em execução. Essa senha também deve ser escolhida
com cuidado, mas, como não há apelido associado a ela, você pode
escolher algo mais fácil de lembrar do que as chaves mencionadas
acima. Essa senha serve apenas para protegê-lo de outros usuários
deste computador e de eventuais administradores. As chaves de verdade
servem para a segurança dos seus dados, seja qual for a forma como
você os distribui: por disquetes, rede, e-mail, CDs ou outros meios.

Boa sorte com o uso do Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Apelido escolhido. A chave correspondente é mostrada acima.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Defina o apelido e a chave (recomenda-se o Gerador de chaves) com os valores desejados e salve quando terminar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Altere o apelido e/ou a chave (recomenda-se o Gerador de chaves) e salve quando terminar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Novo par criado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Alteração salva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>Tem certeza de que deseja excluir permanentemente este par apelido-chave?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>Nada foi excluído.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Par apelido-chave excluído.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> Não sobrou nenhum, então os originais foram restaurados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Chave copiada do Gerador de chaves. Salve-a agora, se quiser usá-la mais tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>Nenhuma chave foi copiada do Gerador de chaves.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>A chave é longa demais para ser armazenada no Registro! Ela será truncada agora para o tamanho máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>Truncando a chave...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>A chave foi truncada para o tamanho máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Digite uma senha para criptografar os apelidos e as chaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Digite a mesma senha novamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>As duas senhas são diferentes, então nenhuma senha foi escolhida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>Nenhuma senha foi escolhida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>Nenhuma senha foi escolhida.</translation>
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
        <translation>As chaves e os apelidos agora estão armazenados criptografados com a sua
senha. De agora em diante, essa senha será pedida ao iniciar o programa.
Qualquer senha será aceita, mas as chaves e os apelidos armazenados serão
descriptografados com a senha digitada e, se ela estiver errada, o resultado
serão chaves e apelidos sem sentido. Assim, sem a senha correta, as suas
chaves armazenadas não podem ser usadas por ninguém (nem por você).

Atenção! Por segurança, esta senha NÃO é armazenada! É por isso que o
programa não consegue verificar se a senha digitada está correta. Mas você
pode verificar isso facilmente olhando os apelidos e vendo se eles estão como
você espera. Se ainda estiverem &apos;criptografados&apos;, saia do programa e tente
novamente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>A senha informada foi ativada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Se você optar por remover a senha, os apelidos e as chaves serão armazenados como você os vê agora. Se você digitou a senha errada ao iniciar o programa (e por isso não vê agora os apelidos/chaves originais), é recomendável não continuar, porque senão eles serão perdidos para sempre!

Deseja remover a senha?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>As chaves e os apelidos agora estão armazenados como são mostrados aqui, sem nenhuma senha.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>A senha foi removida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>A senha continua ativa.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Apelidos, chaves &amp; senha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Apelidos das chaves</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Escolha na lista para alterar/excluir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Criar um novo par apelido-chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Modificar o par apelido-chave escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Excluir o par apelido-chave escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Salvar o par apelido-chave criado ou modificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Digite o novo nome da chave antiga/nova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>&amp;Gerador de chaves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Digite a chave real a que o apelido se refere</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Informações muito importantes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Uma medida do nível de segurança</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Por exemplo: 1.47e+166 = 1.47 * 10...0 com 166 zeros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Número de caracteres da chave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Comprimento em bits da chave escolhida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Chaves possíveis com este comprimento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Proteger os seus apelidos e chaves com uma senha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Marque para definir uma senha. Desmarque para removê-la.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Fechar esta janela. Os valores não salvos serão perdidos.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Novo apelido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Nova chave</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
</TS>
