#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon where the desktop's notification area speaks the StatusNotifierItem protocol
# over D-Bus (KDE Plasma, GNOME with the AppIndicator extension, Xfce's panel) instead of
# embedding icons: a watcher and a host on the desktop's session bus, the program's item on
# it, its menu read and used over D-Bus as such a panel does, its tooltip read as such a panel
# reads it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sni-lib.sh"

step "a notification area on the session bus that speaks the protocol"
start_notification_area_on_bus

step "the program's item registers with the program's name as its title"
start_app
find_main_window
until_true 10 find_item
echo "item $ITEM_SERVICE $ITEM_PATH"
title=$(item_property Title)
[[ $title == "(<'Pacequill'>,)" ]] || fail "the item's title is $title"
[[ $(item_property Status) == "(<'Active'>,)" ]] || fail "the item's status is $(item_property Status)"

step "its menu is readable over D-Bus"
find_menu
layout=$(menu_layout) || fail "the menu at $MENU_PATH cannot be read"
for label in Pacequill 'Show Window' 'Start Work' 'Start Break' Pause Reset About Exit; do
  grep -qF "'label': <'$label'>" <<<"$layout" || fail "the menu has no item '$label': $layout"
done

step "its Start Work item starts a work period"
wait_title "Pacequill"
work=$(menu_id 'Start Work')
[[ -n $work ]] || fail "no id for Start Work in $layout"
menu_click "$work"
wait_title "00:09:59 - Working - Pacequill" 5
grep -q "'label': <'Start Work'>, 'enabled': <false>" <<<"$(menu_layout)" ||
  grep -q "'enabled': <false>, 'label': <'Start Work'>" <<<"$(menu_layout)" ||
  fail "Start Work is still enabled in the menu while the period runs"

step "its tooltip tells the phase and the time left as they are when the host reads it"
# The host says nothing when the pointer enters the icon, so the tooltip follows the clock.
until_true 5 tooltip_is "Pacequill - Working - Time Left: 00:09:57"
until_true 5 tooltip_is "Pacequill - Working - Time Left: 00:09:55"

step "its Exit item asks first and ends the program"
menu_click "$(menu_id Exit)"
BOX=$(window_titled Confirm 5)
focus "$BOX"
xdotool key --clearmodifiers Return
wait_app_end 10
total=$(saved_value TotalWork | tr -d '"')
((total >= 5 && total <= 8)) || fail "TotalWork is $total"
echo "PASSED"
