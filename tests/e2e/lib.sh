# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scenarios. They run inside scripts/with-test-desktop.sh, which
# provides DISPLAY, the sound server and TEST_DESKTOP_DIR.
#   PACEQUILL: the program; TOOLS: the folder of grab-screen and wave-segments.

set -euo pipefail

export XDG_CONFIG_HOME=$TEST_DESKTOP_DIR/config
export XDG_DATA_HOME=$TEST_DESKTOP_DIR/data
SETTINGS=$XDG_CONFIG_HOME/pacequill/user.reg
app_pid=
recorder_pid=
helper_pids=()  # other programs a scenario starts, stopped at its end

fail() {
  echo "FAILED: $*" >&2
  # What a sanitizer found is at the head of its report, beyond the log's tail shown later.
  grep -sE '^(==[0-9]+==ERROR|SUMMARY): ' "$TEST_DESKTOP_DIR/app.log" >&2 || true
  if [[ -n ${DISPLAY:-} && -x ${TOOLS:-}/grab-screen ]]; then
    "$TOOLS/grab-screen" "$TEST_DESKTOP_DIR/failure.png" 2>/dev/null &&
      cp "$TEST_DESKTOP_DIR/failure.png" "${E2E_FAILURE_SHOT:-/tmp/pacequill-e2e-failure.png}" || true
  fi
  exit 1
}

step() { echo "--- $*"; }

