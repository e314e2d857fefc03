// What the screen picture does as the player presses: black blank frames and pictures
// before a press, one white frame after it; none of the black or white in gentle mode.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

// A blank frame covers nearly all of the picture (a text drawn on it takes a little).
const isWhite = (f) => f.white >= 0.8;
const isBlack = (f) => f.black >= 0.8;

test('a press brings one white frame; before it the blank frames are black', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await h.watchFrames(page);
  await h.waitTicks(page, 40);
  const before = await h.frames(page);
  assert.ok(before.length >= 20, `the watch saw ${before.length} ticks`);
  assert.equal(before.filter(isWhite).length, 0, 'no white frame before a press');
  assert.ok(before.filter(isBlack).length >= before.length / 4, 'blank frames are black before a press');
  assert.ok(before.filter((f) => !isBlack(f) && !isWhite(f)).length >= before.length / 4, 'pictures between them');
  // The pictures are the title picture in both halves, as the browser itself decodes it.
  const title = (await h.decodedAsset(page, 'cg/title.bmp'))[100 * 150 + 75];
  assert.ok(before.some((f) => f.left === title && f.right === title), 'the title picture shows in both halves');

  await page.click('#BitBtn1');
  await h.waitTicks(page, 6);
  const after = await h.frames(page);
  const white = after.filter(isWhite);
  assert.equal(white.length, 1, `one white frame after a press: ${JSON.stringify(after.map((f) => f.white.toFixed(2)))}`);
  // The countdown is over: later blank frames are black again.
  await h.waitTicks(page, 20);
  const later = await h.frames(page);
  assert.equal(later.filter(isWhite).length, 0, 'no white frame once the countdown has run out');
  assert.ok(later.filter(isBlack).length > 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The picture reaches the screen by either way the page has: its canvas handed to the
// compositor (an OffscreenCanvas), or, in a browser that has no such thing, drawn on the
// canvas itself. Either way the page shows the title picture and the black blank frames.
for (const { way, init, handed } of [
  { way: 'handed to the compositor', init: null, handed: true },
  { way: 'drawn on the canvas itself, where the browser cannot hand it over', handed: false,
    init: () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; } },
  { way: 'drawn on the canvas itself, where a handed-over canvas could not be drawn in 2D', handed: false,
    init: () => { delete self.OffscreenCanvasRenderingContext2D; } },
]) {
  test(`the page shows the picture, ${way}`, async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    if (init) await context.addInitScript(init);
    const { page } = await h.open(browser, server, { context });
    await h.play(page);
    assert.equal(await page.evaluate(() => !!document.getElementById('cg').offscreen), handed);
    const title = (await h.decodedAsset(page, 'cg/title.bmp'))[100 * 150 + 75];
    let picture = false, blank = false;
    for (let i = 0; i < 40 && !(picture && blank); i++) {
      const [left, right] = await h.shownPixels(page, [[75, 100], [225, 100]]);
      if (left === title && right === title) picture = true;
      if (left === 0xff000000 && right === 0xff000000) blank = true;
    }
    assert.ok(picture, 'the screen shows the title picture in both halves');
    assert.ok(blank, 'and the black blank frames between');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a box keeps the timer ticking behind it and takes no press of the window', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await page.click('#close');
  const box = await h.waitBox(page);
  assert.equal(box.text, '不思議不思議');
  assert.equal(box.caption, 'ぽろねか');
  assert.deepEqual(box.buttons, ['OK']);
  assert.equal(box.focused, 'OK', 'OK has the focus');
  assert.ok(await page.getByRole('dialog', { name: 'ぽろねか' }).isVisible(), 'the box is named by its caption');
  assert.equal(await page.getAttribute('dialog.box[open] button.box-close', 'aria-label'), 'Close');
  await h.waitTicks(page, 10);  // the timer goes on inside the box
  // A click on a window button reaches nothing behind a modal box.
  await h.watchFrames(page);
  const b = await page.evaluate(() => { const r = document.getElementById('BitBtn1').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
  await page.mouse.click(b.x, b.y);
  await h.waitTicks(page, 8);
  assert.equal((await h.frames(page)).filter(isWhite).length, 0, 'the click behind the box pressed nothing');
  // The box is centred in the page.
  const r = await page.evaluate(() => { const d = document.querySelector('dialog.box[open]').getBoundingClientRect();
    return { cx: d.left + d.width / 2, cy: d.top + d.height / 2, w: innerWidth, h: innerHeight }; });
  assert.ok(Math.abs(r.cx - r.w / 2) <= 2 && Math.abs(r.cy - r.h / 2) <= 2, `the box is centred: ${JSON.stringify(r)}`);
  await h.answerBox(page, 'OK');
  assert.equal(await h.endedCount(page), 1);
  await context.close();
});

test('gentle mode shows no black or white field, pressed or not', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page, { gently: true });
  await h.watchFrames(page);
  for (let i = 0; i < 6; i++) {
    await h.waitTicks(page, 12);
    await h.press(page, i % 2 ? 'BitBtn1' : 'BitBtn4');
  }
  await h.waitTicks(page, 20);
  const seen = await h.frames(page);
  assert.ok(seen.length >= 60, `the watch saw ${seen.length} ticks`);
  const fields = seen.filter((f) => isWhite(f) || isBlack(f));
  assert.deepEqual(fields, [], 'no black or white frame in gentle mode');
  // The picture still changes: it is not frozen.
  assert.ok(new Set(seen.map((f) => `${f.left},${f.right}`)).size > 1, 'the picture still changes');
  await context.close();
});
