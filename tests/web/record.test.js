// The play count: kept across visits, counted by two tabs at once, saved to and loaded
// from a my.dat file as the desktop writes it; a bad file changes nothing.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

async function visitAgain(page) {
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
}

// The next visit with a storage fault of a test's own switched on or off (a localStorage flag
// its init script reads).
async function visitWithFault(page, flag, on) {
  await page.evaluate(([f, o]) => (o ? localStorage.setItem(f, '1') : localStorage.removeItem(f)), [flag, on]);
  await visitAgain(page);
}

test('the count is kept across reloads; a play broken off by a reload is not counted', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  assert.equal(await h.closeWindow(page), 1);
  await visitAgain(page);
  await h.play(page);
  assert.equal(await page.evaluate(() => window.poroneka.count), 1);
  await h.press(page, 'BitBtn1', 3);
  await visitAgain(page);  // like logging off in the middle of a play
  await h.play(page);
  assert.equal(await h.closeWindow(page), 2);
  // A new page of the same browser finds it too.
  const other = await context.newPage();
  await other.goto(server.url);
  await other.waitForFunction(() => window.poroneka?.state === 'start');
  await h.play(other);
  assert.equal(await h.closeWindow(other), 3);
  await context.close();
});

test('two tabs playing at once both count their plays', async () => {
  const { context, page: a } = await h.open(browser, server);
  const { page: b } = await h.open(browser, server, { context });
  await h.play(a);
  await h.play(b);
  assert.equal(await h.closeWindow(a), 1);
  // b read 0 at its start; closing, it reads the record again and adds its play.
  assert.equal(await h.closeWindow(b), 2);
  // Both close at the same moment: each play is counted once.
  for (const p of [a, b]) {
    await p.click('#play-again');
    await p.waitForFunction(() => window.poroneka?.state === 'playing');
  }
  await Promise.all([a.click('#close'), b.click('#close')]);
  await Promise.all([a, b].map((p) => h.expectBoxes(p, ['不思議不思議'])));
  const counts = await Promise.all([h.endedCount(a), h.endedCount(b)]);
  assert.deepEqual(counts.sort(), [3, 4]);
  const c = await context.newPage();
  await c.goto(server.url);
  await c.waitForFunction(() => window.poroneka?.state === 'start');
  await h.play(c);
  assert.equal(await c.evaluate(() => window.poroneka.count), 4);
  await context.close();
});

