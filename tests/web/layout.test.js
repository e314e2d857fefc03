// The page as a player finds it: the start screen in both languages, the window's layout
// and scale, the focus, and Tab to the hidden reset.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

test('the page speaks the browser language, and nothing moves before a choice', async (t) => {
  const cases = [
    { locale: 'en-US', play: 'Play', gently: 'Play gently', close: 'Close', again: 'Play again' },
    { locale: 'ja-JP', play: '遊ぶ', gently: 'やさしく遊ぶ', close: '閉じる', again: 'もう一度遊ぶ' },
  ];
  for (const c of cases) {
    await t.test(c.locale, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale });
      assert.equal(await page.title(), 'ぽろねか');
      assert.ok(await page.isVisible('#warning'), 'the photosensitivity warning shows');
      assert.ok((await page.textContent('#warning')).trim().length > 20, 'the warning says something');
      assert.equal((await page.textContent('#play')).trim(), c.play);
      assert.equal((await page.textContent('#play-gently')).trim(), c.gently);
      assert.equal(await page.getAttribute('#close', 'aria-label'), c.close);
      // The program starts while the warning shows, but nothing ticks, so nothing flashes,
      // until the player has chosen.
      await page.waitForFunction(() => window.poroneka.waiting, null, { timeout: 30000 });
      await page.waitForTimeout(500);
      assert.equal(await h.ticks(page), 0);
      assert.equal(await h.state(page), 'start');
      assert.equal(await page.isVisible('#cg'), false, 'no picture before the choice');
      // The close box of a box and the end screen speak the same language.
      await h.play(page);
      await page.click('#close');
      await h.waitBox(page);
      assert.equal(await page.getAttribute('dialog.box[open] button.box-close', 'aria-label'), c.close);
      await h.answerBox(page);
      await h.endedCount(page);
      assert.equal((await page.textContent('#play-again')).trim(), c.again);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'play-again', '"Play again" has the focus');
      await context.close();
    });
  }
});

test('under reduced motion "Play gently" has the focus', async () => {
  const { context, page } = await h.open(browser, server, { reducedMotion: 'reduce' });
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'play-gently');
  await context.close();
});

// The window's controls, in client pixels at scale 1.
const layout = [
  ['BitBtn1', 4, 204, 145, 33, '求める'],
  ['BitBtn2', 152, 204, 145, 33, '求める'],
  ['BitBtn3', 152, 236, 145, 33, '与える'],
  ['BitBtn4', 4, 236, 145, 33, '与える'],
];

// Where each control sits and how large the window is drawn, for one page size.
function measure(page) {
  return page.evaluate(() => {
    const r = (el) => { const b = el.getBoundingClientRect(); return { x: b.left, y: b.top, w: b.width, h: b.height }; };
    const q = (s) => document.querySelector(s);
    const cg = q('#cg');
    return {
      client: r(q('#client')), window: r(q('#window')), cg: r(cg),
      cgSize: [cg.width, cg.height], rendering: getComputedStyle(cg).imageRendering,
      buttons: Object.fromEntries(['BitBtn1', 'BitBtn2', 'BitBtn3', 'BitBtn4', 'BitBtn5'].map((id) =>
        [id, { ...r(q('#' + id)), tag: q('#' + id).tagName, text: q('#' + id).textContent.trim() }])),
      caption: q('#caption').textContent, closeTag: q('#close').tagName,
      viewport: { w: innerWidth, h: innerHeight },
      hit5: (() => { const b = q('#BitBtn5').getBoundingClientRect();
        const x = b.left + b.width / 2, y = b.top + b.height / 2;
        return x >= 0 && y >= 0 && x < innerWidth && y < innerHeight ? document.elementFromPoint(x, y)?.id ?? null : 'outside'; })(),
    };
  });
}

