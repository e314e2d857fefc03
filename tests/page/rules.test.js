// What the page takes from the portable layer: the twins grouped as the rule groups them, the
// subtitles' paths, and (with a built site) every name the page's scripts use there, tied to
// the C++ it is made from.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {page, web} = require('./fixture');
const Rules = page('portable.js');

test('twins: one pair per place the rule names', () => {
  const v = (name, verdict, place, extra) => ({name, verdict, place, extra});
  const pairs = Rules.twinPairs([
    v('F/CG/Title.Bmp', 'twin', 'cg/title.bmp', 'F/cg/title.bmp'), v('F/cg/a1.bmp', 'taken', 'cg/a1.bmp'),
    v('F/cg/title.bmp', 'twin', 'cg/title.bmp', 'F/CG/Title.Bmp'), v('F/lang/pt_BR.po', 'twin', 'lang/pt_br.po', 'F/lang/pt_br.po'),
    v('F/lang/pt_br.po', 'twin', 'lang/pt_br.po', 'F/lang/pt_BR.po'),
  ]);
  assert.deepEqual(pairs, [['F/CG/Title.Bmp', 'F/cg/title.bmp'], ['F/lang/pt_BR.po', 'F/lang/pt_br.po']]);
});

test('a subtitles file\'s place and its language', () => {
  assert.equal(Rules.Files.languageOfPlace(Rules.Files.subtitlesOf('pt_BR')), 'pt_BR');
  assert.equal(Rules.Files.languageOfPlace('cg/title.bmp'), '');
});

// Every Rules.X.Y and Bridge.Event.Y the page's scripts name, from their text.
function namesUsed() {
  const used = new Set();
  for (const file of fs.readdirSync(web).filter((f) => f.endsWith('.js'))) {
    const text = fs.readFileSync(path.join(web, file), 'utf8');
    for (const m of text.matchAll(/\bRules\.(Files|Event|Control|Box|Result|Messages)\.(\w+)/g)) used.add(m[1] + '.' + m[2]);
    for (const m of text.matchAll(/\bRules\.(OwnHeadBytes|CountReadBytes)\b/g)) used.add(m[1]);
    for (const m of text.matchAll(/\bBridge\.Event\.(\w+)/g)) used.add('Event.' + m[1]);
  }
  return used;
}

const site = process.env.PORONEKA_SITE;
test('the page uses only what the portable layer gives, and that is what the C++ says',
  {skip: !(site && fs.existsSync(path.join(site, 'page-rules.js'))) && 'no built site (PORONEKA_SITE)'}, () => {
    const made = globalThis.PORONEKA_RULES;
    const helpers = new Set(['Files.subtitlesOf', 'Files.languageOfPlace']);
    for (const name of namesUsed()) {
      if (helpers.has(name)) continue;
      const value = name.split('.').reduce((o, k) => (o === undefined ? o : o[k]), made);
      assert.notEqual(value, undefined, `${name}, which the page uses, is not in page-rules.js`);
    }
    // The codes the page and the program exchange, against the program's own header.
    const header = fs.readFileSync(path.join(web, '..', 'platform', 'web', 'Page.h'), 'utf8');
    const enumOf = (name) => {
      const body = header.match(new RegExp('enum ' + name + ' \\{([^}]*)\\}'))[1];
      return Object.fromEntries([...body.matchAll(/Page(\w+) = (\d+)/g)].map((m) => [m[1], Number(m[2])]));
    };
    const events = enumOf('PageEventKind');
    delete events.None;
    assert.deepEqual(made.Event, events);
    assert.deepEqual(made.Control, enumOf('PageControlKind'));
    assert.deepEqual(made.Box, Object.fromEntries(Object.entries(enumOf('PageBoxKind')).map(([k, v]) => [k.replace(/Box$/, ''), v])));
  });

test('the page\'s scripts hold none of the piece\'s rules: no file of the piece, no language code pattern, no limit', () => {
  const copies = [
    [/\b(title|[ab][1-5])\.bmp\b/i, 'a picture of the piece'],
    [/\b(name|my)\.dat\b/i, 'a data file of the piece'],
    [/\[a-z\]\{2,3\}/, 'a language-code pattern'],
    [/\b4096\b/, 'the head the program reads'],
    [/\*\s*1024\s*\*\s*1024/, 'a limit in MiB'],
    [/\/poroneka\/(dat|cg|lang)\b/, 'a folder of the program\'s'],
  ];
  for (const file of fs.readdirSync(web).filter((f) => f.endsWith('.js') && f !== 'sw.js')) {
    const text = fs.readFileSync(path.join(web, file), 'utf8');
    for (const [pattern, what] of copies) assert.doesNotMatch(text, pattern, `${file} holds ${what}`);
  }
});
