#!/usr/bin/env python3
"""Writes the seed inputs under fuzz/corpus/: one small bitmap of each kind, and a few
drawing scripts. The output is committed; run this again only to change the seeds."""
import os
import random
import struct

here = os.path.dirname(os.path.abspath(__file__))


def bmp(width, height, bits, pixels, compression=0, palette=(), header=40, masks=(), clr_used=0):
    if header == 12:
        info = struct.pack('<IHHHH', 12, width, height, 1, bits)
        pal = b''.join(struct.pack('<BBB', c & 255, (c >> 8) & 255, c >> 16) for c in palette)
    else:
        info = struct.pack('<IiiHHIIiiII', header, width, height, 1, bits, compression, len(pixels),
                           3780, 3780, clr_used, 0)
        if header == 40:
            info += b''.join(struct.pack('<I', m) for m in masks)
        else:
            m = list(masks) + [0] * (4 - len(masks))
            info += struct.pack('<IIII', *m) + b'BGRs'
            info += bytes(header - 40 - 20)
        pal = b''.join(struct.pack('<BBBB', c & 255, (c >> 8) & 255, c >> 16, 0) for c in palette)
    off = 14 + len(info) + len(pal)
    return b'BM' + struct.pack('<IHHI', off + len(pixels), 0, 0, off) + info + pal + pixels


def rows(width, height, bits, value):
    out = b''
    for y in range(height):
        if bits < 8:
            acc, n, row = 0, 0, b''
            for x in range(width):
                acc = (acc << bits) | (value(x, y) & ((1 << bits) - 1))
                n += bits
                if n == 8:
                    row += bytes([acc]); acc, n = 0, 0
            if n:
                row += bytes([acc << (8 - n)])
        else:
            row = b''.join(value(x, y).to_bytes(bits // 8, 'little') for x in range(width))
        out += row + bytes(-len(row) % 4)
    return out


def write(target, name, data):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


pal16 = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
         0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
idx = lambda n: (lambda x, y: (x + 2 * y) % n)
col = lambda x, y: (x * 40) << 16 | (y * 60) << 8 | 0x33
write('fuzz_bmp', '1bit.bmp', bmp(9, 3, 1, rows(9, 3, 1, idx(2)), palette=[0, 0xFFFFFF]))
write('fuzz_bmp', '4bit.bmp', bmp(9, 3, 4, rows(9, 3, 4, idx(16)), palette=pal16))
write('fuzz_bmp', '8bit-short-table.bmp', bmp(5, 3, 8, rows(5, 3, 8, idx(6)), palette=pal16[:6], clr_used=6))
write('fuzz_bmp', '16bit-555.bmp', bmp(5, 2, 16, rows(5, 2, 16, lambda x, y: x * 0x1234 + y)))
write('fuzz_bmp', '16bit-565.bmp', bmp(5, 2, 16, rows(5, 2, 16, lambda x, y: x * 0x0841 + y), compression=3,
                                        masks=(0xF800, 0x07E0, 0x001F)))
write('fuzz_bmp', '24bit-top-down.bmp', bmp(5, -2, 24, rows(5, 2, 24, col)))
write('fuzz_bmp', '32bit-v5.bmp', bmp(3, 2, 32, rows(3, 2, 32, col), header=124, compression=3,
                                       masks=(0xFF0000, 0xFF00, 0xFF)))
write('fuzz_bmp', 'os2-8bit.bmp', bmp(4, 2, 8, rows(4, 2, 8, idx(16)), header=12, palette=pal16 * 16))
write('fuzz_bmp', 'rle8.bmp', bmp(4, 3, 8, bytes([3, 1, 1, 2, 0, 0, 0, 3, 3, 2, 1, 0, 0, 2, 1, 1, 2, 5, 0, 1]),
                                   compression=1, palette=pal16[:4]))
write('fuzz_bmp', 'rle4.bmp', bmp(5, 2, 4, bytes([5, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1]), compression=2,
                                   palette=pal16))

rng = random.Random(3)
for i in range(6):
    write('fuzz_canvas', 'script%d' % i, bytes(rng.randrange(256) for _ in range(64 + 48 * i)))
