#!/usr/bin/env bash
# Sets up a fresh Debian machine for building, builds the three plug-ins and the two zeqhost
# programs into dist/, renders the demo and draws the controls' contact sheet. No test program is
# built here: ./test.sh builds them.
set -euo pipefail
cd "$(dirname "$0")"
# Compiler cache hits across clones in other folders (CI builds a fresh clone each time); the same
# settings as test.sh's, whose test programs share a precompiled header the cache takes only so.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

tools/setup/install-packages.sh build

build() {
  local preset=$1
  shift
  echo "== build $preset: $*"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target "$@"
}
build release zeqnimbar zeqhost zeq_controls_contact_sheet
build mingw-x64 zeqnimbar zeqhost
build mingw-x86 zeqnimbar

rm -rf dist
mkdir -p dist/linux dist/win64 dist/win32 dist/demo dist/review
cp build/release/src/zeqnimbar.so dist/linux/zeqnimbar.so
cp build/release/tools/host/zeqhost dist/linux/zeqhost
cp "build/mingw-x64/src/Zeq Nimbar Polyrepeat 1.7x64.dll" dist/win64/
cp build/mingw-x64/tools/host/zeqhost.exe dist/win64/zeqhost.exe
cp "build/mingw-x86/src/Zeq Nimbar Polyrepeat 1.7Win32.dll" dist/win32/

build/release/tests/controls/zeq_controls_contact_sheet dist/review/controls.png
tools/setup/render-demo.sh dist/linux/zeqhost dist/linux/zeqnimbar.so dist/demo
echo "build.sh: dist/ ready after ${SECONDS} s"
