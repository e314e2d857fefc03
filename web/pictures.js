//# allFunctionsCalledOnLoad
// The site ships its pictures packed smaller without loss (web/site.py): this gives back
// the very bytes of the bitmap before the program reads them. Anything else (a picture of the
// piece's own put in place of ours) is handed on as it is.
'use strict';

const PictureMagic = [0x50, 0x4e, 0x4b, 0x70];  // "PNKp"

async function unpackPicture(bytes) {
  if (bytes.length < 4 || PictureMagic.some((b, i) => bytes[i] !== b)) return bytes;
  const stream = new Blob([bytes.subarray(4)]).stream().pipeThrough(new DecompressionStream('deflate'));
  const data = new Uint8Array(await new Response(stream).arrayBuffer());
  const view = new DataView(data.buffer);
  const header = view.getUint32(0, true), stride = view.getUint32(4, true), rows = view.getUint32(8, true);
  const bpp = data[12], kind = data[13];
  const start = 14 + header, end = start + rows * stride;
  if (end > data.length) throw new Error('a packed picture cut short');
  const out = new Uint8Array(data.length - 14);
  out.set(data.subarray(14, start), 0);
  out.set(data.subarray(end), header + rows * stride);
  // Each row unfiltered as PNG does, against the row above (still with its colours moved).
  for (let y = 0; y < rows; y++) {
    const row = header + y * stride, up = row - stride, from = start + y * stride;
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? out[row + i - bpp] : 0;
      const b = y > 0 ? out[up + i] : 0;
      const c = i >= bpp && y > 0 ? out[up + i - bpp] : 0;
      let x = data[from + i];
      if (kind === 1) x += a;
      else if (kind === 2) x += b;
      else if (kind === 3) x += (a + b) >> 1;
      else if (kind === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        x += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[row + i] = x;
    }
  }
  // Then each pixel's first and third byte get back its second.
  for (let y = 0; y < rows; y++) {
    const row = header + y * stride;
    for (let x = 0; x + bpp <= stride; x += bpp) {
      out[row + x] += out[row + x + 1];
      out[row + x + 2] += out[row + x + 1];
    }
  }
  return out;
}

if (typeof module !== 'undefined') module.exports = { unpackPicture };
