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

// Every target a finger may use, on the page and in the window and its boxes, with its size
// in CSS pixels.
function targets(page, within = 'body') {
  return page.evaluate((w) => [...document.querySelector(w).querySelectorAll('button, summary')]
    .filter((el) => el.checkVisibility() && el.id !== 'BitBtn5')
    .map((el) => { const r = el.getBoundingClientRect(); return { what: el.id || el.className || el.textContent.trim(), w: r.width, h: r.height }; }), within);
}

test('on a touch screen every target is at least 24 x 24 CSS pixels, a box\'s buttons 44 high', async () => {
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const { page } = await h.open(browser, server, { context });
  assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'the pointer is a finger');
  const small = (list, least = 24) => list.filter((t) => t.w < least - 0.01 || t.h < least - 0.01);
  assert.deepEqual(small(await targets(page)), [], 'the start screen');
  await page.tap('#play');
  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);
  assert.equal(await page.evaluate(() => window.poroneka.scale), 1, 'the window is at scale 1 on this phone');
  await h.openTools(page);
  assert.deepEqual(small(await targets(page)), [], 'the window and the tools');
  // The window's own buttons keep their places.
  const places = await page.evaluate(() => {
    const c = document.getElementById('client').getBoundingClientRect();
    return ['BitBtn1', 'BitBtn2', 'BitBtn3', 'BitBtn4'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left - c.left, r.top - c.top, r.width, r.height].map(Math.round);
    });
  });
  assert.deepEqual(places, [[4, 204, 145, 33], [152, 204, 145, 33], [152, 236, 145, 33], [4, 236, 145, 33]]);
  await page.tap('#close');
  await h.waitBox(page);
  assert.deepEqual(small(await targets(page, 'dialog[open]')), [], 'the box');
  const buttons = await targets(page, 'dialog[open] .box-buttons');
  assert.ok(buttons.length > 0 && buttons.every((b) => b.h >= 44 - 0.01), `a box's buttons are 44 high: ${JSON.stringify(buttons)}`);
  await page.locator('dialog.box[open] .box-buttons button').tap();
  await h.endedCount(page);
  assert.deepEqual(small(await targets(page)), [], 'the end screen');
  await context.close();
});

// Where the window, the tools and their status line lie, in the page's own coordinates, and
// how far the page scrolls.
function placesOnPage(page) {
  return page.evaluate(() => {
    const place = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY };
    };
    const s = document.scrollingElement;
    return { scale: window.poroneka.scale, view: { w: innerWidth, h: innerHeight },
      page: { w: s.scrollWidth, h: s.scrollHeight },
      window: place('window'), tools: place('tools'), status: place('tools-status'), last: place('shipped-files') };
  });
}

test('a phone on its side, a tablet, or any page size shows the whole window without scrolling, the tools open or closed', async (t) => {
  const sizes = [
    { width: 667, height: 375, touch: true }, { width: 568, height: 320, touch: true },
    { width: 568, height: 320, touch: true, locale: 'ja-JP' }, { width: 568, height: 320, touch: true, subtitles: 'en' },
    { width: 844, height: 390, touch: true }, { width: 375, height: 667, touch: true },
    { width: 360, height: 640, touch: true }, { width: 1024, height: 768, touch: true, scale: 2 },
    { width: 1280, height: 800, touch: true, scale: 2 }, { width: 1024, height: 600, touch: true },
    { width: 1280, height: 720, touch: false, scale: 2 }, { width: 1024, height: 320, touch: false },
  ];
  for (const size of sizes) {
    await t.test(`${size.width} x ${size.height}${size.touch ? ', touch' : ''}${size.locale ? ', ' + size.locale : ''}${size.subtitles ? ', subtitles' : ''}`, async () => {
      const context = await browser.newContext({
        viewport: { width: size.width, height: size.height }, isMobile: size.touch, hasTouch: size.touch,
        locale: size.locale || 'en-US',
      });
      const { page } = await h.open(browser, server, { context, subtitles: size.subtitles ?? '' });
      await page.click('#play');
      await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);
      // The tools' status line says something (a file that is none of the piece's).
      await page.setInputFiles('#own-files-input', { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('x') });
      await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
      const inside = (m, r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= m.view.w + 0.5 && r.bottom <= m.view.h + 0.5;
      const closed = await placesOnPage(page);
      if (size.scale) assert.equal(closed.scale, size.scale, 'the scale the page has room for');
      for (const tools of ['closed', 'open']) {
        if (tools === 'open') {
          await page.click('#more-tools-summary');
          await page.waitForFunction(() => document.getElementById('more-tools').open);
        }
        const m = await placesOnPage(page);
        assert.deepEqual({ scrolls: [m.page.w - m.view.w, m.page.h - m.view.h], scale: m.scale, window: inside(m, m.window),
          tools: inside(m, m.tools), status: inside(m, m.status) },
        { scrolls: [0, 0], scale: closed.scale, window: true, tools: true, status: true }, `tools ${tools}: ${JSON.stringify(m)}`);
        if (tools === 'open') assert.ok(inside(m, m.last), `the last of the tools is in sight: ${JSON.stringify(m.last)}`);
      }
      await context.close();
    });
  }
});

test('at 400 % zoom (a 320 x 200 page) the whole window and the tools can be scrolled to', async (t) => {
  for (const tools of ['closed', 'open']) {
    await t.test(`tools ${tools}`, async () => {
      // A 1280 x 800 screen at 400 %: the page is 320 x 200 CSS pixels, 4 device pixels to one.
      const context = await browser.newContext({ viewport: { width: 320, height: 200 }, deviceScaleFactor: 4 });
      const { page } = await h.open(browser, server, { context });
      await h.play(page);
      if (tools === 'open') await h.openTools(page);
      const m = await placesOnPage(page);
      const reachable = (r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= m.page.w + 0.5 && r.bottom <= m.page.h + 0.5;
      assert.ok(reachable(m.window) && reachable(m.tools), `within the page: ${JSON.stringify(m)}`);
      assert.ok(m.window.left >= -0.5 && m.window.right <= m.view.w + 0.5, `the window is seen whole across: ${JSON.stringify(m.window)}`);
      assert.equal(m.page.w, m.view.w, 'nothing to scroll across');
      // Scrolled down, the window's buttons are there to press.
      await page.locator('#BitBtn3').scrollIntoViewIfNeeded();
      await h.press(page, 'BitBtn3');
      await context.close();
    });
  }
});

test('a touch player leaves full screen with a tap, at the end as in the play', async () => {
  const context = await browser.newContext({
    viewport: { width: 667, height: 375 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const { page } = await h.open(browser, server, { context });
  await page.tap('#play');
  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);
  const enter = async () => {
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'page');
  };
  const leave = async () => {
    const out = await page.locator('#leave-fullscreen').boundingBox();
    assert.ok(out.width >= 44 && out.height >= 44, `room for a finger: ${JSON.stringify(out)}`);
    await page.tap('#leave-fullscreen');
    await page.waitForFunction(() => !document.fullscreenElement);
  };
  await enter();
  await leave();
  assert.equal(await page.isVisible('#tools'), true, 'the tools are back');
  // Full screen outlasts the play: the end screen has the way out too.
  await enter();
  await page.tap('#close');
  await h.waitBox(page);
  await page.locator('dialog.box[open] .box-buttons button').tap();
  await h.endedCount(page);
  assert.equal(await page.evaluate(() => !!document.fullscreenElement), true);
  await leave();
  assert.deepEqual(page.errors, []);
  await context.close();
});
