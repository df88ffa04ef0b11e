#!/usr/bin/env bash
# The main job: the built-in demo signal through the plug-in, written as WAV files, once with
# the start preset and once with each of a handful of contrasting factory presets.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 ZEQHOST PLUGIN OUT_DIR" >&2; exit 2; }
. "$(dirname "$0")/private-settings.sh"
host=$1 plugin=$2 out=$3
[ -f "$host" ] && [ -x "$host" ] || { echo "render-demo: no zeqhost program $host" >&2; exit 1; }
[ -f "$plugin" ] || { echo "render-demo: no plug-in $plugin" >&2; exit 1; }
mkdir -p "$out"
"$host" demo-signal "$out/demo-input.wav"
echo "demo: wrote the built-in demo signal to $out/demo-input.wav"
"$host" info "$plugin" | sed 's/^/demo: /'

render() {
  local file=$1 label=$2
  shift 2
  "$host" render "$plugin" "$out/demo-input.wav" "$out/$file" --tail 4 "$@" | sed 's/^/demo: /'
  echo "demo: $out/$file - $label"
}
render demo-000-init.wav "the start preset \"*init\""
for preset in "31 simple-ping-pong Simple Ping Pong" "53 resoflanger ResoFlanger" "115 robotix Robotix" \
              "124 tape-error Tape error" "128 refined-plate Refined Plate" "165 tape-echo-pe00 PE00-Mz-304-H4-5-6-FB6"; do
  read -r index slug name <<<"$preset"
  render "$(printf 'demo-%03d-%s.wav' "$index" "$slug")" "factory preset $index \"$name\"" --preset "$index"
done
