// The page around the program: the start screen, the window and its boxes, the end screen and
// the page's tools. The program (poroneka.js) is loaded and started at once, while the player
// reads the warning, and waits in its first call until the player chooses how to play. While
// it runs, this script never calls into it: it queues what happens (presses, a box's answer,
// the tools) and the program's loop takes it.
'use strict';

const $ = (id) => document.getElementById(id);

// For tests: what the page has delivered and where it stands.
// `waiting`: the program has started and waits for the choice.
const state = {ticks: 0, state: 'start', count: null, scale: 1, waiting: false};
window.poroneka = state;

const params = new URLSearchParams(location.search);
const seed = params.get('seed');

// The piece's files as the program finds them beside its executable.
const Folder = '/poroneka';
const RecordFolder = '/poroneka/dat';
const OwnFolder = '/poroneka-own';
const Pictures = ['title', 'a1', 'a2', 'a3', 'a4', 'a5', 'b1', 'b2', 'b3', 'b4', 'b5'].map((n) => n + '.bmp');
// A file of the player's larger than this is not taken: no file of the piece comes near it.
const LargestOwnFileMiB = 64;

// Fetched while the player reads the warning; the service worker has them offline.
const shipped = (async () => {
  const names = Pictures.map((p) => 'cg/' + p).concat(['dat/name.dat', 'dat/my.dat']);
  const files = {};
  await Promise.all(names.map(async (name) => {
    try {
      const response = await fetch(name);
      if (response.ok) files[name] = new Uint8Array(await response.arrayBuffer());
    } catch (e) {
      // A file that cannot be fetched is missing, and the program says so in its box.
    }
  }));
  return files;
})();

// --- The program's side (library_poroneka.js calls these) ---------------------------------

const queue = [];
const controls = new Map();  // handle -> element
const boxes = new Map();     // box id -> {dialog, answered}
let nextBox = 1;
let choice = null;           // the options the player chose: '--gentle' and '--seed=N'

// The program's loop sleeps until its next timer is due or something is queued. The wake-up
// runs as a task of its own, never inside the page's handler that queued the event.
let wakeProgram = null;
function queueEvent(kind, a, b, text) {
  queue.push({kind, a: a | 0, b: b | 0, text: text || ''});
  if (wakeProgram) wakeProgram();
}

function mnemonicParts(caption) {
  // "はい(&Y)" shows as はい(Y) with the Y underlined; the key is Y.
  const i = caption.indexOf('&');
  if (i < 0 || i + 1 >= caption.length) return {before: caption, key: '', after: ''};
  return {before: caption.slice(0, i), key: caption[i + 1], after: caption.slice(i + 2)};
}

// The piece's texts are Japanese; any other text (the program's own messages) is in the
// page's language, so that a screen reader reads each with the right voice.
function textLanguage(text) {
  return /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/.test(text) ? 'ja' : document.documentElement.lang;
}

// The screen picture is one image with a name; the back pictures are never seen.
function describeControl(el) {
  if (el.id === 'cg') {
    el.setAttribute('role', 'img');
    el.setAttribute('aria-label', texts.picture);
    el.lang = document.documentElement.lang;
  } else if (el.id === 'bak1' || el.id === 'bak2') {
    el.setAttribute('aria-hidden', 'true');
  }
}

// The open box answers its keys wherever the focus is, even on the page's body.
function topBox() {
  let top = null;
  for (const box of boxes.values()) if (box.dialog.open) top = box;
  return top;
}
document.addEventListener('keydown', (e) => {
  const box = topBox();
  if (box && box.onKey) box.onKey(e);
}, true);

