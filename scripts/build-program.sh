#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the program alone, as a user or a packager builds it: warnings are
# never errors here. Further arguments go to CMake's configure step.
#   scripts/build-program.sh BUILD_FOLDER [CMAKE_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACEQUILL_WARNINGS_AS_ERRORS=OFF "$@" >/dev/null
cmake --build "$folder" --target pacequill -j "$(nproc)"
