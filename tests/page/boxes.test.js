// A box's buttons as the program hands them: mnemonics and what Esc answers.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {page} = require('./fixture');
const Boxes = page('boxes.js');

test('a caption\'s mnemonic', () => {
  const cases = [
    ['はい(&Y)', {before: 'はい(', key: 'Y', after: ')'}],
    ['&OK', {before: '', key: 'O', after: 'K'}],
    ['OK', {before: 'OK', key: '', after: ''}],
    ['end&', {before: 'end&', key: '', after: ''}],
  ];
  for (const [caption, parts] of cases) assert.deepEqual(Boxes.mnemonicParts(caption), parts, caption);
});

test('the buttons\' lines: each button\'s result and subtitle, Esc\'s answer, then the keys in their order', () => {
  assert.deepEqual(Boxes.buttonLines(['はい(&Y)\t6\tYes', 'いいえ(&N)\t7\t', '\t7', '\t\tY\t0', '\t\tN\t1', '\t\tJ\t0'], 2), {
    buttons: [{label: 'はい(&Y)', result: 6, subtitle: 'Yes'}, {label: 'いいえ(&N)', result: 7, subtitle: ''}],
    escape: 7,
    keys: [{key: 'Y', button: 0}, {key: 'N', button: 1}, {key: 'J', button: 0}],
  });
  assert.deepEqual(Boxes.buttonLines(['OK\t1'], 2), {buttons: [{label: 'OK', result: 1, subtitle: ''}], escape: 2, keys: []},
    'without a last line, Esc answers as the close box');
});
