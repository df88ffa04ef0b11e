#!/usr/bin/env bash
# Runs a command with a wine run of its own: a prefix copied from one booted once and never run
# in (so it holds no key of the plug-in), and a home folder for wine's processes, all in one
# folder under TMPDIR, removed at the end. tests/run-wine.sh starts its programs in the run that
# ZEQ_WINE_RUN names, so they share one registry until the command ends.
#   with-fresh-wine.sh COMMAND [ARGS...]
set -eu
[ $# -gt 0 ] || { echo "usage: with-fresh-wine.sh COMMAND [ARGS...]" >&2; exit 2; }
tmp=${TMPDIR:-/tmp}
version=$(wine --version | tr -c 'A-Za-z0-9.\n-' '_')
template="$tmp/zeq-wine-template-$(id -u)-$version"

# Booting a prefix takes some 20 s: done once per wine version, by one caller at a time.
(
  flock 9
  if [ ! -f "$template/system.reg" ]; then
    boot=$(mktemp -d "$tmp/zeq-wine-boot.XXXXXX")
    trap 'rm -rf "$boot"' EXIT
    mkdir "$boot/home" "$boot/tmp"
    # Without the menu builder, which writes menus and file types into the home folder, and
    # without the .NET and HTML engines that wineboot would offer to install.
    env HOME="$boot/home" XDG_CONFIG_HOME="$boot/home/.config" XDG_DATA_HOME="$boot/home/.local/share" \
      XDG_CACHE_HOME="$boot/home/.cache" TMPDIR="$boot/tmp" WINEPREFIX="$boot/prefix" WINEARCH=win64 \
      WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
      sh -c 'wineboot --init && wineserver -w' >/dev/null 2>&1 || true
    [ -f "$boot/prefix/system.reg" ] || { echo "with-fresh-wine: wineboot made no prefix" >&2; exit 1; }
    # The user's folders link into the boot's home: plain folders instead keep each run's files in
    # its own copy. The server's folder is named anew by each run, in its own TMPDIR.
    find "$boot/prefix/drive_c/users" -mindepth 2 -maxdepth 2 -type l \
      -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
    rm -f "$boot/prefix/wineserver"
    mv "$boot/prefix" "$template"
  fi
) 9>"$template.lock"

run=$(mktemp -d "$tmp/zeq-wine-run.XXXXXX")
# The run's wine session ends with the command: nothing of it lingers or writes into the folder
# being removed.
end_run() {
  export WINEPREFIX="$run/prefix" TMPDIR="$run/tmp"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$run"
}
trap end_run EXIT
trap 'exit 1' INT TERM
mkdir "$run/home" "$run/tmp"
# Copied in a fraction of a second: the libraries, programs and tables wine only reads are links
# into the template; every other file, the registry first, is the run's own.
cp -al "$template" "$run/prefix"
read_only='.*\.\(dll\|exe\|nls\|sys\|drv\|ocx\|cpl\|acm\|tlb\|ds\|ax\|com\|msstyles\|icm\)'
(cd "$template" && find . -type f ! -iregex "$read_only" -print0 |
  xargs -0 cp --remove-destination --parents -t "$run/prefix")
export ZEQ_WINE_RUN=$run
status=0
"$@" || status=$?
exit $status
