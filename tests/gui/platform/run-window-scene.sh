#!/usr/bin/env bash
# Runs zeqhost.exe gui-scene in a real window under wine on a private Xvfb display and checks
# the screenshot against the reference picture the headless renderer also has to match.
#   run-window-scene.sh ZEQHOST_EXE REFERENCE_PNG SCREENSHOT_PNG
set -eu
[ $# -eq 3 ] || { echo "usage: $0 ZEQHOST_EXE REFERENCE_PNG SCREENSHOT_PNG" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/with-xvfb.sh" "$here/../../run-wine.sh" "$1" gui-scene --out "$3" --compare "$2"
