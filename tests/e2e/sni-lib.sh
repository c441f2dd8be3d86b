# SPDX-License-Identifier: GPL-3.0-or-later
# A notification area that speaks the StatusNotifierItem protocol over D-Bus, as KDE Plasma,
# GNOME with the AppIndicator extension and Xfce's panel do: a watcher and a host on the
# test desktop's session bus, and what such a panel does with the program's item (reads its
# properties, reads and uses its menu). Sourced after lib.sh.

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

# call DESTINATION PATH METHOD ARGUMENTS...: a D-Bus method call on the session bus.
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

# Starts the watcher and the host (a GTK program on the X display) on the desktop's bus.
start_notification_area_on_bus() {
  [[ $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] || fail "the test desktop has no session bus"
  status-notifier-watcher >"$TEST_DESKTOP_DIR/watcher.log" 2>&1 &
  watcher_pid=$!
  until_true 10 watcher_property IsStatusNotifierHostRegistered
  NO_AT_BRIDGE=1 gtk-sni-tray-standalone >"$TEST_DESKTOP_DIR/host.log" 2>&1 &
  host_pid=$!
  until_true 20 host_registered
}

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

tooltip_is() { [[ $(item_tooltip | head -1) == "$1" ]]; }

# The object path of the item's menu.
MENU_PATH=
find_menu() {
  MENU_PATH=$(item_property Menu | grep -o "'/[^']*'" | tr -d "'")
  [[ -n $MENU_PATH ]] || fail "the item names no menu: $(item_property Menu)"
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
