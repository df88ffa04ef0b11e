#!/usr/bin/env bash
# Instructions per sample of every bench configuration at blocks of 32, 256 and 4096 frames,
# counted by callgrind inside the measured blocks only, so the machine's load cannot move them:
#   tools/bench-instructions.sh [BUILD_DIR] [CONFIGURATION...]
# BUILD_DIR defaults to build/release (it must hold bench/zeq_bench_instructions); the
# configurations default to all of them. "full-sse2" and "full-avx" count the full configuration
# on the frame loop built for processors without AVX and without AVX2. Runs up to four counts at a
# time.
set -euo pipefail
build=${1:-build/release}
[ $# -gt 0 ] && shift
program="$build/bench/zeq_bench_instructions"
[ -x "$program" ] || { echo "no $program: build the release preset first" >&2; exit 1; }
command -v valgrind >/dev/null || "$(dirname "$0")/setup/install-packages.sh"
configurations=("$@")
if [ ${#configurations[@]} -eq 0 ]; then
  configurations=(four-plain-taps eight-taps-static eight-taps-modulated eight-taps-module
                  module-legacy-spring module-legacy-plate module-refined-spring module-refined-plate
                  full full-sse2 full-avx)
fi
blocks=(32 256 4096)
seconds=0.5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {  # configuration block -> instructions per sample
  local name=$1 block=$2 extra=()
  case "$name" in
    full-sse2) name=full; extra=(--sse2) ;;
    full-avx) name=full; extra=(--avx) ;;
  esac
  local out="$work/$1-$2"
  valgrind --tool=callgrind --toggle-collect='*measuredBlocks*' --callgrind-out-file="$out.cg" \
    "$program" "$name" "$block" "$seconds" "${extra[@]}" >"$out.txt" 2>/dev/null
  local frames total
  frames=$(awk '/^frames/ {print $2}' "$out.txt")
  total=$(awk '/^totals:/ {print $2}' "$out.cg")
  awk -v t="$total" -v f="$frames" 'BEGIN {printf "%.0f", t / f}' >"$out.result"
}

for name in "${configurations[@]}"; do
  for block in "${blocks[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    count "$name" "$block" &
  done
done
wait

printf '%-24s %10s %10s %10s\n' "instructions/sample" "block 32" "block 256" "block 4096"
for name in "${configurations[@]}"; do
  printf '%-24s' "$name"
  for block in "${blocks[@]}"; do printf ' %10s' "$(cat "$work/$name-$block.result")"; done
  printf '\n'
done
