<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ByteDescriptions</name>
    <message>
        <location filename="../src/gui/charsets/ByteDescriptions.cpp" line="+20"/>
        <source>SP / Space</source>
        <translation>SP / Espace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exclamation point</source>
        <translation>Point d'exclamation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double Quote</source>
        <translation>Guillemet double</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number sign</source>
        <translation>Croisillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ampersand</source>
        <translation>Esperluette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Quote</source>
        <translation>Apostrophe droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left parenthes</source>
        <translation>Parenthèse gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right parenthes</source>
        <translation>Parenthèse droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyphen / Minus</source>
        <translation>Trait d'union / Moins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period / Full stop</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digit</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi colon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Question mark</source>
        <translation>Point d'interrogation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At</source>
        <translation>Arobase</translation>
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
        <translation>Lettre majuscule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left bracket</source>
        <translation>Crochet gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backslash</source>
        <translation>Barre oblique inversée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right bracket</source>
        <translation>Crochet droit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hat / circumflex</source>
        <translation>Chapeau / circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underscore</source>
        <translation>Tiret bas</translation>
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
        <translation>Lettre minuscule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left brace</source>
        <translation>Accolade gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe / Vertical bar</source>
        <translation>Pipe / Barre verticale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right brace</source>
        <translation>Accolade droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro (similar)</source>
        <translation>Euro (similaire)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>written f</source>
        <translation>f cursif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double commas</source>
        <translation>virgules doubles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ellipsis dots</source>
        <translation>points de suspension</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dagger / obelisk</source>
        <translation>croix / obèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>double dagger / diesis</source>
        <translation>double croix / diésis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hat / circumflex</source>
        <translation>chapeau / circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>permillage</source>
        <translation>pour mille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S check</source>
        <translation>S caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OE as ligature</source>
        <translation>OE en ligature</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z check</source>
        <translation>Z caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted apostrophe</source>
        <translation>apostrophe inversée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted double apostrophes</source>
        <translation>doubles apostrophes inversées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double apostrophes</source>
        <translation>doubles apostrophes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bullet</source>
        <translation>puce</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dash</source>
        <translation>tiret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s check</source>
        <translation>s caron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oe as ligature</source>
        <translation>oe en ligature</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z check</source>
        <translation>z caron</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y umlaut / dieresis</source>
        <translation>Y tréma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP / space</source>
        <translation>SP / espace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inverted exclamation point</source>
        <translation>point d'exclamation inversé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cent</source>
        <translation>cent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pound</source>
        <translation>livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>otimes</source>
        <translation>otimes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of CR)</source>
        <translation>(utilisé à la place de CR)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pipe</source>
        <translation>barre verticale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>section number sign</source>
        <translation>signe de section</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>umlaut / dieresis</source>
        <translation>tréma</translation>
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
        <translation>a en exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>negation</source>
        <translation>négation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hyphen</source>
        <translation>trait d'union</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bar / macron</source>
        <translation>barre / macron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>degree</source>
        <translation>degré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus-minus</source>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cube</source>
        <translation>cube</translation>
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
        <translation>alinéa / pied-de-mouche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dot</source>
        <translation>point médian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cedilla accent</source>
        <translation>cédille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 1</source>
        <translation>exposant 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>raised to 0</source>
        <translation>exposant 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inverted question mark</source>
        <translation>point d'interrogation inversé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A grave</source>
        <translation>A accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A acute</source>
        <translation>A accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A hat</source>
        <translation>A accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A tilde</source>
        <translation>A tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A umlaut</source>
        <translation>A tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A with circle</source>
        <translation>A rond en chef</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AE as ligature</source>
        <translation>AE en ligature</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C cedilla</source>
        <translation>C cédille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E grave</source>
        <translation>E accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E acute</source>
        <translation>E accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E hat</source>
        <translation>E accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E umlaut</source>
        <translation>E tréma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I grave</source>
        <translation>I accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I acute</source>
        <translation>I accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I hat</source>
        <translation>I accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I umlaut</source>
        <translation>I tréma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(used instead of HT)</source>
        <translation>(utilisé à la place de HT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N tilde</source>
        <translation>N tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O grave</source>
        <translation>O accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O acute</source>
        <translation>O accent aigu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O hat</source>
        <translation>O accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O tilde</source>
        <translation>O tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O umlaut</source>
        <translation>O tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O with slash</source>
        <translation>O barré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U grave</source>
        <translation>U accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U acute</source>
        <translation>U accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U hat</source>
        <translation>U accent circonflexe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U umlaut</source>
        <translation>U tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y acute</source>
        <translation>Y accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used instead of SP)</source>
        <translation>(utilisé à la place de SP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>beta</source>
        <translation>bêta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a grave</source>
        <translation>a accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a acute</source>
        <translation>a accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a hat</source>
        <translation>a accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a tilde</source>
        <translation>a tilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a umlaut</source>
        <translation>a tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a with ring</source>
        <translation>a rond en chef</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ae as ligature</source>
        <translation>ae en ligature</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c cedilla</source>
        <translation>c cédille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e grave</source>
        <translation>e accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e acute</source>
        <translation>e accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e hat</source>
        <translation>e accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>e umlaut</source>
        <translation>e tréma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i grave</source>
        <translation>i accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i acute</source>
        <translation>i accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i hat</source>
        <translation>i accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>i umlaut</source>
        <translation>i tréma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delta</source>
        <translation>delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>n tilde</source>
        <translation>n tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o grave</source>
        <translation>o accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o acute</source>
        <translation>o accent aigu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o hat</source>
        <translation>o accent circonflexe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o tilde</source>
        <translation>o tilde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>o umlaut</source>
        <translation>o tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>division</source>
        <translation>division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o with slash</source>
        <translation>o barré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u grave</source>
        <translation>u accent grave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u acute</source>
        <translation>u accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>u hat</source>
        <translation>u accent circonflexe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u umlaut</source>
        <translation>u tréma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y acute</source>
        <translation>y accent aigu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(used insted of LF)</source>
        <translation>(utilisé à la place de LF)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>y umlaut</source>
        <translation>y tréma</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <location filename="../src/core/engine/EngineMessages.h" line="+16"/>
        <source>Initializing Cindral with your key...</source>
        <translation>Initialisation de Cindral avec votre clé...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for encryption...</source>
        <translation>Préparation du texte en clair pour le chiffrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the encrypted text for decryption...</source>
        <translation>Préparation du texte chiffré pour le déchiffrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preparing the plain text for display...</source>
        <translation>Préparation du texte en clair pour l'affichage...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run was cancelled.</source>
        <translation>L'opération a été annulée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text cannot be encrypted because it contains a reserved character: %1<byte value="xd"/>
Perhaps this text is already encrypted? If not, save the text in a file first<byte value="xd"/>
and then encrypt the file instead. Files have no such limitations.</source>
        <translation>Le texte ne peut pas être chiffré car il contient un caractère réservé : %1<byte value="xd"/>
Ce texte est peut-être déjà chiffré ? Sinon, enregistrez d'abord le texte dans un fichier,<byte value="xd"/>
puis chiffrez plutôt le fichier. Les fichiers n'ont pas cette limitation.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The input file %1 doesn&apos;t exist!</source>
        <translation>Le fichier d'entrée %1 n'existe pas !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The input file %1 is a folder, not a file!</source>
        <translation>Le fichier d'entrée %1 est un dossier, pas un fichier !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not permission to read the input file %1!</source>
        <translation>Vous n'avez pas le droit de lire le fichier d'entrée %1 !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The output file %1 is a folder, not a file!</source>
        <translation>Le fichier de sortie %1 est un dossier, pas un fichier !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is not a regular file (a device or a pipe, perhaps)!</source>
        <translation>Le fichier de sortie %1 n'est pas un fichier ordinaire (peut-être un périphérique ou un tube) !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have not permission to write over the output file %1!</source>
        <translation>Vous n'avez pas le droit d'écraser le fichier de sortie %1 !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The output file %1 could not be opened! %2.</source>
        <translation>Le fichier de sortie %1 n'a pas pu être ouvert ! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program kept moving or replacing it</source>
        <translation>Un autre programme ne cessait de le déplacer ou de le remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 is a symbolic link to a file that does not exist!</source>
        <translation>Le fichier de sortie %1 est un lien symbolique vers un fichier qui n'existe pas !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Couldn&apos;t read the input file %1! %2.</source>
        <translation>Impossible de lire le fichier d'entrée %1 ! %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file</source>
        <translation>Ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have not permission to write to the file %1! %2.</source>
        <translation>Vous n'avez pas le droit d'écrire dans le fichier %1 ! %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the intermediate copy of %1</source>
        <translation>la copie intermédiaire de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ended early (another program may have shortened it)</source>
        <translation>le fichier s'est terminé plus tôt que prévu (un autre programme l'a peut-être raccourci)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could only read %1 out of %2 bytes!</source>
        <translation>Seuls %1 octets sur %2 ont pu être lus !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could only write %1 out of %2 bytes!</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could only read %1 out of %2 bytes! Reading %3 failed: %4.</source>
        <translation>Seuls %1 octets sur %2 ont pu être lus ! La lecture de %3 a échoué : %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could only write %1 out of %2 bytes! Writing %3 failed: %4.</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits ! L'écriture de %3 a échoué : %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output file %1 could not be replaced! %2.</source>
        <translation>Le fichier de sortie %1 n'a pas pu être remplacé ! %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is being processed by another Cindral run.</source>
        <translation>%1 est en cours de traitement par une autre opération de Cindral.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The input file %1 was changed by another program during the run! Nothing was written; the file was left as that program left it.</source>
        <translation>Le fichier d'entrée %1 a été modifié par un autre programme pendant l'opération ! Rien n'a été écrit ; le fichier est resté tel que cet autre programme l'a laissé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The output file %1 was changed by another program during the run! It was left as that program left it.</source>
        <translation>Le fichier de sortie %1 a été modifié par un autre programme pendant l'opération ! Il est resté tel que cet autre programme l'a laissé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output file %1 was created by another program (or another Cindral run) during the run! It was left as it is.</source>
        <translation>Le fichier de sortie %1 a été créé par un autre programme (ou une autre opération de Cindral) pendant l'opération ! Il a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is %1 bytes long; Cindral takes keys of at most %2 bytes.</source>
        <translation>La clé fait %1 octets ; Cindral accepte des clés de %2 octets au plus.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>owner and group (user %1, group %2)</source>
        <translation>propriétaire et groupe (utilisateur %1, groupe %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owner (user %1)</source>
        <translation>propriétaire (utilisateur %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group (group %1)</source>
        <translation>groupe (groupe %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It now belongs to the user who ran Cindral, and only that user has access to it</source>
        <translation>Il appartient désormais à l'utilisateur qui a exécuté Cindral, et seul cet utilisateur y a accès</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It now belongs to a group of the user who ran Cindral, which has no access to it</source>
        <translation>Il appartient désormais à un groupe de l'utilisateur qui a exécuté Cindral, et ce groupe n'y a pas accès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new %1 could not be given its former %2: %3. %4 (permissions %5).</source>
        <translation>Le nouveau %1 n'a pas pu recevoir son ancien %2 : %3. %4 (permissions %5).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new %1 could not be given the access control list of the file it replaces: %2. Its group has no access to it now (permissions %3).</source>
        <translation>Le nouveau %1 n'a pas pu recevoir la liste de contrôle d'accès du fichier qu'il remplace : %2. Son groupe n'y a désormais aucun accès (permissions %3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new %1 could not be given the user attributes (user.*) of the file it replaces: %2.</source>
        <translation>Le nouveau %1 n'a pas pu recevoir les attributs utilisateur (user.*) du fichier qu'il remplace : %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The new %1 is in place, but its folder could not be flushed to disk: %2. The change may not survive a power loss.</source>
        <translation>Le nouveau %1 est en place, mais son dossier n'a pas pu être écrit sur le disque : %2. La modification risque de ne pas survivre à une coupure de courant.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has %2 other name (hard link), which still shows the old contents.</source>
        <translation>%1 a %2 autre nom (lien physique), qui affiche toujours l'ancien contenu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has %2 other names (hard links), which still show the old contents.</source>
        <translation>%1 a %2 autres noms (liens physiques), qui affichent toujours l'ancien contenu.</translation>
    </message>
</context>
<context>
    <name>KeyStoreMessages</name>
    <message>
        <location filename="../src/core/keys/KeyStoreMessages.h" line="+20"/>
        <source>There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again.</source>
        <translation>Mémoire insuffisante pour ouvrir les clés enregistrées : dériver leur clé du mot de passe nécessite %1 Mio. Fermez d'autres programmes et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Nothing was stored; try again.</source>
        <translation>%1 Rien n'a été enregistré ; réessayez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds no salt of %2 hexadecimal digits</source>
        <translation>« %1 » ne contient pas de sel de %2 chiffres hexadécimaux</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; and &apos;%2&apos; hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)</source>
        <translation>« %1 » et « %2 » indiquent %3 passes sur %4 Kio, et non les coûts d'un mot de passe (1 à 1000 passes, 8 Kio à 4 Gio)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 No key was made; try again.</source>
        <translation>%1 Aucune clé n'a été créée ; réessayez.</translation>
    </message>
</context>
<context>
    <name>KeyTextConversion</name>
    <message>
        <location filename="../src/gui/keys/KeyTextConversion.h" line="+20"/>
        <source>The character &apos;%1&apos; cannot be used in nicknames and keys.</source>
        <translation>Le caractère « %1 » ne peut pas être utilisé dans les surnoms et les clés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the key has no byte in Windows-1252 and cannot be used in keys.</source>
        <translation>Le caractère %1 de la clé n'a pas d'octet dans Windows-1252 et ne peut pas être utilisé dans les clés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Character %1 of the password has no byte in Windows-1252 and cannot be used in passwords.</source>
        <translation>Le caractère %1 du mot de passe n'a pas d'octet dans Windows-1252 et ne peut pas être utilisé dans les mots de passe.</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <location filename="../src/gui/main/MainTexts.h" line="+18"/>
        <source>Enter, or paste in, text here to be encrypted (locked).</source>
        <translation>Tapez ou collez ici le texte à chiffrer (verrouiller).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in already encrypted (locked) 
text here to be decrypted 
(unlocked).</source>
        <translation>Collez ici le texte déjà chiffré 
(verrouillé) à déchiffrer 
(déverrouiller).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Enter path to file to be encrypted (or use Browse...)</source>
        <translation>Indiquez le fichier à chiffrer (ou Parcourir...)</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <source>Enter path to file to be decrypted (or use Browse...)</source>
        <translation>Indiquez le fichier à déchiffrer (ou Parcourir...)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Enter text to be encrypted (locked).</source>
        <translation>Saisissez le texte à chiffrer (verrouiller).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste in encrypted text to be decrypted (unlocked).</source>
        <translation>Collez le texte chiffré à déchiffrer (déverrouiller).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ready to encrypt (lock) the text (%1 character).</source>
        <translation>Prêt à chiffrer (verrouiller) le texte (%1 caractère).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the text (%1 characters).</source>
        <translation>Prêt à chiffrer (verrouiller) le texte (%1 caractères).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the encrypted text.</source>
        <translation>Prêt à déchiffrer (déverrouiller) le texte chiffré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption failed!</source>
        <translation>Le chiffrement a échoué !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption failed!</source>
        <translation>Le déchiffrement a échoué !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.</source>
        <translation>Le texte est chiffré (verrouillé). Vous pouvez maintenant sélectionner le résultat, le couper ou le copier, puis le coller dans d'autres applications.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is decrypted (unlocked).</source>
        <translation>Le texte est déchiffré (déverrouillé).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text is too large to encrypt!</source>
        <translation>Le texte est trop long pour être chiffré !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the message in a file and encrypt the file instead.</source>
        <translation>Enregistrez le message dans un fichier et chiffrez plutôt le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The crypted text is too large to decrypt!</source>
        <translation>Le texte chiffré est trop long pour être déchiffré !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have to get the message encrypted as a file instead.</source>
        <translation>Il faut plutôt vous faire envoyer le message chiffré sous forme de fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred in Cindral!</source>
        <translation>Une erreur inconnue s'est produite dans Cindral !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be encrypted as text: </source>
        <translation>Le texte contient un caractère qui ne peut pas être chiffré en tant que texte : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the text in a file and encrypt the file instead.</source>
        <translation>Enregistrez le texte dans un fichier et chiffrez plutôt le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text contains a character that cannot be decrypted as text: </source>
        <translation>Le texte contient un caractère qui ne peut pas être déchiffré en tant que texte : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An encrypted text holds no such character; paste it again as you received it.</source>
        <translation>Un texte chiffré ne contient aucun caractère de ce genre ; collez-le de nouveau tel que vous l'avez reçu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key chosen by its nickname.</source>
        <translation>Clé choisie par son surnom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The input file does not exist!</source>
        <translation>Le fichier d'entrée n'existe pas !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not read permission to the input file (it may be a directory)!</source>
        <translation>Vous n'avez pas le droit de lire le fichier d'entrée (c'est peut-être un dossier) !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The input is not a file!</source>
        <translation>L'entrée n'est pas un fichier !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output file!</source>
        <translation>Vous n'avez pas le droit d'écrire dans le fichier de sortie !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output is not a file!</source>
        <translation>La sortie n'est pas un fichier !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the file.</source>
        <translation>Prêt à chiffrer (verrouiller) le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the file.</source>
        <translation>Prêt à déchiffrer (déverrouiller) le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The output file already exist and will be written over, if not changed first.</source>
        <translation> N.B. : le fichier de sortie existe déjà et sera écrasé, à moins de le changer d'abord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> NB! It has %1 other name (hard link), which will still show the old contents.</source>
        <translation> N.B. : il a %1 autre nom (lien physique), qui affichera toujours l'ancien contenu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> NB! It has %1 other names (hard links), which will still show the old contents.</source>
        <translation> N.B. : il a %1 autres noms (liens physiques), qui afficheront toujours l'ancien contenu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to encrypt (lock) the files.</source>
        <translation>Prêt à chiffrer (verrouiller) les fichiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to decrypt (unlock) the files.</source>
        <translation>Prêt à déchiffrer (déverrouiller) les fichiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> NB! The input files will be written over by the the output files!</source>
        <translation> N.B. : les fichiers d'entrée seront écrasés par les fichiers de sortie !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files found!</source>
        <translation>Aucun fichier trouvé !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No files chosen!</source>
        <translation>Aucun fichier choisi !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be encrypted (locked)</source>
        <translation>Choisir les fichiers à chiffrer (verrouiller)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose files to be decrypted (unlocked)</source>
        <translation>Choisir les fichiers à déchiffrer (déverrouiller)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for Input Files...</source>
        <translation>Parcourir les fichiers d'entrée...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter output file from the decryption (or use Browse...)</source>
        <translation>Indiquez le fichier de sortie du déchiffrement (ou Parcourir...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter output file from the encryption (or use Browse...)</source>
        <translation>Indiquez le fichier de sortie du chiffrement (ou Parcourir...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be encrypted.</source>
        <translation>Choisissez le fichier à chiffrer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file to be decrypted.</source>
        <translation>Choisissez le fichier à déchiffrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop the run; the file being worked on is left as it was</source>
        <translation>Arrêter l'opération ; le fichier en cours de traitement reste tel qu'il était</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The encryption was cancelled.</source>
        <translation>Le chiffrement a été annulé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The decryption was cancelled.</source>
        <translation>Le déchiffrement a été annulé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Nothing was written; the files are as they were.</source>
        <translation> Rien n'a été écrit ; les fichiers sont tels qu'ils étaient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked) %1 of %2 files.</source>
        <translation>Fichiers chiffrés (verrouillés) : %1 sur %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked) %1 of %2 files.</source>
        <translation>Fichiers déchiffrés (déverrouillés) : %1 sur %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Failed: %1.</source>
        <translation> En échec : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Left as they were by the cancel: %1.</source>
        <translation> Laissés tels quels par l'annulation : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> These stay chosen.</source>
        <translation> Ils restent choisis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encrypted (locked):</source>
        <translation>Chiffrés (verrouillés) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrypted (unlocked):</source>
        <translation>Déchiffrés (déverrouillés) :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed, and still chosen:</source>
        <translation>En échec, et toujours choisis :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel, and still chosen:</source>
        <translation>Laissés tels quels par l'annulation, et toujours choisis :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done, with these warnings:</source>
        <translation>Terminé, avec ces avertissements :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed, and left as they were:</source>
        <translation>En échec, et laissés tels quels :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left as they were by the cancel:</source>
        <translation>Laissés tels quels par l'annulation :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No other files can be chosen while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Impossible de choisir d'autres fichiers pendant qu'une opération est en cours ; attendez qu'elle se termine, ou annulez-la.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file names cannot be changed while a run is in progress; wait for its end, or cancel it.</source>
        <translation>Les noms de fichier ne peuvent pas être modifiés pendant qu'une opération est en cours ; attendez qu'elle se termine, ou annulez-la.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop the run and quit?</source>
        <translation>Arrêter l'opération et quitter ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These could not be chosen and are left out:</source>
        <translation>Les éléments suivants n'ont pas pu être choisis et sont laissés de côté :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder; choose the files in it instead</source>
        <translation>c'est un dossier ; choisissez plutôt les fichiers qu'il contient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist</source>
        <translation>il n'existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is read-only, so it cannot be written over</source>
        <translation>il est en lecture seule et ne peut donc pas être écrasé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output folder %1 does not exist!</source>
        <translation>Le dossier de sortie %1 n'existe pas !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not write permission to the output folder %1!</source>
        <translation>Vous n'avez pas le droit d'écrire dans le dossier de sortie %1 !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The help page could not be opened in a web browser.</source>
        <translation>La page d'aide n'a pas pu être ouverte dans un navigateur web.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The page is the file:</source>
        <translation>La page est le fichier :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress of the run</source>
        <translation>Progression de l'opération</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Warning! Non-default option(s) in use for: %1!</source>
        <translation>Attention ! Option(s) autre(s) que par défaut utilisée(s) pour : %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Diffusion&apos; </source>
        <translation>« Diffusion » </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Permutations&apos; </source>
        <translation>« Permutations » </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Character Sets&apos; </source>
        <translation>« Jeux de caractères » </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.</source>
        <translation>Bienvenue dans Cindral, v%1 --- qui chiffre sans peine aussi bien des messages texte que des fichiers quelconques.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(All options are reset to their default values)</source>
        <translation>(Toutes les options sont remises à leurs valeurs par défaut)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset keys, password and options</source>
        <translation>Réinitialiser les clés, le mot de passe et les options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to reset all to its default values?</source>
        <translation>Voulez-vous vraiment tout remettre aux valeurs par défaut ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All keys, the password and all options are now reset to their default values.</source>
        <translation>Toutes les clés, le mot de passe et toutes les options sont maintenant remis à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will now terminate. Please restart the program to go on.</source>
        <translation>Le programme va maintenant se fermer. Veuillez le relancer pour continuer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing changed.</source>
        <translation>Rien n'a été modifié.</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../src/gui/options/OptionTexts.h" line="+7"/>
        <source>Default values are chosen.</source>
        <translation>Les valeurs par défaut sont choisies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! A nondefault value is chosen. See the information above.</source>
        <translation>Attention ! Une valeur autre que celle par défaut est choisie. Voir les informations ci-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning! At least one non-default value is chosen. See the information above.</source>
        <translation>Attention ! Au moins une valeur autre que celle par défaut est choisie. Voir les informations ci-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very Important Information</source>
        <translation>Informations très importantes</translation>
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
        <translation>Sans diffusion, tous les caractères sont chiffrés un par un, sans aucune
dépendance entre eux. La diffusion ajoute une telle relation : modifier
un caractère de l'entrée n'affecte alors pas seulement le chiffrement de
ce caractère, mais aussi celui d'autres caractères. L'option
« Partielle » affecte les données situées après la modification, mais
pas avant (plus loin dans le texte/fichier, pas plus haut/au-dessus),
tandis que « Complète » crée des dépendances dans les deux sens ; toute
modification des données en clair affecte alors l'ensemble des données
chiffrées (le plus lent).

Ces options vous permettent de modifier le niveau de sécurité face aux
attaques avancées visant à décrypter vos données chiffrées.

Normalement, les valeurs par défaut conviennent tout à fait, mais pour
en savoir plus sur ces options, consultez l'aide.

Sachez que pour déchiffrer, il faut utiliser exactement les mêmes
options que pour chiffrer. Déchiffrer avec d'autres options ne donne que
des données dépourvues de sens. Si vous n'utilisez pas les choix par
défaut pour chiffrer, assurez-vous donc parfaitement que les mêmes
options sont utilisées pour déchiffrer, en particulier quand vous
envoyez les données chiffrées à quelqu'un d'autre.</translation>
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
        <translation>Sans aucune permutation, le chiffrement du caractère numéro x des données en clair
se trouve à la position x des données chiffrées. Les permutations mélangent ces
positions. Les données sont toujours lues et écrites par blocs, qui peuvent compter
plusieurs milliers de caractères. Les permutations se font toujours à l'intérieur
de ces blocs. « Dynamique » signifie que des types de permutations différents sont
utilisés dans chaque bloc, tandis que « Statique » utilise toujours le même (plus
rapide). Plus le degré de hasard est élevé, plus il y a de permutations (et plus le
programme est lent).

Ces options vous permettent de modifier le niveau de sécurité face aux attaques
avancées visant à décrypter vos données chiffrées. Normalement, les valeurs par
défaut conviennent tout à fait, mais pour en savoir plus sur ces options, consultez
l'aide.

Sachez que pour déchiffrer, il faut utiliser exactement les mêmes options que pour
chiffrer. Déchiffrer avec d'autres options ne donne que des données dépourvues de
sens. Si vous n'utilisez pas les choix par défaut pour chiffrer, assurez-vous donc
parfaitement que les mêmes options sont utilisées pour déchiffrer, en particulier
quand vous envoyez les données chiffrées à quelqu'un d'autre.</translation>
    </message>
</context>
<context>
    <name>SecretsMessages</name>
    <message>
        <location filename="../src/core/secrets/SecretsMessages.h" line="+14"/>
        <source>Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.</source>
        <translation>Les clés et les mots de passe ne peuvent pas être tenus à l'écart de l'espace d'échange : le système a refusé de verrouiller la mémoire (%1). Cindral continue ; augmentez la limite de mémoire verrouillée (ulimit -l) pour les en tenir à l'écart.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system&apos;s source of random numbers failed: %1.</source>
        <translation>La source de nombres aléatoires du système a échoué : %1.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <location filename="../src/core/settings/SettingsMessages.h" line="+18"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d'écrire les données de « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again.</source>
        <translation>Le fichier de paramètres %1 est verrouillé par un autre programme depuis plus de 5 secondes. Fermez cet autre programme (peut-être un autre Cindral) et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings.</source>
        <translation>Le fichier %1 n'est pas un fichier de paramètres de Cindral. Déplacez-le ailleurs, ou faites pointer CINDRAL_SETTINGS vers le bon fichier ; Cindral démarre alors avec de nouveaux paramètres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings.</source>
        <translation>Le fichier de paramètres %1 a été écrit par une version plus récente de Cindral. Utilisez cette version, ou déplacez le fichier ailleurs pour que Cindral démarre avec de nouveaux paramètres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost).</source>
        <translation>Le fichier de paramètres %1 est endommagé : %2. Restaurez-le à partir d'une sauvegarde, ou déplacez-le ailleurs pour que Cindral démarre avec de nouveaux paramètres (les clés enregistrées sont alors perdues).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is a folder, not a file. Move the folder away and try again.</source>
        <translation>Le fichier de paramètres %1 est un dossier, pas un fichier. Déplacez ce dossier ailleurs et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être créé : %2. Vérifiez que son dossier existe ou peut être créé, et que vous avez le droit d'y écrire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be opened: %2. Check that it is a file you may read and write.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être ouvert : %2. Vérifiez qu'il s'agit d'un fichier que vous avez le droit de lire et d'écrire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être écrit : %2. Libérez de la place sur son disque ou rendez-le accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 could not be used: %2. Check its disk and try again.</source>
        <translation>Le fichier de paramètres %1 n'a pas pu être utilisé : %2. Vérifiez son disque et réessayez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; holds a text where a number belongs</source>
        <translation>« %1 » contient un texte là où un nombre est attendu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds a number where a text belongs</source>
        <translation>« %1 » contient un nombre là où un texte est attendu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes where a number of 4 bytes belongs</source>
        <translation>« %1 » contient %2 octets là où un nombre de 4 octets est attendu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; holds %2 bytes, more than the %3 a stored text may hold</source>
        <translation>« %1 » contient %2 octets, plus que les %3 qu'un texte enregistré peut contenir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; counts %2 entries, but only %3 values are stored under %4</source>
        <translation>« %1 » compte %2 entrées, mais seules %3 valeurs sont enregistrées sous %4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Le fichier de paramètres %1 pouvait être lu ou écrit par d'autres utilisateurs (permissions %2) ; il n'est désormais plus qu'à vous (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600.</source>
        <translation>Le fichier de paramètres %1 peut être lu ou écrit par d'autres utilisateurs (permissions %2), et Cindral n'a pas pu y remédier : %3. Réservez-le à vous seul avec chmod 600.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3).</source>
        <translation>Le dossier %1 du fichier de paramètres était ouvert à d'autres utilisateurs (permissions %2) ; il n'est désormais plus qu'à vous (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700.</source>
        <translation>Le dossier %1 du fichier de paramètres est ouvert à d'autres utilisateurs (permissions %2), et Cindral n'a pas pu y remédier : %3. Réservez-le à vous seul avec chmod 700.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A stored text holds at most %1 bytes; this one has %2.</source>
        <translation>Un texte enregistré contient au plus %1 octets ; celui-ci en a %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/gui/main/TfrmAbout.cpp" line="+16"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Chiffrement de messages texte et de fichiers quelconques
avec des clés conservées sous des surnoms.</translation>
    </message>
</context>
<context>
    <name>TfrmAscii</name>
    <message>
        <location filename="../src/gui/charsets/TfrmAscii.cpp" line="+32"/>
        <source>Loading data...</source>
        <translation>Chargement des données...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The default set cannot be changed! Please read the &apos;Very Important Information&apos; below.</source>
        <translation>Le jeu par défaut ne peut pas être modifié ! Veuillez lire les « Informations très importantes » ci-dessous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: This is a non default set! Please read the information above.</source>
        <translation>Attention : ce jeu n'est pas celui par défaut ! Veuillez lire les informations ci-dessus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for text en/de-cryption.</source>
        <translation>Vous voyez maintenant les jeux disponibles pour le chiffrement/déchiffrement des textes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now you see the sets available for file en/de-cryption.</source>
        <translation>Vous voyez maintenant les jeux disponibles pour le chiffrement/déchiffrement des fichiers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Character sets</source>
        <translation>Jeux de caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the right arrow above, to move marked bytes to the other set.</source>
        <translation>Utilisez la flèche droite ci-dessus pour déplacer les octets marqués vers l'autre jeu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the left arrow above, to move marked bytes to the other set.</source>
        <translation>Utilisez la flèche gauche ci-dessus pour déplacer les octets marqués vers l'autre jeu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marked bytes moved. You may now mark and move more bytes or save it using &apos;Update Character Set&apos;</source>
        <translation>Octets marqués déplacés. Vous pouvez maintenant marquer et déplacer d'autres octets, ou enregistrer avec « Mettre à jour le jeu de caractères »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This set is now stored for later use.</source>
        <translation>Ce jeu est maintenant enregistré pour un usage ultérieur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning! A non-default character set has been chosen. Please read the Very Important Information below.</source>
        <translation>Attention ! Un jeu de caractères autre que celui par défaut a été choisi. Veuillez lire les Informations très importantes ci-dessous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new set was chosen!</source>
        <translation>Aucun nouveau jeu n'a été choisi !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry, but for text, the byte with ascii value %1 cannot be encrypted!
To be able to encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Désolé, mais pour du texte, l'octet de valeur ASCII %1 ne peut pas être chiffré !
Pour pouvoir chiffrer cet octet, veuillez enregistrer les données dans un fichier et chiffrer plutôt ce fichier.
Veuillez consulter la documentation pour plus d'informations.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but for text, the byte with ascii value %1 have to be encrypted!
To be able to not encrypt this byte, please save the data in a file and encrypt this file instead.
Please see the documentation for more information.</source>
        <translation>Désolé, mais pour du texte, l'octet de valeur ASCII %1 doit être chiffré !
Pour pouvoir ne pas chiffrer cet octet, veuillez enregistrer les données dans un fichier et chiffrer plutôt ce fichier.
Veuillez consulter la documentation pour plus d'informations.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new set named: &apos;%1&apos; was created from the default set. This may now be modified as you please.</source>
        <translation>Un nouveau jeu nommé « %1 » a été créé à partir du jeu par défaut. Vous pouvez maintenant le modifier à votre guise.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set: &apos;%1&apos; was deleted!</source>
        <translation>Le jeu « %1 » a été supprimé !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The name cannot be stored: the character &apos;%1&apos; has no byte in the program&apos;s character table.</source>
        <translation>Le nom ne peut pas être enregistré : le caractère « %1 » n'a pas d'octet dans la table de caractères du programme.</translation>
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
        <translation>Toutes les données, qu'il s'agisse de textes ou de fichiers, sont constituées d'octets (ASCII 0 à 255). Le programme chiffre et déchiffre le
type d'octets que vous choisissez et laisse les autres tels quels. Vous indiquez un jeu d'octets à chiffrer, et chaque octet des données qui
appartient à ce jeu est chiffré en un octet aléatoire du même jeu. Quelques jeux sont fournis avec le programme, le premier étant celui par
défaut. Vous pouvez ajouter, modifier et supprimer ces jeux à votre guise, sauf celui par défaut. Pour déchiffrer des données, vous DEVEZ
utiliser exactement le même jeu que pour les chiffrer ; sinon, le résultat sera faux. Si vous n'utilisez pas le jeu par défaut pour chiffrer,
assurez-vous donc parfaitement que le même jeu est utilisé pour déchiffrer, en particulier quand vous envoyez les données chiffrées à
quelqu'un d'autre.

Pour les textes : copier des textes chiffrés dans certains logiciels de messagerie ou de traitement de texte, comme Outlook ou Word par
exemple, peut modifier le texte sans que l'utilisateur en soit averti, en particulier quand le jeu de caractères chiffrés comprend certains
octets spéciaux. La plupart d'entre eux sont retirés du jeu par défaut pour le texte, mais selon le moyen choisi pour transmettre les données
chiffrées, il peut falloir en retirer d'autres. Si vous voulez copier un texte chiffré et l'envoyer par courriel à quelqu'un d'autre, testez
d'abord toute la procédure sur vous-même. Notez que lorsque vous sélectionnez et copiez un texte chiffré, il est important de sélectionner
tout le texte chiffré et rien d'autre, sinon le déchiffrement échouera.

Pour les fichiers : il n'est pas nécessaire d'exclure des octets pour les besoins du chiffrement. Toutefois, en ne chiffrant que les chiffres
d'un fichier de données, par exemple, vous pouvez créer un fichier de données chiffré parfaitement lisible, dans lequel toutes les données
numériques, et rien d'autre, sont changées en d'autres données numériques. Notez que cela ne fonctionne normalement pas pour les documents,
car ces fichiers contiennent beaucoup d'octets cachés pour la mise en page, qui seront eux aussi chiffrés.

Enfin, chiffrer des fichiers plutôt que des textes peut être à la fois plus puissant et moins risqué pour le déchiffrement, mais pour
transmettre de courts messages chiffrés, copier un texte chiffré dans un courriel, par exemple, peut être très simple et rapide, pourvu que
les règles ci-dessus soient respectées. Aucun fichier n'a besoin d'être joint aux courriels, ce qui peut rassurer ceux qui craignent les virus
dans les pièces jointes.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ascii</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+268"/>
        <source>Character Sets</source>
        <translation>Jeux de caractères</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>Set of NOT Encrypted Characters (bytes)</source>
        <translation>Jeu des caractères NON chiffrés (octets)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Update Character Set</source>
        <translation>Mettre à jo&amp;ur le jeu de caractères</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set of ENCRYPTED Characters (bytes)</source>
        <translation>Jeu des caractères CHIFFRÉS (octets)</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>New Set</source>
        <translation>Nouveau jeu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter name of a new set</source>
        <translation>Saisissez le nom d'un nouveau jeu</translation>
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
        <translation>Aucune (par défaut)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some</source>
        <translation>Partielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Some (default)</source>
        <translation>Partielle (par défaut)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmKeyGen</name>
    <message>
        <location filename="../src/gui/keys/TfrmKeyGen.cpp" line="+26"/>
        <source>Choose length of key and type of characters, then start the generator.</source>
        <translation>Choisissez la longueur de la clé et le type de caractères, puis démarrez le générateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen set has no characters, so this set cannot be used!</source>
        <translation>Le jeu choisi ne contient aucun caractère : il ne peut donc pas être utilisé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An empty set was chosen!</source>
        <translation>Un jeu vide a été choisi !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the mouse over the frame, at least until reaching &apos;100%&apos;, then use &apos;Get Key&apos; at any time.</source>
        <translation>Déplacez la souris au-dessus du cadre, au moins jusqu'à atteindre « 100% », puis utilisez « Obtenir la clé » quand vous voulez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may now click at the &apos;Get Key&apos; button at any time (or hit Enter), but the more movements, the better.</source>
        <translation>Vous pouvez maintenant cliquer sur le bouton « Obtenir la clé » quand vous voulez (ou appuyer sur Entrée), mais plus il y a de mouvements, mieux c'est.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates the key from your mouse movements. Please wait...</source>
        <translation>Génération de la clé à partir des mouvements de votre souris. Veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key generated from your mouse movements and the internal clock time.</source>
        <translation>Clé générée à partir des mouvements de votre souris et de l'heure de l'horloge interne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internal error occurred in Cindral!</source>
        <translation>Une erreur interne s'est produite dans Cindral !</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key Generator</source>
        <translation>Générateur de clés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose length of Key</source>
        <translation>Choisir la longueur de la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of characters in key</source>
        <translation>Nombre de caractères de la clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Corresponding bit length:</source>
        <translation>Longueur correspondante en bits :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose type of characters in key</source>
        <translation>Choisir le type de caractères de la clé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start Generator</source>
        <translation>&amp;Démarrer le générateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Key</source>
        <translation>&amp;Obtenir la clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame for the mouse pointer to be moved over</source>
        <translation>Cadre au-dessus duquel déplacer le pointeur de la souris</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/main/TfrmMain.cpp" line="+144"/>
        <source>Modify your keys</source>
        <translation>Modifier vos clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt (lock) data</source>
        <translation>Chiffrer (verrouiller) les données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt (unlock) data</source>
        <translation>Déchiffrer (déverrouiller) les données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Plain Data</source>
        <translation>Données en clair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plain Text</source>
        <translation>Texte en clair</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+64"/>
        <source>Plain File</source>
        <translation>Fichier en clair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicknames of Keys</source>
        <translation>Surnoms des clés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an existing key</source>
        <translation>Choisir une clé existante</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Encrypted Data</source>
        <translation>Données chiffrées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encrypted Text</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Encrypted File</source>
        <translation>Fichier chiffré</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Encrypt</source>
        <translation>Chiffr&amp;er</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrypt</source>
        <translation>&amp;Déchiffrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset All</source>
        <translation>Tout &amp;réinitialiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffusion...</source>
        <translation>Diffusion...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permutations...</source>
        <translation>Permutations...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Character Sets...</source>
        <translation>Jeux de &amp;caractères...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d'aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../src/gui/main/TfrmMainCommands.cpp" line="+0"/>
        <source>Plain Files</source>
        <translation>Fichiers en clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Encrypted Files</source>
        <translation>Fichiers chiffrés</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Input File (plain)</source>
        <translation>Fichier d'entrée (en clair)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (plain)</source>
        <translation>Fichiers d'entrée (en clair)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output File (encrypted)</source>
        <translation>Fichier de sortie (chiffré)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (encrypted)</source>
        <translation>Fichiers de sortie (chiffrés)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Output File (plain)</source>
        <translation>Fichier de sortie (en clair)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output Files (plain)</source>
        <translation>Fichiers de sortie (en clair)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input File (encrypted)</source>
        <translation>Fichier d'entrée (chiffré)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input Files (encrypted)</source>
        <translation>Fichiers d'entrée (chiffrés)</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>The file is encrypted (locked).</source>
        <translation>Le fichier est chiffré (verrouillé).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The files are encrypted (locked).</source>
        <translation>Les fichiers sont chiffrés (verrouillés).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is decrypted (unlocked).</source>
        <translation>Le fichier est déchiffré (déverrouillé).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The files are decrypted (unlocked).</source>
        <translation>Les fichiers sont déchiffrés (déverrouillés).</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <location filename="../src/gui/keys/TfrmPassword.cpp" line="+19"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the correct password to decrypt the key/nickname-pairs.</source>
        <translation>Veuillez saisir le bon mot de passe pour déchiffrer les paires clé/surnom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If wrong, the nicknames are replaced by nonsense texts; if so, exit the</source>
        <translation>S'il est faux, les surnoms sont remplacés par des textes dépourvus de sens ; dans ce cas, quittez le</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program, restart it, and enter the correct password.</source>
        <translation>programme, relancez-le et saisissez le bon mot de passe.</translation>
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
        <translation>Augmenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Degree of randomness</source>
        <translation>Degré de hasard</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default:</source>
        <translation>Par défaut :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sort of permutations</source>
        <translation>Type de permutations</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Permutations</source>
        <translation>Permutations</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic (default)</source>
        <translation>Dynamique (par défaut)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Static (default)</source>
        <translation>Statique (par défaut)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset to default values</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Ce programme chiffre et déchiffre des données à l'aide des clés que
vous lui fournissez. Le niveau de sécurité dépend fortement de vos
choix. Les clés courtes faites de mots simples, comme des noms, sont
faciles à deviner. Toute courte suite de mots figurant dans des
dictionnaires peut être trouvée au moyen de programmes spécialement
conçus.

Choisissez donc des clés longues, par exemple des phrases entières
tirées d'un livre, d'un journal ou autre, ou mieux encore, utilisez
des mots dépourvus de sens ou simplement de longues suites de
caractères. Le « Générateur de clés » est un outil utile à cette fin.
Pour vous aider à vous rappeler quelle clé a été utilisée, chaque clé
doit être associée à un surnom de votre choix. Les surnoms n'influent
en rien sur le chiffrement ; ils ne servent qu'à votre commodité et
peuvent très bien se composer de mots simples et/ou de noms, voyez
les exemples.

N.B. : l'utilisation de clés trop longues peut être illégale.
Renseignez-vous sur les lois de votre pays.

Vos surnoms et vos clés sont enregistrés sur votre ordinateur dans
une base de données appelée le Registre. D'autres utilisateurs de cet
ordinateur peuvent accéder à ces clés, en particulier un éventuel
administrateur. Vous pouvez donc choisir d'enregistrer ces surnoms et
ces clés chiffrés par un mot de passe, qui servira de clé. Ce mot de
passe ne sera toutefois pas enregistré dans le Registre, si bien que
personne ne peut y accéder.

Au lancement du programme, le mot de passe vous sera demandé ; il
sert alors à déchiffrer les surnoms et les clés enregistrés, pour la
seule durée de l'exécution du programme. Ce mot de passe doit lui
aussi être choisi avec soin, mais comme aucun surnom ne lui est
associé, vous pouvez choisir quelque chose de plus facile à retenir
que les clés mentionnées ci-dessus. Ce mot de passe ne sert qu'à vous
protéger des autres utilisateurs de cet ordinateur et des éventuels
administrateurs. Les vraies clés assurent la sécurité de vos données,
quelle que soit la façon dont vous choisissez de les transmettre :
disquettes, réseau, courriel, CD, etc.

Bonne utilisation de Cindral.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nickname chosen. Corresponding key is shown above.</source>
        <translation>Surnom choisi. La clé correspondante est affichée ci-dessus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the nickname and the key (the Key Generator is recommended) to desired values, and save it when finished.</source>
        <translation>Donnez au surnom et à la clé les valeurs souhaitées (le générateur de clés est recommandé), puis enregistrez une fois terminé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify the nickname and/or the key (the Key Generator is recommended), and save it when finished.</source>
        <translation>Modifiez le surnom et/ou la clé (le générateur de clés est recommandé), puis enregistrez une fois terminé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pair created.</source>
        <translation>Nouvelle paire créée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modification saved.</source>
        <translation>Modification enregistrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this Nickname-Key pair permanently?</source>
        <translation>Voulez-vous vraiment supprimer définitivement cette paire surnom-clé ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing deleted.</source>
        <translation>Rien n'a été supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname-key deleted.</source>
        <translation>Paire surnom-clé supprimée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> None left, so the original ones are restored.</source>
        <translation> Il n'en reste aucune : les paires d'origine sont donc rétablies.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key copied from the Key Generator. Save it now, if you would like to use it later.</source>
        <translation>Clé copiée depuis le générateur de clés. Enregistrez-la maintenant si vous souhaitez l'utiliser plus tard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key was copied from the Key Generator.</source>
        <translation>Aucune clé n'a été copiée depuis le générateur de clés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is too long to be stored in the Registry! It will now be truncated to its maximum size.</source>
        <translation>La clé est trop longue pour être enregistrée dans le Registre ! Elle va maintenant être tronquée à sa taille maximale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truncating the Key...</source>
        <translation>Troncature de la clé...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Key is truncated to its maximum size.</source>
        <translation>La clé est tronquée à sa taille maximale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a password to encrypt the nicknames &amp;&amp; keys</source>
        <translation>Saisissez un mot de passe pour chiffrer les surnoms &amp;&amp; les clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the same password again</source>
        <translation>Saisissez de nouveau le même mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The two passwords differ, so no password was chosen.</source>
        <translation>Les deux mots de passe diffèrent : aucun mot de passe n'a donc été choisi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen</source>
        <translation>Aucun mot de passe n'a été choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Password was chosen.</source>
        <translation>Aucun mot de passe n'a été choisi.</translation>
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
        <translation>Les clés et les surnoms sont maintenant enregistrés chiffrés par votre mot de
passe. Désormais, ce mot de passe vous sera demandé au lancement du
programme. N'importe quel mot de passe sera accepté, mais les clés et les
surnoms enregistrés seront déchiffrés avec le mot de passe saisi ; s'il est
faux, vous obtiendrez des clés et des surnoms dépourvus de sens. Sans le bon
mot de passe, personne (vous y compris) ne peut donc utiliser vos clés
enregistrées.

N.B. : par sécurité, ce mot de passe n'est PAS enregistré ! C'est pourquoi le
programme ne peut pas vérifier si le mot de passe saisi est correct. Vous
pouvez toutefois le vérifier facilement en regardant les surnoms, pour voir
s'ils sont bien tels que vous les attendez. S'ils sont encore « chiffrés »,
quittez le programme et faites un nouvel essai.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The given password is activated.</source>
        <translation>Le mot de passe indiqué est activé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you choose to remove the password, the nicknames and keys will be stored as you see them now. If you entered the wrong password when starting the program (so that you don&apos;t see the original nicknames/keys now), you are adviced not to go on with this, because otherwise they will be gone for ever!

Do you want to remove the password?</source>
        <translation>Si vous choisissez de supprimer le mot de passe, les surnoms et les clés seront enregistrés tels que vous les voyez maintenant. Si vous avez saisi un mauvais mot de passe au lancement du programme (de sorte que vous ne voyez pas maintenant les surnoms/clés d'origine), il vous est conseillé de ne pas continuer, car sinon ils seront perdus à jamais !

Voulez-vous supprimer le mot de passe ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys and nicknames are now stored as they are shown here, without any password.</source>
        <translation>Les clés et les surnoms sont maintenant enregistrés tels qu'ils sont affichés ici, sans aucun mot de passe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is removed.</source>
        <translation>Le mot de passe est supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is still active.</source>
        <translation>Le mot de passe est toujours actif.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicknames, keys &amp; password</source>
        <translation>Surnoms, clés &amp; mot de passe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicknames of Keys</source>
        <translation>Surnoms des clés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose from list to modify/delete</source>
        <translation>Choisissez dans la liste pour modifier/supprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new Nickname-Key pair</source>
        <translation>Créer une nouvelle paire surnom-clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modify the chosen Nickname-Key pair</source>
        <translation>Modifier la paire surnom-clé choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the chosen Nickname-Key pair</source>
        <translation>Supprimer la paire surnom-clé choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the created or modified Nickname_Key pair</source>
        <translation>Enregistrer la paire surnom-clé créée ou modifiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter new name of old/new key</source>
        <translation>Saisissez le nouveau nom de la clé ancienne/nouvelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Key Generator</source>
        <translation>&amp;Générateur de clés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the real key the nickname is referring at</source>
        <translation>Saisissez la vraie clé à laquelle renvoie le surnom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Very Important Information</source>
        <translation>Informations très importantes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A measure of security level</source>
        <translation>Une mesure du niveau de sécurité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For example: 1.47e+166 = 1.47 * 10...0 with 166 zeroes</source>
        <translation>Par exemple : 1.47e+166 = 1.47 * 10...0 avec 166 zéros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of characters in key</source>
        <translation>Nombre de caractères de la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bit length of chosen key</source>
        <translation>Longueur en bits de la clé choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible keys of this length</source>
        <translation>Clés possibles de cette longueur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Protect your Nicknames and Keys with a password</source>
        <translation>Protéger vos surnoms et vos clés par un mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check to setup a password. Uncheck to remove it.</source>
        <translation>Cochez pour définir un mot de passe. Décochez pour le supprimer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close this Window. Any unsaved values will be lost.</source>
        <translation>Fermer cette fenêtre. Les valeurs non enregistrées seront perdues.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>New Nickname</source>
        <translation>Nouveau surnom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Key</source>
        <translation>Nouvelle clé</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <location filename="../src/gui/main/UserPrompts.cpp" line="+58"/>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