test('with the browser\'s storage refused, the piece still plays and says the count cannot be kept', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  // As in a private window whose storage is switched off: every database open fails.
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
  });
  const { page } = await h.open(browser, server, { context });
  await page.click('#play');
  const texts = [];
  const answerAll = async () => {
    for (let i = 0; i < 20; i++) {
      const box = await page.waitForSelector('dialog.box[open]', { timeout: 1500 }).then(() => h.openBox(page), () => null);
      if (!box) return;
      texts.push(box.text);
      await h.answerBox(page);
    }
  };
  await answerAll();
  await page.waitForFunction(() => window.poroneka.state === 'playing');
  await h.waitTicks(page, 10);
  await h.press(page, 'BitBtn1');
  await page.click('#close');
  await answerAll();
  assert.ok(texts.includes('不思議不思議'), `the closing line: ${JSON.stringify(texts)}`);
  const reports = texts.filter((t) => t !== '不思議不思議');
  assert.ok(reports.length >= 1, 'a box says the count cannot be kept');
  assert.ok(reports.every((t) => /count|record|stor|save|my\.dat/i.test(t)), `the reports: ${JSON.stringify(reports)}`);
  await page.waitForSelector('#ended', { state: 'visible' });
  assert.match(await page.textContent('#ended'), /could not be kept/, 'the end page does not claim a count');
  assert.equal(await page.isVisible('#ended-note'), false, 'nor how long it is kept');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the first count a browser keeps is told that a private window keeps it only while it is open, once', async () => {
  for (const locale of ['en-US', 'ja-JP']) {
    const context = await browser.newContext({ locale });
    const { page } = await h.open(browser, server, { context });
    await h.play(page);
    assert.equal(await h.closeWindow(page), 1);
    assert.ok(await page.isVisible('#ended-note'), `${locale}: the first end page says how long the count is kept`);
    assert.match(await page.textContent('#ended-note'), locale === 'en-US' ? /private window/ : /プライベートウィンドウ/);
    assert.match(await page.getAttribute('#play-again', 'aria-describedby'), /ended-note/);
    // Play again: the store has kept a count now, and the note is not said again.
    await page.click('#play-again');
    await page.waitForFunction(() => window.poroneka?.state === 'playing');
    assert.equal(await h.closeWindow(page), 2);
    assert.equal(await page.isVisible('#ended-note'), false, `${locale}: told once`);
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

// Answers every box that opens until none has opened for a while; gives their texts.
async function answerAll(page, quiet = 1500) {
  const texts = [];
  for (let i = 0; i < 20; i++) {
    const box = await page.waitForSelector('dialog.box[open]', { timeout: quiet }).then(() => h.openBox(page), () => null);
    if (!box) break;
    texts.push(box.text);
    await h.answerBox(page);
  }
  return texts;
}

test('a save the browser takes and then throws away at its commit is reported, and nothing hangs', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  // As a full quota does: the put succeeds, the transaction aborts when it would commit.
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      if (localStorage.getItem('test-abort') === '1') {
        const tx = this.transaction;
        request.addEventListener('success', () => tx.abort());
      }
      return request;
    };
  });
  const { page } = await h.open(browser, server, { context });
  await h.play(page);
  assert.equal(await h.closeWindow(page), 1);

  await visitWithFault(page, 'test-abort', true);
  // The player's own files under the same failure: said on the status line.
  await page.setInputFiles('#own-files-input', { name: 'title.bmp', mimeType: 'image/bmp', buffer: h.bitmap(150, 200, [255, 0, 0]) });
  await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
  assert.match(await page.textContent('#tools-status'), /could not be kept/);
  await h.play(page);
  await page.click('#close');
  await h.expectBoxes(page, ['不思議不思議']);
  const report = await h.waitBox(page);
  assert.match(report.text, /my\.dat/, `the failed save names the record: ${report.text}`);
  assert.match(report.text, /did not keep it/);
  await answerAll(page);
  await page.waitForSelector('#ended', { state: 'visible' });
  assert.match(await page.textContent('#ended'), /could not be kept/);

  // The count of the last save that was kept is the one found next.
  await visitWithFault(page, 'test-abort', false);
  await h.play(page);
  assert.equal(await page.evaluate(() => window.poroneka.count), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('without IndexedDB the piece plays, says the count cannot be kept, and the tools say so', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  await context.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  const { page } = await h.open(browser, server, { context });
  await page.click('#play');
  const atStart = await answerAll(page);
  assert.equal(atStart.length, 1, `one box at the start: ${JSON.stringify(atStart)}`);
  assert.match(atStart[0], /The play count cannot be kept/);
  await page.waitForFunction(() => window.poroneka.state === 'playing');
  await h.waitTicks(page, 10);
  await h.press(page, 'BitBtn1');
  await page.setInputFiles('#own-files-input', { name: 'title.bmp', mimeType: 'image/bmp', buffer: h.bitmap(150, 200, [255, 0, 0]) });
  await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
  assert.match(await page.textContent('#tools-status'), /could not be kept/);
  await page.click('#close');
  const atClose = await answerAll(page);
  assert.equal(atClose[0], '不思議不思議');
  await page.waitForSelector('#ended', { state: 'visible' });
  assert.match(await page.textContent('#ended'), /could not be kept/);
  assert.deepEqual(page.errors, []);
  await context.close();
});


