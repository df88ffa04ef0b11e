#!/usr/bin/env bash
# Runs a Windows test program under wine64 in a private prefix, so tests see a fresh registry.
set -eu
: "${WINEPREFIX:=${ZEQ_WINEPREFIX:-${TMPDIR:-/tmp}/zeq-wineprefix-$(id -u)}}"
export WINEPREFIX WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
# Each program starts a wine session of its own: the desktop of a session still lingering from
# the program before, started with another display or none, cannot make this one's windows.
wineserver -w || true
exec wine "$@"
