#!/usr/bin/env bash
# A third-party host's view of the Linux build: Debian's ardour package scans dist/linux/zeqnimbar.so
# with its VST2 scanner. Passes when the scanner loads the plug-in, records it without an editor
# and the plug-in writes no trace of its own. Installs the ardour package when it is missing.
#   tools/check-ardour-scan.sh [PLUGIN_SO]   (default dist/linux/zeqnimbar.so)
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [PLUGIN_SO]" >&2; exit 2; }
. "$(dirname "$0")/setup/private-settings.sh"
# A plug-in named by the caller is found from the caller's folder.
plugin=$(realpath -m "${1:-$(dirname "$0")/../dist/linux/zeqnimbar.so}")
cd "$(dirname "$0")/.."
[ -f "$plugin" ] || { echo "check-ardour-scan: no plug-in $plugin" >&2; exit 1; }
find_scanner() { ls /usr/lib/ardour*/ardour-vst-scanner 2>/dev/null | head -n 1 || true; }
scanner=$(find_scanner)
if [ -z "$scanner" ]; then
  sudo=$([ "$(id -u)" -eq 0 ] && echo "" || echo sudo)
  { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends ardour >/dev/null; } || true
  scanner=$(find_scanner)
  [ -n "$scanner" ] || { echo "check-ardour-scan: no ardour-vst-scanner: install Debian's ardour package" >&2; exit 1; }
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$plugin" "$scratch/zeqnimbar.so"
# The scanner keeps its cache under XDG_CACHE_HOME; a scratch one leaves the user's alone.
output=$(cd "$scratch" && XDG_CACHE_HOME="$scratch/cache" LD_LIBRARY_PATH="$(dirname "$scanner")" \
  "$scanner" -v -f "$scratch/zeqnimbar.so" 2>&1)
echo "$output"
status=0
echo "$output" | grep -q "Found Plugin: .* Zeq Nimbar Polyrepeat" || { echo "FAIL: the scanner did not load the plug-in"; status=1; }
echo "$output" | grep -q 'has_editor="0"' || { echo "FAIL: the scanner recorded an editor"; status=1; }
if echo "$output" | grep -q "start effect\|stop effect"; then
  echo "FAIL: the plug-in's trace reached the scanner's output"
  status=1
fi
[ $status -eq 0 ] && echo "ok: the ardour VST2 scanner loads the Linux build, without an editor and without trace lines"
exit $status
