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
      await choose(page, [file(c.name, c.body)]);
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
