// The player's own files: taken in by "Use my own files…", used from the next start on,
// read by the same bounded readers (a bad file is reported with its name and the reason,
// and the piece goes on), and left again by "Use the shipped files".
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

const RED = 0xff0000ff;  // as a canvas word: R 255, G 0, B 0, A 255
const file = (name, buffer) => ({ name, mimeType: 'application/octet-stream', buffer });

// Answers every box that opens within `ms`, giving their texts.
async function boxesWithin(page, ms) {
  const texts = [];
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const box = await h.openBox(page);
    if (box) { texts.push(box.text); await h.answerBox(page); } else await page.waitForTimeout(50);
  }
  return texts;
}

// Gives files to "Use my own files…" (or clicks "Use the shipped files" when `files` is
// null) and waits until the page has said what it made of them, on its status line or
// in a box.
async function choose(page, files) {
  await page.evaluate(() => { document.getElementById('tools-status').textContent = ''; });
  if (files) await page.setInputFiles('#own-files-input', files);
  else {
    await h.openTools(page);
    await page.click('#shipped-files');
  }
  await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== ''
    || document.querySelector('dialog.box[open]'));
  return (await page.textContent('#tools-status')).trim();
}

// A new start: reload, Play, answer what boxes start-up shows; gives their texts.
async function startAgain(page) {
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  await page.click('#play');
  // A file that fails while the piece starts is reported before the window shows.
  const texts = [];
  for (;;) {
    await page.waitForFunction(() => window.poroneka.state === 'playing' || document.querySelector('dialog.box[open]'));
    const box = await h.openBox(page);
    if (!box) break;
    texts.push(box.text);
    await h.answerBox(page);
  }
  texts.push(...await boxesWithin(page, 1500));
  await h.waitTicks(page, 2);
  return texts;
}

// Whether some picture frame of the next ticks shows red in both halves.
async function redTitleShown(page) {
  await h.watchFrames(page);
  await h.waitTicks(page, 30);
  return (await h.frames(page)).some((f) => f.left === RED && f.right === RED);
}

