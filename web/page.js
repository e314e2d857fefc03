//# allFunctionsCalledOnLoad
// (The browser compiles all of this script while the page loads: Play finds it compiled.)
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
const Record = RecordFolder + '/my.dat';
// The player's own files are kept in the browser's store under these names.
const OwnFolder = '/poroneka-own';
// What the site ships beside the program (the service worker has the same files).
const ShippedFiles = ['title', 'a1', 'a2', 'a3', 'a4', 'a5', 'b1', 'b2', 'b3', 'b4', 'b5']
  .map((n) => 'cg/' + n + '.bmp').concat(['dat/name.dat', 'dat/my.dat']);

// Fetched while the player reads the warning; the service worker has them offline.
const shipped = (async () => {
  const files = {};
  await Promise.all(ShippedFiles.map(async (name) => {
    try {
      const response = await fetch(name);
      // The pictures come packed smaller (pictures.js gives back their very bytes).
      if (response.ok) files[name] = await unpackPicture(new Uint8Array(await response.arrayBuffer()));
    } catch (e) {
      // A file that cannot be fetched is missing, and the program says so in its box.
    }
  }));
  return files;
})();

// The subtitles shipped with the site: their languages, and the PO file of one of them once it
// is chosen (the one the choice starts at is fetched at once), so that a visit fetches no
// other language's.
const LangFolder = '/poroneka/lang';
const shippedSubtitles = (async () => {
  try {
    const response = await fetch('lang/languages.json');
    return response.ok ? await response.json() : [];
  } catch (e) {
    return [];  // no subtitles can be fetched: the choice offers None alone
  }
})();
const subtitleFiles = new Map();  // code -> the bytes of its shipped PO file, or null
function shippedSubtitleFile(code) {
  if (!subtitleFiles.has(code)) {
    subtitleFiles.set(code, shippedSubtitles.then(async (codes) => {
      if (!codes.includes(code)) return null;
      const po = await fetch('lang/' + code + '.po');
      return po.ok ? new Uint8Array(await po.arrayBuffer()) : null;
    }).catch(() => null));
  }
  return subtitleFiles.get(code);
}

// --- The program's side (library_poroneka.js calls these) ---------------------------------

const queue = [];
const controls = new Map();  // handle -> element
const boxes = new Map();     // box id -> {dialog, answered}
let nextBox = 1;
let choice = null;           // the options the player chose: '--gentle', '--subtitles=LANG', '--seed=N'
let subtitleLanguage = '';   // the language of the subtitles, '' for none

// The program's loop sleeps until its next timer is due or something is queued. The wake-up
// runs as a task of its own, never inside the page's handler that queued the event.
let wakeProgram = null;
function queueEvent(kind, a, b, text) {
  queue.push({kind, a: a | 0, b: b | 0, text: text || ''});
  if (wakeProgram) wakeProgram();
}

