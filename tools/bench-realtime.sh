#!/usr/bin/env bash
# Real-time factors of every bench configuration at blocks of 32, 256 and 4096 frames for one or
# more builds, run round by round, build after build, on one pinned core, so that the machine's
# load falls on all of them alike; prints the median and the spread (min-max) of each:
#   tools/bench-realtime.sh BUILD_DIR [BUILD_DIR...]
# Environment: ROUNDS (3), CORE (the last one), FILTER (a benchmark regex; all configurations at
# 48 kHz by default).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
for build in "$@"; do
  [ -x "$build/bench/zeq_bench" ] || { echo "bench-realtime: no $build/bench/zeq_bench: build the release preset first" >&2; exit 1; }
done
rounds=${ROUNDS:-3} core=${CORE:-$(($(nproc) - 1))}
filter=${FILTER:-'/rate:48000/block:(32|256|4096)$'}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/results
# The benchmark library's context lines go to standard error: shown only when a run fails.
for round in $(seq "$rounds"); do
  for build in "$@"; do
    taskset -c "$core" "$build/bench/zeq_bench" --benchmark_filter="$filter" --benchmark_min_time=0.3 \
      >"$work/run.txt" 2>"$work/run.err" ||
      { echo "bench-realtime: $build/bench/zeq_bench failed on core $core:" >&2; cat "$work/run.err" >&2; exit 1; }
    awk -v build="$build" '/x_realtime=/ {match($0, /x_realtime=[0-9.]+/); print build, $1, substr($0, RSTART + 11, RLENGTH - 11)}' \
      "$work/run.txt" >>"$results"
  done
done
[ -s "$results" ] || { echo "bench-realtime: no benchmark matches FILTER $filter" >&2; exit 1; }
python3 - "$results" "$@" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    build, name, value = line.split()
    runs.setdefault(name, {}).setdefault(build, []).append(float(value))
builds = sys.argv[2:]
print("x_realtime median (min-max)".ljust(40) + "".join(b[-28:].rjust(30) for b in builds))
for name in runs:
    cells = []
    for b in builds:
        v = runs[name].get(b, [])
        cells.append(f"{statistics.median(v):.0f} ({min(v):.0f}-{max(v):.0f})".rjust(30) if v else "-".rjust(30))
    print(name.ljust(40) + "".join(cells))
PY
