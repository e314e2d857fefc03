// The web version measured beside the plain JavaScript yardstick (bench/web-yardstick/),
// in Debian's headless Chromium: the bytes of a first visit, the time from "Play" to the
// first drawn picture, ticks per second in a visible page, and the CPU while ticking of every
// process of the browser, summed and by kind (renderer, GPU, browser, utility), and of the
// renderer's threads, against the yardstick's. Run by bench/measure-web.sh, which sets the
// paths. With INSPECT=1 it shows instead what the compositor does per tick for each page: the
// layer tree with each layer's reasons, and from a trace the paints, the rasterised tiles, the
// quads drawn and the busiest work of each process.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('../tests/web/support/harness');

const site = process.env.PORONEKA_SITE;
const yardstickDir = process.env.PORONEKA_YARDSTICK;
const assets = process.env.PORONEKA_ASSETS;
const runs = Number(process.env.RUNS || 3);
const seconds = Number(process.env.MEASURE_SECONDS || 5);
const settle = Number(process.env.SETTLE_SECONDS || 1);
const [viewWidth, viewHeight] = (process.env.VIEWPORT || '1280x800').split('x').map(Number);

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.bmp': 'image/bmp', '.woff2': 'font/woff2', '.ttf': 'font/ttf', '.otf': 'font/otf' };

// A static server of the folders in `roots` (URL prefix -> folder) on a free loopback port;
// it counts the bytes of every file it sends, as stored and as gzip would send them.
async function serve(roots) {
  const sent = new Map();
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const prefix = Object.keys(roots).filter((p) => url.startsWith(p)).sort((a, b) => b.length - a.length)[0];
    let file = path.join(roots[prefix], url.slice(prefix.length));
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end(); return; }
      if (!sent.has(url)) sent.set(url, { stored: body.length, gzip: zlib.gzipSync(body, { level: 9 }).length });
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => new Promise((r) => server.close(r)) };
}

// The CPU seconds of every process of the browser so far, by process id, with its kind.
async function processCpu(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.map((p) => [p.id, { type: p.type, cpu: p.cpuTime }]));
}

// The CPU seconds so far of each thread of the renderer processes among `cpu`'s, by thread
// name (from /proc; empty where there is none): which of its threads does the work.
function rendererThreads(cpu) {
  const threads = new Map();
  for (const [pid, p] of cpu) {
    if (p.type !== 'renderer') continue;
    let tasks = [];
    try { tasks = fs.readdirSync(`/proc/${pid}/task`); } catch (e) { continue; }
    for (const tid of tasks) {
      try {
        const stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        // The main thread carries the program's name; V8's and Blink's helpers are pooled.
        const kind = Number(tid) === pid ? 'main' : name.startsWith('ThreadPool') ? 'pool' : name;
        threads.set(`${tid}`, { kind, cpu: (Number(fields[11]) + Number(fields[12])) / clockTicksPerSecond });
      } catch (e) { /* the thread has ended */ }
    }
  }
  return threads;
}
const clockTicksPerSecond = 100;  // the kernel's clock ticks of /proc/*/stat (USER_HZ)

// CPU seconds per second of each kind of renderer thread between two samples.
function threadUse(before, after, elapsed) {
  const use = {};
  for (const [tid, t] of after) {
    const d = (t.cpu - (before.has(tid) ? before.get(tid).cpu : 0)) / elapsed;
    if (d > 0) use[t.kind] = (use[t.kind] || 0) + d;
  }
  return use;
}

// CPU seconds per second between two samples, by kind of process and for all of them. A
// process started between the samples counts from its start; one that ended is left out.
function cpuUse(before, after, elapsed) {
  const use = { all: 0 };
  for (const [id, p] of after) {
    const d = (p.cpu - (before.has(id) ? before.get(id).cpu : 0)) / elapsed;
    const kind = ['renderer', 'GPU', 'browser'].includes(p.type) ? p.type : 'utility';  // the services
    use[kind] = (use[kind] || 0) + d;
    use.all += d;
  }
  return use;
}

