#!/usr/bin/env bash
# The host's steps on a live editor through zeqhost editor-shot: a tap solo outlasts closing and
# reopening the window, and a name typed after the host handed over a chunk is kept, as is a
# host's rename after it.
# Usage: check-editor-host-steps.sh ZEQHOST PLUGIN.so WORK_DIR (check-preamble.sh)
. "$(dirname "$0")/check-preamble.sh"
cd "$work"
closed() { grep -q "^editor closed: no window or timer left$" "$1" || fail "the editor left something behind ($1)"; }

host editor-shot solo.png --preset 9 --script "$here/editor_solo_reopen_script.txt" --save-chunk solo.chunk >solo.txt
closed solo.txt
taps=$(host params "$plugin" --chunk solo.chunk | awk -F'\t' '$1 >= 176 && $1 <= 183 { printf "%s ", $4 }')
[ "$taps" = "1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 " ] ||
  fail "after the solo, a reopen and a second right click the taps are: $taps"
echo "ok: a tap solo outlasts closing and reopening the window"

host chunk-save "$plugin" other.chunk --preset 12 >/dev/null
host editor-shot name.png --preset 5 --script "$here/editor_name_script.txt" --save-chunk name.chunk >name.txt
closed name.txt
host programs "$plugin" --chunk name.chunk >names.txt
grep -qx "12	Kept Name" names.txt || fail "preset 12 is '$(sed -n 's/^12\t//p' names.txt)', not the typed name"
grep -qx "13	Host Named" names.txt || fail "preset 13 is '$(sed -n 's/^13\t//p' names.txt)', not the host's name"
echo "ok: a name typed after the host's chunk is kept, and the host's rename after it"
