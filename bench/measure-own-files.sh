#!/usr/bin/env bash
# Measures what the player's own files cost the web version, in Debian's headless Chromium:
# resident memory on the start screen and while playing, and the time from "Play" to the
# first picture, with the shipped files and with twelve own files of 60 MiB each.
#   SITE=DIR  a built site to measure (default: build/web/site, built when missing)
#   RUNS=3    pairs of runs, shipped and own files alternately; medians are printed
#   PRIVATE=1 in a private window (a context whose store lives in memory), the files chosen there
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/bench/web-setup.sh"

PORONEKA_SITE="$site" PORONEKA_CHROMIUM="$(command -v chromium || echo /usr/bin/chromium)" \
NODE_PATH="$node_dir/node_modules" node "$top/bench/measure-own-files.js"
