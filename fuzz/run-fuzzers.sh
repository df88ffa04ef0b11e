#!/usr/bin/env bash
# Builds the libFuzzer targets (preset 'fuzz', clang) and runs each for a bounded time from the
# committed seed corpus. New inputs go to a scratch folder, never into the repository; a crash
# leaves its input in the build folder and fails the run.
#   fuzz/run-fuzzers.sh [SECONDS_PER_TARGET]   (default 20; ZEQ_FUZZ_BUILD_DIR picks the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
[ $# -le 1 ] && [[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS_PER_TARGET]" >&2; exit 2; }
build=${ZEQ_FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target zeq_fuzzers

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One target per core at a time: each fuzzer runs on one thread, so side by side every target
# still has a core of its own for its seconds.
cores=$(nproc)
fuzz_one() {
  local reader=$1
  mkdir -p "$scratch/$reader"
  if ! "$build/fuzz/fuzz_${reader}_reader" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/${reader}-" \
       "$scratch/$reader" "fuzz/corpus/$reader" >"$scratch/$reader.log" 2>&1; then
    echo "== fuzz_${reader}_reader FOUND A FAILURE (input saved under $build/fuzz/${reader}-*)" >>"$scratch/$reader.log"
    return
  fi
  touch "$scratch/$reader.passed"
}
readers=(chunk bank preset registry midi_settings)
for reader in "${readers[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
    wait -n || true
  done
  fuzz_one "$reader" &
done
wait
status=0
for reader in "${readers[@]}"; do
  echo "== fuzz_${reader}_reader for ${seconds} s"
  cat "$scratch/$reader.log"
  [ -f "$scratch/$reader.passed" ] || status=1
done
exit $status
