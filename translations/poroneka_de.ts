<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>die Anwendung hat keine Ereignisschleife</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: Die Datei ist keine gültige Windows-Bitmap (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>die Datei ist zu kurz für einen Bitmap-Kopf</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>sie beginnt nicht mit „BM“</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>%1 Bit pro Pixel sind in einer OS/2-Bitmap nicht erlaubt</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>der Bitmap-Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>die Farbmasken sind abgeschnitten</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>unbekannte Kopfgröße %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>ihre Breite ist %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>ihre Höhe ist 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>ihre Größe %1 x %2 ist größer, als dieses Programm annimmt</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>%1 Bit pro Pixel sind nicht erlaubt</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>Lauflängenkompression mit %1 Bit pro Pixel</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>eine lauflängenkomprimierte Bitmap kann nicht von oben nach unten gespeichert sein</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>Farbmasken mit %1 Bit pro Pixel</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>sie enthält ein eingebettetes JPEG- oder PNG-Bild, das dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>unbekannte Kompression %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>die Farbtabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>der Beginn der Pixeldaten, %1, liegt im Kopf</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>der Beginn der Pixeldaten, %1, liegt hinter dem Ende der Datei</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>die Pixeldaten sind abgeschnitten: %1 Bytes nötig, %2 vorhanden</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>die Datei hat %1 Bytes, mehr als jedes Bild, das dieses Programm annimmt</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>die Pixeldaten sind abgeschnitten</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>ihre Lauflängendaten von %1 Bytes sind größer, als dieses Programm annimmt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Jetzt verwendet: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): ein kleines Werk aus Bildern und Dialogen.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Qts eigene Optionen wie -platform, -display und -style werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Unerwartetes Argument „%1“: Das Programm nimmt nur Optionen.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>Mehr dazu mit „poroneka --help“.</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>Die Bilder und Datendateien, immer neben dem Programm:</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>Der Spielzähler, solange Sie in diesen Ordner schreiben können:</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>sonst Ihr eigener:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>Ohne das Blinken spielen: keine schwarzen oder weißen Felder.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>Das Fenster N-mal so groß zeichnen, N von 1 bis %1.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>Im Vollbild spielen; F11 schaltet um.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>Ungültige Vergrößerung „%1“: Erwartet wird eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>Ungültiger Startwert „%1“: Erwartet wird eine ganze Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>Untertitel in LANG (allein: Ihre Sprache).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>es gibt keine</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>es gibt: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>Keine Untertitel in Ihrer Sprache oder auf Englisch; %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>Keine Untertitel in „%1“; %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>Keine Untertitel in „%1“: „%2“ kann nicht verwendet werden, %3; %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>Untertitel, eine LANG.po je Sprache, Ihr eigener Ordner zuerst:</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>Sprachen der Untertitel: keine</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>Sprachen der Untertitel: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>Warnung zur Lichtempfindlichkeit: Das Bild wechselt viele Male pro Sekunde zwischen Bildern und schwarzen oder weißen Feldern (etwa 32 volle Blitze pro Sekunde). Spielen Sie nicht, wenn blinkendes Licht Ihnen schaden kann. „Sanft spielen“ spielt ohne die schwarzen und weißen Felder.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>Sanft spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>Das Spiel ist zu Ende. Bisher gespielt:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>Spielzähler speichern…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>Spielzähler laden…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>Eigene Dateien verwenden…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>Eigenen Ordner verwenden…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>Die mitgelieferten Dateien verwenden</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>Ihre Dateien sind gespeichert (%1). Sie werden ab dem nächsten Start verwendet.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>Keine dieser Dateien gehört zum Werk: %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>Ihre Dateien konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>Die mitgelieferten Dateien werden ab dem nächsten Start verwendet.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>Das Werk konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>dieser Browser führt keine WebAssembly-Programme aus</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>Das Werk wurde wegen eines Fehlers im Programm angehalten (%1). Laden Sie die Seite neu, um wieder zu spielen.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>Dieser Browser speichert den Spielzähler jetzt für diese Seite. In einem privaten Fenster bleibt er nur erhalten, bis das Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>Das Spiel ist zu Ende. Dieses Spiel konnte nicht gezählt werden: Der Browser hat den Spielzähler nicht gespeichert.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>Das Werk wird geladen…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>Das Werk wird geladen… (%1 von %2 Dateien)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>Warten auf den Speicher des Browsers…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>Dateien und Spielzähler…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>keine Anzeige, auf der das Fenster geöffnet werden kann</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>das Fenster kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>Der Spielzähler steht jetzt bei %1.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>Der Spielzähler kann nicht gespeichert werden: Dieser Browser lässt die Seite ihn nicht speichern (ein privates Fenster, oder sein Speicher ist voll). Das Werk läuft, aber seine Spiele werden nicht gezählt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>„%1“ wurde nicht übernommen: Sie ist größer als %2 MiB, mehr als eine Datei dieses Programms sein kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; wurde nicht übernommen: Eine Untertiteldatei wird nach ihrem Sprachcode benannt, z. B. &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>„%1“ und „%2“ wurden nicht übernommen: Ihre Namen unterscheiden sich nur in Groß- und Kleinschreibung, daher ist unklar, welche gemeint ist.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>Ihre eigene Datei „%1“ konnte nicht aus dem Speicher des Browsers gelesen werden; stattdessen wird die des Werks verwendet.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>Die Untertitel in „%1“ können nicht verwendet werden: %2. Das Werk läuft ohne Untertitel.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>Die Untertitel in „%1“ können nicht verwendet werden: Zeile %2: %3. Das Werk läuft ohne Untertitel.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>die Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>ein Text in Anführungszeichen steht, wo kein Schlüsselwort vor ihm kommt</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>„msgctxt“ muss vor „msgid“ stehen</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>ein zweites „msgid“ vor dem „msgstr“ des ersten</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>„msgid_plural“ muss auf „msgid“ folgen</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>„msgstr“ muss auf „msgid“ folgen</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>ein Eintrag mit „msgid_plural“ braucht „msgstr[0]“</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>„msgstr[n]“ gehört zu einem Eintrag mit „msgid_plural“</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>unbekanntes Schlüsselwort „%1“</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>ein Text in Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>dem Text in Anführungszeichen fehlt das schließende Zeichen</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>unbekannte Escape-Folge „\%1“</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>nach dem schließenden Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>der Eintrag hat kein „msgstr“</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>die Datei enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>ein zweiter Kopfeintrag</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>die msgid von Zeile %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>die Datei ist in %1, und nur UTF-8 wird gelesen</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>der Datenträger konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>auf den Datenträger konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>der Datenträger konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>Eine Datei kann nicht geschrieben werden: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>Eine Datei kann nicht gelesen werden: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>„%1“ kann nicht gelesen werden: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>„%1“ kann nicht geschrieben werden: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>„%1“ kann nicht geschlossen werden: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>der Zugriff wird verweigert</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>die Datei ist nicht zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>die Datei ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>sie enthält keine gültige Zahl</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>auf den Datenträger konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>es ist eine Verknüpfung auf eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>sie wurde ersetzt, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>sie ist größer als 16 MiB, mehr als eine Datendatei dieses Programms enthält</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>eine Datei steht im Weg</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>der Browser hat sie nicht in seinem Speicher behalten</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>das Fenster in Vergrößerung %1 passt nicht auf den Bildschirm (%2 × %3); es wird in Vergrößerung %4 gezeigt</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>das Fenster passt selbst in Vergrößerung 1 nicht auf den Bildschirm (%1 × %2)</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>Unter Ōzoras Bild, links</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>Unter Agehas Bild, rechts</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>Das Bild: zwei Hälften, links Ōzora und rechts Ageha, die sich jeweils um wenige Zeilen verändern</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>Das Bild: zwei Hälften, links Ōzora und rechts Ageha, flackernd</translation>
    </message>
</context>
</TS>
