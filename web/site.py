#!/usr/bin/env python3
"""Build steps of the web site (build/web/site), called by web/Site.cmake.

  messages TS OUT         the page's table of messages in one language from its translation file
  page HTML OUT TS...     the page with the languages it has texts in, and the texts its head says by itself in each
  chars OUT FILE...       every character the page, its buttons and its boxes can show
  language-chars OUT FILE...  every character a language's .ts and .po files translate into
  icons PNG OUTDIR        the desktop icon enlarged (whole pixels) to the sizes a browser installs,
                          and a maskable one with the picture inside the mask's safe zone
  screenshots PNG OUTDIR  the window's picture in the page, wide and narrow, for the install dialog
  picture BMP OUT         a picture packed smaller, without loss: web/pictures.js gives back its very bytes
  worker SITE TEMPLATE    the service worker with the site's files, the digest of each, and their version
"""
import hashlib
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib


def web_tag(ts_path):
    """The language of translations/poroneka_zh_TW.ts as the page names it: "zh-TW"."""
    return re.sub(r'^.*poroneka_(.+)\.ts$', r'\1', ts_path.replace(os.sep, '/')).replace('_', '-')


def messages(ts_path, out_path):
    table = {}
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            if source is None or translation is None or translation.get('type') in ('unfinished', 'obsolete'):
                continue
            if translation.text:
                table[name + '\u0004' + source] = translation.text
    tag = web_tag(ts_path)
    text = '// Made from translations/%s by web/site.py; do not edit.\n' % os.path.basename(ts_path)
    text += 'self.PORONEKA_%s = ' % tag.upper().replace('-', '_')
    text += json.dumps(table, ensure_ascii=False, sort_keys=True, indent=0) + ';\n'
    write_if_changed(out_path, text.encode('utf-8'))


# What the page's head says before any script of the page has run: the English sources of
# texts.js, with their translations.
HEAD_TEXTS = {'loading': 'Loading the piece…', 'failed': 'The piece could not be loaded: %1'}


def page(html_path, out_path, ts_paths):
    languages = sorted(set(['en'] + [web_tag(p) for p in ts_paths]))
    said = {key: {'en': source} for key, source in HEAD_TEXTS.items()}
    for ts_path in ts_paths:
        language = re.sub(r'^poroneka_(.+)\.ts$', r'\1', os.path.basename(ts_path)).replace('_', '-')
        for context in ET.parse(ts_path).getroot().iter('context'):
            if context.findtext('name') != 'Page':
                continue
            for message in context.iter('message'):
                translation = message.find('translation')
                for key, source in HEAD_TEXTS.items():
                    if (message.findtext('source') == source and translation is not None and translation.text
                            and translation.get('type') not in ('unfinished', 'obsolete')):
                        said[key][language] = translation.text
    text = open(html_path, encoding='utf-8').read()
    assert '@PAGE_LANGUAGES@' in text and '@HEAD_TEXTS@' in text
    text = text.replace('@PAGE_LANGUAGES@', json.dumps(languages))
    text = text.replace('@HEAD_TEXTS@', json.dumps(said, ensure_ascii=False, sort_keys=True))
    write_if_changed(out_path, text.encode('utf-8'))


def translated_text(path):
    """What a language's files say in it: the translations of a .ts file, the msgstr of a .po."""
    if path.endswith('.ts'):
        return ''.join(t.text or '' for t in ET.parse(path).getroot().iter('translation'))
    text, keep = [], False
    for line in open(path, encoding='utf-8', errors='replace'):
        line = line.strip()
        if line.startswith('msgstr'):
            keep = True
            line = line[line.find('"'):]
        elif not line.startswith('"'):
            keep = False
        if keep and line.startswith('"'):
            text.append(line[1:-1])
    return ''.join(text)


