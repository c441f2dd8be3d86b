#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the main window, the three prompts, the reset warning and the about window on a
# private X display into docs/, and the main window and the break prompt in German, Japanese
# and Arabic.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target render-windows -j "$(nproc)"
mkdir -p docs
LANGUAGE=en scripts/with-test-desktop.sh build/bin/render-windows docs
for language in de ja ar; do
  LANGUAGE=$language scripts/with-test-desktop.sh build/bin/render-windows docs "$language"
done
