#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The break prompt as a notice of a real notification server, dunst: the program sends it with
# its message, its buttons as actions and its hints, dunst shows it and offers the actions in
# its menu, and the action chosen there answers the prompt as its button does.
# With NOTICE_SHOT set, a picture of the screen with the notice on it is saved there.
source "$(dirname "$0")/lib.sh"

[[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"

here=$TEST_DESKTOP_DIR/notices
mkdir -p "$here"
bus_call() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method "org.freedesktop.DBus.$1" "${@:2}" 2>/dev/null
}

# until_true LIMIT WHAT COMMAND...: waits until the command succeeds; fails after LIMIT seconds.
until_true() {
  local limit=$1 what=$2 deadline=$(($1 + SECONDS))
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what, after ${limit}s"
    sleep 0.1
  done
}

# What dunst's menu shows: the lines that it offers, kept in a file. Its user picks the action
# whose caption the file "pick" names.
cat >"$here/menu" <<EOF
#!/bin/bash
tee "$here/offered" | grep -F "#\$(cat "$here/pick") (" | head -1
EOF
chmod +x "$here/menu"

# Notices stay until they are dealt with, so that they can be looked at and pictured.
cat >"$here/dunstrc" <<EOF
[global]
    font = DejaVu Sans 11
    width = 380
    origin = top-right
    offset = 24x48
    padding = 10
    horizontal_padding = 12
    frame_width = 2
    frame_color = "#aaaaaa"
    markup = full
    format = "<b>%s</b>\n%b"
    show_indicators = yes
    dmenu = $here/menu
[urgency_low]
    background = "#285577"
    foreground = "#ffffff"
    timeout = 0
[urgency_normal]
    background = "#285577"
    foreground = "#ffffff"
    timeout = 0
EOF

step "dunst serves notices on the session bus"
dunst -config "$here/dunstrc" >"$TEST_DESKTOP_DIR/dunst.log" 2>&1 &
dunst_pid=$!
helper_pids+=("$dunst_pid")
# By the name's owner, which asks the bus to start nothing: a server that the bus started by
# itself would not have this configuration.
dunst_serves() {
  local owner
  owner=$(bus_call GetNameOwner org.freedesktop.Notifications) || return 1
  owner=$(cut -d"'" -f2 <<<"$owner")
  [[ $(bus_call GetConnectionUnixProcessID "$owner") == "(uint32 $dunst_pid,)" ]]
}
until_true 20 "dunst does not own org.freedesktop.Notifications" dunst_serves

# The calls that reach the server, as the bus carries them. The monitor is ready once it has
# seen a call of this script's own.
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
  >"$here/calls" 2>&1 &
helper_pids+=($!)
monitor_sees_calls() {
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications \
    --method org.freedesktop.Notifications.GetServerInformation >/dev/null 2>&1
  grep -q "member=GetServerInformation" "$here/calls"
}
until_true 20 "dbus-monitor does not see the calls to dunst" monitor_sees_calls

step "a work period of a minute ends with the break prompt"
start_app 1 1 3
find_main_window
"$PACEQUILL" --start-work || fail "--start-work was refused"
until_true 5 "the work period does not count" \
  sh -c "xdotool getwindowname $MAIN | grep -q '^00:00:5[0-9] - Working - Pacequill\$'"
PROMPT=$(window_titled Pacequill 75)

step "the program sends one notice: its message, the prompt's buttons as actions, its hints"
# The Notify call as dbus-monitor prints it, on one line.
notify_call() {
  awk '/member=Notify/ { on = 1; next } on && /^[a-z]/ { exit } on' "$here/calls" | tr -s ' \n' ' '
}
until_true 20 "no notice reached dunst" grep -q "member=Notify" "$here/calls"
call=$(notify_call)
echo "Notify:$call"
expect_in_call() {
  [[ $call == *"$1"* ]] || fail "the notice lacks $1"
}
expect_in_call 'string "Pacequill" uint32 0 string "org.pacequill.Pacequill" string "Pacequill" string "Take a break."'
expect_in_call 'array [ string "answer-0" string "Take a break now" string "answer-1" string "Work a little longer" string "answer-2" string "Skip break" ]'
expect_in_call 'string "desktop-entry" variant string "org.pacequill.Pacequill"'
expect_in_call 'string "urgency" variant byte 1'
expect_in_call 'string "suppress-sound" variant boolean true'

step "dunst shows it"
until_true 10 "dunst shows no notice" [ "$(dunstctl count displayed)" == 1 ]
until_true 10 "dunst's notice is not on the screen" \
  sh -c 'xdotool search --onlyvisible --class Dunst >/dev/null 2>&1'
if [[ -n ${NOTICE_SHOT:-} ]]; then
  "$TOOLS/grab-screen" "$NOTICE_SHOT" || fail "no picture of the screen"
fi
xdotool getwindowname "$PROMPT" >/dev/null 2>&1 || fail "the prompt closed by itself"

step "\"Skip break\", chosen in dunst's menu, answers the prompt: the next work period starts"
echo "Skip break" >"$here/pick"
dunstctl context
until_true 10 "the prompt is still open" sh -c "! xwininfo -id $PROMPT 2>/dev/null | grep -q IsViewable"
cat "$here/offered"
echo
for caption in "Take a break now" "Work a little longer" "Skip break"; do
  grep -q "^#$caption (Pacequill) \[[0-9]*,answer-[0-2]\]$" "$here/offered" ||
    fail "dunst's menu does not offer \"$caption\""
done
status_working() {
  "$PACEQUILL" --status 2>/dev/null | grep -qE '^Pacequill - Working - Time Left: 00:00:5[0-9]$'
}
until_true 5 "the program does not work again" status_working
# dunst would leave a notice whose action was chosen in its menu on the screen: the program
# takes it back.
until_true 10 "the answered notice stays on the screen" [ "$(dunstctl count displayed)" == 0 ]

step "Exit ends the program, which sent that one notice only"
exit_program
notices=$(grep -c "member=Notify" "$here/calls") || true
((notices == 1)) || fail "the program sent $notices notices"
echo "PASSED"
