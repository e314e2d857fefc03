// Placing a file of the player's: only the byte ranges the program reads are read from the
// browser's store, a span at a time, and the file in the program's file system reads as the
// whole file would wherever the program looks.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {page} = require('./fixture');
const Files = page('files.js');

// A Blob that counts its reads.
function countedBlob(bytes) {
  const blob = new Blob([bytes]);
  const reads = [];
  return {
    size: blob.size, reads,
    slice(a, b) { reads.push([a, b]); return blob.slice(a, b); },
  };
}

const bytes = Uint8Array.from({length: 300 * 1024}, (_, i) => (i * 7 + 3) & 0xff);

test('ranges read: close ones in one span, far ones apart, only the ranges kept', async (t) => {
  const cases = [
    {name: 'a picture\'s rows, close together', ranges: [[0, 54], [1000, 1600], [2000, 2600]], reads: [[0, 2600]]},
    {name: 'given out of order', ranges: [[2000, 2600], [0, 54]], reads: [[0, 2600]]},
    {name: 'far apart', ranges: [[0, 10], [200 * 1024, 200 * 1024 + 10]], reads: [[0, 10], [200 * 1024, 200 * 1024 + 10]]},
    {name: 'empty ones left out', ranges: [[50, 50], [60, 40], [5, 9]], reads: [[5, 9]]},
    {name: 'overlapping', ranges: [[0, 100], [50, 150]], reads: [[0, 150]]},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const blob = countedBlob(bytes);
      const chunks = await Files.readRanges(blob, c.ranges);
      assert.deepEqual(blob.reads.sort((x, y) => x[0] - y[0]), c.reads);
      const wanted = c.ranges.filter(([a, b]) => b > a).sort((x, y) => x[0] - y[0]);
      assert.deepEqual(chunks.map((k) => [k.offset, k.offset + k.bytes.length]), wanted);
      for (const k of chunks) assert.deepEqual(k.bytes, bytes.slice(k.offset, k.offset + k.bytes.length));
    });
  }
});

// Just enough of emscripten's FS for placing: folders of nodes by name.
function fakeFS() {
  const folders = new Map([['/p/cg', new Map([['Title.BMP', {}], ['a1.bmp', {}]])]]);
  return {
    folders,
    readdir: (f) => ['.', '..', ...folders.get(f).keys()],
    unlink: (p) => { const i = p.lastIndexOf('/'); folders.get(p.slice(0, i)).delete(p.slice(i + 1)); },
    createFile(folder, name) {
      const node = {stream_ops: {read: () => { throw new Error('the original read'); }}};
      folders.get(folder).set(name, node);
      return node;
    },
  };
}

test('a placed file reads as the whole file where the program reads, zeros elsewhere, and stands alone', () => {
  const FS = fakeFS();
  const size = 5000;
  const chunks = [{offset: 0, bytes: bytes.slice(0, 54)}, {offset: 1000, bytes: bytes.slice(1000, 1100)}];
  Files.placeFile(FS, '/p/cg/title.bmp', size, chunks);
  assert.deepEqual([...FS.folders.get('/p/cg').keys()].sort(), ['a1.bmp', 'title.bmp'], 'its twin by case is gone');
  const node = FS.folders.get('/p/cg').get('title.bmp');
  assert.equal(node.usedBytes, size);
  const read = (position, length) => {
    const buffer = new Uint8Array(length + 8).fill(0xee);
    const n = node.stream_ops.read({}, buffer, 4, length, position);
    return {n, got: buffer.slice(4, 4 + n), around: [...buffer.slice(0, 4), ...buffer.slice(4 + length)]};
  };
  const across = read(40, 1100);  // from the head, through the gap, into the second range
  assert.equal(across.n, 1100);
  assert.deepEqual(across.got.slice(0, 14), bytes.slice(40, 54));
  assert.ok(across.got.slice(14, 960).every((b) => b === 0), 'between the ranges: zeros');
  assert.deepEqual(across.got.slice(960, 1060), bytes.slice(1000, 1100));
  assert.ok(across.around.every((b) => b === 0xee), 'nothing written outside what was asked');
  assert.equal(read(4990, 100).n, 10, 'the end of the file');
  assert.equal(read(size, 10).n, 0, 'past the end');
});

test('a file kept in part gives the bytes of the file where it is kept, and refuses what it is not', async (t) => {
  const keeps = [[0, 54], [1000, 1600], [5000, 5100]];
  const blob = new Blob(keeps.map(([a, b]) => bytes.slice(a, b)));
  const cases = [
    {name: 'the head', ranges: [[0, 54]]},
    {name: 'parts of two kept ranges, out of order', ranges: [[5010, 5100], [1200, 1300], [10, 20]]},
    {name: 'the end of a kept range', ranges: [[1500, 1600]]},
    {name: 'across a gap', ranges: [[40, 1100]], refused: /bytes 54 to 1100 are not kept/},
    {name: 'past the last', ranges: [[5050, 5200]], refused: /bytes 5100 to 5200 are not kept/},
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      if (c.refused) return assert.rejects(Files.readKept(blob, keeps, c.ranges), c.refused);
      const chunks = await Files.readKept(blob, keeps, c.ranges);
      const wanted = c.ranges.slice().sort((x, y) => x[0] - y[0]);
      assert.deepEqual(chunks.map((k) => [k.offset, k.offset + k.bytes.length]), wanted);
      for (const k of chunks) assert.deepEqual(k.bytes, bytes.slice(k.offset, k.offset + k.bytes.length));
    });
  }
});