// One page in a browser of its own: loads it, presses Play once the player could have read
// its warning (the piece has started its program and waits for the choice), and measures.
// `hook` names the page's object that counts ticks (poroneka or yardstick).
async function measure(url, hook) {
  const browser = await h.launch();
  try {
    const cdp = await browser.newBrowserCDPSession();
    const context = await browser.newContext({ viewport: { width: viewWidth, height: viewHeight } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction((k) => window[k] && window[k].state === 'start', hook, { timeout: 30000 });
    await page.waitForFunction((k) => window[k].waiting !== false, hook, { timeout: 30000 });
    const ready = await page.evaluate(() => performance.now());  // since the page was opened
    await page.waitForTimeout(settle * 1000);
    // The time from the press of Play to the tick that drew the first picture.
    await page.evaluate((k) => {
      document.getElementById('play').addEventListener('click', () => {
        const t0 = performance.now();
        const poll = () => {
          if (window[k].ticks > 0) window.__firstPicture = performance.now() - t0;
          else setTimeout(poll, 0);
        };
        poll();
      }, { capture: true });
    }, hook);
    await page.click('#play');
    await page.waitForFunction(() => window.__firstPicture !== undefined, null, { timeout: 30000 });
    const firstPicture = await page.evaluate(() => window.__firstPicture);
    await page.waitForTimeout(settle * 1000);
    const t0 = await page.evaluate((k) => [window[k].ticks, performance.now()], hook);
    const cpu0 = await processCpu(cdp);
    const threads0 = rendererThreads(cpu0);
    const w0 = Date.now();
    await page.waitForTimeout(seconds * 1000);
    const cpu1 = await processCpu(cdp);
    const threads1 = rendererThreads(cpu1);
    const w1 = Date.now();
    const t1 = await page.evaluate((k) => [window[k].ticks, performance.now(), window[k].scale], hook);
    const elapsed = (t1[1] - t0[1]) / 1000;
    return { ready, firstPicture, ticksPerSecond: (t1[0] - t0[0]) / elapsed, scale: t1[2],
      cpu: cpuUse(cpu0, cpu1, (w1 - w0) / 1000), threads: threadUse(threads0, threads1, (w1 - w0) / 1000) };
  } finally {
    await browser.close();
  }
}

// A page's layers and a second of its trace, while it ticks.
async function inspect(url, hook) {
  const browser = await h.launch();
  try {
    const context = await browser.newContext({ viewport: { width: viewWidth, height: viewHeight } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction((k) => window[k] && window[k].state === 'start', hook, { timeout: 30000 });
    await page.click('#play');
    await page.waitForFunction((k) => window[k].ticks > 64, hook, { timeout: 30000 });
    const cdp = await context.newCDPSession(page);
    let layers = [];
    cdp.on('LayerTree.layerTreeDidChange', (e) => { if (e.layers) layers = e.layers; });
    await cdp.send('LayerTree.enable');
    // The tree comes with the page's next commit. A page whose picture reaches the compositor
    // by itself commits no frame while it ticks, so one is asked for (an invisible outline).
    await page.waitForTimeout(200);
    await page.evaluate(() => { document.documentElement.style.outline = '1px solid transparent'; });
    await page.waitForTimeout(500);
    for (const l of layers) {
      const { compositingReasonIds: why } = await cdp.send('LayerTree.compositingReasons', { layerId: l.layerId })
        .catch(() => ({ compositingReasonIds: [] }));
      const scale = l.transform ? ` scaled ${l.transform[0]}` : '';
      console.log(`  layer ${l.width} x ${l.height}${scale}${l.drawsContent ? ', draws' : ''}, painted ${l.paintCount} times` +
        `${why.length ? ': ' + why.join(', ') : ''}`);
    }
    await cdp.send('LayerTree.disable');
    await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'cc', 'viz'] });
    const t0 = await page.evaluate((k) => window[k].ticks, hook);
    await page.waitForTimeout(1000);
    const ticks = (await page.evaluate((k) => window[k].ticks, hook)) - t0;
    const events = JSON.parse(await browser.stopTracing()).traceEvents;
    const names = {};
    for (const e of events) if (e.name === 'process_name') names[e.pid] = e.args.name;
    const count = (name) => events.filter((e) => e.name === name).length;
    console.log(`  in ${ticks} ticks: ${count('Paint')} paints, ${count('RasterTask')} tiles rasterised, ` +
      `${count('SoftwareRenderer::DoDrawQuad')} quads drawn in ${count('DirectRenderer::DrawFrame')} frames`);
    const time = {};
    for (const e of events) {
      if (e.ph !== 'X' || !e.dur) continue;
      const key = `${names[e.pid] || e.pid}: ${e.name}`;
      time[key] = (time[key] || 0) + e.dur;
    }
    for (const [key, us] of Object.entries(time).sort((a, b) => b[1] - a[1]).slice(0, 12))
      console.log(`  ${(us / 1000 / ticks).toFixed(2).padStart(6)} ms a tick  ${key}`);
  } finally {
    await browser.close();
  }
}

// Everything a first visit fetches until the piece plays and its service worker has cached
// what it needs.
async function firstVisit() {
  const server = await serve({ '/': site });
  const browser = await h.launch();
  try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.poroneka && window.poroneka.state === 'start', null, { timeout: 30000 });
    await page.click('#play');
    await page.waitForFunction(() => window.poroneka.ticks > 64, null, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker && Promise.race([navigator.serviceWorker.ready,
      new Promise((r) => setTimeout(r, 5000))]));
    await page.waitForTimeout(1000);
    let stored = 0, gzip = 0;
    for (const v of server.sent.values()) { stored += v.stored; gzip += v.gzip; }
    return { stored, gzip, files: server.sent.size };
  } finally {
    await browser.close();
    await server.close();
  }
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

