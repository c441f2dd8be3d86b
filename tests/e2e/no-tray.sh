#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop with no notification area (run with TEST_DESKTOP_TRAY=none): closing only
# minimises the window, so it stays on the taskbar; once a notification area appears the
# icon shows there and closing hides the window again; when that area goes away while the
# window is hidden in it, the window comes back minimised.
source "$(dirname "$0")/lib.sh"

start_app
find_main_window

step "with no notification area a close minimises the window and nothing more"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Iconic
kill -0 "$app_pid" || fail "closing ended the program"

step "a notification area appears: the icon shows in it"
xdotool windowmap "$MAIN"
wait_window_state "$MAIN" Normal
start_tray() {
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    >>"$TEST_DESKTOP_DIR/late-trayer.log" 2>&1 &
  tray=$!
  helper_pids+=("$tray")
}
start_tray
ICON=$(tray_icon 10)

step "now a close hides the window to the notification area"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
xdotool mousemove --window "$ICON" 10 10 click --repeat 2 --delay 100 1
wait_window_state "$MAIN" Normal

step "the notification area goes away while the window is hidden in it"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
kill "$tray"
wait_window_state "$MAIN" Iconic

step "a new notification area takes the icon again"
start_tray
tray_icon 10 >/dev/null
exit_program
echo "PASSED"
