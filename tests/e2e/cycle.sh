#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole cycle of two one-minute work periods with a one-minute break between, in the real
# program: titles, prompts, the sounds that reach the sound server, and the saved record.
source "$(dirname "$0")/lib.sh"

step "start with the arguments 1 1 2, with a panel at the top of the screen"
reserve_top_panel
start_app 1 1 2
find_main_window
wait_title "Pacequill"
start_recording "$TEST_DESKTOP_DIR/cycle.wav"

step "Work starts the countdown"
click "$MAIN" 49 17
wait_title "00:00:59 - Working - Pacequill" 3
wait_title "00:00:30 - Working - Pacequill" 35

step "at the end of the period the break prompt opens"
PROMPT=$(window_titled Pacequill 40)
expect_centred_on_screen "$PROMPT"
[[ $(xdotool getwindowname "$MAIN") == "00:00:00 - Working - Pacequill" ]] ||
  fail "the main window's title at the break prompt"
click "$PROMPT" 61 77  # Take a break now
wait_title "00:00:59 - Taking a Break - Pacequill" 3

step "at the end of the break the back-to-work prompt opens"
PROMPT=$(window_titled Pacequill 65)
click "$PROMPT" 42 68  # Work now
wait_title "00:00:59 - Working - Pacequill" 3

step "the second period ends the cycle"
DONE=$(window_titled 'Congratulations!' 65)
sleep 0.5
stop_recording
expect_sounds "$TEST_DESKTOP_DIR/cycle.wav" 1.6 1.3 2.2
click "$DONE" 101 60  # OK
sleep 0.3
[[ -z $(xdotool search --onlyvisible --name '^Congratulations!$' 2>/dev/null) ]] ||
  fail "the all-done window stays open"

step "Exit ends the program and saves the record"
exit_program
cat "$SETTINGS"
[[ $(saved_value TotalWork) == '"120"' ]] || fail "TotalWork is $(saved_value TotalWork)"
[[ $(saved_value FirstRun) == '"no"' ]] || fail "FirstRun is $(saved_value FirstRun)"
echo "PASSED"
