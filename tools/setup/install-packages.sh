#!/usr/bin/env bash
# Installs the Debian packages of the named lists, when any is missing:
#   tools/setup/install-packages.sh build        what ./build.sh needs (packages-build.txt)
#   tools/setup/install-packages.sh build test   and what the test lanes add (packages-test.txt)
set -euo pipefail
dir=$(dirname "$0")
[ $# -gt 0 ] || { echo "usage: $0 LIST... (build, test)" >&2; exit 2; }
missing=()
for name in "$@"; do
  list="$dir/packages-$name.txt"
  [ -f "$list" ] || { echo "no package list $list" >&2; exit 2; }
  while read -r package; do
    [ -z "$package" ] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
  done < "$list"
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing Debian packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
