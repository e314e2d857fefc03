#!/usr/bin/env bash
# Runs the command block under "Installing" in the README exactly as a new player would:
# in a copy of the source tree, with a home folder of its own, so ~/.local is a private
# prefix. Then checks what the install left there and starts the installed program.
set -euo pipefail
src="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/poroneka-readme-XXXXXX")"
trap 'rm -rf "$work"' EXIT

. "$(dirname "${BASH_SOURCE[0]}")/../support/readme-tree.sh"
# The first fenced block after the "## Installing" heading.
block="$(readme_block "$src/README.md" "## Installing")"
[ -n "$block" ] || { echo "no command block under \"## Installing\" in README.md" >&2; exit 1; }
echo "The README's commands:"
printf '  %s\n' "$block"

mkdir "$work/home"
copy_tree "$src" "$work/src"

(cd "$work/src" && HOME="$work/home" bash -euo pipefail -c "$block")

prefix="$work/home/.local"
fail=0
check() { if ! eval "$2"; then echo "missing after the install: $1" >&2; fail=1; fi; }
check "bin/poroneka, a link to lib/poroneka/poroneka" \
  '[ -L "$prefix/bin/poroneka" ] && [ "$(readlink "$prefix/bin/poroneka")" = ../lib/poroneka/poroneka ]'
for f in lib/poroneka/poroneka lib/poroneka/cg/title.bmp lib/poroneka/cg/b5.bmp lib/poroneka/dat/name.dat \
         lib/poroneka/dat/my.dat share/applications/poroneka.desktop share/icons/hicolor/32x32/apps/poroneka.png \
         share/metainfo/poroneka.metainfo.xml share/man/man6/poroneka.6.gz share/doc/poroneka/copyright \
         share/doc/poroneka/changelog.gz; do
  check "$f" '[ -f "$prefix/$f" ] && [ -s "$prefix/$f" ]'
done
check "a manual page gzip can read" 'gzip -t "$prefix/share/man/man6/poroneka.6.gz"'
version="$("$prefix/bin/poroneka" --version)" || { echo "the installed program did not start" >&2; fail=1; }
echo "installed: $version"
case "$version" in poroneka\ [0-9]*) ;; *) echo "unexpected --version: $version" >&2; fail=1 ;; esac
exit $fail
