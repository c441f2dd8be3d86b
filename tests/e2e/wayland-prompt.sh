#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland itself, a prompt that opens while the main window is minimised comes up on its
# own: mapped and visible, and not tied to the minimised window as its child, which a
# compositor that hides a minimised window's children (GNOME's) would keep out of sight.
# Sway's headless back end is the compositor: it reports its windows (swaymsg), and the
# program's own protocol log shows what the prompt told it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sni-lib.sh"

step "a headless sway, run as an unprivileged user as sway requires"
# Outside the test desktop's own folder, which only its owner may enter.
sway_home=$(mktemp -d /tmp/pacequill-sway.XXXXXX)
trap 'cleanup; rm -rf "$sway_home"' EXIT
chmod 755 "$sway_home"
mkdir -m 700 "$sway_home/runtime"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$sway_home/config"
chmod 644 "$sway_home/config"
chown nobody:nogroup "$sway_home/runtime"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i HOME="$sway_home" XDG_RUNTIME_DIR="$sway_home/runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sway_home/config" \
  >"$TEST_DESKTOP_DIR/sway.log" 2>&1 &
helper_pids+=($!)
until_true 20 compgen -G "$sway_home/runtime/wayland-*" >/dev/null
until_true 20 compgen -G "$sway_home/runtime/sway-ipc.*" >/dev/null
socket=$(compgen -G "$sway_home/runtime/wayland-*" | grep -v '\.lock$' | head -1)
export SWAYSOCK
SWAYSOCK=$(compgen -G "$sway_home/runtime/sway-ipc.*" | head -1)

# The program's windows as sway reports them: "name visible width" per line, each mapped
# window of the program.
app_windows() {
  swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.pacequill.Pacequill":
        print(node["name"], node["visible"], node["window_rect"]["width"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
main_window_shown() { app_windows | grep -q .; }
# The break prompt: 365 pixels wide, and the only window of that width.
prompt_visible() { app_windows | grep -qE '^Pacequill True 365$'; }

step "the program starts on Wayland, with no notification area, and its period begins"
mkdir -p "$(dirname "$SETTINGS")"
cat >"$SETTINGS" <<'END'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Fennimark\Pacequill\1.0]
"Work"="1"
"Break"="1"
"Repeat"="2"
"FirstRun"="no"
END
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client start_app
until_true 20 main_window_shown
gdbus call --session --dest org.pacequill.Pacequill --object-path /org/pacequill/Pacequill \
  --method org.freedesktop.Application.ActivateAction start-work '[]' '{}' >/dev/null ||
  fail "the bus did not start the period"

step "closing the main window minimises it, as there is no notification area to go to"
swaymsg '[app_id=org.pacequill.Pacequill] kill' >/dev/null
until_true 10 grep -q 'xdg_toplevel@[0-9]*\.set_minimized()' "$TEST_DESKTOP_DIR/app.log"

step "the period ends: the prompt is mapped and visible, and is nobody's child"
deadline=$((SECONDS + 90))
until prompt_visible; do
  ((SECONDS < deadline)) || fail "no visible prompt; the program's windows: $(app_windows)"
  sleep 0.2
done
prompt=$(grep -oE 'get_toplevel\(new id xdg_toplevel@[0-9]+\)' "$TEST_DESKTOP_DIR/app.log" |
  tail -1 | grep -oE '[0-9]+\)$' | tr -d ')')
[[ -n $prompt ]] || fail "the prompt's window is not in the protocol log"
after_prompt=$(awk -v id="xdg_toplevel@$prompt)" 'index($0, "get_toplevel(new id " id) {found = 1} found' \
  "$TEST_DESKTOP_DIR/app.log")
if grep -qE "xdg_toplevel@$prompt\.set_parent\(xdg_toplevel@" <<<"$after_prompt"; then
  fail "the prompt was made the minimised main window's child"
fi

kill -TERM "$app_pid"
wait_app_end 10
echo "PASSED"
