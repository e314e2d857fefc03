// When the program itself cannot load or stops, the page says so in its own words where the
// window would be; it is never left blank.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./support/harness');

let server, browser;
before(async () => { server = await h.serve(); browser = await h.launch(); });
after(async () => { await browser?.close(); await server?.close(); });

const wasm = () => fs.readFileSync(path.join(h.site, 'poroneka.wasm'));

// Each way the program fails to load, set up on a fresh profile before the page opens.
const cases = [
  { name: 'poroneka.wasm missing', setup: (c) => c.route('**/poroneka.wasm', (r) => r.fulfill({ status: 404, body: 'not found' })) },
  { name: 'poroneka.wasm cut short', setup: (c) => c.route('**/poroneka.wasm', (r) => r.fulfill({
    status: 200, contentType: 'application/wasm', body: wasm().subarray(0, 20000) })) },
  { name: 'no WebAssembly', setup: (c) => c.addInitScript(() => { delete window.WebAssembly; }) },
];

async function failureShown(page) {
  await page.waitForSelector('#failure', { state: 'visible' });
  const text = (await page.textContent('#failure')).trim();
  assert.equal(await page.evaluate(() => window.poroneka.state), 'failed');
  assert.equal(await page.isVisible('#window'), false);
  assert.equal(await page.isVisible('#play'), false, 'no Play that does nothing');
  return text;
}

test('a program that cannot load is said to be so, in the page\'s own words', async (t) => {
  for (const c of cases) {
    await t.test(c.name, async () => {
      const context = await browser.newContext({ locale: 'en-US' });
      await c.setup(context);
      const page = await context.newPage();
      await page.goto(server.url + '?seed=1');
      assert.match(await failureShown(page), /^The piece could not be loaded/);
      await context.close();
    });
  }
  await t.test('in Japanese', async () => {
    const context = await browser.newContext({ locale: 'ja-JP' });
    await cases[0].setup(context);
    const page = await context.newPage();
    await page.goto(server.url + '?seed=1');
    assert.match(await failureShown(page), /読み込め|読めません|できません/);
    await context.close();
  });
});

test('a program that stops in the middle of a play leaves a message, not a dead window', async (t) => {
  // While the page turns the loop, and while a box's loop runs inside a turn put aside.
  for (const where of ['playing', 'behind a box']) {
    await t.test(where, async () => {
      const { context, page } = await h.open(browser, server);
      await h.play(page);
      if (where === 'behind a box') await h.reachQuestion(page);
      // What the program calls on the page fails: the error goes up through the program.
      await page.evaluate(() => { window.Module.page.ticked = () => { throw new Error('a test stops it'); }; });
      assert.match(await failureShown(page), /^The piece stopped because of an error in the program \(.*a test stops it.*\)/);
      await context.close();
    });
  }
});

test('a choice the program does not take stops it before the play, said where the window would be', async (t) => {
  const cases = [
    // A word the page never hands: it is not dropped.
    { name: 'an unknown option', query: '?seed=1', words: ' --bogus', says: /\(Unknown option 'bogus'\.\)/ },
    // The address passes the page's check of digits, and is too large a seed.
    { name: 'a seed past the largest', query: '?seed=99999999999999999999', words: '',
      says: /\(Invalid seed '99999999999999999999': a whole number from 0 to 18446744073709551615 is expected\.\)/ },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const { context, page } = await h.open(browser, server, { query: c.query });
      await page.waitForFunction(() => window.Module && window.Module.page);
      await page.evaluate((words) => {
        const side = window.Module.page;
        const options = side.options.bind(side);
        side.options = () => options() + words;
      }, c.words);
      await page.click('#play');
      assert.match(await failureShown(page), c.says);
      await context.close();
    });
  }
});

test('a picture of the site that is missing or came cut short is named in the box, with what is wrong with it', async (t) => {
  const cases = [
    { name: 'missing', answer: (r) => r.fulfill({ status: 404, body: 'not found' }), says: /"[^"]*title\.bmp": the file does not exist\./ },
    { name: 'cut short', answer: async (r) => {
      const response = await r.fetch();
      const body = await response.body();
      await r.fulfill({ response, body: body.subarray(0, body.length >> 1) });
    }, says: /"[^"]*title\.bmp": the file is not a valid Windows bitmap/ },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const context = await browser.newContext({ locale: 'en-US' });
      await context.route('**/cg/title.bmp', c.answer);
      const { page } = await h.open(browser, server, { context });
      await page.click('#play');
      const box = await h.waitBox(page);
      assert.match(box.text, c.says);
      await context.close();
    });
  }
});
