#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start in the same session finds the running program by its name on the session
# bus, brings its window back and ends at once, without touching the settings file; the first
# program counts on. A running program that does not answer cannot hold a later start for
# longer than the time limit.
source "$(dirname "$0")/lib.sh"

[[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"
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
[[ $(cat "$TEST_DESKTOP_DIR/second.log") == "pacequill: already running; its window is shown, and the arguments given here are not applied" ]] ||
  fail "the second start said: $(cat "$TEST_DESKTOP_DIR/second.log")"
wait_window_state "$MAIN" Normal
[[ ! -e $SETTINGS ]] || fail "the second start wrote the settings file"
[[ $(xdotool search --onlyvisible --class pacequill 2>/dev/null | wc -l) -ge 1 ]] || fail "no window"

step "two more starts at once: each shows the window and ends"
"$PACEQUILL" >"$TEST_DESKTOP_DIR/third.log" 2>&1 &
third=$!
"$PACEQUILL" >"$TEST_DESKTOP_DIR/fourth.log" 2>&1 || fail "the fourth start ended with status $?"
wait "$third" || fail "the third start ended with status $?"
[[ $(xdotool search --onlyvisible --class pacequill 2>/dev/null | wc -l) -ge 1 ]] || fail "no window"

step "a running program that does not answer: the later start gives up within the time limit"
kill -STOP "$app_pid"
started=$SECONDS
later_start stopped
# Its standard error goes to a file, as from a launcher: it says so in a box as well.
answer_box_of_later
((SECONDS - started <= 8)) || fail "the start beside a stopped program took $((SECONDS - started)) s"
expect_later_end 1 5
kill -CONT "$app_pid"
grep -qx "pacequill: already running, but it does not answer" "$TEST_DESKTOP_DIR/stopped.err" ||
  fail "it said: $(cat "$TEST_DESKTOP_DIR/stopped.err")"

step "the first program goes on and saves its own numbers and work"
# The clock lost the seconds it was stopped for, nothing else.
title=$(xdotool getwindowname "$MAIN")
[[ $title =~ ^00:00:[0-9]{2}" - Working - Pacequill"$ ]] || fail "the title is '$title'"
exit_program
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"1" "1" "2"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
echo "PASSED"
