#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Overtime in the real program, reached by keyboard: the bonus counts up, pauses and resumes.
source "$(dirname "$0")/lib.sh"

step "a one-minute work period ends"
start_app 1 1 3
find_main_window
click "$MAIN" 49 17
PROMPT=$(window_titled Pacequill 70)
sleep 1  # a prompt takes keys once it has settled, half a second after it shows

step "Tab to \"Work a little longer\" and press Space"
focus "$PROMPT"
xdotool key --clearmodifiers Tab
sleep 0.2
xdotool key --clearmodifiers space
wait_title "+00:00:02  Bonus - Pacequill" 4

step "Pause holds the bonus"
click "$MAIN" 49 71
sleep 0.3
held=$(xdotool getwindowname "$MAIN")
[[ $held =~ ^\+00:00:0[2-4]\ \ Bonus\ -\ Paused\ -\ Pacequill$ ]] || fail "paused title '$held'"
sleep 2
[[ $(xdotool getwindowname "$MAIN") == "$held" ]] || fail "the bonus went on counting while paused"

step "Resume continues from the same second"
click "$MAIN" 49 71
clock=${held%%  Bonus*}
wait_title "$clock  Bonus - Pacequill" 1
seconds=$((10#${clock: -2} + 1))
wait_title "$(printf '+00:00:%02d  Bonus - Pacequill' "$seconds")" 3

exit_program
total=$(saved_value TotalWork | tr -d '"')
((total >= 60 + seconds && total <= 60 + seconds + 2)) || fail "TotalWork is $total"
echo "PASSED"
