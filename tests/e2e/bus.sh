#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the desktop's session bus, driven as the launcher, the command line and a
# panel drive it: `pacequill --status` reads each phase, the command options run the tray
# menu's commands and a disabled one is refused, the status properties signal once a second
# while counting and never while idle, and hostile clients never stall the clock.
source "$(dirname "$0")/lib.sh"

[[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"

# option ARGUMENT: runs `pacequill ARGUMENT`; sets OUT, ERR and STATUS.
option() {
  STATUS=0
  "$PACEQUILL" "$1" >"$TEST_DESKTOP_DIR/option.out" 2>"$TEST_DESKTOP_DIR/option.err" || STATUS=$?
  OUT=$(cat "$TEST_DESKTOP_DIR/option.out")
  ERR=$(cat "$TEST_DESKTOP_DIR/option.err")
}
expect_option() {  # expect_option ARGUMENT STATUS
  option "$1"
  ((STATUS == $2)) || fail "pacequill $1 ended with $STATUS, expected $2 (out: $OUT; err: $ERR)"
}
expect_status() {  # expect_status PATTERN: what --status prints, waiting up to 3 s for it
  local deadline=$((SECONDS + 3))
  while true; do
    option --status
    # shellcheck disable=SC2053
    ((STATUS == 0)) && [[ $OUT == $1 ]] && return 0
    ((SECONDS < deadline)) || fail "--status printed '$OUT' (status $STATUS, $ERR), expected '$1'"
    sleep 0.1
  done
}

# The seconds left that the title shows while working.
seconds_left() {
  local title
  title=$(xdotool getwindowname "$MAIN" 2>/dev/null) || return 1
  [[ $title =~ ^00:0([0-9]):([0-9]{2})" - Working - Pacequill"$ ]] || return 1
  echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}

# signals SECONDS: the PropertiesChanged signals that the program sends in that time, one
# line each: the time it came, in seconds since the epoch.
signals() {
  timeout "$1" gdbus monitor --session --dest org.pacequill.Pacequill \
    --object-path /org/pacequill/Pacequill 2>/dev/null |
    while read -r line; do
      [[ $line == *PropertiesChanged* ]] && echo "$EPOCHREALTIME"
    done || true
}

step "no copy runs: the command options say so"
expect_option --status 1
[[ $ERR == "pacequill: Pacequill is not running" ]] || fail "--status said: $ERR"
expect_option --start-work 1

step "--status reads the ready state"
start_app 2 1 2
find_main_window
expect_status "Pacequill - Ready - Time Left: 00:00:00"

step "a command that the tray menu has disabled is refused and changes nothing"
expect_option --start-break 2
[[ $ERR == "pacequill: Start Break is not available now" ]] || fail "--start-break said: $ERR"
expect_option --pause 2
expect_status "Pacequill - Ready - Time Left: 00:00:00"

step "nothing is signalled while idle"
idle=$(signals 4 | wc -l)
((idle == 0)) || fail "$idle PropertiesChanged signals while idle"

step "--start-work starts a work period, as the tray's Start Work does"
expect_option --start-work 0
wait_title "00:01:59 - Working - Pacequill" 3
expect_status "Pacequill - Working - Time Left: 00:01:5[0-9]"

step "while counting with nobody watching, the counts of each second are not signalled"
# The start's own signal has gone by once the clock has ticked on.
started_at=$(xdotool getwindowname "$MAIN")
deadline=$((SECONDS + 5))
until [[ $(xdotool getwindowname "$MAIN") != "$started_at" ]]; do
  ((SECONDS < deadline)) || fail "the clock stands at $started_at"
  sleep 0.1
done
quiet=$(signals 4 | wc -l)
((quiet == 0)) || fail "$quiet PropertiesChanged signals with nobody watching"

step "a panel that follows is told each second, at most one signal a second"
"$PACEQUILL" --follow >"$TEST_DESKTOP_DIR/follow.log" 2>&1 &
helper_pids+=($!)
deadline=$((SECONDS + 5))
until grep -q "Working - Time Left" "$TEST_DESKTOP_DIR/follow.log"; do
  ((SECONDS < deadline)) || fail "--follow printed: $(cat "$TEST_DESKTOP_DIR/follow.log")"
  sleep 0.1
done
mapfile -t times < <(signals 6)
echo "signals at: ${times[*]}"
((${#times[@]} >= 4 && ${#times[@]} <= 7)) || fail "${#times[@]} signals in 6 s of counting"
for ((i = 1; i < ${#times[@]}; i++)); do
  awk -v a="${times[i - 1]}" -v b="${times[i]}" 'BEGIN { exit !(b - a >= 0.9) }' ||
    fail "two signals $(awk -v a="${times[i - 1]}" -v b="${times[i]}" 'BEGIN { print b - a }') s apart"
done
followed=$(grep -c "^Pacequill - Working - Time Left: 00:01:[0-5][0-9]$" "$TEST_DESKTOP_DIR/follow.log")
((followed >= 6)) || fail "--follow printed $followed lines of the count: $(cat "$TEST_DESKTOP_DIR/follow.log")"

step "hostile clients: silent connections and calls with wrong arguments never stall the clock"
"$TOOLS/bus-pest" silent 100 10 >"$TEST_DESKTOP_DIR/silent.log" 2>&1 &
helper_pids+=($!)
"$TOOLS/bus-pest" wrong 40 200 >"$TEST_DESKTOP_DIR/wrong.log" 2>&1 &
wrong=$!
first=$(seconds_left) || fail "the title does not show the work clock"
started=$EPOCHREALTIME
# The clock is read on every change: no tick may come late or go missing.
last=$first last_at=$started longest=0
until awk -v s="$started" -v n="$EPOCHREALTIME" 'BEGIN { exit !(n - s >= 8) }'; do
  now=$(seconds_left) || fail "the title does not show the work clock"
  if ((now != last)); then
    gap=$(awk -v a="$last_at" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
    awk -v g="$gap" 'BEGIN { exit !(g > 1.6) }' && fail "the clock stood still for ${gap}s"
    last=$now last_at=$EPOCHREALTIME
  fi
  sleep 0.05
done
elapsed=$(awk -v s="$started" -v n="$EPOCHREALTIME" 'BEGIN { printf "%.1f", n - s }')
counted=$((first - $(seconds_left)))
echo "counted $counted seconds in ${elapsed}s"
awk -v c="$counted" -v e="$elapsed" 'BEGIN { exit !(c >= e - 1.2 && c <= e + 1) }' ||
  fail "the clock counted $counted seconds in ${elapsed}s"
wait "$wrong" || fail "a wrong call was accepted or not answered: $(cat "$TEST_DESKTOP_DIR/wrong.log")"
cat "$TEST_DESKTOP_DIR/wrong.log"
kill -0 "$app_pid" || fail "the program ended"

step "--pause holds the period, and no signal comes while it is held"
expect_option --pause 0
expect_status "Pacequill - Paused - Time Left: 00:01:[0-9][0-9]"
held=$(xdotool getwindowname "$MAIN")
[[ $held == "${OUT: -8} - Paused:Working - Pacequill" ]] || fail "the title is '$held' with '$OUT'"
sleep 1.5
paused=$(signals 4 | wc -l)
((paused == 0)) || fail "$paused PropertiesChanged signals while paused"
[[ $(xdotool getwindowname "$MAIN") == "$held" ]] || fail "the clock went on while paused"

step "--pause again resumes, as the tray's item (now Resume) does"
expect_option --pause 0
expect_status "Pacequill - Working - Time Left: 00:01:[0-9][0-9]"

step "--show brings a window hidden in the tray back"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
expect_option --show 0
wait_window_state "$MAIN" Normal

step "about and reset, asked for over the bus, open their windows; the call is answered at once"
call_action() {
  gdbus call --session --dest org.pacequill.Pacequill --object-path /org/pacequill/Pacequill \
    --method org.freedesktop.Application.ActivateAction "$1" '[]' '{}' --timeout 3
}
call_action about >/dev/null || fail "ActivateAction about was not answered"
ABOUT=$(window_titled "About Pacequill" 5)
call_action about 2>"$TEST_DESKTOP_DIR/about-again.err" && fail "a second About over the first was accepted"
grep -q "About is still open" "$TEST_DESKTOP_DIR/about-again.err" || fail "$(cat "$TEST_DESKTOP_DIR/about-again.err")"
focus "$ABOUT"
xdotool key --clearmodifiers Return
sleep 0.5
call_action reset >/dev/null || fail "ActivateAction reset was not answered"
WARNING=$(window_titled 'Warning!' 5)
expect_status "Pacequill - Paused - Time Left: 00:0[01]:[0-9][0-9]"
expect_option --pause 2  # the warning takes Pause away until it is answered
[[ $ERR == "pacequill: Resume is not available now" ]] || fail "--pause said: $ERR"
focus "$WARNING"
xdotool key --clearmodifiers Return  # No, which has the focus: the period goes on
expect_status "Pacequill - Working - Time Left: 00:0[01]:[0-9][0-9]"

step "--exit asks first; No leaves the program running"
expect_option --exit 0
answer_exit_box Escape
sleep 0.5
kill -0 "$app_pid" || fail "No ended the program"

step "--exit answered Yes ends the program, which saves"
expect_option --exit 0
answer_exit_box Return
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
((total >= 10)) || fail "TotalWork is $total"
expect_option --status 1
deadline=$((SECONDS + 5))
until [[ $(tail -1 "$TEST_DESKTOP_DIR/follow.log") == "Pacequill is not running" ]]; do
  ((SECONDS < deadline)) || fail "--follow did not tell that the program ended: $(tail -3 "$TEST_DESKTOP_DIR/follow.log")"
  sleep 0.1
done

step "without a session bus the program runs, and the command options find no copy"
DBUS_SESSION_BUS_ADDRESS=disabled: start_app 1 1 2
find_main_window
click "$MAIN" 49 17
wait_title "00:00:58 - Working - Pacequill" 4
DBUS_SESSION_BUS_ADDRESS=disabled: "$PACEQUILL" --status 2>"$TEST_DESKTOP_DIR/nobus.err" &&
  fail "--status without a bus succeeded"
cat "$TEST_DESKTOP_DIR/nobus.err"
kill -TERM "$app_pid"
wait_app_end 10
echo "PASSED"
