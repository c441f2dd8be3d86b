#!/bin/bash
# The end of the desktop session, from a real X session manager: the question before a
# shutdown is answered yes without hiding or closing anything; a cancelled shutdown leaves
# the program as it was, so a close hides again; a shutdown that goes through ends the
# program with its work saved.
source "$(dirname "$0")/lib.sh"

mkfifo "$TEST_DESKTOP_DIR/manager.in"
"$TOOLS/test-session-manager" <"$TEST_DESKTOP_DIR/manager.in" >"$TEST_DESKTOP_DIR/manager.out" 2>&1 &
manager=$!
helper_pids+=("$manager")
exec 7>"$TEST_DESKTOP_DIR/manager.in"
manager_says() {  # waits until the manager has printed this line this many times
  local line=$1 times=${2:-1} deadline=$((SECONDS + 10))
  until (($(grep -cx "$line" "$TEST_DESKTOP_DIR/manager.out") >= times)); do
    ((SECONDS < deadline)) || fail "the session manager never said '$line' ($times times)"
    sleep 0.1
  done
}
manager_says 'SESSION_MANAGER=.*'
export "$(head -1 "$TEST_DESKTOP_DIR/manager.out")"

start_app 1 1 2
find_main_window
manager_says registered
manager_says 'properties .*RestartCommand.*'
manager_says 'save-yourself-done 1'
click "$MAIN" 49 17
wait_title "00:00:57 - Working - Pacequill" 5

step "the question: answered yes; the window stays and the period goes on"
echo shutdown >&7
manager_says 'save-yourself-done 1' 2
[[ $(window_state "$MAIN") == Normal ]] || fail "the question changed the window"
wait_title "00:00:54 - Working - Pacequill" 5

step "the shutdown is cancelled: a close hides the window again"
echo cancel >&7
sleep 0.5
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
kill -0 "$app_pid" || fail "the close ended the program after a cancelled shutdown"

step "the shutdown goes through: the program ends and saves"
echo shutdown >&7
manager_says 'save-yourself-done 1' 3
echo die >&7
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
((total >= 6 && total <= 10)) || fail "TotalWork is $total"
echo quit >&7
wait "$manager" || true
echo "PASSED"
