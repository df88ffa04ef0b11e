#!/usr/bin/env bash
# The set-up and build of build.sh with the test tools, then every test lane, each building the test
# programs it runs. Exits non-zero when any lane fails.
set -uo pipefail
[ $# -eq 0 ] || { echo "usage: $0 (no arguments: it runs every lane)" >&2; exit 2; }
cd "$(dirname "$0")" || exit 1
# Compiler cache hits across clones in other folders (CI builds a fresh clone each time).
# The test programs share a precompiled header, which the cache takes only with these sloppinesses.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

tools/setup/install-packages.sh build test || { echo "package set-up failed"; exit 1; }

logs=build/lane-logs
rm -rf "$logs"
mkdir -p "$logs"
# Lanes run side by side, so each lane's output goes to its own log, and its result and time to a
# file of its own; the summary at the end repeats what a failing lane printed last (CI keeps only
# the end of the output).
lane() {
  local name=$1
  shift
  local start=$SECONDS
  echo "== lane $name started: $logs/$name.log"
  if "$@" >"$logs/$name.log" 2>&1; then
    echo "passed in $((SECONDS - start)) s" >"$logs/$name.result"
  else
    echo "FAILED after $((SECONDS - start)) s" >"$logs/$name.result"
  fi
  echo "== lane $name $(cat "$logs/$name.result")"
}

# Test programs run side by side, on Linux each with a settings folder of its own, under wine each
# in a fresh wine run of its own (tests/run-wine.sh) with an X display of its own.
jobs=$(nproc)
# Two streams run at once (below): each builds with one compile a core, so that together they load
# the machine as one build with ninja's default did.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

# The whole-bank render runs in the native lane; the slower lanes run everything else.
build_and_test() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && ctest --preset "$1" -LE render -j "$jobs"
}
# ThreadSanitizer runs the concurrency-labelled programs; only they are built.
tsan_lane() {
  cmake --preset tsan >/dev/null || return 1
  local programs
  programs=$(ctest --preset tsan -L concurrency -N | sed -n 's/^ *Test *#[0-9]*: //p')
  [ -n "$programs" ] || { echo "no concurrency tests found"; return 1; }
  # shellcheck disable=SC2086
  cmake --build --preset tsan --target $programs && ctest --preset tsan -L concurrency
}

# The wine host check mostly waits on wine: it runs beside the build of the Windows test programs.
wine_lane() {
  tests/check-wine-host.sh dist >"$logs/wine-host-check.log" 2>&1 &
  local check=$!
  cmake --build --preset mingw-x64 && ctest --preset mingw-x64 -LE render -j "$jobs"
  local tests=$?
  wait "$check"
  local checked=$?
  echo "== tests/check-wine-host.sh dist:"
  cat "$logs/wine-host-check.log"
  [ "$tests" -eq 0 ] && [ "$checked" -eq 0 ]
}

# Work either stream may do: the first stream to come to it takes it, so that neither waits long
# for the other at the end. The stream that ends first runs the tsan lane; the next to end builds
# the fuzzers (the fuzz lane's own build then has nothing left to do; a failure shows there).
taken=$(mktemp -d)
trap 'rm -rf "$taken"' EXIT
take() { mkdir "$taken/$1" 2>/dev/null; }
last_of_stream() {
  take tsan && lane tsan tsan_lane
  take fuzz-build && { cmake --preset fuzz && cmake --build --preset fuzz --target zeq_fuzzers; } >/dev/null 2>&1
}

# Two streams of work side by side, each about half of it. Alone, a build or a lane leaves cores
# idle for long stretches (configuring, linking, its last long test program, ThreadSanitizer's
# programs one at a time); the other stream fills them.
{
  lane asan-ubsan build_and_test asan
  lane i686-qemu build_and_test i686-linux
  last_of_stream
} &
# The plug-ins and zeqhost (dist/), then the lanes that test them with the test programs of the
# release and Windows x64 builds.
if ./build.sh; then
  echo "set-up and build: $SECONDS s"
  build_seconds=$SECONDS
  lane native bash -c "cmake --build --preset release && ctest --preset release -j $jobs"
  lane binaries tests/check-binaries.sh dist
  lane windows-x64-wine wine_lane
else
  echo "build failed: the lanes that test dist/ do not run"
  build_seconds="FAILED after $SECONDS"
fi
last_of_stream
wait
# The fuzzers last and alone: each target has a core of its own for its seconds.
lane fuzz fuzz/run-fuzzers.sh 20

names=(native binaries asan-ubsan tsan windows-x64-wine i686-qemu fuzz)
failures=()
for name in "${names[@]}"; do
  grep -q '^passed' "$logs/$name.result" 2>/dev/null || failures+=("$name")
done
for name in "${failures[@]}"; do
  [ -f "$logs/$name.log" ] || continue
  echo
  echo "== the end of lane $name ($logs/$name.log):"
  grep -v '^\[[0-9]*/[0-9]*\] ' "$logs/$name.log" | tail -n 60
done
echo
echo "set-up and build: ${build_seconds} s"
for name in "${names[@]}"; do
  echo "lane $name $(cat "$logs/$name.result" 2>/dev/null || echo "did not run")"
done
echo "everything: $SECONDS s"
[ ${#failures[@]} -eq 0 ] || echo "failed lanes: ${failures[*]}"
echo "lanes: $((${#names[@]} - ${#failures[@]})) passed, ${#failures[@]} failed"
[ ${#failures[@]} -eq 0 ]
