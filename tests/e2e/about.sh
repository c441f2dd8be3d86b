#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The about window in the real program, opened from the tray menu: a link goes to the
# desktop's opener, other text opens nothing, and the window stays until OK.
# The opener is a stand-in, first in PATH, that notes what it was asked to open.
source "$(dirname "$0")/lib.sh"

opened=$TEST_DESKTOP_DIR/opened
mkdir -p "$TEST_DESKTOP_DIR/bin"
for opener in xdg-open sensible-browser x-www-browser; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$opener" "$opened" >"$TEST_DESKTOP_DIR/bin/$opener"
  chmod +x "$TEST_DESKTOP_DIR/bin/$opener"
done
export PATH=$TEST_DESKTOP_DIR/bin:$PATH

step "About from the tray menu"
start_app
find_main_window
tray_menu_choose 6  # Pacequill, Show Window, Start Work, Reset, History, About
ABOUT=$(window_titled 'About Pacequill' 5)
[[ -n ${SHOTS_DIR:-} ]] && "$TOOLS/grab-screen" "$SHOTS_DIR/about-e2e.png"

step "the donation request is no link"
click "$ABOUT" 60 142
sleep 1
[[ ! -e $opened ]] || fail "the donation request opened: $(cat "$opened")"

step "the community link goes to the desktop's opener"
click "$ABOUT" 34 118
deadline=$((SECONDS + 5))
until [[ -s $opened ]]; do
  ((SECONDS < deadline)) || fail "nothing was opened"
  sleep 0.1
done
sleep 0.5
echo "opened: $(cat "$opened")"
[[ $(cat "$opened") == "xdg-open $EXPECTED_LINK" ]] || fail "opened '$(cat "$opened")'"
xdotool getwindowname "$ABOUT" >/dev/null 2>&1 || fail "the about window closed"

step "OK closes it"
# OK is centred 20 pixels above the window's bottom edge, however tall its texts make it.
height=$(xwininfo -id "$ABOUT" | awk '/Height:/ {print $2}')
click "$ABOUT" 244 $((height - 20))
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^About Pacequill$' 2>/dev/null) ]] ||
  fail "the about window stays open"

exit_program
echo "PASSED"
