#!/usr/bin/env bash
# Runs the frame driver on both backends with the same seed and compares their lines: fails
# with the first tick whose screen picture (or frame kind, stage or boxes) differs, and leaves
# both pictures of that tick as PPM files beside the lines.
# usage: compare.sh NATIVE_DRIVER WEB_DRIVER_JS NODE ASSETS SEED WORK [DRIVER OPTIONS...]
# With SUBTITLES_DIR set, that folder goes beside the pieces' files as lang/, and the desktop's
# screen pictures must also be those of the same run without the driver's options.
set -euo pipefail
native="$1" web="$2" node="$3" assets="$4" seed="$5" work="$6"
shift 6
options=("$@")
rm -rf "$work"
mkdir -p "$work"
# Each run gets its own copy of the piece's files: the close writes dat/my.dat. The record
# says ten plays have ended, so the right ending lets the play go on to the left one.
for side in desktop web; do
  mkdir -p "$work/$side"
  cp -r "$assets/cg" "$assets/dat" "$work/$side/"
  if [ -n "${SUBTITLES_DIR:-}" ]; then cp -r "$SUBTITLES_DIR" "$work/$side/lang"; fi
  printf '10\r\n' > "$work/$side/dat/my.dat"
done

status=0
QT_QPA_PLATFORM=offscreen "$native" "$work/desktop" --seed="$seed" "${options[@]}" > "$work/desktop.txt" || status=$?
[ "$status" -eq 0 ] || { echo "the desktop driver failed ($status)" >&2; exit 1; }
"$node" --no-experimental-fetch "$web" "$work/web" --seed="$seed" "${options[@]}" > "$work/web.txt" || status=$?
[ "$status" -eq 0 ] || { echo "the web driver failed ($status)" >&2; exit 1; }

if [ -n "${SUBTITLES_DIR:-}" ]; then
  mkdir -p "$work/plain"
  cp -r "$assets/cg" "$assets/dat" "$work/plain/"
  printf '10\r\n' > "$work/plain/dat/my.dat"
  QT_QPA_PLATFORM=offscreen "$native" "$work/plain" --seed="$seed" > "$work/plain.txt" || status=$?
  [ "$status" -eq 0 ] || { echo "the desktop driver failed without subtitles ($status)" >&2; exit 1; }
  # The tick lines: the frame, the stages and the picture's hash (the boxes' lines differ).
  if ! cmp -s <(grep '^[0-9]' "$work/plain.txt") <(grep '^[0-9]' "$work/desktop.txt"); then
    echo "the screen pictures with subtitles differ from those without:" >&2
    diff <(grep '^[0-9]' "$work/plain.txt") <(grep '^[0-9]' "$work/desktop.txt") | head -n 4 >&2
    exit 1
  fi
fi

if cmp -s "$work/desktop.txt" "$work/web.txt"; then
  tail -n 1 "$work/desktop.txt"
  echo "the desktop and the web build drew the same $(grep -c '^[0-9]' "$work/desktop.txt") frames"
  exit 0
fi
# The first line that differs, and the tick it belongs to.
line=$(cmp "$work/desktop.txt" "$work/web.txt" | sed -n 's/.* line \([0-9]*\).*/\1/p' || true)
[ -n "$line" ] || line=$(($(wc -l < "$work/desktop.txt") + 1))
tick=$(head -n "$line" "$work/desktop.txt" | grep '^[0-9]' | tail -n 1 | cut -d' ' -f1 || true)
echo "the web build differs from the desktop build at line $line (tick ${tick:-?}):" >&2
echo "  desktop: $(sed -n "${line}p" "$work/desktop.txt")" >&2
echo "  web:     $(sed -n "${line}p" "$work/web.txt")" >&2
if [ -n "$tick" ]; then
  for side in desktop web; do
    printf '10\r\n' > "$work/$side/dat/my.dat"
  done
  QT_QPA_PLATFORM=offscreen "$native" "$work/desktop" --seed="$seed" "${options[@]}" --dump="$tick:$work/desktop-$tick.ppm" >/dev/null 2>&1 || true
  "$node" --no-experimental-fetch "$web" "$work/web" --seed="$seed" "${options[@]}" --dump="$tick:$work/web-$tick.ppm" >/dev/null 2>&1 || true
  echo "the pictures of tick $tick: $work/desktop-$tick.ppm and $work/web-$tick.ppm" >&2
fi
exit 1
