#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a Wayland compositor a program can neither read nor set its window's position. The
# program starts there, counts a period started from its notification area's menu, ends by
# SIGTERM, and keeps the stored place as it was while it saves the size and the work. Where
# X is offered beside Wayland, the program runs through X unless its user chose Wayland.
# Weston's headless back end is the compositor; the notification area is a StatusNotifierItem
# host on a private session bus.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sni-lib.sh"

step "a Wayland compositor and a notification area on the session bus"
start_notification_area_on_bus
weston --backend=headless-backend.so --socket=pacequill-wayland --idle-time=0 \
  >"$TEST_DESKTOP_DIR/weston.log" 2>&1 &
helper_pids+=($!)
until_true 20 test -S "$XDG_RUNTIME_DIR/pacequill-wayland"

step "where the session offers X too, the program runs there by default, so that its prompts stay on top"
WAYLAND_DISPLAY=pacequill-wayland QT_QPA_PLATFORM= start_app
find_main_window
kill -TERM "$app_pid"
wait_app_end 5
rm -f "$SETTINGS"

step "a record that holds a place and a size"
mkdir -p "$(dirname "$SETTINGS")"
cat >"$SETTINGS" <<'END'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Fennimark\Pacequill\1.0]
"Left"=dword:0000012d
"Top"=dword:000000ca
"Width"=dword:000001f4
"Height"=dword:000000d2
"TotalWork"="100"
"Work"="1"
"Break"="1"
"Repeat"="2"
"FirstRun"="no"
END

step "the program starts under Wayland and counts the period that its tray menu starts"
WAYLAND_DISPLAY=pacequill-wayland QT_QPA_PLATFORM=wayland start_app
until_true 10 find_item
find_menu
menu_click "$(menu_id 'Start Work')"
until_true 10 tooltip_is "Pacequill - Working - Time Left: 00:00:56"

step "SIGTERM ends it; the stored place stays, the size and the work are saved, nothing is said"
kill -TERM "$app_pid"
wait_app_end 5
[[ $(saved_value Left) == dword:0000012d ]] || fail "Left is $(saved_value Left)"
[[ $(saved_value Top) == dword:000000ca ]] || fail "Top is $(saved_value Top)"
[[ $(saved_value Width) == dword:* && $(saved_value Height) == dword:* ]] ||
  fail "the size is $(saved_value Width) by $(saved_value Height)"
total=$(saved_value TotalWork | tr -d '"')
((total >= 104 && total <= 108)) || fail "TotalWork is $total"
! grep -q '^pacequill:' "$TEST_DESKTOP_DIR/app.log" || fail "the program said: $(cat "$TEST_DESKTOP_DIR/app.log")"
echo "PASSED"
