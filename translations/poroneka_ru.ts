<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>у приложения нет цикла событий</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>Не удаётся загрузить изображение «%1»: файл не является правильным точечным рисунком Windows (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>файл слишком короткий для заголовка точечного рисунка</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>он не начинается с «BM»</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>%1 бит на пиксель недопустимо в рисунке OS/2</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>заголовок рисунка обрезан</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>цветовые маски обрезаны</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>неизвестный размер заголовка: %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>его ширина равна %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>его высота равна 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>его размер %1 x %2 больше, чем принимает эта программа</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>%1 бит на пиксель недопустимо</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>сжатие RLE при %1 бит на пиксель</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>рисунок со сжатием RLE не может храниться сверху вниз</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>цветовые маски при %1 бит на пиксель</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>он содержит встроенное изображение JPEG или PNG, которое эта программа не читает</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>неизвестное сжатие: %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>таблица цветов обрезана</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>смещение данных пикселей (%1) попадает внутрь заголовка</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>смещение данных пикселей (%1) лежит за концом файла</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>данные пикселей обрезаны: нужно байт: %1, есть: %2</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>Не удаётся загрузить изображение «%1»: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>файл не удаётся открыть (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>файл не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>размер файла — %1 байт, больше любого изображения, которое принимает эта программа</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>данные пикселей обрезаны</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>его данные RLE (%1 байт) больше, чем принимает эта программа</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Сейчас используется: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): небольшое произведение из картинок и диалогов.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Принимаются и собственные параметры Qt, например -platform, -display и -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Неожиданный аргумент «%1»: программа принимает только параметры.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>Подробнее: «poroneka --help».</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>Изображения и файлы данных, всегда рядом с программой:</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>Счётчик игр, пока вы можете писать в эту папку:</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>иначе ваш собственный:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>Играть без мигания: без чёрных и белых полей.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>Рисовать окно в N раз крупнее, N от 1 до %1.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>Играть во весь экран; F11 переключает.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>Недопустимый масштаб «%1»: ожидается целое число от 1 до %2.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>Недопустимое начальное значение «%1»: ожидается целое число от 0 до %2.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>Субтитры на языке LANG (без значения: на вашем языке).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>их нет</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>есть: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>Нет субтитров ни на вашем языке, ни на английском; %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>Нет субтитров на «%1»; %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>Нет субтитров на «%1»: «%2» нельзя использовать, %3; %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>Субтитры, по одному LANG.po на язык, сначала ваша собственная папка:</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>Языки субтитров: нет</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>Языки субтитров: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>Предупреждение о светочувствительности: изображение много раз в секунду сменяется чёрными или белыми полями (около 32 полных вспышек в секунду). Не играйте, если мигающий свет может вам навредить. «Играть бережно» — игра без чёрных и белых полей.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>Играть бережно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>Игра окончена. Сыграно игр:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Сыграть снова</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>Сохранить счётчик игр…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>Загрузить счётчик игр…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>Использовать свои файлы…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>Использовать свою папку…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>Использовать поставляемые файлы</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>Ваши файлы сохранены (%1). Они будут использоваться со следующего запуска.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>Ни один из этих файлов не относится к произведению: %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>Не удалось сохранить ваши файлы: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>Поставляемые файлы будут использоваться со следующего запуска.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>Не удалось загрузить произведение: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>этот браузер не выполняет программы WebAssembly</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>Произведение остановилось из-за ошибки в программе (%1). Перезагрузите страницу, чтобы сыграть снова.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>Теперь этот браузер хранит счётчик игр для этой страницы. В приватном окне он хранится, только пока окно не закрыто.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>Игра окончена. Эту игру не удалось засчитать: браузер не сохранил счётчик игр.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>Произведение загружается…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>Произведение загружается… (%1 из %2 файлов)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>Ожидание хранилища браузера…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>Файлы и счётчик игр…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>нет экрана, на котором можно открыть окно</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>не удаётся открыть окно</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>Счётчик игр теперь равен %1.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>Счётчик игр не удаётся сохранить: этот браузер не позволяет странице хранить его (приватное окно, или его хранилище заполнено). Произведение играется, но его игры не считаются.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>«%1» не принят: он больше %2 МиБ, больше, чем может быть файл этой программы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; не принят: файл субтитров называется кодом своего языка, например &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>«%1» и «%2» не приняты: их имена различаются только регистром букв, поэтому неясно, какой из них имеется в виду.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>Ваш файл «%1» не удалось прочитать из хранилища браузера; вместо него используется файл произведения.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>Субтитры в «%1» нельзя использовать: %2. Произведение играется без субтитров.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>Субтитры в «%1» нельзя использовать: строка %2: %3. Произведение играется без субтитров.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>строка длиннее %1 байт</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>текст в кавычках стоит там, где перед ним нет ключевого слова</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>«msgctxt» должен стоять перед «msgid»</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>второй «msgid» перед «msgstr» первого</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>«msgid_plural» должен следовать за «msgid»</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>«msgstr» должен следовать за «msgid»</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>записи с «msgid_plural» нужен «msgstr[0]»</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>«msgstr[n]» относится к записи с «msgid_plural»</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>неизвестное ключевое слово «%1»</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>нет текста в кавычках</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>у текста в кавычках нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>неизвестная escape-последовательность «\%1»</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>после закрывающей кавычки идёт текст</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>у записи нет «msgstr»</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>в файле больше %1 записей</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>вторая запись заголовка</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>msgid строки %1 дан дважды</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>файл в кодировке %1, а читается только UTF-8</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>файл больше %1 байт</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>файл не удаётся открыть (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>файл не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>не удалось прочитать диск (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>не удалось записать на диск (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>не удалось прочитать диск</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>Не удаётся записать файл: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>Не удаётся прочитать файл: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Не удаётся прочитать «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Не удаётся записать «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Не удаётся закрыть «%1»: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>имя файла не указано</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>файл не открыт</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>файл не открыт для чтения</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>файл не открыт для записи</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>в нём нет правильного числа</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>не удалось записать на диск</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск только для чтения</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>это ссылка в никуда</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>это ссылка на файл другого пользователя</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>его заменили, пока он сохранялся</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>он больше 16 МиБ, больше, чем содержит файл данных этой программы</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>отказано в доступе</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>мешает файл</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>папку «%1» не удаётся создать: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>браузер не сохранил его в своём хранилище</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>окно в масштабе %1 не помещается на экране (%2 × %3); оно показано в масштабе %4</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>окно не помещается на экране (%1 × %2) даже в масштабе 1</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>Под картинкой Одзоры, слева</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>Под картинкой Агэхи, справа</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>Картинка: две половины, слева Одзора, справа Агэха; меняется по нескольку строк за раз</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>Картинка: две половины, слева Одзора, справа Агэха; мерцает</translation>
    </message>
</context>
</TS>
