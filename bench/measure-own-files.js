// The cost of the player's own files in the web version, in Debian's headless Chromium: a
// play with the shipped files beside one with twelve own files of 60 MiB each (the eleven
// pictures, 24-bit 4000 x 5242, and a name.dat, which the reader refuses past 16 MiB: its box
// is answered at once). Prints, per run and as medians, the browser's resident memory (all
// its processes) on the start screen and while playing, and the time from "Play" to the
// first picture. Run by bench/measure-own-files.sh, which sets the paths. PRIVATE=1 measures a
// private window instead (a browser context of its own, whose store lives in memory): the
// files are chosen in it, then the page is loaded again there and played.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const h = require('../tests/web/support/harness');

const site = process.env.PORONEKA_SITE;
const runs = Number(process.env.RUNS || 3);
const privateWindow = process.env.PRIVATE === '1';
const MiB = 1024 * 1024;

// Twelve sparse files of 60 MiB under VELM3/CG and VELM3/DAT.
function ownFolder() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-bench-own-'));
  const root = path.join(top, 'VELM3');
  fs.mkdirSync(path.join(root, 'CG'), { recursive: true });
  fs.mkdirSync(path.join(root, 'DAT'), { recursive: true });
  const height = 5242;
  const { head, row } = h.bitmapHeader(4000, height);
  const size = 54 + row * height;
  for (const n of ['title', 'a1', 'a2', 'a3', 'a4', 'a5', 'b1', 'b2', 'b3', 'b4', 'b5']) {
    const file = path.join(root, 'CG', n + '.bmp');
    fs.writeFileSync(file, head);
    fs.truncateSync(file, size);
  }
  const names = path.join(root, 'DAT', 'name.dat');
  fs.writeFileSync(names, 'name one\r\nname two\r\n');
  fs.truncateSync(names, 60 * MiB);
  return { root, remove: () => fs.rmSync(top, { recursive: true, force: true }) };
}

// Resident memory of every process below `pid` (the browsers this script started), in MB.
function treeRss(pid) {
  const children = new Map();
  for (const p of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(p));
    } catch (e) { /* gone */ }
  }
  let kb = 0;
  const visit = (p) => {
    try {
      const m = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${p}/status`, 'utf8'));
      if (m) kb += Number(m[1]);
    } catch (e) { /* gone */ }
    for (const c of children.get(p) || []) visit(c);
  };
  for (const c of children.get(pid) || []) visit(c);
  return kb / 1024;
}

const launchOptions = {
  executablePath: process.env.PORONEKA_CHROMIUM || '/usr/bin/chromium',
  args: h.chromiumArgs,
  viewport: { width: 1280, height: 720 },
};

// A visit to the start screen in `context`; with `own`, the own folder is chosen there, until
// the page says it is kept.
async function firstVisit(context, server, own) {
  const page = await context.newPage();
  page.setDefaultTimeout(300000);
  await page.goto(server.url + '?seed=1');
  await page.waitForFunction(() => window.poroneka && window.poroneka.state === 'start');
  if (own) {
    await page.setInputFiles('#own-folder-input', own.root);
    await page.waitForFunction(() => /kept/.test(document.getElementById('tools-status').textContent));
  }
  await page.close();
}

// A browser profile of its own; with `own`, the files are chosen there first, in a session of
// their own, so what is measured is a later visit, as a player's next play is.
async function profile(server, own) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-bench-profile-'));
  if (own) {
    const context = await chromium.launchPersistentContext(dir, launchOptions);
    try {
      await firstVisit(context, server, own);
    } finally {
      await context.close();
    }
  }
  return { dir, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// A private window: the browser's own, and a context of its own, which keeps nothing on disk.
async function privateContext(server, own) {
  const browser = await chromium.launch({ executablePath: launchOptions.executablePath, args: launchOptions.args });
  const context = await browser.newContext({ viewport: launchOptions.viewport });
  context.close = () => browser.close();
  await firstVisit(context, server, own);
  return context;
}

async function run(server, profileDir, own) {
  const context = privateWindow ? await privateContext(server, own) : await chromium.launchPersistentContext(profileDir, launchOptions);
  const pid = process.pid;
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(120000);
    await page.goto(server.url + '?seed=1');
    await page.waitForFunction(() => window.poroneka && window.poroneka.state === 'start');
    await page.waitForTimeout(2000);
    const start = treeRss(pid);
    // Boxes are answered as soon as they open; the first tick is the first picture.
    await page.evaluate(() => {
      document.getElementById('play').addEventListener('click', () => {
        const t0 = performance.now();
        const poll = () => {
          const ok = document.querySelector('dialog.box[open] .box-buttons button');
          if (ok) ok.click();
          if (window.poroneka.ticks > 0 && window.__firstPicture === undefined) window.__firstPicture = performance.now() - t0;
          setTimeout(poll, 0);
        };
        poll();
      }, { capture: true });
    });
    await page.click('#play');
    await page.waitForFunction(() => window.__firstPicture !== undefined);
    const firstPicture = await page.evaluate(() => window.__firstPicture);
    let playing = 0;
    for (let i = 0; i < 6; i++) {
      await page.waitForTimeout(500);
      playing = Math.max(playing, treeRss(pid));
    }
    return { start, playing, firstPicture };
  } finally {
    await context.close();
  }
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

(async () => {
  const server = await h.serve(site);
  const own = ownFolder();
  const results = { shipped: [], own: [] };
  const profiles = [];
  try {
    const shippedProfile = await profile(server, null);
    const ownProfile = await profile(server, privateWindow ? null : own);
    profiles.push(shippedProfile, ownProfile);
    for (let i = 0; i < runs; i++) {
      results.shipped.push(await run(server, shippedProfile.dir, null));
      results.own.push(await run(server, ownProfile.dir, own));
    }
  } finally {
    for (const p of profiles) p.remove();
    own.remove();
    await server.close();
  }
  const line = (name, r) => console.log(`${name.padEnd(22)} ${r.start.toFixed(0).padStart(8)} ${r.playing.toFixed(0).padStart(10)} ${r.firstPicture.toFixed(0).padStart(12)}`);
  console.log(`${'run'.padEnd(22)} ${'start MB'.padStart(8)} ${'playing MB'.padStart(10)} ${'Play→ms'.padStart(12)}`);
  for (let i = 0; i < runs; i++) { line(`shipped #${i + 1}`, results.shipped[i]); line(`12 × 60 MiB own #${i + 1}`, results.own[i]); }
  const m = (k, f) => median(results[k].map((r) => r[f]));
  line('shipped (median)', { start: m('shipped', 'start'), playing: m('shipped', 'playing'), firstPicture: m('shipped', 'firstPicture') });
  line('own (median)', { start: m('own', 'start'), playing: m('own', 'playing'), firstPicture: m('own', 'firstPicture') });
  console.log(`own files cost while playing: ${(m('own', 'playing') - m('shipped', 'playing')).toFixed(0)} MB more`);
})().catch((e) => { console.error(e); process.exit(1); });