// A subtitle beneath a text: its own line or lines, smaller, in English or whatever language
// it is in; a screen reader reads it after the text (or as a button's description).
let nextSubtitle = 1;
function subtitleSpan(subtitle, hidden) {
  const s = document.createElement('span');
  s.className = 'subtitle';
  s.lang = languageTag(subtitleLanguage);
  s.textContent = subtitle;
  if (hidden) {
    s.id = 'subtitle-' + nextSubtitle++;
    s.setAttribute('aria-hidden', 'true');
  }
  return s;
}
// A button's caption with its subtitle beneath: the caption stays its accessible name, the
// subtitle is its description.
function putSubtitle(button, subtitle) {
  for (const old of button.querySelectorAll(':scope > .subtitle')) old.remove();
  button.removeAttribute('aria-describedby');
  button.classList.toggle('subtitled', !!subtitle);
  if (!subtitle) return;
  const s = subtitleSpan(subtitle, true);
  button.append(s);
  button.setAttribute('aria-describedby', s.id);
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
  get translated() { return !!messagesTable(); },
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
    const table = messagesTable();
    if (!table) return null;
    const t = table[context + '\u0004' + text];
    return t === undefined ? null : t;
  },
  // The program's first call: it sleeps until the player has chosen and the files are in place.
  waitForChoice(wakeUp) {
    programRunning = true;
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
  buttonCaption(handle, caption, subtitle) {
    const b = controls.get(handle);
    b.textContent = caption;
    if (subtitle) {
      const c = document.createElement('span');
      c.className = 'caption';
      c.lang = textLanguage(caption);
      c.textContent = caption;
      b.replaceChildren(c);
      putSubtitle(b, subtitle);
    }
  },
  buttonOrder(handles) {
    const client = $('client');
    for (const h of handles) client.appendChild(controls.get(h));
  },
  buttonFocus(handle) { controls.get(handle).focus({preventScroll: true}); },
  buttonFocused(handle) { return document.activeElement === controls.get(handle); },
  imagePut(handle, bytes, width, height, x, y, w, h, viewWidth, viewHeight) {
    const canvas = controls.get(handle);
    const surface = canvas.offscreen || canvas;
    if (surface.width !== viewWidth || surface.height !== viewHeight) {
      surface.width = viewWidth;
      surface.height = viewHeight;
      canvas.style.width = viewWidth + 'px';
      canvas.style.height = viewHeight + 'px';
    }
    if (!bytes || w <= 0 || h <= 0) return;
    // A picture goes to the compositor straight from its own canvas (handed to an
    // OffscreenCanvas): what the program puts there is shown without the page's own frame
    // (its style, layout, paint and commit) on every tick. A canvas once handed over cannot
    // take pixels itself, so that is done only where the handed surface draws in 2D; in other
    // browsers the page's canvas takes the pixels.
    if (!canvas.context2d) {
      if (typeof canvas.transferControlToOffscreen === 'function' && self.OffscreenCanvasRenderingContext2D)
        canvas.offscreen = canvas.transferControlToOffscreen();
      canvas.context2d = (canvas.offscreen || canvas).getContext('2d', {alpha: false});
    }
    // The program's own pixels, without a copy: they are read before it runs again, and only
    // the area that changed is put. Every pixel is opaque, and a canvas that says so is drawn
    // without the page behind it. The image over the same pixels is kept from tick to tick.
    let image = canvas.lastImage;
    if (!image || image.data !== bytes || image.width !== width || image.height !== height)
      image = canvas.lastImage = new ImageData(bytes, width, height);
    canvas.context2d.putImageData(image, 0, 0, x, y, w, h);
  },
  // The caption stays whole in the title bar; its subtitle has a line of its own beneath it,
  // which also describes the window.
  formCaption(caption, subtitle) {
    $('caption').textContent = caption;
    const line = $('caption-subtitle');
    line.textContent = subtitle || '';
    line.lang = languageTag(subtitleLanguage);
    line.hidden = !subtitle;
    if (subtitle) $('window').setAttribute('aria-describedby', line.id);
    else $('window').removeAttribute('aria-describedby');
    windowSize = null;  // the line makes the window taller
  },
  formClient(w, h) {
    $('client').style.width = w + 'px';
    $('client').style.height = h + 'px';
    // Measured at the start with the client area's own size: again only if it is another.
    if (windowSize && (windowSize.clientW !== w || windowSize.clientH !== h)) windowSize = null;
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

  boxOpen(kind, caption, text, buttons, focused, captionSubtitle, textSubtitle) {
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
    if (captionSubtitle) title.append(' ', subtitleSpan(captionSubtitle, false));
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
    p.lang = kind === 2 ? document.documentElement.lang : textLanguage(text);
    if (textSubtitle) p.append(subtitleSpan(textSubtitle, false));
    body.appendChild(p);

    const row = document.createElement('div');
    row.className = 'box-buttons';
    const keys = new Map();
    let escape = 2;
    let first = null;
    for (const line of buttons) {
      const [label, result, subtitle] = line.split('\t');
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
      putSubtitle(b, subtitle);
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
  ended(n, kept) {
    state.count = n;
    state.kept = kept;
    for (const id of Array.from(boxes.keys())) pageSide.boxClose(id);
    $('window').hidden = true;
    $('count-tools').hidden = true;
    // After a box said the count could not be kept, the end page does not claim a count.
    $('ended-text').textContent = kept ? texts.ended : texts.endedNotKept;
    $('ended-count').textContent = kept ? String(n) : '';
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

  // The record in the browser's store: written after every save, read again under the lock.
  storeRecord() { return storeRecord().then(() => true, (e) => storageFailed('my.dat', e)); },
  reloadRecord() { return loadRecord().then(() => true, (e) => storageFailed('my.dat', e)); },
  // The player's own files: listed, their heads read, and each put in place with only the
  // byte ranges the program asks for.
  ownList() {
    return ownListed().then((list) => {
      ownFiles = list;
      // Every head is asked for next, one file after the other: read them all at once now.
      for (const f of list) f.head = bounded(f.blob.slice(0, OwnHeadBytes).arrayBuffer(), OwnWaitMs);
      return list.length ? list.map((f) => f.place + '\t' + f.blob.size).join('\n') : null;
    }, (e) => {
      storageFailed('own files', e);
      return null;
    });
  },
  ownHead(index, size) {
    const f = ownFiles[index];
    if (!f) return Promise.resolve(null);
    return f.head.then((b) => new Uint8Array(b, 0, Math.min(size, b.byteLength)), () => null);
  },
  ownPlace(index, path, ranges) {
    const f = ownFiles[index];
    if (!f) return Promise.resolve(false);
    return bounded(readRanges(f.blob, ranges), OwnWaitMs).then((chunks) => {
      placeFile(path, f.blob.size, chunks);
      return true;
    }, (e) => storageFailed(f.place, e));
  },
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

function storageFailed(what, e) {
  console.warn('storage: ' + what + ': ' + String(e && e.message || e));
  return false;
}

// --- The browser's store --------------------------------------------------------------------
// Two IndexedDB databases, named after their folders, each a store of entries keyed by a file's
// path: {timestamp, mode, contents}. The record's contents are its bytes; an own file's are the
// file as the player chose it (a Blob the browser keeps on disk, read a range at a time).
const StoreName = 'FILE_DATA';
const StoreVersion = 21;
const FileMode = 0o100666;
// The longest wait on the store for the record; a player's own files may be large.
const RecordWaitMs = 5000;
const OwnWaitMs = 60000;
// What the program asks of each own file first (its readers' largest header).
const OwnHeadBytes = 4096;

// Rejects once `ms` have passed without an answer.
function bounded(promise, ms) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error('the browser\'s storage did not answer')), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const databases = new Map();
function openStore(name) {
  if (!databases.has(name)) {
    const opening = bounded(new Promise((resolve, reject) => {
      if (!self.indexedDB) throw new Error('this browser has no IndexedDB');
      const req = indexedDB.open(name, StoreVersion);
      req.onupgradeneeded = () => {
        const db = req.result;
        const store = db.objectStoreNames.contains(StoreName) ? req.transaction.objectStore(StoreName)
          : db.createObjectStore(StoreName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      req.onsuccess = () => {
        const db = req.result;
        const forget = () => { databases.delete(name); db.close(); };
        db.onversionchange = forget;
        db.onclose = () => databases.delete(name);
        resolve(db);
      };
      req.onerror = () => reject(req.error || new Error('the database could not be opened'));
    }), RecordWaitMs);
    databases.set(name, opening);
    opening.catch(() => databases.delete(name));
  }
  return databases.get(name);
}

// One transaction: what `work` gives (a value, or a function read once the transaction has
// ended), once the browser has committed it. A failure at the commit (a full quota) shows
// as an abort, not at the call: complete, error, abort and the bound all end the wait.
async function transact(name, mode, work, ms = RecordWaitMs) {
  const db = await openStore(name);
  let tx;
  return bounded(new Promise((resolve, reject) => {
    tx = db.transaction(StoreName, mode);
    let result;
    tx.oncomplete = () => resolve(typeof result === 'function' ? result() : result);
    tx.onerror = () => reject(tx.error || new Error('the browser did not keep it'));
    tx.onabort = () => reject(tx.error || new Error('the browser did not keep it'));
    result = work(tx.objectStore(StoreName));
  }), ms).catch((e) => {
    try { tx && tx.abort(); } catch (x) { /* already over */ }
    throw e;
  });
}

async function storeRecord() {
  const bytes = Module.FS.readFile(Record);
  return transact(RecordFolder, 'readwrite', (store) => {
    store.put({timestamp: new Date(), mode: FileMode, contents: bytes}, Record);
  });
}

// The record as the store holds it. A store without one (a player's first play) leaves the
// one in place, the shipped record, as it is.
async function loadRecord() {
  const entry = await transact(RecordFolder, 'readonly', (store) => {
    const req = store.get(Record);
    return () => req.result;
  });
  if (entry && entry.contents) Module.FS.writeFile(Record, new Uint8Array(entry.contents));
}

// The own files kept: [{place: 'cg/title.bmp', blob}].
let ownFiles = [];
// The own files as listed while the warning shows, for the program's start. A change to
// them, on this page or in another tab, leaves a new mark in localStorage, and a listing
// made before that mark is made again.
const OwnChangedKey = 'poroneka-own-changed';
let ownListing = null;
let ownListingMark = null;
function ownMark() {
  try { return localStorage.getItem(OwnChangedKey); } catch (e) { return null; }
}
function ownListed() {
  const mark = ownMark();
  if (!ownListing || mark !== ownListingMark) {
    ownListingMark = mark;
    ownListing = ownEntries();
    ownListing.catch(() => { ownListing = null; });
  }
  return ownListing;
}
function ownChanged() {
  ownListing = null;
  try { localStorage.setItem(OwnChangedKey, Date.now() + '-' + Math.random()); } catch (e) { /* this tab only */ }
}

async function ownEntries() {
  const list = await transact(OwnFolder, 'readonly', (store) => {
    const keys = store.getAllKeys();
    const values = store.getAll();
    return () => keys.result.map((key, i) => ({key, value: values.result[i]}));
  });
  return list.filter(({key, value}) => value && value.contents && String(key).startsWith(OwnFolder + '/'))
    .map(({key, value}) => ({
      place: String(key).slice(OwnFolder.length + 1),
      blob: value.contents instanceof Blob ? value.contents : new Blob([value.contents]),
    }));
}

// The bytes of `ranges` ([offset, end] pairs) of a Blob; ranges close together (a picture's
// rows) are read in one go, a span at a time, and only the ranges themselves are kept. Each
// read of the store costs far more than its bytes.
const SpanGap = 64 * 1024;
async function readRanges(blob, ranges) {
  const sorted = ranges.filter(([a, b]) => b > a).sort((x, y) => x[0] - y[0]);
  const spans = [];
  for (const [a, b] of sorted) {
    const last = spans[spans.length - 1];
    if (last && a - last.end < SpanGap) {
      last.end = Math.max(last.end, b);
      last.parts.push([a, b]);
    } else spans.push({offset: a, end: b, parts: [[a, b]]});
  }
  const chunks = [];
  await Promise.all(spans.map(async (span) => {
    const bytes = new Uint8Array(await blob.slice(span.offset, span.end).arrayBuffer());
    if (span.parts.length === 1) chunks.push({offset: span.offset, bytes});
    else for (const [a, b] of span.parts) chunks.push({offset: a, bytes: bytes.slice(a - span.offset, b - span.offset)});
  }));
  return chunks.sort((x, y) => x.offset - y.offset);
}

// A read-only file of `size` bytes at `path` holding only `chunks`; what lies between them
// reads as zeros (the program never reads there). It takes the place of any file whose name
// differs only in case.
function placeFile(path, size, chunks) {
  const FS = Module.FS;
  const slash = path.lastIndexOf('/');
  const folder = path.slice(0, slash), name = path.slice(slash + 1);
  unlinkCaseTwins(folder, name);
  const node = FS.createFile(folder, name, {}, true, false);
  Object.defineProperty(node, 'usedBytes', {get: () => size});
  const ops = Object.assign({}, node.stream_ops);
  ops.read = (stream, buffer, offset, length, position) => {
    if (position >= size) return 0;
    const n = Math.min(length, size - position);
    buffer.fill(0, offset, offset + n);
    for (const c of chunks) {
      if (c.offset >= position + n) break;
      const from = Math.max(c.offset, position), to = Math.min(c.offset + c.bytes.length, position + n);
      if (from < to) buffer.set(c.bytes.subarray(from - c.offset, to - c.offset), offset + from - position);
    }
    return n;
  };
  node.stream_ops = ops;
}

// --- Files in the program's file system ---------------------------------------------------

function entries(folder) {
  try {
    return Module.FS.readdir(folder).filter((n) => n !== '.' && n !== '..');
  } catch (e) {
    return [];
  }
}

// Takes away every file in `folder` named `name` in any case, so the one written next is the only one.
function unlinkCaseTwins(folder, name) {
  for (const other of entries(folder))
    if (other.toLowerCase() === name.toLowerCase()) Module.FS.unlink(folder + '/' + other);
}

// Writes a file, taking away any other whose name differs only in case.
function put(folder, name, bytes) {
  unlinkCaseTwins(folder, name);
  Module.FS.writeFile(folder + '/' + name, bytes);
}

// The folders beside the program, as soon as it is loaded.
function makeFolders() {
  for (const f of [Folder, Folder + '/cg', RecordFolder, Folder + '/lang', '/import', '/export'])
    try { Module.FS.mkdir(f); } catch (e) { /* already there */ }
}

// While the player reads the warning: the record from the store, and the shipped files.
async function readStores() {
  try {
    await loadRecord();
  } catch (e) {
    pageSide.storageProblem = String(e && e.message || e);
  }
  await shipped;
}

// The shipped files (the shipped record only where the store had none) and the shipped
// subtitles; the program puts the player's own files over them once the player has chosen.
async function prepareFiles() {
  const files = await shipped;
  const stored = entries(RecordFolder).includes('my.dat');
  for (const name of ShippedFiles) {
    if (!files[name] || (stored && name === 'dat/my.dat')) continue;
    const [sub, file] = name.split('/');
    put(sub === 'cg' ? Folder + '/cg' : RecordFolder, file, files[name]);
  }
}

// The chosen language's shipped subtitles, beside the program before it starts (the player's
// own file of that language goes over it).
async function placeSubtitles(code) {
  const bytes = code ? await shippedSubtitleFile(code) : null;
  if (bytes) Module.FS.writeFile(LangFolder + '/' + code + '.po', bytes);
}

// --- The player's own files ---------------------------------------------------------------

function status(text) { $('tools-status').textContent = text; }

// The own-file rule is the program's; the page asks its small module (rules.js).
let rules = null;
function loadRules() {
  if (!rules) {
    rules = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'rules.js';
      script.onload = () => self.PoronekaRules().then(resolve, reject);
      script.onerror = () => reject(new Error('rules.js could not be loaded'));
      document.head.appendChild(script);
    });
    rules.catch(() => { rules = null; });
  }
  return rules;
}

// A verdict per file: {file, name, verdict: 'taken' | 'ignored' | 'large' | 'twin', place, extra}.
async function judge(files, fromFolder) {
  const r = await loadRules();
  const name = (f) => (fromFolder && f.webkitRelativePath) || f.name;
  const listing = files.map((f) => name(f).replace(/[\t\n]/g, ' ') + '\t' + f.size).join('\n');
  const n = r.lengthBytesUTF8(listing) + 1;
  const p = r._malloc(n);
  r.stringToUTF8(listing, p, n);
  const q = r._pn_judge(p, fromFolder ? 1 : 0);
  r._free(p);
  const lines = r.UTF8ToString(q).split('\n');
  r._free(q);
  return files.map((file, i) => {
    const [verdict, place, extra] = (lines[i] || 'ignored').split('\t');
    return {file, name: name(file), verdict, place, extra};
  });
}

// Takes what the rule takes into the store; says what became of every file the rule names
// (refused ones also in a box while a play runs, once no other box is open).
async function takeOwnFiles(list, fromFolder) {
  const verdicts = await judge(Array.from(list), fromFolder);
  const taken = verdicts.filter((v) => v.verdict === 'taken');
  const said = [];
  const playing = state.state === 'playing';
  for (const v of verdicts.filter((x) => x.verdict === 'large')) {
    said.push(fill(texts.tooLarge, v.name, v.extra));
    if (playing) queueEvent(6, Number(v.extra), 0, v.name);
  }
  const twins = new Map();
  for (const v of verdicts.filter((x) => x.verdict === 'twin')) {
    const key = v.place.toLowerCase();
    if (!twins.has(key)) twins.set(key, [v.name, v.extra]);
  }
  for (const [a, b] of twins.values()) {
    said.push(fill(texts.twins, a, b));
    if (playing) queueEvent(7, 0, 0, a + '\n' + b);
  }
  if (taken.length) {
    try {
      // A copy of each, streamed through the browser rather than JavaScript's memory: a file
      // the browser keeps by reference would be lost when the player moves the original.
      const copies = [];
      for (const v of taken) copies.push(await bounded(new Response(v.file.stream()).blob(), OwnWaitMs));
      try {
        await transact(OwnFolder, 'readwrite', (store) => {
          taken.forEach((v, i) =>
            store.put({timestamp: new Date(), mode: FileMode, contents: copies[i]}, OwnFolder + '/' + v.place));
        }, OwnWaitMs);
      } finally {
        ownChanged();
      }
      said.unshift(fill(texts.ownKept, taken.map((v) => v.place).join(', ')));
    } catch (e) {
      said.unshift(fill(texts.ownFailed, String(e && e.message || e)));
    }
  } else if (!said.length) said.push(texts.ownNone);
  status(said.join(' '));
  if (taken.length) listSubtitles();
}

async function useShippedFiles() {
  try {
    try {
      await transact(OwnFolder, 'readwrite', (store) => { store.clear(); }, OwnWaitMs);
    } finally {
      ownChanged();
    }
    status(texts.shippedKept);
    listSubtitles();
  } catch (e) {
    status(fill(texts.ownFailed, String(e && e.message || e)));
  }
}

// --- When the program cannot run -------------------------------------------------------------

// Says so where the window would be, in place of the start, the window and the end screens.
function showFailure(text) {
  if (state.state === 'failed') return;
  state.state = 'failed';
  for (const id of Array.from(boxes.keys())) pageSide.boxClose(id);
  let el = $('failure');
  if (!el) {
    el = document.createElement('p');
    el.id = 'failure';
    el.setAttribute('role', 'alert');
    $('window').before(el);
  }
  el.textContent = text;
  for (const id of ['start', 'window', 'ended', 'count-tools']) $(id).hidden = true;
}

function programStopped(what) {
  programFailed();
  const reason = String(what && what.message || what || '').replace(/^Aborted\((.*)\)$/s, '$1');
  showFailure(fill(programRunning ? texts.stopped : texts.loading, reason));
}

// --- Scale ----------------------------------------------------------------------------------

// The window's size at scale 1. Measuring it lays the page out at scale 1, so it is measured
// again only when the window's client area, the viewport or the fonts change (showing the
// window, at the start, then costs one layout, not two).
let windowSize = null;
function measureWindow() {
  const win = $('window');
  document.documentElement.style.setProperty('--scale', '1');
  const wasHidden = win.hidden;
  win.hidden = false;
  windowSize = {w: win.offsetWidth, h: win.offsetHeight, clientW: $('client').offsetWidth, clientH: $('client').offsetHeight};
  win.hidden = wasHidden;
  return windowSize;
}

function remeasureAndFit() {
  windowSize = null;
  fitScale();
}

// How far the way out of full screen keeps from the screen's edge and from the window.
const CornerGap = 8;

// The largest whole-number scale at which the window fits the page, at least 1.
function fitScale() {
  const root = document.documentElement;
  const {w, h} = windowSize || measureWindow();
  // Full screen holds the window alone; otherwise the page keeps its padding and the tools'
  // room, below the window or, on a phone on its side, beside it.
  const full = document.fullscreenElement === $('page');
  const page = getComputedStyle($('page'));
  const beside = page.flexDirection === 'row';
  const across = full ? 0 : parseFloat(page.paddingLeft) + parseFloat(page.paddingRight)
    + (beside ? $('tools').offsetWidth + parseFloat(page.columnGap || 0) : 0);
  const down = full ? 0 : parseFloat(page.paddingTop) + parseFloat(page.paddingBottom)
    + (beside ? 0 : $('tools').offsetHeight + parseFloat(page.rowGap || 0));
  let scale = Math.max(1, Math.floor(Math.min((innerWidth - across) / w, (innerHeight - down) / h)));
  // Full screen keeps its way out in a corner: the window leaves room for it beside or above.
  if (full) {
    const out = $('leave-fullscreen');
    const room = (extent, size, button) => (extent - scale * size) / 2 >= button + 2 * CornerGap;
    while (scale > 1 && !room(innerWidth, w, out.offsetWidth) && !room(innerHeight, h, out.offsetHeight)) scale--;
  }
  root.style.setProperty('--scale', String(scale));
  state.scale = scale;
}

// --- Subtitles ------------------------------------------------------------------------------

// A language code as a translation's file name carries it ("en", "pt_BR", "sr@latin").
const LanguageCode = /^[a-z]{2,3}(_[A-Za-z0-9]{2,8})?(@[A-Za-z0-9]{2,8})?$/;
const SubtitlesKey = 'poroneka-subtitles';

// The web's tag for a translation's language code: "pt_BR" is pt-BR, "sr@latin" is sr.
function languageTag(code) { return code.replace('_', '-').replace(/@.*/, ''); }

// The languages to offer, in order, each named in itself ("Deutsch", "中文（简体）"): the
// program's rule, asked of its small module; where that cannot load, by code alone.
async function languagesOffered(codes) {
  try {
    const r = await loadRules();
    const list = codes.join('\n');
    const n = r.lengthBytesUTF8(list) + 1;
    const p = r._malloc(n);
    r.stringToUTF8(list, p, n);
    const q = r._pn_languages(p);
    r._free(p);
    const lines = r.UTF8ToString(q).split('\n').filter((l) => l);
    r._free(q);
    return lines.map((l) => { const [code, name] = l.split('\t'); return {code, name}; });
  } catch (e) {
    return codes.filter((c) => LanguageCode.test(c)).sort().map((code) => ({code, name: code}));
  }
}

// The choice offers None and every language there is: shipped, and the player's own once
// the store is read (that listing is the one the program's start takes, so Play does not
// wait for the store; a failure here is met again, and reported, when the program asks). It
// starts at the player's last choice, else at the browser's first language where there is a
// translation for it, else at None.
const subtitlesListed = listSubtitles();
async function listSubtitles() {
  const codes = new Set(await shippedSubtitles);
  try {
    for (const {place} of await ownListed())
      if (/^lang\/.*\.po$/i.test(place)) codes.add(place.slice(5, -3));
  } catch (e) { /* no storage: the shipped languages only */ }
  const offered = await languagesOffered(Array.from(codes));
  const languages = offered.map((l) => l.code);
  const select = $('subtitles');
  const before = select.value;
  select.replaceChildren(new Option(texts.subtitlesNone, ''));
  for (const {code, name} of offered) {
    const o = new Option(name, code);
    o.lang = languageTag(code);
    select.add(o);
  }
  let wanted = null;
  try { wanted = localStorage.getItem(SubtitlesKey); } catch (e) { /* no storage */ }
  if (wanted === null) {
    // The page's language (chosen by the browser's languages, as the program's messages are),
    // else the browser's first language.
    wanted = '';
    const page = document.documentElement.lang.replace('-', '_');
    const first = ((navigator.languages && navigator.languages[0]) || navigator.language || '').replace('-', '_');
    for (const code of [page, first, first.split('_')[0]])
      if (languages.includes(code)) { wanted = code; break; }
  }
  if (!languages.includes(wanted)) wanted = languages.includes(before) ? before : '';
  select.value = wanted;
  if (wanted) shippedSubtitleFile(wanted);
}

function chooseSubtitles() {
  try { localStorage.setItem(SubtitlesKey, $('subtitles').value); } catch (e) { /* not kept */ }
}

// --- Start ----------------------------------------------------------------------------------

let started = false;
let programRunning = false;
let choose;
const choiceMade = new Promise((resolve) => { choose = resolve; });
let stores;
const ready = new Promise((resolve) => {
  window.Module = {
    page: pageSide,
    preRun: [() => {
      makeFolders();
      stores = readStores();
      resolve();
    }],
    onAbort: programStopped,
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
});

function start(gently) {
  if (started) return;
  started = true;
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  $('start').hidden = true;
  showLoading();
  subtitlesListed.then(() => {
    const code = $('subtitles').value;
    subtitleLanguage = LanguageCode.test(code) ? code : '';
    choice = [gently ? '--gentle' : '', subtitleLanguage ? '--subtitles=' + subtitleLanguage : '',
              seed !== null && /^\d+$/.test(seed) ? '--seed=' + seed : ''].filter((o) => o).join(' ');
    state.options = choice;
    return placed.then(() => placeSubtitles(subtitleLanguage));
  }).then(() => choose());
}

// What the program waits for in its first call: the choice, and the shipped files in place
// (placed while the player reads the warning).
const placed = ready.then(() => stores).then(prepareFiles)
  .catch((e) => console.error('The files could not be put in place:', e));  // each missing file is reported
const chosen = Promise.all([placed, choiceMade]);

function playAgain() {
  // A new start of the program, as a new process would be: the page is loaded again, into a
  // new version of the site if one has come in meanwhile.
  sessionStorage.setItem('poroneka-again', choice && choice.includes('--gentle') ? 'gentle' : 'play');
  if (!takeUpdate()) location.reload();
}

// --- Loading --------------------------------------------------------------------------------

// What the program needs before its window shows; each counts as done once the browser has it.
const loadingFiles = ['poroneka.js', 'poroneka.wasm'].concat(ShippedFiles);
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
  // Named only while it has something to say: a player's screen reader finds no "loading"
  // region once the window is there.
  $('loading').setAttribute('aria-label', texts.loadingNow);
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
  $('loading').removeAttribute('aria-label');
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

// Full screen's own way out, which a finger can reach (the tools are out of sight there): the
// focus goes back to "Full screen".
async function leaveFullScreen() {
  try {
    await document.exitFullscreen();
  } catch (e) {
    return;
  }
  if (!$('fullscreen').hidden) $('fullscreen').focus({preventScroll: true});
}

document.addEventListener('fullscreenchange', () => {
  if (!document.fullscreenElement && screen.orientation && screen.orientation.unlock) {
    try { screen.orientation.unlock(); } catch (e) { /* not locked */ }
  }
  remeasureAndFit();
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
  $('subtitles-label').textContent = texts.subtitles;
  $('subtitles').options[0].textContent = texts.subtitlesNone;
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
  $('leave-fullscreen').textContent = texts.leaveFullscreen;
  $('more-tools-summary').textContent = texts.moreTools;
  delete document.documentElement.dataset.texts;
}

function wire() {
  $('play').addEventListener('click', () => start(false));
  $('play-gently').addEventListener('click', () => start(true));
  $('subtitles').addEventListener('change', chooseSubtitles);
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
      takeOwnFiles(files, id === 'own-folder-input')
        .catch((x) => status(fill(texts.ownFailed, String(x && x.message || x))));
    });
  $('shipped-files').addEventListener('click', useShippedFiles);
  $('fullscreen').addEventListener('click', playFullScreen);
  $('leave-fullscreen').addEventListener('click', leaveFullScreen);
  $('more-tools').addEventListener('toggle', fitScale);
  // The program's failures that do not come as an abort: an error thrown through it, which
  // leaves it stopped.
  addEventListener('error', (e) => {
    const where = String(e.error && e.error.stack || '') + ' ' + (e.filename || '');
    if (programRunning && /poroneka\.js|wasm:\/\//.test(where)) programStopped(e.error || e.message);
  });
  addEventListener('resize', remeasureAndFit);
  if (document.fonts) document.fonts.addEventListener('loadingdone', remeasureAndFit);
}

let programFailed;
const programSettled = new Promise((resolve) => { programFailed = resolve; ready.then(resolve); });

function load() {
  setTexts();
  wire();
  fitScale();
  if (typeof WebAssembly !== 'object') {
    programFailed();
    showFailure(fill(texts.loading, texts.noWebAssembly));
    return;
  }
  const script = document.createElement('script');
  script.src = 'poroneka.js';
  script.onerror = () => {
    programFailed();
    showFailure(fill(texts.loading, 'poroneka.js'));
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
