#!/usr/bin/env bash
# The Debian source and binary package, built by the commands under "### The Debian
# package" in the README, run as written in a clean copy of the tree: WORK/src is the
# checkout, and the packages land beside it in WORK, where the other debian_* tests find
# them. DEB_BUILD_OPTIONS is passed on (the test command's checks build with nocheck: the
# build-time tests are the suite's own, run there already). Skipped (77) without
# dpkg-buildpackage and debhelper.
set -euo pipefail
src="$1" work="$2"
command -v dpkg-buildpackage >/dev/null && command -v dh >/dev/null \
  || { echo "dpkg-buildpackage or debhelper is not installed"; exit 77; }
. "$src/tests/support/readme-tree.sh"
block="$(readme_block "$src/README.md" "### The Debian package")"
[ -n "$block" ] || { echo "no command block under \"### The Debian package\" in README.md" >&2; exit 1; }
echo "The README's commands:"
printf '  %s\n' "$block"

rm -rf "$work"
copy_tree "$src" "$work/src"
(cd "$work/src" && bash -euo pipefail -c "$block")

version="$(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
fail=0
for f in "poroneka_${version%-*}.orig.tar.xz" "poroneka_${version}.debian.tar.xz" "poroneka_${version}.dsc" \
         "poroneka_${version}_${arch}.deb" "poroneka_${version}_${arch}.changes"; do
  [ -s "$work/$f" ] || { echo "missing after the build: $f" >&2; fail=1; }
done
# The changes name the source and the binary together: what lintian and autopkgtest take.
grep -q "^Architecture: source ${arch}\$" "$work/poroneka_${version}_${arch}.changes" \
  || { echo "the .changes do not hold the source and the ${arch} binary" >&2; fail=1; }
exit $fail
