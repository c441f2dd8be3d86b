#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reset in the real program during a one-minute work period: the warning holds the period,
# Escape answers nothing, Enter answers "No" and the period goes on; a second Reset
# answered "Yes" returns to the defaults, which are saved at the end.
source "$(dirname "$0")/lib.sh"

paused_title='^00:00:[0-5][0-9] - Paused:Working - Pacequill$'

step "a one-minute work period runs"
start_app 1 1 3
find_main_window
click "$MAIN" 49 17
wait_title "00:00:57 - Working - Pacequill" 5

step "Reset holds the period while the warning waits"
click "$MAIN" 49 125
WARNING=$(window_titled 'Warning!' 5)
held=$(xdotool getwindowname "$MAIN")
[[ $held =~ $paused_title ]] || fail "the title while the warning waits is '$held'"
[[ -n ${SHOTS_DIR:-} ]] && "$TOOLS/grab-screen" "$SHOTS_DIR/reset-warning-e2e.png"
sleep 2
[[ $(xdotool getwindowname "$MAIN") == "$held" ]] || fail "the period went on while the warning waited"

step "Escape answers nothing; Enter answers \"No\", which has the focus"
focus "$WARNING"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool getwindowname "$WARNING" >/dev/null 2>&1 || fail "Escape closed the warning"
[[ $(xdotool getwindowname "$MAIN") == "$held" ]] || fail "Escape changed the main window"
xdotool key --clearmodifiers Return
clock=${held%% - *}
wait_title "$clock - Working - Pacequill" 2
seconds=$((10#${clock: -2} - 1))
wait_title "$(printf '00:00:%02d - Working - Pacequill' "$seconds")" 3

step "Reset again, answered \"Yes\": the defaults and the ready state"
click "$MAIN" 49 125
WARNING=$(window_titled 'Warning!' 5)
click "$WARNING" 167 148  # Yes
wait_title "Pacequill" 3
sleep 1.5
[[ $(xdotool getwindowname "$MAIN") == "Pacequill" ]] || fail "a timer still runs after the reset"
[[ -z $(xdotool search --onlyvisible --name '^Warning!$' 2>/dev/null) ]] || fail "the warning stays open"

exit_program
total=$(saved_value TotalWork | tr -d '"')
((total >= 3 && total <= 60 - seconds + 2)) || fail "TotalWork is $total"
[[ $(saved_value Work) == '"10"' && $(saved_value Break) == '"2"' && $(saved_value Repeat) == '"5"' ]] ||
  fail "the saved numbers are $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
echo "PASSED"