test('the window: its layout at the largest whole scale that fits, and the focus', async (t) => {
  for (const viewport of [{ width: 1280, height: 720 }, { width: 1920, height: 1080 }, { width: 360, height: 640 },
    { width: 200, height: 150 }]) {
    await t.test(`${viewport.width} x ${viewport.height}`, async () => {
      const { context, page } = await h.open(browser, server, { viewport });
      await h.play(page);
      const m = await measure(page);
      const scale = m.client.w / 300;
      assert.ok(Number.isInteger(scale) && scale >= 1, `a whole scale of at least 1, not ${scale}`);
      assert.ok(Math.abs(m.client.h - 270 * scale) < 0.5, 'the client area is 300 x 270 at that scale');
      const fits = (s) => m.window.w * s / scale <= viewport.width + 0.5 && m.window.h * s / scale <= viewport.height + 0.5;
      if (scale > 1) assert.ok(fits(scale), `the window ${m.window.w} x ${m.window.h} fits the page`);
      assert.ok(!fits(scale + 1), `scale ${scale + 1} would fit ${viewport.width} x ${viewport.height} as well`);
      if (fits(scale)) {
        const cx = m.window.x + m.window.w / 2, cy = m.window.y + m.window.h / 2;
        assert.ok(Math.abs(cx - viewport.width / 2) <= 2, `the window is centred across (${cx})`);
        // Down the page it shares the middle with the page's tools below it.
        assert.ok(m.window.y >= -0.5 && m.window.y + m.window.h <= viewport.height + 0.5, `the window is in the page (${cy})`);
      }
      const near = (a, b) => Math.abs(a - b) <= 0.5 * scale;
      assert.deepEqual(m.cgSize, [300, 200], 'the picture is 300 x 200 pixels');
      assert.ok(near(m.cg.x, m.client.x) && near(m.cg.y, m.client.y), 'the picture sits at the top left');
      assert.ok(near(m.cg.w, 300 * scale) && near(m.cg.h, 200 * scale), 'the picture is drawn at the scale');
      // Either keyword scales by whole pixels, without blending, in Chromium.
      assert.ok(['pixelated', 'crisp-edges'].includes(m.rendering), `the picture is scaled without blending (${m.rendering})`);
      for (const [id, x, y, w, hgt, text] of layout) {
        const b = m.buttons[id];
        assert.equal(b.tag, 'BUTTON');
        assert.equal(b.text, text, `${id} caption`);
        const got = [(b.x - m.client.x) / scale, (b.y - m.client.y) / scale, b.w / scale, b.h / scale].map(Math.round);
        assert.deepEqual(got, [x, y, w, hgt], `${id} place and size`);
      }
      assert.equal(m.buttons.BitBtn5.tag, 'BUTTON');
      assert.notEqual(m.hit5, 'BitBtn5', 'the reset button cannot be seen or clicked');
      const b5 = m.buttons.BitBtn5;
      assert.ok(b5.x >= m.client.x + m.client.w - 0.5 || b5.w === 0, 'the reset button lies outside the client area');
      assert.ok(m.caption.startsWith('ＶＥＬＭ３　') && m.caption.length > 7, `the caption is the window caption: ${m.caption}`);
      assert.equal(m.closeTag, 'BUTTON');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'BitBtn1', 'BitBtn1 has the focus');
      await context.close();
    });
  }
});

test('Tab runs through the buttons in order to the hidden reset, and Space there resets the count', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  const order = [];
  for (let i = 0; i < 4; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement?.id));
  }
  assert.deepEqual(order, ['BitBtn2', 'BitBtn3', 'BitBtn4', 'BitBtn5']);
  // A first play counted, then a second play resets and closes: the count is 1 again.
  assert.equal(await h.closeWindow(page), 1);
  await page.click('#play-again');
  await page.waitForFunction(() => window.poroneka?.state === 'playing' && window.poroneka.ticks > 0);
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'BitBtn1', 'a new play starts on BitBtn1');
  assert.equal(await page.evaluate(() => window.poroneka.count), 1);
  for (let i = 0; i < 4; i++) await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.poroneka.count === 0);
  assert.equal(await h.openBox(page), null, 'the reset shows no box');
  assert.equal(await h.closeWindow(page), 1, 'after the reset the play is the first again');
  // The reset was saved at once: a new visit finds the count the close wrote.
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  await h.play(page);
  assert.equal(await page.evaluate(() => window.poroneka.count), 1);
  await context.close();
});

