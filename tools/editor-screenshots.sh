#!/usr/bin/env bash
# Draws the screenshots of the editor under docs/ with the headless editor of a built zeqhost:
#   tools/editor-screenshots.sh [ZEQHOST]   (default build/release/tools/host/zeqhost)
# Each runs the idle long enough for the central display's title to scroll in, then clicks
# through the views: the next edit pages (the arrow right of the page name) and the graph button.
set -euo pipefail
[ $# -le 1 ] || { echo "usage: $0 [ZEQHOST]" >&2; exit 2; }
. "$(dirname "$0")/setup/private-settings.sh"
# A zeqhost named by the caller is found from the caller's folder.
host=$(realpath -m "${1:-$(dirname "$0")/../build/release/tools/host/zeqhost}")
cd "$(dirname "$0")/.."
[ -f "$host" ] && [ -x "$host" ] || { echo "editor-screenshots: no zeqhost program $host" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

page_right() { printf 'down 529 139\nup 529 139\nidle 50\n'; }

shoot() {
  local preset=$1 out=$2 steps=$3
  {
    if [ -n "$steps" ]; then printf '%s\n' "$steps"; fi
    printf 'idle 300\nidle 300\nidle 300\nshot %s\n' "$PWD/docs/$out"
  } > "$work/script.txt"
  "$host" editor-shot "$work/last.png" --preset "$preset" --script "$work/script.txt" >/dev/null
}

shoot 37 editor-text-mode.png ""
shoot 37 editor-page-cutoff.png "$(page_right; page_right; page_right)"
shoot 37 editor-graph-mode.png "down 235 135
up 235 135
idle 50
"
shoot 51 editor-second-preset.png "$(page_right)"
echo "docs/: $(ls docs/*.png | tr '\n' ' ')"
