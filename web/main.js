//# allFunctionsCalledOnLoad
// The page around the program, from top to bottom in the order it runs. The program
// (poroneka.js) is loaded and started at once, while the player reads the warning, and waits in
// its first call until the player has chosen how to play and its files are in place. While it
// runs, the page never calls into it: it queues what happens and the program's loop takes it.
'use strict';

// Every module of the page has run, or the page's head says which did not.
if (PageHead.failed.length) throw new Error(PageHead.failed[0] + ' did not load');

// The piece's files start on their way at once: nothing here reads them yet.
const shippedFiles = Files.fetchShipped();
const shippedSubtitles = Files.fetchSubtitleList();

// What the program calls on the page, from each module that does it; and the status says when
// the browser's storage keeps it waiting.
Store.onWaiting = Loading.storageWait;
Bridge.join(PlayWindow.side);
Bridge.join(Boxes.side);
Bridge.join(Store.side);
Bridge.join(OwnFiles.side);

// A play asked for by "Play" or "Play gently", or by a press made before this script ran
// (the page's head notes it), or by "Play again".
let play;
const playAsked = new Promise((resolve) => { play = resolve; });

async function main() {
  // 1. The page's texts, in the page's language, before anything reads them.
  Page.texts = await Texts.load(document.documentElement.lang);
  showTexts();

  // 2. The page's controls answer from now on; a press made already is taken now.
  wire();
  PlayWindow.fitScale();
  const again = takePlayAgain();
  const pressed = PageHead.takePress() || again;
  if (pressed) play({gently: pressed === 'gentle'});
  else $(matchMedia('(prefers-reduced-motion: reduce)').matches ? 'play-gently' : 'play').focus();

  // 3. The program loads; before it runs, the record is read from the store and the shipped
  //    files are put in place. Each failure is the program's to say, file by file.
  const placed = Loading.start(Bridge.side, (FS) => {
    Files.makeFolders(FS);
    return Store.readRecord().then(async () => Files.putShipped(FS, await shippedFiles));
  });
  Promise.all([shippedFiles, shippedSubtitles]).then(() => Loading.filesIn());
  let asked = false;
  playAsked.then(() => { asked = true; });
  Updates.register(Promise.all([Loading.settled, shippedFiles]), () => asked);

  // 4. The subtitles' choice: the shipped languages and the player's own.
  const listed = listSubtitles();

  // 5. The player chooses; the program, waiting in its first call, is woken with the choice.
  const {gently} = await playAsked;
  Loading.show();
  delete document.documentElement.dataset.pressed;
  await listed;
  Subtitles.choose();
  const options = [gently ? '--gentle' : '', Subtitles.language ? '--subtitles=' + Subtitles.language : '',
                   seedOption()].filter((o) => o).join(' ');
  Page.state.options = options;
  await placed;
  Files.putSubtitles(Module.FS, Subtitles.language, await Files.subtitleFile(shippedSubtitles, Subtitles.language));
  return options;
}

const started = main();
// Whatever keeps the play from starting is said where the window would be.
started.catch((e) => Loading.fail(Texts.fill(Page.texts.loading, String(e && e.message || e))));

// The program's first call: it sleeps until the player has chosen and the files are in place.
Bridge.join({
  waitForChoice(wakeUp) {
    Loading.running();
    Page.state.waiting = true;
    started.then(() => {
      Page.state.waiting = false;
      wakeUp();
    });
  },
  options() { return Page.state.options || ''; },
  // Whether the page has the program's messages in its language.
  get translated() { return Texts.translated; },
});

function showTexts() {
  const t = Page.texts;
  $('warning').textContent = t.warning;
  $('play').textContent = t.play;
  $('play-gently').textContent = t.playGently;
  $('subtitles-label').textContent = t.subtitles;
  $('subtitles').options[0].textContent = t.subtitlesNone;
  $('close').setAttribute('aria-label', t.close);
  $('close').lang = document.documentElement.lang;
  $('ended-title').textContent = t.endedTitle;
  $('ended-text').textContent = t.ended;
  $('play-again').textContent = t.playAgain;
  $('export').textContent = t.exportCount;
  $('import').textContent = t.importCount;
  $('own-files').textContent = t.ownFiles;
  $('own-folder').textContent = t.ownFolder;
  $('shipped-files').textContent = t.shippedFiles;
  $('fullscreen').textContent = t.fullscreen;
  $('leave-fullscreen').textContent = t.leaveFullscreen;
  $('more-tools-summary').textContent = t.moreTools;
  delete document.documentElement.dataset.texts;
}

function wire() {
  let chosen = false;
  const start = (gently) => {
    if (chosen) return;
    chosen = true;
    // The choice is the player's: the browser is asked to keep the count for good.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    $('start').hidden = true;
    play({gently});
  };
  playAsked.then(() => { chosen = true; $('start').hidden = true; });
  $('play').addEventListener('click', () => start(false));
  $('play-gently').addEventListener('click', () => start(true));
  $('play-again').addEventListener('click', playAgain);
  Subtitles.wire();
  Boxes.wire();
  PlayWindow.wire();
  Store.wire();
  OwnFiles.wire(listSubtitles);
  FullScreen.wire();
}

// The choice offers None and every language there is: shipped, and the player's own.
async function listSubtitles() {
  const codes = (await shippedSubtitles).concat(await OwnFiles.languages());
  try {
    const wanted = Subtitles.offer(codes, await Rules.load());
    if (wanted) Files.subtitleFile(shippedSubtitles, wanted);  // on its way at once
  } catch (e) {
    console.warn('subtitles: ' + String(e && e.message || e));  // None alone
  }
}

// A play started by "Play again" comes with the address: "again=play" or "again=gentle".
function takePlayAgain() {
  const url = new URL(location.href);
  const again = url.searchParams.get('again');
  if (again === null) return null;
  url.searchParams.delete('again');
  history.replaceState(history.state, '', url);
  return again === 'gentle' ? 'gentle' : 'play';
}

// A new start of the program, as a new process would be: the page is loaded again, into a new
// version of the site if one has come in meanwhile.
function playAgain() {
  const url = new URL(location.href);
  url.searchParams.set('again', Page.state.options && Page.state.options.includes('--gentle') ? 'gentle' : 'play');
  history.replaceState(history.state, '', url);
  if (!Updates.take()) location.reload();
}

// For tests: a fixed seed of the program's random numbers, from the address ("?seed=3").
function seedOption() {
  const seed = new URLSearchParams(location.search).get('seed');
  return seed !== null && /^\d+$/.test(seed) ? '--seed=' + seed : '';
}

PageHead.ran = true;
