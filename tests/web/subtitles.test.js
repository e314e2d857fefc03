// Subtitles in the browser: the choice on the start screen (preselected from the browser's
// language, kept for later visits), the English beneath the original in boxes, buttons and the
// title, the player's own PO files, a bad one, and subtitles with "Play gently".
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;

// The shipped languages as the choice offers them: in the order of their codes, each named in
// itself.
const shipped = [['de', 'Deutsch'], ['en', 'English'], ['es', 'Español'], ['fr', 'Français'], ['ko', '한국어'],
  ['pt_BR', 'Português (Brasil)'], ['ru', 'Русский'], ['zh_CN', '中文（简体）'], ['zh_TW', '中文（繁體）']];
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

// The choice once the page has listed the languages there are.
async function subtitlesChoice(page) {
  await page.waitForFunction(() => document.querySelectorAll('#subtitles option').length > 1);
  return page.evaluate(() => ({
    label: document.getElementById('subtitles-label').textContent,
    value: document.getElementById('subtitles').value,
    options: [...document.querySelectorAll('#subtitles option')].map((o) => [o.value, o.textContent]),
  }));
}

// A window button as the page shows it: its caption, its second line, and what it is named
// and described by for assistive tools.
function buttonShown(page, id) {
  return page.evaluate((name) => {
    const b = document.getElementById(name);
    const sub = b.querySelector('.subtitle');
    const described = b.getAttribute('aria-describedby');
    return {
      caption: (b.querySelector('.caption') || b).childNodes[0].textContent,
      subtitle: sub ? sub.textContent : null,
      description: described ? document.getElementById(described).textContent : null,
      below: sub ? sub.getBoundingClientRect().top >= b.querySelector('.caption').getBoundingClientRect().bottom - 1 : null,
      inside: sub ? sub.getBoundingClientRect().bottom <= b.getBoundingClientRect().bottom : null,
      width: b.offsetWidth, height: b.offsetHeight,
    };
  }, id);
}

function boxShown(page) {
  return page.evaluate(() => {
    const d = document.querySelector('dialog.box[open]');
    const p = d.querySelector('.box-text');
    const sub = p.querySelector('.subtitle');
    return {
      text: p.childNodes[0].textContent,
      subtitle: sub ? sub.textContent : null,
      describedBy: document.getElementById(d.getAttribute('aria-describedby')).textContent,
      caption: d.querySelector('.box-caption').childNodes[0].textContent,
      captionSubtitle: d.querySelector('.box-caption .subtitle')?.textContent ?? null,
      buttonSubtitles: [...d.querySelectorAll('.box-buttons button')].map((b) => b.querySelector('.subtitle')?.textContent ?? null),
    };
  });
}

test('the choice is preselected from the browser language and kept for later visits', async () => {
  const english = await h.open(browser, server, { subtitles: null });
  assert.deepEqual(await subtitlesChoice(english.page),
    { label: 'Subtitles', value: 'en', options: [['', 'None'], ...shipped] });
  // The player's own choice outlives the page.
  await english.page.selectOption('#subtitles', '');
  await english.page.reload();
  await english.page.waitForFunction(() => window.poroneka && window.poroneka.state === 'start');
  assert.equal((await subtitlesChoice(english.page)).value, '');
  await english.context.close();

  // A Japanese page reads the piece as written: no subtitles unless chosen.
  const japanese = await h.open(browser, server, { subtitles: null, locale: 'ja-JP' });
  assert.deepEqual(await subtitlesChoice(japanese.page),
    { label: '字幕', value: '', options: [['', 'なし'], ...shipped] });
  await japanese.context.close();
});

