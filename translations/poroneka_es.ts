<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>la aplicación no tiene bucle de eventos</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>No se puede cargar la imagen «%1»: el archivo no es un mapa de bits de Windows válido (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>el archivo es demasiado corto para contener una cabecera de mapa de bits</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>no empieza por «BM»</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>%1 bits por píxel no se admiten en un mapa de bits OS/2</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>la cabecera del mapa de bits está cortada</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>las máscaras de color están cortadas</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>tamaño de cabecera desconocido: %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>su anchura es %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>su altura es 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>su tamaño de %1 x %2 es mayor de lo que este programa acepta</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>%1 bits por píxel no se admiten</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>compresión por longitud de serie con %1 bits por píxel</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>un mapa de bits comprimido por longitud de serie no puede guardarse de arriba abajo</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>máscaras de color con %1 bits por píxel</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>contiene una imagen JPEG o PNG incrustada, que este programa no lee</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>compresión desconocida: %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>la tabla de colores está cortada</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>el desplazamiento de los píxeles, %1, cae dentro de la cabecera</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>el desplazamiento de los píxeles, %1, cae más allá del final del archivo</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>los píxeles están cortados: se necesitan %1 bytes y hay %2</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>No se puede cargar la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>el archivo no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>el archivo tiene %1 bytes, más que cualquier imagen que este programa acepta</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>los píxeles están cortados</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>sus datos comprimidos por longitud de serie, de %1 bytes, superan lo que este programa acepta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>En uso ahora: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): una pequeña obra de imágenes y diálogos.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>También se aceptan las opciones propias de Qt, como -platform, -display y -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Argumento inesperado «%1»: el programa solo admite opciones.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>Pruebe «poroneka --help» para más información.</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>Las imágenes y los archivos de datos, siempre junto al programa:</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>El recuento de partidas, mientras pueda escribir en esa carpeta:</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>si no, el suyo propio:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>Jugar sin el parpadeo: sin campos negros ni blancos.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>Dibujar la ventana N veces más grande, N de 1 a %1.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>Jugar a pantalla completa; F11 la alterna.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>Escala «%1» no válida: se espera un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>Semilla «%1» no válida: se espera un número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>Subtítulos en LANG (solo: su idioma).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>no hay ninguno</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>hay: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>No hay subtítulos en su idioma ni en inglés; %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>No hay subtítulos en «%1»; %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>No hay subtítulos en «%1»: «%2» no se puede usar, %3; %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>Subtítulos, un LANG.po por idioma, primero su propia carpeta:</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>Idiomas de los subtítulos: ninguno</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>Idiomas de los subtítulos: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>Advertencia de fotosensibilidad: la imagen alterna entre imágenes y campos negros o blancos muchas veces por segundo (unos 32 destellos completos por segundo). No juegue si la luz intermitente puede hacerle daño. «Jugar con suavidad» juega sin los campos negros y blancos.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>Jugar con suavidad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>La partida ha terminado. Partidas hasta ahora:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>Guardar el recuento de partidas…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>Cargar un recuento de partidas…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>Usar mis propios archivos…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>Usar mi propia carpeta…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>Usar los archivos incluidos</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>Sus archivos se han guardado (%1). Se usarán a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>Ninguno de estos archivos es de la obra: %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>No se han podido guardar sus archivos: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>Los archivos incluidos se usarán a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>No se ha podido cargar la obra: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>este navegador no ejecuta programas WebAssembly</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>La obra se ha detenido por un error del programa (%1). Vuelva a cargar la página para jugar otra vez.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>Este navegador guarda ahora el recuento de partidas de esta página. En una ventana privada, solo se guarda hasta que se cierra la ventana.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>La partida ha terminado. Esta partida no se ha podido contar: el navegador no guardó el recuento de partidas.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>Cargando la obra…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>Cargando la obra… (%1 de %2 archivos)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>Esperando al almacenamiento del navegador…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>Archivos y recuento de partidas…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>no se puede abrir la ventana</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>El recuento de partidas es ahora %1.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>El recuento de partidas no se puede guardar: este navegador no deja que la página lo guarde (una ventana privada, o su almacenamiento está lleno). La obra se juega, pero sus partidas no se cuentan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>«%1» no se ha tomado: supera los %2 MiB, más de lo que puede ocupar un archivo de este programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; no se ha aceptado: un archivo de subtítulos lleva el código de su idioma, como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>«%1» y «%2» no se han tomado: sus nombres solo se diferencian en mayúsculas y minúsculas, así que no está claro cuál se quiere.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>Su archivo «%1» no se ha podido leer del almacenamiento del navegador; se usa en su lugar el de la obra.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>Los subtítulos de «%1» no se pueden usar: %2. La obra se juega sin subtítulos.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>Los subtítulos de «%1» no se pueden usar: línea %2: %3. La obra se juega sin subtítulos.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>la línea supera los %1 bytes</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>hay un texto entre comillas donde no le precede ninguna palabra clave</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>«msgctxt» debe ir antes de «msgid»</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>un segundo «msgid» antes del «msgstr» del primero</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>«msgid_plural» debe seguir a «msgid»</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>«msgstr» debe seguir a «msgid»</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>una entrada con «msgid_plural» necesita «msgstr[0]»</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>«msgstr[n]» corresponde a una entrada con «msgid_plural»</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>palabra clave desconocida «%1»</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>falta un texto entre comillas</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>el texto entre comillas no tiene comilla de cierre</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>secuencia de escape desconocida «\%1»</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>hay texto después de la comilla de cierre</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>la entrada no tiene «msgstr»</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>el archivo contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>una segunda entrada de cabecera</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>el msgid de la línea %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>el archivo está en %1, y solo se lee UTF-8</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo supera los %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>el archivo no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>no se ha podido leer el disco (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>no se ha podido escribir en el disco (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>no se ha podido leer el disco</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>No se puede escribir un archivo: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>No se puede leer un archivo: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>No se puede leer «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>No se puede escribir «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>No se puede cerrar «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>se deniega el acceso</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se ha dado ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>el archivo no está abierto para lectura</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>el archivo no está abierto para escritura</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>no contiene un número válido</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco se ha agotado</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>no se ha podido escribir en el disco</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es un enlace a nada</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>se sustituyó mientras se guardaba</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>supera los 16 MiB, más de lo que contiene un archivo de datos de este programa</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>hay un archivo en medio</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>el navegador no lo conservó en su almacenamiento</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>la ventana a escala %1 no cabe en la pantalla (%2 × %3); se muestra a escala %4</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>la ventana no cabe en la pantalla (%1 × %2) ni siquiera a escala 1</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>Bajo la imagen de Ōzora, a la izquierda</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>Bajo la imagen de Ageha, a la derecha</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>La imagen: dos mitades, Ōzora a la izquierda y Ageha a la derecha, que cambian unas pocas líneas cada vez</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>La imagen: dos mitades, Ōzora a la izquierda y Ageha a la derecha, parpadeando</translation>
    </message>
</context>
</TS>
