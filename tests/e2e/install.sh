#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a folder of its own and checks that everything the program needs
# is there: install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/pacequill share/pacequill/sounds/break.wav share/pacequill/sounds/work.wav \
  share/pacequill/sounds/done.wav share/icons/hicolor/32x32/apps/org.pacequill.Pacequill.png \
  share/icons/hicolor/scalable/apps/org.pacequill.Pacequill.svg \
  share/applications/org.pacequill.Pacequill.desktop \
  share/metainfo/org.pacequill.Pacequill.metainfo.xml \
  share/dbus-1/services/org.pacequill.Pacequill.service share/man/man1/pacequill.1; do
  [[ -e $prefix/$file ]] || { echo "FAILED: $file was not installed" >&2; exit 1; }
done
# The session bus starts the program that this prefix holds.
grep -qx "Exec=$prefix/bin/pacequill" "$prefix/share/dbus-1/services/org.pacequill.Pacequill.service" ||
  { cat "$prefix/share/dbus-1/services/org.pacequill.Pacequill.service"; echo "FAILED: the service file runs another program" >&2; exit 1; }
echo "PASSED"
