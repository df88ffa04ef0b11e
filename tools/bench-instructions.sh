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
[ -x "$program" ] || { echo "bench-instructions: no $program: build the release preset first" >&2; exit 1; }
# The program names its configurations when called without any.
read -ra known < <("$program" 2>&1 | sed -n 's/^configurations: //p')
known+=(full-sse2 full-avx)
configurations=("$@")
[ ${#configurations[@]} -gt 0 ] || configurations=("${known[@]}")
for name in "${configurations[@]}"; do
  if [[ " ${known[*]} " != *" $name "* ]]; then
    echo "bench-instructions: unknown configuration '$name'; known: ${known[*]}" >&2
    echo "usage: $0 [BUILD_DIR] [CONFIGURATION...]" >&2
    exit 2
  fi
done
if ! command -v valgrind >/dev/null; then
  echo "bench-instructions: valgrind is missing; installing the test packages" >&2
  "$(dirname "$0")/setup/install-packages.sh" test || true
  command -v valgrind >/dev/null ||
    { echo "bench-instructions: no valgrind: install Debian's valgrind package (tools/setup/install-packages.sh test)" >&2; exit 1; }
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
    "$program" "$name" "$block" "$seconds" "${extra[@]}" >"$out.txt" 2>"$out.err"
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
# A count that failed left no result, only what valgrind and the program said.
for name in "${configurations[@]}"; do
  for block in "${blocks[@]}"; do
    [ -s "$work/$name-$block.result" ] ||
      { echo "bench-instructions: counting $name at block $block failed:" >&2; tail -n 20 "$work/$name-$block.err" >&2; exit 1; }
  done
done

printf '%-24s %10s %10s %10s\n' "instructions/sample" "block 32" "block 256" "block 4096"
for name in "${configurations[@]}"; do
  printf '%-24s' "$name"
  for block in "${blocks[@]}"; do printf ' %10s' "$(cat "$work/$name-$block.result")"; done
  printf '\n'
done
