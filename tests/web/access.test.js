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
  { locale: 'en-US', lang: 'en', picture: /大空.*left.*アゲハ.*right/, ended: /Plays so far: 1$/ },
  { locale: 'ja-JP', lang: 'ja', picture: /左.*大空.*右.*アゲハ/, ended: /プレイ回数.\s*1$/ },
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
