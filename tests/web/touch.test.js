// On a phone: a narrow page with touch only. The window fits, the buttons and the boxes
// answer taps, and a play ends through the close box as with a mouse.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

test('a phone plays with taps: the window fits, a tap presses, a tapped close ends the play', async () => {
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    locale: 'ja-JP',
  });
  const { page } = await h.open(browser, server, { context });
  await page.tap('#play');
  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);

  // The whole window is on the page, at a whole-number scale of at least 1.
  const box = await page.locator('#window').boundingBox();
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 360 && box.y + box.height <= 640,
    `the window fits the phone: ${JSON.stringify(box)}`);
  const scale = await page.evaluate(() => window.poroneka.scale);
  assert.ok(Number.isInteger(scale) && scale >= 1, `scale ${scale}`);

  // A tap on the left "求める" is a press: one white frame follows it.
  await h.watchFrames(page);
  await h.waitTicks(page, 10);
  await page.tap('#BitBtn1');
  await h.waitTicks(page, 6);
  const frames = await h.frames(page);
  assert.equal(frames.filter((f) => f.white >= 0.8).length, 1, 'one white frame after the tap');

  // The close box, tapped, opens the closing line; a tap on OK ends the play, counted.
  await page.tap('#close');
  const closing = await h.waitBox(page);
  assert.equal(closing.text, '不思議不思議');
  await page.locator('dialog.box[open] .box-buttons button').tap();
  await page.waitForFunction(() => window.poroneka.state === 'ended');
  assert.equal(await h.endedCount(page), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});
