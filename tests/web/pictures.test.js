// The site ships its pictures packed smaller; the page gives the program their very bytes.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('./support/harness');
const { unpackPicture } = require('../../web/pictures.js');

test('each shipped picture unpacks to the bytes of the piece\'s picture, and is smaller for it', async () => {
  const names = fs.readdirSync(path.join(h.assets, 'cg')).filter((n) => n.endsWith('.bmp'));
  assert.equal(names.length, 11);
  let packed = 0, plain = 0;
  for (const name of names) {
    const shipped = fs.readFileSync(path.join(h.site, 'cg', name));
    const original = fs.readFileSync(path.join(h.assets, 'cg', name));
    assert.ok(Buffer.from(await unpackPicture(new Uint8Array(shipped))).equals(original), name);
    packed += zlib.gzipSync(shipped, { level: 9 }).length;
    plain += zlib.gzipSync(original, { level: 9 }).length;
  }
  assert.ok(packed < 0.8 * plain, `packed ${packed} bytes against ${plain} gzipped`);
});

test('a bitmap, or any file not packed, is handed on as it is', async () => {
  for (const bytes of [h.bitmap(3, 2, [1, 2, 3]), Buffer.from('PNK'), Buffer.alloc(0)]) {
    assert.ok(Buffer.from(await unpackPicture(new Uint8Array(bytes))).equals(bytes));
  }
});

test('a packed picture cut short is refused, not unpacked into another picture', async () => {
  const shipped = fs.readFileSync(path.join(h.site, 'cg', 'a1.bmp'));
  await assert.rejects(unpackPicture(new Uint8Array(shipped.subarray(0, shipped.length >> 1))));
});
