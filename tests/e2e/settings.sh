#!/bin/bash
# The settings record of the real program across runs.
source "$(dirname "$0")/lib.sh"

close_main() {
  exit_program
}

placement() {
  echo "$(saved_value Left) $(saved_value Top) $(saved_value Width) $(saved_value Height)"
}

step "a first run creates the record with all nine values"
[[ ! -e $SETTINGS ]] || fail "a record exists before the first run"
start_app
find_main_window
close_main
cat "$SETTINGS"
for name in Left Top Width Height TotalWork Work Break Repeat FirstRun; do
  [[ -n $(saved_value "$name") ]] || fail "$name was not saved"
done
[[ $(saved_value Width) == dword:000001b1 && $(saved_value Height) == dword:000000bd ]] ||
  fail "the first run's window was not 433 by 189: $(placement)"
[[ $(saved_value FirstRun) == '"no"' ]] || fail "FirstRun is $(saved_value FirstRun)"
[[ $(stat -c %a "$SETTINGS") == 600 ]] || fail "the record can be read by others"

step "the arguments 25 5 are saved"
start_app 25 5
find_main_window
close_main
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"25" "5" "1"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
first=$(placement)

step "the next run without arguments works 25 minutes, started from the tray's Start Work"
start_app
find_main_window
tray_menu_choose 3  # Pacequill, Show Window, Start Work
wait_title "00:24:59 - Working - Pacequill" 3
close_main
[[ $(placement) == "$first" ]] || fail "the window moved from $first to $(placement)"

step "four arguments: Invalid Parameters, the end, and the first three saved"
start_app 7 0 3 4
BOX=$(window_titled Pacequill 10)
for id in $(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
  if [[ $id != "$BOX" ]] && xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
    fail "the main window shows behind the message"
  fi
done
focus "$BOX"
xdotool key Return
wait_app_end 10
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"7" "1" "3"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
echo "PASSED"
