#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's launcher starts the installed program through the session bus, as its entry
# asks (DBusActivatable): an action from the launcher's menu reaches a program that does not
# run yet, which the bus starts by the service file and which then runs the action.
source "$(dirname "$0")/lib.sh"

prefix=$(dirname "$(dirname "$PACEQUILL")")
entry=$prefix/share/applications/org.pacequill.Pacequill.desktop
grep -qx "DBusActivatable=true" "$entry" || fail "the desktop entry is not started over the bus"
grep -qx "Actions=start-work;start-break;pause;" "$entry" || fail "the desktop entry's actions: $(grep Actions "$entry")"

step "a session bus that knows the installed program's service"
sed -e "s|BUS_FOLDER|$TEST_DESKTOP_DIR|" -e "s|SERVICE_FOLDER|$prefix/share/dbus-1/services|" \
  "$(dirname "$0")/../support/private-bus.conf" >"$TEST_DESKTOP_DIR/bus.conf"
dbus-daemon --config-file="$TEST_DESKTOP_DIR/bus.conf" --nofork --print-address=3 \
  3>"$TEST_DESKTOP_DIR/activation-bus-address" >"$TEST_DESKTOP_DIR/activation-bus.log" 2>&1 &
helper_pids+=($!)
for _ in $(seq 1 100); do
  [[ -s $TEST_DESKTOP_DIR/activation-bus-address ]] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$TEST_DESKTOP_DIR/activation-bus-address")
export DBUS_SESSION_BUS_ADDRESS

application() {  # application METHOD ARGUMENTS...: a call as the launcher makes it
  local method=$1
  shift
  gdbus call --session --dest org.pacequill.Pacequill --object-path /org/pacequill/Pacequill \
    --method "org.freedesktop.Application.$method" "$@"
}

step "the launcher's Start Work starts the program, which starts a work period"
"$PACEQUILL" --status 2>/dev/null && fail "a copy runs before the launcher started one"
application ActivateAction start-work '[]' '{}' --timeout 20 >/dev/null ||
  fail "the bus did not start the program for the action"
app_pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.GetConnectionUnixProcessID org.pacequill.Pacequill |
  sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
[[ -n $app_pid && $(readlink "/proc/$app_pid/exe") == "$PACEQUILL" ]] ||
  fail "the bus started $(readlink "/proc/$app_pid/exe" 2>/dev/null) as $app_pid"
find_main_window
wait_title "00:09:58 - Working - Pacequill" 5

step "the launcher activating the running program shows its window"
focus "$MAIN"
xdotool key --clearmodifiers alt+F4
wait_window_state "$MAIN" Withdrawn
application Activate '{}' >/dev/null || fail "Activate was not answered"
wait_window_state "$MAIN" Normal

step "the program ends by Exit; the bus starts none by itself"
expect_end() {
  local deadline=$((SECONDS + 10))
  while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program still runs"
    sleep 0.1
  done
  app_pid=
}
"$PACEQUILL" --exit || fail "--exit ended with status $?"
answer_exit_box Return
expect_end
[[ $(saved_value TotalWork) =~ ^\"[0-9]+\"$ ]] || fail "TotalWork is $(saved_value TotalWork)"
"$PACEQUILL" --start-work 2>/dev/null && fail "--start-work started a program"
sleep 1
[[ -z $(xdotool search --onlyvisible --class pacequill 2>/dev/null) ]] || fail "a program was started"
echo "PASSED"
