#!/usr/bin/env bash
# The source package that debian_package_builds made in WORK, built twice by reprotest
# (the null runner, on this machine), the second time under every variation it can make
# here: time (faketime), umask, locale, time zone, build path, home, PATH, environment,
# file order (disorderfs), CPU count, kernel personality and host name; the two sets of
# .deb files must be identical. Not varied: the build user, which needs a second user with
# sudo rights on the machine. Built with nocheck: the tests are not what is compared.
# Skipped (77) without reprotest.
set -euo pipefail
work="$1"
command -v reprotest >/dev/null || { echo "reprotest is not installed"; exit 77; }
dsc=("$work"/poroneka_*.dsc)
[ -f "${dsc[0]}" ] || { echo "no .dsc in $work: the package was not built" >&2; exit 1; }
dsc="$(basename "${dsc[0]}")"
# The source package's files, as reprotest's own preset for a .dsc names them.
files="$(cd "$work" && awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc" | tr '\n' ' ')"
rm -rf "$work/reprotest"
cd "$work"
reprotest --verbosity 1 --store-dir "$work/reprotest" --min-cpus 2 \
  --variations=+all,-user_group \
  --source-pattern "$dsc $files" \
  -c "dpkg-source -x \"$dsc\" \"\$(basename \"\$PWD\")\" && cd \"\$(basename \"\$PWD\")\" && DEB_BUILD_OPTIONS='nocheck parallel=3' dpkg-buildpackage --no-sign -b -Pnocheck" \
  . '*.*deb' -- null