cleanup() {
  local pid
  for pid in "${helper_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    kill -CONT "$pid" 2>/dev/null || true  # a stopped one ends only once it goes on
  done
  [[ -n $recorder_pid ]] && kill "$recorder_pid" 2>/dev/null || true
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

start_app() {
  "$PACEQUILL" "$@" >"$TEST_DESKTOP_DIR/app.log" 2>&1 &
  app_pid=$!
}

# Waits until the program has ended; fails when it is still running after the time.
wait_app_end() {
  local limit=$1 deadline=$((SECONDS + $1))
  while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program still runs after ${limit}s"
    sleep 0.1
  done
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=
}

# The id of a visible window of the program titled exactly so, other than the main window,
# the tray icon and a tooltip (both carry the program's name), waiting for it.
window_titled() {
  local title=$1 limit=${2:-10} deadline=$((SECONDS + ${2:-10})) id
  while true; do
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
      if [[ $id != "${MAIN:-}" && $(xdotool getwindowname "$id" 2>/dev/null) == "$title" ]] &&
        ! xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
        grep -qE '_KDE_NET_WM_WINDOW_TYPE_OVERRIDE|_NET_WM_WINDOW_TYPE_TOOLTIP'; then
        echo "$id"
        return 0
      fi
    done
    ((SECONDS < deadline)) || fail "no window titled '$title' within ${limit}s"
    sleep 0.1
  done
}

# The main window: the program's only window of the normal type alone (a message box is a
# dialog that names the normal type as its fallback).
find_main_window() {
  local limit=10 deadline=$((SECONDS + 10)) id
  while true; do
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
        MAIN=$id
        return 0
      fi
    done
    ((SECONDS < deadline)) || fail "the main window did not show within ${limit}s"
    sleep 0.1
  done
}

# Waits until the main window's title is exactly this text.
wait_title() {
  local expected=$1 limit=${2:-10} deadline=$((SECONDS + ${2:-10})) title=
  while true; do
    title=$(xdotool getwindowname "$MAIN" 2>/dev/null) || true
    [[ $title == "$expected" ]] && return 0
    ((SECONDS < deadline)) || fail "the title is '$title', expected '$expected'"
    sleep 0.05
  done
}

# The program's icon in the notification area, waiting for it.
tray_icon() {
  local limit=${1:-10} deadline=$((SECONDS + ${1:-10})) id
  while true; do
    for id in $(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _KDE_NET_WM_WINDOW_TYPE_OVERRIDE; then
        echo "$id"
        return 0
      fi
    done
    ((SECONDS < deadline)) || fail "the tray icon is not in the notification area"
    sleep 0.1
  done
}

# Opens the tray icon's menu.
tray_menu_open() {
  local icon
  icon=$(tray_icon)
  xdotool mousemove --window "$icon" 10 10 click 3
  sleep 0.5
}

# Chooses an item of the tray icon's menu by its place among the enabled items.
tray_menu_choose() {
  local place=$1 i
  tray_menu_open
  for ((i = 0; i < place; i++)); do
    xdotool key --clearmodifiers Down
  done
  xdotool key --clearmodifiers Return
}

# Chooses Exit, the menu's last item.
tray_menu_exit() {
  tray_menu_open
  xdotool key --clearmodifiers Up Return
}

# Answers the Exit box with a key: Return (Yes) or Escape (No).
answer_exit_box() {
  local box
  box=$(window_titled Confirm 5)
  focus "$box"
  xdotool key --clearmodifiers "$1"
}

# Exit from the tray menu, answered Yes.
answer_exit_yes() {
  tray_menu_exit
  answer_exit_box Return
}

# Exit from the tray menu, answered Yes: the program ends.
exit_program() {
  answer_exit_yes
  wait_app_end 10
}

# Whether the main window is on the screen (mapped), in the tray (withdrawn), or minimised.
window_state() {
  local state
  state=$(xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }')
  echo "${state:-Withdrawn}"
}

wait_window_state() {
  local expected=$2 limit=${3:-5} deadline=$((SECONDS + ${3:-5})) state
  while true; do
    state=$(window_state "$1")
    [[ $state == "$expected" ]] && return 0
    ((SECONDS < deadline)) || fail "the window is $state, expected $expected"
    sleep 0.1
  done
}

# Waits until the window manager names this window the active one. Between one window and the
# next, it names none for a moment, so a single look can fall into that gap.
wait_active() {
  local window=$1 what=$2 limit=${3:-5} deadline=$((SECONDS + ${3:-5}))
  until [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; do
    ((SECONDS < deadline)) ||
      fail "$what; after ${limit}s the active window is $(xdotool getactivewindow 2>&1)"
    sleep 0.1
  done
}

# Gives a window the keyboard: through the window manager, or directly when the window
# manager does not answer.
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.2
}

# Clicks at a point of a window's client area.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

start_recording() {
  parec -d nullsink.monitor --file-format=wav "$1" &
  recorder_pid=$!
  sleep 0.3
}

stop_recording() {
  kill -INT "$recorder_pid" 2>/dev/null || true
  wait "$recorder_pid" 2>/dev/null || true
  recorder_pid=
}

# Checks that a recording holds sounds of about these lengths, in this order.
expect_sounds() {
  local recording=$1
  shift
  mapfile -t found < <("$TOOLS/wave-segments" "$recording")
  echo "sounds recorded (start, length in seconds): ${found[*]:-none}"
  ((${#found[@]} == $#)) || fail "expected $# sounds in the recording, found ${#found[@]}"
  local i=0 length expected
  for expected in "$@"; do
    length=${found[i]#* }
    awk -v got="$length" -v want="$expected" 'BEGIN { exit !(got >= want * 0.7 && got <= want + 0.4) }' ||
      fail "sound $((i + 1)) lasted ${length}s, expected about ${expected}s"
    i=$((i + 1))
  done
}

saved_value() {
  grep -F "\"$1\"=" "$SETTINGS" | head -1 | cut -d= -f2-
}

# Makes the notification area reserve the top 40 pixels of the screen, as a panel does, so
# that the work area differs from the whole screen. The window manager reads the
# reservation when the window maps.
reserve_top_panel() {
  local id
  for id in $(xdotool search --class trayer 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DOCK; then
      xprop -id "$id" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,40,0,0,0,0,0,0,1279,0,0"
      xdotool windowunmap --sync "$id"
      xdotool windowmap --sync "$id"
    fi
  done
  xprop -root _NET_WORKAREA | grep -q '= 0, 40,' || fail "the work area is $(xprop -root _NET_WORKAREA)"
}

# Fails unless the window's outer frame is centred on the whole screen, to a pixel.
expect_centred_on_screen() {
  local id=$1 x y width height left right top bottom screen_width screen_height
  sleep 0.5
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $NF }')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
  width=$(xwininfo -id "$id" | awk '/^ *Width:/ { print $NF }')
  height=$(xwininfo -id "$id" | awk '/^ *Height:/ { print $NF }')
  IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | cut -d= -f2)
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  local dx=$((2 * (x - left) + width + left + right - screen_width))
  local dy=$((2 * (y - top) + height + top + bottom - screen_height))
  echo "frame at $((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom)) on ${screen_width}x${screen_height}"
  ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
    fail "the window's frame is off the screen's centre by $((dx / 2)),$((dy / 2))"
}

# A double click on the tray icon, which brings the hidden main window back.
restore_from_tray() {
  xdotool mousemove --window "$(tray_icon)" 10 10 click --repeat 2 --delay 100 1
}

# Where a window's client area is on the screen: "x y".
window_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# Drags a window by its title bar, as a user does, by this many pixels right and down.
drag_window() {
  local x y
  read -r x y < <(window_place "$1")
  xdotool mousemove $((x + 150)) $((y - 8)) mousedown 1 sleep 0.2 \
    mousemove $((x + 160)) $((y + 2)) sleep 0.2 \
    mousemove $((x + 150 + $2)) $((y - 8 + $3)) sleep 0.2 mouseup 1
  sleep 0.3
}

# later_start NAME ARGUMENTS...: a later start as a launcher makes it, standard error going to
# a file ($TEST_DESKTOP_DIR/NAME.err); sets LATER.
later_start() {
  local name=$1
  shift
  "$PACEQUILL" "$@" >"$TEST_DESKTOP_DIR/$name.out" 2>"$TEST_DESKTOP_DIR/$name.err" &
  LATER=$!
}

# answer_box_of_later: waits for the later start's box titled Pacequill, presses its OK.
answer_box_of_later() {
  local deadline=$((SECONDS + 10)) id
  while true; do
    for id in $(xdotool search --all --onlyvisible --pid "$LATER" --name '^Pacequill$' 2>/dev/null); do
      focus "$id"
      xdotool key --clearmodifiers Return
      return 0
    done
    kill -0 "$LATER" 2>/dev/null || fail "the later start ended without a box: $(cat "$TEST_DESKTOP_DIR"/*.err)"
    ((SECONDS < deadline)) || fail "the later start showed no box within 10 s"
    sleep 0.1
  done
}

# expect_later_end STATUS LIMIT: the later start ends within LIMIT seconds with STATUS.
expect_later_end() {
  local deadline=$((SECONDS + $2)) status=0
  while kill -0 "$LATER" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the later start still runs after $2 s"
    sleep 0.1
  done
  wait "$LATER" || status=$?
  ((status == $1)) || fail "the later start ended with $status, expected $1"
}

# The program as a screen reader sees it (tests/e2e/atspi.py), through Debian's Python.
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }

# Turns the session's accessibility bus on, as a running screen reader does.
turn_on_accessibility_bus() {
  [[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
    fail "the accessibility bus cannot be turned on"
}

# Fails unless the program's accessible tree has a line matching this extended expression.
expect_in_tree() {
  local tree
  tree=$(atspi tree) || fail "the accessible tree cannot be read"
  grep -qE "$1" <<<"$tree" || { echo "$tree"; fail "nothing in the accessible tree matches: $1"; }
}

# Waits until the tree has such a line: what a window shows reaches the bus a little later.
# The tree is read whole first: grep -q would stop reading a long one, and the pipe's failure
# would count as no match.
wait_in_tree() {
  local deadline=$((SECONDS + ${2:-15})) tree
  until tree=$(atspi tree 2>/dev/null) && grep -qE "$1" <<<"$tree"; do
    ((SECONDS < deadline)) || expect_in_tree "$1"
    sleep 0.2
  done
}