const pageSide = {
  japanese,
  lastEventText: '',
  storageProblem: null,
  takeEvent() { return queue.shift(); },
  sleep(ms, wakeUp) {
    let timer = 0;
    const wake = () => {
      if (!wakeProgram) return;
      wakeProgram = null;
      clearTimeout(timer);
      wakeUp();
    };
    wakeProgram = () => { clearTimeout(timer); timer = setTimeout(wake, 0); };
    timer = setTimeout(wake, queue.length ? 0 : ms);
  },
  translate(context, text) {
    if (!japanese || !self.PORONEKA_JA) return null;
    const t = self.PORONEKA_JA[context + '\u0004' + text];
    return t === undefined ? null : t;
  },
  // The program's first call: it sleeps until the player has chosen and the files are in place.
  waitForChoice(wakeUp) {
    state.waiting = true;
    chosen.then(() => {
      state.waiting = false;
      wakeUp();
    });
  },
  options() { return choice || ''; },

  controlCreate(handle, kind) {
    let el;
    if (kind === 1) {
      el = document.createElement('canvas');
      el.width = 0;
      el.height = 0;
      el.className = 'picture';
    } else {
      el = document.createElement('button');
      el.type = 'button';
      el.className = 'bitbtn';
      el.addEventListener('click', () => queueEvent(1, handle));
    }
    controls.set(handle, el);
    $('client').appendChild(el);
  },
  controlDestroy(handle) {
    const el = controls.get(handle);
    if (el) el.remove();
    controls.delete(handle);
  },
  controlName(handle, name) {
    const el = controls.get(handle);
    el.id = name;
    describeControl(el);
  },
  controlBounds(handle, l, t, w, h) {
    const el = controls.get(handle);
    el.style.left = l + 'px';
    el.style.top = t + 'px';
    if (el.tagName === 'BUTTON') {
      el.style.width = w + 'px';
      el.style.height = h + 'px';
    }
  },
  buttonCaption(handle, caption) { controls.get(handle).textContent = caption; },
  buttonOrder(handles) {
    const client = $('client');
    for (const h of handles) client.appendChild(controls.get(h));
  },
  buttonFocus(handle) { controls.get(handle).focus({preventScroll: true}); },
  buttonFocused(handle) { return document.activeElement === controls.get(handle); },
  imagePut(handle, bytes, x, y, w, h, viewWidth, viewHeight) {
    const canvas = controls.get(handle);
    if (canvas.width !== viewWidth || canvas.height !== viewHeight) {
      canvas.width = viewWidth;
      canvas.height = viewHeight;
      canvas.style.width = viewWidth + 'px';
      canvas.style.height = viewHeight + 'px';
    }
    if (w <= 0 || h <= 0) return;
    // The program's own pixels, without a copy: they are read before it runs again. Every
    // pixel is opaque, and a canvas that says so is a layer the compositor draws alone,
    // without the page behind it, on every tick.
    canvas.getContext('2d', {alpha: false}).putImageData(new ImageData(bytes, w, h), x, y);
  },
  formCaption(caption) { $('caption').textContent = caption; },
  formClient(w, h) {
    $('client').style.width = w + 'px';
    $('client').style.height = h + 'px';
    fitScale();
  },
  formShow(visible) {
    $('window').hidden = !visible;
    if (visible) {
      state.state = 'playing';
      $('count-tools').hidden = false;
      $('fullscreen').hidden = !fullscreenOffered();
      loadingDone();
      fitScale();
    }
  },

  boxOpen(kind, caption, text, buttons) {
    const id = nextBox++;
    const dialog = document.createElement('dialog');
    dialog.className = 'box box-' + ['message', 'confirmation', 'error'][kind];
    // The piece's boxes are Japanese; the program's own messages are in the page's language.
    dialog.lang = 'ja';
    const captionId = 'box-caption-' + id;
    dialog.setAttribute('aria-labelledby', captionId);
    const textId = 'box-text-' + id;
    dialog.setAttribute('aria-describedby', textId);
    const box = {dialog, answered: false};
    const answer = (result) => {
      if (box.answered) return;
      box.answered = true;
      queueEvent(3, id, result);
    };

    const bar = document.createElement('div');
    bar.className = 'box-titlebar';
    const title = document.createElement('span');
    title.className = 'box-caption';
    title.id = captionId;
    title.textContent = caption;
    title.lang = textLanguage(caption);
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'box-close';
    close.setAttribute('aria-label', texts.close);
    close.lang = document.documentElement.lang;
    close.innerHTML = '<span aria-hidden="true">×</span>';
    close.tabIndex = -1;
    close.addEventListener('click', () => answer(2));  // the close box gives mrCancel
    bar.append(title, close);

    const body = document.createElement('div');
    body.className = 'box-body';
    if (kind !== 0) {
      const icon = document.createElement('span');
      icon.className = 'box-icon';
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = kind === 1 ? '?' : '×';
      body.appendChild(icon);
    }
    const p = document.createElement('p');
    p.className = 'box-text';
    p.id = textId;
    p.textContent = text;
    p.lang = textLanguage(text);
    body.appendChild(p);

    const row = document.createElement('div');
    row.className = 'box-buttons';
    const keys = new Map();
    let escape = 2;
    let first = null;
    for (const line of buttons) {
      const [label, result] = line.split('\t');
      if (label === '') {  // the last line: what Esc answers
        escape = Number(result);
        continue;
      }
      const b = document.createElement('button');
      b.type = 'button';
      b.lang = textLanguage(label);
      const m = mnemonicParts(label);
      b.append(m.before);
      if (m.key) {
        const u = document.createElement('u');
        u.textContent = m.key;
        b.append(u, m.after);
        keys.set(m.key.toLowerCase(), b);
      }
      b.addEventListener('click', () => answer(Number(result)));
      row.appendChild(b);
      if (!first) first = b;
    }
    dialog.append(bar, body, row);
    // The box's keys, wherever the focus is while it is the top box (the key listener on
    // the document above hands them here).
    box.onKey = (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        answer(escape);
        return;
      }
      if (e.key === 'Tab') {
        // Tab goes round the box's buttons, as in a modal box on the desktop.
        const stops = Array.from(row.querySelectorAll('button'));
        if (!stops.length) return;
        e.preventDefault();
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0)
          : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
        stops[next].focus();
        return;
      }
      if (e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
      const b = keys.get((e.key || '').toLowerCase());
      if (b) {
        e.preventDefault();
        b.click();
      }
    };
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      answer(escape);
    });
    // The browser may close a box on its own (a second Esc): that is Esc's answer too.
    dialog.addEventListener('close', () => {
      if (!box.answered) answer(escape);
      if (boxes.has(id) && !box.closedByProgram) dialog.showModal();
    });
    document.body.appendChild(dialog);
    boxes.set(id, box);
    dialog.showModal();
    if (first) first.focus();
    return id;
  },
  boxClose(id) {
    const box = boxes.get(id);
    if (!box) return;
    boxes.delete(id);
    box.closedByProgram = true;
    if (box.dialog.open) box.dialog.close();
    box.dialog.remove();
  },

  ticked() { state.ticks++; },
  noteCount(n) { state.count = n; },
  ended(n) {
    state.count = n;
    for (const id of Array.from(boxes.keys())) pageSide.boxClose(id);
    $('window').hidden = true;
    $('count-tools').hidden = true;
    $('ended-count').textContent = String(n);
    $('fullscreen').hidden = true;
    $('ended').hidden = false;
    state.state = 'ended';
    $('play-again').focus();
  },

  download(path, name) {
    const bytes = Module.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },

  // The record's folder in the browser's store, read and written whole (one transaction).
  storeRecord() { return syncMount(RecordFolder, false).then(() => true, () => false); },
  reloadRecord() { return syncMount(RecordFolder, true).then(() => true, () => false); },
  lockRecord(wait) {
    if (!navigator.locks) return Promise.resolve(false);
    return new Promise((resolve) => {
      const stop = new AbortController();
      const timer = setTimeout(() => stop.abort(), wait);
      navigator.locks.request('poroneka-record', {signal: stop.signal}, () => {
        clearTimeout(timer);
        resolve(true);
        return new Promise((release) => { pageSide.releaseLock = release; });
      }).catch(() => resolve(false));
    });
  },
  unlockRecord() {
    if (pageSide.releaseLock) pageSide.releaseLock();
    pageSide.releaseLock = null;
  },
};

