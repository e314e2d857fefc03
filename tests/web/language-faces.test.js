// The other scripts' faces: on a system with Latin fonts only, Chinese, Korean and Russian are
// drawn with the faces the page ships, each language with its own; and a first visit in
// English or Japanese fetches none of the other languages' texts or faces.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

// The files of one language each: its messages, its face and its subtitles.
const languageFile = /^\/(messages-[A-Za-z-]+\.js|fonts\/poroneka-(sc|tc|kr|cyrillic)\.woff2|lang\/[^/]+\.po)$/;

test('a first visit in English or Japanese fetches no other language’s messages or face', async (t) => {
  // The English page's subtitles start at English (its browser's language); the Japanese
  // page's at None.
  for (const [locale, own] of [['en-US', ['/lang/en.po']], ['ja-JP', ['/messages-ja.js']]]) {
    await t.test(locale, async () => {
      const from = server.requests.length;
      const { context, page } = await h.open(browser, server, { locale, subtitles: null });
      await h.workerReady(page);
      await h.play(page);
      await h.waitTicks(page, 10);
      const fetched = server.requests.slice(from).filter((p) => languageFile.test(p));
      assert.deepEqual([...new Set(fetched)].sort(), own);
      await context.close();
    });
  }
});

// On a system with Latin fonts only, every character of the start screen and of the window in
// those languages comes from a face: the page's own where the system has none.
test('Chinese, Korean and Russian are drawn with the shipped faces where the system has only Latin fonts', async (t) => {
  const dejavu = '/usr/share/fonts/truetype/dejavu';
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'poroneka-languages-'));
  const conf = path.join(dir, 'fonts.conf');
  // DejaVu Sans without its Cyrillic would be no Latin-only system: Serif's files only.
  fs.mkdirSync(path.join(dir, 'latin'));
  for (const f of fs.readdirSync(dejavu).filter((f) => /^DejaVuSerif/.test(f)))
    fs.copyFileSync(path.join(dejavu, f), path.join(dir, 'latin', f));
  fs.writeFileSync(conf, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>${dir}/latin</dir>
  <cachedir>${dir}/cache</cachedir>
</fontconfig>
`);
  const latin = await h.launch({ fontconfig: conf });
  try {
    for (const [locale, face] of [['zh-CN', 'PoronekaSC'], ['zh-TW', 'PoronekaTC'], ['ko-KR', 'PoronekaKR'], ['ru-RU', 'PoronekaCyrillic']]) {
      await t.test(locale, async () => {
        const { context, page } = await h.open(latin, server, { locale, subtitles: null });
        const cdp = await context.newCDPSession(page);
        await cdp.send('DOM.enable');
        await cdp.send('CSS.enable');
        const loadFaces = () => page.evaluate(async () => {
          await document.fonts.ready;
          await Promise.all([...document.fonts].filter((f) => f.status === 'loading').map((f) => f.loaded.catch(() => {})));
          await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        });
        const faults = [];
        // The letters of the script: every character beyond ASCII and punctuation.
        const letters = (text) => [...text].filter((ch) => /[\p{L}]/u.test(ch) && ch > '\u024f').length;
        const drawn = async (selector) => {
          const text = await page.textContent(selector);
          const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
          const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
          const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
          const shipped = fonts.filter((f) => f.isCustomFont).reduce((n, f) => n + f.glyphCount, 0);
          if (shipped < letters(text)) faults.push(`${selector}: ${letters(text)} letters, ${shipped} drawn by a shipped face: ${JSON.stringify(fonts)}`);
          if (fonts.some((f) => f.isCustomFont && /Poroneka(SC|TC|KR|Cyrillic)/.test(f.familyName) && !f.familyName.includes(face.slice(8))))
            faults.push(`${selector}: another language's face: ${JSON.stringify(fonts)}`);
        };
        await h.openTools(page);
        await loadFaces();
        for (const id of ['warning', 'play', 'play-gently', 'more-tools-summary', 'own-files', 'own-folder', 'shipped-files'])
          await drawn('#' + id);
        await h.play(page);
        await loadFaces();
        for (const id of ['BitBtn1', 'BitBtn2', 'BitBtn3', 'BitBtn4']) {
          if (await page.$(`#${id} .subtitle`)) await drawn(`#${id} .subtitle`);
        }
        await drawn('#fullscreen');
        await page.click('#close');
        await h.waitBox(page);
        await loadFaces();
        if (await page.$('dialog.box[open] .box-text .subtitle')) await drawn('dialog.box[open] .box-text .subtitle');
        await h.answerBox(page);
        await h.endedCount(page);
        await loadFaces();
        await drawn('#play-again');
        await context.close();
        assert.deepEqual(faults, [], 'letters shown as missing glyphs');
      });
    }
  } finally {
    await latin.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
