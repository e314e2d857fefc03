//# allFunctionsCalledOnLoad
// Files in the program's file system: the folders beside it, the shipped files put there,
// and a file of the player's placed with only the byte ranges the program reads.
'use strict';

const Files = (function () {
  function entries(FS, folder) {
    try {
      return FS.readdir(folder).filter((n) => n !== '.' && n !== '..');
    } catch (e) {
      return [];
    }
  }

  // Takes away every file in `folder` named `name` in any case, so the one written next is
  // the only one.
  function unlinkCaseTwins(FS, folder, name) {
    for (const other of entries(FS, folder))
      if (other.toLowerCase() === name.toLowerCase()) FS.unlink(folder + '/' + other);
  }

  // Writes a file, taking away any other whose name differs only in case.
  function put(FS, path, bytes) {
    const slash = path.lastIndexOf('/');
    unlinkCaseTwins(FS, path.slice(0, slash), path.slice(slash + 1));
    FS.writeFile(path, bytes);
  }

  // The bytes of `ranges` ([offset, end] pairs) of a Blob; ranges close together (a picture's
  // rows) are read in one go, a span at a time, and only the ranges themselves are kept. Each
  // read of the store costs far more than its bytes.
  const SpanGap = 64 * 1024;
  async function readRanges(blob, ranges) {
    const sorted = ranges.filter(([a, b]) => b > a).sort((x, y) => x[0] - y[0]);
    const spans = [];
    for (const [a, b] of sorted) {
      const last = spans[spans.length - 1];
      if (last && a - last.end < SpanGap) {
        last.end = Math.max(last.end, b);
        last.parts.push([a, b]);
      } else spans.push({offset: a, end: b, parts: [[a, b]]});
    }
    const chunks = [];
    await Promise.all(spans.map(async (span) => {
      const bytes = new Uint8Array(await blob.slice(span.offset, span.end).arrayBuffer());
      if (span.parts.length === 1) chunks.push({offset: span.offset, bytes});
      else for (const [a, b] of span.parts) chunks.push({offset: a, bytes: bytes.slice(a - span.offset, b - span.offset)});
    }));
    return chunks.sort((x, y) => x.offset - y.offset);
  }

  // A file kept in part: `blob` holds only the `keeps` ranges of the file ([offset, end],
  // sorted, apart), one after the other. The chunks of `ranges` of the file, as readRanges
  // gives them; a range not all kept is refused, naming it (the readers reached further when
  // the file was kept: the player chooses it again).
  function keptRanges(keeps, ranges) {
    const within = [];  // [[offset in the blob, end in the blob, offset in the file]]
    for (const [a, b] of ranges) {
      if (b <= a) continue;
      let at = a, blobAt = 0;
      for (const [ka, kb] of keeps) {
        if (at < b && at >= ka && at < kb) {
          const end = Math.min(b, kb);
          within.push([blobAt + at - ka, blobAt + end - ka, at]);
          at = end;
        }
        blobAt += kb - ka;
      }
      if (at < b) throw new Error('bytes ' + at + ' to ' + b + ' are not kept');
    }
    return within;
  }
  async function readKept(blob, keeps, ranges) {
    const within = keptRanges(keeps, ranges);
    const chunks = await readRanges(blob, within.map(([a, b]) => [a, b]));
    const fileOffset = new Map(within.map(([a, , f]) => [a, f]));
    return chunks.map((c) => ({offset: fileOffset.get(c.offset), bytes: c.bytes}))
      .sort((x, y) => x.offset - y.offset);
  }

  // A read-only file of `size` bytes at `path` holding only `chunks`; what lies between them
  // reads as zeros (the program never reads there). It takes the place of any file whose name
  // differs only in case.
  function placeFile(FS, path, size, chunks) {
    const slash = path.lastIndexOf('/');
    const folder = path.slice(0, slash), name = path.slice(slash + 1);
    unlinkCaseTwins(FS, folder, name);
    const node = FS.createFile(folder, name, {}, true, false);
    Object.defineProperty(node, 'usedBytes', {get: () => size});
    const ops = Object.assign({}, node.stream_ops);
    ops.read = (stream, buffer, offset, length, position) => {
      if (position >= size) return 0;
      const n = Math.min(length, size - position);
      buffer.fill(0, offset, offset + n);
      for (const c of chunks) {
        if (c.offset >= position + n) break;
        const from = Math.max(c.offset, position), to = Math.min(c.offset + c.bytes.length, position + n);
        if (from < to) buffer.set(c.bytes.subarray(from - c.offset, to - c.offset), offset + from - position);
      }
      return n;
    };
    node.stream_ops = ops;
  }

  // The folders beside the program, as soon as it is loaded.
  function makeFolders(FS) {
    for (const f of Rules.Files.Folders)
      try { FS.mkdir(f); } catch (e) { /* already there */ }
  }

  // Fetched while the player reads the warning (the service worker has them offline): the
  // piece's files, and the subtitles' languages, then each one's PO file. A file that cannot
  // be fetched is missing, and the program says so in its box.
  async function fetchBytes(name) {
    let bytes;
    try {
      const response = await fetch(name);
      if (!response.ok) return null;
      bytes = new Uint8Array(await response.arrayBuffer());
    } catch (e) {
      return null;
    }
    // The pictures come packed smaller (pictures.js gives back their very bytes). One that came
    // damaged (cut short on its way) is handed on as it came: the program then says it cannot
    // read it as a bitmap, not that it is missing.
    return unpackPicture(bytes).catch(() => bytes);
  }
  async function fetchShipped() {
    const files = {};
    await Promise.all(Rules.Files.Shipped.map(async (name) => {
      const bytes = await fetchBytes(name);
      if (bytes) files[name] = bytes;
    }));
    return files;
  }
  // The shipped subtitles' languages; the PO file of one of them only once it is chosen (the
  // one the choice starts at is fetched at once), so that a visit fetches no other language's.
  async function fetchSubtitleList() {
    try {
      const response = await fetch(Rules.Files.SubtitlesFolder + '/languages.json');
      return response.ok ? await response.json() : [];
    } catch (e) {
      return [];  // no subtitles can be fetched: the choice offers None alone
    }
  }
  const subtitleFiles = new Map();  // code -> the bytes of its shipped PO file, or null
  function subtitleFile(list, code) {
    if (!subtitleFiles.has(code)) {
      subtitleFiles.set(code, list.then((codes) => (codes.includes(code) ? fetchBytes(Rules.Files.subtitlesOf(code)) : null))
        .catch(() => null));
    }
    return subtitleFiles.get(code);
  }

  // The shipped files (the shipped record only where the store had none); the program puts the
  // player's own files over them once the player has chosen.
  function putShipped(FS, files) {
    const stored = entries(FS, Rules.Files.RecordFolder).includes(Rules.Files.RecordName);
    for (const name of Rules.Files.Shipped) {
      if (!files[name] || (stored && name === Rules.Files.ShippedRecord)) continue;
      put(FS, Rules.Files.Folder + '/' + name, files[name]);
    }
  }
  // The chosen language's shipped subtitles beside the program before it starts (the player's
  // own file of that language goes over it).
  function putSubtitles(FS, code, bytes) {
    if (code && bytes) FS.writeFile(Rules.Files.Folder + '/' + Rules.Files.subtitlesOf(code), bytes);
  }

  return {entries, put, readRanges, readKept, placeFile, makeFolders, fetchShipped, fetchSubtitleList, subtitleFile, putShipped, putSubtitles};
})();
if (typeof module === 'object') module.exports = Files;
