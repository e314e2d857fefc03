// A first visit over a slow network: after Play the page says that the piece is loading,
// with its progress, and keeps the focus where the player can see it until the window comes.
// And a first visit downloads each file of the site once, the service worker's copy included.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./support/harness');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser?.close(); });

test('a slow first visit: after Play the page shows the loading and its progress, then the window', async () => {
  const server = await h.serve();
  const context = await browser.newContext({ locale: 'en-US' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  // 1.6 Mbit/s with 150 ms of delay.
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  // Everything the status region says, as it says it.
  await page.addInitScript(() => {
    window.__said = [];
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.querySelector('[role="status"]#loading');
      if (!region) return;
      new MutationObserver(() => {
        const bar = region.querySelector('progress');
        window.__said.push({ text: region.textContent.trim(), value: bar && !bar.hidden ? bar.value : null,
          max: bar ? bar.max : null });
      }).observe(region, { subtree: true, childList: true, characterData: true, attributes: true });
    });
  });
  await page.goto(server.url + '?seed=1');
  await page.waitForFunction(() => window.poroneka?.state === 'start' && document.getElementById('play')?.checkVisibility(),
    null, { timeout: 30000 });
  await page.click('#play');
  const now = await page.evaluate(() => {
    const region = document.getElementById('loading');
    const focus = document.activeElement;
    return {
      visible: region.checkVisibility() && region.getBoundingClientRect().height > 0,
      text: region.textContent.trim(),
      name: region.getAttribute('aria-label'),
      busy: document.getElementById('window').getAttribute('aria-busy'),
      focus: focus === document.body ? 'body' : focus.id,
      focusVisible: focus !== document.body && focus.checkVisibility(),
    };
  });
  assert.equal(now.visible, true, 'the loading shows after Play');
  assert.match(now.text, /Loading/, now.text);
  assert.match(now.name ?? '', /Loading/, 'the status region is named while it loads');
  assert.equal(now.busy, 'true', 'what is being loaded is marked busy');
  assert.equal(now.focusVisible, true, `the focus is on something the player sees (${now.focus})`);

  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0, null, { timeout: 60000 });
  const said = await page.evaluate(() => window.__said);
  const values = said.filter((s) => s.value !== null).map((s) => s.value);
  assert.ok(values.length >= 2 && values[values.length - 1] > values[0], `the progress goes up: ${JSON.stringify(said)}`);
  assert.ok(values.every((v, i) => i === 0 || v >= values[i - 1]), `and never down: ${values}`);
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'BitBtn1', 'the window takes the focus');
  assert.equal(await page.evaluate(() => document.getElementById('loading').getBoundingClientRect().height), 0,
    'the loading has gone');
  assert.equal(await page.getAttribute('#window', 'aria-busy'), 'false');
  assert.equal(await page.getAttribute('#loading', 'aria-label'), null, 'no "loading" region is left to find');
  assert.deepEqual(page.errors ?? [], []);
  await context.close();
  await server.close();
});

test('a first visit downloads each file of the site once', async () => {
  const server = await h.serve();
  const { context, page } = await h.open(browser, server);
  await h.workerReady(page);
  await h.play(page);
  await h.waitTicks(page, 10);
  // Everything is kept for offline play by now.
  const kept = await page.evaluate(async () => {
    const names = [];
    for (const key of await caches.keys())
      for (const r of await (await caches.open(key)).keys()) names.push(new URL(r.url).pathname);
    return names;
  });
  assert.ok(kept.includes('/poroneka.wasm') && kept.includes('/cg/title.bmp'), `the worker keeps the site: ${kept}`);
  const size = h.siteBytes();
  const sent = server.sent.bytes;
  assert.ok(sent <= 1.05 * size, `a first visit took ${sent} bytes for a site of ${size} (${(sent / size).toFixed(2)} x)`);
  await context.close();
  await server.close();
});

test('no script holds up the first paint, and only a Japanese page asks for the Japanese messages', async (t) => {
  const html = fs.readFileSync(path.join(h.site, 'index.html'), 'utf8');
  const blocking = [...html.matchAll(/<script\b([^>]*)>/g)].map((m) => m[1])
    .filter((a) => /\bsrc=/.test(a) && !/\b(defer|async)\b/.test(a) && !/type="module"/.test(a));
  assert.deepEqual(blocking, [], 'every script of the page is deferred or inline');
  const server = await h.serve();
  for (const c of [{ locale: 'en-US', asks: false, play: 'Play' }, { locale: 'ja-JP', asks: true, play: '遊ぶ' }]) {
    await t.test(c.locale, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale });
      await page.waitForFunction(() => !document.documentElement.dataset.texts);
      assert.equal((await page.textContent('#play')).trim(), c.play);
      // What the page itself asked for (the service worker's own copies are not the page's).
      const asked = await page.evaluate(() => performance.getEntriesByType('resource')
        .some((e) => new URL(e.name).pathname === '/messages-ja.js'));
      assert.equal(asked, c.asks);
      await context.close();
    });
  }
  await server.close();
});
