// Both story endings played through as a player would: the left one with the mouse, the
// right one from the keyboard, and the right one again from the eleventh play on, when it
// lets the play go on.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

const focused = (page) => page.evaluate(() => document.activeElement?.id);

// The screen picture holds the two pictures side by side, each as its file shows it.
async function assertStill(page, left, right) {
  const got = await h.pixels(page);
  const want = [await h.decodedAsset(page, 'cg/' + left), await h.decodedAsset(page, 'cg/' + right)];
  let wrong = 0;
  for (let y = 0; y < 200; y++) {
    for (let x = 0; x < 300; x++) {
      const w = x < 150 ? want[0][y * 150 + x] : want[1][y * 150 + x - 150];
      if (got[y * 300 + x] !== w) wrong++;
    }
  }
  assert.equal(wrong, 0, `the still picture is ${left} beside ${right} (${wrong} pixels differ)`);
}

// The timer has stopped: no tick arrives for a while.
async function assertStopped(page) {
  const t = await h.ticks(page);
  await page.waitForTimeout(300);
  assert.equal(await h.ticks(page), t, 'the timer stopped at the ending');
}

test('the left ending, by mouse', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await h.press(page, 'BitBtn2', 40);
  const stages = [
    [1, [['大空「寂しい」', '大空「わからない」'], 'アゲハ「寂しくさせてないわ」']],
    [10, ['大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」', 'アゲハ「弱い人は嫌い」']],
    [20, ['大空「僕を悪人扱いしないで」', 'アゲハ「悲劇の主人公ぶって、相手を悪人扱いしてるのはアナタよ」']],
    [30, ['大空「気持ち悪い、話したくない、あっちいってくれ」', 'アゲハ「ひどいよ････」']],
  ];
  let pressed = 0;
  for (const [at, lines] of stages) {
    await h.press(page, 'BitBtn1', at - pressed - 1);
    await page.click('#BitBtn1');
    pressed = at;
    const box = await h.waitBox(page);
    assert.equal(box.caption, 'ぽろねか');
    assert.equal(box.focused, 'OK');
    if (at === 10) {
      // A long line is wrapped at half the page's width.
      const w = await page.evaluate(() => [document.querySelector('dialog.box[open] .box-text').getBoundingClientRect().width, innerWidth]);
      assert.ok(w[0] <= w[1] / 2 + 1, `the text is ${w[0]} wide in a page of ${w[1]}`);
    }
    if (at === 30) {
      // Clicks on the window while the box is open are not presses: the ending below
      // still needs all forty presses of the left "与える".
      const b = await page.evaluate(() => { const r = document.getElementById('BitBtn4').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
      await page.mouse.click(b.x, b.y);
      await page.mouse.click(b.x, b.y);
    }
    await h.expectBoxes(page, lines);
  }
  await h.press(page, 'BitBtn4', 39);
  await page.click('#BitBtn4');
  await h.waitBox(page);
  await assertStopped(page);
  await assertStill(page, 'a5.bmp', 'b5.bmp');
  await h.expectBoxes(page, ['大空「優しさと大きな宇宙に包まれた!!」', 'アゲハ「悲しみと環境を理解した!!」', '不思議不思議']);
  assert.equal(await h.endedCount(page), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Tab and Shift+Tab from button to button, Space to press, Enter or Space to answer.
async function moveFocus(page, from, to) {
  const order = ['BitBtn1', 'BitBtn2', 'BitBtn3', 'BitBtn4'];
  assert.equal(await focused(page), from, `focus on ${from}`);
  const steps = order.indexOf(to) - order.indexOf(from);
  for (let i = 0; i < Math.abs(steps); i++) await page.keyboard.press(steps > 0 ? 'Tab' : 'Shift+Tab');
  assert.equal(await focused(page), to, `focus moved to ${to}`);
}

// From the keyboard up to the press that reaches the right ending; its first box is open.
async function playToRightEnding(page) {
  await moveFocus(page, 'BitBtn1', 'BitBtn3');
  await h.pressKey(page, 'BitBtn3', 24);
  await moveFocus(page, 'BitBtn3', 'BitBtn1');
  await h.pressKey(page, 'BitBtn1', 25);
  await moveFocus(page, 'BitBtn1', 'BitBtn3');
  // One press passes two stages: two lines, the question, its answer.
  await page.keyboard.press('Space');
  await h.expectBoxes(page, [['アゲハ「寂しい」', 'アゲハ「虚しい」'], '大空「君には味方がたくさんいるだろう」'], { key: 'Enter' });
  const question = await h.waitBox(page);
  assert.equal(question.text, 'アゲハ「どうしてそうなるの？」');
  assert.equal(question.focused, 'はい(Y)');
  await h.answerBox(page, { key: 'Enter' });
  await h.expectBoxes(page, ['アゲハ「うそ」'], { key: 'Space' });
  assert.equal(await focused(page), 'BitBtn3', 'the focus is back on the button after the boxes');
  await moveFocus(page, 'BitBtn3', 'BitBtn4');
  await h.pressKey(page, 'BitBtn4', 35);
  await moveFocus(page, 'BitBtn4', 'BitBtn2');
  await h.pressKey(page, 'BitBtn2', 9);
  await page.keyboard.press('Space');
  await h.expectBoxes(page, ['アゲハ「楽しいね」', '大空「あっそ、よかったね」'], { key: 'Enter' });
  await h.pressKey(page, 'BitBtn2', 9);
  await page.keyboard.press('Space');
  await h.waitBox(page);
}
const rightEndingLines = ['アゲハ「弱く生きたくない、いつも楽しくありたい」', '大空「君はいつも楽しくていいな、僕がいなくても大丈夫だよ」'];

test('the right ending, by keyboard, closes the first ten plays', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await playToRightEnding(page);
  await assertStopped(page);
  await assertStill(page, 'a4.bmp', 'b4.bmp');
  await h.expectBoxes(page, [...rightEndingLines, '不思議不思議'], { key: 'Enter' });
  assert.equal(await h.endedCount(page), 1);
  await context.close();
});

test('from the eleventh play on, the right ending lets the play go on', async () => {
  const { context, page } = await h.open(browser, server);
  await h.play(page);
  await h.importCount(page, '10\r\n');
  await page.waitForFunction(() => window.poroneka.count === 10);
  await page.reload();
  await page.waitForFunction(() => window.poroneka?.state === 'start');
  await h.play(page);
  await playToRightEnding(page);
  await h.expectBoxes(page, rightEndingLines, { key: 'Enter' });
  await h.waitTicks(page, 10);  // the animation goes on
  assert.equal(await h.state(page), 'playing');
  assert.equal(await h.closeWindow(page, '解読できた。'), 11);
  await context.close();
});
