// The start when the link, the host or the browser fails the page: a press of Play is never
// lost, whatever has come in; every failure to load is said where the window would be, naming
// the file, with nothing left to press; a browser that keeps no site data still plays, and
// storage that never answers is said at once.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

// A gate for a file: its answer waits until `open()`.
function gate() {
  let open;
  const opened = new Promise((resolve) => { open = resolve; });
  return { opened, open };
}

// A context on a throttled link (1.6 Mbit/s, 150 ms) whose `held` file waits at a gate.
async function slowContext(locale, held) {
  const context = await browser.newContext({ locale });
  await context.addInitScript(() => {
    try { localStorage.setItem('poroneka-subtitles', ''); } catch (e) { /* refused */ }
  });
  const g = gate();
  await context.route('**/' + held, async (r) => { await g.opened; await r.continue(); });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  return { context, page, gate: g };
}

// The loading status as the player sees it.
const loadingShown = (page) => page.evaluate(() => {
  const region = document.getElementById('loading');
  return region.getBoundingClientRect().height > 0 && region.checkVisibility() && region.textContent.trim();
});

test('a press of Play in each phase of the load starts the play', async (t) => {
  // Held back: the page's last script (before any of the page has run), the Japanese texts
  // (a page whose texts come late), the program's WebAssembly (the page ready, the program not).
  const phases = [
    { name: 'before the page\'s scripts have run', held: 'main.js' },
    { name: 'while the page\'s texts come late', held: 'messages-ja.js', only: 'ja-JP' },
    { name: 'while the program loads', held: 'poroneka.wasm' },
  ];
  for (const locale of ['en-US', 'ja-JP']) {
    for (const phase of phases) {
      if (phase.only && phase.only !== locale) continue;
      await t.test(`${locale}, ${phase.name}`, async () => {
        const { context, page, gate: g } = await slowContext(locale, phase.held);
        await page.goto(server.url + '?seed=1', { waitUntil: 'commit' });
        // A Japanese page shows its Play once its texts are in (main.js fetches them): until
        // then there is nothing to press.
        const hidden = locale === 'ja-JP' && phase.held !== 'poroneka.wasm';
        if (hidden) {
          await page.waitForFunction(() => document.documentElement.dataset.texts === 'pending');
          assert.equal(await page.isVisible('#play'), false);
          setTimeout(g.open, 1500);
        }
        await page.locator('#play').click({ timeout: 20000 });
        if (!hidden) {
          const said = await loadingShown(page);
          assert.ok(said, 'the loading status shows at once after the press');
          assert.equal(await page.isVisible('#play'), false, 'and Play is no longer there to press');
          g.open();
        }
        await page.waitForFunction(() => window.poroneka?.state === 'playing' && window.poroneka.ticks > 0,
          null, { timeout: 60000 });
        assert.equal(await loadingShown(page), false, 'no loading status is left');
        await context.close();
      });
    }
  }
});

const site = (name) => fs.readFileSync(path.join(h.site, name));

test('each failure to load is said where the window would be, naming the file', async (t) => {
  const html = site('index.html');
  const cases = [
    { file: 'texts.js', answer: { status: 404, body: 'not found' } },
    { file: 'main.js', answer: { status: 404, body: 'not found' } },
    { file: 'boxes.js', answer: { status: 200, contentType: 'text/javascript', body: site('boxes.js').subarray(0, 900) } },
    { file: 'page-rules.js', answer: { status: 200, contentType: 'text/html', body: html } },
    { file: 'poroneka.js', answer: { status: 404, body: 'not found' } },
    { file: 'poroneka.js', answer: { status: 200, contentType: 'text/javascript', body: site('poroneka.js').subarray(0, 20000) } },
    { file: 'poroneka.js', answer: { status: 200, contentType: 'text/html', body: html } },
    { file: 'poroneka.wasm', answer: { status: 404, body: 'not found' } },
    { file: 'poroneka.wasm', answer: { status: 200, contentType: 'application/wasm', body: site('poroneka.wasm').subarray(0, 20000) } },
  ];
  for (const locale of ['en-US', 'ja-JP']) {
    for (const c of cases) {
      await t.test(`${locale}: ${c.file} answered ${c.answer.status} ${c.answer.contentType || ''} ${c.answer.body.length} bytes`, async () => {
        const context = await browser.newContext({ locale });
        await context.route('**/' + c.file, (r) => r.fulfill(c.answer));
        const page = await context.newPage();
        await page.goto(server.url + '?seed=1');
        // Pressed as soon as there is something to press: the failure comes all the same.
        await page.locator('#play').click({ timeout: 3000 }).catch(() => {});
        await page.waitForSelector('#failure', { state: 'visible', timeout: 15000 });
        const text = (await page.textContent('#failure')).trim();
        assert.ok(text.includes(c.file), `the failure names ${c.file}: ${text}`);
        assert.match(text, locale === 'ja-JP' ? /読み込めません/ : /^The piece could not be loaded/);
        for (const id of ['#play', '#window', '#tools', '#more-tools-summary'])
          assert.equal(await page.isVisible(id), false, `${id} is not offered`);
        assert.equal(await loadingShown(page), false, 'no loading status is left running');
        await context.close();
      });
    }
  }
});

