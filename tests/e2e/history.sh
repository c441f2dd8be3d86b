#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The history of the user's days in the real program: a short cycle is counted, the History
# window opened through GLib's gapplication shows today's figures to a screen reader (AT-SPI),
# the bus tells them, and the history is exported beside the running program, from the
# command line and from the window's Export button, the same.
source "$(dirname "$0")/lib.sh"

bus_property() {
  gdbus call --session --dest org.pacequill.Pacequill --object-path /org/pacequill/Pacequill \
    --method org.freedesktop.DBus.Properties.Get org.pacequill.Pacequill1 "$1"
}

step "a screen reader's accessibility bus"
turn_on_accessibility_bus

step "a cycle of one minute of work"
start_app 1 1 1
find_main_window
"$PACEQUILL" --start-work || fail "the work period did not start"
DONE=$(window_titled 'Congratulations!' 120)
atspi press OK || fail "the prompt's OK cannot be pressed"

step "the history as the command line exports it beside the running program"
"$PACEQUILL" --export-history >"$TEST_DESKTOP_DIR/exported.csv" || fail "--export-history failed"
cat "$TEST_DESKTOP_DIR/exported.csv"
today=$(date +%F)
[[ $(sed -n 1p "$TEST_DESKTOP_DIR/exported.csv") == $'date,start,end,kind,seconds,ended\r' ]] ||
  fail "the header is wrong"
grep -qE "^$today,${today}T[0-9:]{8}[+-][0-9]{2}:[0-9]{2},${today}T[0-9:]{8}[+-][0-9]{2}:[0-9]{2},work,60,finished"$'\r$' \
  "$TEST_DESKTOP_DIR/exported.csv" || fail "the work period is not in the export"
[[ $(stat -c %a "$XDG_DATA_HOME/pacequill/history.sqlite") == 600 ]] ||
  fail "the history can be read by others"

step "today's figures on the bus"
[[ $(bus_property TodayWorkSeconds) == "(<60>,)" ]] || fail "TodayWorkSeconds: $(bus_property TodayWorkSeconds)"
[[ $(bus_property TodayBreakSeconds) == "(<0>,)" ]] || fail "TodayBreakSeconds: $(bus_property TodayBreakSeconds)"

step "the History window through gapplication, read by a screen reader"
gapplication action org.pacequill.Pacequill history || fail "gapplication could not open it"
HISTORY=$(window_titled 'History' 10)
[[ -n ${SHOTS_DIR:-} ]] && "$TOOLS/grab-screen" "$SHOTS_DIR/history-e2e.png"
wait_in_tree '\| Today: work 1 min, bonus time 0 min, breaks 0 \(0 min\)\. \|'
wait_in_tree '\| Chart of work per day \| The table below holds the same figures\. \|'
wait_in_tree '^ +table \|'
wait_in_tree '^ +table cell \| 1 min \|'
wait_in_tree '^ +radio button \| Last 14 days \|.*checked'

step "Export... saves the same"
atspi press 'Export...' || fail "Export... cannot be pressed"
DIALOG=$(window_titled 'Export History' 10)
wait_in_tree '^ +text \| File name: \|.*focused.*\| pacequill-history\.csv$'
# Keys go through XTEST to the focused window: a window that goes at a key's press is gone
# before its release.
focus "$DIALOG"
xdotool key --clearmodifiers ctrl+a
xdotool type --clearmodifiers "$TEST_DESKTOP_DIR/saved.csv"
xdotool key --clearmodifiers Return
deadline=$((SECONDS + 10))
until [[ -s $TEST_DESKTOP_DIR/saved.csv ]]; do
  ((SECONDS < deadline)) || fail "the export was not saved"
  sleep 0.2
done
cmp "$TEST_DESKTOP_DIR/exported.csv" "$TEST_DESKTOP_DIR/saved.csv" ||
  fail "the window saved another export: $(cat "$TEST_DESKTOP_DIR/saved.csv")"

step "Escape closes it; the program goes on"
focus "$HISTORY"
xdotool key --clearmodifiers Escape
deadline=$((SECONDS + 5))
while xdotool search --onlyvisible --name '^History$' >/dev/null 2>&1; do
  ((SECONDS < deadline)) || fail "the History window stays open"
  sleep 0.2
done
exit_program
echo "PASSED"
