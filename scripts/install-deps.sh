#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running Pacequill need, and with --tests
# also those its tests and its benchmark need. Quick when everything is present; apt-get runs only for what
# is missing, through sudo when not run as root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libcanberra-dev         # the build
  qt6-tools-dev qt6-l10n-tools         # the build: the catalogues of the program's languages
  qt6-translations-l10n                # Qt's own texts in the user's language
  libsm-dev libxcb1-dev                # the session manager's protocol, the window's frame
  libsqlite3-dev                       # the history's database (libsqlite3-0, loaded when needed)
  libcanberra-pulse                    # sound through PulseAudio or PipeWire
  sound-theme-freedesktop              # the bell when a sound file cannot be played
  fonts-liberation2                    # Arial's metrics, for the fixed layouts
)
if [[ ${1:-} == --tests ]]; then
  packages+=(
    libgtest-dev                       # unit and behaviour tests
    clang-format                       # one style for the sources
    python3                            # ARCHITECTURE.md checked against the tree
    xvfb openbox trayer xdotool x11-utils  # end-to-end: display, window manager, tray
    x11-xserver-utils                  # end-to-end: xrdb, the desktop's text size (Xft.dpi)
    fonts-droid-fallback               # the Japanese and Chinese texts drawn and measured
    xfwm4                              # end-to-end: a second window manager, other focus rules
    pulseaudio pulseaudio-utils        # end-to-end: a sound server to record
    desktop-file-utils appstream groff-base  # the desktop entry, metadata and manual checks
    dbus libglib2.0-bin                # end-to-end: a session bus and gdbus to talk on it
    haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils  # a StatusNotifierItem tray
    weston qt6-wayland                 # end-to-end: a Wayland compositor and Qt's client for it
    sway                               # end-to-end: a compositor that reports its windows
    dunst                              # end-to-end: a desktop notification server
    libxcb-damage0-dev                 # the benchmark's start-up timer (bench/)
    at-spi2-core python3-pyatspi       # end-to-end: the accessibility bus, read as a screen reader reads it
    fonts-dejavu-core                  # the layout tests in the face used when Liberation is missing
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "${missing[@]}"