test('full screen: the window alone at the largest whole scale, centred on black, and back', async () => {
  // Here the tools below the window keep it at scale 1; full screen has room for 2.
  const { context, page } = await h.open(browser, server, { viewport: { width: 920, height: 600 } });
  await h.play(page);
  assert.equal(await page.evaluate(() => window.poroneka.scale), 1);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'page' && window.poroneka.scale === 2);
  const m = await measure(page);
  const room = await page.evaluate(() => ({
    background: getComputedStyle(document.fullscreenElement).backgroundColor,
    tools: document.getElementById('tools').checkVisibility(),
  }));
  assert.equal(room.background, 'rgb(0, 0, 0)', 'on black');
  assert.equal(room.tools, false, 'the window alone');
  assert.equal(m.client.w, 600, 'the client area at scale 2');
  const cx = m.window.x + m.window.w / 2, cy = m.window.y + m.window.h / 2;
  assert.ok(Math.abs(cx - 460) <= 1 && Math.abs(cy - 300) <= 1, `centred (${cx}, ${cy})`);
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'BitBtn1', 'the focus stays in the window');
  // The play goes on: a press still counts, the screen still ticks.
  await h.press(page, 'BitBtn1');
  // Esc leaves full screen (the browser's own way; a test cannot press the browser's Esc).
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => !document.fullscreenElement && window.poroneka.scale === 1);
  assert.equal(await page.isVisible('#tools'), true);
  assert.equal(await page.isVisible('#leave-fullscreen'), false, 'the way out shows only in full screen');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the room is dark or light as the system asks; the window keeps its own colours', async (t) => {
  for (const colorScheme of ['dark', 'light']) {
    await t.test(colorScheme, async () => {
      const context = await browser.newContext({ colorScheme, viewport: { width: 1280, height: 720 } });
      const { page } = await h.open(browser, server, { context });
      await h.play(page);
      const c = await page.evaluate(() => {
        const rgb = (el, p) => getComputedStyle(el)[p].match(/\d+/g).slice(0, 3).map(Number);
        const light = ([r, g, b]) => (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
        return { room: light(rgb(document.body, 'backgroundColor')), ink: light(rgb(document.body, 'color')),
          client: getComputedStyle(document.getElementById('client')).backgroundColor,
          button: getComputedStyle(document.getElementById('BitBtn1')).color };
      });
      if (colorScheme === 'dark') assert.ok(c.room < 0.2 && c.ink > 0.8, `a dark room: ${JSON.stringify(c)}`);
      else assert.ok(c.room > 0.8 && c.ink < 0.2, `a light room: ${JSON.stringify(c)}`);
      assert.equal(c.client, 'rgb(212, 208, 200)');
      assert.equal(c.button, 'rgb(0, 0, 0)');
      await context.close();
    });
  }
});

// The way out of full screen, where it shows: in the screen's top right corner, clear of the
// window, whatever the screen's shape.
function wayOut(page) {
  return page.evaluate(() => {
    const r = (id) => document.getElementById(id).getBoundingClientRect();
    const out = r('leave-fullscreen'), win = r('window');
    return {
      shown: document.getElementById('leave-fullscreen').checkVisibility(),
      text: document.getElementById('leave-fullscreen').textContent.trim(),
      inScreen: out.left >= 0 && out.top >= 0 && out.right <= innerWidth && out.bottom <= innerHeight,
      clear: out.left >= win.right || out.bottom <= win.top,
      size: [out.width, out.height], scale: window.poroneka.scale,
    };
  });
}

test('in full screen the page offers its own way out, clear of the window; it gives the focus back to "Full screen"', async (t) => {
  const cases = [
    { viewport: { width: 920, height: 600 }, scale: 2, text: 'Leave full screen' },
    // The window at scale 2 would leave no corner free: it is shown at 1.
    { viewport: { width: 640, height: 600 }, scale: 1, text: 'Leave full screen' },
    { viewport: { width: 1280, height: 720 }, scale: 2, locale: 'ja-JP', text: '全画面を終了' },
  ];
  for (const c of cases) {
    await t.test(`${c.viewport.width} x ${c.viewport.height}${c.locale ? ', ' + c.locale : ''}`, async () => {
      const { context, page } = await h.open(browser, server, { viewport: c.viewport, locale: c.locale });
      await h.play(page);
      await page.click('#fullscreen');
      await page.waitForFunction(() => document.fullscreenElement?.id === 'page');
      await page.waitForFunction((s) => window.poroneka.scale === s, c.scale);
      const m = await wayOut(page);
      assert.deepEqual({ ...m, size: undefined }, { shown: true, text: c.text, inScreen: true, clear: true, scale: c.scale, size: undefined },
        JSON.stringify(m));
      assert.ok(m.size[0] >= 24 && m.size[1] >= 24, `a target of 24 x 24 at least: ${m.size}`);
      assert.deepEqual(await h.accessibilityFaults(page), []);
      await page.click('#leave-fullscreen');
      await page.waitForFunction(() => !document.fullscreenElement);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'fullscreen');
      assert.equal(await page.isVisible('#leave-fullscreen'), false);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
