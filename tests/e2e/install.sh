#!/bin/bash
# Installs the build into a folder of its own and checks that everything the program needs
# is there: install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/pacequill share/pacequill/sounds/break.wav share/pacequill/sounds/work.wav \
  share/pacequill/sounds/done.wav share/icons/hicolor/32x32/apps/pacequill.png \
  share/icons/hicolor/scalable/apps/pacequill.svg share/applications/pacequill.desktop \
  share/metainfo/org.pacequill.pacequill.metainfo.xml share/man/man1/pacequill.1; do
  [[ -e $prefix/$file ]] || { echo "FAILED: $file was not installed" >&2; exit 1; }
done
echo "PASSED"
