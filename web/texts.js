// The page's own texts, in the page's language (the page's head has chosen it and set
// <html lang> by then). The translations come from translations/poroneka_LANG.ts (context
// "Page"), like the program's messages, in messages-LANG.js, which only a page in that
// language fetches. This file is kept to plain syntax so Qt's lupdate finds every qsTranslate here.
'use strict';

const pageLanguage = document.documentElement.lang;
const translated = pageLanguage !== 'en';
const messagesName = 'PORONEKA_' + pageLanguage.toUpperCase().replace(/-/g, '_');
function messagesTable() { return translated ? self[messagesName] : undefined; }
function qsTranslate(context, text) {
  const table = messagesTable();
  if (!table) return text;
  const t = table[context + '\u0004' + text];
  return t === undefined ? text : t;
}

// The messages arrive (or fail to: the page then speaks English) before any text is made.
const messagesLoaded = !translated ? Promise.resolve() : new Promise((resolve) => {
  const script = document.createElement('script');
  script.src = 'messages-' + pageLanguage + '.js';
  script.onload = resolve;
  script.onerror = resolve;
  document.head.appendChild(script);
});

let texts = null;
const textsReady = messagesLoaded.then(() => {
  texts = {
    warning: qsTranslate('Page', 'Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.'),
    play: qsTranslate('Page', 'Play'),
    playGently: qsTranslate('Page', 'Play gently'),
    subtitles: qsTranslate('Page', 'Subtitles'),
    subtitlesNone: qsTranslate('Page', 'None'),
    close: qsTranslate('Page', 'Close'),
    ended: qsTranslate('Page', 'The play has ended. Plays so far:'),
    endedTitle: qsTranslate('Page', 'The end'),
    playAgain: qsTranslate('Page', 'Play again'),
    picture: qsTranslate('Page', 'The picture: two halves, 大空 on the left and アゲハ on the right, flickering'),
    loadingNow: qsTranslate('Page', 'Loading the piece…'),
    loadingStep: qsTranslate('Page', 'Loading the piece… (%1 of %2 files)'),
    fullscreen: qsTranslate('Page', 'Full screen'),
    leaveFullscreen: qsTranslate('Page', 'Leave full screen'),
    moreTools: qsTranslate('Page', 'Files and play count…'),
    exportCount: qsTranslate('Page', 'Save the play count…'),
    importCount: qsTranslate('Page', 'Load a play count…'),
    ownFiles: qsTranslate('Page', 'Use my own files…'),
    ownFolder: qsTranslate('Page', 'Use my own folder…'),
    shippedFiles: qsTranslate('Page', 'Use the shipped files'),
    ownKept: qsTranslate('Page', 'Your files are kept (%1). They are used from the next start.'),
    ownNone: qsTranslate('Page', 'None of these files is one of the piece’s: cg/title.bmp, cg/a1.bmp … cg/b5.bmp, dat/name.dat, lang/<language>.po.'),
    ownFailed: qsTranslate('Page', 'Your files could not be kept: %1'),
    shippedKept: qsTranslate('Page', 'The shipped files are used from the next start.'),
    tooLarge: qsTranslate('Page', '“%1” was not taken: it is larger than %2 MiB, more than a file of this program can be.'),
    loading: qsTranslate('Page', 'The piece could not be loaded: %1'),
    noWebAssembly: qsTranslate('Page', 'this browser does not run WebAssembly programs'),
    stopped: qsTranslate('Page', 'The piece stopped because of an error in the program (%1). Reload the page to play again.'),
    endedNotKept: qsTranslate('Page', 'The play has ended. This play could not be kept: the browser did not store the play count.'),
    twins: qsTranslate('Page', '“%1” and “%2” were not taken: their names differ only in case, so which one is meant is not clear.'),
  };
  return texts;
});
function fill(text, ...args) {
  return text.replace(/%([1-9])/g, (m, n) => (args[n - 1] === undefined ? m : String(args[n - 1])));
}