// The browser refuses the page every kind of storage it keeps.
async function noSiteData(context) {
  await context.addInitScript(() => {
    const refuse = () => { throw new DOMException('The page may not keep data.', 'SecurityError'); };
    for (const name of ['localStorage', 'sessionStorage', 'indexedDB'])
      Object.defineProperty(window, name, { get: refuse, configurable: true });
  });
}

test('a browser that keeps no site data: Play takes the focus, plays, and plays again', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  await noSiteData(context);
  const { page } = await h.open(browser, server, { context, subtitles: null });
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'play', 'Play has the focus');
  await page.keyboard.press('Enter');
  // The count cannot be kept: the program says so in its box.
  await h.waitBox(page);
  await h.answerBox(page);
  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);
  await page.click('#close');
  await h.waitBox(page);
  await h.answerBox(page);
  while (await h.openBox(page)) await h.answerBox(page);
  await page.waitForSelector('#ended', { state: 'visible' });
  await page.click('#play-again');
  await page.waitForFunction(() => window.poroneka?.state !== 'ended' && (document.querySelector('dialog.box[open]')
    || window.poroneka?.state === 'playing'), null, { timeout: 15000 });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('storage that never answers is said at once, and the play starts within one bound', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  await context.addInitScript(() => {
    // Every open is asked and never answered.
    IDBFactory.prototype.open = () => ({ set onsuccess(f) {}, set onerror(f) {}, set onupgradeneeded(f) {} });
  });
  const { page } = await h.open(browser, server, { context });
  // The record's read while the warning shows has run out its bound before the press.
  await page.waitForTimeout(5500);
  const pressed = Date.now();
  await page.click('#play');
  await h.waitBox(page, 8000);
  const waited = Date.now() - pressed;
  assert.ok(waited < 3000, `the program says the count cannot be kept ${waited} ms after Play: no second bound`);
  await context.close();
});

test('storage that never answers, pressed at once: the status says so while the play waits for it', async () => {
  const context = await browser.newContext({ locale: 'en-US' });
  await context.addInitScript(() => {
    IDBFactory.prototype.open = () => ({ set onsuccess(f) {}, set onerror(f) {}, set onupgradeneeded(f) {} });
  });
  const { page } = await h.open(browser, server, { context });
  const pressed = Date.now();
  await page.click('#play');
  await page.waitForFunction(() => /storage/.test(document.getElementById('loading').textContent), null, { timeout: 2000 });
  await h.waitBox(page, 8000);
  const waited = Date.now() - pressed;
  assert.ok(waited < 6500, `the program goes on ${waited} ms after Play: one bound of 5 s, not two`);
  await context.close();
});

test('a subtitles file named as a web page names its language is refused with the name it should have', async () => {
  const { context, page } = await h.open(browser, server);
  await h.openTools(page);
  await page.setInputFiles('#own-files-input', { name: 'en-GB.po', mimeType: 'text/x-gettext-translation',
    buffer: Buffer.from('msgid ""\nmsgstr ""\n') });
  await page.waitForFunction(() => document.getElementById('tools-status').textContent.trim() !== '');
  const said = (await page.textContent('#tools-status')).trim();
  assert.match(said, /"en-GB\.po" was not taken: .*"en_GB\.po"/, said);
  await context.close();
});
