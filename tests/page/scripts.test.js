// The page's scripts as the browser gets them: every module listed in index.html and staged
// by the build, each asking the browser to compile all of it while the page loads, none of them
// too long to read.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {web} = require('./fixture');

const html = fs.readFileSync(path.join(web, 'index.html'), 'utf8');
const listed = [...html.matchAll(/<script src="([^"]+)" defer><\/script>/g)].map((m) => m[1]);
// The service worker and the program's own prefix are not scripts of the page.
const modules = fs.readdirSync(web).filter((f) => f.endsWith('.js') && !['sw.js', 'compile-now.js'].includes(f));

test('index.html lists every module of the page, main.js last, and the build stages each', () => {
  assert.deepEqual(listed.filter((f) => f !== 'page-rules.js').sort(), modules.sort());
  assert.equal(listed[listed.length - 1], 'main.js');
  const staged = fs.readFileSync(path.join(web, 'Site.cmake'), 'utf8').match(/set\(PAGE_FILES([^)]*)\)/)[1].split(/\s+/);
  for (const m of modules) assert.ok(staged.includes(m), `${m} is staged`);
});

test('every module asks to be compiled at once, and none is over 400 lines', () => {
  for (const m of modules.concat(['compile-now.js'])) {
    const text = fs.readFileSync(path.join(web, m), 'utf8');
    assert.ok(text.startsWith('//# allFunctionsCalledOnLoad\n'), `${m} begins with the compile hint`);
    assert.ok(text.split('\n').length <= 400, `${m} is ${text.split('\n').length} lines`);
  }
});
