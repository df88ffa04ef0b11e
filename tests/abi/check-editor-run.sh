#!/usr/bin/env bash
# The whole editing run of editor_run_script.txt through zeqhost editor-shot: the host hears
# exactly the gestures of editor_run_callbacks.txt, every parameter the run automated holds its
# last automated value in the chunk the session leaves, no other parameter moved, and the plug-in
# renders otherwise with that chunk than with the preset.
# Usage: check-editor-run.sh ZEQHOST PLUGIN.so WORK_DIR (check-preamble.sh)
. "$(dirname "$0")/check-preamble.sh"

host editor-shot "$work/editor-run.png" --preset 5 --script "$here/editor_run_script.txt" \
  --save-chunk "$work/after.chunk" >"$work/printed.txt"
grep -q "^editor closed: no window or timer left$" "$work/printed.txt" || fail "the editor left something behind"
sed -n '/^begin 48$/,/^shot /p' "$work/printed.txt" | grep -v '^shot ' >"$work/callbacks.txt"
diff "$here/editor_run_callbacks.txt" "$work/callbacks.txt" || fail "the host heard other callbacks"

host params "$plugin" --preset 5 | cut -f1,4 >"$work/before.params"
host params "$plugin" --chunk "$work/after.chunk" | cut -f1,4 >"$work/after.params"
# The last value the host was told for each parameter.
awk '$1 == "automate" { last[$2] = $3 } END { for (i in last) print i "\t" last[i] }' "$work/callbacks.txt" |
  sort -n >"$work/automated.txt"
while IFS=$'\t' read -r index value; do
  grep -qx "$index	$value" "$work/after.params" || fail "parameter $index does not hold $value after the run"
done <"$work/automated.txt"
# Whatever changed was automated (values the run set to what they were, as the tempo, count too).
while IFS=$'\t' read -r index value; do
  grep -q "^$index	" "$work/automated.txt" || fail "parameter $index changed to $value without the host hearing it"
done < <(diff <(cat "$work/before.params") "$work/after.params" | sed -n 's/^> //p')
[ "$(diff "$work/before.params" "$work/after.params" | grep -c '^>')" -gt 0 ] || fail "the run changed no parameter"

host demo-signal "$work/in.wav" --seconds 1 >/dev/null
host render "$plugin" "$work/in.wav" "$work/before.wav" --preset 5 >/dev/null
host render "$plugin" "$work/in.wav" "$work/after.wav" --chunk "$work/after.chunk" >/dev/null
cmp -s "$work/before.wav" "$work/after.wav" && fail "the plug-in renders the same before and after the run"
echo "ok: the editing run reached the host and the plug-in's state as the script says"