function syncMount(path, populate) {
  return new Promise((resolve, reject) => {
    try {
      const mount = Module.FS.lookupPath(path).node.mount;
      mount.type.syncfs(mount, populate, (err) => (err ? reject(err) : resolve()));
    } catch (e) {
      reject(e);
    }
  });
}

// --- Files in the program's file system ---------------------------------------------------

function entries(folder) {
  try {
    return Module.FS.readdir(folder).filter((n) => n !== '.' && n !== '..');
  } catch (e) {
    return [];
  }
}

// Writes a file, taking away any other whose name differs only in case.
function put(folder, name, bytes) {
  for (const other of entries(folder))
    if (other.toLowerCase() === name.toLowerCase()) Module.FS.unlink(folder + '/' + other);
  Module.FS.writeFile(folder + '/' + name, bytes);
}

// Before the program starts: the record and the player's files from the store, the shipped
// files where the player has none of their own.
// The folders and the stores, as soon as the program is loaded: the player's own files can be
// chosen before a play, during one and after it.
let mounted = null;
function mountStores() {
  const FS = Module.FS;
  for (const f of [Folder, Folder + '/cg', RecordFolder, OwnFolder, '/import', '/export'])
    try { FS.mkdir(f); } catch (e) { /* already there */ }
  FS.mount(Module.IDBFS, {}, RecordFolder);
  FS.mount(Module.IDBFS, {}, OwnFolder);
  mounted = syncMount(OwnFolder, true).catch(() => { /* reported with the record's */ });
  return mounted;
}

