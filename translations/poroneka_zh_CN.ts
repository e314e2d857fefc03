<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>应用程序没有事件循环</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生了未知错误。</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>无法载入图片“%1”：该文件不是有效的 Windows 位图（%2）。</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>文件太短，容不下位图文件头</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>它不是以“BM”开头</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>OS/2 位图不允许每像素 %1 位</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>位图文件头被截断</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>颜色掩码被截断</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>未知的文件头大小 %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>其宽度为 %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>其高度为 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>其尺寸 %1 x %2 超出本程序接受的范围</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>不允许每像素 %1 位</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>每像素 %1 位的行程编码压缩</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>行程编码压缩的位图不能自上而下存储</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>每像素 %1 位的颜色掩码</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>其中嵌有本程序不读取的 JPEG 或 PNG 图片</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>未知的压缩方式 %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>调色板被截断</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>像素数据的偏移量 %1 落在文件头之内</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>像素数据的偏移量 %1 超出了文件末尾</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>像素数据被截断：需要 %1 字节，只有 %2 字节</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>无法载入图片“%1”：%2。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>无法打开文件（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取文件（%1）</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>文件有 %1 字节，比本程序接受的任何图片都大</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>像素数据被截断</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>其 %1 字节的行程编码数据超出本程序接受的范围</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>当前使用：%1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３)：一部图与对话的小作品。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>也接受 Qt 自身的选项，如 -platform、-display 和 -style。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>意外的参数“%1”：本程序只接受选项。</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>详情请运行“poroneka --help”。</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>图片和数据文件，总在程序旁边：</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>游玩记录，在你能写入该文件夹时：</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>否则是你自己的：</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>不闪烁地游玩：没有黑色或白色的画面。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>将窗口放大到 N 倍绘制，N 为 1 到 %1。</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>全屏游玩；按 F11 切换。</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>无效的倍率“%1”：应为 1 到 %2 的整数。</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>无效的随机种子“%1”：应为 0 到 %2 的整数。</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>显示 LANG 语言的字幕（不带值：你的语言）。</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>一个都没有</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>现有：%1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>没有你的语言或英语的字幕；%1。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>没有“%1”的字幕；%2。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>没有“%1”的字幕：无法使用“%2”，%3；%4。</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>字幕（每种语言一个 LANG.po，先找你自己的文件夹）：</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>字幕语言：无</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>字幕语言：%1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>光敏性警告：画面每秒多次在图片与黑色或白色画面之间切换闪烁（每秒约 32 次完整闪光）。如果闪烁的光可能对你造成伤害，请不要游玩。“柔和游玩”会去掉黑色和白色的画面。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>游玩</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>柔和游玩</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>游玩结束。至今的游玩次数：</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>保存游玩次数…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>载入游玩次数…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>使用我自己的文件…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>使用我自己的文件夹…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>使用随附的文件</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>你的文件已保存（%1）。下次启动时起使用。</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>这些文件都不是本作品的文件：%1。</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>无法保存你的文件：%1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>下次启动时起使用随附的文件。</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>无法载入作品：%1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>此浏览器不能运行 WebAssembly 程序</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>作品因程序出错而停止（%1）。请重新载入页面再玩。</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>此浏览器现已为本页保存游玩次数。在隐私窗口中，它只保存到窗口关闭为止。</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>游玩结束。本次游玩未能记下：浏览器没有保存游玩次数。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>完</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>正在载入作品…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>正在载入作品…（已载入 %1/%2 个文件）</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>正在等待浏览器的存储…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>文件和游玩次数…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>没有可以打开窗口的显示器</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>无法打开窗口</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>游玩次数现在是 %1。</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>无法保存游玩次数：此浏览器不允许页面保存它（可能是隐私窗口，或其存储空间已满）。作品可以游玩，但不会计算游玩次数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>未采用“%1”：它大于 %2 MiB，超过了本程序任何文件可能的大小。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>未采用 &quot;%1&quot;：字幕文件以其语言代码命名，例如 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>未采用“%1”和“%2”：它们的名称只有大小写不同，无法确定指的是哪一个。</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>无法从浏览器的存储中读取你自己的文件“%1”；改用作品自带的文件。</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>无法使用“%1”中的字幕：%2。作品将不带字幕播放。</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>无法使用“%1”中的字幕：第 %2 行：%3。作品将不带字幕播放。</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>该行超过 %1 字节</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文本不是 UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>带引号的文本前面没有关键字</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>“msgctxt”必须在“msgid”之前</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>第一个“msgid”的“msgstr”之前出现了第二个“msgid”</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>“msgid_plural”必须跟在“msgid”之后</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>“msgstr”必须跟在“msgid”之后</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>带“msgid_plural”的条目需要“msgstr[0]”</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>“msgstr[n]”属于带“msgid_plural”的条目</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>未知的关键字“%1”</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>缺少带引号的文本</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>带引号的文本没有结束引号</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>未知的转义“\%1”</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>结束引号之后还有文本</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>条目没有“msgstr”</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>文件中的条目多于 %1 个</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>第二个文件头条目</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>第 %1 行的 msgid 出现了两次</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>文件的编码是 %1，只能读取 UTF-8</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>文件大于 %1 字节</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>无法打开文件（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取文件（%1）</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>无法读取磁盘（%1）</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>无法写入磁盘（%1）</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>无法读取磁盘</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件是只读的</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>无法写入文件：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>无法读取文件：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>无法读取“%1”：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>无法写入“%1”：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>无法关闭“%1”：%2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件太多</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>没有给出文件名</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>文件没有打开</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>文件没有以读取方式打开</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>文件没有以写入方式打开</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>其中没有有效的数字</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>无法写入磁盘</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>这是指向不存在之处的链接</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>这是指向其他用户文件的链接</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>它在保存期间被替换了</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>它大于 16 MiB，超过了本程序数据文件的容量</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>有个文件挡在那里</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>浏览器没有把它保存在存储中</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>倍率为 %1 的窗口放不进屏幕（%2 × %3），改为以倍率 %4 显示</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>窗口即使以倍率 1 也放不进屏幕（%1 × %2）</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>左侧，大空的图下方</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>右侧，扬羽的图下方</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>画面：左边是大空、右边是扬羽的两半，每次变化几行</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>画面：左边是大空、右边是扬羽的两半，正在闪烁</translation>
    </message>
</context>
</TS>
