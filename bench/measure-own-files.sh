#!/usr/bin/env bash
# Measures what the player's own files cost the web version, in Debian's headless Chromium:
# resident memory on the start screen and while playing, and the time from "Play" to the
# first picture, with the shipped files and with twelve own files of 60 MiB each.
#   SITE=DIR  a built site to measure (default: build/web/site, built when missing)
#   RUNS=3    pairs of runs, shipped and own files alternately; medians are printed
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/packages.sh"
ensure_packages "${WEB_TEST_PACKAGES[@]}"

site="${SITE:-$top/build/web/site}"
if [ ! -f "$site/index.html" ]; then
  [ -z "${SITE:-}" ] || { echo "no site at $site" >&2; exit 1; }
  "$top/tests/web/build-site.sh" "$top" "$top/build/web"
fi

# playwright-core from the tests' lock file, kept in the build tree.
node_dir="$top/build/bench-web"
mkdir -p "$node_dir"
if ! cmp -s "$top/tests/web/package-lock.json" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules" ]; then
  cp "$top/tests/web/package.json" "$top/tests/web/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
fi

PORONEKA_SITE="$site" PORONEKA_CHROMIUM="$(command -v chromium || echo /usr/bin/chromium)" \
NODE_PATH="$node_dir/node_modules" node "$top/bench/measure-own-files.js"
