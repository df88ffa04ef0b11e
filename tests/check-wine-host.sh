#!/usr/bin/env bash
# zeqhost.exe under wine64 loads the x64 plug-in and must see what the Linux host sees, but for
# the editor flag: only the Windows build claims an editor window.
set -euo pipefail
dist=${1:-dist}
here=$(cd "$(dirname "$0")" && pwd)
linux=$("$dist/linux/zeqhost" info "$dist/linux/zeqnimbar.so" 2>/dev/null | sed 's/^flags: 0x30$/flags: 0x31/')
windows=$("$here/run-wine.sh" "$dist/win64/zeqhost.exe" info "$dist/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" 2>/dev/null | tr -d '\r')
if [ "$linux" != "$windows" ]; then
  echo "FAIL: zeqhost.exe info under wine64 differs from Linux:"
  diff <(echo "$linux") <(echo "$windows") || true
  exit 1
fi
echo "ok: zeqhost.exe info under wine64 matches the Linux plug-in"
