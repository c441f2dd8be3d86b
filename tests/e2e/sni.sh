#!/bin/bash
# The tray icon where the desktop's notification area speaks the StatusNotifierItem protocol
# over D-Bus (KDE Plasma, GNOME with the AppIndicator extension, Xfce's panel) instead of
# embedding icons: a watcher and a host on the desktop's session bus, the program's item on
# it, its menu read and used over D-Bus as such a panel does, its tooltip read as such a panel
# reads it.
source "$(dirname "$0")/lib.sh"

watcher_pid=
host_pid=
stop_tray() {
  local pid
  for pid in $host_pid $watcher_pid; do
    kill "$pid" 2>/dev/null || true
  done
  cleanup
}
trap stop_tray EXIT

# until LIMIT COMMAND...: waits until the command succeeds; fails after LIMIT seconds.
until_true() {
  local limit=$1 deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "gave up after ${limit}s waiting for: $*"
    sleep 0.1
  done
}

# call DESTINATION PATH METHOD ARGUMENTS...: a D-Bus method call on the private bus.
call() {
  local destination=$1 path=$2 method=$3
  shift 3
  gdbus call --session --dest "$destination" --object-path "$path" --method "$method" -- "$@"
}

watcher_property() {
  call org.kde.StatusNotifierWatcher /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
    org.kde.StatusNotifierWatcher "$1"
}

host_registered() { [[ $(watcher_property IsStatusNotifierHostRegistered) == '(<true>,)' ]]; }

# The program's item, as the watcher lists it: a bus name and an object path.
ITEM_SERVICE=
ITEM_PATH=
find_item() {
  local listed entry
  listed=$(watcher_property RegisteredStatusNotifierItems)
  entry=$(grep -o "'[^']*'" <<<"$listed" | head -1 | tr -d "'")
  [[ -n $entry ]] || return 1
  if [[ $entry == */* ]]; then
    ITEM_SERVICE=${entry%%/*}
    ITEM_PATH=/${entry#*/}
  else
    ITEM_SERVICE=$entry
    ITEM_PATH=/StatusNotifierItem
  fi
}

# A property of the program's item, as gdbus prints it, e.g. (<'Pacequill'>,)
item_property() {
  call "$ITEM_SERVICE" "$ITEM_PATH" org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}

# The item's tooltip: its title on the first line, its text on the second.
item_tooltip() {
  item_property ToolTip | grep -o "'[^']*'" | tail -2 | sed "s/^'//; s/'\$//"
}

# The whole menu, as a panel reads it before showing it.
menu_layout() {
  call "$ITEM_SERVICE" "$MENU_PATH" com.canonical.dbusmenu.GetLayout 0 -1 '@as []'
}

# The id of the menu entry with this label.
menu_id() {
  menu_layout | grep -o "([0-9]*, {[^}]*'label': <'$1'>" | head -1 | sed 's/^(\([0-9]*\),.*/\1/'
}

# Activates a menu entry as a panel does when the user clicks it.
menu_click() {
  call "$ITEM_SERVICE" "$MENU_PATH" com.canonical.dbusmenu.Event "$1" clicked '<int32 0>' 0 >/dev/null
}

step "a notification area on the session bus that speaks the protocol"
[[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"
status-notifier-watcher >"$TEST_DESKTOP_DIR/watcher.log" 2>&1 &
watcher_pid=$!
until_true 10 watcher_property IsStatusNotifierHostRegistered
NO_AT_BRIDGE=1 gtk-sni-tray-standalone >"$TEST_DESKTOP_DIR/host.log" 2>&1 &
host_pid=$!
until_true 20 host_registered

step "the program's item registers with the program's name as its title"
start_app
find_main_window
until_true 10 find_item
echo "item $ITEM_SERVICE $ITEM_PATH"
title=$(item_property Title)
[[ $title == "(<'Pacequill'>,)" ]] || fail "the item's title is $title"
[[ $(item_property Status) == "(<'Active'>,)" ]] || fail "the item's status is $(item_property Status)"

step "its menu is readable over D-Bus"
MENU_PATH=$(item_property Menu | grep -o "'/[^']*'" | tr -d "'")
[[ -n $MENU_PATH ]] || fail "the item names no menu: $(item_property Menu)"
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
tooltip_is() { [[ $(item_tooltip | head -1) == "$1" ]]; }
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
