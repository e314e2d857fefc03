#!/usr/bin/env bash
# Starts the real Release program in Xvfb once with the shipped assets and once with each
# hostile data file in turn, and prints for each run the time from start until its first
# window (the main window, or the error box shown before it) is on screen, and the peak
# resident memory (VmHWM) one second later. Goals: under 1 s and under 100 MB with any single
# hostile file; with the shipped assets the memory as before (about 31 MB).
# Usage: bench/measure-hostile.sh [build-folder]   (default build/release, built if needed)
# Needs xvfb-run and xwininfo (x11-utils). The hostile files are sparse: they cost no disk.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
run_case() {  # prints: seconds-to-window peak-kB window-name
  local folder="$1" start now pid id name
  start=$(date +%s.%N)
  "$folder/poroneka" >/dev/null 2>"$folder/stderr" &
  pid=$!
  for ((i = 0; i < 3000; i++)); do
    # The first window of the program that is on screen.
    for id in $(xwininfo -root -tree 2>/dev/null | awk '/\("poroneka"/ {print $1}'); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        now=$(date +%s.%N)
        name=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p')
        sleep 1
        local hwm
        hwm=$(awk '/^VmHWM:/ {print $2}' /proc/$pid/status 2>/dev/null || echo 0)
        kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
        echo "$(awk -v a="$start" -v b="$now" 'BEGIN {printf "%.2f", b - a}') $hwm ${name%%　*}"
        return
      fi
    done
    if ! kill -0 $pid 2>/dev/null; then
      local rc=0
      wait $pid || rc=$?
      echo "ended - exit-$rc:$(head -c 200 "$folder/stderr" | tr '\n ' '  ')"
      return
    fi
    sleep 0.01
  done
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  echo "none - -"
}

# Inside the X display: measure one prepared folder.
if [ "${1:-}" = "--run-case" ]; then
  run_case "$2"
  exit 0
fi
build="${1:-$top/build/release}"

if [ ! -x "$build/poroneka" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORONEKA_TESTS=OFF -DPORONEKA_BENCH=OFF >/dev/null
  cmake --build "$build" -j2 --target poroneka >/dev/null
fi
[ -f "$build/cg/title.bmp" ] || { echo "no cg/title.bmp beside $build/poroneka" >&2; exit 1; }
command -v xwininfo >/dev/null || { echo "xwininfo is missing (Debian package x11-utils)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/poroneka-hostile-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Little-endian fields, as raw bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# A Windows bitmap header: width height bits compression palette-entries file-size.
bmp_header() {
  local offbits=$((14 + 40 + 4 * $5))
  printf 'BM'; le32 "$6"; le32 0; le32 $offbits
  le32 40; le32 "$1"; le32 "$2"; le16 1; le16 "$3"; le32 "$4"; le32 0; le32 3780; le32 3780; le32 "$5"; le32 0
}

# Each case: a name and a function that spoils the fresh copy of the assets in folder $1.
case_shipped() { :; }
case_name_2g() { printf 'first' >"$1/dat/name.dat"; truncate -s 2G "$1/dat/name.dat"; }
case_name_20g() { printf 'first' >"$1/dat/name.dat"; truncate -s 20G "$1/dat/name.dat"; }
case_record_2g_blanks() { : >"$1/dat/my.dat"; truncate -s 2G "$1/dat/my.dat"; }
case_record_device() { rm -f "$1/dat/my.dat"; ln -s /dev/zero "$1/dat/my.dat"; }
case_name_pipe() { rm -f "$1/dat/name.dat"; mkfifo "$1/dat/name.dat"; }
case_rle_bomb() {  # 16384 x 16384 claimed by a few hundred bytes, writing only ten pixels at the top
  local f="$1/cg/title.bmp" i
  { bmp_header 16384 16384 8 1 2 0; le32 0; le32 $((0xFF0000))
    for ((i = 0; i < 64; i++)); do printf '\000\002\000\377'; done
    printf '\000\002\000\077\012\001\000\001'; } >"$f"
}
case_rle_4m_runs() {  # 4 MiB of runs, the most a run-length picture file may hold
  local f="$1/cg/title.bmp" runs="$1/runs" i
  printf '\377\001' >"$runs"
  for ((i = 0; i < 21; i++)); do cat "$runs" "$runs" >"$runs.2"; mv "$runs.2" "$runs"; done
  { bmp_header 16384 16384 8 1 2 $((4 << 20)); le32 0; le32 $((0xFF0000)); cat "$runs"; } >"$f"
  truncate -s 4M "$f"
  rm -f "$runs"
}
case_bmp_1g_sparse() {  # 16384 x 16384 at 32 bits a pixel: 1 GiB, of which only the kept rows are read
  local f="$1/cg/title.bmp"
  bmp_header 16384 16384 32 0 0 $((54 + (1 << 30))) >"$f"
  truncate -s $((54 + (1 << 30))) "$f"
}

cases=(${CASES:-shipped name_2g name_20g record_2g_blanks record_device name_pipe rle_bomb rle_4m_runs bmp_1g_sparse})


printf '%-18s %12s %12s  %s\n' "data" "to window" "VmHWM" "first window"
for c in "${cases[@]}"; do
  folder="$work/$c"
  mkdir -p "$folder"
  cp "$build/poroneka" "$folder/"
  cp -r "$build/cg" "$build/dat" "$folder/"
  "case_$c" "$folder"
  # Another Xvfb started at the same moment can take the display number: try again then.
  for try in 1 2 3; do
    read -r seconds hwm name < <(xvfb-run -a -s "-screen 0 1280x1024x24" "$top/bench/measure-hostile.sh" --run-case "$folder")
    [[ "$name" == *"connect to display"* ]] || break
  done
  printf '%-18s %10s s %9s MB  %s\n' "$c" "$seconds" "$(awk -v k="$hwm" 'BEGIN {if (k == "-") print "-"; else printf "%.1f", k / 1024}')" "$name"
  rm -rf "$folder"
done
