#!/usr/bin/env bash
# Builds the libFuzzer targets (preset 'fuzz', clang) and runs each for a bounded time from the
# committed seed corpus. New inputs go to a scratch folder, never into the repository; a crash
# leaves its input in the build folder and fails the run.
#   fuzz/run-fuzzers.sh [SECONDS_PER_TARGET]   (default 20; ZEQ_FUZZ_BUILD_DIR picks the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${ZEQ_FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target zeq_fuzzers

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for reader in chunk bank preset registry midi_settings; do
  echo "== fuzz_${reader}_reader for ${seconds} s"
  mkdir -p "$scratch/$reader"
  if ! "$build/fuzz/fuzz_${reader}_reader" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/${reader}-" \
       "$scratch/$reader" "fuzz/corpus/$reader"; then
    echo "== fuzz_${reader}_reader FOUND A FAILURE (input saved under $build/fuzz/${reader}-*)"
    status=1
  fi
done
exit $status
