<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>애플리케이션에 이벤트 루프가 없습니다</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>그림 &quot;%1&quot;을(를) 불러올 수 없습니다: 올바른 Windows 비트맵 파일이 아닙니다 (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>파일이 너무 짧아 비트맵 헤더가 들어갈 수 없습니다</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>&quot;BM&quot;으로 시작하지 않습니다</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>OS/2 비트맵에서는 픽셀당 %1비트를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>비트맵 헤더가 잘려 있습니다</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>색 마스크가 잘려 있습니다</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>알 수 없는 헤더 크기 %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>너비가 %1입니다</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>높이가 0입니다</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>크기 %1 x %2은(는) 이 프로그램이 받아들이는 것보다 큽니다</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>픽셀당 %1비트는 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>픽셀당 %1비트의 런 렝스 압축</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>런 렝스 압축 비트맵은 위에서 아래로 저장될 수 없습니다</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>픽셀당 %1비트의 색 마스크</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>이 프로그램이 읽지 않는 JPEG 또는 PNG 그림이 들어 있습니다</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>알 수 없는 압축 방식 %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>색상표가 잘려 있습니다</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>픽셀 데이터 오프셋 %1이(가) 헤더 안에 있습니다</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>픽셀 데이터 오프셋 %1이(가) 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>픽셀 데이터가 잘려 있습니다: %1바이트가 필요한데 %2바이트뿐입니다</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>그림 &quot;%1&quot;을(를) 불러올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>파일을 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>파일을 읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>파일이 %1바이트로, 이 프로그램이 받아들이는 어떤 그림보다 큽니다</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>픽셀 데이터가 잘려 있습니다</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>%1바이트의 런 렝스 데이터는 이 프로그램이 받아들이는 것보다 큽니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>지금 사용 중: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): 그림과 대화로 된 작은 작품.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>-platform, -display, -style 같은 Qt 자체 옵션도 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;: 이 프로그램은 옵션만 받습니다.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>자세한 내용은 &apos;poroneka --help&apos;를 실행하세요.</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>그림과 데이터 파일, 언제나 프로그램 옆:</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>플레이 기록, 그 폴더에 쓸 수 있는 동안:</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>그 밖에는 사용자 자신의 것:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>깜박임 없이 플레이: 검은 화면이나 흰 화면이 없습니다.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>창을 N배 크기로 그립니다. N은 1부터 %1까지.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>전체 화면으로 플레이합니다. F11로 전환합니다.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>잘못된 배율 &apos;%1&apos;: 1부터 %2까지의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>잘못된 난수 시드 &apos;%1&apos;: 0부터 %2까지의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>LANG 자막 표시 (값 없이: 사용자의 언어).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>하나도 없습니다</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>있는 자막: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>사용자의 언어나 영어로 된 자막이 없습니다. %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>&apos;%1&apos; 자막이 없습니다. %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>&apos;%1&apos; 자막이 없습니다: &apos;%2&apos;을(를) 사용할 수 없습니다, %3. %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>자막 (언어마다 LANG.po 하나, 사용자 자신의 폴더 먼저):</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>자막 언어: 없음</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>자막 언어: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>광과민성 경고: 화면이 1초에 여러 번 그림과 검은 화면 또는 흰 화면 사이를 오가며 깜박입니다(1초에 약 32번의 완전한 번쩍임). 깜박이는 빛이 해로울 수 있다면 플레이하지 마세요. &apos;부드럽게 플레이&apos;는 검은 화면과 흰 화면 없이 플레이합니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>부드럽게 플레이</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>플레이가 끝났습니다. 지금까지의 플레이 횟수:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>다시 플레이</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>플레이 횟수 저장…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>플레이 횟수 불러오기…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>내 파일 사용…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>내 폴더 사용…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>함께 제공된 파일 사용</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>파일을 보관했습니다 (%1). 다음 시작부터 사용됩니다.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>이 파일들 중 작품의 파일은 하나도 없습니다: %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>파일을 보관할 수 없었습니다: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>다음 시작부터 함께 제공된 파일이 사용됩니다.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>작품을 불러올 수 없었습니다: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>이 브라우저는 WebAssembly 프로그램을 실행하지 않습니다</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>프로그램 오류로 작품이 멈췄습니다 (%1). 다시 플레이하려면 페이지를 새로 고치세요.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>이제 이 브라우저가 이 페이지의 플레이 횟수를 저장합니다. 시크릿 창에서는 창을 닫을 때까지만 저장됩니다.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>플레이가 끝났습니다. 이번 플레이는 기록되지 못했습니다: 브라우저가 플레이 횟수를 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>작품을 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>작품을 불러오는 중… (파일 %2개 중 %1개)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>브라우저 저장소의 응답을 기다리는 중…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>전체 화면 끝내기</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>파일과 플레이 횟수…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>창을 열 디스플레이가 없습니다</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>창을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>플레이 횟수가 이제 %1입니다.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>플레이 횟수를 보관할 수 없습니다: 이 브라우저는 페이지가 이를 저장하는 것을 허락하지 않습니다 (시크릿 창이거나 저장 공간이 가득 찼습니다). 작품은 플레이되지만 플레이 횟수는 세지 않습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>&quot;%1&quot;은(는) 받지 않았습니다: %2MiB보다 커서 이 프로그램의 파일이 될 수 있는 크기를 넘습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; 파일은 사용하지 않습니다: 자막 파일의 이름은 언어 코드입니다(예: &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>&quot;%1&quot;과(와) &quot;%2&quot;은(는) 받지 않았습니다: 이름이 대소문자만 달라서 어느 쪽인지 분명하지 않습니다.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>내 파일 &quot;%1&quot;을(를) 브라우저 저장 공간에서 읽을 수 없었습니다. 대신 작품의 파일을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>&quot;%1&quot;의 자막을 사용할 수 없습니다: %2. 작품은 자막 없이 진행됩니다.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>&quot;%1&quot;의 자막을 사용할 수 없습니다: %2번째 줄: %3. 작품은 자막 없이 진행됩니다.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>줄이 %1바이트보다 깁니다</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>텍스트가 UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>따옴표로 묶인 텍스트 앞에 키워드가 없습니다</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>&quot;msgctxt&quot;는 &quot;msgid&quot;보다 앞에 와야 합니다</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>첫 &quot;msgid&quot;의 &quot;msgstr&quot; 앞에 두 번째 &quot;msgid&quot;가 있습니다</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>&quot;msgid_plural&quot;은 &quot;msgid&quot; 뒤에 와야 합니다</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>&quot;msgstr&quot;은 &quot;msgid&quot; 뒤에 와야 합니다</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>&quot;msgid_plural&quot;이 있는 항목에는 &quot;msgstr[0]&quot;이 필요합니다</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>&quot;msgstr[n]&quot;은 &quot;msgid_plural&quot;이 있는 항목에 속합니다</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>알 수 없는 키워드 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>따옴표로 묶인 텍스트가 빠져 있습니다</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>따옴표로 묶인 텍스트에 닫는 따옴표가 없습니다</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>알 수 없는 이스케이프 &quot;\%1&quot;</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>닫는 따옴표 뒤에 텍스트가 있습니다</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>항목에 &quot;msgstr&quot;이 없습니다</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>파일에 항목이 %1개보다 많습니다</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>두 번째 헤더 항목</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>%1번째 줄의 msgid가 두 번 나옵니다</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>파일이 %1(으)로 되어 있으며 UTF-8만 읽습니다</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>파일이 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>파일을 열 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>파일을 읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>디스크를 읽을 수 없었습니다 (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>디스크에 쓸 수 없었습니다 (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>디스크를 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>읽기 전용 파일입니다</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>파일에 쓸 수 없습니다: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>파일을 읽을 수 없습니다: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot;을(를) 닫을 수 없습니다: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>파일 이름이 주어지지 않았습니다</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>파일이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>파일이 읽기용으로 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>파일이 쓰기용으로 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>올바른 숫자가 들어 있지 않습니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>디스크 할당량을 다 썼습니다</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>디스크에 쓸 수 없었습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>아무것도 가리키지 않는 링크입니다</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>다른 사용자의 파일을 가리키는 링크입니다</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>저장하는 동안 다른 파일로 바뀌었습니다</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>16MiB보다 커서 이 프로그램의 데이터 파일이 담는 양을 넘습니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>파일이 가로막고 있습니다</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>폴더 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>브라우저가 저장 공간에 보관하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>배율 %1의 창이 화면(%2 × %3)에 맞지 않아 배율 %4로 표시합니다</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>창이 배율 1에서도 화면(%1 × %2)에 맞지 않습니다</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>왼쪽, 오조라의 그림 아래</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>오른쪽, 아게하의 그림 아래</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>그림: 왼쪽에 오조라, 오른쪽에 아게하가 있는 두 개의 반쪽. 몇 줄씩 바뀝니다</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>그림: 왼쪽에 오조라, 오른쪽에 아게하가 있는 두 개의 반쪽. 깜박입니다</translation>
    </message>
</context>
</TS>
