#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Living in the notification area: closing hides the window while the period goes on, the
# break prompt comes while it is hidden and takes the keyboard, the tray icon tells the time
# left and brings the window back where it was hidden (also on the first run, when the window
# manager placed it), only a double click does that, and Exit asks before it ends the program.
source "$(dirname "$0")/lib.sh"

start_app 1 1 2
find_main_window
ICON=$(tray_icon)

step "closing during a work period hides the window; the countdown goes on"
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 4
placed_at=$(window_place "$MAIN")
drag_window "$MAIN" -250 -120
hidden_at=$(window_place "$MAIN")
[[ $hidden_at != "$placed_at" ]] || fail "the window did not move from $placed_at when dragged"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
kill -0 "$app_pid" || fail "closing ended the program"
sleep 2  # the pointer must not reach the icon at once: entered straight after the close, no tip comes

step "the pointer on the tray icon shows the phase and the time left"
xdotool mousemove --window "$ICON" 10 10
tip=
for _ in $(seq 1 30); do
  for id in $(xdotool search --onlyvisible --pid "$app_pid" --class . 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
      tip=$id
    fi
  done
  [[ -n $tip ]] && break
  sleep 0.1
done
[[ -n $tip ]] || fail "no tooltip over the tray icon"
xdotool mousemove 640 700

step "the break prompt comes while the window is hidden, on top, with the keyboard"
PROMPT=$(window_titled Pacequill 60)
[[ $(window_state "$MAIN") == Withdrawn ]] || fail "the prompt brought the main window back"
sleep 1  # a prompt takes keys once it has settled, half a second after it shows
wait_active "$PROMPT" "the prompt does not have the keyboard"
xprop -id "$PROMPT" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the prompt is not on top"
xdotool key --clearmodifiers Escape
sleep 2  # the break counts a little while the window is still hidden

step "a single click on the tray icon leaves the window in the tray"
xdotool mousemove --window "$ICON" 10 10 click 1
sleep 1  # longer than a double click takes
[[ $(window_state "$MAIN") == Withdrawn ]] || fail "a single click brought the window back"

step "a double click on the tray icon brings the window back where it was, showing the break's clock"
xdotool mousemove --window "$ICON" 10 10 click --repeat 2 --delay 100 1
wait_window_state "$MAIN" Normal
sleep 0.3
[[ $(window_place "$MAIN") == "$hidden_at" ]] ||
  fail "the window came back at $(window_place "$MAIN"), not where it was hidden ($hidden_at)"
wait_active "$MAIN" "the window came back without the keyboard"
title=$(xdotool getwindowname "$MAIN")
[[ $title =~ ^00:00:([0-9]{2})" - Taking a Break - Pacequill"$ ]] && ((10#${BASH_REMATCH[1]} < 59)) ||
  fail "the title is '$title', not the break's running clock"

step "Exit answered No by Escape leaves the program running"
tray_menu_exit
BOX=$(window_titled Confirm 5)
focus "$BOX"
xdotool key --clearmodifiers Escape
sleep 0.5
kill -0 "$app_pid" || fail "No ended the program"
step "after No, closing still hides"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn

step "Exit answered Yes ends the program and saves the work"
exit_program
total=$(saved_value TotalWork | tr -d '"')
[[ $total == 60 ]] || fail "TotalWork is $total"
echo "PASSED"
