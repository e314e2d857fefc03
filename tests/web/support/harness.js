// What every browser test needs: the built site on a loopback port, Debian's Chromium
// driven by playwright-core, and the few things a player does on the page (start, press a
// button, answer a box), waited for through the page's test hooks rather than by the clock.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');

const site = process.env.PORONEKA_SITE;
const assets = process.env.PORONEKA_ASSETS;
const chromiumPath = process.env.PORONEKA_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon', '.svg': 'image/svg+xml',
  '.bmp': 'image/bmp', '.dat': 'application/octet-stream', '.data': 'application/octet-stream',
  '.woff2': 'font/woff2', '.woff': 'font/woff', '.ttf': 'font/ttf', '.otf': 'font/otf',
};

// A plain static server of `root` on a free loopback port, as any static host would serve
// it: no special headers. `requests` lists every path asked for, `sent.bytes` counts the
// bytes of the bodies sent, `close()` takes it down.
async function serve(root = site) {
  assert.ok(root && fs.existsSync(path.join(root, 'index.html')), `no built site at ${root}`);
  // A site named by a relative path (PORONEKA_SITE=build/web/site) is served too.
  root = path.resolve(root);
  const requests = [];
  const sockets = new Set();
  const sent = { bytes: 0 };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    requests.push(url.pathname);
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(path.resolve(root))) { res.writeHead(403).end(); return; }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found'); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Content-Length': body.length });
      if (req.method !== 'HEAD') sent.bytes += body.length;
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url, requests, sent,
    close: () => new Promise((resolve) => { for (const s of sockets) s.destroy(); server.close(resolve); }),
  };
}

// Headless Chromium from Debian. Playwright adds --no-sandbox itself when run as root.
// `fontconfig` names a fontconfig file the browser sees instead of the system's.
// No GPU, and none of the browser's own traffic, which this machine's closed network refuses.
const chromiumArgs = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];
async function launch({ fontconfig } = {}) {
  const env = { ...process.env };
  if (fontconfig) env.FONTCONFIG_FILE = fontconfig;
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs, env });
}

const choiceKept = new WeakSet();

// A new profile (its own IndexedDB and service worker) with the page loaded.
// `query` is appended to the address, e.g. '?seed=3'. `subtitles` is the player's kept
// choice of subtitles ('' for None, as a player who never wanted them; null: none kept yet,
// so the page preselects the browser's language).
async function open(browser, server, { locale = 'en-US', reducedMotion = 'no-preference',
  query = '?seed=1', viewport = { width: 1280, height: 720 }, context, subtitles = '' } = {}) {
  const ctx = context || await browser.newContext({ locale, reducedMotion, viewport, acceptDownloads: true });
  // A test's own context (one made to break the storage, say) gets the kept choice too, once.
  if (subtitles !== null && !choiceKept.has(ctx)) {
    choiceKept.add(ctx);
    await ctx.addInitScript((choice) => {
      try {
        if (localStorage.getItem('poroneka-subtitles') === null) localStorage.setItem('poroneka-subtitles', choice);
      } catch (e) { /* a page whose storage is refused keeps no choice */ }
    }, subtitles);
  }
  const page = await ctx.newPage();
  page.setDefaultTimeout(10000);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.errors = errors;
  await page.goto(server.url + query);
  await page.waitForFunction(() => window.poroneka && window.poroneka.state === 'start');
  return { context: ctx, page };
}

const state = (page) => page.evaluate(() => window.poroneka.state);
const ticks = (page) => page.evaluate(() => window.poroneka.ticks);

// Waits until `n` more ticks have been delivered.
async function waitTicks(page, n, timeout = 10000) {
  const from = await ticks(page);
  await page.waitForFunction(([f, k]) => window.poroneka.ticks >= f + k, [from, n], { timeout });
}

// Starts the play with "Play" (or "Play gently") and waits for the first ticks.
async function play(page, { gently = false } = {}) {
  await page.click(gently ? '#play-gently' : '#play');
  await page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 0);
}

// The open box, or null.
function openBox(page) {
  return page.evaluate(() => {
    const d = document.querySelector('dialog.box[open]');
    if (!d) return null;
    return {
      modal: d.matches(':modal'),
      caption: d.querySelector('.box-caption')?.textContent,
      text: d.querySelector('.box-text')?.textContent,
      buttons: [...d.querySelectorAll('.box-buttons button')].map((b) => b.textContent.trim()),
      focused: document.activeElement && d.contains(document.activeElement) ? document.activeElement.textContent.trim() : null,
    };
  });
}

