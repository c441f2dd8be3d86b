#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Commands from the tray menu while the break prompt waits: the reset warning, the about
# window and the Exit box each come up above the prompt, which stays on top of everything
# else, as the active window with the keyboard on their first control, and take their keys.
source "$(dirname "$0")/lib.sh"

# Fails unless the window is the active one and stacked above the prompt.
expect_above_prompt_and_active() {
  local window=$1 stacking
  sleep 0.5
  wait_active "$window" "the window is not active"
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ' ' | tr ',' '\n' |
    while read -r id; do echo $((id)); done)
  grep -qx "$PROMPT" <<<"$stacking" || fail "the prompt is not stacked"
  [[ $(sed -n "/^$PROMPT\$/,\$p" <<<"$stacking" | grep -cx "$window") == 1 ]] ||
    fail "the window is stacked under the prompt"
}

step "a work period of a minute ends with the break prompt"
start_app 1 1 2
find_main_window
click "$MAIN" 49 17
PROMPT=$(window_titled Pacequill 70)

step "Reset from the tray: the warning, above the prompt, answers Enter with \"No\""
tray_menu_choose 4  # Pacequill, Show Window, Start Break, Reset
WARNING=$(window_titled 'Warning!' 5)
expect_above_prompt_and_active "$WARNING"
xdotool key --clearmodifiers Return
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^Warning!$' 2>/dev/null) ]] ||
  fail "Enter did not answer the warning"
xdotool getwindowname "$PROMPT" >/dev/null 2>&1 || fail "the prompt closed"

step "About from the tray: the window, above the prompt, takes the keyboard on OK"
tray_menu_choose 7  # ... Start Break, Pause (enabled by "No"), Reset, History, About
ABOUT=$(window_titled 'About Pacequill' 5)
expect_above_prompt_and_active "$ABOUT"
xdotool key --clearmodifiers Return  # OK, which closes the window
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^About Pacequill$' 2>/dev/null) ]] ||
  fail "the keys did not reach the about window"

step "Exit from the tray: the box, above the prompt, answers Escape with No"
tray_menu_exit
BOX=$(window_titled Confirm 5)
expect_above_prompt_and_active "$BOX"
[[ -n ${SHOTS_DIR:-} ]] && "$TOOLS/grab-screen" "$SHOTS_DIR/exit-over-prompt-e2e.png"
xdotool key --clearmodifiers Escape
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^Confirm$' 2>/dev/null) ]] ||
  fail "Escape did not answer the Exit box"
kill -0 "$app_pid" || fail "No ended the program"

step "the prompt still waits, and takes its answer"
sleep 0.5
click "$PROMPT" 61 77  # Take a break now
wait_title "00:00:59 - Taking a Break - Pacequill" 3

exit_program
echo "PASSED"
