#!/usr/bin/env bash
# Prints a hash of every factory preset's render of the demo signal and of the saved host chunk,
# one line each, so two builds can be compared bit for bit:
#   tools/render-hashes.sh dist/linux/zeqhost dist/linux/zeqnimbar.so > after.txt
#   diff tools/render-hashes.txt after.txt
# The renders use the demo signal at 44.1 kHz with a two-second tail, MIDI controllers on the way
# and the host's time info at 97 BPM, so the prologue's tempo and note paths run too.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 ZEQHOST PLUGIN" >&2; exit 2; }
. "$(dirname "$0")/setup/private-settings.sh"
host=$1 plugin=$2
[ -f "$host" ] && [ -x "$host" ] || { echo "render-hashes: no zeqhost program $host" >&2; exit 1; }
[ -f "$plugin" ] || { echo "render-hashes: no plug-in $plugin" >&2; exit 1; }
factory=$(cd "$(dirname "$0")/factory" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$host" demo-signal "$work/in.wav" --seconds 3 >/dev/null
"$host" chunk-save "$plugin" "$work/bank.chunk" >/dev/null
echo "chunk $(sha256sum <"$work/bank.chunk" | cut -d' ' -f1)"
presets=$(seq 0 258)
for preset in $presets; do
  "$host" render "$plugin" "$work/in.wav" "$work/out-$preset.wav" --tail 2 --tempo 97 --preset "$preset" \
    --midi 30000:b0:07:40,60000:b0:0a:20 >/dev/null ||
    { echo "render-hashes: zeqhost could not render preset $preset (above: why)" >&2; exit 1; }
done

# The samples alone: the WAV header carries the time of writing. Debian's interpreter, where the
# test packages put the reader's libraries.
# shellcheck disable=SC2086
PYTHONPATH=$factory /usr/bin/python3 -B - "$work" $presets <<'PY'
import hashlib, sys
import float_wav
for preset in sys.argv[2:]:
    samples, _ = float_wav.frames(f"{sys.argv[1]}/out-{preset}.wav")
    print(f"preset {preset} {hashlib.sha256(samples.tobytes()).hexdigest()}")
PY