async function waitBox(page, timeout = 10000) {
  await page.waitForSelector('dialog.box[open]', { timeout });
  return openBox(page);
}

// Answers the open box: by a click on the button captioned `button` ('OK', 'はい(Y)', ...),
// on the close box ('close'), or by a key ({ key: 'Enter' }); then waits until it has gone
// and the next one, if any, has had the time to open.
async function answerBox(page, how = 'OK') {
  const dialog = page.locator('dialog.box[open]');
  const handle = await dialog.elementHandle();
  if (how === 'close') await dialog.locator('button.box-close').click();
  else if (typeof how === 'object') await page.keyboard.press(how.key);
  else await dialog.locator('.box-buttons button', { hasText: how }).click();
  await page.waitForFunction((d) => !d.isConnected || !d.open, handle);
  // Two ticks for the program to go on, unless it opens the next box or ends first (an
  // ending stops the timer).
  const from = await ticks(page);
  await page.waitForFunction((f) => window.poroneka.ticks >= f + 2 || window.poroneka.state === 'ended'
    || document.querySelector('dialog.box[open]'), from);
}

// Waits for each box in turn, checks its text (a string, or a list of the texts it may
// be) and answers it; `how` as for answerBox.
async function expectBoxes(page, texts, how = 'OK') {
  for (const want of texts) {
    const box = await waitBox(page);
    const ok = Array.isArray(want) ? want.includes(box.text) : box.text === want;
    assert.ok(ok, `box says ${JSON.stringify(box.text)}, expected ${JSON.stringify(want)}`);
    assert.equal(box.modal, true, 'a box is modal');
    await answerBox(page, how);
  }
}

// Presses a window button `times` times with the mouse, each press taken by the program
// (two ticks later) before the next; fails if a box opens.
async function press(page, id, times = 1) {
  for (let i = 0; i < times; i++) {
    await page.click('#' + id, { timeout: 5000 });
    await waitTicks(page, 2);
    const box = await openBox(page);
    assert.equal(box, null, `press ${i + 1} of ${id} opened a box: ${JSON.stringify(box)}`);
  }
}

// The same by keyboard: Space on the button that has the focus.
async function pressKey(page, id, times = 1, key = 'Space') {
  for (let i = 0; i < times; i++) {
    assert.equal(await page.evaluate(() => document.activeElement?.id), id, `focus on ${id} for key press ${i + 1}`);
    await page.keyboard.press(key);
    await waitTicks(page, 2);
    const box = await openBox(page);
    assert.equal(box, null, `key press ${i + 1} on ${id} opened a box: ${JSON.stringify(box)}`);
  }
}

// Watches the screen picture from inside the page: for every frame drawn, the share of
// pure white and of pure black pixels, and the pixels at the middle of each half. A frame
// is what a task of the page leaves on the canvas after drawing on it, so a tick that
// draws in several steps is one frame, as the browser shows it; a page that draws by other means than a 2D context
// is sampled on every new tick instead. Read with frames(page).
async function watchFrames(page) {
  await page.evaluate(() => {
    // The picture's own drawing surface: the canvas, or the OffscreenCanvas it handed its
    // drawing to (the page keeps it as the element's `offscreen`), which is read at once
    // and not a frame later.
    const picture = () => { const cg = document.getElementById('cg'); return cg.offscreen || cg; };
    const copy = document.createElement('canvas');
    copy.width = 300; copy.height = 200;
    const c = copy.getContext('2d', { willReadFrequently: true });
    window.__frames = [];
    const sample = () => {
      c.clearRect(0, 0, 300, 200);
      c.drawImage(picture(), 0, 0);
      const d = new Uint32Array(c.getImageData(0, 0, 300, 200).data.buffer);
      let white = 0, black = 0;
      for (let i = 0; i < d.length; i++) {
        if (d[i] === 0xffffffff) white++; else if (d[i] === 0xff000000) black++;
      }
      window.__frames.push({ tick: window.poroneka.ticks, white: white / d.length, black: black / d.length,
        left: d[100 * 300 + 75], right: d[100 * 300 + 225] });
    };
    if (!window.__drawHook) {
      window.__drawHook = { pending: false, seen: false };
      const protos = [CanvasRenderingContext2D.prototype];
      if (self.OffscreenCanvasRenderingContext2D) protos.push(OffscreenCanvasRenderingContext2D.prototype);
      for (const proto of protos) for (const name of ['putImageData', 'drawImage', 'fillRect']) {
        const original = proto[name];
        proto[name] = function (...args) {
          const r = original.apply(this, args);
          const hook = window.__drawHook;
          if (this.canvas === picture() && hook.watching) {
            hook.seen = true;
            if (!hook.pending) { hook.pending = true; queueMicrotask(() => { hook.pending = false; hook.sample(); }); }
          }
          return r;
        };
      }
    }
    window.__drawHook.sample = sample;
    window.__drawHook.watching = true;
    let last = window.poroneka.ticks;
    clearInterval(window.__frameWatch);
    window.__frameWatch = setInterval(() => {
      if (window.__drawHook.seen || window.poroneka.ticks === last) return;
      last = window.poroneka.ticks;
      sample();
    }, 2);
  });
}
const frames = (page) => page.evaluate(() => window.__frames.splice(0));

