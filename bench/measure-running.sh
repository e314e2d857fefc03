#!/usr/bin/env bash
# Runs ぽろねか and bench_plain_screen (the same screen work in plain Qt 6) side by side on one
# private Xvfb, alternately, several times, and prints the medians and the ratios of:
#   - the program's CPU and the X server's CPU while it ticks, as % of one core
#     (run time of all its threads from /proc/<pid>/task/*/schedstat), before and after a first press of a button;
#   - picture paints per second (each one a flush of the window), from PORONEKA_PRESENT_LOG;
#   - resident memory (VmRSS) at the end of the run;
#   - the time from launch to the first picture in the window;
# then, once for each program, the instructions it runs per tick and per second, and the
# instructions the X server runs for it, counted by callgrind: unlike the CPU times, which
# swing from run to run, these do not depend on the machine's load; they move only by a few
# per cent with the random mix of pictures and zooms in the phase (longer phases, less).
# Usage: bench/measure-running.sh [build-folder]     (default build/release, built if needed)
# Settings: RUNS (default 5), MEASURE_SECONDS per phase (default 8), SETTLE_SECONDS (default 2),
#           INSTRUCTIONS (default 1 where valgrind is installed; 0 leaves the counts out).
# The machine may be busy: both programs alternate run by run, so both see the same load.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build/release}"
runs="${RUNS:-5}"
seconds="${MEASURE_SECONDS:-8}"
settle="${SETTLE_SECONDS:-2}"
count="${INSTRUCTIONS:-1}"
command -v callgrind_control >/dev/null || count=0

if [ ! -x "$build/poroneka" ] || [ ! -x "$build/bench/bench_plain_screen" ] || [ ! -x "$build/bench/bench_xpoke" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORONEKA_TESTS=OFF -DPORONEKA_BENCH=ON >/dev/null
  cmake --build "$build" -j2 --target poroneka bench_plain_screen bench_xpoke >/dev/null
fi
[ -f "$build/cg/title.bmp" ] || { echo "no cg/title.bmp beside $build/poroneka" >&2; exit 1; }
piece="$build/poroneka"
plain="$build/bench/bench_plain_screen"
xpoke="$build/bench/bench_xpoke"

work="$(mktemp -d)"
xvfb_pid=""
prog_pid=""
counted_xvfb_pid=""
cleanup() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$counted_xvfb_pid" ] && kill "$counted_xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server; it names its own free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# The piece's play record stays untouched: it runs on a copy of the program's folder.
mkdir -p "$work/piece"
cp -r "$build/cg" "$build/dat" "$work/piece/"
cp "$piece" "$work/piece/poroneka"
piece="$work/piece/poroneka"

# Nanoseconds on a CPU of every thread of a process (Qt reads X events on a thread of its own).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
now_ns() { date +%s%N; }
last_log() { tail -n1 "$1" 2>/dev/null || echo "0 0"; }

# One phase: CPU of the program and of the X server, and paints per second, over $seconds.
phase() {
  local pid=$1 log=$2 t0 t1 c0 c1 x0 x1 l0 l1
  t0=$(now_ns); c0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xvfb_pid"); l0=$(last_log "$log")
  sleep "$seconds"
  t1=$(now_ns); c1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xvfb_pid"); l1=$(last_log "$log")
  awk -v t0="$t0" -v t1="$t1" -v c="$((c1 - c0))" -v x="$((x1 - x0))" -v l0="$l0" -v l1="$l1" 'BEGIN {
    wall = (t1 - t0) / 1e9; split(l0, a, " "); split(l1, b, " ");
    rate = 0; if (b[1] > a[1]) rate = (b[2] - a[2]) / ((b[1] - a[1]) / 1000);
    printf "%.3f %.3f %.1f", 100 * c / 1e9 / wall, 100 * x / 1e9 / wall, rate }'
}

# One run of one program: launch, first picture, a phase, a press, a phase, memory.
run_one() {
  local name=$1 exe=$2 log="$work/$1.log" t0 first before after rss
  t0=$(now_ns)
  PORONEKA_PRESENT_LOG=1 "$exe" >/dev/null 2>"$log" &
  prog_pid=$!
  first=$("$xpoke" first-picture "$prog_pid" 20000) || { echo "$name showed no picture" >&2; exit 1; }
  # Xvfb draws the pointer itself and starts it in the middle of the screen, where the piece's
  # window is centred: every frame under it would cost the server a cursor redraw that the
  # plain program, placed in the corner, never pays. (A park before the program connects is
  # undone by the server's reset when the last client leaves.)
  "$xpoke" park-pointer
  sleep "$settle"
  before=$(phase "$prog_pid" "$log")
  "$xpoke" press "$prog_pid"
  sleep 1
  after=$(phase "$prog_pid" "$log")
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$prog_pid/status")
  kill "$prog_pid"; wait "$prog_pid" 2>/dev/null || true
  prog_pid=""
  echo "$name $(( (first - t0) / 1000000 )) $before $after $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
}

results="$work/results"
echo "runs: $runs x (${settle} s settle + ${seconds} s before a press + ${seconds} s after), DISPLAY=$DISPLAY"
printf "%-6s %4s %9s %8s %8s %8s %8s %8s %8s %7s\n" program run "launch ms" "CPU %" "X CPU %" "paint/s" \
  "CPU % p" "X CPU %p" "paint/sp" "RSS MB"
for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then order="piece plain"; else order="plain piece"; fi
  for name in $order; do
    if [ "$name" = piece ]; then exe="$piece"; else exe="$plain"; fi
    line=$(run_one "$name" "$exe")
    echo "$line" >>"$results"
    set -- $line
    printf "%-6s %4s %9s %8s %8s %8s %8s %8s %8s %7s\n" "$1" "$run" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9"
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$results" | median; }

