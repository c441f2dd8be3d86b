#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how the size and shape of the settings file tell on the program: the store's load
# time and memory for large files (the last is beyond the 2 MiB that a record may hold besides
# the program's own values, and is set aside), and the real program's start-up to a visible
# window with a settings file of about 1 MiB. Figures only: nothing here passes or fails.
#   scripts/measure-settings-file.sh   (after a build into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TEST_DESKTOP_DIR:-} ]]; then
  exec scripts/with-test-desktop.sh "$0" "$@"
fi
export XDG_CONFIG_HOME=$TEST_DESKTOP_DIR/config
folder=$XDG_CONFIG_HOME/pacequill
mkdir -p "$folder"

echo "--- the store alone: open the key and read one value"
for shape in "sections 16000" "values 80000" "hex 300000" "values 200000"; do
  # shellcheck disable=SC2086
  build/bin/settings-file-load $shape "$TEST_DESKTOP_DIR"
done

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Starts the program, waits for its main window and prints the time it took and its peak
# memory, then ends it.
start_up() {
  local started shown app main=
  started=$(now)
  build/bin/pacequill >/dev/null 2>&1 &
  app=$!
  until [[ -n $main ]]; do
    for id in $(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
        main=$id
      fi
    done
  done
  shown=$(now)
  echo "$1: start-up to a visible window $(elapsed "$started" "$shown") s, $(awk '/^VmHWM/ { printf "peak memory %s %s", $2, $3 }' "/proc/$app/status")"
  kill "$app"
  wait "$app" 2>/dev/null || true
}

echo "--- the program"
rm -f "$folder"/user.reg*
start_up "no settings file"
build/bin/settings-file-load values 80000 "$folder" >/dev/null
echo "settings file of $(stat -c %s "$folder/user.reg") bytes"
start_up "a settings file of 80000 values"
