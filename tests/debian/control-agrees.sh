#!/usr/bin/env bash
# debian/control says what the rest of the tree says: the source package's build
# dependencies hold every package scripts/packages.sh names for the program's build
# (BUILD_PACKAGES) and, marked <!nocheck>, for the tests' build (TEST_BUILD_PACKAGES), which
# the configure's package check asks for; the binary package depends on what the CPack
# package depends on besides the libraries (desktop/Package.cmake).
set -euo pipefail
src="$1"
. "$src/scripts/packages.sh"
# g++ and make come with build-essential, gzip is essential: Debian never lists them.
implied=" g++ make gzip "

# The entries of a field of debian/control, one a line, without versions.
entries() {
  awk -v f="$1" '$0 ~ "^" f ":" { on = 1; sub("^" f ":", ""); print; next }
                 on && /^[ \t]/ { print; next } { on = 0 }' "$src/debian/control" \
    | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/^[ \t]*//' -e 's/[ \t]*$//' -e '/^$/d'
}
build_depends="$(entries Build-Depends)"
fail=0
check_build() { # NAME PROFILE-MARK
  local entry
  entry="$(printf '%s\n' "$build_depends" | awk -v n="$1" '$1 == n' | head -1)"
  if [ -z "$entry" ]; then
    echo "debian/control: Build-Depends lacks $1${2:+ $2}" >&2; fail=1
  elif [ "$entry" != "$1${2:+ $2}" ]; then
    echo "debian/control: Build-Depends has \"$entry\", not \"$1${2:+ $2}\"" >&2; fail=1
  fi
}
for p in "${BUILD_PACKAGES[@]}"; do
  case "$implied" in *" $p "*) continue ;; esac
  check_build "$p" ""
done
for p in "${TEST_BUILD_PACKAGES[@]}"; do check_build "$p" "<!nocheck>"; done

cpack="$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$src/desktop/Package.cmake" \
         | tr ',' '\n' | sed -e 's/^ *//' -e 's/ *$//' -e '/^$/d' | sort)"
[ -n "$cpack" ] || { echo "no CPACK_DEBIAN_PACKAGE_DEPENDS in desktop/Package.cmake" >&2; exit 1; }
debian="$(entries Depends | grep -v '^\${' | sort)"
if [ "$cpack" != "$debian" ]; then
  echo "debian/control's Depends ($(echo $debian)) are not the CPack package's ($(echo $cpack))" >&2
  fail=1
fi
exit $fail
