#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it, through the accessibility bus (AT-SPI): the main
# window's boxes named and labelled by their captions, the status line read as shown and
# heard as it changes, the reset warning and the break prompt as modal dialogs that say what
# they ask, their buttons pressed through the bus as a screen reader's user presses them, and
# About's links.
source "$(dirname "$0")/lib.sh"

step "a session bus whose accessibility bus is on, as a running screen reader turns it on"
turn_on_accessibility_bus

step "the main window: each box named for what it holds and labelled by its caption"
start_app 1 1 2
find_main_window
sleep 1
expect_in_tree '^  frame \| Pacequill \|'
expect_in_tree '^      text \| Work minutes \| How long do you want to work\? \|.* \| \(Work Minutes \+ \| 1$'
expect_in_tree '^      text \| Break minutes \| How long do you want your breaks\? \|.* \| Break Minutes\) \| 1$'
expect_in_tree '^      text \| Repeats \| How many times do you want this to repeat\? \|.* \| \* Repeat \| 2$'
expect_in_tree '^      push button \| Work \| Click here when you are ready to start working\. \|'
expect_in_tree '^    status bar \|'

step "the status line is read as shown, and each new line is heard"
atspi hear 4.5 >"$TEST_DESKTOP_DIR/heard" &
listener=$!
sleep 1
click "$MAIN" 49 17
wait "$listener"
cat "$TEST_DESKTOP_DIR/heard"
grep -qx 'label | Work Session 1 of 2 - Total Work: 00:00:01 - Total Work to Date: 0000:00:00:01' \
  "$TEST_DESKTOP_DIR/heard" || fail "the first line of the period was not heard"
grep -qx 'label | Work Session 1 of 2 - Total Work: 00:00:02 - Total Work to Date: 0000:00:00:02' \
  "$TEST_DESKTOP_DIR/heard" || fail "the second line of the period was not heard"
expect_in_tree '^      label \| Work Session 1 of 2 - Total Work: 00:00:(0[3-9]) - Total Work to Date: 0000:00:00:\1 \|'

step "the reset warning: a modal dialog that says what it asks, with \"No\" focused"
click "$MAIN" 49 125
window_titled 'Warning!' 5 >/dev/null
sleep 0.5
expect_in_tree "^  dialog \| Warning! \| You are about to stop all timers and lose all information about this work session\. This will also reset your options back to 10 work minutes, 2 break minutes, and 5 repeats\. Are you sure you want to do this\? \|.*modal"
expect_in_tree '^    push button \| Yes \|'
expect_in_tree '^    push button \| No \|  \|.*focused'
atspi press No
sleep 1.5
[[ $(xdotool getwindowname "$MAIN") == *" - Working - Pacequill" ]] ||
  fail "\"No\" pressed through the bus did not let the period go on: $(xdotool getwindowname "$MAIN")"

step "the break prompt: a modal dialog that says what it asks"
PROMPT=$(window_titled Pacequill 65)
sleep 0.5
expect_in_tree '^  dialog \| Pacequill \| Take a break\. \|.*modal'
expect_in_tree '^    push button \| Take a break now \|'
expect_in_tree '^    push button \| Work a little longer \|'
expect_in_tree '^    push button \| Skip break \|'
atspi press 'Take a break now'
wait_title "00:00:59 - Taking a Break - Pacequill" 3

step "About: the web addresses are links, the disclaimer has a name, the keyboard starts on OK"
gdbus call --session --dest org.pacequill.Pacequill --object-path /org/pacequill/Pacequill \
  --method org.freedesktop.Application.ActivateAction about '[]' '{}' >/dev/null ||
  fail "the bus did not open About"
window_titled 'About Pacequill' 5 >/dev/null
wait_in_tree '^    push button \| OK \|.*focused'
expect_in_tree '^      link \| https?://[^ ]+ \|.*focusable'
expect_in_tree '^      text \| Disclaimer \|'
atspi press OK

exit_program
echo "PASSED"
