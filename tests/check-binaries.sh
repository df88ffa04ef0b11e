#!/usr/bin/env bash
# What a host and a user's machine see of the deliverables, checked without running them:
# machine types, exactly the two entry exports, no runtime DLLs beside the Windows plug-ins.
#   tests/check-binaries.sh [DIST]   (default dist, which ./build.sh fills)
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [DIST]" >&2; exit 2; }
. "$(dirname "$0")/../tools/setup/private-settings.sh"
dist=${1:-dist}
# The Linux plug-in and zeqhost answer the checks below the DLLs'; without them nothing can.
for file in "$dist/linux/zeqnimbar.so" "$dist/linux/zeqhost"; do
  [ -f "$file" ] || { echo "check-binaries: no $file: ./build.sh makes it" >&2; exit 1; }
done
status=0
fail() { echo "FAIL: $*"; status=1; }

# Windows system DLLs the plug-ins may import; anything else would have to ship beside them.
allowed_dlls='^(kernel32|user32|advapi32|shell32|gdi32|comdlg32|ole32|msvcrt|ucrtbase|api-ms-win-.*)\.dll$'

check_dll() {
  local dll=$1 objdump=$2 format=$3
  [ -f "$dll" ] || { fail "missing $dll"; return; }
  "$objdump" -f "$dll" | grep -q "file format $format" || fail "$dll is not $format"
  local exports
  exports=$("$objdump" -p "$dll" | awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF} t&&/^$/{t=0}' | sort | tr '\n' ' ')
  [ "$exports" = "VSTPluginMain main " ] || fail "$dll exports '$exports', expected exactly VSTPluginMain and main"
  local dll_name
  while read -r dll_name; do
    echo "$dll_name" | tr 'A-Z' 'a-z' | grep -Eq "$allowed_dlls" || fail "$dll imports $dll_name"
  done < <("$objdump" -p "$dll" | awk '/DLL Name:/{print $3}')
  "$objdump" -h "$dll" | grep -q " \.rsrc " || fail "$dll carries no resources (the editor's pictures)"
  echo "ok: $dll ($format; exports VSTPluginMain, main; system DLL imports only; resources)"
}

check_dll "$dist/win32/Zeq Nimbar Polyrepeat 1.7Win32.dll" i686-w64-mingw32-objdump pei-i386
check_dll "$dist/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" x86_64-w64-mingw32-objdump pei-x86-64

so=$dist/linux/zeqnimbar.so
exports=$(nm -D --defined-only "$so" | awk '$2 ~ /^[TtWi]$/ {print $3}' | sort | tr '\n' ' ')
[ "$exports" = "VSTPluginMain main " ] || fail "$so exports '$exports', expected exactly VSTPluginMain and main"
echo "ok: $so (exports VSTPluginMain, main)"

expected='name: Zeq Nimbar Polyrepeat
vendor: www.zeq-works.example
product: Zeq Nimbar Polyrepeat - 8 tap delay plug-in
vendor-version: 0x01070100
unique-id: Kv7M
params: 216
programs: 1
inputs: 2
outputs: 2
flags: 0x30
category: 1'
actual=$("$dist/linux/zeqhost" info "$so" 2>/dev/null)
[ "$actual" = "$expected" ] || fail "zeqhost info answered:"$'\n'"$actual"
echo "ok: zeqhost info on the Linux plug-in"

params=$("$dist/linux/zeqhost" params "$so" 2>/dev/null | wc -l)
[ "$params" -eq 216 ] || fail "zeqhost params listed $params parameters"
echo "ok: zeqhost params lists 216 parameters"
# Outside 44.1-192 kHz the plug-in passes audio through, and the host says so.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$dist/linux/zeqhost" demo-signal "$scratch/in.wav" --seconds 0.2 >/dev/null
for rate in 22050 48000; do
  warning=$("$dist/linux/zeqhost" render "$so" "$scratch/in.wav" "$scratch/out.wav" --rate "$rate" 2>&1 >/dev/null | grep -c "passes the audio through" || true)
  expected_warnings=$([ "$rate" = 22050 ] && echo 1 || echo 0)
  [ "$warning" -eq "$expected_warnings" ] || fail "zeqhost render at $rate Hz printed $warning pass-through warnings"
done
echo "ok: zeqhost render warns at a rate the plug-in does not process"
exit $status