test('with the browser\'s storage full, the failed save is reported and the count kept before stays', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  // A full quota, switched on by a flag the test sets: every write to a store fails.
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (localStorage.getItem('test-full') === '1') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  const { page } = await h.open(browser, server, { context });
  await h.play(page);
  await h.closeWindow(page);
  assert.equal(await h.endedCount(page), 1);

  await visitWithFault(page, 'test-full', true);
  await h.play(page);
  await page.click('#close');
  const closing = await h.waitBox(page);
  assert.equal(closing.text, '不思議不思議');
  await h.answerBox(page);
  const report = await h.waitBox(page);
  assert.match(report.text, /my\.dat/, `the failed save names the record: ${report.text}`);
  while (await h.openBox(page)) await h.answerBox(page);
  await page.waitForSelector('#ended', { state: 'visible' });

  // Nothing half-written: the next start finds the count of the last save that was made.
  await visitWithFault(page, 'test-full', false);
  await h.play(page);
  assert.equal(await page.evaluate(() => window.poroneka.count), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('"Save the play count…" in a new player\'s first play gives the count it plays with', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await h.openTools(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  const chunks = [];
  for await (const c of await download.createReadStream()) chunks.push(c);
  assert.equal(Buffer.concat(chunks).toString('latin1'), '0\r\n');
  assert.equal(await h.openBox(page), null, 'no box');
  assert.equal(await h.closeWindow(page), 1, 'the play goes on and is counted');
  await context.close();
});

test('"Save the play count…" downloads my.dat as the desktop writes it', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await h.closeWindow(page);
  await page.click('#play-again');
  await page.waitForFunction(() => window.poroneka?.state === 'playing');
  assert.equal((await page.textContent('#export')).trim(), 'Save the play count…');
  await h.openTools(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  assert.equal(download.suggestedFilename(), 'my.dat');
  const chunks = [];
  for await (const c of await download.createReadStream()) chunks.push(c);
  assert.equal(Buffer.concat(chunks).toString('latin1'), '1\r\n');
  await context.close();
});

test('"Load a play count…" takes a good my.dat, and the desktop reader\'s rules', async (t) => {
  const cases = [
    ['7\r\n', 7], ['9\r\n', 9], ['  \r\n\r\n  12 and some words\r\n', 12], ['-3\r\n', -3], ['$1F\r\n', 31],
  ];
  for (const [text, count] of cases) {
    await t.test(JSON.stringify(text), async () => {
      const { context, page } = await h.open(browser, server);
      await h.play(page);
      assert.equal((await page.textContent('#import')).trim(), 'Load a play count…');
      await h.importCount(page, text);
      await page.waitForFunction((n) => window.poroneka.count === n, count);
      // The page may say what it took in; it says no more than that.
      const box = await h.openBox(page);
      if (box) {
        assert.ok(box.text.includes(String(count)) && !/cannot|error/i.test(box.text), `a good file's box: ${box.text}`);
        await h.answerBox(page);
      }
      await visitAgain(page);
      await h.play(page);
      assert.equal(await h.closeWindow(page, count + 1 > 9 ? '解読できた。' : '不思議不思議'), count + 1);
      await context.close();
    });
  }
});

test('a bad my.dat is reported as on the desktop and changes nothing', async (t) => {
  const cases = [
    ['12abc\r\n', /^Cannot read "my\.dat": it does not hold a valid number \(I\/O error \d+\)\.$/],
    ['99999999999\r\n', /does not hold a valid number/],
    ['\x82\xa0\r\n', /does not hold a valid number/],
    ['12abc\r\n', /^"my\.dat" を読めません: 正しい数値が入っていません \(I\/O error \d+\)。$/, 'ja-JP'],
    // A file the player picks that holds no number at all is a mistake, not a reset.
    ['', /^Cannot read "my\.dat": it does not hold a valid number/],
    [' \t\r\n\r\n  ', /does not hold a valid number/],
    ['\0', /does not hold a valid number/],
  ];
  for (const [text, reason, locale = 'en-US'] of cases) {
    await t.test(`${JSON.stringify(text)} ${locale}`, async () => {
      const { context, page } = await h.open(browser, server, { locale });
      await h.play(page);
      await h.importCount(page, '5\r\n');
      await page.waitForFunction(() => window.poroneka.count === 5);
      if (await h.openBox(page)) await h.answerBox(page);
      await h.importCount(page, text);
      const box = await h.waitBox(page);
      assert.equal(box.caption, 'ぽろねか');
      assert.match(box.text, /my\.dat/, 'the box names the file');
      assert.match(box.text, reason);
      await h.answerBox(page);
      assert.equal(await page.evaluate(() => window.poroneka.count), 5);
      await visitAgain(page);
      await h.play(page);
      assert.equal(await h.closeWindow(page), 6, 'the kept count is unchanged');
      await context.close();
    });
  }
});
