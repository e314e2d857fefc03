// After one visit the piece loads and plays with the network gone; the page can be
// installed (a manifest naming it, its icons, a standalone window).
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
  assert.ok(typeof m.id === 'string' && m.id.length > 0, 'an id');
  assert.equal(m.lang, 'ja', 'the language of its name');
  assert.equal(m.dir, 'ltr');

  // The maskable icon: opaque to its corners, and its picture inside the middle circle of 80 %
  // that every mask keeps (outside it, only the field's one colour).
  const maskable = m.icons.find((i) => (i.purpose || '').split(' ').includes('maskable'));
  assert.ok(maskable, 'a maskable icon');
  const icon = await page.evaluate(async (src) => {
    const img = await createImageBitmap(await (await fetch(src)).blob());
    const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
    c.drawImage(img, 0, 0);
    const d = new Uint32Array(c.getImageData(0, 0, img.width, img.height).data.buffer);
    const r = img.width * 0.4, mid = img.width / 2;
    let transparent = 0, outsideOther = 0, picture = 0;
    for (let y = 0; y < img.height; y++) {
      for (let x = 0; x < img.width; x++) {
        const p = d[y * img.width + x];
        if ((p >>> 24) !== 255) transparent++;
        if (p !== d[0]) picture++;
        if (Math.hypot(x + 0.5 - mid, y + 0.5 - mid) > r && p !== d[0]) outsideOther++;
      }
    }
    // The picture fills much of the square inside the circle.
    return { w: img.width, h: img.height, transparent, outsideOther, picture: picture > 0.2 * d.length };
  }, maskable.src);
  assert.deepEqual(icon, { w: 512, h: 512, transparent: 0, outsideOther: 0, picture: true }, `maskable ${maskable.src}`);

  // Screenshots, wide and narrow, each of the size it claims, for the browser's richer install dialog.
  const shots = await page.evaluate(async (list) => Promise.all((list || []).map(async (s) => {
    const img = await createImageBitmap(await (await fetch(s.src)).blob());
    return { form: s.form_factor, claimed: s.sizes, real: `${img.width}x${img.height}`, wide: img.width > img.height };
  })), m.screenshots);
  assert.deepEqual(shots.map((s) => s.form).sort(), ['narrow', 'wide']);
  for (const s of shots) {
    assert.equal(s.real, s.claimed, `the ${s.form} screenshot is ${s.claimed}`);
    assert.equal(s.wide, s.form === 'wide');
  }

  // Chromium's own check finds nothing that keeps it from being installed (but the test's
  // own profile, which is a private one).
  await workerReady(page);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  await context.close();
  await server.close();
});

const workerReady = h.workerReady;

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

// Publishes a new version of the site in `dir`: another title picture, and the worker a new
// build comes with (a new version, and the picture's new digest in its list).
function publishNewVersion(dir) {
  const title = h.bitmap(150, 200, [255, 0, 0]);
  fs.writeFileSync(path.join(dir, 'cg', 'title.bmp'), title);
  const digest = crypto.createHash('sha256').update(title).digest('hex');
  h.publishWorker(dir, digest);
}
const RED = 0xff0000ff;
async function showsNewTitle(page) {
  await h.play(page);
  await h.watchFrames(page);
  await h.waitTicks(page, 20);
  return (await h.frames(page)).some((f) => f.left === RED && f.right === RED);
}

test('the first visit after a new build plays the new build', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-site-'));
  fs.cpSync(h.site, dir, { recursive: true });
  const server = await h.serve(dir);
  const { context, page } = await h.open(browser, server);
  await workerReady(page);
  publishNewVersion(dir);
  // One visit: the start screen takes the new version as soon as it is there and loads again
  // into it, before Play.
  let loads = 0;
  page.on('load', () => loads++);
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  for (let i = 0; i < 200 && loads < 2; i++) await page.waitForTimeout(50);
  assert.equal(loads, 2, 'the start screen loads again into the new version');
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  assert.ok(await showsNewTitle(page), 'the new title picture shows on that visit');
  await context.close();
  await server.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

test('a new version found during a play waits for the play\'s end', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-site-'));
  fs.cpSync(h.site, dir, { recursive: true });
  const server = await h.serve(dir);
  const { context, page } = await h.open(browser, server);
  await workerReady(page);
  await h.play(page);
  await h.press(page, 'BitBtn1', 3);
  let loads = 0;
  page.on('load', () => loads++);
  publishNewVersion(dir);
  // The browser looks for a new worker now and then; here the test has it look now.
  await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    await reg.update();
    for (let i = 0; i < 200 && !reg.waiting; i++) await new Promise((r) => setTimeout(r, 50));
    if (!reg.waiting) throw new Error('no new worker waits');
  });
  const t0 = await h.ticks(page);
  await h.waitTicks(page, 30);
  assert.equal(loads, 0, 'the play is not reloaded');
  assert.equal(await h.state(page), 'playing');
  assert.ok(await h.ticks(page) >= t0 + 30);
  // After the play, "Play again" starts the new version.
  assert.equal(await h.closeWindow(page), 1);
  await page.click('#play-again');
  await page.waitForFunction(() => window.poroneka?.state === 'playing' && window.poroneka.ticks > 0, null, { timeout: 15000 });
  await h.watchFrames(page);
  await h.waitTicks(page, 20);
  assert.ok((await h.frames(page)).some((f) => f.left === RED && f.right === RED), 'the new title picture');
  assert.equal(await page.evaluate(() => window.poroneka.count), 1, 'the count is kept across the new version');
  await context.close();
  await server.close();
  fs.rmSync(dir, { recursive: true, force: true });
});
