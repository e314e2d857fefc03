#!/usr/bin/env bash
# Runs ぽろねか in a real window under Xvfb with the real assets and reports, over a
# measuring window (10 s unless MEASURE_SECONDS says otherwise), the CPU time it used
# (utime + stime from /proc/<pid>/stat) as a share of one core, and its resident memory.
# Usage: bench/measure-running.sh [build-folder]   (default build/release, built if needed)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build/release}"
seconds="${MEASURE_SECONDS:-10}"

if [ ! -x "$build/poroneka" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORONEKA_TESTS=OFF -DPORONEKA_BENCH=OFF >/dev/null
  cmake --build "$build" -j2 --target poroneka >/dev/null
fi
[ -f "$build/cg/title.bmp" ] || { echo "no cg/title.bmp beside $build/poroneka" >&2; exit 1; }

export MEASURE_EXE="$build/poroneka" MEASURE_SECONDS="$seconds"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  cpu_ticks() { local s; s=$(cat /proc/$1/stat); s=${s##*) }; set -- $s; echo $(( ${12} + ${13} )); }
  "$MEASURE_EXE" >/dev/null 2>&1 &
  pid=$!
  sleep 2   # start-up and first paint are not measured
  kill -0 $pid 2>/dev/null || { echo "the program ended before it was measured" >&2; exit 1; }
  t0=$(date +%s.%N); c0=$(cpu_ticks $pid)
  sleep "$MEASURE_SECONDS"
  t1=$(date +%s.%N); c1=$(cpu_ticks $pid)
  rss=$(awk "/^VmRSS:/ {print \$2}" /proc/$pid/status)
  hwm=$(awk "/^VmHWM:/ {print \$2}" /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v c=$((c1 - c0)) -v hz=$hz -v t0=$t0 -v t1=$t1 -v rss=$rss -v hwm=$hwm "BEGIN {
    cpu = c / hz; wall = t1 - t0;
    printf \"measured %.1f s: CPU %.2f s = %.2f %% of one core (goal under 2 %%)\n\", wall, cpu, 100 * cpu / wall;
    printf \"resident memory: VmRSS %.1f MB, VmHWM %.1f MB (goal under 60 MB)\n\", rss / 1024, hwm / 1024 }"
'