test('with English subtitles the original stays and the English stands beneath it', async () => {
  const { context, page } = await h.open(browser, server, { subtitles: null });
  assert.equal((await subtitlesChoice(page)).value, 'en');
  await h.play(page);
  const seek = await buttonShown(page, 'BitBtn1');
  assert.deepEqual({ ...seek, width: undefined, height: undefined },
    { caption: '求める', subtitle: 'Seek', description: "Seek. Under Ōzora's picture, on the left", below: true, inside: true, width: undefined, height: undefined });
  assert.deepEqual([seek.width, seek.height], [145, 33], 'the button keeps its size');
  assert.equal((await buttonShown(page, 'BitBtn3')).subtitle, 'Give');
  assert.equal(await page.getByRole('button', { name: '求める', exact: true }).count(), 2, 'named by the caption alone');
  assert.equal(await page.textContent('#caption'), 'ＶＥＬＭ３　by 夕凪堂 / 作 みなせ かい');
  assert.equal(await page.textContent('#caption-subtitle'), 'VELM3 by Yuunagi-dou / created by Kai Minase');
  assert.equal(await page.evaluate(() => document.getElementById('titlebar').offsetWidth),
    await page.evaluate(() => document.getElementById('client').offsetWidth), 'the title does not widen the window');

  await h.press(page, 'BitBtn2', 2);
  await page.click('#BitBtn1');
  await h.waitBox(page);
  const box = await boxShown(page);
  const english = { '大空「寂しい」': 'Ōzora: “I’m lonely.”', '大空「わからない」': 'Ōzora: “I don’t know.”' };
  assert.ok(box.text in english, box.text);
  assert.equal(box.subtitle, english[box.text]);
  assert.equal(box.describedBy, box.text + box.subtitle, 'a screen reader reads the original, then the English');
  assert.deepEqual([box.caption, box.captionSubtitle, box.buttonSubtitles], ['ぽろねか', 'Poroneka', [null]]);
  await h.answerBox(page);
  await h.expectBoxes(page, [['アゲハ「寂しくさせてないわ」Ageha: “I haven’t left you lonely.”']]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('without subtitles nothing is added', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  assert.equal(await page.locator('.subtitle').count(), 0);
  assert.equal(await page.textContent('#BitBtn1'), '求める');
  await h.press(page, 'BitBtn2', 2);
  await page.click('#BitBtn1');
  await h.expectBoxes(page, [['大空「寂しい」', '大空「わからない」'], 'アゲハ「寂しくさせてないわ」']);
  await context.close();
});

test('subtitles and "Play gently" go together', async () => {
  const { context, page } = await h.open(browser, server, { subtitles: 'en' });
  await h.play(page, { gently: true });
  assert.equal(await page.evaluate(() => window.poroneka.options), '--gentle --subtitles=en --seed=1');
  assert.equal((await buttonShown(page, 'BitBtn2')).subtitle, 'Seek');
  await context.close();
});

const po = (entries) => Buffer.from(
  'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n' +
  entries.map(([id, str]) => `msgid "${id}"\nmsgstr "${str}"\n`).join('\n'));

test("a player's own PO file adds a language; a bad one is reported and the play goes on", async () => {
  const { context, page } = await h.open(browser, server);
  await page.setInputFiles('#own-files-input', [
    { name: 'eo.po', mimeType: 'text/x-gettext-translation', buffer: po([['求める', 'Serĉi'], ['与える', 'Doni']]) },
    { name: 'it.po', mimeType: 'text/x-gettext-translation', buffer: Buffer.from('msgid "求める"\nmsgstr "Cercare\n') },
  ]);
  await page.waitForFunction(() => [...document.querySelectorAll('#subtitles option')].some((o) => o.value === 'eo'));
  const choice = await subtitlesChoice(page);
  assert.deepEqual(choice.options, [['', 'None'], ...shipped.slice(0, 2), ['eo', 'Esperanto'], ...shipped.slice(2, 4),
    ['it', 'Italiano'], ...shipped.slice(4)]);
  assert.equal(choice.value, '', "the player's kept choice stays");

  await page.selectOption('#subtitles', 'eo');
  await h.play(page);
  assert.deepEqual([(await buttonShown(page, 'BitBtn1')).subtitle, (await buttonShown(page, 'BitBtn4')).subtitle],
    ['Serĉi', 'Doni']);
  await context.close();

  const again = await h.open(browser, server, { subtitles: 'it' });
  await again.page.setInputFiles('#own-files-input', [
    { name: 'it.po', mimeType: 'text/x-gettext-translation', buffer: Buffer.from('msgid "求める"\nmsgstr "Cercare\n') },
  ]);
  await again.page.waitForFunction(() => [...document.querySelectorAll('#subtitles option')].some((o) => o.value === 'it'));
  await again.page.selectOption('#subtitles', 'it');
  await again.page.click('#play');
  const error = await h.waitBox(again.page);
  assert.match(error.text, /\/poroneka\/lang\/it\.po/);
  assert.match(error.text, /line 2/);
  assert.match(error.text, /closing quote/);
  await h.answerBox(again.page);
  await again.page.waitForFunction(() => window.poroneka.state === 'playing' && window.poroneka.ticks > 2);
  assert.equal(await again.page.locator('.subtitle').count(), 0, 'the play goes on without subtitles');
  await h.press(again.page, 'BitBtn1', 1);
  await again.context.close();
});
