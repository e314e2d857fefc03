<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>アプリケーションにイベントループがありません</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>画像 &quot;%1&quot; を読み込めません: 正しい Windows ビットマップではありません (%2)。</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>ファイルが短すぎてビットマップのヘッダーが入っていません</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>&quot;BM&quot; で始まっていません</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>OS/2 ビットマップでは 1 ピクセル %1 ビットは使えません</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>ビットマップのヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>カラーマスクが途中で切れています</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>不明なヘッダーサイズ %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>幅が %1 です</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>高さが 0 です</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>大きさ %1 x %2 はこのプログラムが扱える大きさを超えています</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>1 ピクセル %1 ビットは使えません</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>1 ピクセル %1 ビットでランレングス圧縮されています</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>ランレングス圧縮のビットマップは上から下の順には格納できません</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>1 ピクセル %1 ビットでカラーマスクが使われています</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>埋め込まれた JPEG または PNG 画像で、このプログラムでは読めません</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>不明な圧縮形式 %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>カラーテーブルが途中で切れています</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>ピクセルデータの位置 %1 がヘッダーの中にあります</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>ピクセルデータの位置 %1 がファイルの終わりより後ろにあります</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>ピクセルデータが途中で切れています: %1 バイト必要ですが %2 バイトしかありません</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>画像 &quot;%1&quot; を読み込めません: %2。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>ファイルを開けません (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読めません (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>ファイルが %1 バイトあり、このプログラムが扱える画像より大きすぎます</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>画素データが途中で切れています</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>ランレングス圧縮のデータが %1 バイトあり、このプログラムが扱える大きさを超えています</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>現在使用中: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): 小さな絵と対話の作品。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>-platform、-display、-style など Qt のオプションも使えます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>余分な引数 &apos;%1&apos;: このプログラムはオプションしか受け付けません。</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>詳しくは &apos;poroneka --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>画像とデータファイル (常にプログラムと同じ場所):</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>プレイ記録 (そのフォルダーに書き込める間):</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>書き込めないときはあなた自身の:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>点滅なしで遊ぶ: 黒や白の画面を出しません。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>この説明を表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>ウィンドウを N 倍の大きさで描きます (N は 1 から %1)。</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>全画面で遊びます。F11 で切り替えられます。</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>倍率 &apos;%1&apos; は使えません: 1 から %2 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>乱数の種 &apos;%1&apos; は使えません: 0 から %2 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>LANG の字幕を付ける（LANG なし: あなたの言語）。</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>字幕はありません</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>ある字幕: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>あなたの言語の字幕も英語の字幕もありません。%1。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>&apos;%1&apos; の字幕はありません。%2。</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>&apos;%1&apos; の字幕はありません: &apos;%2&apos; は使えません (%3)。%4。</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>字幕 (1 言語に 1 つの LANG.po、あなた自身のフォルダーが先):</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>字幕の言語: なし</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>字幕の言語: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>光過敏性についての注意：画面は 1 秒間に何度も（1 秒に約 32 回）絵と黒または白の画面とが入れ替わって点滅します。点滅する光で体調を崩すおそれのある方は遊ばないでください。「やさしく遊ぶ」では黒と白の画面なしで遊べます。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>遊ぶ</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>やさしく遊ぶ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>プレイが終わりました。これまでのプレイ回数:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>もう一度遊ぶ</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>プレイ回数を保存…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>プレイ回数を読み込む…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>自分のファイルを使う…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>自分のフォルダーを使う…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>付属のファイルを使う</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>ファイルを保存しました (%1)。次に始めるときから使われます。</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>どのファイルもこの作品のファイルではありません: %1。</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>次に始めるときから付属のファイルが使われます。</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>作品を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>このブラウザーは WebAssembly のプログラムを実行できません</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>プログラムのエラーで作品が止まりました (%1)。もう一度遊ぶにはページを読み込み直してください。</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>このブラウザーが、このページのプレイ回数を保存するようになりました。プライベートウィンドウでは、ウィンドウを閉じるまでしか保存されません。</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>プレイが終わりました。このプレイは記録できませんでした: ブラウザーがプレイ回数を保存しませんでした。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>おしまい</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>作品を読み込んでいます…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>作品を読み込んでいます…（%2 個のファイルのうち %1 個）</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>ブラウザーの保存領域の応答を待っています…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面を終了</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>ファイルとプレイ回数…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>ウィンドウを開くディスプレイがありません</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>ウィンドウを開けません</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>プレイ回数は %1 になりました。</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>プレイ回数を保存できません: このブラウザーはこのページにデータの保存を許していません (プライベートウィンドウか、保存領域がいっぱいです)。遊ぶことはできますが、プレイ回数は数えられません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>&quot;%1&quot; は使いません: %2 MiB を超えていて、このプログラムのファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; は使いません: 字幕のファイルの名前は言語コードです（&quot;%2&quot; のように）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>&quot;%1&quot; と &quot;%2&quot; は使いません: 名前が大文字と小文字の違いだけなので、どちらのことか分かりません。</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>あなたのファイル &quot;%1&quot; をブラウザーの保存領域から読めませんでした。作品のファイルを代わりに使います。</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>字幕ファイル &quot;%1&quot; は使えません: %2。字幕なしで再生します。</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>字幕ファイル &quot;%1&quot; は使えません: %2 行目: %3。字幕なしで再生します。</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>行が %1 バイトより長い</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではない</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>前にキーワードのない引用符付きテキストがある</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>&quot;msgctxt&quot; は &quot;msgid&quot; より前に置く必要がある</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>最初の &quot;msgid&quot; の &quot;msgstr&quot; より前に 2 つ目の &quot;msgid&quot; がある</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>&quot;msgid_plural&quot; は &quot;msgid&quot; の後に置く必要がある</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>&quot;msgstr&quot; は &quot;msgid&quot; の後に置く必要がある</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>&quot;msgid_plural&quot; のある項目には &quot;msgstr[0]&quot; が必要</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>&quot;msgstr[n]&quot; は &quot;msgid_plural&quot; のある項目にだけ置ける</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>不明なキーワード &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>引用符付きテキストがない</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>引用符付きテキストに閉じる引用符がない</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>不明なエスケープ &quot;\%1&quot;</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>閉じる引用符の後にテキストがある</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>項目に &quot;msgstr&quot; がない</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>ファイルに %1 個を超える項目がある</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>2 つ目のヘッダー項目がある</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>%1 行目の msgid が重複している</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>ファイルの文字コードが %1 で、UTF-8 しか読めない</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>ファイルが %1 バイトより大きい</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>ファイルを開けない (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読めない (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではない</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>ディスクを読めませんでした (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>ディスクに書き込めませんでした (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>ディスクを読めませんでした</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>ファイルに書き込めません: %2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>ファイルを読めません: %2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot; を読めません: %2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot; に書き込めません: %2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>&quot;%1&quot; を閉じられません: %2 (I/O error %3)。</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>ファイルが読み込み用に開かれていません</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>ファイルが書き込み用に開かれていません</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>正しい数値が入っていません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスクの割り当てを使い切りました</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>ディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>リンク先が存在しません</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>ほかのユーザーのファイルへのリンクです</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>保存している間にほかのものに置き換えられました</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>16 MiB を超えており、このプログラムのデータファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>フォルダー &quot;%1&quot; を作れません: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>ブラウザーの保存領域に保存されませんでした</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>倍率 %1 のウィンドウは画面 (%2 × %3) に収まらないため、倍率 %4 で表示します</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>ウィンドウは倍率 1 でも画面 (%1 × %2) に収まりません</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>左側、大空の絵の下</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>右側、アゲハの絵の下</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>絵: 左に大空、右にアゲハの二つの半分。数行ずつ移り変わります</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>絵: 左に大空、右にアゲハの二つの半分。点滅しています</translation>
    </message>
</context>
</TS>
