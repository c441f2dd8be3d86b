#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user types in another program while a work period ends: the break prompt comes up on top
# of that program but every key, before it, during a pause in the typing and after, reaches
# the program typed into; the prompt waits unanswered above it, and a click still answers it.
# Run under the window manager that the test desktop names (openbox, or xfwm4).
source "$(dirname "$0")/lib.sh"

# The typed program: xev, which logs every key that reaches its window.
xev -name typing-target -geometry 500x300+400+250 >"$TEST_DESKTOP_DIR/xev.log" 2>&1 &
helper_pids+=($!)
deadline=$((SECONDS + 10))
until TARGET=$(xdotool search --onlyvisible --name '^typing-target$' 2>/dev/null | head -1) &&
  [[ -n $TARGET ]]; do
  ((SECONDS < deadline)) || fail "xev did not show its window"
  sleep 0.1
done

step "work starts; the user goes on typing in another program"
start_app 1 1 2
find_main_window
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 4
focus "$TARGET"
wait_active "$TARGET" "the typed program does not have the keyboard"

pressed=0
type_words() {  # type_words TEXT: types it where the keyboard is, counting the keys
  xdotool type --delay 60 "$1"
  pressed=$((pressed + ${#1}))
}
prompt() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name '^Pacequill$' 2>/dev/null |
    grep -vx "$MAIN" | head -1
}

step "the period ends while the user types"
deadline=$((SECONDS + 90))
until PROMPT=$(prompt) && [[ -n $PROMPT ]]; do
  ((SECONDS < deadline)) || fail "no prompt came"
  # Keep typing only over the period's last seconds.
  if [[ $(xdotool getwindowname "$MAIN") =~ ^00:00:0[0-5] ]]; then
    type_words "typing on "
  else
    sleep 0.2
  fi
done
type_words "as it comes "
sleep 1.5  # a pause in the typing, as users make
type_words "and after a pause "
xdotool key --clearmodifiers Return space Return
pressed=$((pressed + 3))
type_words "more words then "

step "every key reached the typed program; the prompt waits above it"
deadline=$((SECONDS + 5))
until (($(grep -c '^KeyPress event' "$TEST_DESKTOP_DIR/xev.log") >= pressed)); do
  ((SECONDS < deadline)) ||
    fail "the typed program got $(grep -c '^KeyPress event' "$TEST_DESKTOP_DIR/xev.log") of $pressed keys"
  sleep 0.1
done
wait_active "$TARGET" "the typed program lost the keyboard"
xdotool getwindowname "$PROMPT" >/dev/null 2>&1 || fail "the prompt was answered"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ' ' | tr ',' '\n' |
  while read -r id; do echo $((id)); done)
[[ $(sed -n "/^$TARGET\$/,\$p" <<<"$stacking" | grep -cx "$PROMPT") == 1 ]] ||
  fail "the prompt is not stacked above the typed program"
[[ $(xdotool getwindowname "$MAIN") == "00:00:00 - Working - Pacequill" ]] ||
  fail "the main window's title is '$(xdotool getwindowname "$MAIN")'"

step "a click answers the prompt: the break starts"
click "$PROMPT" 60 77
deadline=$((SECONDS + 5))
until [[ $(xdotool getwindowname "$MAIN") == *" - Taking a Break - Pacequill" ]]; do
  ((SECONDS < deadline)) || fail "the title is '$(xdotool getwindowname "$MAIN")'"
  sleep 0.1
done

step "the keyboard goes back to the program typed into, not to the main window"
wait_active "$TARGET" "the keyboard did not go back to the typed program"
before=$(grep -c '^KeyPress event' "$TEST_DESKTOP_DIR/xev.log")
type_words "back again "
deadline=$((SECONDS + 5))
until (($(grep -c '^KeyPress event' "$TEST_DESKTOP_DIR/xev.log") >= before + 11)); do
  ((SECONDS < deadline)) || fail "the keys after the prompt did not reach the typed program"
  sleep 0.1
done
echo "PASSED"
