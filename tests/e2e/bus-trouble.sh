#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program beside a session bus that does not answer, and beside another program that
# holds its name: it starts within the time limit and runs without the bus or the name, the
# command options end with a plain message, a later start that may not run says so where a
# user who started it from a launcher sees it, and what the name's owner answers is cut
# short. A call with megabytes of platform data does not leave the program that much larger.
source "$(dirname "$0")/lib.sh"

[[ -n ${TEST_DESKTOP_BUS_PID:-} ]] || fail "the test desktop has no session bus"
trap 'kill -CONT "$TEST_DESKTOP_BUS_PID" 2>/dev/null; cleanup' EXIT

# start_squatter STATUS: another program takes the name (see bus-pest squat); sets squatter.
start_squatter() {
  "$TOOLS/bus-pest" squat "$1" 600 >"$TEST_DESKTOP_DIR/squat.log" 2>&1 &
  squatter=$!
  helper_pids+=("$squatter")
  local deadline=$((SECONDS + 10))
  until grep -qs "owns the name" "$TEST_DESKTOP_DIR/squat.log"; do
    ((SECONDS < deadline)) || fail "the squatter did not get the name"
    sleep 0.1
  done
}

wait_log() {  # wait_log TEXT: the running program's standard error says it
  local deadline=$((SECONDS + 10))
  until grep -qF -- "$1" "$TEST_DESKTOP_DIR/app.log"; do
    ((SECONDS < deadline)) || fail "the program did not say '$1': $(cat "$TEST_DESKTOP_DIR/app.log")"
    sleep 0.1
  done
}

step "a stopped bus: the program shows its window within the limit and says so"
kill -STOP "$TEST_DESKTOP_BUS_PID"
started=$SECONDS
start_app 1 1 2
find_main_window
((SECONDS - started <= 6)) || fail "the window came after $((SECONDS - started)) s"
wait_log "pacequill: the session bus does not answer; Pacequill runs without it"
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 4

step "a stopped bus: a command option ends with status 1 within the limit"
started=$SECONDS
later_start status --status
expect_later_end 1 4
[[ $(cat "$TEST_DESKTOP_DIR/status.err") == "pacequill: the session bus does not answer" ]] ||
  fail "--status said: $(cat "$TEST_DESKTOP_DIR/status.err")"

step "a stopped bus: a later start is kept from the settings by their lock, and says so in a box"
later_start locked 5 5 5
answer_box_of_later
expect_later_end 3 5
grep -qF "another running Pacequill uses the settings file" "$TEST_DESKTOP_DIR/locked.err" ||
  fail "the later start said: $(cat "$TEST_DESKTOP_DIR/locked.err")"
kill -CONT "$TEST_DESKTOP_BUS_PID"
exit_program
[[ "$(saved_value Work) $(saved_value Break) $(saved_value Repeat)" == '"1" "1" "2"' ]] ||
  fail "saved $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"

step "a program that holds the name and exports nothing: Pacequill runs without the name"
start_squatter ""
start_app 1 1 2
find_main_window
wait_log "is held by a program that does not answer"

step "beside it, a later start is told in a box that the running copy does not answer"
later_start silent
answer_box_of_later
expect_later_end 1 8
[[ $(cat "$TEST_DESKTOP_DIR/silent.err") == "pacequill: already running, but it does not answer" ]] ||
  fail "the later start said: $(cat "$TEST_DESKTOP_DIR/silent.err")"

step "a name's owner that takes calls and never answers holds a later start no longer than the limit"
kill -STOP "$squatter"
started=$SECONDS
later_start hung
answer_box_of_later
((SECONDS - started <= 9)) || fail "the box came after $((SECONDS - started)) s"
expect_later_end 1 5
kill -CONT "$squatter"
kill "$squatter"
exit_program

step "what the name's owner answers is cut short and cleaned"
start_squatter "$(printf '\e[31m%.0s' {1..2000})"
later_start flood --status
expect_later_end 0 8
out=$(cat "$TEST_DESKTOP_DIR/flood.out")
((${#out} <= 503)) || fail "--status printed ${#out} characters"
[[ $out == *... && $out != *$'\e'* ]] || fail "--status printed: $out"
kill "$squatter"

step "a call with 32 MB of platform data: the memory it took goes back"
start_app 1 1 2
find_main_window
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }
before=$(rss)
"$TOOLS/bus-pest" bulky 32 >"$TEST_DESKTOP_DIR/bulky.log" 2>&1 || fail "$(cat "$TEST_DESKTOP_DIR/bulky.log")"
deadline=$((SECONDS + 10))
until (($(rss) <= before + 20000)); do
  ((SECONDS < deadline)) || fail "resident memory stays at $(rss) kB after the call, $before kB before"
  sleep 0.2
done
echo "resident memory: $before kB before, $(rss) kB after the call"
exit_program
echo "PASSED"
