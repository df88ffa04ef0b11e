#!/usr/bin/env bash
# The same set-up as build.sh, then every test lane. Exits non-zero when any lane fails.
set -uo pipefail
cd "$(dirname "$0")"
# Compiler cache hits across clones in other folders (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

./build.sh || { echo "build failed"; exit 1; }

passed=0
failed=0
failures=()
lane() {
  local name=$1
  shift
  echo
  echo "== lane $name"
  local start=$SECONDS
  if "$@"; then
    passed=$((passed + 1))
    echo "== lane $name passed in $((SECONDS - start)) s"
  else
    failed=$((failed + 1))
    failures+=("$name")
    echo "== lane $name FAILED after $((SECONDS - start)) s"
  fi
}

# The whole-bank render runs in the native lane; the slower lanes run everything else.
build_and_test() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && ctest --preset "$1" -LE render
}

lane native ctest --preset release
lane binaries tests/check-binaries.sh dist
lane asan-ubsan build_and_test asan
lane tsan bash -c 'cmake --preset tsan >/dev/null && cmake --build --preset tsan && ctest --preset tsan -L concurrency'
lane windows-x64-wine bash -c 'ctest --preset mingw-x64 -LE render && tests/check-wine-host.sh dist'
lane i686-qemu build_and_test i686-linux
lane fuzz fuzz/run-fuzzers.sh 20

echo
[ ${#failures[@]} -eq 0 ] || echo "failed lanes: ${failures[*]}"
echo "lanes: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
