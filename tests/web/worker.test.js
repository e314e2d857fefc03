// The offline copy the service worker keeps: each copy of the site on one origin keeps its own,
// and an offline copy is always one whole version (a file that does not match the worker's
// list keeps the new version out, and the version in use stays).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./support/harness');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser?.close(); });

// The names of the caches on the page's origin and, for each, the paths it holds.
const cachedPaths = (page) => page.evaluate(async () => {
  const all = {};
  for (const key of await caches.keys())
    all[key] = (await (await caches.open(key)).keys()).map((r) => new URL(r.url).pathname);
  return all;
});

// With the network gone, the page loads again from its worker's files and plays.
async function playsOffline(page) {
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start', null, { timeout: 15000 });
  await h.play(page);
  await h.waitTicks(page, 10);
  assert.equal(await h.openBox(page), null, 'no error box offline');
  assert.deepEqual(page.errors, []);
}

test('two copies of the site on one origin each keep their own offline files', async (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-copies-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html><title>copies</title>');
  for (const copy of ['poroneka', 'poroneka2']) fs.cpSync(h.site, path.join(root, copy), { recursive: true });
  const server = await h.serve(root);
  t.after(() => server.close());
  const context = await browser.newContext({ locale: 'en-US' });
  t.after(() => context.close());
  const pages = [];
  for (const copy of ['poroneka', 'poroneka2']) {
    const { page } = await h.open(browser, { ...server, url: `${server.url}${copy}/` }, { context });
    await h.workerReady(page);
    pages.push(page);
  }
  // The second copy's worker has taken over its own scope by now, and left the first's alone.
  const kept = await cachedPaths(pages[0]);
  for (const copy of ['poroneka', 'poroneka2']) {
    const own = Object.values(kept).filter((paths) => paths.includes(`/${copy}/poroneka.wasm`));
    assert.equal(own.length, 1, `one cache of /${copy}/: ${JSON.stringify(Object.keys(kept))}`);
    assert.ok(own[0].every((p) => p.startsWith(`/${copy}/`)), `it holds /${copy}/'s files alone`);
  }
  await context.setOffline(true);
  await server.close();
  for (const page of pages) await playsOffline(page);
});

const RED = 0xff0000ff;

test('a half-finished upload keeps the version in use, and the finished one takes over', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-site-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  fs.cpSync(h.site, dir, { recursive: true });
  const server = await h.serve(dir);
  t.after(() => server.close());
  const { context, page } = await h.open(browser, server);
  t.after(() => context.close());
  await h.workerReady(page);
  const before = await cachedPaths(page);

  // The new worker is on the server, the new title picture not yet.
  const title = h.bitmap(150, 200, [255, 0, 0]);
  h.publishWorker(dir, crypto.createHash('sha256').update(title).digest('hex'));
  const outcome = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const found = new Promise((resolve) => reg.addEventListener('updatefound', () => resolve(reg.installing), { once: true }));
    await reg.update();
    const worker = await Promise.race([found, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
    if (!worker) return 'no new worker';
    while (worker.state === 'installing') await new Promise((r) => worker.addEventListener('statechange', r, { once: true }));
    return { state: worker.state, waiting: !!reg.waiting };
  });
  assert.deepEqual(outcome, { state: 'redundant', waiting: false }, 'the new worker does not install');
  assert.deepEqual(await cachedPaths(page), before, 'the offline copy in use is as it was, and no part of the new one is kept');
  assert.equal(await h.state(page), 'start');

  // The upload finishes: the next look for a new version takes it, and the start screen loads
  // into it.
  fs.writeFileSync(path.join(dir, 'cg', 'title.bmp'), title);
  let loads = 0;
  page.on('load', () => loads++);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  for (let i = 0; i < 200 && loads < 1; i++) await page.waitForTimeout(50);
  assert.equal(loads, 1, 'the start screen loads again into the new version');
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  await h.play(page);
  await h.watchFrames(page);
  await h.waitTicks(page, 20);
  assert.ok((await h.frames(page)).some((f) => f.left === RED && f.right === RED), 'the new title picture');

  // Offline, the whole new version plays.
  await context.setOffline(true);
  await server.close();
  await playsOffline(page);
});
