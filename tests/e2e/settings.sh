#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

step "the middle button does not paste the selection into a box"
start_app
find_main_window
xdotool mousemove --window "$MAIN" 260 39 click --repeat 2 --delay 80 1  # selects Break's 5
sleep 0.3
xdotool mousemove --window "$MAIN" 188 39 click 2                       # in Work's 25
sleep 0.3
close_main
[[ "$(saved_value Work) $(saved_value Break)" == '"25" "5"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break)"

step "options of Qt's own are not the program's arguments"
for options in "-reverse 20 5:20 5 1" "-platform xcb 20 5 3:20 5 3" "-session abc 7:7 1 1"; do
  read -ra arguments <<<"${options%%:*}"
  start_app "${arguments[@]}"
  find_main_window
  close_main
  [[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == "$(printf '"%s" "%s" "%s"' ${options#*:})" ]] ||
    fail "${options%%:*} saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
done

step "four arguments: Invalid Parameters, centred on the screen, the end, and the numbers applied before saved"
reserve_top_panel
start_app 7 0 3 4
BOX=$(window_titled Pacequill 10)
expect_centred_on_screen "$BOX"
for id in $(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
  if [[ $id != "$BOX" ]] && xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
    fail "the main window shows behind the message"
  fi
done
focus "$BOX"
xdotool key Return
wait_app_end 10
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"7" "1" "1"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
step "a settings file linked from a dotfiles folder stays a link, and its target is saved"
dotfiles=$TEST_DESKTOP_DIR/dotfiles
mkdir -p "$dotfiles"
mv "$SETTINGS" "$dotfiles/user.reg"
ln -s ../../dotfiles/user.reg "$SETTINGS"
start_app 9 3 2
find_main_window
close_main
[[ -L $SETTINGS && $(readlink "$SETTINGS") == ../../dotfiles/user.reg ]] || fail "the link was replaced"
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"9" "3" "2"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
[[ -z $(find "$(dirname "$SETTINGS")" "$dotfiles" -name '*.tmp-*') ]] || fail "a temporary file was left"
echo "PASSED"
