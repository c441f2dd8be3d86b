#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A side-by-side benchmark of Pacequill and the floor (bench/floor.cpp: a bare Qt 6 window
# with a tray icon and a one-second timer), both on one private desktop and driven the same
# way: start-up until the first window is painted and until it is mapped (medians of several
# starts, the two interleaved), memory when ready, wake-ups and processor time a minute when
# idle, while a prompt waits, and when counting with the window shown, minimised and hidden
# in the tray, and how long a one-minute period lasts. It prints figures; nothing here
# passes or fails.
#
#   scripts/measure.sh [STARTS]     after a build into build/ (STARTS: 7 unless given)
#
# PACEQUILL and FLOOR name other binaries to measure, e.g. an installed /usr/bin/pacequill.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TEST_DESKTOP_DIR:-} ]]; then
  scripts/install-deps.sh --tests
  cmake -S bench -B build/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/bench >/dev/null
  exec scripts/with-test-desktop.sh "$0" "$@"
fi
starts=${1:-7}
PACEQUILL=${PACEQUILL:-build/bin/pacequill}
FLOOR=${FLOOR:-build/bench/floor}
STARTUP_TIMER=build/bench/startup-timer
export XDG_CONFIG_HOME=$TEST_DESKTOP_DIR/config
export XDG_DATA_HOME=$TEST_DESKTOP_DIR/data
# How long each idle or counting phase is watched; figures are scaled to a minute.
window=20

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }

# The first visible window of the normal type that a process shows.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# launch NAME: starts the program and sets pid, main, and two start-up times in ms: mapped_ms,
# until the window manager takes the program's first window into its client list (the window
# is about to be mapped), and painted_ms, until that window first has content drawn into it
# (what a user first sees). Both are seen from the X server by bench/startup-timer, so no
# polling loop competes with the program for the processor while it starts.
launch() {
  local started listed painted ready
  coproc TIMER { exec "$STARTUP_TIMER"; }
  read -r ready <&"${TIMER[0]}"
  started=$EPOCHREALTIME
  case $1 in
    pacequill) "$PACEQUILL" 1 1 2 >>"$TEST_DESKTOP_DIR/pacequill.log" 2>&1 & ;;
    floor) "$FLOOR" >>"$TEST_DESKTOP_DIR/floor.log" 2>&1 & ;;
  esac
  pid=$!
  read -r listed painted <&"${TIMER[0]}" || { echo "measure: $1 showed no window" >&2; exit 1; }
  wait "$TIMER_PID" 2>/dev/null || true
  until main=$(main_window "$pid"); do sleep 0.01; done
  mapped_ms=$(calc %.1f "($listed - $started) * 1000")
  painted_ms=$(calc %.1f "($painted - $started) * 1000")
}

finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Every thread's processor time (ns) and the times it went to sleep, and so woke again
# (voluntary context switches; being preempted by another process is no wake-up), one line
# each: THREAD NS WAKE-UPS.
thread_counters() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v name="$(cat "$task/comm" 2>/dev/null)" -v ns="$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)" \
      '/^voluntary_ctxt_switches/ { n += $2 } END { printf "%s\t%s\t%d\n", name, ns, n }' \
      "$task/status" 2>/dev/null || true
  done
}