echo
echo "medians of $runs runs (p: after the first press)"
printf "%-28s %10s %10s %8s\n" "" piece plain ratio
for row in "launch to first picture, ms:2" "process CPU, % of a core:3" "X server CPU, %:4" "paints per second:5" \
            "process CPU p, %:6" "X server CPU p, %:7" "paints per second p:8" "resident memory, MB:9"; do
  label=${row%:*}; col=${row##*:}
  a=$(column_median piece "$col"); b=$(column_median plain "$col")
  awk -v l="$label" -v a="$a" -v b="$b" 'BEGIN { r = "-"; if (b > 0) r = sprintf("%.2f", a / b); printf "%-28s %10.2f %10.2f %8s\n", l, a, b, r }'
done
awk '{ s[$1] += $3 + $4; n[$1]++ } END { if (n["plain"] && s["plain"] > 0)
  printf "process + X server CPU before the press, mean: piece %.2f %%, plain %.2f %%, ratio %.2f\n",
         s["piece"] / n["piece"], s["plain"] / n["plain"], (s["piece"] / n["piece"]) / (s["plain"] / n["plain"]) }' "$results"

[ "$count" = 1 ] || exit 0

# Instructions over one phase of $seconds, counted by callgrind in the process $1 (already
# running with instrumentation off) while the program writes its paints to the log $2;
# callgrind dumps to $3.1.
# Prints "<instructions> <ticks> <seconds>".
counted_phase() {
  local counted=$1 log=$2 out=$3 l0 l1
  callgrind_control -i on "$counted" >/dev/null 2>&1
  sleep 1
  callgrind_control -z "$counted" >/dev/null 2>&1
  l0=$(last_log "$log")
  sleep "$seconds"
  l1=$(last_log "$log")
  callgrind_control -d "$counted" >/dev/null 2>&1
  for _ in $(seq 100); do [ -s "$out.1" ] && break; sleep 0.1; done
  awk -v l0="$l0" -v l1="$l1" '/^(summary|totals):/ { n = $2 } END {
    split(l0, a, " "); split(l1, b, " "); printf "%s %d %.3f", n, b[2] - a[2], (b[1] - a[1]) / 1000 }' "$out.1"
}

# The program's own instructions: it runs under callgrind on the shared display.
count_process() {
  local name=$1 exe=$2 log="$work/$1.count.log" out="$work/$1.process.cg" line
  PORONEKA_PRESENT_LOG=1 valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$exe" >/dev/null 2>"$log" &
  prog_pid=$!
  "$xpoke" first-picture "$prog_pid" 120000 >/dev/null || { echo "$name showed no picture under callgrind" >&2; exit 1; }
  "$xpoke" park-pointer
  sleep "$settle"
  line=$(counted_phase "$prog_pid" "$log" "$out")
  kill "$prog_pid"; wait "$prog_pid" 2>/dev/null || true
  prog_pid=""
  echo "$line"
}

# The X server's instructions for the program: a second Xvfb runs under callgrind.
count_server() {
  local name=$1 exe=$2 log="$work/$1.server.log" out="$work/$1.server.cg" line display
  rm -f "$work/counted.display"
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/counted.display" 2>"$work/counted.xvfb.log" &
  counted_xvfb_pid=$!
  for _ in $(seq 600); do [ -s "$work/counted.display" ] && break; sleep 0.1; done
  [ -s "$work/counted.display" ] || { echo "Xvfb under callgrind did not start" >&2; exit 1; }
  display=":$(head -n1 "$work/counted.display")"
  DISPLAY=$display PORONEKA_PRESENT_LOG=1 "$exe" >/dev/null 2>"$log" &
  prog_pid=$!
  DISPLAY=$display "$xpoke" first-picture "$prog_pid" 120000 >/dev/null || { echo "$name showed no picture" >&2; exit 1; }
  DISPLAY=$display "$xpoke" park-pointer
  sleep "$settle"
  line=$(counted_phase "$counted_xvfb_pid" "$log" "$out")
  kill "$prog_pid"; wait "$prog_pid" 2>/dev/null || true
  prog_pid=""
  kill "$counted_xvfb_pid"; wait "$counted_xvfb_pid" 2>/dev/null || true
  counted_xvfb_pid=""
  echo "$line"
}

echo
echo "instructions counted by callgrind over ${seconds} s before a press (one run each)"
printf "%-32s %10s %10s %8s\n" "" piece plain ratio
pp=$(count_process piece "$piece"); lp=$(count_process plain "$plain")
ps=$(count_server piece "$piece"); ls=$(count_server plain "$plain")
awk -v pp="$pp" -v lp="$lp" -v ps="$ps" -v ls="$ls" 'function row(label, x, y) {
    printf "%-32s %10.1f %10.1f %8s\n", label, x, y, (y > 0 ? sprintf("%.2f", x / y) : "-") }
  BEGIN {
    split(pp, a, " "); split(lp, b, " "); split(ps, c, " "); split(ls, d, " ");
    row("process, thousands per tick", a[1] / a[2] / 1e3, b[1] / b[2] / 1e3);
    row("process, millions per second", a[1] / a[3] / 1e6, b[1] / b[3] / 1e6);
    row("X server, thousands per paint", c[1] / c[2] / 1e3, d[1] / d[2] / 1e3);
    row("X server, millions per second", c[1] / c[3] / 1e6, d[1] / d[3] / 1e6);
    row("both, millions per second", a[1] / a[3] / 1e6 + c[1] / c[3] / 1e6, b[1] / b[3] / 1e6 + d[1] / d[3] / 1e6) }'
