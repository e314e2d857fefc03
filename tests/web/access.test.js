// The page for a screen-reader or keyboard-only player: axe-core finds nothing wrong on any
// screen in either language; the warning describes the choice, the piece's Japanese is read
// as Japanese, the picture and the window have names, the end is told, and an open box keeps
// Tab and answers its keys wherever the focus is.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

const locales = [
  { locale: 'en-US', lang: 'en', picture: /Ōzora on the left and Ageha on the right/, ended: /Plays so far: 1 This browser now keeps the play count for this page\. In a private window/ },
  { locale: 'ja-JP', lang: 'ja', picture: /左に大空、右にアゲハ/, ended: /プレイ回数.\s*1 このブラウザーが.*プライベートウィンドウ/ },
];

async function noFaults(page, screen) {
  assert.deepEqual(await h.accessibilityFaults(page), [], `axe-core on the ${screen} screen`);
}

test('axe-core finds nothing wrong on the start, playing, box and end screens', async (t) => {
  for (const c of locales) {
    await t.test(c.locale, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale });
      await noFaults(page, 'start');
      await h.play(page);
      await noFaults(page, 'playing');
      await h.openTools(page);
      await noFaults(page, 'playing, tools open');
      await page.click('#close');
      await h.waitBox(page);
      await noFaults(page, 'box');
      await h.answerBox(page);
      await h.endedCount(page);
      await noFaults(page, 'end');
      await context.close();
    });
  }
});

test('a screen reader hears the warning with the choice, the Japanese as Japanese, and the picture and window by name', async (t) => {
  for (const c of locales) {
    await t.test(c.locale, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale });
      const warning = (await page.textContent('#warning')).trim().replace(/\s+/g, ' ');
      for (const id of ['#play', '#play-gently']) {
        const a = await h.accessible(page, id);
        assert.equal(a.description.replace(/\s+/g, ' '), warning, `${id} is described by the warning`);
      }
      assert.equal((await h.accessible(page, '#start-title')).lang, 'ja', 'the title ぽろねか is Japanese');
      assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang, 'the page is in its own language');

      await h.play(page);
      const win = await h.accessible(page, '#window');
      assert.equal(win.role, 'group');
      assert.equal(win.name, await page.textContent('#caption'), 'the window is named by its caption');
      for (const id of ['#window', '#caption', '#BitBtn1', '#BitBtn3'])
        assert.equal((await h.accessible(page, id)).lang, 'ja', `${id} is read as Japanese`);
      assert.equal((await h.accessible(page, '#close')).lang, c.lang, 'the close box speaks the page language');
      const cg = await h.accessible(page, '#cg');
      assert.equal(cg.role, 'image');
      assert.match(cg.name, c.picture, 'the picture says what it shows');
      for (const id of ['#bak1', '#bak2'])
        assert.equal((await h.accessible(page, id)).ignored, true, `${id} is out of the accessibility tree`);

      // A box of the piece is Japanese; a message of the program is in the page's language.
      await h.importCount(page, 'not a number');
      await h.waitBox(page);
      assert.equal((await h.accessible(page, 'dialog.box[open] .box-text')).lang, c.lang, 'a program message');
      assert.equal((await h.accessible(page, 'dialog.box[open] .box-caption')).lang, 'ja', 'the caption ぽろねか');
      await h.answerBox(page);
      await page.click('#close');
      await h.waitBox(page);
      assert.equal((await h.accessible(page, 'dialog.box[open] .box-text')).lang, 'ja', 'the closing line');
      assert.equal((await h.accessible(page, 'dialog.box[open] .box-close')).lang, c.lang, 'the box close box');
      await h.answerBox(page);

      // The end: a heading, and the focus on "Play again", which tells how the play ended.
      await h.endedCount(page);
      const again = await h.accessible(page, '#play-again');
      assert.match(again.description, c.ended, '"Play again" is described by the end text');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'play-again');
      const heading = await h.accessible(page, '#ended h1');
      assert.equal(heading.role, 'heading');
      assert.ok(heading.name.length > 0 && await page.isVisible('#ended h1'), 'the end has a heading');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

test('the four buttons are told apart: each is named by its caption and described by the picture it stands under', async (t) => {
  const left = { en: "Under Ōzora's picture, on the left", ja: '左側、大空の絵の下' };
  const right = { en: "Under Ageha's picture, on the right", ja: '右側、アゲハの絵の下' };
  const cases = [
    { locale: 'en-US', subtitles: '', lang: 'en', seek: '', give: '', then: '' },
    { locale: 'en-US', subtitles: 'en', lang: 'en', seek: 'Seek', give: 'Give', then: '. ' },
    { locale: 'ja-JP', subtitles: '', lang: 'ja', seek: '', give: '', then: '' },
    { locale: 'ja-JP', subtitles: 'en', lang: 'ja', seek: 'Seek', give: 'Give', then: '。' },
  ];
  for (const c of cases) {
    await t.test(`${c.locale}, subtitles ${c.subtitles || 'none'}`, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale, subtitles: c.subtitles });
      await h.play(page);
      const want = [
        ['BitBtn1', '求める', c.seek, left], ['BitBtn2', '求める', c.seek, right],
        ['BitBtn3', '与える', c.give, right], ['BitBtn4', '与える', c.give, left],
      ];
      for (const [id, name, subtitle, where] of want) {
        const a = await h.accessible(page, '#' + id);
        assert.deepEqual([a.name, a.description], [name, subtitle + c.then + where[c.lang]], id);
      }
      // The hidden reset lies under no picture.
      assert.equal((await h.accessible(page, '#BitBtn5')).description, '');
      assert.deepEqual(await h.accessibilityFaults(page), []);
      await context.close();
    });
  }
});