// While the player reads the warning: the record from the store, and the shipped files.
async function readStores() {
  await mounted;
  try {
    await syncMount(RecordFolder, true);
  } catch (e) {
    pageSide.storageProblem = String(e && e.message || e);
  }
  await shipped;
}

// Once the player has chosen: the shipped files, and over them the player's own, as they
// stand now (they may be chosen on the start screen).
async function prepareFiles() {
  const FS = Module.FS;
  const files = await shipped;
  for (const p of Pictures) if (files['cg/' + p]) put(Folder + '/cg', p, files['cg/' + p]);
  if (files['dat/name.dat']) put(RecordFolder, 'name.dat', files['dat/name.dat']);
  for (const name of entries(OwnFolder + '/cg')) put(Folder + '/cg', name, FS.readFile(OwnFolder + '/cg/' + name));
  for (const name of entries(OwnFolder + '/dat')) put(RecordFolder, name, FS.readFile(OwnFolder + '/dat/' + name));
  // The first play starts from the shipped record.
  if (!entries(RecordFolder).some((n) => n.toLowerCase() === 'my.dat') && files['dat/my.dat'])
    FS.writeFile(RecordFolder + '/my.dat', files['dat/my.dat']);
}

// --- The player's own files ---------------------------------------------------------------

function status(text) { $('tools-status').textContent = text; }

function ownPlace(file) {
  const path = (file.webkitRelativePath || file.name).split('/');
  const name = path[path.length - 1];
  if (Pictures.includes(name.toLowerCase())) return {folder: 'cg', name};
  if (name.toLowerCase() === 'name.dat') return {folder: 'dat', name};
  return null;
}