test('own pictures and name table, any case of their names, then back to the shipped files', async () => {
  const { context, page } = await h.open(browser, server);
  assert.equal((await page.textContent('#own-files')).trim(), 'Use my own files…');
  assert.equal((await page.textContent('#shipped-files')).trim(), 'Use the shipped files');
  await h.play(page);
  assert.equal(await redTitleShown(page), false, 'the shipped title is not all red');
  // Chosen while a play runs, used from the next start on.
  const said = await choose(page, [
    file('TITLE.BMP', h.bitmap(150, 200, [255, 0, 0])),
    file('Name.Dat', Buffer.from('name one\r\nname two\r\n')),
  ]);
  assert.doesNotMatch(said, /not|error/i, 'the page took the files');
  assert.deepEqual(await boxesWithin(page, 1000), [], 'good files bring no box');
  assert.deepEqual(await startAgain(page), [], 'good files bring no box at start');
  assert.equal(await redTitleShown(page), true, 'the own title picture shows from the next start on');
  // They are kept for later visits.
  assert.deepEqual(await startAgain(page), []);
  assert.equal(await redTitleShown(page), true);
  // "Use the shipped files", chosen on the start screen.
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  assert.doesNotMatch(await choose(page, null), /not|error/i, 'the page went back to the shipped files');
  assert.deepEqual(await startAgain(page), []);
  assert.equal(await redTitleShown(page), false, 'back to the shipped title');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('own files chosen after the page opened, on its start screen or in another tab, are used by its Play', async (t) => {
  for (const where of ['this page', 'another tab']) {
    await t.test(where, async () => {
      const { context, page } = await h.open(browser, server);
      await page.waitForFunction(() => window.poroneka.waiting === true);  // the program waits for the choice
      const other = where === 'this page' ? page : (await h.open(browser, server, { context })).page;
      const said = await choose(other, [file('TITLE.BMP', h.bitmap(150, 200, [255, 0, 0]))]);
      assert.doesNotMatch(said, /not|error/i, 'the page took the file');
      // The other tab's change has reached this page's storage.
      const mark = await other.evaluate(() => localStorage.getItem('poroneka-own-changed'));
      await page.waitForFunction((m) => localStorage.getItem('poroneka-own-changed') === m, mark);
      await h.play(page);
      assert.equal(await redTitleShown(page), true, 'the own title picture shows');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

test('an own folder as a Windows copy has it: CG\\ and DAT\\ in capitals, found without regard to case', async () => {
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-own-'));
  try {
    const root = path.join(folder, 'VELM3');
    fs.mkdirSync(path.join(root, 'CG'), { recursive: true });
    fs.mkdirSync(path.join(root, 'DAT'), { recursive: true });
    fs.writeFileSync(path.join(root, 'CG', 'Title.bmp'), h.bitmap(150, 200, [255, 0, 0]));
    fs.writeFileSync(path.join(root, 'DAT', 'NAME.DAT'), 'name one\r\n');
    const { context, page } = await h.open(browser, server);
    assert.equal(await page.getAttribute('#own-folder-input', 'webkitdirectory') !== null, true);
    await page.evaluate(() => { document.getElementById('tools-status').textContent = ''; });
    await page.setInputFiles('#own-folder-input', root);
    await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== ''
      || document.querySelector('dialog.box[open]'));
    assert.deepEqual(await boxesWithin(page, 1000), [], 'a good folder brings no box');
    assert.deepEqual(await startAgain(page), []);
    assert.equal(await redTitleShown(page), true, 'the folder\'s title picture shows');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// Each bad file, what its box must say, and the press (if any) that makes the piece read it.
const bad = [
  { name: 'a2.bmp', body: Buffer.from('this is not a picture at all, just some words'), reason: /does not begin with "BM"/, press: 'BitBtn1' },
  { name: 'TITLE.bmp', body: h.bitmap(150, 200, [0, 0, 0]).subarray(0, 20), reason: /too short|cut short/ },
  { name: 'b2.bmp', body: (() => { const b = h.bitmap(4, 4, [1, 2, 3]); b.writeInt32LE(100000, 18); b.writeInt32LE(100000, 22); return b; })(),
    reason: /larger than this program accepts/, press: 'BitBtn2' },
  { name: 'name.dat', body: Buffer.alloc(17 * 1024 * 1024, 0x41), reason: /larger than 16 MiB/ },
];

test('a bad own file is reported with its name and the reason, and the piece goes on', async (t) => {
  for (const c of bad) {
    await t.test(c.name, async () => {
      const { context, page } = await h.open(browser, server);
      // Chosen while a play runs.
      await h.play(page);
      // A large file goes from the disk, as a player's would: a buffer that size crawls through the driver.
      if (c.body.length > 1024 * 1024) {
        const dir = folderOf({ [c.name]: c.body });
        try { await choose(page, [dir.file(c.name)]); } finally { dir.remove(); }
      } else await choose(page, [file(c.name, c.body)]);
      const texts = await boxesWithin(page, 1000);
      texts.push(...await startAgain(page));
      if (c.press) {
        await page.click('#' + c.press);
        texts.push(...await boxesWithin(page, 1500));
      }
      const report = texts.find((s) => s.toLowerCase().includes(c.name.toLowerCase()));
      assert.ok(report, `a box names ${c.name}: ${JSON.stringify(texts)}`);
      assert.match(report, c.reason);
      // The piece goes on.
      assert.equal(await h.state(page), 'playing');
      await h.waitTicks(page, 10);
      assert.equal(await h.closeWindow(page), 1, 'the play is counted as usual');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

// A folder laid out on disk under a temporary root; `files` maps relative paths to contents
// (a number: a sparse file of that many bytes). Gives the folder's path and a clean-up.
function folderOf(files) {
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-own-'));
  const root = path.join(top, 'VELM3');
  for (const [rel, body] of Object.entries(files)) {
    const file = path.join(root, rel);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    if (typeof body === 'number') { fs.writeFileSync(file, ''); fs.truncateSync(file, body); } else fs.writeFileSync(file, body);
  }
  return { root, file: (rel) => path.join(root, rel), remove: () => fs.rmSync(top, { recursive: true, force: true }) };
}

async function chooseFolder(page, root) {
  await page.evaluate(() => { document.getElementById('tools-status').textContent = ''; });
  await page.setInputFiles('#own-folder-input', root);
  await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
  return (await page.textContent('#tools-status')).trim();
}

test('of a folder only the files straight in its cg/ and dat/ count; names differing only by case are reported', async (t) => {
  await t.test('a deeper folder is ignored', async () => {
    const dir = folderOf({ 'CG/Title.Bmp': h.bitmap(150, 200, [255, 0, 0]), 'CG/old/title.bmp': 'garbage', 'title.bmp': 'junk!!' });
    try {
      const { context, page } = await h.open(browser, server);
      const said = await chooseFolder(page, dir.root);
      assert.match(said, /cg\/title\.bmp/);
      assert.deepEqual(await startAgain(page), [], 'no box: the junk deeper down was not taken');
      assert.equal(await redTitleShown(page), true, 'the folder\'s own picture shows');
      await context.close();
    } finally { dir.remove(); }
  });
  await t.test('two names for one file', async () => {
    const dir = folderOf({ 'CG/Title.bmp': h.bitmap(150, 200, [255, 0, 0]), 'cg/TITLE.BMP': h.bitmap(150, 200, [0, 0, 255]) });
    try {
      const { context, page } = await h.open(browser, server);
      const said = await chooseFolder(page, dir.root);
      assert.match(said, /CG\/Title\.bmp/);
      assert.match(said, /cg\/TITLE\.BMP/);
      assert.match(said, /differ only in case/);
      assert.deepEqual(await startAgain(page), []);
      assert.equal(await redTitleShown(page), false, 'neither was taken');
      await context.close();
    } finally { dir.remove(); }
  });
});

test('a file over the limit is refused by name and limit; what is chosen while a box is open waits for it', async () => {
  const dir = folderOf({ 'title.bmp': 100 * 1024 * 1024 });
  try {
    const { context, page } = await h.open(browser, server);
    // On the start screen: the too-large reason, not "none of these".
    await page.evaluate(() => { document.getElementById('tools-status').textContent = ''; });
    await page.setInputFiles('#own-files-input', dir.file('title.bmp'));
    await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
    assert.match(await page.textContent('#tools-status'), /"title\.bmp" was not taken: it is larger than 64 MiB/);
    // In a play, with a box open: the refusal and a count loaded wait until it is answered.
    await h.play(page);
    await h.importCount(page, 'not a number');
    const first = await h.waitBox(page);
    assert.match(first.text, /does not hold a valid number/);
    await page.setInputFiles('#own-files-input', dir.file('title.bmp'));
    await h.importCount(page, '7\r\n');
    await page.waitForFunction(() => /larger than/.test(document.getElementById('tools-status').textContent));
    await h.waitTicks(page, 10);
    assert.equal(await page.evaluate(() => document.querySelectorAll('dialog.box[open]').length), 1, 'one box at a time');
    await h.answerBox(page);
    const texts = await boxesWithin(page, 2000);
    assert.ok(texts.some((s) => /"title\.bmp" was not taken: it is larger than 64 MiB/.test(s)), JSON.stringify(texts));
    assert.ok(texts.some((s) => /The play count is now 7/.test(s)), JSON.stringify(texts));
    assert.equal(await page.evaluate(() => window.poroneka.count), 7);
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally { dir.remove(); }
});

test('subtitles files are taken into lang/ beside the program, within their own bound', async () => {
  const po = Buffer.from('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n');
  const { context, page } = await h.open(browser, server);
  const said = await choose(page, [file('pt_BR.po', po), file('de.po', Buffer.alloc(1024 * 1024 + 1, 0x20))]);
  assert.match(said, /lang\/pt_BR\.po/);
  assert.match(said, /"de\.po" was not taken: it is larger than 1 MiB/);
  assert.deepEqual(await startAgain(page), []);
  const held = await page.evaluate(() => Array.from(window.Module.FS.readFile('/poroneka/lang/pt_BR.po')));
  assert.deepEqual(Buffer.from(held), po);
  assert.ok((await page.evaluate(() => window.Module.FS.readdir('/poroneka/lang'))).includes('pt_BR.po'));
  await context.close();
});

test('a large own picture is read only where the reader looks, and shows as a whole read would', async () => {
  // 60 MiB: a 24-bit picture 4000 x 5242, red at its top (the end of the file, rows go upwards).
  const width = 4000, height = 5242;
  const row = Math.ceil((width * 3) / 4) * 4;
  const size = 54 + row * height;
  const dir = folderOf({ 'CG/title.bmp': size });
  try {
    const fs = require('node:fs');
    const fd = fs.openSync(dir.file('CG/title.bmp'), 'r+');
    const head = h.bitmap(1, 1, [0, 0, 0]).subarray(0, 54);
    head.writeUInt32LE(size, 2);
    head.writeInt32LE(width, 18);
    head.writeInt32LE(height, 22);
    head.writeUInt32LE(row * height, 34);
    fs.writeSync(fd, head, 0, 54, 0);
    const red = Buffer.alloc(row);
    for (let x = 0; x < width; x++) red.set([0, 0, 255], x * 3);
    for (let y = height - 512; y < height; y++) fs.writeSync(fd, red, 0, row, 54 + y * row);
    fs.closeSync(fd);

    const context = await browser.newContext({ locale: 'en-US', viewport: { width: 1280, height: 720 } });
    // Counts what the page reads of the files the player chose.
    await context.addInitScript(() => {
      window.__blobBytesRead = 0;
      const read = Blob.prototype.arrayBuffer;
      Blob.prototype.arrayBuffer = function () { window.__blobBytesRead += this.size; return read.call(this); };
    });
    const { page } = await h.open(browser, server, { context });
    assert.match(await chooseFolder(page, dir.root), /cg\/title\.bmp/);
    dir.remove();  // the page keeps a copy of its own
    assert.deepEqual(await startAgain(page), []);
    assert.equal(await redTitleShown(page), true, 'the top of the picture shows');
    const read = await page.evaluate(() => window.__blobBytesRead);
    // Its header and its top 512 rows, read in one span (12000 bytes a row) of which the
    // page keeps the left 1536 bytes of each row: far from the whole file.
    assert.ok(read < 8 * 1024 * 1024, `${read} bytes read of a ${size}-byte picture`);
    // The store keeps only that part of it (a private window's store lives in memory).
    const kept = await page.evaluate(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/poroneka-own');
      req.onerror = () => reject(req.error);
      req.onsuccess = () => {
        const get = req.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/poroneka-own/cg/title.bmp');
        get.onerror = () => reject(get.error);
        get.onsuccess = () => { req.result.close(); resolve({ stored: get.result.contents.size, size: get.result.size }); };
      };
    }));
    assert.equal(kept.size, size, 'the file is known by its whole size');
    assert.ok(kept.stored < 4 * 1024 * 1024, `${kept.stored} bytes kept of a ${size}-byte picture`);
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally { dir.remove(); }
});

test('the count and own files an earlier version kept are found and used', async () => {
  const { context, page } = await h.open(browser, server);
  // As that version's file layer kept them: a store of entries by path, with the bytes,
  // and the own files under the names they were chosen by.
  const red = Array.from(h.bitmap(150, 200, [255, 0, 0]));
  await page.evaluate(async (picture) => {
    const keep = (name, entries) => new Promise((resolve, reject) => {
      const req = indexedDB.open(name, 21);
      req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      req.onsuccess = () => {
        const tx = req.result.transaction('FILE_DATA', 'readwrite');
        for (const [key, value] of entries) tx.objectStore('FILE_DATA').put(value, key);
        tx.oncomplete = () => { req.result.close(); resolve(); };
        tx.onabort = () => reject(tx.error);
      };
      req.onerror = () => reject(req.error);
    });
    const file = (bytes) => ({ timestamp: new Date(), mode: 33206, contents: Uint8Array.from(bytes) });
    await keep('/poroneka/dat', [['/poroneka/dat/my.dat', file([0x34, 0x31, 0x0d, 0x0a])]]);
    await keep('/poroneka-own', [['/poroneka-own/cg', { timestamp: new Date(), mode: 16877 }],
      ['/poroneka-own/cg/TITLE.BMP', file(picture)]]);
  }, red);
  assert.deepEqual(await startAgain(page), []);
  assert.equal(await page.evaluate(() => window.poroneka.count), 41);
  assert.equal(await redTitleShown(page), true);
  assert.equal(await h.closeWindow(page, '解読できた。'), 42);
  assert.deepEqual(page.errors, []);
  await context.close();
});
