#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in its user's language and font. In Arabic its main window is mirrored (the
# buttons stand on the right of the displays) and speaks Arabic to a screen reader and on the
# command line; on a desktop whose text is half as large again (Xft.dpi 144, as a desktop's
# text scaling sets it) the window is larger.
source "$(dirname "$0")/lib.sh"

# A translation of the program's catalogue: translated LANGUAGE CONTEXT ENGLISH, without the
# access key's mark as a screen reader reads it.
translated() {
  /usr/bin/python3 - "$TRANSLATIONS/pacequill_$1.ts" "$2" "$3" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree
catalogue, context, english = sys.argv[1:]
for group in ElementTree.parse(catalogue).getroot().iter("context"):
    if group.findtext("name") == context:
        for message in group.iter("message"):
            if message.findtext("source") == english:
                print(message.findtext("translation").replace("&", ""))
PYTHON
}

# Waits until a showing object of this name is on the accessibility bus; prints where it is.
extents_of() {
  local deadline=$((SECONDS + 15)) where
  until where=$(atspi extents "$1" 2>/dev/null); do
    ((SECONDS < deadline)) || fail "nothing named '$1' shows on the accessibility bus"
    sleep 0.2
  done
  echo "$where"
}

turn_on_accessibility_bus

step "in Arabic the window is mirrored and speaks Arabic"
work=$(translated ar TForm1 '&Work')
ready=$(translated ar SessionTexts Ready)
[[ -n $work && -n $ready ]] || fail "the Arabic catalogue has no Work or Ready"
LANGUAGE=ar start_app 1 1 2
find_main_window
read -r button_x _ <<<"$(extents_of "$work")"
read -r display_x _ display_width _ <<<"$(extents_of "$ready")"
echo "in Arabic: the Work button at x $button_x, the status word from $display_x, $display_width wide"
((button_x > display_x + display_width)) ||
  fail "the Work button ($button_x) does not stand right of the status word ($display_x, $display_width)"
status=$(LANGUAGE=ar "$PACEQUILL" --status) || fail "--status failed"
[[ $status == *"$ready"* ]] || fail "--status does not read Arabic: $status"
kill -TERM "$app_pid"
wait_app_end 20

step "with the desktop's text half as large again, the window is larger"
rm -rf "$XDG_CONFIG_HOME"
start_app 1 1 2
find_main_window
normal_width=$(xwininfo -id "$MAIN" | awk '/Width:/ {print $2}')
kill -TERM "$app_pid"
wait_app_end 20
rm -rf "$XDG_CONFIG_HOME"
echo 'Xft.dpi: 144' | xrdb -merge
start_app 1 1 2
find_main_window
large_width=$(xwininfo -id "$MAIN" | awk '/Width:/ {print $2}')
echo "main window: $normal_width pixels wide, $large_width with the larger text"
((large_width * 10 >= normal_width * 14)) || fail "the window did not grow with the text"
kill -TERM "$app_pid"
wait_app_end 20
