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

GAME = ['ui/Unit1.cpp', 'ui/LeftTrack.cpp', 'ui/RightTrack.cpp', 'data/PlayData.cpp', 'app/Start.cpp']
LAYER = ['platform/Dialogs.cpp']

SPEAKERS = {'大空「': 'Ōzora', 'アゲハ「': 'Ageha'}
WHERE = {
    'ui/LeftTrack.cpp': "the left picture's story",
    'ui/RightTrack.cpp': "the right picture's story",
}
QUESTION = 'アゲハ「どうしてそうなるの？」'

# Each line's moment and what it answers. A line with no note of its own gets who says it and
# where.
LINES = {
    '大空「寂しい」':
        "Its first line. Chance shows this line or 大空「わからない」 at the same moment, "
        "never both; アゲハ「寂しくさせてないわ」 answers either.",
    '大空「わからない」':
        "Its first line. Chance shows this line or 大空「寂しい」 at the same moment, "
        "never both; アゲハ「寂しくさせてないわ」 answers either.",
    'アゲハ「寂しくさせてないわ」':
        "Her answer to his first line, 寂しい or わからない, whichever chance showed: it must answer both.",
    '大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」':
        "Its second exchange: he complains of everyone and longs to go back somewhere, anywhere.",
    'アゲハ「弱い人は嫌い」':
        "Her answer to his complaint (…どこかに帰りたい).",
    '大空「僕を悪人扱いしないで」':
        "Its third exchange: he hears her 弱い人は嫌い as blaming him.",
    'アゲハ「悲劇の主人公ぶって、相手を悪人扱いしてるのはアナタよ」':
        "Her curt retort to 僕を悪人扱いしないで: she throws his own 悪人扱い back at him; keep that echo.",
    '大空「気持ち悪い、話したくない、あっちいってくれ」':
        "Its fourth exchange: a harsh rejection of her (気持ち悪い is said of her, not of a thing).",
    'アゲハ「ひどいよ････」':
        "Her hurt answer to his rejection; ････ trails off, as an ellipsis does.",
    '大空「優しさと大きな宇宙に包まれた!!」':
        "Its ending, over its final picture; アゲハ「悲しみと環境を理解した!!」 follows, "
        "then the window closes.",
    'アゲハ「悲しみと環境を理解した!!」':
        "Its last line, after his 優しさと大きな宇宙に包まれた!!: a realisation reached at the "
        "ending (now I understand). Then the window closes.",
    'アゲハ「寂しい」':
        "Its first line. Chance shows this line or アゲハ「虚しい」 at the same moment, "
        "never both; 大空「君には味方がたくさんいるだろう」 answers either.",
    'アゲハ「虚しい」':
        "Its first line. Chance shows this line or アゲハ「寂しい」 at the same moment, "
        "never both; 大空「君には味方がたくさんいるだろう」 answers either.",
    '大空「君には味方がたくさんいるだろう」':
        "His answer to her 寂しい or 虚しい, whichever chance showed: a dismissive assumption "
        "(だろう: surely), which her next line questions.",
    QUESTION:
        "Her answer to 君には味方がたくさんいるだろう: she questions his reasoning. The player answers for "
        "him with the box's buttons: Yes (はい) gives アゲハ「うそ」, No (いいえ) or a closed box gives "
        "アゲハ「またそれだわ････」. The translation should take both answers.",
    'アゲハ「うそ」':
        "Her answer when the player pressed Yes to どうしてそうなるの？.",
    'アゲハ「またそれだわ････」':
        "Her answer when the player pressed No to どうしてそうなるの？ or closed the box; ････ trails off.",
    'アゲハ「楽しいね」':
        "Its third exchange. The same 楽しい runs through this line, her "
        "弱く生きたくない、いつも楽しくありたい and his bitter いつも楽しくていいな: keep one word for it "
        "where the language can.",
    '大空「あっそ、よかったね」':
        "His answer to 楽しいね: flat indifference (あっそ), not a challenge.",
    'アゲハ「弱く生きたくない、いつも楽しくありたい」':
        "Its ending, over its final picture; 楽しい as in her 楽しいね. "
        "大空「君はいつも楽しくていいな、僕がいなくても大丈夫だよ」 answers it.",
    '大空「君はいつも楽しくていいな、僕がいなくても大丈夫だよ」':
        "His bitter answer to 弱く生きたくない、いつも楽しくありたい, its last line. In the "
        "first ten plays the window then closes; from the eleventh on, play goes on.",
}
BOX_LINE = 'A box\'s line: it wraps, so any length fits, but keep the tone of a short spoken line.'
BUTTON_LINE = "A button's subtitle stands beneath its caption, smaller, with room for one short line: a word or two."
WINDOW_BUTTON = "On the window's buttons, more than one line is cut."
ACCESS_KEY = ("& marks the access key of the original's caption (Alt+{key}). Write exactly one & in the "
              "translation, before the letter your language would mark ({examples}), or in brackets after "
              "the word where your language writes keys so ({bracketed}); the & itself is never shown.")
NOTES = {
    'ＶＥＬＭ３\u3000by 夕凪堂 / 作 みなせ かい':
        "The window's caption: the title, then the maker (夕凪堂, who write it Yuunagi-dou) and the author "
        "(作: the whole work is theirs; みなせ かい, family name first). One line in the title bar.",
    '求める': "A button under each picture: to seek, to ask for; its pair is 与える. " + BUTTON_LINE + ' ' + WINDOW_BUTTON,
    '与える': "A button under each picture: to give; its pair is 求める. " + BUTTON_LINE + ' ' + WINDOW_BUTTON,
    '解読できた。': 'The closing line in a message box when the window closes, from the tenth play on '
                  '(in the first nine it is 不思議不思議).',
    '不思議不思議': 'The closing line in a message box when the window closes, in the first nine plays '
                  '(from the tenth on it is 解読できた。).',
    'ぽろねか': "The piece's name: the caption of its message boxes. One short line.",
    '確認': "The caption of the box that asks アゲハ「どうしてそうなるの？」. One short line.",
    'はい(&Y)': "The Yes button of the box that asks アゲハ「どうしてそうなるの？」. " + BUTTON_LINE + ' '
               + ACCESS_KEY.format(key='Y', examples='&Ja, &Oui', bracketed='是(&Y)'),
    'いいえ(&N)': "The No button of the box that asks アゲハ「どうしてそうなるの？」. " + BUTTON_LINE + ' '
                + ACCESS_KEY.format(key='N', examples='&Nein, &Non', bracketed='否(&N)'),
    'OK': "The message boxes' one button. " + BUTTON_LINE,
}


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
            moment = LINES.get(msgid)
            return ' '.join([f'{who} {kind}; {where}.'] + ([moment] if moment else []) +
                            ["「」 mark the spoken line.", BOX_LINE])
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
    # The header's comments are gettext's own placeholders, which msginit fills in when a
    # translation starts from this template; they say nothing that would be wrong there.
    out = ['# Subtitles for ぽろねか (ＶＥＬＭ３): every text the piece shows.',
           "# This file is distributed under the same license as the PACKAGE package.",
           '# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.',
           '#',
           '#, fuzzy',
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
           '"Content-Transfer-Encoding: 8bit\\n"',
           '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"', '']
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
