#!/usr/bin/env bash
# Runs a Windows test program under wine64 in the wine run that ZEQ_WINE_RUN names, or else in a
# fresh one of its own (tests/with-fresh-wine.sh), so every run starts from the same registry.
# Wine's processes keep their home, settings, caches and temporary files inside the run.
set -eu
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe [ARGS...]" >&2; exit 2; }
if [ -z "${ZEQ_WINE_RUN:-}" ]; then
  exec "$(dirname "$0")/with-fresh-wine.sh" "$BASH" "$0" "$@"
fi
export WINEPREFIX="$ZEQ_WINE_RUN/prefix" WINEDEBUG=-all WINEARCH=win64 \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" HOME="$ZEQ_WINE_RUN/home" \
  XDG_CONFIG_HOME="$ZEQ_WINE_RUN/home/.config" XDG_DATA_HOME="$ZEQ_WINE_RUN/home/.local/share" \
  XDG_CACHE_HOME="$ZEQ_WINE_RUN/home/.cache" TMPDIR="$ZEQ_WINE_RUN/tmp"
# Each program starts a wine session of its own: the desktop of a session still lingering from
# the program before, started with another display or none, cannot make this one's windows.
wineserver -w || true
exec wine "$@"
