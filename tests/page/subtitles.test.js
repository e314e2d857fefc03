// The language the subtitles' choice starts at.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {page} = require('./fixture');
const Subtitles = page('subtitles.js');

// The rule as the portable layer gives it, for this test: the first locale's language, else English.
const forLocale = ([locale], languages) => {
  const name = locale.replace('-', '_');
  for (const code of [name, name.split('_')[0], 'en']) if (languages.includes(code)) return code;
  return '';
};

test('the choice starts at the player\'s kept choice, else at what the rules give for the browser', () => {
  const languages = ['en', 'pt_BR'];
  const cases = [
    {kept: 'pt_BR', browser: 'en-US', want: 'pt_BR'},
    {kept: '', browser: 'pt-BR', want: '', why: 'None, kept, stays None'},
    {kept: 'fr', browser: 'pt-BR', want: '', why: 'a kept language no longer there is None'},
    {kept: null, browser: 'pt-BR', want: 'pt_BR'},
    {kept: null, browser: 'de-DE', want: 'en'},
    {kept: null, browser: 'ja', want: '', why: 'a Japanese page reads the piece as written'},
    {kept: 'en', browser: 'ja', want: 'en', why: 'a Japanese reader\'s kept choice holds'},
  ];
  for (const c of cases)
    assert.equal(Subtitles.initial(languages, c.kept, [c.browser], forLocale), c.want, c.why || JSON.stringify(c));
});

test('a language code\'s web tag', () => {
  assert.equal(Subtitles.languageTag('pt_BR'), 'pt-BR');
  assert.equal(Subtitles.languageTag('sr@latin'), 'sr');
  assert.equal(Subtitles.languageTag('en'), 'en');
});
