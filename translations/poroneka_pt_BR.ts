<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>the application has no event loop</source>
        <translation>o aplicativo não tem laço de eventos</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <source>Cannot load picture &quot;%1&quot;: the file is not a valid Windows bitmap (%2).</source>
        <translation>Não é possível carregar a imagem “%1”: o arquivo não é um bitmap do Windows válido (%2).</translation>
    </message>
    <message>
        <source>the file is too short to hold a bitmap header</source>
        <translation>o arquivo é curto demais para conter um cabeçalho de bitmap</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BM&quot;</source>
        <translation>ele não começa com “BM”</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed in an OS/2 bitmap</source>
        <translation>%1 bits por pixel não são permitidos em um bitmap OS/2</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>o cabeçalho do bitmap está cortado</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>as máscaras de cor estão cortadas</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>tamanho de cabeçalho desconhecido: %1</translation>
    </message>
    <message>
        <source>its width is %1</source>
        <translation>sua largura é %1</translation>
    </message>
    <message>
        <source>its height is 0</source>
        <translation>sua altura é 0</translation>
    </message>
    <message>
        <source>its size %1 x %2 is larger than this program accepts</source>
        <translation>seu tamanho de %1 x %2 é maior do que este programa aceita</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not allowed</source>
        <translation>%1 bits por pixel não são permitidos</translation>
    </message>
    <message>
        <source>run-length compression with %1 bits per pixel</source>
        <translation>compressão por comprimento de sequência com %1 bits por pixel</translation>
    </message>
    <message>
        <source>a run-length compressed bitmap cannot be stored top-down</source>
        <translation>um bitmap comprimido por comprimento de sequência não pode ser gravado de cima para baixo</translation>
    </message>
    <message>
        <source>colour masks with %1 bits per pixel</source>
        <translation>máscaras de cor com %1 bits por pixel</translation>
    </message>
    <message>
        <source>it holds an embedded JPEG or PNG picture, which this program does not read</source>
        <translation>ele contém uma imagem JPEG ou PNG embutida, que este programa não lê</translation>
    </message>
    <message>
        <source>unknown compression %1</source>
        <translation>compressão desconhecida: %1</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>a tabela de cores está cortada</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies inside the header</source>
        <translation>o deslocamento dos pixels, %1, fica dentro do cabeçalho</translation>
    </message>
    <message>
        <source>the pixel data offset %1 lies beyond the end of the file</source>
        <translation>o deslocamento dos pixels, %1, fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>the pixel data is cut short: %1 bytes needed, %2 present</source>
        <translation>os pixels estão cortados: %1 bytes necessários, %2 presentes</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2.</source>
        <translation>Não é possível carregar a imagem “%1”: %2.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>o arquivo não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than any picture this program accepts</source>
        <translation>o arquivo tem %1 bytes, mais do que qualquer imagem que este programa aceita</translation>
    </message>
    <message>
        <source>the pixel data is cut short</source>
        <translation>os pixels estão cortados</translation>
    </message>
    <message>
        <source>its run-length data of %1 bytes is larger than this program accepts</source>
        <translation>seus dados comprimidos por comprimento de sequência, de %1 bytes, passam do que este programa aceita</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Files:</source>
        <translation>Arquivos:</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Em uso agora: %1</translation>
    </message>
    <message>
        <source>ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece.</source>
        <translation>ぽろねか (ＶＥＬＭ３): uma pequena obra de imagens e diálogos.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>As opções do próprio Qt, como -platform, -display e -style, também são aceitas.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Argumento inesperado “%1”: o programa só aceita opções.</translation>
    </message>
    <message>
        <source>Try &apos;poroneka --help&apos; for more information.</source>
        <translation>Tente “poroneka --help” para mais informações.</translation>
    </message>
    <message>
        <source>The pictures and data files, always beside the program:</source>
        <translation>As imagens e os arquivos de dados, sempre ao lado do programa:</translation>
    </message>
    <message>
        <source>The play record, while you can write to that folder:</source>
        <translation>A contagem de partidas, enquanto você puder gravar nessa pasta:</translation>
    </message>
    <message>
        <source>otherwise your own:</source>
        <translation>senão, a sua própria:</translation>
    </message>
    <message>
        <source>Play without the flashing: no black or white fields.</source>
        <translation>Jogar sem o pisca-pisca: sem campos pretos ou brancos.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Draw the window N times as large, N from 1 to %1.</source>
        <translation>Desenhar a janela N vezes maior, N de 1 a %1.</translation>
    </message>
    <message>
        <source>Play in full screen; F11 toggles it.</source>
        <translation>Jogar em tela cheia; F11 alterna.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: a whole number from 1 to %2 is expected.</source>
        <translation>Escala “%1” inválida: espera-se um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to %2 is expected.</source>
        <translation>Semente “%1” inválida: espera-se um número inteiro de 0 a %2.</translation>
    </message>
    <message>
        <source>Subtitles in LANG (alone: your language).</source>
        <translation>Legendas em LANG (sozinho: o seu idioma).</translation>
    </message>
    <message>
        <source>there are none</source>
        <translation>não há nenhuma</translation>
    </message>
    <message>
        <source>there are: %1</source>
        <translation>há: %1</translation>
    </message>
    <message>
        <source>No subtitles for your language or in English; %1.</source>
        <translation>Não há legendas no seu idioma nem em inglês; %1.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;; %2.</source>
        <translation>Não há legendas em “%1”; %2.</translation>
    </message>
    <message>
        <source>No subtitles in &apos;%1&apos;: &apos;%2&apos; cannot be used, %3; %4.</source>
        <translation>Não há legendas em “%1”: “%2” não pode ser usado, %3; %4.</translation>
    </message>
    <message>
        <source>Subtitles, one LANG.po a language, your own folder first:</source>
        <translation>Legendas, um LANG.po por idioma, primeiro a sua própria pasta:</translation>
    </message>
    <message>
        <source>Subtitle languages: none</source>
        <translation>Idiomas das legendas: nenhum</translation>
    </message>
    <message>
        <source>Subtitle languages: %1</source>
        <translation>Idiomas das legendas: %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.</source>
        <translation>Aviso de fotossensibilidade: a imagem alterna entre imagens e campos pretos ou brancos muitas vezes por segundo (cerca de 32 flashes completos por segundo). Não jogue se luzes piscando puderem lhe fazer mal. “Jogar com suavidade” joga sem os campos pretos e brancos.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Play gently</source>
        <translation>Jogar com suavidade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The play has ended. Plays so far:</source>
        <translation>A partida terminou. Partidas até agora:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Save the play count…</source>
        <translation>Salvar a contagem de partidas…</translation>
    </message>
    <message>
        <source>Load a play count…</source>
        <translation>Carregar uma contagem de partidas…</translation>
    </message>
    <message>
        <source>Use my own files…</source>
        <translation>Usar meus próprios arquivos…</translation>
    </message>
    <message>
        <source>Use my own folder…</source>
        <translation>Usar minha própria pasta…</translation>
    </message>
    <message>
        <source>Use the shipped files</source>
        <translation>Usar os arquivos que acompanham a obra</translation>
    </message>
    <message>
        <source>Your files are kept (%1). They are used from the next start.</source>
        <translation>Seus arquivos foram guardados (%1). Eles serão usados a partir do próximo início.</translation>
    </message>
    <message>
        <source>None of these files is one of the piece’s: %1.</source>
        <translation>Nenhum destes arquivos é da obra: %1.</translation>
    </message>
    <message>
        <source>Your files could not be kept: %1</source>
        <translation>Não foi possível guardar seus arquivos: %1</translation>
    </message>
    <message>
        <source>The shipped files are used from the next start.</source>
        <translation>Os arquivos que acompanham a obra serão usados a partir do próximo início.</translation>
    </message>
    <message>
        <source>The piece could not be loaded: %1</source>
        <translation>Não foi possível carregar a obra: %1</translation>
    </message>
    <message>
        <source>this browser does not run WebAssembly programs</source>
        <translation>este navegador não executa programas WebAssembly</translation>
    </message>
    <message>
        <source>The piece stopped because of an error in the program (%1). Reload the page to play again.</source>
        <translation>A obra parou por causa de um erro no programa (%1). Recarregue a página para jogar de novo.</translation>
    </message>
    <message>
        <source>This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.</source>
        <translation>Este navegador agora guarda a contagem de partidas desta página. Em uma janela anônima, ela só é guardada até a janela ser fechada.</translation>
    </message>
    <message>
        <source>The play has ended. This play could not be kept: the browser did not store the play count.</source>
        <translation>A partida terminou. Esta partida não pôde ser contada: o navegador não guardou a contagem de partidas.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Loading the piece…</source>
        <translation>Carregando a obra…</translation>
    </message>
    <message>
        <source>Loading the piece… (%1 of %2 files)</source>
        <translation>Carregando a obra… (%1 de %2 arquivos)</translation>
    </message>
    <message>
        <source>Waiting for the browser’s storage…</source>
        <translation>Aguardando o armazenamento do navegador…</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Files and play count…</source>
        <translation>Arquivos e contagem de partidas…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the window on</source>
        <translation>não há tela em que abrir a janela</translation>
    </message>
    <message>
        <source>cannot open the window</source>
        <translation>não é possível abrir a janela</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The play count is now %1.</source>
        <translation>A contagem de partidas agora é %1.</translation>
    </message>
    <message>
        <source>The play count cannot be kept: this browser does not let the page store it (a private window, or its storage is full). The piece plays, but its plays are not counted.</source>
        <translation>A contagem de partidas não pode ser guardada: este navegador não deixa a página guardá-la (uma janela anônima, ou o armazenamento dele está cheio). A obra é jogada, mas suas partidas não são contadas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: it is larger than %2 MiB, more than a file of this program can be.</source>
        <translation>“%1” não foi aceito: é maior que %2 MiB, mais do que um arquivo deste programa pode ter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: a subtitles file is named after its language code, as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; não foi aceito: um arquivo de legendas leva o código do seu idioma, como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were not taken: their names differ only in case, so which one is meant is not clear.</source>
        <translation>“%1” e “%2” não foram aceitos: seus nomes diferem só em maiúsculas e minúsculas, então não está claro qual deles é o certo.</translation>
    </message>
    <message>
        <source>Your own file &quot;%1&quot; could not be read from the browser&apos;s storage; the piece&apos;s own is used instead.</source>
        <translation>Não foi possível ler o seu arquivo “%1” do armazenamento do navegador; o da obra é usado no lugar dele.</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: %2. The piece plays without subtitles.</source>
        <translation>As legendas em “%1” não podem ser usadas: %2. A obra é jogada sem legendas.</translation>
    </message>
    <message>
        <source>The subtitles in &quot;%1&quot; cannot be used: line %2: %3. The piece plays without subtitles.</source>
        <translation>As legendas em “%1” não podem ser usadas: linha %2: %3. A obra é jogada sem legendas.</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>a linha tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não está em UTF-8</translation>
    </message>
    <message>
        <source>a quoted text stands where no keyword comes before it</source>
        <translation>um texto entre aspas está onde nenhuma palavra-chave vem antes dele</translation>
    </message>
    <message>
        <source>&quot;msgctxt&quot; must come before &quot;msgid&quot;</source>
        <translation>“msgctxt” deve vir antes de “msgid”</translation>
    </message>
    <message>
        <source>a second &quot;msgid&quot; before the first one&apos;s &quot;msgstr&quot;</source>
        <translation>um segundo “msgid” antes do “msgstr” do primeiro</translation>
    </message>
    <message>
        <source>&quot;msgid_plural&quot; must follow &quot;msgid&quot;</source>
        <translation>“msgid_plural” deve vir depois de “msgid”</translation>
    </message>
    <message>
        <source>&quot;msgstr&quot; must follow &quot;msgid&quot;</source>
        <translation>“msgstr” deve vir depois de “msgid”</translation>
    </message>
    <message>
        <source>an entry with &quot;msgid_plural&quot; needs &quot;msgstr[0]&quot;</source>
        <translation>uma entrada com “msgid_plural” precisa de “msgstr[0]”</translation>
    </message>
    <message>
        <source>&quot;msgstr[n]&quot; belongs to an entry with &quot;msgid_plural&quot;</source>
        <translation>“msgstr[n]” pertence a uma entrada com “msgid_plural”</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>palavra-chave desconhecida “%1”</translation>
    </message>
    <message>
        <source>a quoted text is missing</source>
        <translation>falta um texto entre aspas</translation>
    </message>
    <message>
        <source>the quoted text has no closing quote</source>
        <translation>o texto entre aspas não tem aspas de fechamento</translation>
    </message>
    <message>
        <source>unknown escape &quot;\%1&quot;</source>
        <translation>sequência de escape desconhecida “\%1”</translation>
    </message>
    <message>
        <source>text follows the closing quote</source>
        <translation>há texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <source>the entry has no &quot;msgstr&quot;</source>
        <translation>a entrada não tem “msgstr”</translation>
    </message>
    <message>
        <source>the file holds more than %1 entries</source>
        <translation>o arquivo contém mais de %1 entradas</translation>
    </message>
    <message>
        <source>a second header entry</source>
        <translation>uma segunda entrada de cabeçalho</translation>
    </message>
    <message>
        <source>the msgid of line %1 is given twice</source>
        <translation>o msgid da linha %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the file is in %1, and only UTF-8 is read</source>
        <translation>o arquivo está em %1, e só UTF-8 é lido</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>o arquivo tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>o arquivo não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the disk could not be read (%1)</source>
        <translation>não foi possível ler o disco (%1)</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <translation>não foi possível gravar no disco (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>não foi possível ler o disco</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Cannot write a file: %2 (I/O error %3).</source>
        <translation>Não é possível gravar um arquivo: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read a file: %2 (I/O error %3).</source>
        <translation>Não é possível ler um arquivo: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Não é possível ler “%1”: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Não é possível gravar “%1”: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2 (I/O error %3).</source>
        <translation>Não é possível fechar “%1”: %2 (I/O error %3).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há arquivos abertos demais</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>o acesso foi negado</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi dado</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>the file is not open for reading</source>
        <translation>o arquivo não está aberto para leitura</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>o arquivo não está aberto para gravação</translation>
    </message>
    <message>
        <source>it does not hold a valid number</source>
        <translation>ele não contém um número válido</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>não foi possível gravar no disco</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>é um link para nada</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>é um link para um arquivo de outro usuário</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>ele foi substituído enquanto era salvo</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, more than a data file of this program holds</source>
        <translation>é maior que 16 MiB, mais do que um arquivo de dados deste programa contém</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>a file is in the way</source>
        <translation>há um arquivo no caminho</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made: %2</source>
        <translation>não é possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>the browser did not keep it in its storage</source>
        <translation>o navegador não o guardou no armazenamento dele</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4</source>
        <translation>a janela na escala %1 não cabe na tela (%2 × %3); ela é mostrada na escala %4</translation>
    </message>
    <message>
        <source>the window does not fit on the screen (%1 × %2), even at scale 1</source>
        <translation>a janela não cabe na tela (%1 × %2) nem na escala 1</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Under Ōzora&apos;s picture, on the left</source>
        <translation>Sob a imagem de Ōzora, à esquerda</translation>
    </message>
    <message>
        <source>Under Ageha&apos;s picture, on the right</source>
        <translation>Sob a imagem de Ageha, à direita</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time</source>
        <translation>A imagem: duas metades, Ōzora à esquerda e Ageha à direita, mudando poucas linhas de cada vez</translation>
    </message>
    <message>
        <source>The picture: two halves, Ōzora on the left and Ageha on the right, flickering</source>
        <translation>A imagem: duas metades, Ōzora à esquerda e Ageha à direita, piscando</translation>
    </message>
</context>
</TS>
