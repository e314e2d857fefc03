#!/usr/bin/env python3
"""Writes the subtitles' template (poroneka.pot) from the code: every text the piece shows.

The game code's texts are its non-ASCII string literals (file names, control names and the
credit line drawn on the screen are ASCII; the overlay texts in screen/ are drawn on the
picture and not subtitled); the application title is set at start-up; the layer's box texts
are marked SUBTITLED. Each entry gets a note for the translator: who says the line, and where.

usage: make-pot.py SOURCE_DIR OUTPUT.pot VERSION
"""
import ast
import datetime
import os
import re
import subprocess
import sys
import tempfile

GAME = ['ui/Unit1.cpp', 'ui/LeftTrack.cpp', 'ui/RightTrack.cpp', 'data/PlayData.cpp', 'app/main.cpp']
LAYER = ['platform/Dialogs.cpp']

SPEAKERS = {'大空「': 'Ōzora', 'アゲハ「': 'Ageha'}
WHERE = {
    'ui/LeftTrack.cpp': "the left picture's story",
    'ui/RightTrack.cpp': "the right picture's story",
}
NOTES = {
    'ＶＥＬＭ３\u3000by 夕凪堂 / 作 みなせ かい':
        "The window's caption: the title, then the maker (夕凪堂, also written Yuunagi-dou) and the author.",
    '求める': 'A button under each picture: to seek, to ask for.',
    '与える': 'A button under each picture: to give.',
    '解読できた。': 'The closing line when the window closes, from the tenth play on.',
    '不思議不思議': 'The closing line when the window closes, in the first nine plays.',
    'ぽろねか': "The piece's name: the caption of its message boxes.",
    '確認': "The question box's caption.",
    'はい(&Y)': "The question box's Yes button; & marks the access key (Alt+Y).",
    'いいえ(&N)': "The question box's No button; & marks the access key (Alt+N).",
    'OK': "The message boxes' one button.",
}
QUESTION = 'アゲハ「どうしてそうなるの？」'


def xgettext(args, files, source):
    with tempfile.NamedTemporaryFile(suffix='.pot', delete=False) as out:
        name = out.name
    try:
        # Non-ASCII msgids are what this template holds: xgettext's warning about them is left out.
        run = subprocess.run(['xgettext', '--from-code=UTF-8', '--language=C++', '--no-wrap', '--sort-by-file',
                              '-o', name] + args + files, cwd=source,
                             env=dict(os.environ, LC_ALL='C.UTF-8'), capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(run.stderr)
        with open(name, encoding='utf-8') as f:
            return f.read()
    finally:
        os.unlink(name)


def entries(pot):
    """(references, msgid) of each entry; --no-wrap keeps each msgid on one line."""
    for block in pot.strip().split('\n\n'):
        lines = block.split('\n')
        refs = [l[3:] for l in lines if l.startswith('#: ')]
        ids = [l for l in lines if l.startswith('msgid ')]
        if ids:
            yield refs, ast.literal_eval(ids[0][len('msgid '):])


def note(msgid, refs):
    for prefix, who in SPEAKERS.items():
        if msgid.startswith(prefix):
            files = {r.split(':')[0] for r in ' '.join(refs).split()}
            where = ', '.join(sorted(WHERE[f] for f in files if f in WHERE)) or 'the story'
            kind = 'asks, in a box with Yes and No' if msgid == QUESTION else 'says, in a message box'
            return f'{who} {kind}; {where}. 「」 mark the spoken line.'
    return NOTES.get(msgid)


def main():
    source, output, version = sys.argv[1], sys.argv[2], sys.argv[3]
    now = datetime.datetime.now(datetime.timezone.utc).strftime('%Y-%m-%d %H:%M+0000')
    found = []
    for pot, keep in ((xgettext(['-a'], GAME, source), lambda m: any(ord(c) > 127 for c in m)),
                      (xgettext(['--keyword=', '--keyword=SUBTITLED'], LAYER, source), lambda m: True)):
        for refs, msgid in entries(pot):
            if msgid and keep(msgid):
                found.append((refs, msgid))
    out = ['# The subtitles of ぽろねか (ＶＥＬＭ３): every text the piece shows.',
           '# This file is made by lang/make-pot.py; do not edit it.',
           'msgid ""', 'msgstr ""',
           f'"Project-Id-Version: poroneka {version}\\n"',
           '"Report-Msgid-Bugs-To: https://poroneka.example.org/issues\\n"',
           f'"POT-Creation-Date: {now}\\n"',
           '"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"',
           '"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"',
           '"Language-Team: LANGUAGE <LL@li.org>\\n"',
           '"Language: \\n"',
           '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"', '']
    seen = set()
    for refs, msgid in found:
        if msgid in seen:
            continue
        seen.add(msgid)
        text = note(msgid, refs)
        if text:
            out.append('#. ' + text)
        out += ['#: ' + r for r in refs]
        out += ['msgid ' + quote(msgid), 'msgstr ""', '']
    with open(output, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


def quote(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


if __name__ == '__main__':
    main()