test('the picture is named as it is played, flickering or gently, its names in the page\'s own writing', async (t) => {
  const cases = [
    { locale: 'en-US', gently: false, name: 'The picture: two halves, Ōzora on the left and Ageha on the right, flickering' },
    { locale: 'en-US', gently: true, name: 'The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time' },
    { locale: 'ja-JP', gently: false, name: /^絵: 左に大空、右にアゲハ.*点滅/ },
    { locale: 'ja-JP', gently: true, name: /^絵: 左に大空、右にアゲハ.*数行ずつ/ },
  ];
  for (const c of cases) {
    await t.test(`${c.locale}${c.gently ? ', gently' : ''}`, async () => {
      const { context, page } = await h.open(browser, server, { locale: c.locale });
      await h.play(page, { gently: c.gently });
      const cg = await h.accessible(page, '#cg');
      if (typeof c.name === 'string') assert.equal(cg.name, c.name);
      else assert.match(cg.name, c.name);
      if (c.gently) assert.doesNotMatch(cg.name, /flicker|点滅|明滅/, 'gentle play does not flicker');
      // An English name holds no Japanese a voice for English would stumble on: the names are
      // romanised as the subtitles write them.
      if (c.locale === 'en-US') assert.doesNotMatch(cg.name, /[\u3040-\u30ff\u3400-\u9fff]/);
      assert.equal(cg.lang, c.locale.slice(0, 2));
      await context.close();
    });
  }
});

test('with subtitles the caption stays whole in the title bar, and its translation is whole on a line beneath, describing the window', async (t) => {
  for (const viewport of [{ width: 375, height: 667 }, { width: 1280, height: 720 }, { width: 1920, height: 1080 }]) {
    await t.test(`${viewport.width} x ${viewport.height}`, async () => {
      const { context, page } = await h.open(browser, server, { viewport, subtitles: 'en' });
      await h.play(page);
      const m = await page.evaluate(() => {
        const q = (id) => document.getElementById(id);
        const r = (el) => el.getBoundingClientRect();
        const whole = (el) => el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight;
        const line = q('caption-subtitle'), bar = q('titlebar'), win = q('window'), client = q('client');
        return {
          scale: window.poroneka.scale, caption: q('caption').textContent, captionWhole: whole(q('caption')),
          line: line.textContent, lineWhole: whole(line), lineLang: line.lang,
          beneath: r(line).top >= r(bar).bottom - 0.5 && r(line).bottom <= r(client).top + 0.5,
          within: r(line).left >= r(win).left && r(line).right <= r(win).right,
          windowWidth: win.offsetWidth, clientWidth: client.offsetWidth,
        };
      });
      assert.deepEqual({ ...m, scale: undefined, windowWidth: undefined, clientWidth: undefined }, {
        caption: 'ＶＥＬＭ３　by 夕凪堂 / 作 みなせ かい', captionWhole: true,
        line: 'VELM3 by Yuunagi-dou / created by Kai Minase', lineWhole: true, lineLang: 'en',
        beneath: true, within: true, scale: undefined, windowWidth: undefined, clientWidth: undefined,
      }, `at scale ${m.scale}`);
      assert.equal(m.windowWidth, m.clientWidth + 6, 'the line does not widen the window');
      const win = await h.accessible(page, '#window');
      assert.deepEqual([win.name, win.description], [m.caption, m.line], 'the window is named by its caption, described by the translation');
      assert.equal(await page.getByText(m.line).count(), 1);
      assert.equal((await h.accessible(page, '#caption-subtitle')).ignored, true, 'the translation is read once, as the description');
      assert.deepEqual(await h.accessibilityFaults(page), []);
      await context.close();
    });
  }
});

test('an open box keeps Tab among its buttons and answers its keys wherever the focus is', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  assert.equal((await h.reachQuestion(page)).caption, '確認');
  const focused = () => page.evaluate(() => document.activeElement?.textContent.trim() ?? null);
  const seen = [];
  for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    seen.push(await focused());
  }
  assert.deepEqual(seen, ['いいえ(N)', 'はい(Y)', 'いいえ(N)', 'はい(Y)', 'いいえ(N)'], 'Tab goes round the box');
  // The focus leaves the box (a click on the page's backdrop does this); N still answers.
  await page.evaluate(() => document.activeElement.blur());
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  await page.keyboard.press('n');
  await h.expectBoxes(page, ['アゲハ「またそれだわ････」']);
  assert.equal(await h.state(page), 'playing');
  assert.deepEqual(page.errors, []);
  await context.close();
});
