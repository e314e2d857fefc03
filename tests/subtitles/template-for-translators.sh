#!/bin/sh
# The template made from the code is one a translator can start from: every text has a note,
# and a new language made from it with msginit carries the translator's header, with nothing
# in it that is only true of the template.
# usage: template-for-translators.sh SOURCE_DIR VERSION MSGINIT
set -eu
source=$1 version=$2 msginit=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8
python3 "$source/lang/make-pot.py" "$source" "$tmp/poroneka.pot" "$version"
# Each entry (after the header) has a translator's note.
awk -v RS= 'NR > 1 && !/(^|\n)#\. / { print "no note for:\n" $0; bad = 1 } END { exit bad }' "$tmp/poroneka.pot"
"$msginit" --no-translator -i "$tmp/poroneka.pot" -l fr -o "$tmp/fr.po" >/dev/null 2>&1
head=$(sed '/^msgid/q' "$tmp/fr.po")
for stale in 'do not edit' 'make-pot' 'PACKAGE' 'SOME DESCRIPTIVE TITLE' 'FIRST AUTHOR'; do
  if printf '%s\n' "$head" | grep -q "$stale"; then
    printf 'a new translation keeps "%s" from the template:\n%s\n' "$stale" "$head"
    exit 1
  fi
done
grep -q '^"Language: fr\\n"$' "$tmp/fr.po" || { echo "msginit did not set the language"; exit 1; }
grep -q '^"Plural-Forms: nplurals=2; plural=(n > 1);\\n"$' "$tmp/fr.po" || { echo "msginit did not set the plural forms"; exit 1; }
