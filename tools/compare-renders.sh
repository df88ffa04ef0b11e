#!/usr/bin/env bash
# Renders every factory preset with two builds of the plug-in, set up as tools/render-hashes.sh
# does, and prints the worst difference between them in dB, relative to the peak of the first
# build's render of the same preset (and to full scale):
#   tools/compare-renders.sh OLD_SO NEW_SO [ZEQHOST]
# ZEQHOST defaults to build/release/tools/host/zeqhost. The last line reads
# "worst DB dB (preset N), bit-identical M of 259".
set -euo pipefail
. "$(dirname "$0")/setup/private-settings.sh"
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 OLD_SO NEW_SO [ZEQHOST]" >&2; exit 2; }
old=$1 new=$2 host=${3:-build/release/tools/host/zeqhost}
[ -f "$old" ] || { echo "compare-renders: no plug-in $old" >&2; exit 1; }
[ -f "$new" ] || { echo "compare-renders: no plug-in $new" >&2; exit 1; }
[ -f "$host" ] && [ -x "$host" ] || { echo "compare-renders: no zeqhost program $host" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$host" demo-signal "$work/in.wav" --seconds 3 >/dev/null
# A render spends most of its time in the preset selection's pauses, so eight run at a time.
# Once a render failed, the rest are skipped and the script stops with what the host said.
export host work old new
render() {  # old|new preset
  [ ! -e "$work/failed" ] || return 0
  local plugin=$old
  [ "$1" = old ] || plugin=$new
  "$host" render "$plugin" "$work/in.wav" "$work/$1-$2.wav" --tail 2 --tempo 97 --preset "$2" \
    --midi 30000:b0:07:40,60000:b0:0a:20 >/dev/null 2>"$work/$1-$2.err" ||
    echo "compare-renders: the render of preset $2 through $plugin failed: $(cat "$work/$1-$2.err")" >>"$work/failed"
}
export -f render
for preset in $(seq 0 258); do
  echo "old $preset"
  echo "new $preset"
done | xargs -P 8 -L 1 bash -c 'render "$@"' _
if [ -e "$work/failed" ]; then
  cat "$work/failed" >&2
  exit 1
fi

# Debian's interpreter, where the test packages put the reader's libraries.
PYTHONPATH=$(cd "$(dirname "$0")/factory" && pwd) /usr/bin/python3 -B - "$work" <<'PY'
import math, sys
import numpy as np
import float_wav
work = sys.argv[1]

def samples(path):
    return float_wav.frames(path)[0]

def db(x):
    return -math.inf if x == 0.0 else 20.0 * math.log10(x)

worst, worst_preset, identical = -math.inf, None, 0
for preset in range(259):
    old = samples(f"{work}/old-{preset}.wav")
    new = samples(f"{work}/new-{preset}.wav")
    if old.shape != new.shape:
        raise SystemExit(f"preset {preset}: {old.size} samples before, {new.size} after")
    if old.tobytes() == new.tobytes():
        identical += 1
        continue
    peak = float(np.abs(old).max(initial=0.0))
    difference = float(np.abs(old.astype(np.float64) - new.astype(np.float64)).max())
    relative = db(difference / peak) if peak > 0.0 else math.inf
    print(f"preset {preset}: {db(difference):.1f} dBFS, {relative:.1f} dB relative to its peak")
    if relative > worst:
        worst, worst_preset = relative, preset
shown = "-inf" if worst == -math.inf else f"{worst:.1f}"
where = f" (preset {worst_preset})" if worst_preset is not None else ""
print(f"worst {shown} dB{where}, bit-identical {identical} of 259")
PY
