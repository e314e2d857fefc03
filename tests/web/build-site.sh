#!/usr/bin/env bash
# Builds the web version of the tree SOURCE into BUILD (the site lands in BUILD/site).
# Debian's emscripten runs its optimizer with Debian's acorn, which node finds only on
# Debian's module path.
set -euo pipefail
source_dir="$1" build_dir="$2"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The native test build's sanitizer settings mean nothing to emscripten's programs.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
emcmake cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j2
test -f "$build_dir/site/index.html" || { echo "no site/index.html in $build_dir" >&2; exit 1; }
