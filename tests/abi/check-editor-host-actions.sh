#!/usr/bin/env bash
# The host's actions around an edit and while the window is closed, through zeqhost editor-shot:
# closing and opening the window draws the delay graphs as before, and a chunk handed over while
# it is closed shows and leaves what the same chunk does with the window open; Escape in the name
# box after the host's rename or chunk renames no preset; a tap solo ends with a chunk handed over
# while the window is closed; editing keys the host passes on correct a typed name.
# Usage: check-editor-host-actions.sh ZEQHOST PLUGIN.so WORK_DIR (check-preamble.sh)
. "$(dirname "$0")/check-preamble.sh"
cd "$work"
# session NAME SCRIPT OPTIONS...: plays tests/abi/editor_SCRIPT_script.txt, leaving NAME.png,
# NAME.chunk and the printed lines in NAME.txt.
session() {
  local name=$1 script=$2
  shift 2
  # shellcheck disable=SC2086
  ${ZEQ_EMULATOR:-} "$zeqhost" editor-shot "$name.png" --script "$here/editor_${script}_script.txt" \
    --save-chunk "$name.chunk" "$@" >"$name.txt" 2>/dev/null || true
  grep -q "^editor closed: no window or timer left$" "$name.txt" ||
    fail "the $script session did not end cleanly: $(tail -n 3 "$name.txt")"
}
names() { host programs "$plugin" --chunk "$1"; }
taps() { host params "$plugin" --chunk "$1" | awk -F'\t' '$1 >= 176 && $1 <= 183 { printf "%s ", $4 }'; }

host chunk-save "$plugin" nine.chunk --preset 9 >/dev/null

session graph-still graph_still --preset 5
session graph-reopen graph_reopen --preset 5
cmp -s graph-still.png graph-reopen.png || fail "the delay graphs are drawn otherwise after closing and opening the window"
session graph-open-chunk graph_open_chunk --preset 5
session graph-closed-chunk graph_closed_chunk --preset 5
cmp -s graph-open-chunk.png graph-closed-chunk.png ||
  fail "a chunk handed over while the window was closed shows otherwise than with the window open"
cmp -s graph-open-chunk.chunk graph-closed-chunk.chunk ||
  fail "a chunk handed over while the window was closed leaves another chunk than with the window open"
echo "ok: the delay graphs come back as they were after closing and opening, and after a chunk while closed"

session escape-rename escape_rename --preset 5
[ "$(names escape-rename.chunk | sed -n 's/^5\t//p')" = HostName ] ||
  fail "Escape after the host's rename left preset 5 '$(names escape-rename.chunk | sed -n 's/^5\t//p')'"
session escape-chunk escape_chunk --preset 5
names nine.chunk >nine-names.txt
names escape-chunk.chunk | diff nine-names.txt - >/dev/null ||
  fail "Escape after the host's chunk renamed a preset: $(names escape-chunk.chunk | diff nine-names.txt - | grep '^[<>]' | tr '\n' ' ')"
echo "ok: Escape after the host's rename or chunk renames no preset"

session solo-closed-chunk solo_closed_chunk --preset 100
[ "$(taps solo-closed-chunk.chunk)" = "1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 " ] ||
  fail "a solo, a chunk of preset 9 while the window was closed and a right click on tap 1 leave the taps $(taps solo-closed-chunk.chunk)"
echo "ok: a chunk handed over while the window is closed ends a tap solo"

session name-keys name_keys --preset 5
[ "$(names name-keys.chunk | sed -n 's/^5\t//p')" = Hello ] ||
  fail "'Helo', Backspace, 'lo' and Return named preset 5 '$(names name-keys.chunk | sed -n 's/^5\t//p')'"
echo "ok: editing keys the host passes on correct a typed name"
