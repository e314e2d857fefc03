//# allFunctionsCalledOnLoad
// The player's own files: taken into the browser's store as the portable rules judge them,
// listed for the program's start, their heads read, and each put in place with only the byte
// ranges the program asks for.
'use strict';

const OwnFiles = (function () {
  const OwnFolder = '/poroneka-own';
  // As the program's start listed them: [{place, blob, size, keeps, head}], a place as the rule
  // gives it; `keeps`: the ranges of the file that `blob` holds, or null when it holds it whole.
  let files = [];

  // The own files as listed while the warning shows, for the program's start. A change to
  // them, on this page or in another tab, leaves a new mark in localStorage, and a listing
  // made before that mark is made again.
  const ChangedKey = 'poroneka-own-changed';
  let listing = null;
  let listingMark = null;
  function mark() {
    try { return localStorage.getItem(ChangedKey); } catch (e) { return null; }
  }
  function listed() {
    const now = mark();
    if (!listing || now !== listingMark) {
      listingMark = now;
      listing = entries();
      listing.catch(() => { listing = null; });
    }
    return listing;
  }
  function changed() {
    listing = null;
    try { localStorage.setItem(ChangedKey, Date.now() + '-' + Math.random()); } catch (e) { /* this tab only */ }
  }

  async function entries() {
    const list = await Store.transact(OwnFolder, 'readonly', (store) => {
      const keys = store.getAllKeys();
      const values = store.getAll();
      return () => keys.result.map((key, i) => ({key, value: values.result[i]}));
    });
    return list.filter(({key, value}) => value && value.contents && String(key).startsWith(OwnFolder + '/'))
      .map(({key, value}) => {
        const blob = value.contents instanceof Blob ? value.contents : new Blob([value.contents]);
        const keeps = Array.isArray(value.keeps) ? value.keeps : null;
        return {place: String(key).slice(OwnFolder.length + 1), blob, keeps, size: keeps ? value.size : blob.size};
      });
  }

  // The languages of the player's own subtitles, for the choice (none where the store cannot
  // be read: that is met again, and reported, when the program asks).
  async function languages() {
    try {
      return (await listed()).map((f) => Rules.Files.languageOfPlace(f.place)).filter((c) => c);
    } catch (e) {
      return [];
    }
  }

  function status(text) { $('tools-status').textContent = text; }

  // Takes what the rule takes into the store; says what became of every file the rule names
  // (refused ones also in a box while a play runs, once no other box is open).
  async function take(list, fromFolder) {
    const verdicts = await Rules.judge(Array.from(list), fromFolder);
    const taken = verdicts.filter((v) => v.verdict === 'taken');
    const said = [];
    const playing = Page.state.state === 'playing';
    const texts = Page.texts;
    for (const v of verdicts.filter((x) => x.verdict === 'large')) {
      said.push(Texts.fill(Texts.program(Rules.Messages.TooLarge), v.name, v.extra));
      if (playing) Bridge.queueEvent(Bridge.Event.Refused, Number(v.extra), 0, v.name);
    }
    for (const [a, b] of Rules.twinPairs(verdicts)) {
      said.push(Texts.fill(Texts.program(Rules.Messages.Twins), a, b));
      if (playing) Bridge.queueEvent(Bridge.Event.Twins, 0, 0, a + '\n' + b);
    }
    for (const v of verdicts.filter((x) => x.verdict === 'misnamed'))
      said.push(Texts.fill(Texts.program(Rules.Messages.Misnamed), v.name, v.place));
    if (taken.length) {
      try {
        // A copy of what of each the readers can reach (its head and, of a large picture, the
        // rows of its kept part), streamed through the browser rather than JavaScript's
        // memory: a file the browser keeps by reference would be lost when the player moves the
        // original, and a private window keeps its store in memory.
        const copies = [];
        for (const v of taken) {
          const head = new Uint8Array(await Store.bounded(v.file.slice(0, Rules.OwnHeadBytes).arrayBuffer(), Store.OwnWaitMs));
          // Where that rule cannot be fetched (offline, before it was ever needed), all of it.
          const keeps = await Rules.ownKeeps(v.place, head, v.file.size).catch(() => [[0, v.file.size]]);
          const whole = keeps.length === 1 && keeps[0][0] === 0 && keeps[0][1] === v.file.size;
          const part = whole ? v.file : new Blob(keeps.map(([a, b]) => v.file.slice(a, b)));
          const blob = await Store.bounded(new Response(part.stream()).blob(), Store.OwnWaitMs);
          copies.push(whole ? Store.entry(blob) : Object.assign(Store.entry(blob), {size: v.file.size, keeps}));
        }
        try {
          await Store.transact(OwnFolder, 'readwrite', (store) => {
            taken.forEach((v, i) => store.put(copies[i], OwnFolder + '/' + v.place));
          }, Store.OwnWaitMs);
        } finally {
          changed();
        }
        said.unshift(Texts.fill(texts.ownKept, taken.map((v) => v.place).join(', ')));
      } catch (e) {
        said.unshift(Texts.fill(texts.ownFailed, String(e && e.message || e)));
      }
    } else if (!said.length) said.push(Texts.fill(texts.ownNone, Rules.Files.InBrief));
    status(said.join(' '));
    return taken.length > 0;
  }

  async function useShipped() {
    try {
      try {
        await Store.transact(OwnFolder, 'readwrite', (store) => { store.clear(); }, Store.OwnWaitMs);
      } finally {
        changed();
      }
      status(Page.texts.shippedKept);
      return true;
    } catch (e) {
      status(Texts.fill(Page.texts.ownFailed, String(e && e.message || e)));
      return false;
    }
  }

  const side = {
    ownList() {
      return listed().then((list) => {
        files = list;
        // Every head is asked for next, one file after the other: read them all at once now.
        for (const f of list)
          f.head = Store.bounded(f.blob.slice(0, Rules.OwnHeadBytes).arrayBuffer(), Store.OwnWaitMs);
        return list.length ? list.map((f) => f.place + '\t' + f.size).join('\n') : null;
      }, (e) => {
        Store.failed('own files', e);
        return null;
      });
    },
    ownHead(index, size) {
      const f = files[index];
      if (!f) return Promise.resolve(null);
      return f.head.then((b) => new Uint8Array(b, 0, Math.min(size, b.byteLength)), () => null);
    },
    ownPlace(index, path, ranges) {
      const f = files[index];
      if (!f) return Promise.resolve(false);
      const read = f.keeps ? Files.readKept(f.blob, f.keeps, ranges) : Files.readRanges(f.blob, ranges);
      return Store.bounded(read, Store.OwnWaitMs).then((chunks) => {
        Files.placeFile(Module.FS, path, f.size, chunks);
        return true;
      }, (e) => Store.failed(f.place, e));
    },
  };

  // The tools' buttons. `onChange`: what to do once the files kept have changed.
  function wire(onChange) {
    $('own-files').addEventListener('click', () => $('own-files-input').click());
    $('own-folder').addEventListener('click', () => $('own-folder-input').click());
    for (const id of ['own-files-input', 'own-folder-input'])
      $(id).addEventListener('change', (e) => {
        const chosen = Array.from(e.target.files);
        e.target.value = '';
        take(chosen, id === 'own-folder-input').then((any) => { if (any) onChange(); })
          .catch((x) => status(Texts.fill(Page.texts.ownFailed, String(x && x.message || x))));
      });
    $('shipped-files').addEventListener('click', () => useShipped().then((ok) => { if (ok) onChange(); }));
  }

  return {languages, side, wire};
})();
