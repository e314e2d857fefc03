#!/usr/bin/env bash
# Builds the frame comparison's web driver from the tree SOURCE into BUILD (BUILD/frame_driver.js).
# Debian's emscripten runs its optimizer with Debian's acorn, which node finds only on
# Debian's module path.
set -euo pipefail
source_dir="$1" build_dir="$2"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The native test build's sanitizer settings mean nothing to emscripten's programs.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
emcmake cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target frame_driver -j2
test -f "$build_dir/frame_driver.js" || { echo "no frame_driver.js in $build_dir" >&2; exit 1; }
