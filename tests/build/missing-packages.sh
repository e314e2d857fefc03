#!/usr/bin/env bash
# A configure on a machine that lacks some of the Debian packages its build needs stops before
# any other check, and names the missing packages and scripts/packages.sh; one that lacks only
# what playing or running the tests needs goes on.
# usage: missing-packages.sh SOURCE CMAKE
set -euo pipefail
source_dir="$1" cmake="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A dpkg-query that knows every package but these two as installed.
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for p; do :; done
case "$p" in
  libgtest-dev|qt6-base-dev) exit 1 ;;
  *) echo "install ok installed" ;;
esac
FAKE
chmod +x "$work/bin/dpkg-query"

status=0
PATH="$work/bin:$PATH" "$cmake" -S "$source_dir" -B "$work/build" -DPORONEKA_DPKG_QUERY="$work/bin/dpkg-query" \
  > "$work/out.txt" 2>&1 || status=$?
fail() { echo "$1" >&2; cat "$work/out.txt" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "the configure went on without qt6-base-dev and libgtest-dev"
grep -q "libgtest-dev qt6-base-dev" "$work/out.txt" || fail "it does not name the missing packages"
grep -q "scripts/packages.sh" "$work/out.txt" || fail "it does not name scripts/packages.sh"
! grep -q "find_package\|Qt6Config" "$work/out.txt" || fail "another check spoke first"

# Packages that only playing or running the tests needs (a Debian package's build has none
# of them) stop nothing.
sed -i 's/libgtest-dev|qt6-base-dev/lintian|weston|qt6-wayland|xvfb/' "$work/bin/dpkg-query"
rm -rf "$work/build"
PATH="$work/bin:$PATH" "$cmake" -S "$source_dir" -B "$work/build" -DPORONEKA_DPKG_QUERY="$work/bin/dpkg-query" \
  -DPORONEKA_WEB_TESTS=OFF -DPORONEKA_FRAMES_TEST=OFF > "$work/out.txt" 2>&1 \
  || fail "the configure stopped for packages it does not need"
echo "ok"
