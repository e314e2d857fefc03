// After one visit the piece loads and plays with the network gone; the page can be
// installed (a manifest naming it, its icons, a standalone window).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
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

test('after one visit the piece loads and plays offline', async () => {
  const server = await h.serve();
  const { context, page } = await h.open(browser, server);
  await page.evaluate(async () => {
    if (!('serviceWorker' in navigator)) throw new Error('no service worker support');
    const ready = navigator.serviceWorker.ready;
    const regs = await navigator.serviceWorker.getRegistrations();
    if (regs.length === 0) await new Promise((r) => setTimeout(r, 2000));
    if ((await navigator.serviceWorker.getRegistrations()).length === 0) throw new Error('the page registers no service worker');
    await ready;
  });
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
