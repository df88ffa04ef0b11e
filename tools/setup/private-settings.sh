# Sourced near the top of every script that renders, hashes, compares or checks through zeqhost or
# the plug-in, before the script changes folder, e.g. from tools/:
#   . "$(dirname "$0")/setup/private-settings.sh"
# zeqhost and the plug-in use the user's settings store as a host does (the stored default bank and
# default preset, the memos, the MIDI map; under $XDG_CONFIG_HOME, else ~/.config), so whatever a
# user stored there would change these scripts' results. Unless the caller named a settings folder
# in XDG_CONFIG_HOME, the script runs again with a temporary one, removed when it ends, whatever
# exit traps the script sets for itself.
if [ -z "${XDG_CONFIG_HOME:-}" ]; then
  XDG_CONFIG_HOME=$(mktemp -d "${TMPDIR:-/tmp}/zeq-settings.XXXXXX")
  export XDG_CONFIG_HOME
  trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
  "$BASH" "$0" "$@"
  exit
fi