// The screen picture's pixels now, as 0xAABBGGRR words.
async function pixels(page) {
  const data = await page.evaluate(() => {
    const cg = document.getElementById('cg');
    const copy = document.createElement('canvas');
    copy.width = 300; copy.height = 200;
    const c = copy.getContext('2d');
    c.drawImage(cg.offscreen || cg, 0, 0);
    return Array.from(new Uint32Array(c.getImageData(0, 0, 300, 200).data.buffer));
  });
  return Uint32Array.from(data);
}

// What the page shows of the screen picture, from a screenshot (so what the compositor
// presents, not what a canvas holds): the words at the given picture pixels [[x, y], ...],
// as 0xAABBGGRR, at whatever scale the window is drawn.
async function shownPixels(page, points) {
  const box = await page.locator('#cg').boundingBox();
  const png = (await page.screenshot({ clip: box })).toString('base64');
  return page.evaluate(async ({ png, points, w, h }) => {
    const bytes = Uint8Array.from(atob(png), (ch) => ch.charCodeAt(0));
    const shot = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const c = new OffscreenCanvas(shot.width, shot.height).getContext('2d');
    c.drawImage(shot, 0, 0);
    const d = new Uint32Array(c.getImageData(0, 0, shot.width, shot.height).data.buffer);
    // The middle of each picture pixel's square on the screen.
    return points.map(([x, y]) => d[Math.floor((y + 0.5) * shot.height / h) * shot.width + Math.floor((x + 0.5) * shot.width / w)]);
  }, { png, points, w: 300, h: 200 });
}

// A file of the shipped assets, decoded by the browser into 0xAABBGGRR words (its
// top-left 150 x 200).
async function decodedAsset(page, name) {
  const b64 = fs.readFileSync(path.join(assets, name)).toString('base64');
  return Uint32Array.from(await page.evaluate(async (b) => {
    const bytes = Uint8Array.from(atob(b), (ch) => ch.charCodeAt(0));
    const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/bmp' }));
    const copy = document.createElement('canvas');
    copy.width = 150; copy.height = 200;
    const c = copy.getContext('2d');
    c.drawImage(bmp, 0, 0);
    return Array.from(new Uint32Array(c.getImageData(0, 0, 150, 200).data.buffer));
  }, b64));
}

// Opens the page's tools ("Files and play count…").
async function openTools(page) {
  await page.evaluate(() => { document.getElementById('more-tools').open = true; });
}

// Loads a play count with "Load a play count…", offered while the piece runs.
async function importCount(page, text) {
  await openTools(page);
  assert.ok(await page.isVisible('#import'), '"Load a play count…" is offered');
  await page.setInputFiles('#import-file', { name: 'my.dat', mimeType: 'application/octet-stream', buffer: Buffer.from(text, 'latin1') });
}

// The end screen's count, once it shows.
// Plays the right track to its question: the presses that bring it, the two boxes before it
// answered, and returns the question box as openBox gives it.
async function reachQuestion(page) {
  await press(page, 'BitBtn3', 24);
  await press(page, 'BitBtn1', 25);
  await page.click('#BitBtn3');
  await expectBoxes(page, [['アゲハ「寂しい」', 'アゲハ「虚しい」'], '大空「君には味方がたくさんいるだろう」']);
  return waitBox(page);
}

