#!/bin/sh
# A shipped PO file passes gettext's own checks (the format and the access keys) and i18nspector with no error and no warning
# (i18nspector's pedantic and informational notes are allowed).
# usage: check-po.sh MSGFMT I18NSPECTOR FILE.po
set -u
msgfmt=$1 i18nspector=$2 po=$3
out=$(LC_ALL=C.UTF-8 "$msgfmt" --check --check-accelerators -o /dev/null "$po" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "msgfmt: $out"; exit 1; }
report=$(LC_ALL=C.UTF-8 "$i18nspector" "$po" 2>&1) || { echo "$report"; exit 1; }
echo "$report"
if echo "$report" | grep -q '^[EWF]: '; then exit 1; fi
exit 0
