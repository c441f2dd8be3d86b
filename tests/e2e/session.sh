#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the desktop session, from a real X session manager: what the program tells the
# manager of itself, byte for byte, when it was started by name from PATH with an id that the
# manager does not know; a checkpoint saves the work counted so far and asks nothing more;
# the question before a shutdown is answered yes without hiding or closing anything, and lets
# a close end the program; the restart command starts it again as the same client, with its
# numbers; a shutdown that does not happen, however the manager shows it, lets a close hide
# the window again; a shutdown that goes through ends the program with its work saved.
source "$(dirname "$0")/lib.sh"

# Started by its name, as a launcher starts it, the program still tells its absolute path.
program=$(realpath "$PACEQUILL")
PATH=$(dirname "$program"):$PATH
PACEQUILL=$(basename "$program")

manager=
saves=0  # the saves that the program has answered so far

# start_manager OPTIONS...: a session manager whose address the program started next finds.
start_manager() {
  rm -f "$TEST_DESKTOP_DIR/manager.in" "$TEST_DESKTOP_DIR/manager.out"
  mkfifo "$TEST_DESKTOP_DIR/manager.in"
  "$TOOLS/test-session-manager" "$@" <"$TEST_DESKTOP_DIR/manager.in" \
    >"$TEST_DESKTOP_DIR/manager.out" 2>&1 &
  manager=$!
  helper_pids+=("$manager")
  exec 7>"$TEST_DESKTOP_DIR/manager.in"
  manager_says 'SESSION_MANAGER=.*'
  export "$(head -1 "$TEST_DESKTOP_DIR/manager.out")"
  saves=0
}

stop_manager() {
  echo quit >&7
  exec 7>&-
  wait "$manager" || true
}

manager_says() {  # waits until the manager has printed this line this many times
  local line=$1 times=${2:-1} deadline=$((SECONDS + 10))
  until (($(grep -cx "$line" "$TEST_DESKTOP_DIR/manager.out") >= times)); do
    ((SECONDS < deadline)) || fail "the session manager never said '$line' ($times times)"
    sleep 0.1
  done
}

# ask MESSAGE: sends the manager's question or checkpoint and waits for the program's answer.
ask() {
  echo "$1" >&7
  saves=$((saves + 1))
  manager_says 'save-yourself-done 1' "$saves"
}

# A value as the manager shows it: bytes that are no printable ASCII, spaces and backslashes
# as \xNN.
shown() {
  local LC_ALL=C text=$1 out= char i
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    if [[ $char == [[:graph:]] && $char != '\' ]]; then
      out+=$char
    else
      printf -v char '\\x%02x' "'$char"
      out+=$char
    fi
  done
  echo "$out"
}

# The seconds of work counted in the running five-minute period, from the title.
counted() {
  local title
  title=$(xdotool getwindowname "$MAIN")
  echo $((300 - 10#${title:3:2} * 60 - 10#${title:6:2}))
}

close_hides() {
  focus "$MAIN"
  xdotool key --clearmodifiers alt+F4
  wait_window_state "$MAIN" Withdrawn
  kill -0 "$app_pid" || fail "the close ended the program"
  restore_from_tray
  wait_window_state "$MAIN" Normal
}

start_manager
start_app --sm-client-id 1stale 5 1 2
find_main_window
manager_says 'registered .*'
client_id=$(sed -n 's/^registered //p' "$TEST_DESKTOP_DIR/manager.out")

step "the program tells the manager how to start it again, and who and which process it is"
manager_says 'property RestartStyleHint .*'
grep -qx 'refused 1stale' "$TEST_DESKTOP_DIR/manager.out" ||
  fail "the manager was not asked for the id given on the command line"
expected=$(
  sort <<END
property Program ARRAY8 $(shown "$program")
property RestartCommand LISTofARRAY8 $(shown "$program") --sm-client-id $client_id
property CloneCommand LISTofARRAY8 $(shown "$program")
property UserID ARRAY8 $(shown "$(id -un)")
property ProcessID ARRAY8 $app_pid
property RestartStyleHint CARD8 0
END
)
told=$(grep '^property ' "$TEST_DESKTOP_DIR/manager.out" | sort)
[[ $told == "$expected" ]] || fail "the properties are
$told
expected
$expected"
saves=1
manager_says 'save-yourself-done 1' "$saves"
click "$MAIN" 49 17
wait_title "00:04:57 - Working - Pacequill" 5

step "a checkpoint saves the work counted so far and the numbers; a close still hides the window"
counted_before=$(counted)
ask checkpoint
counted_after=$(counted)
[[ -f $SETTINGS ]] || fail "the checkpoint saved no settings"
total=$(saved_value TotalWork | tr -d '"')
((total >= counted_before && total <= counted_after)) ||
  fail "TotalWork is '$total' after a checkpoint between ${counted_before}s and ${counted_after}s of work"
[[ $(saved_value Work)$(saved_value Break)$(saved_value Repeat) == '"5""1""2"' ]] ||
  fail "the numbers saved are $(saved_value Work) $(saved_value Break) $(saved_value Repeat)"
close_hides

step "the question: answered yes; the window stays and the period goes on"
ask shutdown
[[ $(window_state "$MAIN") == Normal ]] || fail "the question changed the window"
title=$(xdotool getwindowname "$MAIN")
sleep 1.5
[[ $(xdotool getwindowname "$MAIN") =~ ^00:04:..\ -\ Working && $(xdotool getwindowname "$MAIN") != "$title" ]] ||
  fail "the period does not go on: the title was '$title', now '$(xdotool getwindowname "$MAIN")'"

for ending in cancel save-complete checkpoint; do
  step "a shutdown that ends by '$ending' lets a close hide the window again"
  [[ $ending == cancel ]] || ask shutdown
  if [[ $ending == checkpoint ]]; then
    ask checkpoint
  else
    echo "$ending" >&7
    sleep 0.5
  fi
  close_hides
done

step "a close after the question ends the program, with its work saved"
ask shutdown
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
((total >= 5 && total <= 120)) || fail "TotalWork is $total"

step "the restart command starts the program again as the same client, with its numbers"
read -ra words <<<"$(sed -n 's/^property RestartCommand LISTofARRAY8 //p' "$TEST_DESKTOP_DIR/manager.out")"
restart=()
for word in "${words[@]}"; do
  printf -v word '%b' "$word"
  restart+=("$word")
done
"${restart[@]}" >"$TEST_DESKTOP_DIR/app.log" 2>&1 &
app_pid=$!
find_main_window
manager_says "registered $client_id" 2
manager_says "property RestartCommand LISTofARRAY8 $(shown "$program") --sm-client-id $client_id" 2
click "$MAIN" 49 17
wait_title "00:04:58 - Working - Pacequill" 5
ask shutdown
echo die >&7
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
stop_manager

step "a manager that tells a client no cancel but ends its round of saves (xfce4-session 4.18)"
start_manager --cancel-says=save-complete
start_app 1 1 2
find_main_window
manager_says 'registered .*'
saves=1
manager_says 'save-yourself-done 1' "$saves"
ask shutdown
echo cancel >&7
sleep 0.5
close_hides

step "the shutdown goes through: the program ends and saves"
previous=$total
click "$MAIN" 49 17
wait_title "00:00:56 - Working - Pacequill" 6
ask shutdown
echo die >&7
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
((total >= previous + 4 && total <= previous + 8)) || fail "TotalWork is $total after $previous"
stop_manager
echo "PASSED"
