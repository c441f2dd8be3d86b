#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager would, checks it with lintian, installs it, runs
# the installed program through a short end-to-end scenario, and removes the package again.
# As root, or as a user who may use sudo.
#   scripts/check-package.sh      (the package lands in out/package/)
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
apt_install() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

echo "=== package: tools and build dependencies"
scripts/install-deps.sh --tests
tools=(dpkg-dev debhelper lintian desktop-file-utils appstream)
if ! dpkg-query -W -f='${Status}\n' "${tools[@]}" 2>/dev/null | grep -c 'install ok installed' |
  grep -qx "${#tools[@]}" || ! dpkg-checkbuilddeps 2>/dev/null; then
  "${as_root[@]}" apt-get update >/dev/null
  apt_install "${tools[@]}" >/dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends \
    ./ >/dev/null
fi

echo "=== package: build"
out=$PWD/out/package
rm -rf "$out"
mkdir -p "$out/pacequill"
# The sources as the repository has them, without any build folder.
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$out/pacequill"
# The upstream tarball is the same tree without the packaging; from it and the tree, the
# source package and the binary package are built in one go, as a distribution builds them.
tar -C "$out" --exclude=pacequill/debian -cJf "$out/pacequill_1.0.orig.tar.xz" pacequill
(cd "$out/pacequill" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log"; echo "FAILED: the package did not build" >&2; exit 1; }
for built in pacequill_1.0-1.dsc pacequill_1.0-1.debian.tar.xz pacequill_1.0-1_amd64.deb; do
  [[ -f $out/$built ]] || { ls "$out"; echo "FAILED: no $built" >&2; exit 1; }
done
deb=$out/pacequill_1.0-1_amd64.deb
# A packager's compiler must not fail the build over a new warning.
if grep -qE '/usr/bin/c\+\+ .* -Werror( |$)' "$out/build.log"; then
  echo "FAILED: the package build treats warnings as errors" >&2
  exit 1
fi
grep -E 'tests passed|tests failed' "$out/build.log" | tail -1 || true

echo "=== package: lintian"
lintian --fail-on error,warning --display-info "$out"/pacequill_1.0-1_amd64.changes

echo "=== package: install"
installed=
remove_package() {
  if [[ -n $installed ]]; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y pacequill >/dev/null
  fi
}
trap remove_package EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb" >/dev/null
installed=yes
for file in /usr/bin/pacequill /usr/share/man/man1/pacequill.1.gz \
  /usr/share/pacequill/sounds/break.wav /usr/share/icons/hicolor/48x48/apps/org.pacequill.Pacequill.png \
  /usr/share/icons/hicolor/scalable/apps/org.pacequill.Pacequill.svg \
  /usr/share/dbus-1/services/org.pacequill.Pacequill.service; do
  [[ -f $file ]] || { echo "FAILED: the package did not install $file" >&2; exit 1; }
done
for doc in README.md dbus.md; do
  compgen -G "/usr/share/doc/pacequill/$doc*" >/dev/null ||
    { echo "FAILED: the package did not install $doc" >&2; exit 1; }
done
notes=$(desktop-file-validate /usr/share/applications/org.pacequill.Pacequill.desktop 2>&1) ||
  { echo "$notes"; echo "FAILED: the installed desktop entry is not valid" >&2; exit 1; }
if grep -E 'warning|error' <<<"$notes"; then
  echo "FAILED: the installed desktop entry has warnings" >&2
  exit 1
fi
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.pacequill.Pacequill.metainfo.xml

echo "=== package: the installed program"
cmake -S . -B build >/dev/null
cmake --build build --target grab-screen wave-segments >/dev/null
PACEQUILL=/usr/bin/pacequill TOOLS=$PWD/build/bin E2E_FAILURE_SHOT=$out/e2e-failure.png \
  scripts/with-test-desktop.sh tests/e2e/installed-package.sh

echo "=== package: remove"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y pacequill >/dev/null
installed=
if [[ -e /usr/bin/pacequill ]] || dpkg-query -W -f='${Status}' pacequill 2>/dev/null | grep -q 'ok installed'; then
  echo "FAILED: the package was not removed" >&2
  exit 1
fi
echo "package: built, checked, installed, ran and removed"
