//# allFunctionsCalledOnLoad
// Loading the program: its script and its WebAssembly, started at once while the player reads
// the warning; after Play, while anything is still on its way, the loading status with its
// progress; and where the program cannot load or stops, the page says so where the window
// would be.
'use strict';

const Loading = (function () {
  let shown = false;
  let observer = null;
  let running = false;  // the program has made its first call
  const need = {program: false, files: false};

  // The program's own files in the site.
  const Script = 'poroneka.js', Wasm = 'poroneka.wasm';
  // What the program needs before its window shows; each counts as done once the browser has it.
  function files() { return [Script, Wasm].concat(Rules.Files.Shipped); }

  function loadedCount(list) {
    const done = new Set();
    for (const entry of performance.getEntriesByType('resource')) {
      const path = new URL(entry.name).pathname;
      for (const f of list) if (path.endsWith('/' + f)) done.add(f);
    }
    return done.size;
  }

  // What the status says: the files' progress while they come, and that the browser's storage
  // keeps the program waiting, when it does, while the program starts or closes.
  let storageWaiting = false;
  let storageTimer = 0;
  function update() {
    const region = $('loading');
    const storage = storageWaiting && (shown || Page.state.state === 'playing');
    const active = shown || storage;
    region.classList.toggle('active', active);
    if (!active) {
      region.removeAttribute('aria-label');
      $('loading-text').textContent = '';
      $('loading-progress').hidden = true;
      return;
    }
    // Named only while it has something to say: a player's screen reader finds no "loading"
    // region once the window is there.
    region.setAttribute('aria-label', Page.texts.loadingNow);
    const list = files();
    const done = Math.min(loadedCount(list), list.length);
    const bar = $('loading-progress');
    bar.max = list.length;
    bar.value = done;
    bar.hidden = !shown;
    $('loading-text').textContent = storage ? Page.texts.waitingStorage : Texts.fill(Page.texts.loadingStep, done, list.length);
  }

  // The store waits (`on`) or no longer does: said when a wait lasts past a moment.
  function storageWait(on) {
    clearTimeout(storageTimer);
    if (on) {
      storageTimer = setTimeout(() => { storageWaiting = true; update(); }, 250);
    } else if (storageWaiting) {
      storageWaiting = false;
      update();
    }
  }

  // After Play: the status, with the progress, and the focus on it, until the window shows.
  // Where everything is in already, only if the window is not there in a moment.
  let showTimer = 0;
  function show() {
    if (need.program && need.files) {
      showTimer = setTimeout(showNow, 200);
      return;
    }
    showNow();
  }
  function showNow() {
    if (shown || Page.state.state !== 'start') return;
    shown = true;
    $('window').setAttribute('aria-busy', 'true');
    update();
    if ('PerformanceObserver' in window && !observer) {
      observer = new PerformanceObserver(update);
      observer.observe({type: 'resource'});
    }
    $('loading').focus({preventScroll: true});
  }

  function done() {
    clearTimeout(showTimer);
    $('window').setAttribute('aria-busy', 'false');
    shown = false;
    if (observer) observer.disconnect();
    observer = null;
    update();
  }

  // Says so where the window would be, in place of the start, the window and the end screens.
  function fail(text) {
    if (Page.state.state === 'failed') return;
    Page.state.state = 'failed';
    Boxes.closeAll();
    done();
    let el = $('failure');
    if (!el) {
      el = document.createElement('p');
      el.id = 'failure';
      el.setAttribute('role', 'alert');
      $('window').before(el);
    }
    el.textContent = text;
    // Nothing is left to press or to use: not the start, the window, the end, nor the tools.
    for (const id of ['start', 'window', 'ended', 'tools']) $(id).hidden = true;
    delete document.documentElement.dataset.pressed;
  }

  let settle;
  const settled = new Promise((resolve) => { settle = resolve; });

  function stopped(what) {
    settle();
    const reason = String(what && what.message || what || '').replace(/^Aborted\((.*)\)$/s, '$1');
    fail(Texts.fill(running ? Page.texts.stopped : Page.texts.loading, reason));
  }

  // Before the program has run, what stops it is one of its files: its script did not load or
  // was not a script (cut short, or a page of the host's in its place), or its WebAssembly
  // could not be fetched or compiled.
  let loaded = false;
  function aborted(what) {
    stopped(loaded ? what : Wasm);
  }

  // The program, loaded now: `side` is what it calls on the page; `prepare(FS)` puts the
  // page's part of its file system in place before it runs (called as it loads, before its
  // main). Gives a promise of what `prepare` gives.
  function start(side, prepare) {
    const ready = new Promise((resolve) => {
      window.Module = {
        page: side,
        preRun: [() => {
          loaded = true;
          need.program = true;
          settle();
          resolve(prepare(window.Module.FS));
        }],
        onAbort: aborted,
        print: (t) => console.log(t),
        printErr: (t) => console.error(t),
      };
    });
    if (typeof WebAssembly !== 'object') {
      stopped(Page.texts.noWebAssembly);
      return ready;
    }
    // The program's failures that do not come as an abort: an error thrown through it, which
    // leaves it stopped.
    addEventListener('error', (e) => {
      const where = String(e.error && e.error.stack || '') + ' ' + (e.filename || '');
      const file = String(e.filename || '').split(/[?#]/)[0].split('/').pop();
      if (!loaded && file === Script) stopped(Script);
      else if (running && /poroneka\.js|wasm:\/\//.test(where)) stopped(e.error || e.message);
    });
    const script = document.createElement('script');
    script.src = Script;
    script.onerror = () => stopped(Script);
    document.body.appendChild(script);
    return ready;
  }

  return {
    start, show, done, fail, settled, storageWait,
    filesIn() { need.files = true; },
    running() { running = true; },
    get isRunning() { return running; },
  };
})();
