<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>應用程式沒有事件迴圈</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生了不明的錯誤。</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>無法載入圖片「%1」：這個檔案不是有效的 Windows 點陣圖（%2）。</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>檔案太短，放不下點陣圖的標頭</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>它不是以「BM」開頭</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>OS/2 點陣圖不允許每像素 %1 位元</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>點陣圖的標頭被截斷</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>色彩遮罩被截斷</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>不明的標頭大小 %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>它的寬度是 %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>它的高度是 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>它的尺寸 %1 x %2 超出本程式接受的範圍</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>不允許每像素 %1 位元</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>每像素 %1 位元的連續長度壓縮</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>以連續長度壓縮的點陣圖不能由上而下儲存</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>每像素 %1 位元的色彩遮罩</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>其中嵌有本程式不讀取的 JPEG 或 PNG 圖片</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>不明的壓縮方式 %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>色彩表被截斷</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>像素資料的位移 %1 落在標頭之內</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>像素資料的位移 %1 超出檔案結尾</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>像素資料被截斷：需要 %1 位元組，只有 %2 位元組</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>無法載入圖片「%1」：%2。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>無法開啟檔案（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>無法讀取檔案（%1）</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>這是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>這不是一般檔案</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>檔案有 %1 位元組，比本程式接受的任何圖片都大</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>像素資料被截斷</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>它 %1 位元組的連續長度資料超出本程式接受的範圍</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>目前使用：%1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３)：一部圖與對話的小作品。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>也接受 Qt 本身的選項，例如 -platform、-display 和 -style。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>非預期的引數「%1」：本程式只接受選項。</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>詳情請執行「poroneka --help」。</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>圖片和資料檔案，一律在程式旁邊：</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>遊玩紀錄，在你能寫入該資料夾時：</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>否則是你自己的：</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>不閃爍地遊玩：沒有黑色或白色的畫面。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示這份說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>將視窗放大為 N 倍繪製，N 為 1 到 %1。</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>以全螢幕遊玩；按 F11 切換。</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>無效的倍率「%1」：應為 1 到 %2 的整數。</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>無效的亂數種子「%1」：應為 0 到 %2 的整數。</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>顯示 LANG 語言的字幕（不帶值：你的語言）。</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>一個也沒有</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>現有：%1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>沒有你的語言或英語的字幕；%1。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>沒有「%1」的字幕；%2。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>沒有「%1」的字幕：無法使用「%2」，%3；%4。</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>字幕（每種語言一個 LANG.po，先找你自己的資料夾）：</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>字幕語言：無</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>字幕語言：%1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>光敏感警告：畫面每秒多次在圖片與黑色或白色畫面之間切換閃爍（每秒約 32 次完整閃光）。如果閃爍的光可能對你造成傷害，請不要遊玩。「柔和遊玩」會去掉黑色和白色的畫面。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>遊玩</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>柔和遊玩</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>遊玩結束。至今的遊玩次數：</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>儲存遊玩次數…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>載入遊玩次數…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>使用我自己的檔案…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>使用我自己的資料夾…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>使用隨附的檔案</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>你的檔案已保存（%1）。下次啟動起使用。</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>這些檔案都不是本作品的檔案：%1。</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>無法保存你的檔案：%1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>下次啟動起使用隨附的檔案。</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>無法載入作品：%1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>這個瀏覽器不能執行 WebAssembly 程式</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>作品因程式錯誤而停止（%1）。請重新載入網頁再玩。</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>此瀏覽器現在會為本頁儲存遊玩次數。在私密視窗中，只會保存到視窗關閉為止。</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>遊玩結束。這次遊玩未能記下：瀏覽器沒有儲存遊玩次數。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>完</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>正在載入作品…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>正在載入作品…（已載入 %1／%2 個檔案）</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>正在等待瀏覽器的儲存空間…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>檔案和遊玩次數…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>沒有可以開啟視窗的顯示器</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>無法開啟視窗</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>遊玩次數現在是 %1。</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>無法保存遊玩次數：這個瀏覽器不允許網頁儲存它（可能是私密視窗，或它的儲存空間已滿）。作品可以遊玩，但不會計算遊玩次數。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>未採用「%1」：它大於 %2 MiB，超過本程式任何檔案可能的大小。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>未採用 &quot;%1&quot;：字幕檔以其語言代碼命名，例如 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>未採用「%1」和「%2」：它們的名稱只有大小寫不同，無法確定指的是哪一個。</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>無法從瀏覽器的儲存空間讀取你自己的檔案「%1」；改用作品本身的檔案。</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>無法使用「%1」中的字幕：%2。作品將不帶字幕播放。</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>無法使用「%1」中的字幕：第 %2 行：%3。作品將不帶字幕播放。</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>這一行超過 %1 位元組</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文字不是 UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>有引號的文字前面沒有關鍵字</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>「msgctxt」必須在「msgid」之前</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>第一個「msgid」的「msgstr」之前出現了第二個「msgid」</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>「msgid_plural」必須接在「msgid」之後</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>「msgstr」必須接在「msgid」之後</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>有「msgid_plural」的項目需要「msgstr[0]」</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>「msgstr[n]」屬於有「msgid_plural」的項目</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>不明的關鍵字「%1」</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>缺少有引號的文字</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>有引號的文字沒有結束引號</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>不明的跳脫序列「\%1」</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>結束引號之後還有文字</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>項目沒有「msgstr」</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>檔案中的項目多於 %1 個</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>第二個標頭項目</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>第 %1 行的 msgid 出現了兩次</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>檔案的編碼是 %1，只能讀取 UTF-8</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>檔案大於 %1 位元組</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>無法開啟檔案（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>無法讀取檔案（%1）</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>這不是一般檔案</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>無法讀取磁碟（%1）</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>無法寫入磁碟（%1）</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>無法讀取磁碟</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>這不是一般檔案</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>檔案是唯讀的</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>無法寫入檔案：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>無法讀取檔案：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>無法讀取「%1」：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>無法寫入「%1」：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>無法關閉「%1」：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開啟的檔案太多</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>存取被拒</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>沒有指定檔名</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>檔案沒有開啟</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>檔案沒有以讀取模式開啟</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>檔案沒有以寫入模式開啟</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>其中沒有有效的數字</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁碟配額已用完</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>無法寫入磁碟</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟是唯讀的</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>這是指向不存在之處的連結</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>這是指向其他使用者檔案的連結</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>它在儲存期間被取代了</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>它大於 16 MiB，超過本程式資料檔案的容量</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>有個檔案擋在那裡</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>無法建立資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>瀏覽器沒有把它保留在儲存空間中</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>倍率 %1 的視窗放不進螢幕（%2 × %3），改以倍率 %4 顯示</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>視窗即使以倍率 1 也放不進螢幕（%1 × %2）</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>左側，大空的圖下方</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>右側，揚羽的圖下方</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>畫面：左邊是大空、右邊是揚羽的兩半，每次變化幾行</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>畫面：左邊是大空、右邊是揚羽的兩半，正在閃爍</translation>
    </message>
</context>
</TS>