// The kinds of process the table shows apart, in this order; any other kind is shown after.
const kinds = ['renderer', 'GPU', 'browser', 'utility'];
const pct = (x) => `${(x * 100).toFixed(1)} %`;

(async () => {
  if (process.env.INSPECT === '1') {
    const piece = await serve({ '/': site });
    const plain = await serve({ '/': yardstickDir, '/cg/': path.join(assets, 'cg') });
    console.log(`the piece, ${viewWidth} x ${viewHeight}:`);
    await inspect(piece.url, 'poroneka');
    console.log(`the plain page, ${viewWidth} x ${viewHeight}:`);
    await inspect(plain.url, 'yardstick');
    await piece.close();
    await plain.close();
    return;
  }
  const visit = await firstVisit();
  const piece = await serve({ '/': site });
  const plain = await serve({ '/': yardstickDir, '/cg/': path.join(assets, 'cg') });
  const rows = { piece: [], plain: [] };
  const cpuText = (c) => ['all', ...kinds].filter((k) => c[k] !== undefined).map((k) => `${k} ${pct(c[k])}`).join(', ');
  // The renderer's busiest threads: its main thread, the compositor, the pooled helpers (V8's compiling).
  const threadText = (t) => Object.entries(t).sort((a, b) => b[1] - a[1]).slice(0, 4)
    .map(([k, v]) => `${k} ${pct(v)}`).join(', ');
  for (let i = 0; i < runs; i++) {  // alternately, so both meet the same load of the machine
    rows.piece.push(await measure(piece.url, 'poroneka'));
    rows.plain.push(await measure(plain.url, 'yardstick'));
    const p = rows.piece[i], q = rows.plain[i];
    console.log(`run ${i + 1}: piece ready ${p.ready.toFixed(0)} ms after opening, first picture ` +
      `${p.firstPicture.toFixed(0)} ms after Play, ${p.ticksPerSecond.toFixed(1)} ticks/s, ` +
      `scale ${p.scale}, CPU ${cpuText(p.cpu)}; renderer threads: ${threadText(p.threads)}`);
    console.log(`       plain first picture ${q.firstPicture.toFixed(0)} ms after Play, ${q.ticksPerSecond.toFixed(1)} ticks/s, ` +
      `scale ${q.scale}, CPU ${cpuText(q.cpu)}; renderer threads: ${threadText(q.threads)}`);
  }
  await piece.close();
  await plain.close();
  const m = (who, key) => median(rows[who].map((r) => r[key]));
  const mc = (who, kind) => median(rows[who].map((r) => r.cpu[kind] || 0));
  const ratio = (kind) => (mc('plain', kind) > 0 ? (mc('piece', kind) / mc('plain', kind)).toFixed(2) : '-');
  const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
  const seen = new Set([...rows.piece, ...rows.plain].flatMap((r) => Object.keys(r.cpu)));
  const shown = [...kinds.filter((k) => seen.has(k)), ...[...seen].filter((k) => k !== 'all' && !kinds.includes(k))];
  const table = [
    ['figure', 'piece', 'plain page', 'goal'],
    ['bytes of a first visit (stored / gzip)', `${kib(visit.stored)} / ${kib(visit.gzip)} in ${visit.files} files`, '', '<= 700 KiB gzip'],
    ['page opened to the program waiting for Play', `${m('piece', 'ready').toFixed(0)} ms`, '', ''],
    ['Play to first drawn picture', `${m('piece', 'firstPicture').toFixed(0)} ms`, `${m('plain', 'firstPicture').toFixed(0)} ms`,
      '<= the plain page'],
    ['ticks per second, visible page', m('piece', 'ticksPerSecond').toFixed(1), m('plain', 'ticksPerSecond').toFixed(1), '64'],
    ['CPU while ticking, all processes', pct(mc('piece', 'all')), pct(mc('plain', 'all')), `<= 1.0 x plain (now ${ratio('all')} x)`],
    ...shown.map((k) => [`  ${k}`, pct(mc('piece', k)), pct(mc('plain', k)),
      k === 'renderer' ? `<= 1.0 x plain (now ${ratio(k)} x)` : `${ratio(k)} x`]),
    // The renderer's own threads (where /proc tells them), each that either page uses.
    ...Object.entries({ main: 'main thread', Compositor: 'compositor', pool: 'pooled helpers' })
      .filter(([t]) => [...rows.piece, ...rows.plain].some((r) => r.threads[t] !== undefined))
      .map(([t, name]) => {
        const mt = (who) => median(rows[who].map((r) => r.threads[t] || 0));
        return [`    renderer ${name}`, pct(mt('piece')), pct(mt('plain')),
          mt('plain') > 0 ? `${(mt('piece') / mt('plain')).toFixed(2)} x` : '- x'];
      }),
    // On a loaded machine the two pages may tick at different rates; per tick they compare alike.
    ...['all', 'renderer'].map((k) => {
      const perTick = (who) => median(rows[who].map((r) => (r.cpu[k] || 0) / r.ticksPerSecond * 1000));
      return [`CPU per tick, ${k === 'all' ? 'all processes' : k}`, `${perTick('piece').toFixed(2)} ms`,
        `${perTick('plain').toFixed(2)} ms`, `${(perTick('piece') / perTick('plain')).toFixed(2)} x`];
    }),
  ];
  const widths = table[0].map((_, c) => Math.max(...table.map((r) => r[c].length)));
  console.log(`\nmedians of ${runs} runs of ${seconds} s each (after ${settle} s to settle), ${viewWidth} x ${viewHeight}, ` +
    `scale ${m('piece', 'scale')} and ${m('plain', 'scale')}`);
  for (const [i, r] of table.entries()) {
    console.log('| ' + r.map((cell, c) => cell.padEnd(widths[c])).join(' | ') + ' |');
    if (i === 0) console.log('|' + widths.map((w) => '-'.repeat(w + 2)).join('|') + '|');
  }
})().catch((e) => { console.error(e); process.exit(1); });
