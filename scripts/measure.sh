#!/bin/bash
# Prints figures of the real program on a private desktop: start-up time, memory, processor
# time over a one-minute work period and how exactly its seconds are counted. Figures only:
# nothing here passes or fails.
#   scripts/measure.sh   (after a build into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TEST_DESKTOP_DIR:-} ]]; then
  exec scripts/with-test-desktop.sh "$0" "$@"
fi
export XDG_CONFIG_HOME=$TEST_DESKTOP_DIR/config

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
memory() { awk '/^VmRSS|^VmHWM/ { printf "%s %s kB  ", $1, $2 }' "/proc/$1/status"; }
cpu_seconds() { awk '{ printf "%.2f", ($14 + $15) / 100 }' "/proc/$1/stat"; }

started=$(now)
build/bin/pacequill 1 1 2 >/dev/null 2>&1 &
app=$!
main=
until [[ -n $main ]]; do
  for id in $(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$'; then
      main=$id
    fi
  done
done
shown=$(now)
echo "start-up to a visible window: $(elapsed "$started" "$shown") s"
sleep 2
echo "memory when ready: $(memory "$app")"

wait_title() { until [[ $(xdotool getwindowname "$main") == "$1" ]]; do sleep 0.005; done; now; }
cpu_before=$(cpu_seconds "$app")
xdotool mousemove --window "$main" 49 17 click 1
first=$(wait_title "00:00:59 - Working - Pacequill")
last=$(wait_title "00:00:01 - Working - Pacequill")
cpu_after=$(cpu_seconds "$app")
echo "58 ticks took $(elapsed "$first" "$last") s (58 s exactly would be no drift)"
echo "processor time over those ticks: $(awk -v a="$cpu_before" -v b="$cpu_after" 'BEGIN { printf "%.2f", b - a }') s"
sleep 3
echo "memory after a work period and the break prompt: $(memory "$app")"
kill "$app"
