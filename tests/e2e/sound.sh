#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's sound player against a real sound server: our chimes play to their end, a
# file that cannot be played gives the theme's bell, a stuck server holds the program only
# for a bounded time, and without a server the program goes on at once.
source "$(dirname "$0")/lib.sh"
cd "$TEST_DESKTOP_DIR"
server=$(cat "$XDG_RUNTIME_DIR/pulse/pid")

# Plays one sound and prints how long the call took, in seconds.
play() { "$TOOLS/play-sound" "$1" | cut -d' ' -f2; }

# within TAKEN LOW HIGH
within() { awk -v t="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(t >= lo && t <= hi) }'; }

step "the server's first stream starts slowly; start it once"
play work.wav >/dev/null

step "our chimes play to their end; a broken and a missing file give the bell"
export XDG_DATA_HOME=$TEST_DESKTOP_DIR/data
mkdir -p "$XDG_DATA_HOME/pacequill/sounds"
printf 'RIFF\x04\x00\x00\x00WAVEjunk' >"$XDG_DATA_HOME/pacequill/sounds/broken.wav"
start_recording sounds.wav
for sound in break.wav:1.6 work.wav:1.3 done.wav:2.2 broken.wav:0 missing.wav:0; do
  taken=$(play "${sound%%:*}")
  length=${sound##*:}
  echo "${sound%%:*} took ${taken}s"
  within "$taken" "$(awk -v l="$length" 'BEGIN { print l - 0.1 }')" "$(awk -v l="$length" 'BEGIN { print l + 1.5 }')" ||
    fail "${sound%%:*} took ${taken}s, its sound lasts ${length}s"
  sleep 0.6
done
stop_recording
expect_sounds sounds.wav 1.6 1.3 2.2 0.11 0.11

step "a server that stops answering holds a sound no longer than its length and a margin"
kill -STOP "$server"
mapfile -t taken < <("$TOOLS/play-sound" done.wav done.wav | cut -d' ' -f2)
kill -CONT "$server"
first=${taken[0]}
second=${taken[1]}
echo "held for ${first}s, then ${second}s"
within "$first" 2.2 8 || fail "a stuck server held the sound for ${first}s"
within "$second" 0 0.5 || fail "a sound after a stuck one waited ${second}s"

step "without a sound server the call returns at once"
kill "$server"
while kill -0 "$server" 2>/dev/null; do sleep 0.1; done
taken=$(play break.wav)
within "$taken" 0 1 || fail "with no server, the sound took ${taken}s"
echo "PASSED"
