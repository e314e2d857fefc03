#!/usr/bin/env bash
# Measures the web version beside the plain JavaScript page in bench/web-yardstick/, which
# does the same screen work on the same 64 Hz schedule, in Debian's headless Chromium, and
# prints one table: the bytes of a first visit (as stored and gzip-compressed), the time
# from "Play" to the first drawn picture, ticks per second in a visible page, and the CPU
# while ticking of all the browser's processes together and of each kind apart (renderer,
# GPU, browser, utility) and of the renderer's own threads, against the plain page's.
#   SITE=DIR          a built site to measure (default: build/web/site, built when missing)
#   RUNS=3            pairs of runs, piece and plain page alternately; medians are printed
#   MEASURE_SECONDS=5 SETTLE_SECONDS=1
#   VIEWPORT=1280x800 the page's size (both pages show at scale 2 there; 500x400 for scale 1)
#   INSPECT=1         the layer tree and a second of trace of each page instead (what the compositor does per tick)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/bench/web-setup.sh"

PORONEKA_SITE="$site" PORONEKA_YARDSTICK="$top/bench/web-yardstick" PORONEKA_ASSETS="$top/assets" \
PORONEKA_CHROMIUM="$(command -v chromium || echo /usr/bin/chromium)" NODE_PATH="$node_dir/node_modules" \
  node "$top/bench/measure-web.js"
