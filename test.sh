#!/usr/bin/env bash
# The set-up and build of build.sh with the test tools and every test program, then every test
# lane. Exits non-zero when any lane fails.
set -uo pipefail
cd "$(dirname "$0")"
# Compiler cache hits across clones in other folders (CI builds a fresh clone each time).
# The test programs share a precompiled header, which the cache takes only with these sloppinesses.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

tools/setup/install-packages.sh build test || { echo "package set-up failed"; exit 1; }
./build.sh || { echo "build failed"; exit 1; }
# The test programs and benchmarks of the release build and the Windows x64 test programs the
# wine lane runs; the sanitizer and i686 builds come with their lanes.
for preset in release mingw-x64; do
  echo "== build $preset: everything"
  cmake --build --preset "$preset" || { echo "build failed"; exit 1; }
done
build_seconds=$SECONDS

passed=0
failed=0
failures=()
timings=()
logs=build/lane-logs
rm -rf "$logs"
mkdir -p "$logs"
# Each lane's output also goes to its own log, so the summary at the end can repeat what a
# failing lane printed last (CI keeps only the end of the output).
lane() {
  local name=$1
  shift
  echo
  echo "== lane $name"
  local start=$SECONDS
  if "$@" 2>&1 | tee "$logs/$name.log"; then
    passed=$((passed + 1))
    timings+=("$name $((SECONDS - start)) s")
    echo "== lane $name passed in $((SECONDS - start)) s"
  else
    failed=$((failed + 1))
    failures+=("$name")
    timings+=("$name FAILED $((SECONDS - start)) s")
    echo "== lane $name FAILED after $((SECONDS - start)) s"
  fi
}

# Test programs run side by side, on Linux each with a settings folder of its own, under wine each
# in a fresh wine run of its own (tests/run-wine.sh) with an X display of its own.
jobs=$(nproc)

# The whole-bank render runs in the native lane; the slower lanes run everything else.
build_and_test() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && ctest --preset "$1" -LE render -j "$jobs"
}

lane native ctest --preset release -j "$jobs"
lane binaries tests/check-binaries.sh dist
lane asan-ubsan build_and_test asan
# ThreadSanitizer runs the concurrency-labelled programs; only they are built.
tsan_lane() {
  cmake --preset tsan >/dev/null || return 1
  local programs
  programs=$(ctest --preset tsan -L concurrency -N | sed -n 's/^ *Test *#[0-9]*: //p')
  [ -n "$programs" ] || { echo "no concurrency tests found"; return 1; }
  # shellcheck disable=SC2086
  cmake --build --preset tsan --target $programs && ctest --preset tsan -L concurrency
}

lane tsan tsan_lane
lane windows-x64-wine bash -c "ctest --preset mingw-x64 -LE render -j $jobs && tests/check-wine-host.sh dist"
lane i686-qemu build_and_test i686-linux
lane fuzz fuzz/run-fuzzers.sh 20

for name in "${failures[@]}"; do
  echo
  echo "== the end of lane $name ($logs/$name.log):"
  grep -v '^\[[0-9]*/[0-9]*\] ' "$logs/$name.log" | tail -n 60
done
echo
echo "set-up and build: ${build_seconds} s"
printf 'lane %s\n' "${timings[@]}"
[ ${#failures[@]} -eq 0 ] || echo "failed lanes: ${failures[*]}"
echo "lanes: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