# watch PID SECONDS: sets cpu (ms a minute), wakeups (a minute) and threads (the wake-ups a
# minute of each thread that woke).
watch_process() {
  local before after
  before=$(thread_counters "$1")
  sleep "$2"
  after=$(thread_counters "$1")
  read -r cpu wakeups threads < <(awk -F'\t' -v scale="$(calc %f "60 / $2")" '
    NR == FNR { ns[$1] += $2; n[$1] += $3; next }
    { ns2[$1] += $2; n2[$1] += $3 }
    END {
      for (t in ns2) { c += ns2[t] - ns[t]; w += n2[t] - n[t]
        d = n2[t] - n[t]; if (d > 0) list = list sprintf("%s%s:%.0f", list == "" ? "" : ",", t, d * scale) }
      printf "%.0f %.0f %s\n", c / 1e6 * scale, w * scale, list == "" ? "-" : list }' \
    <(echo "$before") <(echo "$after"))
}

# Memory of a process when ready, in MB: resident, proportional, its own, heap; and the number of
# shared libraries it has loaded.
memory() {
  rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status")
  pss=$(awk '/^Pss:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup")
  private=$(awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { printf "%.1f", kb / 1024 }' \
    "/proc/$1/smaps_rollup")
  heap=$(awk '/\[heap\]/ { h = 1; next } /^[0-9a-f]+-/ { h = 0 } h && /^Rss:/ { printf "%.1f", $2 / 1024 }' \
    "/proc/$1/smaps")
  awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps" | sort -u >"$TEST_DESKTOP_DIR/libraries.$2"
  libs=$(wc -l <"$TEST_DESKTOP_DIR/libraries.$2")
}

# A small window elsewhere on the screen takes the keyboard, so that no caret blinks in the
# measured program.
xmessage -geometry +900+600 -buttons '' 'focus' >/dev/null 2>&1 &
thief=$!
trap 'kill $thief 2>/dev/null || true' EXIT
until thief_window=$(xdotool search --onlyvisible --classname xmessage 2>/dev/null | head -1) &&
  [[ -n $thief_window ]]; do sleep 0.1; done
unfocus() {
  xdotool windowactivate --sync "$thief_window" 2>/dev/null || xdotool windowfocus --sync "$thief_window"
  sleep 1
}

declare -A figure
record() { figure[$1,$2]=$3; }

echo "start-up, $starts times each, interleaved"
for ((run = 0; run < starts; run++)); do
  for name in pacequill floor; do
    launch "$name"
    record "$name" "mapped$run" "$mapped_ms"
    record "$name" "painted$run" "$painted_ms"
    finish
  done
done
median() {  # median NAME KEY: of the starts' figures
  local values=()
  for ((run = 0; run < starts; run++)); do values+=("${figure[$1,$2$run]}"); done
  printf '%s\n' "${values[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for name in pacequill floor; do
  for key in painted mapped; do
    record "$name" "$key" "$(median "$name" "$key")"
    echo "  $name, $key: $(for ((run = 0; run < starts; run++)); do printf '%s ' "${figure[$name,$key$run]}"; done)ms"
  done
done

# title_at NAME SECONDS_LEFT: the main window's title at that count of a one-minute period.
title_at() {
  case $1 in
    pacequill) printf '00:00:%02d - Working - Pacequill' "$2" ;;
    floor) printf '00:00:%02d - Floor' "$2" ;;
  esac
}
# The program's prompt: a window titled with the program's name that is neither the main
# window nor the tray icon.
prompt_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" --name '^Pacequill$' 2>/dev/null); do
    if [[ $id != "$main" ]] &&
      ! xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _KDE_NET_WM_WINDOW_TYPE_OVERRIDE; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
wait_title() { until [[ $(xdotool getwindowname "$main" 2>/dev/null) == "$1" ]]; do sleep 0.002; done; }

for name in pacequill floor; do
  echo "$name: one run through a one-minute period"
  launch "$name"
  sleep 2
  memory "$pid" "$name"
  record "$name" rss "$rss"
  record "$name" pss "$pss"
  record "$name" private "$private"
  record "$name" heap "$heap"
  record "$name" libs "$libs"

  unfocus
  watch_process "$pid" "$window"
  record "$name" idle.cpu "$cpu"
  record "$name" idle.wakeups "$wakeups"
  echo "  idle, not the active window: $threads"

  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  # Untouched: the focused box's caret blinks for ten seconds after the window takes the
  # keyboard, then stops until the next key or click.
  sleep 11
  watch_process "$pid" "$window"
  record "$name" active.cpu "$cpu"
  record "$name" active.wakeups "$wakeups"
  echo "  idle, the active window: $threads"

  clicked=$(now)
  xdotool mousemove --window "$main" 49 17 click 1
  wait_title "$(title_at "$name" 59)"
  sleep 0.5
  watch_process "$pid" "$window"
  record "$name" shown.cpu "$cpu"
  record "$name" shown.wakeups "$wakeups"
  echo "  counting, window shown: $threads"

  xdotool windowminimize --sync "$main"
  sleep 1
  watch_process "$pid" "$window"
  record "$name" hidden.cpu "$cpu"
  record "$name" hidden.wakeups "$wakeups"
  echo "  counting, window minimised: $threads"

  wait_title "$(title_at "$name" 0)"
  record "$name" period "$(calc %.3f "$(now) - $clicked")"

  if [[ $name == pacequill ]]; then
    sleep 3
    unfocus
    watch_process "$pid" "$window"
    record "$name" prompt.cpu "$cpu"
    record "$name" prompt.wakeups "$wakeups"
    echo "  the break prompt waiting: $threads"
    memory "$pid" after
    record "$name" rss.after "$rss"
    record "$name" libs.after "$libs"
    prompt=$(prompt_window "$pid")
    xdotool mousemove --window "$prompt" 61 77 click 1  # Take a break now
    sleep 1
  fi

  # Closed, the main window hides in the notification area and the counting goes on.
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 0.5
  xdotool key alt+F4
  sleep 1.5
  if kill -0 "$pid" 2>/dev/null && ! xdotool search --onlyvisible --pid "$pid" --name . |
    grep -qx "$main"; then
    watch_process "$pid" "$window"
    record "$name" tray.cpu "$cpu"
    record "$name" tray.wakeups "$wakeups"
    echo "  counting, window hidden in the tray: $threads"
  else
    echo "  counting, window hidden in the tray: closing the window ended the program"
  fi
  finish
done

extra=$(comm -23 "$TEST_DESKTOP_DIR/libraries.pacequill" "$TEST_DESKTOP_DIR/libraries.floor" |
  xargs -r -n1 basename | tr '\n' ' ')
echo "libraries loaded when ready beyond the floor's: ${extra:-none}"
extra=$(comm -23 "$TEST_DESKTOP_DIR/libraries.after" "$TEST_DESKTOP_DIR/libraries.pacequill" |
  xargs -r -n1 basename | tr '\n' ' ')
echo "libraries loaded by the period's end and its sound: ${extra:-none}"

row() {  # row LABEL KEY: both figures and their ratio
  local ours=${figure[pacequill,$2]:--} floor=${figure[floor,$2]:--} ratio=-
  if [[ $ours != - && $floor != - ]] && awk -v f="$floor" 'BEGIN { exit !(f > 0) }'; then
    ratio=$(calc %.2f "$ours / $floor")
  fi
  printf '| %-44s | %9s | %9s | %6s |\n' "$1" "$ours" "$floor" "$ratio"
}
echo
printf '| %-44s | %9s | %9s | %6s |\n' "" pacequill floor ratio
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "-----------" "-----------" "--------"
row "start-up to the first window painted (ms)" painted
row "start-up to the first window mapped (ms)" mapped
row "resident memory when ready (MB)" rss
row "proportional memory when ready (MB)" pss
row "private memory when ready (MB)" private
row "heap when ready (MB)" heap
row "shared libraries loaded when ready" libs
row "idle, not active: wake-ups a minute" idle.wakeups
row "idle, not active: processor ms a minute" idle.cpu
row "idle, active window: wake-ups a minute" active.wakeups
row "idle, active window: processor ms a minute" active.cpu
row "counting, shown: wake-ups a minute" shown.wakeups
row "counting, shown: processor ms a minute" shown.cpu
row "counting, minimised: wake-ups a minute" hidden.wakeups
row "counting, minimised: processor ms a minute" hidden.cpu
row "counting, in the tray: wake-ups a minute" tray.wakeups
row "counting, in the tray: processor ms a minute" tray.cpu
row "break prompt waiting: wake-ups a minute" prompt.wakeups
row "break prompt waiting: processor ms a minute" prompt.cpu
row "one-minute period, click to last tick (s)" period
row "resident memory after the period (MB)" rss.after
row "shared libraries after the period" libs.after
