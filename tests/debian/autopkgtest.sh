#!/usr/bin/env bash
# The package's own test (debian/tests) under autopkgtest on this machine (the null
# runner), from the packages debian_package_builds made in WORK. autopkgtest installs the
# package here; a package that was not installed before is purged again afterwards.
# Skipped (77) without autopkgtest or root.
set -euo pipefail
work="$1"
command -v autopkgtest >/dev/null || { echo "autopkgtest is not installed"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "autopkgtest installs the package: needs root"; exit 77; }
changes=("$work"/poroneka_*.changes)
[ -f "${changes[0]}" ] || { echo "no .changes in $work: the package was not built" >&2; exit 1; }

installed() { dpkg-query -W -f='${Status}' poroneka 2>/dev/null | grep -q "ok installed"; }
before=no
installed && before=yes
rm -rf "$work/autopkgtest"
rc=0
autopkgtest --output-dir "$work/autopkgtest" "${changes[0]}" -- null || rc=$?
if [ "$before" = no ] && installed; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q poroneka >/dev/null || dpkg --purge poroneka
fi
# 0: every test passed; anything else (2: a test skipped, 4: failed, 8: none ran) fails.
exit $rc
