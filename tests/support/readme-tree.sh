# Shared by the tests that run the README's commands as written (sourced).

# readme_block README HEADING: the first fenced block after the line HEADING.
readme_block() {
  awk -v heading="$2" '$0 == heading { found = 1; next }
                       found && /^```/ { if (inside) exit; inside = 1; next }
                       inside { print }' "$1"
}

# copy_tree SRC DST: the tree as it is checked out (work in progress included), without any
# build folder, as a new player's clean checkout.
copy_tree() {
  mkdir -p "$2"
  if [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]; then
    (cd "$1" && git ls-files -z --cached --others --exclude-standard \
       | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
       | xargs -0 cp -P --parents -t "$2")
  else
    (cd "$1" && tar --exclude='./build*' -cf - .) | (cd "$2" && tar -xf -)
  fi
  [ -f "$2/CMakeLists.txt" ] || { echo "could not copy the source tree" >&2; return 1; }
}
