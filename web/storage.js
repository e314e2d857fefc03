//# allFunctionsCalledOnLoad
// The browser's store: two IndexedDB databases, named after their folders, each a store of
// entries keyed by a file's path: {timestamp, mode, contents}. The record's contents are its
// bytes; an own file's are the file as the player chose it (a Blob the browser keeps on disk,
// read a range at a time). And the lock on the record, shared by the site's tabs.
'use strict';

const Store = (function () {
  const StoreName = 'FILE_DATA';
  const StoreVersion = 21;
  const FileMode = 0o100666;
  // The longest wait on the store for the record; a player's own files may be large.
  const RecordWaitMs = 5000;
  const OwnWaitMs = 60000;

  // Rejects once `ms` have passed without an answer.
  function bounded(promise, ms) {
    let timer;
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error('the browser\'s storage did not answer')), ms);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
  }

  // The waits on the store, for the loading status (`onWaiting`: called with true when one
  // begins and nothing else waits, with false when none is left). A store that has once let
  // a wait run out is taken for one that does not answer: what is asked of it next fails at
  // once, so that waits never add up, until it answers again.
  let waiting = 0;
  let onWaiting = () => {};
  let silent = false;
  async function waited(promise, ms) {
    if (silent) throw new Error('the browser\'s storage did not answer');
    if (waiting++ === 0) onWaiting(true);
    try {
      return await bounded(promise, ms);
    } catch (e) {
      if (/did not answer/.test(e.message)) silent = true;
      throw e;
    } finally {
      if (--waiting === 0) onWaiting(false);
    }
  }

  const databases = new Map();
  function open(name) {
    if (!databases.has(name)) {
      const opening = new Promise((resolve, reject) => {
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
          silent = false;
          resolve(db);
        };
        req.onerror = () => reject(req.error || new Error('the database could not be opened'));
      });
      databases.set(name, opening);
      opening.catch(() => databases.delete(name));
    }
    return databases.get(name);
  }

  // One transaction: what `work` gives (a value, or a function read once the transaction has
  // ended), once the browser has committed it. A failure at the commit (a full quota) shows
  // as an abort, not at the call: complete, error, abort and the bound all end the wait, which
  // takes in the opening of the database.
  function transact(name, mode, work, ms = RecordWaitMs) {
    let tx;
    return waited(open(name).then((db) => new Promise((resolve, reject) => {
      tx = db.transaction(StoreName, mode);
      let result;
      tx.oncomplete = () => resolve(typeof result === 'function' ? result() : result);
      tx.onerror = () => reject(tx.error || new Error('the browser did not keep it'));
      tx.onabort = () => reject(tx.error || new Error('the browser did not keep it'));
      result = work(tx.objectStore(StoreName));
    })), ms).catch((e) => {
      try { tx && tx.abort(); } catch (x) { /* already over */ }
      throw e;
    });
  }

  function entry(contents) { return {timestamp: new Date(), mode: FileMode, contents}; }

  async function storeRecord() {
    const bytes = Module.FS.readFile(Rules.Files.Record);
    return transact(Rules.Files.RecordFolder, 'readwrite', (store) => {
      store.put(entry(bytes), Rules.Files.Record);
    });
  }

  // The record as the store holds it. A store without one (a player's first play, or every
  // play of a private window, whose store lasts only as long as the window) leaves the one
  // in place, the shipped record, as it is.
  let recordFound = null;  // whether the store held a record when this page began; null: unknown
  async function loadRecord() {
    const kept = await transact(Rules.Files.RecordFolder, 'readonly', (store) => {
      const req = store.get(Rules.Files.Record);
      return () => req.result;
    });
    if (recordFound === null) recordFound = Boolean(kept && kept.contents);
    if (kept && kept.contents) Module.FS.writeFile(Rules.Files.Record, new Uint8Array(kept.contents));
  }

  function failed(what, e) {
    console.warn('storage: ' + what + ': ' + String(e && e.message || e));
    return false;
  }

  let releaseLock = null;
  let problem = null;  // why the store could not be read at the start, for the program to say
  const side = {
    get storageProblem() { return problem; },
    // The record in the browser's store: written after every save, read again under the lock.
    storeRecord() { return storeRecord().then(() => true, (e) => failed(Rules.Files.Record, e)); },
    reloadRecord() { return loadRecord().then(() => true, (e) => failed(Rules.Files.Record, e)); },
    lockRecord(wait) {
      if (!navigator.locks) return Promise.resolve(false);
      return new Promise((resolve) => {
        const stop = new AbortController();
        const timer = setTimeout(() => stop.abort(), wait);
        navigator.locks.request('poroneka-record', {signal: stop.signal}, () => {
          clearTimeout(timer);
          resolve(true);
          return new Promise((release) => { releaseLock = release; });
        }).catch(() => resolve(false));
      });
    },
    unlockRecord() {
      if (releaseLock) releaseLock();
      releaseLock = null;
    },
  };

  // While the player reads the warning: the record from the store. A store that cannot be
  // read is the program's to say, when it reads the count.
  async function readRecord() {
    try {
      await loadRecord();
    } catch (e) {
      problem = String(e && e.message || e);
    }
  }

  // The count's tools: saved as a download, loaded from a file the player chooses (only as much
  // of it as the program's reader would ever look at).
  side.download = (path, name) => {
    const bytes = Module.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  };
  function wire() {
    $('export').addEventListener('click', () => Bridge.queueEvent(Bridge.Event.Export));
    $('import').addEventListener('click', () => $('import-file').click());
    $('import-file').addEventListener('change', async (e) => {
      const file = e.target.files[0];
      e.target.value = '';
      if (!file) return;
      const bytes = new Uint8Array(await file.slice(0, Rules.CountReadBytes).arrayBuffer());
      const name = file.name.replace(/[\/\\]/g, '_') || Rules.Files.RecordName;
      Module.FS.writeFile(Rules.Files.ImportFolder + '/' + name, bytes);
      Bridge.queueEvent(Bridge.Event.Import, 0, 0, name);
    });
  }

  return {bounded, transact, entry, failed, readRecord, side, wire, OwnWaitMs,
          // The first count this store keeps: no browser says whether its store outlives the
          // window (a private window's lasts only as long as the window), so the end page
          // that follows says that it may not.
          get firstKept() { return recordFound === false; },
          set onWaiting(f) { onWaiting = f; }};
})();
