#!/bin/bash
# A second start on the same display brings the running program's window back and ends at
# once, without touching the settings file; the first program counts on.
source "$(dirname "$0")/lib.sh"

start_app 1 1 2
find_main_window
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 4
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn

step "the second start shows the first one's window and ends"
[[ ! -e $SETTINGS ]] || fail "a settings file exists before anything was saved"
started=$SECONDS
"$PACEQUILL" 25 5 4 >"$TEST_DESKTOP_DIR/second.log" 2>&1 || fail "the second start ended with status $?"
((SECONDS - started <= 3)) || fail "the second start took $((SECONDS - started)) s"
cat "$TEST_DESKTOP_DIR/second.log"
wait_window_state "$MAIN" Normal
[[ ! -e $SETTINGS ]] || fail "the second start wrote the settings file"
[[ $(xdotool search --onlyvisible --class pacequill 2>/dev/null | wc -l) -ge 1 ]] || fail "no window"

step "the first program goes on and saves its own numbers and work"
wait_title "00:00:50 - Working - Pacequill" 12
exit_program
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"1" "1" "2"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
echo "PASSED"
