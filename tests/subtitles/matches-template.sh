#!/bin/sh
# A PO file holds exactly the texts of the template made from the code: none missing or
# untranslated, none left over from a text the code no longer has.
# usage: matches-template.sh SOURCE_DIR FILE.po VERSION
set -eu
source=$1 po=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 "$source/lang/make-pot.py" "$source" "$tmp/poroneka.pot" "$version"
export LC_ALL=C.UTF-8
# Every text of the template is translated in the PO file ...
msgcmp "$po" "$tmp/poroneka.pot"
# ... and every entry of the PO file is a text of the template.
msgcmp --use-untranslated "$tmp/poroneka.pot" "$po"
