#!/usr/bin/env bash
# Two wine runs in a row start from the same registry, without the plug-in's key that the first
# one's instance wrote when it closed; wine's runs, the one that boots the prefix included, leave
# nothing in the home folder and nothing in TMPDIR but the booted prefix.
#   check-wine-runs.sh ZEQHOST_EXE PLUGIN_DLL
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: check-wine-runs.sh ZEQHOST_EXE PLUGIN_DLL" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
zeqhost=$1 plugin=$2 key='HKCU\Software\Zeq-works\Zeq Nimbar Polyrepeat'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home" "$scratch/tmp"

# A run's first program finds the user's software keys without the plug-in's maker among them.
starts_without_key() {
  local software
  software=$("$here/run-wine.sh" reg query 'HKCU\Software' 2>/dev/null) ||
    { echo "FAIL: reg query in wine run $1"; return 1; }
  if grep -qi 'Zeq-works' <<<"$software"; then
    echo "FAIL: wine run $1 starts with the plug-in's key"
    return 1
  fi
}
# An instance writes its folders into the key when it closes; the run's next program finds them.
writes_key() {
  "$here/run-wine.sh" "$zeqhost" info "$plugin" >/dev/null 2>&1 ||
    { echo "FAIL: zeqhost.exe info under wine"; return 1; }
  "$here/run-wine.sh" reg query "$key" 2>/dev/null | grep -q CurrDir ||
    { echo "FAIL: within a wine run the instance's CurrDir is not found"; return 1; }
}
export -f starts_without_key writes_key
export here zeqhost plugin key
in_empty_home() { HOME="$scratch/home" TMPDIR="$scratch/tmp" "$here/with-fresh-wine.sh" bash -c "$1"; }
in_empty_home "starts_without_key 1 && writes_key"
in_empty_home "starts_without_key 2"
echo "ok: two wine runs in a row start without the plug-in's key that the first one wrote"

left=$(cd "$scratch/home" && find . -mindepth 1)
[ -z "$left" ] || { echo "FAIL: wine left in the home folder:"; echo "$left" | head -n 20; exit 1; }
left=$(cd "$scratch/tmp" && find . -mindepth 1 -maxdepth 1 ! -name 'zeq-wine-template-*')
[ -z "$left" ] || { echo "FAIL: wine left in TMPDIR besides the booted prefix:"; echo "$left"; exit 1; }
echo "ok: wine's runs leave nothing in the home folder and only the booted prefix in TMPDIR"
