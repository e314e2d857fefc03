# Shared by the web benchmarks: the packages they need, a built site (build/web/site, built
# when missing, or SITE=DIR) in $site, and playwright-core from the tests' lock file, kept in
# the build tree, in $node_dir. Sourced with $top set to the checkout.
. "$top/scripts/packages.sh"
ensure_packages "${WEB_TEST_PACKAGES[@]}"

site="${SITE:-$top/build/web/site}"
if [ ! -f "$site/index.html" ]; then
  [ -z "${SITE:-}" ] || { echo "no site at $site" >&2; exit 1; }
  "$top/scripts/build-web" "$top/build/web" site
fi

node_dir="$top/build/bench-web"
mkdir -p "$node_dir"
if ! cmp -s "$top/tests/web/package-lock.json" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules" ]; then
  cp "$top/tests/web/package.json" "$top/tests/web/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
fi
