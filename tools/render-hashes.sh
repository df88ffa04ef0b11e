#!/usr/bin/env bash
# Prints a hash of every factory preset's render of the demo signal and of the saved host chunk,
# one line each, so two builds can be compared bit for bit:
#   tools/render-hashes.sh dist/linux/zeqhost dist/linux/zeqnimbar.so > after.txt
#   diff tools/render-hashes.txt after.txt
# The renders use the demo signal at 44.1 kHz with a two-second tail, MIDI controllers on the way
# and the host's time info at 97 BPM, so the prologue's tempo and note paths run too.
set -euo pipefail
. "$(dirname "$0")/setup/private-settings.sh"
host=$1 plugin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The samples alone: the WAV header carries the time of writing.
samples_hash() {
  python3 -c '
import hashlib, struct, sys
data = open(sys.argv[1], "rb").read()
at = 12
while at + 8 <= len(data):
    name, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
    if name == b"data":
        print(hashlib.sha256(data[at + 8:at + 8 + size]).hexdigest())
        break
    at += 8 + size + (size & 1)
' "$1"
}

"$host" demo-signal "$work/in.wav" --seconds 3 >/dev/null
"$host" chunk-save "$plugin" "$work/bank.chunk" >/dev/null 2>&1
echo "chunk $(sha256sum <"$work/bank.chunk" | cut -d' ' -f1)"
for preset in $(seq 0 258); do
  "$host" render "$plugin" "$work/in.wav" "$work/out.wav" --tail 2 --tempo 97 --preset "$preset" \
    --midi 30000:b0:07:40,60000:b0:0a:20 >/dev/null 2>&1
  echo "preset $preset $(samples_hash "$work/out.wav")"
done
