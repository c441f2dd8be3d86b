#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as the Debian package installs it: started by its command, one work period of
# a minute with its chime and its prompt, then the end of the program, which saves.
source "$(dirname "$0")/lib.sh"

# The program ends the way its user ends it.
step "the installed command starts the program"
[[ $PACEQUILL == /usr/bin/pacequill ]] || fail "this scenario is for the installed program"
start_app 1 1 2
find_main_window
wait_title "Pacequill"
start_recording "$TEST_DESKTOP_DIR/period.wav"

step "a work period of one minute"
click "$MAIN" 49 17
wait_title "00:00:59 - Working - Pacequill" 3

step "its end plays the break chime from the installed sounds and opens the break prompt"
PROMPT=$(window_titled Pacequill 65)
sleep 0.5
stop_recording
expect_sounds "$TEST_DESKTOP_DIR/period.wav" 1.6
click "$PROMPT" 61 77  # Take a break now
wait_title "00:00:59 - Taking a Break - Pacequill" 3

step "the program ends and saves the work it counted"
exit_program
[[ $(saved_value TotalWork) == '"60"' ]] || fail "TotalWork is $(saved_value TotalWork)"
echo "PASSED"
