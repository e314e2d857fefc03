#!/usr/bin/env bash
# lintian at its pedantic level on the source and binary package that debian_package_builds
# made in WORK: no error and no warning; the info and pedantic tags left are printed.
# Skipped (77) without lintian.
set -euo pipefail
work="$1"
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
changes=("$work"/poroneka_*.changes)
[ -f "${changes[0]}" ] || { echo "no .changes in $work: the package was not built" >&2; exit 1; }
lintian -I --pedantic --fail-on error,warning "${changes[0]}"
