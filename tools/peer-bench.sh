#!/usr/bin/env bash
# Measures a third-party multi-tap delay (LSP Artistic Delay Stereo, from Debian's lsp-plugins-vst,
# installed here when missing; a peer for measurement only) and this plug-in side by side with
# `zeqhost bench`, runs interleaved on one pinned core, and prints each one's real-time factor
# (median and spread) and this plug-in's ratio to the peer:
#   tools/peer-bench.sh [PLUGIN_SO] [ZEQHOST]
# Defaults: build/release/src/zeqnimbar.so, build/release/tools/host/zeqhost. Environment:
# ROUNDS (5), SECONDS_OF_AUDIO (10), BLOCK (256), RATE (48000), CORE (the last one).
# The peer runs eight delay lines, each with its equaliser, low and high cut and feedback; this
# plug-in runs eight taps with filters, drives and feedback ("static"), then the same with the
# LFO and envelope on every filter, the master module with filter and drive, and the refined
# plate ("full").
set -euo pipefail
[ $# -le 2 ] || { echo "usage: $0 [PLUGIN_SO] [ZEQHOST]" >&2; exit 2; }
. "$(dirname "$0")/setup/private-settings.sh"
plugin=${1:-build/release/src/zeqnimbar.so}
host=${2:-build/release/tools/host/zeqhost}
[ -f "$plugin" ] || { echo "peer-bench: no plug-in $plugin" >&2; exit 1; }
[ -f "$host" ] && [ -x "$host" ] || { echo "peer-bench: no zeqhost program $host" >&2; exit 1; }
rounds=${ROUNDS:-5} seconds=${SECONDS_OF_AUDIO:-10} block=${BLOCK:-256} rate=${RATE:-48000}
core=${CORE:-$(($(nproc) - 1))}
peer=/usr/lib/vst/lsp-plugins/art-delay-stereo.so

if [ ! -e "$peer" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends lsp-plugins-vst; } || true
  [ -e "$peer" ] || { echo "peer-bench: no peer $peer: install Debian's lsp-plugins-vst package" >&2; exit 1; }
fi

# The peer's delay line k (0-7) has its 35 parameters from 37 + 35 k: on (+0), added delay in
# seconds (+11), equaliser on (+12), low cut (+13), high cut (+15), five band gains (+17..+21),
# feedback on (+26) and its gain (+27).
peer_sets=()
for k in $(seq 0 7); do
  at=$((37 + 35 * k))
  peer_sets+=(--set "$at=1" --set "$((at + 11))=$(awk -v k="$k" 'BEGIN {print 0.02 + 0.015 * k}')"
              --set "$((at + 12))=1" --set "$((at + 13))=1" --set "$((at + 15))=1"
              --set "$((at + 17))=0.6" --set "$((at + 19))=0.4" --set "$((at + 21))=0.6"
              --set "$((at + 26))=1" --set "$((at + 27))=0.6")
done

# This plug-in's taps: on (176+), delay (24+, milliseconds mode), feedback (32+), filter on
# (128+), type (72+), cutoff (80+), drive on (152+).
static_sets=(--set 4=0)
for k in $(seq 0 7); do
  static_sets+=(--set "$((176 + k))=1" --set "$((24 + k))=$(awk -v k="$k" 'BEGIN {print 0.02 + 0.015 * k}')"
                --set "$((32 + k))=0.3" --set "$((128 + k))=1" --set "$((72 + k))=$(awk -v k="$k" 'BEGIN {print k / 8}')"
                --set "$((80 + k))=0.6" --set "$((152 + k))=1")
done
# Modulation on every filter (LFO on, depth 112+), the master module with its filter and drive
# (214, 211, 213, gain 202), the refined plate fed by every tap (22, 19, 215, sends 168+).
full_sets=("${static_sets[@]}" --set 17=1 --set 214=1 --set 211=1 --set 213=1 --set 202=0.5
           --set 22=1 --set 19=1 --set 215=1)
for k in $(seq 0 7); do
  full_sets+=(--set "$((112 + k))=0.8" --set "$((168 + k))=1")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/results

measure() {  # name plugin sets...: appends "name x-realtime" to the results, or stops with the reason
  local name=$1 so=$2 figure
  shift 2
  taskset -c "$core" "$host" bench "$so" --rate "$rate" --block "$block" --seconds "$seconds" "$@" \
    >"$work/bench.txt" 2>"$work/bench.err" ||
    { echo "peer-bench: zeqhost bench of $so failed:" >&2; cat "$work/bench.err" >&2; exit 1; }
  figure=$(awk '/^x-realtime/ {print $2}' "$work/bench.txt")
  [ -n "$figure" ] || { echo "peer-bench: zeqhost bench of $so gave no x-realtime line" >&2; exit 1; }
  echo "$name $figure" >>"$results"
}

for round in $(seq "$rounds"); do
  measure peer "$peer" "${peer_sets[@]}"
  measure static "$plugin" "${static_sets[@]}"
  measure full "$plugin" "${full_sets[@]}"
done

echo "rate $rate, block $block, $seconds s of audio per run, $rounds interleaved rounds on core $core"
python3 - "$results" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, value = line.split()
    runs.setdefault(name, []).append(float(value))
peer = statistics.median(runs["peer"])
labels = {"peer": "LSP Artistic Delay Stereo", "static": "this plug-in, static", "full": "this plug-in, full"}
for name in ("peer", "static", "full"):
    values = runs[name]
    median = statistics.median(values)
    ratio = "" if name == "peer" else f"  {median / peer:.1f}x the peer"
    print(f"{labels[name]:28s} x-realtime median {median:7.1f} (min {min(values):.1f}, max {max(values):.1f}){ratio}")
PY