async function takeOwnFiles(list) {
  await ready;
  await mounted;
  const FS = Module.FS;
  const taken = [];
  for (const file of Array.from(list)) {
    const place = ownPlace(file);
    if (!place) continue;
    if (file.size > LargestOwnFileMiB * 1024 * 1024) {
      if (state.state === 'playing') queueEvent(6, LargestOwnFileMiB, 0, file.name);
      else status(fill(texts.tooLarge, file.name, LargestOwnFileMiB));
      continue;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const folder = OwnFolder + '/' + place.folder;
    if (!entries(OwnFolder).includes(place.folder)) FS.mkdir(folder);
    put(folder, place.name, bytes);
    taken.push(place.folder + '/' + place.name);
  }
  if (!taken.length) {
    status(texts.ownNone);
    return;
  }
  try {
    await syncMount(OwnFolder, false);
    status(fill(texts.ownKept, taken.join(', ')));
  } catch (e) {
    status(fill(texts.ownFailed, String(e && e.message || e)));
  }
}

async function useShippedFiles() {
  await ready;
  await mounted;
  const FS = Module.FS;
  for (const sub of entries(OwnFolder)) {
    for (const name of entries(OwnFolder + '/' + sub)) FS.unlink(OwnFolder + '/' + sub + '/' + name);
    FS.rmdir(OwnFolder + '/' + sub);
  }
  try {
    await syncMount(OwnFolder, false);
    status(texts.shippedKept);
  } catch (e) {
    status(fill(texts.ownFailed, String(e && e.message || e)));
  }
}

// --- Scale ----------------------------------------------------------------------------------

// The largest whole-number scale at which the window fits the page, at least 1.
function fitScale() {
  const win = $('window');
  const root = document.documentElement;
  root.style.setProperty('--scale', '1');
  const wasHidden = win.hidden;
  win.hidden = false;
  const w = win.offsetWidth, h = win.offsetHeight;
  win.hidden = wasHidden;
  // Full screen holds the window alone; otherwise the page keeps its padding and the tools'
  // row below the window.
  // Full screen holds the window alone; otherwise the page keeps its padding and the tools'
  // room, below the window or, on a phone on its side, beside it.
  const full = document.fullscreenElement === $('page');
  const page = getComputedStyle($('page'));
  const beside = page.flexDirection === 'row';
  const across = full ? 0 : parseFloat(page.paddingLeft) + parseFloat(page.paddingRight)
    + (beside ? $('tools').offsetWidth + parseFloat(page.columnGap || 0) : 0);
  const down = full ? 0 : parseFloat(page.paddingTop) + parseFloat(page.paddingBottom)
    + (beside ? 0 : $('tools').offsetHeight + parseFloat(page.rowGap || 0));
  const scale = Math.max(1, Math.floor(Math.min((innerWidth - across) / w, (innerHeight - down) / h)));
  root.style.setProperty('--scale', String(scale));
  state.scale = scale;
}

// --- Start ----------------------------------------------------------------------------------

let started = false;
let choose;
const choiceMade = new Promise((resolve) => { choose = resolve; });
let stores;
const ready = new Promise((resolve) => {
  window.Module = {
    page: pageSide,
    preRun: [() => {
      mountStores();
      stores = readStores();
      resolve();
    }],
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
});

function start(gently) {
  if (started) return;
  started = true;
  choice = (gently ? '--gentle' : '') + (seed !== null && /^\d+$/.test(seed) ? ' --seed=' + seed : '');
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  $('start').hidden = true;
  showLoading();
  choose();
}

// What the program waits for in its first call.
const chosen = Promise.all([ready, choiceMade]).then(() => stores).then(prepareFiles)
  .catch((e) => console.error('The files could not be put in place:', e));  // each missing file is reported

function playAgain() {
  // A new start of the program, as a new process would be: the page is loaded again, into a
  // new version of the site if one has come in meanwhile.
  sessionStorage.setItem('poroneka-again', choice && choice.includes('--gentle') ? 'gentle' : 'play');
  if (!takeUpdate()) location.reload();
}

// --- Loading --------------------------------------------------------------------------------

// What the program needs before its window shows; each counts as done once the browser has it.
const loadingFiles = ['poroneka.js', 'poroneka.wasm'].concat(Pictures.map((p) => 'cg/' + p), ['dat/name.dat', 'dat/my.dat']);
let programReady = false, filesReady = false, loadingShown = false;
ready.then(() => { programReady = true; });
shipped.then(() => { filesReady = true; });

function loadedCount() {
  const done = new Set();
  for (const entry of performance.getEntriesByType('resource')) {
    const path = new URL(entry.name).pathname;
    for (const f of loadingFiles) if (path.endsWith('/' + f)) done.add(f);
  }
  return done.size;
}

function updateLoading() {
  if (!loadingShown) return;
  const done = Math.min(loadedCount(), loadingFiles.length);
  const bar = $('loading-progress');
  bar.max = loadingFiles.length;
  bar.value = done;
  bar.hidden = false;
  $('loading-text').textContent = fill(texts.loadingStep, done, loadingFiles.length);
}

// After Play, while anything is still on its way: say so, with the progress, and keep the
// focus on it, until the window shows.
let loadingObserver = null;
function showLoading() {
  if (programReady && filesReady) return;
  loadingShown = true;
  $('loading').classList.add('active');
  $('window').setAttribute('aria-busy', 'true');
  updateLoading();
  if ('PerformanceObserver' in window) {
    loadingObserver = new PerformanceObserver(updateLoading);
    loadingObserver.observe({type: 'resource'});
  }
  $('loading').focus({preventScroll: true});
}

function loadingDone() {
  $('window').setAttribute('aria-busy', 'false');
  if (!loadingShown) return;
  loadingShown = false;
  if (loadingObserver) loadingObserver.disconnect();
  $('loading').classList.remove('active');
  $('loading-text').textContent = '';
  $('loading-progress').hidden = true;
}

// --- Full screen ----------------------------------------------------------------------------

function fullscreenOffered() { return !!(document.fullscreenEnabled && $('page').requestFullscreen); }

// The window's button that last had the focus: it has it again in full screen, where the
// button that asked for it is out of sight.
let windowFocus = null;
$('client').addEventListener('focusin', (e) => { windowFocus = e.target; });

async function playFullScreen() {
  try {
    await $('page').requestFullscreen({navigationUI: 'hide'});
  } catch (e) {
    return;
  }
  // On a phone, where the browser lets the page, the window is played lying down.
  if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  const button = windowFocus && windowFocus.isConnected ? windowFocus : $('client').querySelector('button');
  if (button && !topBox()) button.focus({preventScroll: true});
}

document.addEventListener('fullscreenchange', () => {
  if (!document.fullscreenElement && screen.orientation && screen.orientation.unlock) {
    try { screen.orientation.unlock(); } catch (e) { /* not locked */ }
  }
  fitScale();
});

// --- A new version of the site ------------------------------------------------------------

// The service worker keeps the site for offline play. It is registered once the page's own
// files are in, so that its first fill of the cache takes them from the browser's cache
// instead of downloading them again. A new version waits until this page lets it take over:
// at once on the start screen (the page reloads into it), after the play otherwise.
let update = null;          // the registration whose new worker waits
let reloadOnChange = false;

function takeUpdate() {
  if (!update || !update.waiting) return false;
  reloadOnChange = true;
  update.waiting.postMessage('take-over');
  // Should the new worker never take over, the page loads again anyway.
  setTimeout(() => location.reload(), 3000);
  return true;
}

function offerUpdate(reg) {
  update = reg;
  if (started) return;
  // A worker that will not take over must not have the start screen load again and again.
  const tried = Number(sessionStorage.getItem('poroneka-update-tried')) || 0;
  if (Date.now() - tried < 60000) return;
  sessionStorage.setItem('poroneka-update-tried', String(Date.now()));
  takeUpdate();
}

function watchForUpdates(reg) {
  if (reg.waiting && navigator.serviceWorker.controller) offerUpdate(reg);
  reg.addEventListener('updatefound', () => {
    const worker = reg.installing;
    if (!worker) return;
    worker.addEventListener('statechange', () => {
      // The first worker of a visit takes over by itself; only a new version waits.
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offerUpdate(reg);
    });
  });
  // Looked for at once: the first visit after a new build plays the new build.
  reg.update().catch(() => {});
}

function registerWorker() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloadOnChange) location.reload();
  });
  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else addEventListener('load', resolve, {once: true});
  });
  Promise.all([loaded, programSettled, shipped])
    .then(() => navigator.serviceWorker.register('sw.js'))
    .then(watchForUpdates)
    .catch(() => {});
}

