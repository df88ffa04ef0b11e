#!/usr/bin/env bash
# A Ctrl-click on the LFO numerator of preset 5 (numerator 0) through zeqhost editor-shot: the
# button steps back round to 1.0, the host hears the click's bracket and no automation, and the
# chunk the session leaves holds NumMod 1.0.
# Usage: check-ratio-ctrl-click.sh ZEQHOST PLUGIN.so WORK_DIR [EDITOR_SHOT...]
# ZEQHOST and PLUGIN.so read the parameters; EDITOR_SHOT is the command that runs the editor up to
# its picture's name (default: ZEQHOST editor-shot, ZEQ_EMULATOR in front when set), e.g. zeqhost.exe
# with the DLL under wine. The rest as check-preamble.sh says.
more_arguments="[EDITOR_SHOT...]"
. "$(dirname "$0")/check-preamble.sh"
shift 3
if [ $# -eq 0 ]; then
  # shellcheck disable=SC2086
  set -- ${ZEQ_EMULATOR:-} "$zeqhost" editor-shot
fi
numerator() { host params "$plugin" "$@" | tr -d '\r' | awk -F'\t' '$1 == 9 { print $4 }'; }

[ "$(numerator --preset 5)" = 0.000000 ] || fail "preset 5 does not start at the first numerator"
(cd "$work" && "$@" ratio-click.png --preset 5 --script "$here/ratio_ctrl_click_script.txt" \
  --save-chunk ratio-click.chunk 2>/dev/null) | tr -d '\r' >"$work/ratio-click.txt"
grep -q "^editor closed: no window or timer left$" "$work/ratio-click.txt" || fail "the editor left something behind"
sed -n '/^begin 9$/,/^end 9$/p' "$work/ratio-click.txt" >"$work/ratio-click-calls.txt"
printf 'begin 9\nend 9\n' | diff - "$work/ratio-click-calls.txt" || fail "the host heard other callbacks for the click"
after=$(numerator --chunk "$work/ratio-click.chunk")
[ "$after" = 1.000000 ] || fail "a Ctrl-click on the numerator at 0 left NumMod at $after, not 1.0"
echo "ok: a Ctrl-click on the LFO numerator at 0 steps it back to 1.0"
