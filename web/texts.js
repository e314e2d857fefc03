//# allFunctionsCalledOnLoad
// The page's own texts: one table of English source strings, each translated by its context
// ("Page", or the program's own context where the page says what the program would) from the
// translations of the page's language. Those are made from translations/poroneka_LANG.ts, like
// the program's messages, into messages-LANG.js, which only a page in that language fetches.
// The program asks the same lookup for its messages. This file is kept to plain syntax so Qt's
// lupdate finds every qsTranslate here.
'use strict';

const Texts = (function () {
  let table = null;  // context \u0004 source -> translation, for the page's language

  function lookup(context, text) {
    if (!table) return null;
    const t = table[context + '\u0004' + text];
    return t === undefined ? null : t;
  }
  function qsTranslate(context, text) {
    const t = lookup(context, text);
    return t === null ? text : t;
  }

  // The translations of `language` (a web tag, "ja"), or none when there are none or they
  // cannot be fetched: the page then speaks English.
  function fetchTranslations(language) {
    if (!language || language === 'en') return Promise.resolve(null);
    const name = 'PORONEKA_' + language.toUpperCase().replace(/-/g, '_');
    return new Promise((resolve) => {
      const script = document.createElement('script');
      script.src = 'messages-' + language + '.js';
      script.onload = () => resolve(self[name] || null);
      script.onerror = () => resolve(null);
      document.head.appendChild(script);
    });
  }

  function make() {
    return {
      warning: qsTranslate('Page', 'Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.'),
      play: qsTranslate('Page', 'Play'),
      playGently: qsTranslate('Page', 'Play gently'),
      subtitles: qsTranslate('Page', 'Subtitles'),
      subtitlesNone: qsTranslate('Page', 'None'),
      close: qsTranslate('Page', 'Close'),
      ended: qsTranslate('Page', 'The play has ended. Plays so far:'),
      endedTitle: qsTranslate('Page', 'The end'),
      playAgain: qsTranslate('Page', 'Play again'),
      loadingNow: qsTranslate('Page', 'Loading the piece…'),
      loadingStep: qsTranslate('Page', 'Loading the piece… (%1 of %2 files)'),
      waitingStorage: qsTranslate('Page', 'Waiting for the browser’s storage…'),
      fullscreen: qsTranslate('Page', 'Full screen'),
      leaveFullscreen: qsTranslate('Page', 'Leave full screen'),
      moreTools: qsTranslate('Page', 'Files and play count…'),
      exportCount: qsTranslate('Page', 'Save the play count…'),
      importCount: qsTranslate('Page', 'Load a play count…'),
      ownFiles: qsTranslate('Page', 'Use my own files…'),
      ownFolder: qsTranslate('Page', 'Use my own folder…'),
      shippedFiles: qsTranslate('Page', 'Use the shipped files'),
      ownKept: qsTranslate('Page', 'Your files are kept (%1). They are used from the next start.'),
      ownNone: qsTranslate('Page', 'None of these files is one of the piece’s: %1.'),
      ownFailed: qsTranslate('Page', 'Your files could not be kept: %1'),
      shippedKept: qsTranslate('Page', 'The shipped files are used from the next start.'),
      loading: qsTranslate('Page', 'The piece could not be loaded: %1'),
      noWebAssembly: qsTranslate('Page', 'this browser does not run WebAssembly programs'),
      stopped: qsTranslate('Page', 'The piece stopped because of an error in the program (%1). Reload the page to play again.'),
      endedFirstKept: qsTranslate('Page', 'This browser now keeps the play count for this page. In a private window, it is kept only until the window is closed.'),
      endedNotKept: qsTranslate('Page', 'The play has ended. This play could not be kept: the browser did not store the play count.'),
    };
  }

  // The page's texts in `language`, once its translations are in (or known to be missing).
  function load(language) {
    return fetchTranslations(language).then((found) => {
      table = found;
      return make();
    });
  }

  // A message of the program's ([context, source], from the portable layer) in the page's language.
  function program([context, text]) { return qsTranslate(context, text); }

  // "%1 of %2" with the values in their places.
  function fill(text, ...args) {
    return text.replace(/%([1-9])/g, (m, n) => (args[n - 1] === undefined ? m : String(args[n - 1])));
  }

  return {load, lookup, program, fill, get translated() { return !!table; }};
})();