function setTexts() {
  $('warning').textContent = texts.warning;
  $('play').textContent = texts.play;
  $('play-gently').textContent = texts.playGently;
  $('close').setAttribute('aria-label', texts.close);
  $('close').lang = document.documentElement.lang;
  $('ended-title').textContent = texts.endedTitle;
  $('ended-text').textContent = texts.ended;
  $('play-again').textContent = texts.playAgain;
  $('export').textContent = texts.exportCount;
  $('import').textContent = texts.importCount;
  $('own-files').textContent = texts.ownFiles;
  $('own-folder').textContent = texts.ownFolder;
  $('shipped-files').textContent = texts.shippedFiles;
  $('fullscreen').textContent = texts.fullscreen;
  $('more-tools-summary').textContent = texts.moreTools;
  $('loading').setAttribute('aria-label', texts.loadingNow);
  delete document.documentElement.dataset.texts;
}

function wire() {
  $('play').addEventListener('click', () => start(false));
  $('play-gently').addEventListener('click', () => start(true));
  $('play-again').addEventListener('click', playAgain);
  $('close').addEventListener('click', () => queueEvent(2, 0));
  $('export').addEventListener('click', () => queueEvent(5));
  $('import').addEventListener('click', () => $('import-file').click());
  $('import-file').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (!file) return;
    // Only as much as the reader would ever look at; a number after 1 MiB of blanks is refused anyway.
    const bytes = new Uint8Array(await file.slice(0, 17 * 1024 * 1024).arrayBuffer());
    const name = file.name.replace(/[\/\\]/g, '_') || 'my.dat';
    Module.FS.writeFile('/import/' + name, bytes);
    queueEvent(4, 0, 0, name);
  });
  $('own-files').addEventListener('click', () => $('own-files-input').click());
  $('own-folder').addEventListener('click', () => $('own-folder-input').click());
  for (const id of ['own-files-input', 'own-folder-input'])
    $(id).addEventListener('change', (e) => {
      const files = Array.from(e.target.files);
      e.target.value = '';
      takeOwnFiles(files);
    });
  $('shipped-files').addEventListener('click', useShippedFiles);
  $('fullscreen').addEventListener('click', playFullScreen);
  $('more-tools').addEventListener('toggle', fitScale);
  addEventListener('resize', fitScale);
}

let programFailed;
const programSettled = new Promise((resolve) => { programFailed = resolve; ready.then(resolve); });

function load() {
  setTexts();
  wire();
  fitScale();
  const script = document.createElement('script');
  script.src = 'poroneka.js';
  script.onerror = () => {
    programFailed();
    status(fill(texts.loading, 'poroneka.js'));
  };
  document.body.appendChild(script);
  registerWorker();
  const again = sessionStorage.getItem('poroneka-again');
  sessionStorage.removeItem('poroneka-again');
  if (again) {
    start(again === 'gentle');
    return;
  }
  const gentle = matchMedia('(prefers-reduced-motion: reduce)').matches;
  $(gentle ? 'play-gently' : 'play').focus();
}

textsReady.then(load);
