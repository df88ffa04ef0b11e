#!/usr/bin/env bash
# zeqhost.exe under wine64 loads the x64 plug-in and must see what the Linux host sees, but for
# the editor flag: only the Windows build claims an editor window.
#   tests/check-wine-host.sh [DIST]   (default dist, which ./build.sh fills)
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [DIST]" >&2; exit 2; }
. "$(dirname "$0")/../tools/setup/private-settings.sh"
# Its wine programs share one fresh wine run, as its Linux sessions share one settings folder.
[ -n "${ZEQ_WINE_RUN:-}" ] || exec "$(dirname "$0")/with-fresh-wine.sh" "$BASH" "$0" "$@"
dist=${1:-dist}
for file in "$dist/linux/zeqhost" "$dist/linux/zeqnimbar.so" "$dist/win64/zeqhost.exe" \
            "$dist/win64/Zeq Nimbar Polyrepeat 1.7x64.dll"; do
  [ -f "$file" ] || { echo "check-wine-host: no $file: ./build.sh makes it" >&2; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)
linux=$("$dist/linux/zeqhost" info "$dist/linux/zeqnimbar.so" 2>/dev/null | sed 's/^flags: 0x30$/flags: 0x31/')
windows=$("$here/run-wine.sh" "$dist/win64/zeqhost.exe" info "$dist/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" 2>/dev/null | tr -d '\r')
if [ "$linux" != "$windows" ]; then
  echo "FAIL: zeqhost.exe info under wine64 differs from Linux:"
  diff <(echo "$linux") <(echo "$windows") || true
  exit 1
fi
echo "ok: zeqhost.exe info under wine64 matches the Linux plug-in"

# The x64 DLL's editor in a real window under wine, driven by a script, captured and closed with
# nothing left; the picture is the Linux build's headless picture of the same preset and script.
dist_abs=$(cd "$dist" && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
script="$here/abi/editor_shot_script.txt"
(cd "$shots" && "$dist_abs/linux/zeqhost" editor-shot linux.png --preset 5 --script "$script" >/dev/null 2>&1) ||
  { echo "FAIL: zeqhost editor-shot on Linux"; exit 1; }
windows=$(cd "$shots" && "$here/gui/platform/with-xvfb.sh" "$here/run-wine.sh" "$dist_abs/win64/zeqhost.exe" \
  editor-shot "$dist_abs/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" windows.png --preset 5 --script "$script" 2>/dev/null | tr -d '\r')
echo "$windows" | grep -q "^editor closed: no window or timer left$" ||
  { echo "FAIL: zeqhost.exe editor-shot under wine64:"; echo "$windows" | tail -n 5; exit 1; }
cmp -s "$shots/linux.png" "$shots/windows.png" ||
  { echo "FAIL: the editor under wine64 draws otherwise than the Linux build headless"; exit 1; }
echo "ok: zeqhost.exe editor-shot opens the x64 DLL's editor under wine64, draws what Linux draws, and closes it"

# Plays one editor script on Linux headless and on the x64 DLL's editor under wine64, with the
# script's clock and held keys in place of the system's: the Windows session must call the host
# as the Linux one does and leave the same chunk.
#   same_on_both NAME WHAT EDITOR_SHOT_OPTIONS...
same_on_both() {
  local name=$1 what=$2
  shift 2
  (cd "$shots" && "$dist_abs/linux/zeqhost" editor-shot "linux-$name.png" "$@" --save-chunk "linux-$name.chunk" \
    2>/dev/null | grep -v '^shot ' >"linux-$name.txt") || { echo "FAIL: zeqhost editor-shot of $what on Linux"; exit 1; }
  (cd "$shots" && "$here/gui/platform/with-xvfb.sh" "$here/run-wine.sh" "$dist_abs/win64/zeqhost.exe" \
    editor-shot "$dist_abs/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" "windows-$name.png" "$@" \
    --save-chunk "windows-$name.chunk" 2>/dev/null | tr -d '\r' | grep -v '^shot ' >"windows-$name.txt") || true
  grep -q "^editor closed: no window or timer left$" "$shots/windows-$name.txt" ||
    { echo "FAIL: zeqhost.exe $what under wine64:"; tail -n 5 "$shots/windows-$name.txt"; exit 1; }
  diff "$shots/linux-$name.txt" "$shots/windows-$name.txt" ||
    { echo "FAIL: $what under wine64 calls the host otherwise than on Linux (above: < Linux, > wine64)"; exit 1; }
  cmp -s "$shots/linux-$name.chunk" "$shots/windows-$name.chunk" ||
    { echo "FAIL: $what under wine64 leaves another chunk than on Linux"; exit 1; }
}

same_on_both run "the editing run" --preset 5 --script "$here/abi/editor_run_script.txt"
echo "ok: zeqhost.exe plays the whole editing run on the x64 DLL's editor under wine64 with Linux's callbacks and chunk"

# A Ctrl-click on the LFO numerator through the x64 DLL's editor steps it back, as on Linux.
"$here/abi/check-ratio-ctrl-click.sh" "$dist_abs/linux/zeqhost" "$dist_abs/linux/zeqnimbar.so" "$shots/ratio" \
  "$here/gui/platform/with-xvfb.sh" "$here/run-wine.sh" "$dist_abs/win64/zeqhost.exe" editor-shot \
  "$dist_abs/win64/Zeq Nimbar Polyrepeat 1.7x64.dll" | sed 's/^ok: /ok: zeqhost.exe under wine64: /'

# The host's own steps on the live editor: reopen, keys passed on, a chunk (other.chunk, read from
# the folder the sessions run in) and a rename while the window is open.
"$dist_abs/linux/zeqhost" chunk-save "$dist_abs/linux/zeqnimbar.so" "$shots/other.chunk" --preset 12 >/dev/null
same_on_both solo "the solo and reopen steps" --preset 9 --script "$here/abi/editor_solo_reopen_script.txt"
same_on_both name "the name, chunk and rename steps" --preset 5 --script "$here/abi/editor_name_script.txt"
echo "ok: zeqhost.exe plays reopen, typed keys, a host chunk and a host rename on the x64 DLL's editor as on Linux"

# The host closing and opening the window around a chunk (nine.chunk, read from the folder the
# sessions run in) and acting during a name edit: the same callbacks and chunks as on Linux, and
# the delay graphs after closing and opening drawn as without it.
"$dist_abs/linux/zeqhost" chunk-save "$dist_abs/linux/zeqnimbar.so" "$shots/nine.chunk" --preset 9 >/dev/null
for script in graph_still graph_reopen graph_open_chunk graph_closed_chunk escape_rename escape_chunk name_keys; do
  same_on_both "$script" "the $script steps" --preset 5 --script "$here/abi/editor_${script}_script.txt"
done
same_on_both solo_closed_chunk "the solo_closed_chunk steps" --preset 100 --script "$here/abi/editor_solo_closed_chunk_script.txt"
cmp -s "$shots/windows-graph_still.png" "$shots/windows-graph_reopen.png" ||
  { echo "FAIL: under wine64 the delay graphs are drawn otherwise after closing and opening the window"; exit 1; }
cmp -s "$shots/windows-graph_open_chunk.png" "$shots/windows-graph_closed_chunk.png" ||
  { echo "FAIL: under wine64 a chunk handed over while the window was closed shows otherwise than with it open"; exit 1; }
echo "ok: zeqhost.exe plays close, open, a chunk while closed, Escape and editing keys on the x64 DLL's editor as on Linux"
