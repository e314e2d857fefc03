// The page in the player's language: a browser in any language the program's messages are in
// shows the start screen, the warning and the tools in it, with its subtitles preselected where
// they ship, and axe-core finds nothing wrong there.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./support/harness');

const Warning = 'Photosensitivity warning: the picture flashes between pictures and black or white frames many times a second (about 32 full flashes a second). Do not play if flashing light can harm you. “Play gently” plays without the black and white frames.';

// The browser's language, the page's, and the subtitles' language code.
const languages = [
  { locale: 'fr-FR', lang: 'fr', code: 'fr' },
  { locale: 'de-AT', lang: 'de', code: 'de' },
  { locale: 'es-MX', lang: 'es', code: 'es' },
  { locale: 'pt-BR', lang: 'pt-BR', code: 'pt_BR' },
  { locale: 'ru-RU', lang: 'ru', code: 'ru' },
  { locale: 'ko-KR', lang: 'ko', code: 'ko' },
  { locale: 'zh-CN', lang: 'zh-CN', code: 'zh_CN' },
  { locale: 'zh-TW', lang: 'zh-TW', code: 'zh_TW' },
  { locale: 'zh-HK', lang: 'zh-TW', code: 'zh_TW' },
  { locale: 'pt-PT', lang: 'en', code: null },
];
const shippedSubtitles = JSON.parse(fs.readFileSync(path.join(h.site, 'lang/languages.json'), 'utf8'));

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

// The translation of a page's text in the page's own table (messages-LANG.js).
const translated = (page, source) => page.evaluate((source) => {
  const table = self['PORONEKA_' + document.documentElement.lang.toUpperCase().replace(/-/g, '_')];
  return table ? table['Page\u0004' + source] : undefined;
}, source);

test('a browser in each language gets the page, the warning and its subtitles in that language', async (t) => {
  for (const c of languages) {
    await t.test(c.locale, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale, subtitles: null });
      assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
      const warning = (await page.textContent('#warning')).replace(/\s+/g, ' ').trim();
      if (c.lang === 'en') {
        assert.equal(warning, Warning);
      } else {
        const want = await translated(page, Warning);
        assert.ok(want && want !== Warning, 'the warning has its translation');
        assert.equal(warning, want.replace(/\s+/g, ' ').trim());
        assert.equal(await page.textContent('#play'), await translated(page, 'Play'));
        assert.equal(await page.textContent('#play-gently'), await translated(page, 'Play gently'));
      }
      if (c.code && shippedSubtitles.includes(c.code)) assert.equal(await page.inputValue('#subtitles'), c.code);
      // The piece's own title stays as it is, read as Japanese.
      assert.equal(await page.textContent('#start-title'), 'ぽろねか');
      assert.equal(await page.getAttribute('#start-title', 'lang'), 'ja');
      await h.openTools(page);
      assert.deepEqual(await h.accessibilityFaults(page), [], `axe-core on the start screen in ${c.locale}`);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

// The piece's own texts stay as they are; the page's end is French, and so are the subtitles
// where French ones ship.
test('a French player plays the piece with the page in French', async () => {
  const { context, page } = await h.open(browser, server, { locale: 'fr-FR', subtitles: null });
  await h.play(page);
  const seek = await page.textContent('#BitBtn1');
  assert.ok(seek.startsWith('求める'), seek);
  if (shippedSubtitles.includes('fr')) {
    assert.ok(seek.length > 3, `a subtitle beneath the caption: ${seek}`);
    assert.equal(await page.getAttribute('#BitBtn1 .subtitle', 'lang'), 'fr');
  }
  await page.click('#close');
  await h.waitBox(page);
  assert.match(await page.textContent('dialog.box[open] .box-text'), /^不思議不思議/);
  await h.answerBox(page);
  assert.match(await page.textContent('#ended'), /Parties jouées jusqu’ici/);
  await context.close();
});

