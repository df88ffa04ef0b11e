#!/usr/bin/env bash
# The main job: the built-in demo signal through the plug-in, written as WAV files.
set -euo pipefail
host=$1 plugin=$2 out=$3
mkdir -p "$out"
"$host" demo-signal "$out/demo-input.wav"
echo "demo: wrote the built-in demo signal to $out/demo-input.wav"
"$host" info "$plugin" | sed 's/^/demo: /'
"$host" render "$plugin" "$out/demo-input.wav" "$out/demo-default.wav" --tail 2 | sed 's/^/demo: /'
echo "demo: rendered $out/demo-default.wav (the effect's start preset, 2 s tail)"