async function endedCount(page) {
  await page.waitForSelector('#ended', { state: 'visible', timeout: 10000 });
  assert.equal(await state(page), 'ended');
  const text = (await page.textContent('#ended-count')).trim();
  assert.match(text, /^-?\d+$/, 'the end screen shows the count in digits');
  return Number(text);
}

// Closes the window with its close box and answers the closing line; gives the count shown.
async function closeWindow(page, closingLine = '不思議不思議') {
  await page.click('#close');
  await expectBoxes(page, [closingLine]);
  return endedCount(page);
}

// The 54-byte headers of a 24-bit Windows bitmap of `width` x `height`, and the length of a
// row of its pixels (padded to four bytes).
function bitmapHeader(width, height) {
  const row = Math.ceil((width * 3) / 4) * 4;
  const head = Buffer.alloc(54);
  head.write('BM', 0, 'latin1');
  head.writeUInt32LE(54 + row * height, 2);
  head.writeUInt32LE(54, 10);
  head.writeUInt32LE(40, 14);
  head.writeInt32LE(width, 18);
  head.writeInt32LE(height, 22);
  head.writeUInt16LE(1, 26);
  head.writeUInt16LE(24, 28);
  head.writeUInt32LE(row * height, 34);
  return { head, row };
}

// A 24-bit Windows bitmap of `width` x `height`, one colour [r, g, b].
function bitmap(width, height, [r, g, b]) {
  const { head, row } = bitmapHeader(width, height);
  const buf = Buffer.alloc(54 + row * height);
  head.copy(buf);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) buf.set([b, g, r], 54 + y * row + x * 3);
  }
  return buf;
}

// Waits until the page's service worker has installed and is in charge.
const workerReady = (page) => page.evaluate(async () => {
  if (!('serviceWorker' in navigator)) throw new Error('no service worker support');
  // The page registers its worker once its own files are in.
  for (let i = 0; i < 200 && (await navigator.serviceWorker.getRegistrations()).length === 0; i++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  if ((await navigator.serviceWorker.getRegistrations()).length === 0) throw new Error('the page registers no service worker');
  await navigator.serviceWorker.ready;
});

// The bytes of every file of a built site.
function siteBytes(root = site) {
  let total = 0;
  for (const entry of fs.readdirSync(root, { withFileTypes: true, recursive: true }))
    if (entry.isFile()) total += fs.statSync(path.join(entry.parentPath ?? entry.path, entry.name)).size;
  return total;
}

// What axe-core finds wrong on the page as it is now: a list of "rule: element" lines.
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function accessibilityFaults(page) {
  if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document);
    return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} (${n.failureSummary})`));
  });
}

// The accessibility tree's view of one element: role, name, description, and the language it
// is read in (its own lang or the nearest above it).
async function accessible(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    assert.ok(nodeId, `${selector} is on the page`);
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes[0];
    const lang = await page.evaluate((s) => document.querySelector(s).closest('[lang]')?.lang ?? null, selector);
    return {
      ignored: node.ignored, role: node.role?.value, name: node.name?.value ?? '',
      description: node.description?.value ?? '', lang,
    };
  } finally {
    await cdp.detach();
  }
}

// The site's worker of a new version, as the build makes it: a new version name, and `digest` as
// the title picture's in its list.
function publishWorker(dir, digest) {
  const worker = path.join(dir, 'sw.js');
  const text = fs.readFileSync(worker, 'utf8')
    .replace(/(const VERSION = ')[^']*/, '$1next')
    .replace(/("cg\/title\.bmp", ")[0-9a-f]+/, `$1${digest}`);
  assert.match(text, new RegExp(digest), 'the worker lists the new picture');
  fs.writeFileSync(worker, text);
}

module.exports = {
  serve, launch, open, state, ticks, waitTicks, play, openBox, waitBox, answerBox, expectBoxes,
  press, pressKey, reachQuestion, openTools, importCount, accessibilityFaults, accessible, workerReady, siteBytes, watchFrames, frames, pixels, shownPixels, decodedAsset, endedCount, closeWindow, bitmap, bitmapHeader, chromiumArgs, publishWorker,
  site, assets,
};
