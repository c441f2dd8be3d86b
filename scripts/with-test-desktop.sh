#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private desktop: an Xvfb display with the openbox window manager,
# a session bus, a trayer notification area and a PulseAudio server whose only sink is a
# null sink. Everything is stopped when the command ends; the command's exit status is
# returned. With TEST_DESKTOP_TRAY=none the desktop has no notification area, with
# TEST_DESKTOP_BUS=none no session bus.
#
#   scripts/with-test-desktop.sh COMMAND [ARGUMENTS...]
#
# Inside, DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR point at the private display,
# bus and sound server, and
# TEST_DESKTOP_DIR is a scratch folder that is removed afterwards.
set -euo pipefail

# The desktop speaks English unless the command is given another language.
export LANGUAGE=${LANGUAGE:-en}

work=$(mktemp -d /tmp/pacequill-desktop.XXXXXX)
pids=()
stop_all() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || true
    kill -CONT "$pid" 2>/dev/null || true  # a scenario may have stopped it
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT

wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "with-test-desktop: gave up waiting for: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Xvfb picks a free display number itself and tells it once it accepts connections. It must
# not reset when its last client leaves: while it resets it refuses connections, and the
# window manager, coming just after the check below, would find no display.
mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 number <"$work/display" || { echo "with-test-desktop: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
wait_for 20 xdpyinfo

# A session bus, as every desktop has; with TEST_DESKTOP_BUS=none the desktop has none.
if [[ ${TEST_DESKTOP_BUS:-} == none ]]; then
  export DBUS_SESSION_BUS_ADDRESS=disabled:
else
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" >"$work/bus.log" 2>&1 &
  pids+=($!)
  export TEST_DESKTOP_BUS_PID=$!
  wait_for 20 test -s "$work/bus-address"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
fi
# The window manager: openbox, or with TEST_DESKTOP_WM=xfwm4 Xfce's, whose focus rules differ.
if [[ ${TEST_DESKTOP_WM:-openbox} == xfwm4 ]]; then
  echo "display $DISPLAY" >"$work/xfwm4.log"
  xfwm4 --compositor=off --sm-client-disable >>"$work/xfwm4.log" 2>&1 &
else
  echo "display $DISPLAY" >"$work/openbox.log"
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
fi
pids+=($!)
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

if [[ ${TEST_DESKTOP_TRAY:-} != none ]]; then
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    --transparent false --tint 0x404040 >"$work/trayer.log" 2>&1 &
  pids+=($!)
fi

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
  >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
wait_for 20 pactl info
pactl set-default-sink nullsink
# One idle stream keeps the null sink running at low latency; without it every sound
# would end two seconds late.
pacat --latency-msec=20 --raw /dev/zero >/dev/null 2>&1 &
pids+=($!)
wait_for 20 sh -c '[ -n "$(pactl list short sink-inputs)" ]'

export TEST_DESKTOP_DIR=$work
status=0
"$@" || status=$?
if ((status != 0)); then
  for log in "$work"/*.log; do
    echo "--- $(basename "$log"):"
    tail -n 20 "$log"
  done
fi
exit "$status"
