#!/bin/bash
# Every way the program can be told to end keeps the work it counted: SIGTERM in the middle
# of a period, SIGHUP while a box is open, and a display that goes away.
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
echo "PASSED"
