#!/usr/bin/env bash
# Engine and graph drawing benchmarks (not tests; CI times nothing).
#
#   tools/bench.sh [RUNS]
#   tools/bench.sh --plot [RUNS]
#
# --plot builds the program's plotting in Release (build tree build-bench-plot,
# or $AXILO_PLOT_BENCH_BUILD) with its benchmark, axilo-plot-bench, which draws
# a synthetic depth graph of 5 curves x 3,000 points (soil column, legend box)
# on a 1280x1024 image through the plot window's renderer RUNS times (default
# 11) with markers on every point and without, and prints the median of each
# (and its CPU time), ending with "plot 15000 points: markers M ms, no markers N ms".
#
# Without --plot it builds the engine in Release (build tree build-bench, or $AXILO_BENCH_BUILD),
# runs it RUNS times (default 11) through axilo-run on the largest project the
# input allows (engine/tests/fixtures/largest_project.axd: 29 layers down to
# 464 ft, 20 stem diameters, a sand tip, so three load-transfer analyses per
# diameter), and prints the median whole-process wall time and CPU time (user
# plus system, as the shell's time gives them, to the millisecond). When valgrind is
# installed it also runs the engine once under callgrind and prints the
# instruction count and the functions that take the most of it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [[ ${1:-} == --plot ]]; then
  runs=${2:-11}
  build=${AXILO_PLOT_BENCH_BUILD:-$root/build-bench-plot}
  case $build in /*) ;; *) build=$root/$build ;; esac
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DAXILO_ENGINE_ONLY=OFF -DAXILO_PLOT_BENCH=ON >/dev/null
  cmake --build "$build" -j4 --target axilo-plot-bench >/dev/null
  QT_QPA_PLATFORM=offscreen exec "$build/bin/axilo-plot-bench" "$runs"
fi

runs=${1:-11}
build=${AXILO_BENCH_BUILD:-$root/build-bench}
case $build in /*) ;; *) build=$root/$build ;; esac

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DAXILO_ENGINE_ONLY=ON >/dev/null
cmake --build "$build" -j4 --target Axilo2012_DLL axilo-run >/dev/null
run=$build/bin/axilo-run
lib=$build/bin/libAxilo2012_DLL.so

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp engine/tests/fixtures/largest_project.axd "$work/job.axd"
printf '2012.7.5\r\n0\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$work/job.axd" "$work/job.axo" \
  "$work/job.axp" "$work/job.axr" > "$work/names.dat"

"$run" "$lib" "$work" >/dev/null  # warm the file cache; a failed run stops here
TIMEFORMAT='%3R %3U %3S'
for ((i = 0; i < runs; i++)); do
  { time "$run" "$lib" "$work" >/dev/null; } 2>>"$work/times.txt"
done
bytes=$(cat "$work/job.axo" "$work/job.axp" "$work/job.axr" "$work/TZDATA.DAT" | wc -c)
echo "largest project: $bytes bytes written; $runs runs"
# On a shared machine the fastest run shows best what the engine itself takes.
summary() {  # WHAT, then the times in ms on standard input
  sort -n | awk -v what="$1" '{ t[NR] = $1 } END {
    printf "  %s: median %.0f ms, fastest %.0f ms\n", what, t[int((NR + 1) / 2)], t[1] }'
}
awk '{ print $1 * 1000 }' "$work/times.txt" | summary 'wall time'
awk '{ print ($2 + $3) * 1000 }' "$work/times.txt" | summary 'CPU time'

if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$run" "$lib" "$work" \
    >/dev/null 2>"$work/valgrind.txt"
  instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/valgrind.txt")
  printf 'instructions (callgrind): %s\n' "$instructions"
  if command -v callgrind_annotate >/dev/null; then
    echo 'where they go (self):'
    callgrind_annotate "$work/callgrind.out" 2>/dev/null |
      awk '/file:function/ { on = 1; getline; next } on && NF { print } on && !NF && n++ { exit }' |
      head -12 | sed 's/ \[.*\]$//; s/^/  /'
  fi
else
  echo 'valgrind is not installed: no instruction count'
fi
