// On a system with Latin fonts only, the Japanese captions and box texts are still drawn
// with real glyphs: the page ships a Japanese face of its own.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./support/harness');

const dejavu = '/usr/share/fonts/truetype/dejavu';
let server, browser, dir;
before(async () => {
  assert.ok(fs.existsSync(dejavu), `DejaVu fonts in ${dejavu} (fonts-dejavu-core)`);
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-fonts-'));
  const conf = path.join(dir, 'fonts.conf');
  fs.writeFileSync(conf, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>${dejavu}</dir>
  <cachedir>${dir}/cache</cachedir>
</fontconfig>
`);
  server = await h.serve();
  browser = await h.launch({ fontconfig: conf });
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// The fonts that drew the text inside `selector`, as the browser reports them.
async function fontsOf(page, cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `${selector} is on the page`);
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  return fonts;
}

test('Japanese captions use the shipped face where the system has no Japanese font', async () => {
  const { context, page } = await h.open(browser, server, { locale: 'ja-JP' });
  // The control: text in the system's own sans-serif falls back to DejaVu, which has no
  // Japanese, so the browser draws missing glyphs. The test's fontconfig is in effect.
  await page.evaluate(() => {
    const s = document.createElement('span');
    s.id = 'system-only';
    s.style.fontFamily = 'sans-serif';
    s.textContent = '求める';
    document.body.append(s);
  });
  // The faces the page declares, loaded (the browser loads a face when some text first
  // needs it, and may lay out that text before the load has finished).
  const loadFaces = () => page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.fonts].map((f) => f.load().catch(() => {})));
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  });
  await loadFaces();
  const cdp = await context.newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const system = await fontsOf(page, cdp, '#system-only');
  assert.ok(system.every((f) => !f.isCustomFont && !/ipa|gothic|noto|cjk|takao|vl/i.test(f.familyName)),
    `the system has no Japanese font here: ${JSON.stringify(system)}`);

  // Kana, kanji, Japanese punctuation and full-width forms.
  const japanese = (text) => [...text].filter((ch) => /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/u.test(ch)).length;
  // Every text is looked at; the faults are listed together at the end.
  const faults = [];
  const shipped = async (selector, japanese) => {
    const fonts = await fontsOf(page, cdp, selector);
    const byShipped = fonts.filter((f) => f.isCustomFont).reduce((n, f) => n + f.glyphCount, 0);
    if (byShipped < japanese) faults.push(`${selector}: ${japanese} Japanese glyphs, ${byShipped} drawn by a shipped face: ${JSON.stringify(fonts)}`);
  };
  // The start screen in Japanese with its tools open, then the window.
  await h.openTools(page);
  await loadFaces();
  const onPage = ['warning', 'play', 'play-gently', 'more-tools-summary', 'own-files', 'own-folder', 'shipped-files'];
  for (const id of onPage) await shipped('#' + id, japanese(await page.textContent('#' + id)));
  await h.play(page);
  await loadFaces();
  for (const id of ['BitBtn1', 'BitBtn2', 'BitBtn3', 'BitBtn4']) await shipped('#' + id, 3);
  for (const id of ['export', 'import', 'fullscreen']) await shipped('#' + id, japanese(await page.textContent('#' + id)));
  await shipped('#caption', japanese(await page.textContent('#caption')));
  await page.click('#close');
  await h.waitBox(page);
  await shipped('dialog.box[open] .box-text', '不思議不思議'.length);
  await shipped('dialog.box[open] .box-caption', 'ぽろねか'.length);
  await h.answerBox(page);
  await h.endedCount(page);
  await shipped('#play-again', japanese(await page.textContent('#play-again')));
  await context.close();
  assert.deepEqual(faults, [], 'Japanese shown as missing glyphs');
});
