// The one yes/no question of the right track and its answers: Yes, No, and the box
// dismissed otherwise (its close box, Esc), which counts as not Yes.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

const answers = [
  { how: 'はい(Y)', line: 'アゲハ「うそ」' },
  { how: 'いいえ(N)', line: 'アゲハ「またそれだわ････」' },
  { how: 'close', line: 'アゲハ「またそれだわ････」' },
  { how: { key: 'Escape' }, line: 'アゲハ「またそれだわ････」' },
];

test('the question and its answers', async (t) => {
  for (const a of answers) {
    await t.test(JSON.stringify(a.how), async () => {
      const { context, page } = await h.open(browser, server);
      await h.play(page);
      const q = await h.reachQuestion(page);
      assert.deepEqual({ ...q, modal: undefined }, { modal: undefined, caption: '確認', text: 'アゲハ「どうしてそうなるの？」',
        buttons: ['はい(Y)', 'いいえ(N)'], focused: 'はい(Y)' });
      assert.equal(q.modal, true);
      assert.ok(await page.getByRole('dialog', { name: '確認' }).isVisible(), 'the question is named by its caption');
      assert.equal(await page.getAttribute('dialog.box[open] button.box-close', 'aria-label'), 'Close');
      const t0 = await h.ticks(page);
      await h.waitTicks(page, 5);  // the screen goes on behind the question
      assert.ok(await h.ticks(page) >= t0 + 5);
      await h.answerBox(page, a.how);
      await h.expectBoxes(page, [a.line]);
      assert.equal(await h.openBox(page), null, 'no box after the answer line');
      assert.equal(await h.state(page), 'playing');
      // The loop the boxes held up goes on after them: the screen ticks again.
      await h.waitTicks(page, 5);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