def chars(out_path, files, translations=False):
    """Every character of the files, or with translations=True of what they translate into."""
    seen = set(chr(c) for c in range(0x20, 0x7f))
    # The full-width forms a caption may use, and the ellipsis of the page's tools.
    seen.update('…（）「」『』、。・ー～！？　')
    for path in files:
        if translations:
            text = translated_text(path)
        else:
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
        for ch in text:
            if ord(ch) > 0x7f and ch != '\ufffd' and not (0xd800 <= ord(ch) <= 0xdfff):
                seen.add(ch)
    write_if_changed(out_path, ''.join(sorted(seen)).encode('utf-8'))


def read_png(path):
    """An 8-bit RGB or RGBA PNG as rows of RGBA bytes."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), 'an 8-bit RGB or RGBA picture'
            bpp = 4 if colour == 6 else 3
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if bpp == 3:
            line = b''.join(bytes(line[x * 3:x * 3 + 3]) + b'\xff' for x in range(width))
        rows.append(bytes(line))
    return width, height, rows


def enlarge(rows, width, k):
    """Each pixel as a k x k square."""
    big = []
    for r in rows:
        line = b''.join(r[x * 4:x * 4 + 4] * k for x in range(width))
        big.extend([line] * k)
    return big


def place(width, height, colour, picture, pw, ph):
    """The picture centred on a field of one colour (RGBA bytes)."""
    left, top = (width - pw) // 2, (height - ph) // 2
    field = colour * width
    rows = []
    for y in range(height):
        if top <= y < top + ph:
            row = picture[y - top]
            line = bytearray(field)
            for x in range(pw):
                px = row[x * 4:x * 4 + 4]
                if px[3] == 255:
                    line[(left + x) * 4:(left + x) * 4 + 4] = px
                elif px[3]:
                    a = px[3]
                    line[(left + x) * 4:(left + x) * 4 + 3] = bytes(
                        (px[i] * a + colour[i] * (255 - a)) // 255 for i in range(3))
            rows.append(bytes(line))
        else:
            rows.append(field)
    return rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    raw = b''.join(b'\x00' + r for r in rows)
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    write_if_changed(path, png)


def icons(png_path, out_dir):
    width, height, rows = read_png(png_path)
    os.makedirs(out_dir, exist_ok=True)
    for size in (32, 192, 512):
        k = size // width
        write_png(os.path.join(out_dir, 'icon-%d.png' % size), width * k, height * k, enlarge(rows, width, k))
    # A launcher may cut a maskable icon to any shape that holds the middle circle of 80 %
    # of its width: the picture, on an opaque field, stays in the square inside that circle.
    size = 512
    k = int(size * 0.8 / 2 ** 0.5) // width
    write_png(os.path.join(out_dir, 'icon-maskable-512.png'), size, size,
              place(size, size, b'\x00\x00\x00\xff', enlarge(rows, width, k), width * k, height * k))


def screenshots(png_path, out_dir):
    width, height, rows = read_png(png_path)
    os.makedirs(out_dir, exist_ok=True)
    room = b'\x10\x10\x14\xff'
    for name, (w, h) in (('wide', (1280, 720)), ('narrow', (720, 1280))):
        k = min((w - 40) // width, (h - 40) // height)
        write_png(os.path.join(out_dir, 'screenshot-%s.png' % name), w, h,
                  place(w, h, room, enlarge(rows, width, k), width * k, height * k))


# A packed picture: MAGIC, then a zlib stream of
#   header length, row bytes, rows (u32 LE each), bytes per pixel, filter (u8 each),
#   the header as it is, the rows, each pixel's first and third byte less its second (as
#   WebP's lossless form does) and each row filtered as PNG filters it (one filter for all),
#   and the rest of the file as it is.
# A Windows bitmap's pixels compress about a third smaller so than the file does with gzip.
PICTURE_MAGIC = b'PNKp'


def pack_picture(data):
    header, stride, rows, bpp = len(data), 0, 0, 0
    if data[:2] == b'BM' and len(data) >= 54:
        offset, = struct.unpack('<I', data[10:14])
        width, height, planes, bits, compression = struct.unpack('<iiHHI', data[18:34])
        if bits in (24, 32) and compression in (0, 3) and width > 0:
            stride = (width * bits // 8 + 3) & ~3
            rows = min(abs(height), max(0, (len(data) - offset) // stride))
            header, bpp = offset, bits // 8
    pixels = data[header:header + rows * stride]
    body = bytearray()
    lines = []
    for y in range(rows):
        line = bytearray(pixels[y * stride:(y + 1) * stride])
        for x in range(0, stride // bpp * bpp, bpp):
            line[x] = (line[x] - line[x + 1]) & 255
            line[x + 2] = (line[x + 2] - line[x + 1]) & 255
        lines.append(bytes(line))
    best = None
    for kind in range(5):
        body = bytearray()
        prev = bytes(stride)
        for line in lines:
            body += filter_row(line, prev, bpp, kind)
            prev = line
        packed = zlib.compress(struct.pack('<IIIBB', header, stride, rows, bpp, kind) + data[:header] +
                               bytes(body) + data[header + rows * stride:], 9)
        if best is None or len(packed) < len(best):
            best = packed
    return PICTURE_MAGIC + best


def filter_row(line, prev, bpp, kind):
    out = bytearray(len(line))
    for i, x in enumerate(line):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1: x -= a
        elif kind == 2: x -= b
        elif kind == 3: x -= (a + b) >> 1
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            x -= a if pa <= pb and pa <= pc else b if pb <= pc else c
        out[i] = x & 255
    return bytes(out)


def picture(bmp_path, out_path):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    write_if_changed(out_path, pack_picture(open(bmp_path, 'rb').read()))


LANGUAGE_FILE = re.compile(r'^(messages-[A-Za-z-]+\.js|fonts/poroneka-(sc|tc|kr|cyrillic)\.woff2|lang/[^/]+\.po)$')


def worker(site, template):
    files = []
    for top, dirs, names in os.walk(site):
        dirs.sort()
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(top, name), site).replace(os.sep, '/')
            if rel != 'sw.js':
                files.append(rel)
    digest = hashlib.sha256()
    listed, later = [], []
    for rel in files:
        with open(os.path.join(site, rel), 'rb') as f:
            data = f.read()
        digest.update(rel.encode() + b'\0' + data)
        # The install dialog's screenshots play no part offline: the browser fetches them
        # itself when it shows that dialog, so a first visit does not download them.
        if rel.startswith('screenshots/'):
            continue
        # A language's messages, faces and subtitles are kept once a page has fetched them,
        # so a first visit fetches only those of its own language; so is the module that says
        # what of a player's own files is kept, fetched when a player first hands some in.
        if LANGUAGE_FILE.match(rel) or rel == 'keeps.js':
            later.append([rel, hashlib.sha256(data).hexdigest()])
        else:
            listed.append([rel, hashlib.sha256(data).hexdigest()])
    # The page is asked for as the site's folder too.
    listed.insert(0, ['./', dict(listed)['index.html']])
    text = open(template, encoding='utf-8').read()
    text = text.replace('@VERSION@', digest.hexdigest()[:16])
    text = text.replace('@FILES@', '[\n' + ',\n'.join('  ' + json.dumps(f) for f in listed) + '\n]')
    text = text.replace('@LATER@', '[\n' + ',\n'.join('  ' + json.dumps(f) for f in later) + '\n]')
    write_if_changed(os.path.join(site, 'sw.js'), text.encode('utf-8'))


def write_if_changed(path, data):
    if os.path.exists(path) and open(path, 'rb').read() == data:
        return
    with open(path, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    command, args = sys.argv[1], sys.argv[2:]
    {'messages': lambda: messages(*args), 'page': lambda: page(args[0], args[1], args[2:]), 'chars': lambda: chars(args[0], args[1:]),
     'language-chars': lambda: chars(args[0], args[1:], translations=True),
     'icons': lambda: icons(*args), 'picture': lambda: picture(*args), 'screenshots': lambda: screenshots(*args), 'worker': lambda: worker(*args)}[command]()
