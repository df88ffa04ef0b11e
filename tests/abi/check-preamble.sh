# Sourced first by the editor-script checks beside it (check-*.sh), with their arguments:
#   . "$(dirname "$0")/check-preamble.sh"
# Every check takes ZEQHOST PLUGIN.so WORK_DIR (a check that takes more names them in
# more_arguments before sourcing this); ZEQ_EMULATOR is the command that runs a cross-built
# zeqhost, if any. This refuses missing arguments, a missing zeqhost or plug-in, gives the check a
# settings folder of its own, and leaves the check:
#   zeqhost, plugin   the two as absolute paths;  work  the work folder, created;
#   here              the checks' folder (their scripts);
#   fail MESSAGE      says why the check fails, on stderr, and stops it;
#   host ARGS...      runs zeqhost (through ZEQ_EMULATOR when set).
set -euo pipefail
if [ $# -lt 3 ] || { [ -z "${more_arguments:-}" ] && [ $# -gt 3 ]; }; then
  echo "usage: $0 ZEQHOST PLUGIN.so WORK_DIR${more_arguments:+ $more_arguments}" >&2
  exit 2
fi
. "$(dirname "$0")/../../tools/setup/private-settings.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$1" ] && [ -x "$1" ] || fail "no zeqhost program $1"
[ -f "$2" ] || fail "no plug-in $2"
zeqhost=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
plugin=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
# shellcheck disable=SC2086
host() { ${ZEQ_EMULATOR:-} "$zeqhost" "$@"; }
