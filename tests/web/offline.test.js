// After one visit the piece loads and plays with the network gone; the page can be
// installed (a manifest naming it, its icons, a standalone window).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./support/harness');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser?.close(); });

test('the manifest makes the page installable', async () => {
  const server = await h.serve();
  const { context, page } = await h.open(browser, server);
  const m = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    if (!link) return null;
    const r = await fetch(link.href);
    const json = await r.json();
    const icons = await Promise.all((json.icons || []).map(async (i) =>
      ({ ...i, ok: (await fetch(new URL(i.src, link.href))).ok })));
    return { ...json, icons };
  });
  assert.ok(m, 'the page links a manifest');
  assert.ok(m.name || m.short_name, 'the manifest names the piece');
  assert.equal(m.display, 'standalone');
  assert.ok(m.icons.length > 0 && m.icons.every((i) => i.ok), `its icons are there: ${JSON.stringify(m.icons)}`);
  await context.close();
  await server.close();
});

// Waits until the page's service worker has installed and is in charge.
const workerReady = (page) => page.evaluate(async () => {
  if (!('serviceWorker' in navigator)) throw new Error('no service worker support');
  for (let i = 0; i < 40 && (await navigator.serviceWorker.getRegistrations()).length === 0; i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  if ((await navigator.serviceWorker.getRegistrations()).length === 0) throw new Error('the page registers no service worker');
  await navigator.serviceWorker.ready;
});

test('after one visit the piece loads and plays offline', async () => {
  const server = await h.serve();
  const { context, page } = await h.open(browser, server);
  await workerReady(page);
  await h.play(page);
  await h.waitTicks(page, 10);
  const visited = new Set(server.requests);
  // The network is gone: the browser is offline and the server is down.
  await context.setOffline(true);
  await server.close();
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start', null, { timeout: 15000 });
  await h.play(page);
  await h.watchFrames(page);
  await h.press(page, 'BitBtn1');   // loads a reaction picture, then the base pictures
  await h.waitTicks(page, 10);
  const seen = await h.frames(page);
  assert.ok(seen.some((f) => f.white >= 0.8), 'the press flashes white offline too');
  assert.equal(await h.openBox(page), null, `no error box offline (first visit fetched ${[...visited].join(' ')})`);
  assert.equal(await h.closeWindow(page), 1, 'the count is kept offline');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a new version of the site replaces the kept one on a later visit', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-site-'));
  fs.cpSync(h.site, dir, { recursive: true });
  const server = await h.serve(dir);
  const { context, page } = await h.open(browser, server);
  await workerReady(page);
  // The new version: another title picture, and the worker that comes with a new build.
  fs.writeFileSync(path.join(dir, 'cg', 'title.bmp'), h.bitmap(150, 200, [255, 0, 0]));
  fs.appendFileSync(path.join(dir, 'sw.js'), '\n// the next version\n');
  const RED = 0xff0000ff;
  let shown = false;
  for (let visit = 0; visit < 3 && !shown; visit++) {
    await page.reload();
    await page.waitForFunction(() => window.poroneka?.state === 'start');
    await workerReady(page);
    // The browser looks for a new worker on every visit; here the test waits for that look,
    // and for a new worker it finds, to finish.
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      await reg.update().catch(() => {});
      for (let i = 0; i < 200 && (reg.installing || reg.waiting); i++) await new Promise((r) => setTimeout(r, 50));
    });
    await h.play(page);
    await h.watchFrames(page);
    await h.waitTicks(page, 20);
    shown = (await h.frames(page)).some((f) => f.left === RED && f.right === RED);
  }
  assert.ok(shown, 'the new title picture shows within three visits');
  await context.close();
  await server.close();
  fs.rmSync(dir, { recursive: true, force: true });
});
