#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way the program can be told to end keeps the work it counted: SIGTERM in the middle
# of a period, SIGHUP while a box is open, and a display that goes away. An end that nobody can
# answer never waits on a box: a signal ends the program at once also when its last save
# fails, and tells why on standard error. After Exit, the box of a failed save waits over a
# program that has stopped.
source "$(dirname "$0")/lib.sh"

expect_total() {
  local total
  total=$(saved_value TotalWork | tr -d '"')
  ((total >= $1 && total <= $2)) || fail "TotalWork is $total, expected $1 to $2"
}

step "SIGTERM during a work period ends the program with status 0 and the seconds saved"
start_app 1 1 2
find_main_window
click "$MAIN" 49 17
wait_title "00:00:53 - Working - Pacequill" 10
kill -TERM "$app_pid"
wait_app_end 5
expect_total 7 8

step "SIGHUP while the Exit box is open closes the box and ends the program"
rm -f "$SETTINGS"
start_app 10 2 5
find_main_window
click "$MAIN" 49 17
wait_title "00:09:56 - Working - Pacequill" 10
tray_menu_exit
window_titled Confirm 5 >/dev/null
kill -HUP "$app_pid"
wait_app_end 5
expect_total 4 7

step "a display that goes away mid-period: the seconds are saved before the program ends"
rm -f "$SETTINGS"
mkfifo "$TEST_DESKTOP_DIR/lost-display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$TEST_DESKTOP_DIR/lost-display" \
  >"$TEST_DESKTOP_DIR/lost-xvfb.log" 2>&1 &
lost_server=$!
helper_pids+=("$lost_server")
read -r -t 20 number <"$TEST_DESKTOP_DIR/lost-display" || fail "the second X server did not start"
DISPLAY=:$number start_app 1 1 2
DISPLAY=:$number find_main_window
DISPLAY=:$number click "$MAIN" 49 17
title=
for _ in $(seq 1 100); do
  title=$(DISPLAY=:$number xdotool getwindowname "$MAIN")
  [[ $title == "00:00:55 - Working - Pacequill" ]] && break
  sleep 0.1
done
kill -KILL "$lost_server"
wait "$lost_server" 2>/dev/null || true
limit=$((SECONDS + 10))
while kill -0 "$app_pid" 2>/dev/null; do
  ((SECONDS < limit)) || fail "the program still runs without its display"
  sleep 0.1
done
app_pid=
expect_total 5 6

step "a signal ends the program at once when its last save fails, and says why"
cases=("TERM a folder at the record's path" "HUP a pipe at the record's path"
  "INT XDG_CONFIG_HOME naming a file")
for case in "${cases[@]}"; do
  signal=${case%% *}
  what=${case#* }
  echo "SIG$signal with $what"
  rm -rf "$XDG_CONFIG_HOME"
  case $what in
    *folder*) mkdir -p "$SETTINGS" ;;
    *pipe*) mkdir -p "$(dirname "$SETTINGS")" && mkfifo "$SETTINGS" ;;
    *) echo "a file" >"$XDG_CONFIG_HOME" ;;
  esac
  start_app 1 1 2
  find_main_window
  click "$MAIN" 49 17
  wait_title "00:00:58 - Working - Pacequill" 10
  kill "-$signal" "$app_pid"
  wait_app_end 5
  grep -qF "pacequill: the settings could not be saved: Failed to set data for 'Left'" \
    "$TEST_DESKTOP_DIR/app.log" || fail "standard error says: $(cat "$TEST_DESKTOP_DIR/app.log")"
done

step "after Exit the box of a failed save waits over a stopped program; SIGTERM ends it at once"
start_app 1 1 2
find_main_window
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 10
answer_exit_yes
sleep 0.5
stopped_at=$(xdotool getwindowname "$MAIN")
# The box's caption is the program's title, which is the window's.
window_titled "$stopped_at" 5 >/dev/null
sleep 2.5
[[ $(xdotool getwindowname "$MAIN") == "$stopped_at" ]] ||
  fail "the clock went on under the box: '$stopped_at', then '$(xdotool getwindowname "$MAIN")'"
kill -TERM "$app_pid"
wait_app_end 5
rm -f "$XDG_CONFIG_HOME"
echo "PASSED"
