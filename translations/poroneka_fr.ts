<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>l’application n’a pas de boucle d’évènements</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>Impossible de charger l’image « %1 » : ce n’est pas une image bitmap Windows valide (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>le fichier est trop court pour contenir un en-tête de bitmap</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>il ne commence pas par « BM »</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>%1 bits par pixel ne sont pas permis dans un bitmap OS/2</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>l’en-tête du bitmap est tronqué</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>les masques de couleur sont tronqués</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>taille d’en-tête inconnue : %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>sa largeur est %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>sa hauteur est 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>sa taille, %1 x %2, dépasse ce que ce programme accepte</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>%1 bits par pixel ne sont pas permis</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>compression par plages avec %1 bits par pixel</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>un bitmap compressé par plages ne peut pas être enregistré de haut en bas</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>masques de couleur avec %1 bits par pixel</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>il contient une image JPEG ou PNG incorporée, que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>compression inconnue : %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>la table des couleurs est tronquée</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>le décalage des pixels, %1, tombe dans l’en-tête</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>le décalage des pixels, %1, tombe au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>les pixels sont tronqués : %1 octets nécessaires, %2 présents</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger l’image « %1 » : %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>le fichier ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>le fichier fait %1 octets, plus que toute image que ce programme accepte</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>les pixels sont tronqués</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>ses données compressées par plages, %1 octets, dépassent ce que ce programme accepte</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Utilisé maintenant : %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３) : une petite œuvre d’images et de dialogues.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Les options propres à Qt, comme -platform, -display et -style, sont acceptées aussi.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Argument inattendu « %1 » : le programme ne prend que des options.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>Essayez « poroneka --help » pour en savoir plus.</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>Les images et les fichiers de données, toujours à côté du programme :</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>Le compte des parties, tant que vous pouvez écrire dans ce dossier :</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>sinon le vôtre :</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>Jouer sans le clignotement : aucun écran noir ou blanc.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>Dessiner la fenêtre N fois plus grande, N de 1 à %1.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>Jouer en plein écran ; F11 bascule.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>Échelle « %1 » non valide : un nombre entier de 1 à %2 est attendu.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>Graine « %1 » non valide : un nombre entier de 0 à %2 est attendu.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>Sous-titres en LANG (seul : votre langue).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>il n’y en a aucun</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>il y a : %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>Pas de sous-titres dans votre langue ni en anglais ; %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>Pas de sous-titres en « %1 » ; %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>Pas de sous-titres en « %1 » : « %2 » ne peut pas être utilisé, %3 ; %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>Sous-titres, un LANG.po par langue, votre propre dossier d’abord :</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>Langues des sous-titres : aucune</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>Langues des sous-titres : %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>Avertissement sur la photosensibilité : l’image alterne entre des images et des écrans noirs ou blancs de nombreuses fois par seconde (environ 32 éclairs complets par seconde). Ne jouez pas si une lumière clignotante peut vous nuire. « Jouer en douceur » joue sans les écrans noirs et blancs.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>Jouer en douceur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>La partie est terminée. Parties jouées jusqu’ici :</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>Enregistrer le compte des parties…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>Charger un compte des parties…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>Utiliser mes propres fichiers…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>Utiliser mon propre dossier…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>Utiliser les fichiers fournis</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>Vos fichiers sont conservés (%1). Ils seront utilisés dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>Aucun de ces fichiers n’appartient à l’œuvre : %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>Vos fichiers n’ont pas pu être conservés : %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>Les fichiers fournis seront utilisés dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>L’œuvre n’a pas pu être chargée : %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>ce navigateur n’exécute pas de programmes WebAssembly</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>L’œuvre s’est arrêtée à cause d’une erreur du programme (%1). Rechargez la page pour rejouer.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>Ce navigateur conserve désormais le compte des parties pour cette page. Dans une fenêtre de navigation privée, il n’est conservé que jusqu’à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>La partie est terminée. Elle n’a pas pu être comptée : le navigateur n’a pas conservé le compte des parties.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>Chargement de l’œuvre…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>Chargement de l’œuvre… (%1 sur %2 fichiers)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>En attente du stockage du navigateur…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>Fichiers et compte des parties…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>aucun écran où ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>impossible d’ouvrir la fenêtre</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>Le compte des parties est maintenant de %1.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>Le compte des parties ne peut pas être conservé : ce navigateur ne laisse pas la page l’enregistrer (une fenêtre privée, ou son stockage est plein). L’œuvre se joue, mais ses parties ne sont pas comptées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>« %1 » n’a pas été pris : il dépasse %2 Mio, plus qu’aucun fichier de ce programme ne peut faire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; n’a pas été pris : un fichier de sous-titres porte le code de sa langue, comme &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>« %1 » et « %2 » n’ont pas été pris : leurs noms ne diffèrent que par la casse, on ne sait donc pas lequel est voulu.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>Votre fichier « %1 » n’a pas pu être lu dans le stockage du navigateur ; celui de l’œuvre est utilisé à la place.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>Les sous-titres de « %1 » ne peuvent pas être utilisés : %2. L’œuvre se joue sans sous-titres.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>Les sous-titres de « %1 » ne peuvent pas être utilisés : ligne %2 : %3. L’œuvre se joue sans sous-titres.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>la ligne dépasse %1 octets</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>un texte entre guillemets se trouve là où aucun mot-clé ne le précède</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>« msgctxt » doit venir avant « msgid »</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>un second « msgid » avant le « msgstr » du premier</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>« msgid_plural » doit suivre « msgid »</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>« msgstr » doit suivre « msgid »</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>une entrée avec « msgid_plural » demande « msgstr[0] »</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>« msgstr[n] » appartient à une entrée avec « msgid_plural »</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>mot-clé inconnu « %1 »</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>il manque un texte entre guillemets</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>le texte entre guillemets n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>échappement inconnu « \%1 »</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>du texte suit le guillemet fermant</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>l’entrée n’a pas de « msgstr »</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>le fichier contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>une seconde entrée d’en-tête</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>le msgid de la ligne %1 est donné deux fois</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>le fichier est en %1, et seul l’UTF-8 est lu</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>le fichier ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>le disque n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>le disque n’a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>le disque n’a pas pu être lu</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>Impossible d’écrire un fichier : %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>Impossible de lire un fichier : %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Impossible de lire « %1 » : %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Impossible d’écrire « %1 » : %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Impossible de fermer « %1 » : %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>l’accès est refusé</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n’est pas ouvert</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>le fichier n’est pas ouvert en lecture</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>le fichier n’est pas ouvert en écriture</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>il ne contient pas de nombre valide</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota du disque est épuisé</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>le disque n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c’est un lien vers rien</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>c’est un lien vers un fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>il a été remplacé pendant son enregistrement</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>il dépasse 16 Mio, plus que ce que contient un fichier de données de ce programme</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>un fichier est dans le chemin</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>le dossier « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>le navigateur ne l’a pas conservé dans son stockage</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>la fenêtre à l’échelle %1 ne tient pas à l’écran (%2 × %3) ; elle est affichée à l’échelle %4</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>la fenêtre ne tient pas à l’écran (%1 × %2), même à l’échelle 1</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>Sous l’image d’Ōzora, à gauche</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>Sous l’image d’Ageha, à droite</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>L’image : deux moitiés, Ōzora à gauche et Ageha à droite, qui changent quelques lignes à la fois</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>L’image : deux moitiés, Ōzora à gauche et Ageha à droite, qui clignotent</translation>
    </message>
</context>
</TS>
