#!/bin/sh
# A translation file holds exactly the messages lupdate finds in the sources: it reads every
# source without an error, and finds no message missing, untranslated or left over.
# usage: ts-matches-sources.sh LUPDATE FILE.ts SOURCE...
set -eu
lupdate=$1 ts=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/copy.ts"
"$lupdate" -locations none -no-obsolete -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP \
  "$@" -ts "$tmp/copy.ts" >"$tmp/log" 2>&1 || { cat "$tmp/log"; exit 1; }
if grep -i 'error' "$tmp/log"; then echo "lupdate could not read a source"; exit 1; fi
python3 - "$ts" "$tmp/copy.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for m in context.iter('message'):
            t = m.find('translation')
            found[(name, m.findtext('source'))] = None if t is None or t.get('type') in ('unfinished', 'vanished', 'obsolete') else t.text
    return found
kept, made = messages(sys.argv[1]), messages(sys.argv[2])
missing = [k for k in made if k not in kept or kept[k] is None or made[k] is None]
left = [k for k in kept if k not in made]
for k in missing: print('not translated:', k)
for k in left: print('no longer in the sources:', k)
sys.exit(1 if missing or left else 0)
PY
