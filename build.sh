#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every target into dist/ and renders the demo.
set -euo pipefail
cd "$(dirname "$0")"
# Compiler cache hits across clones in other folders (CI builds a fresh clone each time).
# The test programs share a precompiled header, which the cache takes only with these sloppinesses.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

tools/setup/install-packages.sh

for preset in release mingw-x64 mingw-x86; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

rm -rf dist
mkdir -p dist/linux dist/win64 dist/win32 dist/demo dist/review
cp build/release/src/zeqnimbar.so dist/linux/zeqnimbar.so
cp build/release/tools/host/zeqhost dist/linux/zeqhost
cp "build/mingw-x64/src/Zeq Nimbar Polyrepeat 1.7x64.dll" dist/win64/
cp build/mingw-x64/tools/host/zeqhost.exe dist/win64/zeqhost.exe
cp "build/mingw-x86/src/Zeq Nimbar Polyrepeat 1.7Win32.dll" dist/win32/

build/release/tests/controls/zeq_controls_contact_sheet dist/review/controls.png
tools/setup/render-demo.sh dist/linux/zeqhost dist/linux/zeqnimbar.so dist/demo
